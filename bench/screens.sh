#!/usr/bin/env bash
# CPU of animated screens against the bare clear-and-present loop, in one run under Xvfb: the
# match's dressing screen, the free mode's game scene, the "Not enough coins" notice and the
# result panel, each reached by a scenario on the real clock (--realtime) and held for ten
# seconds between two readings of the whole process's CPU (process.cpu). Each screen runs with
# the layer cache on and off (VELMORA_LAYER_CACHE=0), alternating, RUNS (default 3) times;
# prints the medians as a share of a core and as a ratio to the bare loop.
# Usage: bench/screens.sh [BUILD_DIR] [RUNS]   (an optimised build; default build-release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-release}" && pwd)
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Ten seconds of the bare loop's CPU, in seconds (from /proc/PID/stat after it has settled).
bare() {
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$1" --loop >/dev/null 2>&1 &
    pid=$!
    ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
    sleep 3; a=$(ticks); sleep 10; b=$(ticks)
    kill -TERM $pid; wait $pid || true
    echo "$(( b - a ))"
  ' _ "$build/bench/bench_bare_sdl" | awk -v hz="$(getconf CLK_TCK)" '{print $1 / hz}'
}

# CPU seconds between the scenario's two process.cpu prints.
screen() {
  local scn=$1 cache=$2
  shift 2
  VELMORA_LAYER_CACHE=$cache xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/velmora" --realtime --scenario "$root/bench/scenarios/$scn.scn" --data-dir "$work/d$RANDOM" "$@" 2>/dev/null |
    awk '/process.cpu = / {v[n++] = $NF} END {if (n == 2) print v[1] - v[0]; else print "nan"}'
}

results=$work/results
for ((i = 0; i < runs; i++)); do
  echo "bare $(bare)" >>"$results"
  for s in dressing free_game popup result; do
    extra=()
    [ "$s" = free_game ] && extra=(--free-mode)
    for cache in 1 0; do
      echo "$s:$cache $(screen "hold_$s" "$cache" "${extra[@]}")" >>"$results"
    done
  done
  echo "run $((i + 1)) done" >&2
done
python3 - "$results" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    k, v = line.split()
    rows.setdefault(k, []).append(float(v))
bare = statistics.median(rows["bare"]) / 10
print(f"bare clear-and-present loop: {bare * 100:.1f} % of a core")
for s in ["dressing", "free_game", "popup", "result"]:
    on = statistics.median(rows[f"{s}:1"]) / 10
    off = statistics.median(rows[f"{s}:0"]) / 10
    print(f"{s:10s} layer cache off {off * 100:5.1f} % ({off / bare:4.2f} x bare), on {on * 100:5.1f} % ({on / bare:4.2f} x bare)")
PY
