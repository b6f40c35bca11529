#!/usr/bin/env bash
# Builds the benchmarks in a release build of their own (build/bench), runs them, and writes what they measured into
# docs/speed.md between its markers. `--build-times` also times a clean release build without the compiler cache and
# a whole ./check, which takes the machine for a while. Run it as `./check bench`.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

build_times=false
for arg in "$@"; do
    case $arg in
    --build-times) build_times=true ;;
    *)
        echo "usage: ./check bench [--build-times]" >&2
        exit 2
        ;;
    esac
done

install_packages play check
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The software rasteriser draws in the thread that calls GL unless told otherwise (LP_NUM_THREADS=N in the caller's
# environment gives it N threads): its own threads hang every figure on how busy the other cores are, keep a first
# frame waiting for them to start, and hold a gigabyte of their own after a few battles. The drawn frames are also
# measured once more with the rasteriser's default, a thread for each core, as a player's machine draws them.
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}

build bench
bin=build/bench/bin
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT

seconds() { date +%s.%N; }
minutes() { awk -v s="$1" 'BEGIN { printf "%d min %02d s", s / 60, s % 60 }'; }

empty_mb=$("$bin/bench_launch" --empty-window-mb)
{
    echo "| what | measured | reach | |"
    echo "|---|---|---|---|"
    "$bin/bench_screens" frames open lists memory --empty-window-mb "$empty_mb"
    env -u LP_NUM_THREADS "$bin/bench_screens" frames | grep 'drawn' |
        sed 's/^| \([^|]*\) |/| \1, with a rasteriser thread for each core |/'
    "$bin/bench_launch" "$bin/client" build/content
    if $build_times; then
        rm -rf build/clean-release
        start=$(seconds)
        CCACHE_DISABLE=1 cmake -S . -B build/clean-release -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
            -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" --log-level=WARNING >/dev/null
        CCACHE_DISABLE=1 cmake --build build/clean-release >/dev/null
        took=$(awk -v a="$start" -v b="$(seconds)" 'BEGIN { print b - a }')
        rm -rf build/clean-release
        echo "| clean release build, without the compiler cache, on $(nproc) cores | $(minutes "$took") | under 5 minutes" \
            "| $(awk -v t="$took" 'BEGIN { print (t < 300 ? "holds" : "**missed**") }') |"
        start=$(seconds)
        ./check >/dev/null
        took=$(awk -v a="$start" -v b="$(seconds)" 'BEGIN { print b - a }')
        echo "| whole ./check, on $(nproc) cores | $(minutes "$took") | under 15 minutes" \
            "| $(awk -v t="$took" 'BEGIN { print (t < 900 ? "holds" : "**missed**") }') |"
    fi
    echo
    echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)," \
        "software GL with LP_NUM_THREADS=$LP_NUM_THREADS except in the rows that say otherwise."
    echo
    echo '```'
    "$bin/bench_engine" --benchmark_min_time=0.5 --benchmark_color=false 2>/dev/null | grep -v '^---\|^Running\|^Run on\|^CPU\|^  L\|^Load'
    "$bin/bench_game" --benchmark_color=false 2>/dev/null | grep -v '^---\|^Running\|^Run on\|^CPU\|^  L\|^Load'
    echo '```'
} >"$rows"

# The figures replace what stands between the markers; the rest of the page is prose.
awk -v rows="$rows" '
    /^<!-- measured -->$/ { print; while ((getline line < rows) > 0) print line; skip = 1; next }
    /^<!-- end of measured -->$/ { skip = 0 }
    !skip { print }
' docs/speed.md >docs/speed.md.new
mv docs/speed.md.new docs/speed.md
echo "docs/speed.md: $(grep -c '| holds |' docs/speed.md) reaches hold, $(grep -c 'missed' docs/speed.md) missed"
