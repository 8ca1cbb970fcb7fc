#!/usr/bin/env bash
# Starts the real program under a private X server, opens Help > About with real key presses
# and saves a picture of the about box.
# usage: screenshot-about.sh [OUTPUT.png [PROGRAM]]   (default docs/about.png, build/app/meshfold)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/about.png}")
program=${2:-}
if [ -z "$program" ]; then
    "$top/scripts/deps.sh"
    "$top/scripts/build.sh" "$top/build"
    program=$top/build/app/meshfold
fi
[ -x "$program" ] || { echo "screenshot-about.sh: no program at $program" >&2; exit 1; }
program=$(realpath "$program")

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# A settings folder of its own, so the window opens at its default place and nobody's saved
# placement is touched.
config=$(mktemp -d)
trap 'cleanup; rm -rf "$config"' EXIT
(cd "$top/examples" && XDG_CONFIG_HOME=$config exec "$program") &
app_pid=$!

main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Meshfold II$' | head -1)
# With no window manager, keys go to the window under the pointer unless focus is set.
xdotool mousemove --window "$main" 20 20
xdotool windowfocus --sync "$main"
sleep 0.5
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key a
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About Meshfold II$' | head -1)
sleep 0.5
mkdir -p "$(dirname "$out")"
import -window "$about" "$out"
echo "saved $out"
