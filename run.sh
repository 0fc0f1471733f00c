#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it; options go to the program
# (./run.sh --zoom 2, ./run.sh --fullscreen).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

# ./run.sh --web builds the web edition instead, and prints the path of its HTML file and of the
# web app's site folder last.
if [ "${1:-}" = "--web" ]; then
    if [ $# -gt 1 ]; then
        echo "./run.sh --web takes no other options." >&2
        exit 2
    fi
    install_missing_packages "${WEB_PACKAGES[@]}"
    build_web_edition
    echo "The web edition, one file that opens in any browser:"
    echo "$PWD/$WEB_PAGE"
    echo "The same as a web app to install and use offline, a folder to copy onto a web server:"
    echo "$PWD/$WEB_SITE/"
    exit 0
fi

# ./run.sh --windows cross-builds the Windows edition instead, and prints the paths of its zip and
# of its installer last.
if [ "${1:-}" = "--windows" ]; then
    if [ $# -gt 1 ]; then
        echo "./run.sh --windows takes no other options." >&2
        exit 2
    fi
    install_missing_packages "${WINDOWS_PACKAGES[@]}"
    build_windows_edition -DBUILD_TESTING=OFF
    version=$(sed -n 's/^project(mosfet_display VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    echo "The Windows edition, mosfet.exe to unpack and run from anywhere (64-bit Windows 10 and 11):"
    echo "$PWD/$WINDOWS_BUILD/mosfet-$version-windows-x64.zip"
    echo "The same as an installer for one user, needing no administrator's rights:"
    echo "$PWD/$WINDOWS_BUILD/mosfet-$version-windows-x64-setup.exe"
    exit 0
fi

install_missing_packages "${PROGRAM_PACKAGES[@]}"
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-run --target mosfet mosfet-snapshot -j "$(build_jobs)"

# --help, -h and --version are answered without a window, so they need no display.
for arg in "$@"; do
    case "$arg" in
        --help | -h | --version) exec build-run/desktop/mosfet "$@" ;;
    esac
done

# Qt's -display option names the X display instead of DISPLAY; the program reports that one
# itself when it does not answer.
for arg in "$@"; do
    case "$arg" in
        -display | --display) exec build-run/desktop/mosfet "$@" ;;
    esac
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open the window on: start ./run.sh inside a desktop session, or under a virtual X server with 'xvfb-run -a ./run.sh'." >&2
    exit 1
fi
if [ -n "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xdpyinfo >/dev/null 2>&1 \
    && ! xdpyinfo >/dev/null 2>&1; then
    echo "The display '$DISPLAY' does not answer: start ./run.sh inside a desktop session, or under a virtual X server with 'xvfb-run -a ./run.sh'." >&2
    exit 1
fi
exec build-run/desktop/mosfet "$@"
