#!/usr/bin/env bash
# ZEVIDO's one entry point: ./zevido.sh test | windows-check | demo | run | screenshot | package
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

JOBS=${ZEVIDO_JOBS:-$(nproc 2>/dev/null || echo 2)}
PACKAGES=(cmake g++ make clang libclang-rt-14-dev googletest libgtest-dev xvfb xauth x11-utils
          qt6-base-dev qt6-serialport-dev libqt6sql6-sqlite libqt6sql6-psql qtkeychain-qt6-dev postgresql
          libgl-dev libqcustomplot-dev fonts-noto-cjk fonts-dejavu-core poppler-utils
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n desktop-file-utils appstream ser2net)
DEMO_PACKAGES=(xvfb xauth)
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64)
PACKAGE_PACKAGES=(dpkg-dev)
PACKAGE_TEST_PACKAGES=(debootstrap lintian)

install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    # sudo drops the environment, so the frontend setting goes through env.
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}; install them as root, or run as a user with sudo." >&2
            exit 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    "${apt[@]}" update -qq
    "${apt[@]}" install -y -qq "${missing[@]}"
}

build() {  # build DIR [cmake options...]
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$JOBS"
}

test_build() {  # test_build DIR [cmake options...]: a build of the test command, warnings are errors
    local dir=$1; shift
    build "$dir" -DZEVIDO_WERROR=ON "$@"
}

run_suite() {  # run_suite DIR
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS" --timeout 300)
}

cmd_test() {
    install_packages "${PACKAGES[@]}"
    echo "== build and test"
    test_build build
    run_suite build
    # What a user's plain Release build meets, with the other compiler; its
    # pure tests are quick and run too.
    echo "== Release build with clang"
    test_build build-clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++
    (cd build-clang && ctest --output-on-failure -j "$JOBS" -L unit)
    if [ "${ZEVIDO_PACKAGE_TEST:-0}" = 1 ]; then
        echo "== the package on a fresh Debian 12 root"
        install_packages "${PACKAGE_PACKAGES[@]}" "${PACKAGE_TEST_PACKAGES[@]}"
        make_package
        bash packaging/test_package.sh "$(ls zevido_*.deb)"
    fi
    echo "== fuzzing"
    test_build build-fuzz -DZEVIDO_FUZZ=ON -DZEVIDO_WITH_QT=OFF -DCMAKE_CXX_COMPILER=clang++
    bash tests/fuzz/run_fuzzers.sh build-fuzz "${ZEVIDO_FUZZ_SECONDS:-60}"
    # The sanitizer suite comes last, so that CTest's summary closes the run.
    echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
    local san="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
    # GCC's flow analysis under the sanitizers warns about std::function and
    # std::regex internals that are initialised; the plain build keeps the check.
    test_build build-san -DCMAKE_CXX_FLAGS="$san -Wno-maybe-uninitialized" -DCMAKE_EXE_LINKER_FLAGS="$san"
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 run_suite build-san
}

make_package() {  # builds zevido_<version>-<revision>_<arch>.deb into the project folder
    # A build of its own, with the flags Debian builds its packages with
    # (fortify, stack protector, full RELRO and bind-now; GCC makes PIE),
    # and without the tests.
    local flags=(env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get)
    build build-package -DCMAKE_BUILD_TYPE=None -DZEVIDO_TESTS=OFF \
        -DCMAKE_CXX_FLAGS="$("${flags[@]}" CPPFLAGS) $("${flags[@]}" CXXFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$("${flags[@]}" LDFLAGS)"
    rm -f zevido_*.deb build-package/zevido_*.deb
    (cd build-package && cpack -G DEB >/dev/null)
    cp build-package/zevido_*.deb .
    ls zevido_*.deb
}

cmd_package() {
    install_packages "${PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    make_package
}

cmd_windows_check() {
    install_packages "${PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
    bash cmake/windows_check.sh build-windows
}

cmd_demo() {
    install_packages "${PACKAGES[@]}" "${DEMO_PACKAGES[@]}"
    build build
    exec bash app/demo.sh build
}

cmd_screenshot() {
    install_packages "${PACKAGES[@]}"
    build build
    exec bash app/screenshot.sh build
}

cmd_run() {
    install_packages "${PACKAGES[@]}"
    build build
    exec build/app/zevido
}

case "${1:-}" in
    test) cmd_test ;;
    windows-check) cmd_windows_check ;;
    demo) cmd_demo ;;
    run) cmd_run ;;
    screenshot) cmd_screenshot ;;
    package) cmd_package ;;
    *) echo "usage: $0 test | windows-check | demo | run | screenshot | package"; exit 2 ;;
esac
