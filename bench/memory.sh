#!/usr/bin/env bash
# Memory across twenty matches in a window: bench/scenarios/twenty_matches.scn on the virtual
# clock in the real window under Xvfb (every frame drawn, as fast as it goes), printing VmRSS at
# the main menu after each match and the peak (VmHWM) at the end, with textures given back when
# a scene has gone and with them kept (VELMORA_TEXTURE_TRIM=0), next to the bare
# clear-and-present loop's peak over ten seconds.
# Usage: bench/memory.sh [BUILD_DIR]   (an optimised build; default build-release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-release}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for trim in 1 0; do
  VELMORA_TEXTURE_TRIM=$trim xvfb-run -a -s "-screen 0 1280x1024x24" "$build/velmora" \
    --scenario "$root/bench/scenarios/twenty_matches.scn" --data-dir "$work/data$trim" >"$work/out$trim" 2>/dev/null || true
done
bare=$(xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$1" --loop >/dev/null 2>&1 & pid=$!; sleep 10
  awk "/VmHWM/ {print \$2}" /proc/$pid/status; kill -TERM $pid; wait $pid || true' _ "$build/bench/bench_bare_sdl")
for trim in 1 0; do
  [ "$trim" = 1 ] && echo "== textures given back when a scene has gone" || echo "== textures kept (VELMORA_TEXTURE_TRIM=0)"
  python3 - "$work/out$trim" "$bare" <<'PY'
import sys
rss = [float(l.split()[-1]) for l in open(sys.argv[1]) if "process.rss = " in l]
peak = [float(l.split()[-1]) for l in open(sys.argv[1]) if "process.peak = " in l]
bare = int(sys.argv[2]) / 1024
fails = [l.strip() for l in open(sys.argv[1]) if l.startswith("line ") and " = " not in l]
print("VmRSS at the menu after each match (MiB):", " ".join(f"{x:.0f}" for x in rss))
if len(rss) >= 20:
    print(f"after match 2: {rss[1]:.1f} MiB, after match 20: {rss[19]:.1f} MiB, growth {rss[19] - rss[1]:+.1f} MiB")
if peak:
    print(f"peak: {peak[0]:.1f} MiB; bare loop's peak {bare:.1f} MiB; ratio {peak[0] / bare:.2f}")
if fails:
    print(f"{len(fails)} scenario lines failed, first: {fails[0]}")
PY
done
