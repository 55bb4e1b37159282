#!/bin/sh
# Runs the program (the build that leaves after its first paint) as a Wayland session starts it, natively on a
# headless compositor (weston), until its window's first paint, and checks the app id it gives its window: the name of its desktop entry, by which the shell finds
# the program's name and icon.
# Usage: check-wayland-window.sh PROGRAM APP_ID
set -eu
program=$1 app_id=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
# The kiosk shell and no on-screen keyboard: weston starts no helper programs of its own.
printf '[input-method]\npath=\n' >"$XDG_RUNTIME_DIR/weston.ini"
weston --backend=headless-backend.so --shell=kiosk-shell.so --config="$XDG_RUNTIME_DIR/weston.ini" \
  --socket=wayland-test --idle-time=0 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null || true; wait $weston 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
tries=0
until [ -S "$XDG_RUNTIME_DIR/wayland-test" ]; do
  tries=$((tries + 1))
  [ $tries -le 100 ] || fail "weston did not start: $(cat "$XDG_RUNTIME_DIR/weston.log")"
  sleep 0.1
done

# A Wayland session's environment, no platform chosen: Qt picks Wayland by itself. The protocol log of the
# program's side shows what it asks of the compositor.
status=0
requests=$(env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-test WAYLAND_DEBUG=client \
  timeout 60 "$program" 2>&1 >/dev/null) || status=$?
[ $status -eq 0 ] || fail "the program did not paint its window on Wayland (exit $status)"
# libwayland 1.21 logs an object as xdg_toplevel@14, 1.23 as xdg_toplevel#14.
echo "$requests" | grep -q "xdg_toplevel[@#][0-9]*\.set_app_id(\"$app_id\")" ||
  fail "the window's app id is not $app_id: $(echo "$requests" | grep set_app_id)"
echo "Wayland window painted, app id $app_id"
