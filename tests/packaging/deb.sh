#!/usr/bin/env bash
# Makes the Debian package, lists it, and installs and removes it in a
# private dpkg root: every file comes, and every file goes again.
# Arguments: the build folder, 1 when the program is built.
set -euo pipefail
build=$1 gui=$2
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
    ./usr/share/icons/hicolor/32x32/apps/folvane.png ./usr/share/icons/hicolor/scalable/apps/folvane.svg
    ./usr/share/metainfo/org.folvane.folvane.metainfo.xml)
for path in "${paths[@]}"; do
    grep -qxF "$path" "$work/names" || fail "the package lacks $path"
done
[ "$(dpkg-deb -f "$deb" Package)" = folvane ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6; do
    grep -q "$lib" <<<"$depends" || fail "no dependency on $lib: $depends"
done
# folvane-cli opens libofx only to import OFX, so the build names it, with
# the version its shlibs file asks for.
grep -qE '(^|, )libofx7 \(>= [^)]+\)' <<<"$depends" || fail "no dependency on libofx7: $depends"
if [ "$gui" = 1 ]; then
    for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
        grep -q "$lib" <<<"$depends" || fail "no dependency on $lib: $depends"
    done
fi

# Debian's own checks: no error and no warning; and down to the pedantic
# ones, none of the tags of a binary built without Debian's hardening flags,
# of a desktop entry a search cannot find, or of a spelling the package has
# not answered for (an override says why and hides its tag).
if command -v lintian >/dev/null; then
    lintian -I --pedantic --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
        fail "lintian: $(cat "$work/lintian.log")"
    cat "$work/lintian.log"
    for tag in hardening-no-bindnow hardening-no-fortify-functions hardening-no-relro hardening-no-pie \
        desktop-entry-lacks-keywords-entry spelling-error-in-binary; do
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
