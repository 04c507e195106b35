#!/usr/bin/env bash
# run_fuzzers.sh BUILD_DIR SECONDS: runs each libFuzzer target of BUILD_DIR
# for its share of SECONDS, starting from the seed corpus beside this script.
# The corpus is copied to a temporary folder first, so the repository is never
# written. Exits non-zero on any crash, hang or sanitizer report; the failing
# input is printed in hex and the work folder kept for it.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS" >&2
    exit 2
fi
build=$(readlink -f "$1")
total=$2
here=$(dirname "$(readlink -f "$0")")
fuzzers=(frame_fuzzer hex_fuzzer reply_fuzzer settings_fuzzer file_fuzzer file_check_fuzzer
         telnet_fuzzer batch_fuzzer)
share=$(( total / ${#fuzzers[@]} ))
[ "$share" -lt 1 ] && share=1

work=$(mktemp -d "${TMPDIR:-/tmp}/zevido-fuzz.XXXXXX")
failed=0
for name in "${fuzzers[@]}"; do
    binary="$build/tests/fuzz/$name"
    if [ ! -x "$binary" ]; then
        echo "$name: not built in $build" >&2
        failed=1
        continue
    fi
    mkdir -p "$work/$name/corpus" "$work/$name/artifacts"
    cp "$here/corpus/$name/"* "$work/$name/corpus/"
    log="$work/$name/log"
    echo "== $name for ${share} s"
    status=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$binary" -max_len=2048 -max_total_time="$share" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/$name/artifacts/" "$work/$name/corpus" >"$log" 2>&1 || status=$?
    # A sanitizer report that did not stop the run still fails it.
    if [ "$status" -ne 0 ] || grep -qE 'ERROR: (Address|Undefined|Leak)Sanitizer|runtime error:' "$log"; then
        failed=1
        echo "$name FAILED (exit $status); log: $log"
        tail -n 40 "$log"
        for artifact in "$work/$name/artifacts/"*; do
            [ -f "$artifact" ] || continue
            echo "input $(basename "$artifact"):"
            od -An -tx1 -v "$artifact" | tr -d ' \n' | fold -w 64
            echo
        done
    else
        grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$log" | tail -n 2 || true
    fi
done

if [ "$failed" -ne 0 ]; then
    echo "fuzzing failed; inputs and logs kept in $work"
    exit 1
fi
rm -rf "$work"
echo "fuzzing passed"
