#!/usr/bin/env bash
# test_package.sh [DEB] [WORK_DIR]: installs the package on a fresh Debian 12
# root and checks it as a user would meet it. Needs root (or sudo), debootstrap
# and the network path to a Debian archive; takes a few minutes.
#
#   DEB       the package (default: the newest zevido_*.deb in the project root)
#   WORK_DIR  where the root is made (default: build/package-test)
#   ZEVIDO_DEBIAN_MIRROR  the archive (default: the first one this machine's
#                         apt sources name)
#
# First lintian judges the package: any error fails the test. In the new
# root: apt-get install ./zevido_*.deb resolves the dependencies;
# then, as an ordinary user, zevido --version and zevido-sim --help run from
# PATH, the desktop entry validates, and the command of the menu entry starts
# the window on the simulator (offscreen) and draws it.
set -euo pipefail
project=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=ZEVIDO_DEBIAN_MIRROR bash "$0" "$@"
fi

deb=${1:-$(ls -t "$project"/zevido_*.deb 2>/dev/null | head -n 1)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "test_package: no package; run ./zevido.sh package" >&2; exit 1; }
deb=$(readlink -f "$deb")
work=${2:-$project/build/package-test}
root=$work/root

mirror=${ZEVIDO_DEBIAN_MIRROR:-}
if [ -z "$mirror" ]; then
    mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
fi
if [ -z "$mirror" ]; then
    mirror=$(awk '$1 == "deb" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
fi
[ -n "$mirror" ] || { echo "test_package: no Debian archive; set ZEVIDO_DEBIAN_MIRROR" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "test_package: debootstrap is not installed" >&2; exit 1; }
command -v lintian >/dev/null || { echo "test_package: lintian is not installed" >&2; exit 1; }

mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[$i]}" 2>/dev/null || true; done
}
trap cleanup EXIT

step() { echo "== $*"; }
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
as_user() { in_root /usr/sbin/runuser -u engineer -- /usr/bin/env HOME=/home/engineer "$@"; }

step "lintian $(basename "$deb")"
# Its notes are shown too, so that a new one is seen; only an error fails.
status=0
report=$(lintian --info --fail-on error "$deb" 2>&1) || status=$?
printf '%s\n' "$report" | grep -v '^running with root privileges' || true
[ "$status" -eq 0 ] || { echo "FAIL: lintian reports errors"; exit 1; }
echo "no lintian error"

step "fresh Debian 12 root in $root"
rm -rf "$root"
mkdir -p "$work"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 || {
    tail -n 20 "$work/debootstrap.log"
    exit 1
}
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts" && mounted+=("$root/dev/pts")
ln -sf pts/ptmx "$root/dev/ptmx"

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
# Archive snapshots keep Release files past their validity date.
apt_options=(-o Acquire::Check-Valid-Until=false -o Acquire::Languages=none)
in_root apt-get "${apt_options[@]}" update -qq
in_root /bin/sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get ${apt_options[*]} install -y -qq ./$(basename "$deb") desktop-file-utils" \
    >"$work/install.log" 2>&1 || { tail -n 30 "$work/install.log"; exit 1; }
in_root useradd -m engineer

# The programs print the upstream version, without the package's revision.
expected=$(dpkg-deb -f "$deb" Version)
expected=${expected%-*}
step "zevido --version from PATH"
out=$(as_user zevido --version)
echo "$out"
[ "$out" = "zevido $expected" ] || { echo "FAIL: expected 'zevido $expected'"; exit 1; }

step "zevido-sim --help from PATH"
as_user zevido-sim --help | head -n 3
as_user zevido-sim --help | grep -q -- '--board' || { echo "FAIL: zevido-sim --help"; exit 1; }

step "zevido-cli --help from PATH"
as_user zevido-cli --help | grep -q -- '--port' || { echo "FAIL: zevido-cli --help"; exit 1; }
echo "zevido-cli answers"

step "desktop entry"
as_user desktop-file-validate /usr/share/applications/zevido.desktop
icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/zevido.desktop")
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || { echo "FAIL: no icon $icon"; exit 1; }
echo "valid; icon $icon"

step "the menu entry's command starts the window on the simulator"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/zevido.desktop")
cat >"$root/tmp/start.sh" <<SCRIPT
set -eu
cd "\$HOME"
mkfifo sim.ctl
exec 3<>sim.ctl
zevido-sim --board 1 --floors 8 <&3 >sim.out 2>sim.err &
sim=\$!
for _ in \$(seq 100); do [ -s sim.out ] && break; sleep 0.05; done
device=\$(head -n 1 sim.out)
mkdir -p .config/zevido
printf '[Software]\nVURUDARE\\\\comwhole=1N81\nVURUDARE\\\\combaud=9600\nVURUDARE\\\\comdoorbaud=38400\nVURUDARE\\\\specialcode=A\nVURUDARE\\\\comdev1=%s\n' "\$device" >.config/zevido/registry.ini
QT_QPA_PLATFORM=offscreen timeout 60 $exec_line --screenshot window.png 3>&-
kill "\$sim"
test -s window.png
SCRIPT
as_user /bin/sh /tmp/start.sh
echo "the window drew $(stat -c %s "$root/home/engineer/window.png") bytes of PNG"
echo "package test passed"
