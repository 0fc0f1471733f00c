#!/usr/bin/env bash
# Installs what the program and its tests need, builds, and runs every test: unit, gui and
# end-to-end tests (in a real X server under Xvfb) and the web edition's tests (in headless
# Chromium and Firefox), then the unit and gui suites again with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the Windows edition's tests under Wine. Exits non-zero on any
# failure.
#
# On 2 cores a first run takes some 20 to 25 minutes and about 500 MB of disk in build/,
# build-sanitize/, build-web/ and tests/browser/node_modules/, and some 5 minutes more and 750 MB
# in build-windows/ for the Windows edition (most of it the Wine prefix); later runs only rebuild
# what changed.
# Build output goes to build-logs/; a step that fails prints its log.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_missing_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
install_missing_packages "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
install_missing_packages "${WINDOWS_PACKAGES[@]}" "${WINDOWS_TEST_PACKAGES[@]}"
jobs=$(build_jobs)
mkdir -p build-logs
started=$SECONDS

# Runs a step with its output in build-logs/LOG.log: one line while it runs and when it is done;
# on failure the log follows.
step() {
    local label=$1 log=build-logs/$2.log
    shift 2
    local began=$SECONDS
    printf '%-58s' "$label ..."
    # In the background, so that errexit holds inside the step, which an if would switch off.
    ("$@") >"$log" 2>&1 &
    if wait $!; then
        printf 'done (%ds)\n' $((SECONDS - began))
    else
        printf 'FAILED\n'
        cat "$log" >&2
        echo "$label failed; the output above is in $log." >&2
        exit 1
    fi
}

# Runs one CTest suite under a heading that names it, and says how it ended; further arguments
# go to ctest.
run_tests() {
    local label=$1 directory=$2
    shift 2
    echo
    echo "=== $label ($directory) ==="
    if ! ctest --test-dir "$directory" --output-on-failure --no-tests=error "$@"; then
        echo "=== $label: FAILED ===" >&2
        exit 1
    fi
    echo "=== $label: all passed ==="
}

# The web edition and the browser tests' npm packages; the native build below registers the
# browser tests against its mosfet-snapshot. The web build also compiles the drawing's and the
# renderer's tests to WebAssembly, run here by Node.js: the page's own fills and conversions of
# its four-byte pixels, with its SIMD instructions (some 70 s of CPU more for a first build).
step "Web edition (build-web/)" web build_web_edition -DMOSFET_WERROR=ON \
    -DMOSFET_WEB_UNIT_TESTS=ON
run_tests "Drawing and renderer in WebAssembly, in Node.js" build-web
step "Browser tests' npm packages" npm \
    bash -c 'cd tests/browser && npm ci --no-audit --no-fund --loglevel=error'

# The Windows edition, cross-built; its tests run under Wine in one prefix, made afresh for this
# run: the portable libraries' tests and the packages' in build-windows/, the window's end to end
# from the native build below, against its mosfet-snapshot.
if [ -d "$WINDOWS_BUILD/wine-prefix" ]; then
    WINEPREFIX="$PWD/$WINDOWS_BUILD/wine-prefix" wineserver -k 2>/dev/null || true
    rm -rf "$WINDOWS_BUILD/wine-prefix"
fi
step "Windows edition (build-windows/)" windows build_windows_edition -DMOSFET_WERROR=ON \
    -DBUILD_TESTING=ON
run_tests "Windows edition under Wine: portable libraries, command line, packages" "$WINDOWS_BUILD"

step "Configuring build/" configure cmake -S . -B build -G Ninja -DMOSFET_WERROR=ON \
    -DMOSFET_E2E=ON -DMOSFET_BENCH=ON -DMOSFET_WEB_TESTS=ON -DMOSFET_WEB_PAGE="$PWD/$WEB_PAGE" \
    -DMOSFET_WINDOWS_BUILD="$PWD/$WINDOWS_BUILD"
step "Building build/" build cmake --build build -j "$jobs"
run_tests "Tests: unit, gui, end-to-end, browser, packaging" build

step "Configuring build-sanitize/ (ASan + UBSan)" configure-sanitize cmake -S . \
    -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMOSFET_WERROR=ON -DMOSFET_SANITIZE=ON \
    -DMOSFET_E2E=OFF
step "Building build-sanitize/ (ASan + UBSan)" build-sanitize \
    cmake --build build-sanitize -j "$jobs"
run_tests "Sanitizer run (AddressSanitizer + UndefinedBehaviorSanitizer): unit and gui" \
    build-sanitize

# The web edition keeps the frame's pixels as a canvas's four bytes (MOSFET_CANVAS_PIXELS): the
# portable libraries' tests of the drawing, the scaler, the pictures, the files and the display
# once more natively in that layout, without Qt. About half a minute on 2 cores for a first build.
# Each suite is the test NAME of the target NAME_tests.
canvas_suites=(drawing render pictures image_files display app)
step "Configuring build-canvas/ (canvas pixels)" configure-canvas cmake -S . -B build-canvas \
    -G Ninja -DMOSFET_WERROR=ON -DMOSFET_WITH_GUI=OFF -DMOSFET_CANVAS_PIXELS=ON -DMOSFET_E2E=OFF
step "Building build-canvas/ (canvas pixels)" build-canvas \
    cmake --build build-canvas -j "$jobs" --target "${canvas_suites[@]/%/_tests}"
run_tests "Portable libraries with canvas pixels" build-canvas \
    -R "^($(IFS='|'; echo "${canvas_suites[*]}"))\$"

echo
echo "All tests passed in $(( (SECONDS - started) / 60 ))m $(( (SECONDS - started) % 60 ))s."
