#!/usr/bin/env bash
# ZEVIDO on a simulated controller.
#
#   bash app/demo.sh BUILD_DIR                      the window, on the screen
#   bash app/demo.sh BUILD_DIR --screenshot FILE    an offscreen grab of the window into FILE
#   ... --page N                                    start on tab N (0..7)
#   ... --board B                                   the simulated board (default 1)
#   ... --lang zh|en                                the interface language
#   ... --recorder live|trace                       the recorder window (and its grab)
#
# Starts BUILD_DIR/sim/zevido-sim on a pseudo-terminal, writes a settings
# file whose COM1 is that device in a private configuration folder
# (.demo/config, so the user's own settings stay untouched), runs
# BUILD_DIR/app/zevido on it and stops the simulator when zevido ends.
# While it runs, simulator commands can be sent from another shell:
#   echo "event 32" > .demo/sim.ctl        (a fault event; "help" lists them)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

build=${1:?usage: demo.sh BUILD_DIR [--page N] [--board B] [--lang zh|en] [--screenshot FILE]}
build=$(readlink -f "$build")
shift
screenshot=""
program_args=()
board=1
while [ $# -gt 0 ]; do
    case "$1" in
        --screenshot) screenshot=$(readlink -f "${2:?--screenshot needs a file}"); shift 2 ;;
        --page) program_args+=(--page "${2:?--page needs a tab number}"); shift 2 ;;
        --board) board=${2:?--board needs 0, 0s, 1, 2 or 3}; shift 2 ;;
        --lang) program_args+=(--lang "${2:?--lang needs zh or en}"); shift 2 ;;
        --recorder) program_args+=(--recorder "${2:?--recorder needs live or trace}"); shift 2 ;;
        *) echo "demo: unknown option $1" >&2; exit 2 ;;
    esac
done

for program in "$build/sim/zevido-sim" "$build/app/zevido"; do
    [ -x "$program" ] || { echo "demo: $program is not built" >&2; exit 1; }
done

demo=$PWD/.demo
mkdir -p "$demo/config/zevido"
control=$demo/sim.ctl
rm -f "$control" "$demo/sim.out"
mkfifo "$control"
# Held open read-write: the simulator's input never ends while the demo runs,
# and other shells can write commands into it.
exec 3<>"$control"

# Behind a link of its own, as a USB adapter's by-id name: after "unplug" and
# "plug" (or a restart of the simulator) the program finds it again there. A
# second line to the same controller serves zevido-cli while the window holds
# the first.
"$build/sim/zevido-sim" --board "$board" --floors 12 --traffic 8 --link "$demo/ttyZEVIDO-demo" \
    --service-link "$demo/ttyZEVIDO-cli" <&3 >"$demo/sim.out" 2>"$demo/sim.err" &
sim=$!
stop_sim() {
    kill "$sim" 2>/dev/null || true
    wait "$sim" 2>/dev/null || true
    exec 3>&-
    rm -f "$control"
}
trap stop_sim EXIT
trap 'exit 130' INT TERM

device=""
for _ in $(seq 100); do
    device=$(head -n 1 "$demo/sim.out" 2>/dev/null || true)
    [ -n "$device" ] && break
    kill -0 "$sim" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$device" ]; then
    echo "demo: the simulator did not start:" >&2
    cat "$demo/sim.err" >&2
    exit 1
fi

# The per-user store as the program reads it on Linux: group Software, key
# VURUDARE (see README.md).
cat >"$demo/config/zevido/registry.ini" <<INI
[Software]
VURUDARE\\comwhole=1N81
VURUDARE\\combaud=9600
VURUDARE\\comdoorbaud=38400
VURUDARE\\specialcode=A
VURUDARE\\comdev1=$device
INI
export XDG_CONFIG_HOME=$demo/config
# The parameter history of the demo stays in the demo's folder too.
export XDG_DATA_HOME=$demo/data

if [ -n "$screenshot" ]; then
    mkdir -p "$(dirname "$screenshot")"
    QT_QPA_PLATFORM=offscreen "$build/app/zevido" "${program_args[@]}" --screenshot "$screenshot" 3>&-
    echo "demo: wrote $screenshot"
    exit 0
fi

echo "demo: simulated controller on $device (commands: echo \"event 32\" > $control)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ "${QT_QPA_PLATFORM:-}" != "" ]; then
    "$build/app/zevido" "${program_args[@]}" 3>&-
elif command -v xvfb-run >/dev/null; then
    echo "demo: no display; running on a virtual X display (Xvfb). Stop with Ctrl+C."
    xvfb-run -a -s "-screen 0 1366x768x24" "$build/app/zevido" "${program_args[@]}" 3>&-
else
    echo "demo: no display and no xvfb-run; nothing to show the window on" >&2
    exit 1
fi
