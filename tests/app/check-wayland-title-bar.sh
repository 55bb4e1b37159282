#!/bin/sh
# Runs the program natively on a Wayland compositor that leaves title bars to the programs (weston's desktop shell),
# and checks the title bar on its fixed-size window as a user meets it: on weston's screenshot, the close button at
# its right end and no other button beside it; and a click on that button ends the program as the close box does.
# weston runs as a window of a virtual X server of the test's own, which takes the click (XTest) and gives it on.
# Usage: check-wayland-title-bar.sh PROGRAM TITLE_BAR_CHECK
set -eu
program=$1 check=$2
here=$(dirname "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }
background=204060

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
xvfb="" weston="" program_pid=""
stop() { [ -z "$1" ] || { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }; }
cleanup() {
  stop "$program_pid"
  stop "$weston"
  stop "$xvfb"
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
wait_for() {  # wait_for WHAT TEST...: up to ten seconds
  what=$1
  shift
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "$what"
    sleep 0.1
  done
}

# The X server names a free display itself, so that tests running side by side never share one.
Xvfb -displayfd 3 -screen 0 1500x1100x24 -nolisten tcp -noreset 3>"$XDG_RUNTIME_DIR/display" >/dev/null 2>&1 &
xvfb=$!
wait_for "Xvfb did not start" test -s "$XDG_RUNTIME_DIR/display"
DISPLAY=:$(cat "$XDG_RUNTIME_DIR/display")
export DISPLAY

# weston's output covers the X screen from its corner, so that places on its screenshots are places on the X screen;
# the X screen reaches beyond it, for the pointer to enter it from outside (pointer-input.py).
# A plain background and no panel: the window is all that differs from it; no on-screen keyboard. No animations: the
# desktop's fade-in at start and a window's zoom as it opens would leave frames that are neither the background nor
# the window. Only a weston started with --debug answers the screenshooter.
cat >"$XDG_RUNTIME_DIR/weston.ini" <<EOF
[shell]
background-color=0xff$background
panel-position=none
startup-animation=none
animation=none
close-animation=none
focus-animation=none
[input-method]
path=
EOF
weston --backend=x11-backend.so --use-pixman --width=1400 --height=1000 --shell=desktop-shell.so --debug \
  --config="$XDG_RUNTIME_DIR/weston.ini" --socket=wayland-test --idle-time=0 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston=$!
wait_for "weston did not start: $(cat "$XDG_RUNTIME_DIR/weston.log")" test -S "$XDG_RUNTIME_DIR/wayland-test"

# A Wayland session's environment, no platform chosen: Qt picks Wayland by itself.
env -u DISPLAY -u QT_QPA_PLATFORM -u QT_WAYLAND_DECORATION XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-test \
  "$program" >"$XDG_RUNTIME_DIR/program.log" 2>&1 &
program_pid=$!

# Screenshots until two in a row are the same (the compositor's frame has settled) and the window and its title bar's
# drawing are on it (the check's status 2 says not yet).
shots="$XDG_RUNTIME_DIR/shots"
mkdir "$shots"
title_bar_drawn() {
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$XDG_RUNTIME_DIR/program.log")"
  rm -f "$shots"/wayland-screenshot-*.png
  (cd "$shots" && WAYLAND_DISPLAY=wayland-test timeout 10 weston-screenshooter) || fail "weston-screenshooter"
  settled=0
  ! cmp -s "$shots"/wayland-screenshot-*.png "$shots/previous.png" || settled=1
  mv "$shots"/wayland-screenshot-*.png "$shots/previous.png"
  [ $settled -eq 1 ] || return 1
  status=0
  said=$("$check" "$shots/previous.png" $background) || status=$?
  [ -z "$said" ] || echo "$said"
  [ $status -ne 2 ]
}
wait_for "no window with a title bar appeared: $(cat "$XDG_RUNTIME_DIR/program.log")" title_bar_drawn
[ "$status" -eq 0 ] || fail "the title bar on Wayland offers more than close"

# The close button, clicked, ends the program as the close box does: with status 0.
place=$(echo "$said" | sed -n 's/.*alone, at \([0-9]*\),\([0-9]*\)$/\1 \2/p')
# shellcheck disable=SC2086  # the two numbers of the place
/usr/bin/python3 "$here/pointer-input.py" $place || fail "no click"
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_for "the click on the close button did not end the program" ended
status=0
wait "$program_pid" || status=$?
program_pid=""
[ $status -eq 0 ] || fail "the program ended with status $status after the close button: $(cat "$XDG_RUNTIME_DIR/program.log")"
echo "Wayland title bar: close alone, and it closes"
