# The Wayland desktop of the tests that look at the program on weston, sourced by them (POSIX sh): weston's desktop
# shell, which leaves title bars to the programs, as a window of a virtual X server of the test's own, which takes
# the test's input (XTest, xtest-input.py) and gives it on; the program started as a Wayland session starts it;
# weston's settled screenshots and the title-bar check on them (the caller's `check`, velmora_title_bar_check). Sets
# `program_pid`; `fail` ends the test and cleans up.
# fail WHAT: ends the test, with what the program wrote (its protocol log, where it keeps one, left out).
fail() {
  echo "FAIL: $*" >&2
  [ ! -s "$XDG_RUNTIME_DIR/program.log" ] || { echo "The program wrote:" && program_log; } >&2
  exit 1
}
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
# the X screen reaches beyond it, for the pointer to enter it from outside (xtest-input.py).
# A plain background and no panel: the windows are all that differs from it; no on-screen keyboard. No animations:
# the desktop's fade-in at start and a window's zoom as it opens would leave frames that are neither the background
# nor the window. Only a weston started with --debug answers the screenshooter.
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

# start_program PROGRAM: a Wayland session's environment, no platform chosen, so that Qt picks Wayland by itself.
start_program() {
  env -u DISPLAY -u QT_QPA_PLATFORM -u QT_WAYLAND_DECORATION XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-test \
    "$1" >"$XDG_RUNTIME_DIR/program.log" 2>&1 &
  program_pid=$!
}
program_log() { grep -v '^\[' "$XDG_RUNTIME_DIR/program.log" || true; }

# settled_shot: true once a screenshot is the same as the one before it (the compositor's frame has settled), which
# is then "$shot".
shots="$XDG_RUNTIME_DIR/shots"
shot="$shots/settled.png"
mkdir "$shots"
settled_shot() {
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
  rm -f "$shots"/wayland-screenshot-*.png
  (cd "$shots" && WAYLAND_DISPLAY=wayland-test timeout 10 weston-screenshooter) || fail "weston-screenshooter"
  settled=0
  ! cmp -s "$shots"/wayland-screenshot-*.png "$shot" || settled=1
  mv "$shots"/wayland-screenshot-*.png "$shot"
  [ $settled -eq 1 ]
}

# click X Y: a click of the left button there; key KEYSYM: a key; through the X server.
click() { /usr/bin/python3 "$(dirname "$0")/xtest-input.py" click "$1" "$2" || fail "no click at $1,$2"; }
key() { /usr/bin/python3 "$(dirname "$0")/xtest-input.py" key "$1" || fail "no key $1"; }

# windows: the program's windows as weston stacks them, the top one first, one a line: LEFT TOP RIGHT BOTTOM.
windows() {
  WAYLAND_DISPLAY=wayland-test timeout 10 weston-debug scene-graph 2>/dev/null |
    sed -n "/role xdg_toplevel, PID $program_pid,/{n;s/.*position: (\([-0-9]*\), \([-0-9]*\)) -> (\([-0-9]*\), \([-0-9]*\)).*/\1 \2 \3 \4/p}"
}
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
# wait_for_end WHAT: waits for the program's end (WHAT says what should have ended it) and sets `status` to its status.
# Not from a subshell, which cannot collect the program and sees it alive.
wait_for_end() {
  wait_for "$1 did not end the program" ended
  status=0
  wait "$program_pid" || status=$?
  program_pid=""
}

# title_bar_drawn [LEFT TOP RIGHT BOTTOM]: true once a settled screenshot shows the title bar of the program's window
# (of the window at that place), the check's status 2 saying not yet; then `status` is the check's and `said` what it
# said, and close_button says where the close button is.
title_bar_drawn() {
  settled_shot || return 1
  status=0
  said=$("$check" "$shot" $background "$@") || status=$?
  [ $status -ne 2 ]
}
close_button() { echo "$said" | sed -n 's/.*alone, at \([0-9]*\),\([0-9]*\)$/\1 \2/p'; }
