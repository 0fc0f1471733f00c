#!/usr/bin/env bash
# The files that mosfet-snapshot writes, beside the best lossless optimisers in the same run:
# PNG sizes against `optipng -o7` over the earlier command's file (the same pixels), GIF sizes
# against `gifsicle -O3` over the earlier command's file (the same frames and delays), and the
# processor time of a PNG at zoom 8, of 60 s of GIF and of --ticks (0, 100,000 and 1,000,000,
# whose differences give a tick's cost); each for this tree's command and for the command as it
# was at a revision (default b8cd1b1, before palette PNGs and coded GIF blocks), built in a
# scratch worktree.
#   bench/files/measure.sh [REVISION]
# RUNS=N sets how many runs each time is the median of (default 5).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
install_missing_packages "${BENCH_PACKAGES[@]}"
revision=${1:-b8cd1b1}
runs=${RUNS:-5}
scratch=$(mktemp -d)
trap 'git worktree remove --force "$scratch/src" >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
git worktree add --detach "$scratch/src" "$revision" >/dev/null
configure() {
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOSFET_WITH_GUI=OFF \
        -DMOSFET_E2E=OFF -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$2" --target mosfet-snapshot -j "$(build_jobs)" >/dev/null
}
configure "$scratch/src" "$scratch/build"
configure . build-measure-files
now=build-measure-files/snapshot/mosfet-snapshot
before=$scratch/build/snapshot/mosfet-snapshot
out=$scratch/out
mkdir -p "$out"

size() { stat -c %s "$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
# The median processor time (user + system, ms) of a command over $runs runs.
cpu_ms() {
    local times=()
    for _ in $(seq "$runs"); do
        /usr/bin/time -f '%U %S' -o "$out/time.txt" "$@" >/dev/null 2>&1
        times+=("$(awk '{ printf "%.0f", ($1 + $2) * 1000 }' "$out/time.txt")")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}

echo "Load average: $(cut -d' ' -f1-3 /proc/loadavg); $(date -u '+%Y-%m-%d %H:%M') UTC"
echo
echo "| PNG, 6 V / 0 V | now | before ($revision) | optipng -o7 | now / optipng |"
echo "|---|---|---|---|---|"
for zoom in 1 2 8; do
    "$now" --drain 6 --gate 0 --zoom "$zoom" "$out/now-$zoom.png"
    "$before" --drain 6 --gate 0 --zoom "$zoom" "$out/before-$zoom.png"
    cp "$out/before-$zoom.png" "$out/optipng-$zoom.png"
    optipng -quiet -o7 "$out/optipng-$zoom.png"
    echo "| zoom $zoom | $(size "$out/now-$zoom.png") B | $(size "$out/before-$zoom.png") B |" \
         "$(size "$out/optipng-$zoom.png") B |" \
         "$(ratio "$(size "$out/now-$zoom.png")" "$(size "$out/optipng-$zoom.png")") |"
done
echo
echo "| GIF, 10 s | now | before ($revision) | gifsicle -O3 | now / gifsicle |"
echo "|---|---|---|---|---|"
for case in "6 0 1" "8 +2 1" "8 +2 8"; do
    read -r drain gate zoom <<<"$case"
    name="${drain}V-${gate}V-zoom$zoom"
    "$now" --drain "$drain" --gate "$gate" --zoom "$zoom" --seconds 10 "$out/now-$name.gif"
    "$before" --drain "$drain" --gate "$gate" --zoom "$zoom" --seconds 10 "$out/before-$name.gif"
    gifsicle -O3 "$out/before-$name.gif" -o "$out/gifsicle-$name.gif"
    echo "| $drain V / $gate V, zoom $zoom | $(size "$out/now-$name.gif") B |" \
         "$(size "$out/before-$name.gif") B | $(size "$out/gifsicle-$name.gif") B |" \
         "$(ratio "$(size "$out/now-$name.gif")" "$(size "$out/gifsicle-$name.gif")") |"
done
echo
echo "| Processor time (median of $runs) | now | before ($revision) | now / before |"
echo "|---|---|---|---|"
row() {
    local label=$1
    shift
    local a b
    a=$(cpu_ms "$now" "$@")
    b=$(cpu_ms "$before" "$@")
    echo "| $label | $a ms | $b ms | $(ratio "$a" "$b") |"
}
row "PNG, 6 V / 0 V, zoom 8" --drain 6 --gate 0 --zoom 8 "$out/time.png"
row "GIF, 60 s, 6 V / 0 V, zoom 1" --drain 6 --gate 0 --seconds 60 "$out/time.gif"
row "PNG, 3 V / 0 V, --ticks 0" --drain 3 --gate 0 --ticks 0 "$out/ticks.png"
row "PNG, 3 V / 0 V, --ticks 100000" --drain 3 --gate 0 --ticks 100000 "$out/ticks.png"
row "PNG, 3 V / 0 V, --ticks 1000000" --drain 3 --gate 0 --ticks 1000000 "$out/ticks.png"
