#!/usr/bin/env bash
# Idle CPU and peak memory: ten seconds of the game's main menu against ten seconds of the bare
# clear-and-present loop, under Xvfb. Each process runs until its screen has settled (the game's
# splash hands over to the menu within eight seconds); its CPU time (user + system, from
# /proc/PID/stat) is read then and ten seconds later, and its peak resident memory (VmHWM) at the
# end. Runs RUNS (default 3) alternating pairs and prints the medians and the ratios.
# Usage: bench/idle.sh [BUILD_DIR] [RUNS]   (an optimised build; default build-release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-release}" && pwd)
runs=${2:-3}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Prints "CPU_SECONDS PEAK_KIB" of ten settled seconds of a command run under Xvfb.
measure() {
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$@" >/dev/null 2>&1 &
    pid=$!
    ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
    sleep 10
    a=$(ticks)
    sleep 10
    b=$(ticks)
    peak=$(awk "/VmHWM/ {print \$2}" /proc/$pid/status)
    kill -TERM $pid
    wait $pid || true
    echo "$(( b - a )) $peak"
  ' _ "$@"
}

hz=$(getconf CLK_TCK)
bare=() game=()
for ((i = 0; i < runs; i++)); do
  bare+=("$(measure "$build/bench/bench_bare_sdl" --loop)")
  game+=("$(measure "$build/velmora" --data-dir "$data")")
  echo "run $((i + 1)): bare ${bare[-1]}, game ${game[-1]} (CPU ticks at $hz Hz, peak KiB)" >&2
done
python3 - "$hz" "${bare[@]}" -- "${game[@]}" <<'PY'
import statistics, sys
hz = int(sys.argv[1]); rest = sys.argv[2:]; cut = rest.index("--")
def parse(rows):
    cpu = [int(r.split()[0]) / hz / 10 for r in rows]
    mem = [int(r.split()[1]) / 1024 for r in rows]
    return statistics.median(cpu), statistics.median(mem)
bc, bm = parse(rest[:cut]); gc, gm = parse(rest[cut + 1:])
print(f"idle CPU: bare {bc * 100:.1f} % of a core, game menu {gc * 100:.1f} %, ratio {gc / bc:.2f}")
print(f"peak memory: bare {bm:.0f} MiB, game {gm:.0f} MiB, ratio {gm / bm:.2f}")
PY
