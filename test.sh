#!/usr/bin/env bash
# Installs what the program and its tests need, builds, and runs every test: unit, gui and
# end-to-end tests (in a real X server under Xvfb) and the web edition's tests (in headless
# Chromium), then the unit and gui suites again with AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_missing_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
install_missing_packages "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
jobs=$(build_jobs)

# The web edition and the browser tests' npm packages; the native build below registers the
# browser tests against its mosfet-snapshot.
build_web_edition -DMOSFET_WERROR=ON
(cd tests/browser && npm ci --no-audit --no-fund --loglevel=error)

cmake -S . -B build -G Ninja -DMOSFET_WERROR=ON -DMOSFET_E2E=ON -DMOSFET_BENCH=ON \
    -DMOSFET_WEB_TESTS=ON -DMOSFET_WEB_PAGE="$PWD/$WEB_PAGE" >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMOSFET_WERROR=ON \
    -DMOSFET_SANITIZE=ON -DMOSFET_E2E=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure
echo "All tests passed."
