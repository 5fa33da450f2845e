#!/usr/bin/env bash
# Start-up: the game to its first presented frame against the bare SDL program (window,
# renderer, one present), whole processes under Xvfb, median of 15 runs each, printed as a ratio.
# Usage: bench/startup.sh [BUILD_DIR]   (an optimised build; default build-release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-release}" && pwd)
data=$(mktemp -d)
json=$(mktemp)
trap 'rm -rf "$data" "$json"' EXIT
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
xvfb-run -a -s "-screen 0 1280x1024x24" hyperfine -N -w 3 -r 15 --export-json "$json" \
  "$build/bench/bench_bare_sdl" \
  "$build/velmora --exit-after-first-frame --data-dir $data" >&2
python3 - "$json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
bare, game = r[0]["median"], r[1]["median"]
print(f"start-up: bare {bare * 1000:.1f} ms, game {game * 1000:.1f} ms (medians of {len(r[0]['times'])}), ratio {game / bare:.2f}")
PY
