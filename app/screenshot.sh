#!/usr/bin/env bash
# Makes the screenshots of docs/: the main window on the simulator, grabbed
# offscreen once the page's first load has finished, one run a page, each on
# a fresh simulator; then the recorder window, live and on a fault trace.
#   bash app/screenshot.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=${1:-build}
bash app/demo.sh "$build" --screenshot docs/screenshot.png
bash app/demo.sh "$build" --page 1 --board 0 --screenshot docs/screenshot-general.png
bash app/demo.sh "$build" --page 4 --screenshot docs/screenshot-faults.png
bash app/demo.sh "$build" --page 6 --screenshot docs/screenshot-common.png
bash app/demo.sh "$build" --page 7 --screenshot docs/screenshot-door.png
# The English interface, where the texts are longest.
bash app/demo.sh "$build" --page 5 --lang en --screenshot docs/screenshot-en.png
bash app/demo.sh "$build" --recorder live --screenshot docs/screenshot-recorder.png

# A fault trace in the demo's history: zevido-cli records a simulator whose
# car trips while it runs, until 20 s after the fault; the recorder window
# then shows that trace.
demo=$PWD/.demo
mkdir -p "$demo"
rm -f "$demo/trace-sim.ctl"
mkfifo "$demo/trace-sim.ctl"
exec 4<>"$demo/trace-sim.ctl"
"$build/sim/zevido-sim" --board 1 --floors 12 --traffic 4 --trips 50 <&4 >"$demo/trace-sim.out" &
sim=$!
trap 'kill $sim 2>/dev/null || true; exec 4>&-; rm -f "$demo/trace-sim.ctl"' EXIT
for _ in $(seq 100); do
    device=$(head -n 1 "$demo/trace-sim.out" 2>/dev/null || true)
    [ -n "$device" ] && break
    sleep 0.05
done
XDG_CONFIG_HOME=$demo/config XDG_DATA_HOME=$demo/data \
    "$build/cli/zevido-cli" --port "$device" record --until-fault --after 20 >/dev/null
kill $sim
bash app/demo.sh "$build" --recorder trace --screenshot docs/screenshot-trace.png
