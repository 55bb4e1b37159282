#!/bin/sh
# Starts the program on a virtual X server as its desktop entry does (its Exec, from the program's folder) and reads
# its main window as task bars and switchers see it: the WM_CLASS whose class the entry's StartupWMClass must name,
# and the sizes of its icon (_NET_WM_ICON).
# Usage: check-x11-window.sh PROGRAM_DIR DESKTOP_ENTRY
set -eu
entry=$2
exec=$(sed -n 's/^Exec=//p' "$entry")
program=$1/$exec
fail() { echo "FAIL: $*" >&2; exit 1; }

# An X server of its own; it names a free display itself, so that tests running side by side never share one.
# -noreset: the server would otherwise reset whenever its last client leaves (each xprop below), and a program
# connecting during the reset is refused.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
tries=0
until [ -s "$displayfile" ]; do
  tries=$((tries + 1))
  [ $tries -le 100 ] || fail "Xvfb did not start"
  sleep 0.1
done
DISPLAY=:$(cat "$displayfile")
export DISPLAY
rm -f "$displayfile"

unset WAYLAND_DISPLAY QT_QPA_PLATFORM
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
# The window is there once its icon is: the dialog sets it as it initialises. (xprop cuts long properties short
# unless told a length.)
tries=0
until icons=$(xprop -len 1000000 -name Velmora -notype _NET_WM_ICON 2>/dev/null) && [ -n "$icons" ] &&
      ! echo "$icons" | grep -q 'not found'; do
  tries=$((tries + 1))
  [ $tries -le 300 ] || fail "no window named Velmora with an icon within 30 seconds"
  kill -0 $pid 2>/dev/null || fail "the program ended before its window appeared"
  sleep 0.1
done

class=$(xprop -name Velmora -notype WM_CLASS | sed 's/^WM_CLASS = //')
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "WM_CLASS: $class; the desktop entry's Exec: $exec, its StartupWMClass: $wm_class"
# The instance is the command as started, the class the program's name (ICCCM).
[ "$class" = "\"$exec\", \"$wm_class\"" ] || fail "WM_CLASS $class does not lead to the desktop entry"

# The larger images follow the window's first frame; give them a few seconds to arrive.
tries=0
until echo "$icons" | grep -q 'Icon (256 x 256)' || [ $tries -ge 100 ]; do
  tries=$((tries + 1))
  sleep 0.1
  icons=$(xprop -len 1000000 -name Velmora -notype _NET_WM_ICON 2>/dev/null || true)
done
sizes=$(echo "$icons" | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | tr '\n' ' ')
echo "window icon sizes: $sizes"
for size in 16 32 48 64 128 256; do
  echo " $sizes" | grep -q " ${size}x${size} " || fail "the window icon has no ${size}x${size} image"
done
