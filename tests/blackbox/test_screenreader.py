"""Velmora heard through Orca, keyboard only: what a blind user hears from the start to the results."""
import pytest

from oracle import Oracle
from screenreader import Desktop, ScreenReader
from velmora import has_state
from xinput import wait_until
import pyatspi

pytestmark = pytest.mark.screenreader

ABOUT_TITLE = "Velmora 정보"
COLUMNS = ["frame rate", "frame rate", "quality", "resolution", "recording hours"]


@pytest.fixture(scope="module")
def desktop():
    session = Desktop()
    yield session
    session.close()


@pytest.fixture
def heard(desktop, start, xi, request):
    """A fresh Orca, then a fresh Velmora once Orca has announced its window: (program, reader, keys)."""
    reader = ScreenReader(desktop, request.node.name)
    try:
        mark = reader.mark()
        program = start()
        reader.wait_spoken("Velmora dialog", since=mark, timeout=20, what="Velmora's window announced")
        yield program, reader, Keys(reader, xi, program)
    finally:
        reader.close()


class Keys:
    """Keys pressed as a user presses them, each one's effect awaited before the next."""

    def __init__(self, reader, xi, program):
        self.reader, self.xi, self.program = reader, xi, program

    def press(self, key, expect, modifiers=(), timeout=10):
        """Presses the key and waits until Orca says something containing `expect`; gives what it said."""
        mark = self.reader.mark()
        self.xi.key(key, modifiers)
        self.reader.wait_spoken(expect, since=mark, timeout=timeout, what="%r after %s" % (expect, key))
        return self.reader.said(mark)

    def move_focus_to(self, node, modifiers=(), limit=120):
        """Presses Tab (with the modifiers) until the focus is on the node; Orca announces each stop."""
        for _ in range(limit):
            if has_state(node, pyatspi.STATE_FOCUSED):
                return
            mark = self.reader.mark()
            self.xi.key("Tab", modifiers)
            self.reader.wait_spoken(lambda text: not text.endswith(" "), since=mark, what="the next Tab stop")
        raise AssertionError("Tab never reached %s" % node.name)


def tab_stops():
    """The dialog's tab order, by the names a screen reader says."""
    stops = ["Rec Time Calculate", "OK"]
    for row in ["All"] + ["Camera %d" % n for n in range(1, 17)]:
        stops += ["%s %s" % (row, column) for column in COLUMNS]
    stops += ["Camera %d in use" % n for n in range(1, 17)]
    return stops + ["HDD Size :", "Month(s)", "Day(s)", "Calculate"]


def test_the_window_is_announced_as_a_dialog_and_its_title_read(heard):
    program, reader, keys = heard
    assert "Velmora dialog" in reader.said(0)
    # Orca's title command (Orca key and keypad Enter) and where-am-I (keypad Enter) were silent on a filler.
    assert "Velmora" in keys.press("KP_Enter", "Velmora", modifiers=("orca",))
    assert "NTSC" in keys.press("KP_Enter", "NTSC")


def test_every_tab_stop_is_named_and_the_groups_are_said(heard):
    program, reader, keys = heard
    heard_at = []
    for name in tab_stops():
        heard_at.append(keys.press("Tab", name))
    # Entering a group box's frame tells the group, as for a stock group box.
    assert "Option panel" in heard_at[0]
    assert "Camera Setting panel" in heard_at[2]
    # A column's header labels its column: it is not read as loose text of the group.
    assert "Rec. time per day" not in heard_at[2]
    # The disk size's unit follows its name.
    assert "GByte" in " ".join(heard_at[-4:])


def test_the_results_are_spoken_after_enter_each_with_its_caption(heard):
    program, reader, keys = heard
    keys.press("Tab", "Rec Time Calculate")
    keys.press("space", "selected")
    disk = program.edit("HDD Size :")
    keys.move_focus_to(disk, modifiers=("shift",))
    keys.xi.type("500")
    wait_until(lambda: program.text(disk) == "500", 5, what="500 in HDD Size :")
    program_state = program.snapshot()
    oracle = Oracle()
    try:
        per_day, rec_time, _ = oracle.ask(program_state)["results"]
    finally:
        oracle.close()
    expected = "Recording Size per Day : %s. Available Rec. Time : %s" % (per_day, rec_time.strip())
    said = keys.press("Return", expected)
    assert expected in said
    # The results are texts a screen reader finds by their captions, without moving the focus there.
    assert program.result("Recording Size per Day :") == per_day
    assert has_state(program.edit("HDD Size :"), pyatspi.STATE_FOCUSED)


def test_the_about_box_is_read_with_its_version_line(heard):
    program, reader, keys = heard
    keys.press("Menu", "Move")
    said = keys.press("a", "Velmora Version 1.0")
    assert ABOUT_TITLE + " dialog" in said
    keys.press("Escape", "NTSC")


def test_a_closed_lists_new_entry_is_spoken_and_is_its_value(heard):
    program, reader, keys = heard
    keys.move_focus_to(program.combo(0, "quality"))
    assert keys.press("Down", "Highest")
    assert keys.press("Down", "High")
    # Where-am-I reads the entry as the list's value. Orca speaks the list's name and the value as two utterances:
    # what it said is read once the one after the name has come too, not as soon as the name has.
    mark = reader.mark()
    keys.press("KP_Enter", "All quality combo box")
    named = reader.wait_spoken("All quality combo box", since=mark)
    reader.wait_spoken(lambda text: not text.endswith(" "), since=named, what="what Orca says after the list's name")
    said = reader.said(mark)
    assert "High" in said.replace("All quality combo box", "")


def test_the_focus_is_announced_again_after_the_window_menu_and_a_message_box(heard):
    program, reader, keys = heard
    keys.press("Menu", "Move")
    keys.press("Escape", "NTSC")
    # No mode chosen: Enter shows a message, read as an alert; closing it brings the focus back, announced.
    keys.press("Return", "Please, select calculation mode.")
    keys.press("Return", "NTSC")


def test_pal_is_spoken_after_the_switch(heard):
    program, reader, keys = heard
    said = keys.press("Right", "PAL")
    assert "PAL" in said


def test_a_refused_character_is_spoken_and_the_focus_stays_in_the_edit(heard):
    program, reader, keys = heard
    disk = program.edit("HDD Size :")
    keys.move_focus_to(disk, modifiers=("shift",))
    keys.xi.type("25")
    wait_until(lambda: program.text(disk) == "25", 5, what="25 in HDD Size :")
    for key in ("period", "comma"):
        keys.press(key, "You can only type a number here.")
        assert program.text(disk) == "25"
        assert has_state(disk, pyatspi.STATE_FOCUSED)
    # The next digit is taken as ever.
    keys.xi.type("0")
    wait_until(lambda: program.text(disk) == "250", 5, what="250 in HDD Size :")
