#!/usr/bin/env bash
# Installs what the program and its tests need, builds, and runs every test: unit, gui and
# end-to-end tests (in a real X server under Xvfb), then the unit and gui suites again with
# AddressSanitizer and UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_missing_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs=$(build_jobs)

cmake -S . -B build -G Ninja -DMOSFET_WERROR=ON -DMOSFET_E2E=ON -DMOSFET_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMOSFET_WERROR=ON \
    -DMOSFET_SANITIZE=ON -DMOSFET_E2E=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure
echo "All tests passed."
