#!/bin/sh
# Runs the program natively on a Wayland compositor that leaves title bars to the programs (weston's desktop shell),
# with the Qt it runs on another than the one its title-bar plugin was built for (PRELOAD answers Qt's version query
# so), and checks the fallback as a user meets it: one line on standard error saying that the title bars fall back
# to Qt's own; a click on the maximize button that Qt's title bar offers on the fixed-size window does not end the
# program (weston takes a window that keeps its size when maximized for a protocol error) and leaves the window at
# its size; Qt's close button then ends the program with status 0.
# Usage: check-wayland-qt-title-bar.sh PROGRAM PRELOAD
set -eu
program=$1 preload=$2
# shellcheck source=SCRIPTDIR/weston-session.sh
. "$(dirname "$0")/weston-session.sh"

# The protocol log of the program's side shows what it asks of the compositor. A sanitized program keeps its
# sanitizer's library ahead of the preloaded one.
asan=$(ldd "$program" | sed -n 's/^\t*libasan[^ ]* => \([^ ]*\) .*/\1/p')
LD_PRELOAD="${asan:+$asan:}$preload" WAYLAND_DEBUG=client start_program "$program"
window_shown() { [ "$(windows | wc -l)" -eq 1 ] && settled_shot; }
wait_for "no window appeared" window_shown
dialog=$(windows)
said=$(program_log)
if [ "$(echo "$said" | grep -c .)" -ne 1 ] || ! echo "$said" | grep -q "title bars fall back to Qt's own"; then
  fail "not one line on the title bars falling back to Qt's: $said"
fi
echo "$said"

# Qt's title bar (Qt 6.4's, drawn inside Qt's Wayland client) puts close, maximize and minimize at the right end of
# the title bar, 30 pixels high: their middles 17 and 40 pixels left of the window's right end. A missed click would
# ask nothing of the compositor, so the protocol log must show the maximize asked.
# shellcheck disable=SC2086  # the window's four numbers
set -- $dialog
right=$3 middle=$(($2 + 15))
click $((right - 40)) $middle
# libwayland 1.21 logs an object as xdg_toplevel@14, 1.23 as xdg_toplevel#14.
maximize_asked() { grep -q 'xdg_toplevel[@#][0-9]*\.set_maximized()' "$XDG_RUNTIME_DIR/program.log"; }
wait_for "the click on the maximize button did not ask the compositor to maximize the window" maximize_asked
# Back at its size, on a settled frame, and still running.
at_its_size() { ! ended && [ "$(windows)" = "$dialog" ] && settled_shot; }
wait_for "the window did not stay at its size (it was at $dialog)" at_its_size

click $((right - 17)) $middle
wait_for_end "the click on the close button"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "Wayland, Qt's title bar: maximize undone on the fixed-size window, and close closes"
