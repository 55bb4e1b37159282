"""What a screen reader finds on the accessibility bus: every control named for its row and column, its role and its
group, and the events a change sends."""
import time

import pyatspi
import pytest

from actions import User
from velmora import PopupWatch, descendants, extents, is_result, labelled_by

pytestmark = pytest.mark.accessibility

# Roles by their constants: at-spi2-core 2.56 renamed some ("push button" became "button").
ROW_CONTROLS = [(pyatspi.ROLE_CHECK_BOX, "in use"), (pyatspi.ROLE_SLIDER, "frame rate"),
                (pyatspi.ROLE_TEXT, "frame rate"), (pyatspi.ROLE_COMBO_BOX, "quality"),
                (pyatspi.ROLE_COMBO_BOX, "resolution"), (pyatspi.ROLE_COMBO_BOX, "recording hours")]
PANEL_CONTROLS = [(pyatspi.ROLE_RADIO_BUTTON, "NTSC"), (pyatspi.ROLE_RADIO_BUTTON, "PAL"),
                  (pyatspi.ROLE_RADIO_BUTTON, "Rec Time Calculate"), (pyatspi.ROLE_RADIO_BUTTON, "Hdd Size Calculate"),
                  (pyatspi.ROLE_TEXT, "HDD Size :"), (pyatspi.ROLE_TEXT, "Month(s)"), (pyatspi.ROLE_TEXT, "Day(s)"),
                  (pyatspi.ROLE_PUSH_BUTTON, "Calculate"), (pyatspi.ROLE_PUSH_BUTTON, "OK")]


def expected_controls():
    expected = list(PANEL_CONTROLS)
    for row in ["All"] + ["Camera %d" % n for n in range(1, 17)]:
        for role, column in ROW_CONTROLS:
            if not (row == "All" and role == pyatspi.ROLE_CHECK_BOX):
                expected.append((role, "%s %s" % (row, column)))
    return expected


def test_every_control_has_a_name_of_its_own_and_its_role(start):
    program = start()
    found = [(child.getRole(), child.name) for child in descendants(program.window)
             if child.getRole() in {r for r, _ in ROW_CONTROLS + PANEL_CONTROLS}
             and not is_result(child)]
    expected = expected_controls()
    assert len(expected) == 110
    assert sorted(found) == sorted(expected)


def test_results_are_read_only_texts_labelled_by_their_captions(start):
    program = start()
    results = [child for child in descendants(program.window) if is_result(child)]
    assert sorted(labelled_by(child) for child in results) == \
        ["Available Rec. Time :", "Recording Size per Day :", "Required HDD Size:"]
    assert all(child.name == "" and child.parent.name == "Result" for child in results)
    for field in ("HDD Size :", "Month(s)", "Day(s)"):
        assert labelled_by(program.edit(field)) == field


def test_the_window_is_a_dialog_and_its_groups_hold_their_controls(start):
    program = start()
    assert program.window.getRole() == pyatspi.ROLE_DIALOG
    groups = {child.name: child for child in descendants(program.window) if child.getRole() == pyatspi.ROLE_PANEL}
    assert sorted(groups) == ["Calculate", "Camera Setting", "Option", "Result", "Video Format"]
    assert [c.name for c in groups["Video Format"]] == ["NTSC", "PAL"]
    assert groups["Option"].parent.name == "Calculate"
    assert program.edit("HDD Size :").parent.name == "Option"
    assert program.combo(16, "quality").parent.name == "Camera Setting"


class EventCounter:
    """The accessibility events the program sends, as a screen reader receives them."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self._on_event, "object:")

    def _on_event(self, event):
        try:
            self.events.append((event.type, event.source.getRole(), event.source.name))
        except Exception:  # the source went before its event was read
            self.events.append((event.type, "?", "?"))

    def settle(self, user, quiet=0.5, timeout=10):
        """Takes events in until the program has taken in the input and answered a call sent after its events
        (which the bus delivers in order), and then none has come for `quiet` seconds."""
        user.taken_in()
        extents(user.program.window)
        deadline = time.monotonic() + timeout
        count, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            PopupWatch.pump()
            if len(self.events) != count:
                count, since = len(self.events), time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.02)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on_event, "object:")


def test_the_switch_of_the_video_standard_sends_a_bounded_number_of_events(start, xi):
    """Refilling every list entry by entry reported each step, several hundred events that made a screen reader
    drop its speech. Now each control whose shown value changes reports once: the 16 rows' resolutions and the
    two radio buttons (Qt tells a combo box's new entry as two signals, a name and a selection change)."""
    program = start()
    user = User(program, xi)
    counter = EventCounter()
    try:
        counter.settle(user)
        counter.events.clear()
        user.choose_radio("PAL")
        counter.settle(user)
    finally:
        counter.close()
    assert [e for e in counter.events if e[1] == pyatspi.ROLE_LIST_ITEM] == []
    assert len(counter.events) <= 2 * 18 + 8, counter.events
