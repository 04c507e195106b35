#!/usr/bin/env bash
# check_install.sh BUILD_DIR VERSION: installs the build into a scratch folder
# (DESTDIR) and checks what a desktop needs: the programs, which run and
# print VERSION; the desktop entry and the metainfo, which validate; the icon
# at every theme size with the size its folder names; the man pages, which
# groff reads without a warning, and zevido-cli's sections, options, exit
# codes and examples; the copyright file and the changelog.
set -euo pipefail
build=$1
version=$2
source=$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)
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
    if command -v groff >/dev/null; then
        warnings=$(zcat "$man" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)
        [ -z "$warnings" ] || fail "man page of $page: $warnings"
    fi
done
# zevido-cli's page: its sections, every option its --help names, and every
# exit code of cli/exit_codes.h under EXIT STATUS.
if [ -x "$root/bin/zevido-cli" ]; then
    page=$(zcat "$root/share/man/man1/zevido-cli.1.gz")
    for section in NAME SYNOPSIS DESCRIPTION COMMANDS OPTIONS "EXIT STATUS" ENVIRONMENT FILES \
        EXAMPLES "SEE ALSO"; do
        grep -qx "\.SH $section" <<<"$page" || fail "the zevido-cli man page has no $section"
    done
    options=$("$root/bin/zevido-cli" --lang en --help | grep -oE -- '--[a-z][a-z-]+' | sort -u)
    [ -n "$options" ] || fail "zevido-cli --help names no option"
    for option in $options; do
        grep -qF -- "${option//-/\\-}" <<<"$page" || fail "the zevido-cli man page lacks $option"
    done
    section() { sed -n "/^\.SH $1\$/,/^\.SH /p" <<<"$page"; }
    codes=$(grep -oE '= [0-9]+,' "$source/cli/exit_codes.h" | tr -dc '0-9\n')
    [ -n "$codes" ] || fail "no exit codes in cli/exit_codes.h"
    for code in $codes; do
        section "EXIT STATUS" | grep -qx "\.B $code" ||
            fail "the zevido-cli man page's EXIT STATUS lacks $code"
    done
    for example in "params read \\-o" "params write" "\\-\\-dry\\-run" "\\-\\-password\\-file" \
        "\\-\\-door params"; do
        section EXAMPLES | grep -qF -- "$example" || fail "no example with $example"
    done
    for file in registry.ini history.sqlite; do
        section FILES | grep -qF "$file" || fail "FILES does not name $file"
    done
fi
doc="$root/share/doc/zevido"
[ -f "$doc/README.md" ] || fail "no README"
# The licence: a machine-readable copyright file, the metainfo's SPDX name,
# and a changelog whose top entry is this version.
[ -f "$doc/copyright" ] || fail "no copyright file"
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$doc/copyright" || fail "the copyright file names another licence"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "metainfo names another licence"
zcat "$doc/changelog.Debian.gz" | head -n 1 | grep -q "^zevido ($version-[0-9a-z.+~]*) " ||
    fail "the changelog's top entry is not $version"
echo "install tree complete"
