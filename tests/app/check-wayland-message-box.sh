#!/bin/sh
# Runs the program natively on a Wayland compositor that leaves title bars to the programs (weston's desktop shell),
# and checks a message box as a user meets it: Enter in the dialog brings up Calculate's message box above the
# dialog, with the dialog's title bar (close alone, on weston's screenshot); the dialog's close button does nothing
# while the box is up, as the box is modal to it; the box's close button closes the box and leaves the dialog, whose
# close button then ends the program with status 0.
# Usage: check-wayland-message-box.sh PROGRAM TITLE_BAR_CHECK
set -eu
program=$1 check=$2
# shellcheck source=SCRIPTDIR/weston-session.sh
. "$(dirname "$0")/weston-session.sh"

start_program "$program"
wait_for "no window with a title bar appeared" title_bar_drawn
[ "$status" -eq 0 ] || fail "the dialog's title bar: $said"
dialog_close=$(close_button)
dialog=$(windows)

# Enter is Calculate, which with no calculation chosen says so in a message box.
key Return
windows_are() { [ "$(windows | wc -l)" -eq "$1" ]; }
wait_for "no message box came up: $(windows)" windows_are 2
box=$(windows | head -n 1)
[ "$(windows | tail -n 1)" = "$dialog" ] || fail "the message box is not above the dialog: $(windows)"
# shellcheck disable=SC2086  # the four numbers of the box's place
box_drawn() { title_bar_drawn $box; }
wait_for "the message box was not drawn" box_drawn
echo "message box at $box (left top right bottom), the dialog at $dialog: $said"
[ "$status" -eq 0 ] || fail "the message box has not the dialog's title bar, close alone"
box_close=$(close_button)

# The dialog's close button first, then the box's: the box closes, and the dialog stays.
# shellcheck disable=SC2086  # the two numbers of each place
click $dialog_close
# shellcheck disable=SC2086
click $box_close
not_two() { ! windows_are 2; }
wait_for "the message box's close button did not close it" not_two
! ended || fail "the dialog's close button ended the program under its message box"
[ "$(windows)" = "$dialog" ] || fail "the dialog is not left alone after the message box: $(windows)"

# shellcheck disable=SC2086
click $dialog_close
wait_for_end "the dialog's close button"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "Wayland message box: the dialog's title bar, above the dialog and modal to it"
