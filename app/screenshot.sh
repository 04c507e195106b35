#!/usr/bin/env bash
# Makes the screenshots of docs/: the main window on the simulator, grabbed
# offscreen once the page's first load has finished. One run a page, each on
# a fresh simulator.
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
