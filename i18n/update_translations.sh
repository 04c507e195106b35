#!/usr/bin/env bash
# update_translations.sh BUILD_DIR [--check]
#
# Brings i18n/zevido_en.ts up to date with the sources: lupdate reads the
# tr() and QT_TRANSLATE_NOOP texts of the program's folders and the texts of
# the core tables (written by zevido-dump-texts), adds new messages as
# unfinished and drops the ones no source has any more. Translate the new
# ones with Qt Linguist (linguist i18n/zevido_en.ts) or in the file itself.
#
# The file keeps its markup indented by four spaces inside <TS>, whatever
# lupdate writes.
#
# --check leaves the file alone: it lists the texts of the sources that have
# no finished translation yet, and exits 1 when there is one. It also lists,
# for a look by hand, Chinese string literals of the files that include Qt
# that no translation marker holds on their line (the continuation line of a
# marked text shows too).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=${1:?usage: update_translations.sh BUILD_DIR [--check]}
check=${2:-}

# Qt 6's own lupdate first: a "lupdate" on PATH may be qtchooser's, which
# runs Qt 5's (libqcustomplot-dev brings Qt 5's development tools along).
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate6 || command -v lupdate)
cmake --build "$build" --target zevido-dump-texts zevido-ts-check >/dev/null
core_texts="$build/i18n/core_texts.cpp"
"$build/i18n/zevido-dump-texts" "$core_texts"

folders=()
for folder in app cli dialogs history i18n link pages ui; do
    [ -d "$folder" ] && folders+=("$folder")
done

ts=i18n/zevido_en.ts
if [ "$check" = "--check" ]; then
    scratch=$(mktemp --suffix=.ts)
    trap 'rm -f "$scratch"' EXIT
    cp "$ts" "$scratch"
    ts=$scratch
fi
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h \
    -source-language zh_CN -target-language en -I . \
    "${folders[@]}" "$core_texts" -ts "$ts"
# lupdate writes its own indentation; the file keeps its markup four spaces
# in (i18n/ts_indent.awk), so that an update shows only what changed.
indented=$(mktemp --suffix=.ts)
awk -f i18n/ts_indent.awk "$ts" >"$indented"
cat "$indented" >"$ts"
rm -f "$indented"
if [ "$check" = "--check" ]; then
    # Only files that include Qt: the core's tables are translated by id.
    qt_files=$(grep -rl --include=*.cpp '#include <Q' "${folders[@]}" || true)
    unmarked=$(for f in $qt_files; do grep -HnP '"[^"]*\p{Han}[^"]*"' "$f"; done |
        grep -vP ':\s*//|\btr\(|QT_TRANSLATE_NOOP|translate\(' || true)
    if [ -n "$unmarked" ]; then
        echo "Chinese literals without a translation marker (window code):"
        echo "$unmarked"
    fi
    exec "$build/i18n/zevido-ts-check" "$ts"
fi
"$build/i18n/zevido-ts-check" "$ts" || true
