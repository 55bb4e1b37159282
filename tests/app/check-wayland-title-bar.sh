#!/bin/sh
# Runs the program natively on a Wayland compositor that leaves title bars to the programs (weston's desktop shell),
# and checks the title bar on its fixed-size window as a user meets it: on weston's screenshot, the close button at
# its right end and no other button beside it; and a click on that button ends the program as the close box does.
# Usage: check-wayland-title-bar.sh PROGRAM TITLE_BAR_CHECK
set -eu
program=$1 check=$2
# shellcheck source=SCRIPTDIR/weston-session.sh
. "$(dirname "$0")/weston-session.sh"

start_program "$program"
wait_for "no window with a title bar appeared" title_bar_drawn
echo "$said"
[ "$status" -eq 0 ] || fail "the title bar on Wayland offers more than close"

# The close button, clicked, ends the program as the close box does: with status 0.
# shellcheck disable=SC2046  # the two numbers of the place
click $(close_button)
wait_for_end "the click on the close button"
[ "$status" -eq 0 ] || fail "the program ended with status $status after the close button"
echo "Wayland title bar: close alone, and it closes"
