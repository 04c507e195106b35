#!/usr/bin/env bash
# Makes docs/screenshot.png: the main window on the simulator, grabbed
# offscreen a few seconds after start.
#   bash app/screenshot.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
exec bash app/demo.sh "${1:-build}" --screenshot docs/screenshot.png
