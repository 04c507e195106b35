#!/usr/bin/env bash
# check_install.sh BUILD_DIR VERSION: installs the build into a scratch folder
# (DESTDIR) and checks what a desktop needs: the programs, which run and
# print VERSION; the desktop entry and the metainfo, which validate; the icon
# at every theme size with the size its folder names; the man pages.
set -euo pipefail
build=$1
version=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
root="$stage/usr"

for program in zevido zevido-sim; do
    [ -x "$root/bin/$program" ] || fail "$program is not installed"
    out=$("$root/bin/$program" --version)
    [ "$out" = "$program $version" ] || fail "$program --version printed '$out'"
done
"$root/bin/zevido" --help | grep -q -- '--version' || fail "zevido --help does not list --version"

desktop="$root/share/applications/zevido.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$root/bin/${exec_line%% *}" ] || fail "the entry starts '$exec_line', which is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")

for size in 16 22 24 32 48 64 128 256; do
    png="$root/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || fail "no $size px icon"
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "the $size px icon is $dims"
done

metainfo=$(ls "$root"/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "metainfo does not validate"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo names another release"
grep -q '<launchable type="desktop-id">zevido.desktop</launchable>' "$metainfo" ||
    fail "metainfo does not launch the desktop entry"

pages=(zevido zevido-sim)
[ -x "$root/bin/zevido-cli" ] && pages+=(zevido-cli)
for page in "${pages[@]}"; do
    man="$root/share/man/man1/$page.1.gz"
    [ -f "$man" ] || fail "no man page for $page"
    zcat "$man" | grep -q "^\.TH .*$version" || fail "man page of $page names another version"
done
[ -f "$root/share/doc/zevido/README.md" ] || fail "no README"
echo "install tree complete"
