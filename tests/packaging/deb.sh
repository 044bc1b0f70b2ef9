#!/usr/bin/env bash
# Makes the Debian package, lists it, and installs and removes it in a
# private dpkg root: every file comes, and every file goes again.
# Arguments: the build folder, 1 when the program is built, 1 when it is
# built with Debian's hardening flags.
set -euo pipefail
build=$1 gui=$2 hardened=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/out/folvane_*.deb)
dpkg-deb -c "$deb" >"$work/contents"
cat "$work/contents"
awk '{print $6}' "$work/contents" >"$work/names"
dpkg-deb -I "$deb"
paths=(./usr/bin/folvane-cli ./usr/share/man/man1/folvane-cli.1.gz ./usr/share/doc/folvane/copyright
    ./usr/share/doc/folvane/changelog.gz ./usr/share/bash-completion/completions/folvane-cli
    ./usr/share/folvane/sample.fvn ./usr/share/lintian/overrides/folvane)
[ "$gui" = 1 ] && paths+=(./usr/bin/folvane ./usr/libexec/folvane/folvane-cli-print ./usr/share/folvane/folvane.html ./usr/share/man/man1/folvane.1.gz
    ./usr/share/applications/folvane.desktop ./usr/share/mime/packages/folvane.xml
    ./usr/share/icons/hicolor/scalable/apps/folvane.svg
    ./usr/share/icons/hicolor/scalable/mimetypes/application-x-folvanefile.svg
    ./usr/share/metainfo/org.folvane.folvane.metainfo.xml)
if [ "$gui" = 1 ]; then
    for size in 16 22 24 32 48 64 128 256; do
        paths+=("./usr/share/icons/hicolor/${size}x${size}/apps/folvane.png"
            "./usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-folvanefile.png")
    done
fi
for path in "${paths[@]}"; do
    grep -qxF "$path" "$work/names" || fail "the package lacks $path"
done
[ "$(dpkg-deb -f "$deb" Package)" = folvane ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6; do
    grep -q "$lib" <<<"$depends" || fail "no dependency on $lib: $depends"
done
# OFX is read by the tool itself: no OFX library is needed.
! grep -q libofx <<<"$depends" || fail "a dependency on libofx: $depends"
if [ "$gui" = 1 ]; then
    for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
        grep -q "$lib" <<<"$depends" || fail "no dependency on $lib: $depends"
    done
fi

# Debian's own checks: no error and no warning; and down to the pedantic
# ones, none of the tags of a binary built without Debian's hardening flags
# or stripped less than Debian strips, of a desktop entry a search cannot
# find, or of the misspelt word of the program's own messages (an override
# says why and hides its tag). Words lintian reads in machine code, where
# the compiler built a text from immediate values, come and go with the
# code and are left alone.
if command -v lintian >/dev/null; then
    lintian -I --pedantic --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
        fail "lintian: $(cat "$work/lintian.log")"
    cat "$work/lintian.log"
    tags=(binary-has-unneeded-section desktop-entry-lacks-keywords-entry "spelling-error-in-binary occured")
    if [ "$hardened" = 1 ]; then
        tags+=(hardening-no-bindnow hardening-no-fortify-functions hardening-no-relro hardening-no-pie)
    fi
    for tag in "${tags[@]}"; do
        if grep -q "^.: folvane: $tag " "$work/lintian.log"; then
            fail "lintian: $(grep "^.: folvane: $tag " "$work/lintian.log")"
        fi
    done
fi

root="$work/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
dpkg=(dpkg --root="$root" --log=/dev/null --force-not-root --force-depends --force-script-chrootless)
"${dpkg[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$work/dpkg.log")"
for path in "${paths[@]}"; do
    [ -f "$root/$path" ] || fail "not installed: $path"
done
usage=$("$root/usr/bin/folvane-cli" 2>&1 || true)
[[ $usage == usage:* ]] || fail "the installed folvane-cli does not run: $usage"
"${dpkg[@]}" --purge folvane >"$work/dpkg.log" 2>&1 || fail "dpkg --purge: $(cat "$work/dpkg.log")"
left=$(find "$root" -path "$root/var/lib/dpkg" -prune -o -type f -print)
[ -z "$left" ] || fail "left after removal: $left"
echo "packaging.deb: 1 passed, 0 failed"
