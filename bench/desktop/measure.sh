#!/usr/bin/env bash
# Builds the desktop program as it was at a given revision (default: before the classroom work)
# beside this tree's build, and measures both in one run on a virtual X server, with the least Qt
# program that shows the same window as the floor.
#   bench/desktop/measure.sh [REVISION]
set -euo pipefail
cd "$(dirname "$0")/../.."
revision=${1:-a749dd0}
before=$(mktemp -d)
trap 'git worktree remove --force "$before/src" >/dev/null 2>&1 || true; rm -rf "$before"' EXIT
git worktree add --detach "$before/src" "$revision" >/dev/null
cmake -S "$before/src" -B "$before/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$before/build" --target mosfet -j 2 >/dev/null
cmake -S . -B build-measure-desktop -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOSFET_BENCH=ON \
    -DMOSFET_E2E=OFF >/dev/null
cmake --build build-measure-desktop --target mosfet desktop_resources least_window -j 2 >/dev/null
xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb \
    build-measure-desktop/bench/desktop/desktop_resources --runs "${RUNS:-5}" \
    "before ($revision)=$(find "$before/build" -name mosfet -type f -perm -u+x | head -1)" \
    "now=$PWD/build-measure-desktop/desktop/mosfet" \
    "least Qt window=$PWD/build-measure-desktop/bench/desktop/least_window"
