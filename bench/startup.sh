#!/usr/bin/env bash
# Start-up: the game to its first presented frame against the bare SDL program (window,
# renderer, one present), whole processes under Xvfb. hyperfine times one run of each, fifteen
# times over, alternating, so a change in the machine's load weighs on both alike; the medians
# and their ratio are printed.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (an optimised build; default build-release, 15)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-release}" && pwd)
runs=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
bare="$build/bench/bench_bare_sdl"
game="$build/velmora --exit-after-first-frame --data-dir $work/data"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  hyperfine -N -w 3 -r 3 "$2" "$3" >/dev/null 2>&1
  for ((i = 0; i < $1; i++)); do
    hyperfine -N -r 1 --export-json "$4/run$i.json" "$2" "$3" >/dev/null 2>&1
  done
' _ "$runs" "$bare" "$game" "$work"
python3 - "$work" "$runs" <<'PY'
import json, statistics, sys
work, runs = sys.argv[1], int(sys.argv[2])
bare, game = [], []
for i in range(runs):
    r = json.load(open(f"{work}/run{i}.json"))["results"]
    bare.append(r[0]["times"][0]); game.append(r[1]["times"][0])
b, g = statistics.median(bare), statistics.median(game)
print(f"start-up: bare {b * 1000:.1f} ms, game {g * 1000:.1f} ms (medians of {runs}, alternating), ratio {g / b:.2f}")
PY
