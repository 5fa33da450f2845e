#!/usr/bin/env bash
# Frame times of a whole match in the real window: bench/scenarios/match.scn played on the real
# clock (--realtime) under Xvfb with --frame-log, then two figures for each frame. The
# present-to-present interval (mean, median, p99, worst, how many over 16.7 ms, over 17.2 ms
# and over 33 ms) is what the window shows: a frame that took too long, or one woken late by a
# busy machine. The frame's own work (the interval less the time it waited for its deadline)
# is what the game spent on it: over 16.7 ms, the frame was late by its own doing. Then the main
# thread's CPU a frame. Vsync is off (SDL_RENDER_VSYNC=0: a virtual display's vsync is
# not a display's), so the frames are paced by the game's own deadline. The boot's first frame is left out.
# Usage: bench/frames.sh [BUILD_DIR] [LOG]   (an optimised build; default build-release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-release}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=${2:-$work/frames.log}
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} SDL_RENDER_VSYNC=${SDL_RENDER_VSYNC:-0}
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/velmora" --realtime --scenario "$root/bench/scenarios/match.scn" \
  --data-dir "$work/data" --frame-log "$log" | tail -n 1 >&2
python3 - "$log" <<'PY'
import statistics, sys
rows = [l.split() for l in open(sys.argv[1]) if not l.startswith("#")][1:]
iv = sorted(float(r[1]) for r in rows)
cpu = sorted(float(r[2]) for r in rows)
work = sorted(float(r[4]) for r in rows if len(r) > 4)
def pct(v, p): return v[min(len(v) - 1, int(len(v) * p))]
def over(v, ms): return sum(1 for x in v if x > ms)
print(f"frames {len(iv)} ({sum(1 for r in rows if r[3] == 'drawn')} drawn)")
print(f"present-to-present interval: mean {statistics.mean(iv):.3f} ms, median {statistics.median(iv):.3f}, "
      f"p99 {pct(iv, 0.99):.2f}, worst {iv[-1]:.2f}")
print(f"  over 16.7 ms: {over(iv, 16.7)} ({100 * over(iv, 16.7) / len(iv):.1f} %), over 17.2 ms: {over(iv, 17.2)} "
      f"({100 * over(iv, 17.2) / len(iv):.1f} %), over 33 ms: {over(iv, 33.4)}")
if work:
    print(f"frame work (the interval less its wait for the deadline): median {statistics.median(work):.2f} ms, "
          f"p99 {pct(work, 0.99):.2f}, worst {work[-1]:.2f}")
    print(f"  over 16.7 ms: {over(work, 16.7)} ({100 * over(work, 16.7) / len(work):.1f} %), over 33 ms: {over(work, 33.4)}")
print(f"main-thread CPU a frame: median {statistics.median(cpu):.2f} ms, p99 {pct(cpu, 0.99):.2f}, worst {cpu[-1]:.2f}")
PY
