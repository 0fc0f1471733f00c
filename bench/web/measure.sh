#!/usr/bin/env bash
# Builds the web edition as it was at a given revision (default: before the work for phones,
# links, Czech and a leaner page) beside this tree's, and measures both pages in one run with
# page_bench.js: size, first frame beside a blank page, and a tick beside the native renderer's.
#   bench/web/measure.sh [REVISION] [NAME=PAGE.html ...]
# Further pages, such as this tree's page built with other link options, join the same run.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
revision=${1:-9527156}
shift || true
before=$(mktemp -d)
trap 'git worktree remove --force "$before/src" >/dev/null 2>&1 || true; rm -rf "$before"' EXIT
git worktree add --detach "$before/src" "$revision" >/dev/null
node_path="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Revisions whose page is minified by the closure compiler from npm need it in their own tree.
if [ -f "$before/src/web/package-lock.json" ]; then
    (cd "$before/src/web" && npm ci --no-audit --no-fund --loglevel=error)
fi
NODE_PATH="$node_path" emcmake cmake -S "$before/src" -B "$before/build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
NODE_PATH="$node_path" cmake --build "$before/build" -j "$(build_jobs)" >/dev/null
build_web_edition
cmake -S . -B build-measure-web -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOSFET_BENCH=ON \
    -DMOSFET_E2E=OFF -DMOSFET_WITH_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-measure-web --target render_bench -j "$(build_jobs)" >/dev/null
(cd tests/browser && npm ci --no-audit --no-fund --loglevel=error)
node bench/web/page_bench.js --render-bench build-measure-web/bench/render_bench \
    "now=$WEB_PAGE" "before ($revision)=$before/build/web/mosfet.html" "$@"
