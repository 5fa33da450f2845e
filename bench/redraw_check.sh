#!/usr/bin/env bash
# Frames drawn in part against the same frames drawn whole, in the real window under Xvfb. The
# four held screens of bench/screens.sh run with VELMORA_CHECK_PARTIAL=N: every Nth frame drawn
# in part is read back from the window's back buffer and compared with the frame drawn whole
# into a target of its own; then the window itself (read from the X server with ImageMagick's
# `import`) is compared with the game's own whole screenshot of the pop-up and the result panel
# once they are still.
# Usage: bench/redraw_check.sh [BUILD_DIR] [N]   (default build-release, every 20th frame)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-release}" && pwd)
every=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

for s in dressing free_game popup result; do
  extra=()
  [ "$s" = free_game ] && extra=(--free-mode)
  VELMORA_CHECK_PARTIAL=$every xvfb-run -a -s "-screen 0 1280x1024x24" "$build/velmora" --realtime "${extra[@]}" \
    --scenario "$root/bench/scenarios/hold_$s.scn" --data-dir "$work/d$s" 2>"$work/$s.err" >/dev/null || true
  awk -v s="$s" '/partial frame check/ {n++; if ($(NF-6) != 0) bad++}
    END {printf "%-10s %d frames drawn in part compared, %d with pixels that differ\n", s, n, bad}' "$work/$s.err"
done

command -v import >/dev/null && command -v compare >/dev/null || { echo "no ImageMagick: window check skipped"; exit 0; }
for s in popup result; do
  # The held screen, then a still moment: the game's own whole picture and the window's.
  python3 - "$root/bench/scenarios/hold_$s.scn" "$work/$s.png" >"$work/$s.scn" <<'PY'
import sys
lines = open(sys.argv[1]).read().splitlines()
last = len(lines) - 1 - lines[::-1].index("print process.cpu")
print("\n".join(lines[:last - 2] + ["wait 8", f"screenshot {sys.argv[2]}", "wait 4"]))
PY
  xvfb-run -a -s "-screen 0 540x960x24" bash -c '
    "$1" --realtime --scenario "$2" --data-dir "$3" >/dev/null 2>&1 & pid=$!
    while [ ! -f "$4" ] && kill -0 $pid 2>/dev/null; do sleep 0.2; done
    sleep 1.5; import -window root "$5"; wait $pid || true
  ' _ "$build/velmora" "$work/$s.scn" "$work/w$s" "$work/$s.png" "$work/${s}_window.png"
  echo "$s: the window and a whole draw differ in $(compare -metric AE "$work/$s.png" "$work/${s}_window.png" null: 2>&1) pixels"
done
