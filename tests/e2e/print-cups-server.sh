#!/usr/bin/env bash
# A private CUPS server for the print tests: its own configuration, data
# (file types and conversions), printer descriptions, cache, spool, printcap
# and socket in one folder, nothing read from or written to the system's
# CUPS; only the filter programs are the system's.
#
#   print-cups-server.sh start DIR   starts it; prints the CUPS_SERVER value
#   print-cups-server.sh stop DIR    stops it and waits for it to end
#
# Its clients set CUPS_SERVER to that value and CUPS_SERVERROOT to DIR, where
# they find a client.conf and printer options of the server's own instead of
# the system's.
#
# It has two queues, both writing what they are sent to a PDF file in DIR:
# FolvanePDF (the default, DIR/FolvanePDF.pdf) and FolvaneDraft
# (DIR/FolvaneDraft.pdf). Both queues pass PDF through unchanged apart from
# the copies, which the server makes itself like a real printer's driver.
# Run as root, the server runs its filters as lp: every folder above DIR
# must let others pass (a folder in /tmp does).
set -euo pipefail

command=${1:?start or stop}
dir=${2:?folder}

stop_server() {
  [ -f "$dir/cupsd.pid" ] || return 0
  local pid
  pid=$(cat "$dir/cupsd.pid")
  # The server was started in a session of its own: end it with the filters
  # it may still run. Its shutdown would wait for them; the tests need not.
  kill -KILL -- "-$pid" 2>/dev/null || true
  # Gone, or dead and waiting to be reaped.
  for _ in $(seq 100); do
    case $(ps -o stat= -p "$pid" 2>/dev/null) in
      "" | Z*) break ;;
    esac
    sleep 0.05
  done
  rm -f "$dir/cupsd.pid"
}

write_ppd() {
  cat >"$1" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "FOLVPDF.PPD"
*Manufacturer: "Folvane"
*Product: "(Folvane Test PDF Printer)"
*ModelName: "Folvane Test PDF Printer"
*ShortNickName: "Folvane Test PDF Printer"
*NickName: "Folvane Test PDF Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsManualCopies: True
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 18 594 774"
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 10 AnySetup *Resolution
*DefaultResolution: 300dpi
*Resolution 300dpi/300 DPI: "<</HWResolution[300 300]>>setpagedevice"
*Resolution 600dpi/600 DPI: "<</HWResolution[600 600]>>setpagedevice"
*CloseUI: *Resolution
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
PPD
}

write_queue() {
  local name=$1 tag=$2
  cat <<QUEUE
<${tag} ${name}>
Info Folvane test printer ${name}
Location test bench
MakeModel Folvane Test PDF Printer
DeviceURI file://${dir}/${name}.pdf
State Idle
Type 8433692
Accepting Yes
Shared No
JobSheets none none
QuotaPeriod 0
PageLimit 0
KLimit 0
OpPolicy default
ErrorPolicy abort-job
</${tag}>
QUEUE
}

# The file types and conversions the queues need: PDF in, PDF out, the
# copies made by pdftopdf.
write_mime() {
  cat >"$dir/share/mime/mime.types" <<'TYPES'
application/pdf pdf regex(0,^[\n\r]*%PDF)
application/vnd.cups-pdf
application/vnd.cups-raw
application/octet-stream
TYPES
  cat >"$dir/share/mime/mime.convs" <<'CONVS'
application/pdf application/vnd.cups-pdf 66 pdftopdf
CONVS
}

start_server() {
  rm -rf "$dir"/spool "$dir"/*.pdf
  mkdir -p "$dir"/{ppd,spool/tmp,cache,state,log,ssl,doc,share/mime,share/banners}
  write_mime
  # Run as root, the server starts its filters as lp, who must reach the spool;
  # run as anyone else, it runs them as that user.
  chmod 0755 "$dir"
  local users=""
  if [ "$(id -u)" -eq 0 ]; then
    users=$'User lp\nGroup lp\nSystemGroup root'
  fi
  cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
DataDir $dir/share
DocumentRoot $dir/doc
Printcap $dir/printcap
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerKeychain $dir/ssl
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
FileDevice Yes
$users
CONF
  cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
DefaultPaperSize Letter
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
LogLevel warn
MaxLogSize 0
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  write_ppd "$dir/ppd/FolvanePDF.ppd"
  write_ppd "$dir/ppd/FolvaneDraft.ppd"
  { write_queue FolvanePDF DefaultPrinter; write_queue FolvaneDraft Printer; } >"$dir/printers.conf"
  chmod 0600 "$dir/printers.conf"
  echo "ServerName $dir/cups.sock" >"$dir/client.conf"
  : >"$dir/lpoptions"
  # The server and this script's own client read no user's settings either.
  export CUPS_SERVER="$dir/cups.sock" CUPS_SERVERROOT="$dir" HOME="$dir"
  setsid cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >>"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/cupsd.pid"
  for _ in $(seq 200); do
    if lpstat -r >/dev/null 2>&1 && lpstat -p FolvanePDF >/dev/null 2>&1; then
      echo "$CUPS_SERVER"
      return 0
    fi
    sleep 0.05
  done
  echo "the private CUPS server did not start; its log:" >&2
  cat "$dir/log/error_log" >&2 2>/dev/null || true
  stop_server
  return 1
}

case $command in
  start) start_server ;;
  stop) stop_server ;;
  *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
