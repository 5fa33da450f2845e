#!/usr/bin/env bash
# CPU of animated screens against the bare clear-and-present loop, in one run under Xvfb: the
# match's dressing screen, the free mode's game scene, the "Not enough coins" notice and the
# result panel, each reached by a scenario on the real clock (--realtime) and held for ten
# seconds between two readings of the whole process's CPU (process.cpu). Each screen runs as the
# game draws it, with frames drawn and presented whole (VELMORA_PARTIAL_PRESENT=0) and, when a
# second build is given, on that build (the code before a change), alternating, RUNS (default
# 3) times; prints the medians as a share of a core and as a ratio to the bare loop.
# Usage: bench/screens.sh [BUILD_DIR] [RUNS] [BEFORE_BUILD_DIR]   (optimised builds; default build-release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-release}" && pwd)
runs=${2:-3}
before=${3:+$(cd "$3" && pwd)}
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
  local scn=$1 variant=$2 bin=$build/velmora partial=1
  shift 2
  [ "$variant" = whole ] && partial=0
  [ "$variant" = before ] && bin=$before/velmora
  VELMORA_PARTIAL_PRESENT=$partial xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$bin" --realtime --scenario "$root/bench/scenarios/$scn.scn" --data-dir "$work/d$RANDOM" "$@" 2>/dev/null |
    awk '/process.cpu = / {v[n++] = $NF} END {if (n == 2) print v[1] - v[0]; else print "nan"}'
}

results=$work/results
for ((i = 0; i < runs; i++)); do
  echo "bare $(bare)" >>"$results"
  for s in dressing free_game popup result; do
    extra=()
    [ "$s" = free_game ] && extra=(--free-mode)
    variants=(game whole)
    [ -n "$before" ] && variants+=(before)
    for v in "${variants[@]}"; do
      echo "$s:$v $(screen "hold_$s" "$v" "${extra[@]}")" >>"$results"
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
names = {"before": "before", "whole": "drawn whole", "game": "the game"}
for s in ["dressing", "free_game", "popup", "result"]:
    parts = []
    for v in ["before", "whole", "game"]:
        if f"{s}:{v}" in rows:
            x = statistics.median(rows[f"{s}:{v}"]) / 10
            parts.append(f"{names[v]} {x * 100:5.1f} % ({x / bare:4.2f} x bare)")
    print(f"{s:10s} " + ", ".join(parts))
PY
