"""Velmora heard through Orca, keyboard only: what a blind user hears from the start to the results."""
import pytest

from oracle import Oracle
from screenreader import Desktop, ScreenReader, as_logged, orca_version
from velmora import has_state
from xinput import wait_until
import pyatspi

pytestmark = pytest.mark.screenreader

ABOUT_TITLE = "Velmora 정보"
COLUMNS = ["frame rate", "frame rate", "quality", "resolution", "recording hours"]


def window_announcement():
    """How Orca announces the window as it opens: its name, its role and the note on units."""
    # Orca 51 says no role of any window the focus enters from none: it takes the window for the focus it left.
    role = "" if orca_version() >= 51 else " dialog"
    return "Velmora%s (1 Day = 24 hours, 1 Month = 30 days)" % role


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
        reader.wait_spoken(window_announcement(), since=mark, timeout=20, what="Velmora's window announced")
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
            self.reader.wait_spoken(lambda text: True, since=mark, what="the next Tab stop")
        raise AssertionError("Tab never reached %s" % node.name)


def tab_stops():
    """The dialog's tab order, by the names a screen reader says."""
    stops = ["Rec Time Calculate", "OK"]
    for row in ["All"] + ["Camera %d" % n for n in range(1, 17)]:
        stops += ["%s %s" % (row, column) for column in COLUMNS]
    stops += ["Camera %d in use" % n for n in range(1, 17)]
    return stops + ["HDD Size :", "Month(s)", "Day(s)", "Calculate"]


RESULT_CAPTIONS = ["Recording Size per Day :", "Available Rec. Time :", "Required HDD Size:"]


def test_the_window_is_announced_as_a_dialog_and_its_title_read(heard):
    program, reader, keys = heard
    assert window_announcement() in reader.said(0)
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


# The mode, the key that chooses it from Rec Time Calculate and what Orca then says, and what is typed.
MODES = {"recording time": ("Rec Time Calculate", "space", "selected", {"HDD Size :": "500"}),
         "required size": ("Hdd Size Calculate", "Down", "Hdd Size Calculate", {"Month(s)": "1", "Day(s)": "18"})}


def fill_in(program, keys, mode):
    """Chooses the mode and types its inputs from the keyboard; gives what Calculate will write."""
    radio, key, reply, inputs = MODES[mode]
    keys.press("Tab", "Rec Time Calculate")
    keys.press(key, reply)
    wait_until(lambda: has_state(program.radio(radio), pyatspi.STATE_CHECKED), 5, what="%s chosen" % radio)
    for field, typed in inputs.items():
        edit = program.edit(field)
        keys.move_focus_to(edit, modifiers=("shift",))
        keys.xi.type(typed)
        wait_until(lambda: program.text(edit) == typed, 5, what="%s in %s" % (typed, field))
    return results_due(program)


def results_due(program):
    """What Calculate will write of the inputs the controls hold now, (caption, result) for each result, as the
    model computes it."""
    oracle = Oracle()
    try:
        results = oracle.ask(program.snapshot())["results"]
    finally:
        oracle.close()
    return [(caption, result.strip()) for caption, result in zip(RESULT_CAPTIONS, results)]


def announcement_of(written):
    """The announcement of results written: each non-empty one after its caption."""
    return ". ".join("%s %s" % (caption, result) for caption, result in written if result)


@pytest.mark.parametrize("mode", MODES)
def test_the_results_are_spoken_after_enter_each_with_its_caption(heard, mode):
    """The announcement holds the results written, each after its caption, and no caption whose result is empty:
    one of the three stays empty in either mode."""
    program, reader, keys = heard
    written = fill_in(program, keys, mode)
    assert sum(1 for _, result in written if result) == 2, written
    expected = announcement_of(written)
    mark = reader.mark()
    keys.xi.key("Return")
    reader.wait_spoken("Recording Size per Day", since=mark, what="the results after Return")
    # The utterance itself, whole: an empty result's caption after the last result would end it in a blank.
    announced = [text for text in reader.replies(mark) if text.startswith("Recording Size per Day")]
    assert [text.rstrip(".") for text in announced] == [as_logged(expected)]
    # The results are texts a screen reader finds by their captions, without moving the focus there.
    for caption, result in written:
        assert program.result(caption).strip() == result
    assert has_state(program.edit(list(MODES[mode][3])[-1]), pyatspi.STATE_FOCUSED)


def test_every_calculation_is_spoken_with_its_own_results(heard):
    """Each Return is heard with what it wrote: a new disk size gives new figures, and the same inputs again give the
    same figures again, never an earlier calculation's."""
    program, reader, keys = heard
    fill_in(program, keys, "recording time")
    disk = program.edit("HDD Size :")
    heard_sets = []
    for size in ["500", "250", "1000", "1000", "1000"]:
        if program.text(disk) != size:
            while program.text(disk):
                before = program.text(disk)
                keys.xi.key("BackSpace")
                wait_until(lambda: program.text(disk) != before, 5, what="a character erased")
            keys.xi.type(size)
            wait_until(lambda: program.text(disk) == size, 5, what="%s in HDD Size :" % size)
        expected = announcement_of(results_due(program))
        mark = reader.mark()
        keys.xi.key("Return")
        reader.wait_spoken(lambda text: text.startswith("Recording Size per Day"), since=mark,
                           what="the results for %s GBytes" % size)
        heard_sets.append((size, [text.rstrip(".") for text in reader.replies(mark)
                                  if text.startswith("Recording Size per Day")]))
        assert heard_sets[-1] == (size, [as_logged(expected)]), heard_sets
    assert len({tuple(said) for _, said in heard_sets}) == 3, heard_sets


def review_lines(reader, xi, limit=80):
    """Orca's flat review of the window, line by line from the focus's line down (keypad 8, then keypad 9), until
    a line brings no reply: past the last line Orca says nothing. The focus's line is always spoken, however long
    Orca takes to read the window's layout on a loaded machine; each next one comes at once, the layout read. Each
    key is held until Orca has answered it, as a finger is: Orca 51 takes a key released before it has handled the
    press for no review command, and starts the next one again at the focus's line."""
    mark = reader.mark()
    with xi.held("KP_8"):
        reader.wait_spoken(lambda text: True, since=mark, what="the focus's line")
    lines = [" ".join(reader.replies(mark))]
    for _ in range(limit):
        mark = reader.mark()
        with xi.held("KP_9"):
            try:
                reader.wait_spoken(lambda text: True, since=mark, timeout=5, what="the next line")
            except TimeoutError:
                return lines
        lines.append(" ".join(reader.replies(mark)))
    raise AssertionError("flat review went on past %d lines: %r" % (limit, lines[-5:]))


def test_flat_review_reads_the_results_and_the_lists_entries(heard):
    """Flat review places each object's text by where its characters lie on the screen; a text whose characters
    lie nowhere is read by its role, "text", and a list with no placed text by its name alone."""
    program, reader, keys = heard
    written = fill_in(program, keys, "recording time")
    keys.press("Return", "Recording Size per Day")
    lines = review_lines(reader, keys.xi)
    # Each result a line of its own, below the one before, as the dialog shows them.
    shown = [as_logged(result) or "text" for _, result in written]
    places = [i for i, line in enumerate(lines) if line in shown]
    assert [lines[i] for i in places] == shown, (shown, lines)
    # Each caption between the result before and its own. Orca 51 reviews no label of an object on the screen.
    if orca_version() < 51:
        for number, (caption, _) in enumerate(written):
            since = places[number - 1] if number else -1
            assert [line for line in lines[since + 1:places[number]] if caption in line], (caption, lines)
    for row in (1, 16):
        entries = [program.shown_entry(program.combo(row, column)) for column in COLUMNS[2:]]
        line = [line for line in lines if "Camera %d slider" % row in line]
        assert len(line) == 1 and " ".join(entries) in line[0], (entries, line)


def test_the_about_box_is_read_as_a_dialog_with_its_version_and_copyright_lines(heard):
    program, reader, keys = heard
    keys.press("Menu", "Move")
    said = keys.press("a", "Velmora Version 1.0")
    assert ABOUT_TITLE + " dialog Velmora Version 1.0 Copyright (C) 2026 The Velmora developers" in said
    keys.press("Escape", "NTSC")


@pytest.mark.parametrize("row", [1, 0], ids=["Camera 1", "All"])
def test_a_closed_lists_new_entry_is_spoken_and_the_list_keeps_its_name(heard, row):
    program, reader, keys = heard
    combo = program.combo(row, "quality")
    name = "%s quality" % ("All" if row == 0 else "Camera %d" % row)
    keys.move_focus_to(combo)
    for _ in range(2):
        before = program.shown_entry(combo)
        mark = reader.mark()
        keys.xi.key("Down")
        wait_until(lambda: program.shown_entry(combo) != before, 5, what="the entry after %r" % before)
        entry = program.shown_entry(combo)
        # The entry alone ("High" is not "Highest"), not the focus's "Highest." read late.
        reader.wait_spoken(lambda text: text == entry, since=mark, what="%r after Down" % entry)
    assert combo.name == name
    # Where-am-I reads the list by its own name, then the entry as its value, in the same utterance or the next:
    # what it said is read once the entry has come too, not as soon as the name has.
    mark = reader.mark()
    keys.xi.key("KP_Enter")
    reader.wait_spoken(name + " combo box", since=mark)
    reader.wait_spoken(lambda text: entry in text.replace(name + " combo box", ""), since=mark,
                       what="the entry %r after the list's name" % entry)
    said = reader.said(mark)
    assert entry in said.replace(name + " combo box", "")


def test_the_focus_is_announced_again_after_the_window_menu_and_a_message_box(heard):
    program, reader, keys = heard
    keys.press("Menu", "Move")
    keys.press("Escape", "NTSC")
    # No mode chosen: Enter shows a message, read as an alert with its text once before its button; closing it
    # brings the focus back, announced.
    said = keys.press("Return", "OK")
    assert "alert Velmora" in said and said.count("Please, select calculation mode.") == 1, said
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
