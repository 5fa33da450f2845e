#!/usr/bin/env bash
# Opens the real SDL window under Xvfb, runs a few frames, takes a screenshot and checks that
# the picture is a real frame (a PNG of the window's size with more than one colour).
set -euo pipefail
velmora=${1:?usage: windowed.sh PATH_TO_VELMORA}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
unset SDL_VIDEODRIVER
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$velmora" --scenario "$here/windowed.scn" --window 540x960 --data-dir "$out/data" --screenshots "$out" >"$out/log" 2>&1 || {
  cat "$out/log"
  exit 1
}
python3 - "$out/windowed.png" <<'PY'
import struct, sys, zlib
path = sys.argv[1]
data = open(path, "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
w, h = struct.unpack(">II", data[16:24])
assert (w, h) == (540, 960), f"unexpected size {w}x{h}"
pos, idat = 8, b""
while pos < len(data):
    n = struct.unpack(">I", data[pos:pos + 4])[0]
    kind = data[pos + 4:pos + 8]
    if kind == b"IDAT":
        idat += data[pos + 8:pos + 8 + n]
    pos += 12 + n
raw = zlib.decompress(idat)
assert len(set(raw[1:4000])) > 4, "the frame is blank"
print(f"windowed smoke: {w}x{h} frame with content")
PY
