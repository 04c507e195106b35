#!/usr/bin/env bash
# What can be proved for Windows on Debian, without Qt for Windows:
#  1. every Qt-side source of the program compiles for Windows x86-64
#     (MinGW-w64, syntax only, against the Qt headers of the build machine),
#     and so does the icon resource;
#  2. zevido_core and its pure tests build for Windows and pass under wine.
# Usage: cmake/windows_check.sh BUILD_DIR. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
dir=$1
jobs=$(nproc 2>/dev/null || echo 2)
cxx=x86_64-w64-mingw32-g++-posix
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

# The cross build's configuration comes first: it writes the generated
# headers (the version) that the Qt side includes too.
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
      -DCMAKE_BUILD_TYPE=Release -DZEVIDO_WITH_QT=OFF -DZEVIDO_WERROR=ON \
      -DZEVIDO_GTEST_SOURCE=/usr/src/googletest >/dev/null

echo "== Windows: the Qt side, syntax only"
qt=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)
flags=(-std=c++17 -fsyntax-only -Wall -Wextra -Werror -DUNICODE -D_UNICODE
       "-DZEVIDO_DEFAULT_SPECIAL_CODE='A'" -Icmake/msvc_absent -I. -I"$dir/generated")
flags+=(-isystem /usr/src/googletest/googletest/include)
flags+=(-isystem "$qt")
for module in "$qt"/Qt*; do flags+=(-isystem "$module"); done
# The plot library's one header, without the rest of the build machine's
# /usr/include.
mkdir -p "$dir/qcustomplot"
ln -sf /usr/include/qcustomplot.h "$dir/qcustomplot/qcustomplot.h"
flags+=(-isystem "$dir/qcustomplot")
# POSIX-only files are named *_posix.cpp; the simulator and the tests that use
# it or a pseudo-terminal are not built for Windows.
sources=$(find link ui pages dialogs app cli -name '*.cpp' ! -name '*_posix.cpp' | sort)
sources+=" tests/link/test_env.cpp tests/link/test_config_windows.cpp tests/link/machine_load_windows.cpp"
sources+=" tests/link/settings_store_test.cpp"
sources+=" $(find tests/ui/support -name '*.cpp' | sort)"
printf '%s\0' $sources | xargs -0 -n 1 -P "$jobs" "$cxx" "${flags[@]}"
x86_64-w64-mingw32-windres res/zevido.rc -O coff -o "$dir/zevido_rc.o"
echo "$(printf '%s\n' $sources | wc -l) sources and the icon resource compile for Windows"

echo "== Windows: zevido_core and its tests, run under wine"
# The wine prefix of the build folder (cmake/mingw-w64-x86_64.cmake). One
# wine server and its services serve the whole check, started here with their
# output away from CTest: started by a test program, they would hold CTest's
# pipes, and CTest would wait for them to end after every test.
wine_env=(env WINEPREFIX="$dir/wine" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=)
mkdir -p "$dir/wine"
"${wine_env[@]}" wineserver -p >/dev/null 2>&1
trap '"${wine_env[@]}" wineserver -k >/dev/null 2>&1 || true' EXIT
"${wine_env[@]}" wine wineboot >/dev/null 2>&1 || true
cmake --build "$dir" -j "$jobs"
# A test program that wine, busy starting others, failed to start at all
# ends at once with no output; such a test gets one more try. A test that
# fails for itself fails twice.
(cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 120 --repeat until-pass:2)
