"""The seeded random-input run: random real actions over every control, the dialog's invariants after each.

VELMORA_RANDOM_SEED and VELMORA_RANDOM_ACTIONS choose the run; a failure prints both and the actions that led
to it, so the same run can be replayed."""
import os
import random

import pytest

from actions import User
from oracle import Oracle
from velmora import row_name
from xinput import BUTTON_MIDDLE

pytestmark = pytest.mark.random

SEED = int(os.environ.get("VELMORA_RANDOM_SEED", "7"))
ACTIONS = int(os.environ.get("VELMORA_RANDOM_ACTIONS", "250"))
COLUMNS = ("quality", "resolution", "recording hours")
SLIDER_KEYS = ("Left", "Right", "Up", "Down", "Prior", "Next", "Home", "End")
NO_RESULTS = ("", "", "")


class Step:
    """What one action was, and what the dialog is sure to have done with it."""

    def __init__(self, text, calculates=False, refreshes=False, switches=False, slider_row=None, released=False,
                 typed_row=None):
        self.text = text
        self.calculates = calculates    # Calculate ran: a message, or results from what the controls hold
        self.refreshes = refreshes      # a budget pass surely rewrote every row's edit
        self.switches = switches        # the video standard was chosen again: the results are emptied
        self.slider_row = slider_row    # a pointer or key action on this row's slider (0: the All row)
        self.released = released        # ... with the left button, whose release the dialog surely handled
        self.typed_row = typed_row      # text typed into this row's frame edit, not applied


class RandomRun:
    def __init__(self, program, xi, oracle, rng):
        self.program, self.xi, self.oracle, self.rng = program, xi, oracle, rng
        self.user = User(program, xi)
        self.unapplied = set()  # rows whose edit holds typed text not yet applied
        self.state = self.settle()
        self.results = self.state["results"]

    # -- reading ---------------------------------------------------------------------------------------------

    def settle(self):
        """The controls once the dialog has handled the action: it has taken the input in, and two readings in a row
        agree."""
        self.user.taken_in()
        readings = []

        def steady():
            readings.append(self.program.snapshot())
            return len(readings) >= 2 and readings[-1] == readings[-2]

        self.user.wait(steady, timeout=10, what="the dialog to come to rest")
        return readings[-1]

    # -- actions ---------------------------------------------------------------------------------------------

    def used_rows(self):
        return [r for r in range(1, 17) if self.state["rows"][r]["used"]]

    def slider_rows(self):
        return [0] + self.used_rows()

    def act(self):
        choices = [
            (6, self.toggle_use), (10, self.drag_slider), (8, self.click_slider), (6, self.middle_click_slider),
            (6, self.wheel_slider), (8, self.key_on_slider), (10, self.pick_from_list), (3, self.wheel_on_list),
            (6, self.type_rate), (6, self.type_field), (6, self.press_enter), (6, self.click_calculate),
            (2, self.choose_standard), (4, self.choose_mode), (2, self.open_and_close_menu), (1, self.about_box),
        ]
        weights = [w for w, _ in choices]
        while True:
            step = self.rng.choices([f for _, f in choices], weights)[0]()
            if step is not None:
                return step

    def toggle_use(self):
        row = self.rng.randint(1, 16)
        self.user.click(self.program.use_box(row))
        return Step("click Camera %d's Use box" % row, refreshes=True)

    def drag_slider(self):
        row = self.rng.choice(self.slider_rows())
        slider = self.program.slider(row)
        target = self.rng.randint(1, int(slider.queryValue().maximumValue))
        self.user.drag_slider(slider, target)
        return Step("drag %s's slider toward %d" % (row_name(row), target), slider_row=row, released=True)

    def click_slider(self):
        row = self.rng.choice(self.slider_rows())
        fraction = round(self.rng.random(), 2)
        self.user.click_channel(self.program.slider(row), fraction)
        return Step("click %s's slider at %.2f of its length" % (row_name(row), fraction), slider_row=row,
                    released=True)

    def middle_click_slider(self):
        row = self.rng.choice(self.slider_rows())
        fraction = round(self.rng.random(), 2)
        self.user.click_channel(self.program.slider(row), fraction, BUTTON_MIDDLE)
        return Step("middle-click %s's slider at %.2f" % (row_name(row), fraction), slider_row=row)

    def wheel_slider(self):
        row = self.rng.choice(self.slider_rows())
        notches = self.rng.choice([-3, -2, -1, 1, 2, 3])
        self.user.wheel(self.program.slider(row), notches)
        return Step("turn the wheel %+d over %s's slider" % (notches, row_name(row)), slider_row=row)

    def key_on_slider(self):
        """A click on the handle gives the slider the focus (and is itself a pointer action), then a key."""
        row = self.rng.choice(self.slider_rows())
        slider = self.program.slider(row)
        key = self.rng.choice(SLIDER_KEYS)
        self.user.drag_slider(slider, self.program.value(slider))
        self.xi.key(key)
        return Step("press %s on %s's slider" % (key, row_name(row)), slider_row=row, released=True)

    def enabled_combos(self):
        rows = [0] + self.used_rows()
        return [(r, c) for r in rows for c in COLUMNS]

    def pick_from_list(self):
        row, column = self.rng.choice(self.enabled_combos())
        combo = self.program.combo(row, column)
        self.user.open_list(combo)
        shown = [(text, point) for text, showing, point in self.program.list_entries(combo) if showing]
        how = self.rng.choice(["click", "keys", "escape"])
        if how == "click" and shown:
            text, point = self.rng.choice(shown)
            self.xi.click(*point)
            what = "pick %s from %s's %s list" % (text, row_name(row), column)
        elif how == "keys":
            key = self.rng.choice(["Down", "Up", "End", "Home"])
            self.xi.key(key)
            self.xi.key("Return")
            what = "open %s's %s list, %s, Enter" % (row_name(row), column, key)
        else:
            self.xi.key("Escape")
            what = "open and close %s's %s list" % (row_name(row), column)
        self.user.wait(lambda: not self.program.list_open(combo), what="the list to close")
        return Step(what)

    def wheel_on_list(self):
        row, column = self.rng.choice(self.enabled_combos())
        notches = self.rng.choice([-1, 1])
        self.user.wheel(self.program.combo(row, column), notches)
        return Step("turn the wheel %+d over %s's %s" % (notches, row_name(row), column))

    def digits(self, most):
        return "".join(self.rng.choice("0123456789") for _ in range(self.rng.randint(0, most)))

    def type_rate(self):
        row = self.rng.choice(self.slider_rows())
        text = self.digits(2)
        self.user.type_into(self.program.frame_edit(row), text)
        return Step("type %r into %s's frame edit" % (text, row_name(row)), typed_row=row or None)

    def type_field(self):
        fields = [("HDD Size :", 7), ("Month(s)", 3), ("Day(s)", 3)]
        fields = [(name, most) for name, most in fields if self.program.enabled(self.program.edit(name))]
        if not fields:
            return None
        name, most = self.rng.choice(fields)
        text = self.digits(most)
        self.user.type_into(self.program.edit(name), text)
        return Step("type %r into %s" % (text, name))

    def press_enter(self):
        key = self.rng.choice(["Return", "KP_Enter"])
        self.xi.key(key)
        return Step("press " + key, calculates=True, refreshes=True)

    def click_calculate(self):
        self.user.calculate()
        return Step("click Calculate", calculates=True)

    def choose_standard(self):
        name = self.rng.choice(["NTSC", "PAL"])
        self.user.click(self.program.radio(name))
        return Step("click " + name, refreshes=True, switches=True)

    def choose_mode(self):
        name = self.rng.choice(["Rec Time Calculate", "Hdd Size Calculate"])
        self.user.click(self.program.radio(name))
        return Step("click " + name)

    def open_and_close_menu(self):
        if self.rng.random() < 0.5:
            self.user.open_background_menu()
            what = "right-click the background, Esc"
        else:
            self.xi.key("Menu")
            self.user.wait(self.program.popup_menu, what="the window's menu")
            what = "press Menu, Esc"
        self.xi.key("Escape")
        self.user.wait(lambda: self.program.popup_menu() is None, what="the menu to close")
        return Step(what)

    def about_box(self):
        self.xi.key("Menu")
        menu = self.user.wait(self.program.popup_menu, what="a menu")
        if not any(item.name == "Move" for item in self.user.menu_items(menu)):
            # An edit has the focus and opened its own menu (cut, copy, paste): the window's is on the background.
            self.xi.key("Escape")
            self.user.wait(lambda: self.program.popup_menu() is None, what="the edit's menu to close")
            self.user.open_background_menu()
        self.xi.key("a")
        self.program.wait_window("Velmora 정보")
        self.xi.key("Escape")
        self.program.wait_window_gone("Velmora 정보")
        return Step("About box from the window's menu, closed with Esc")

    # -- checks ----------------------------------------------------------------------------------------------

    def answer_message(self, step):
        box = self.program.message_box()
        if box is None:
            return None
        assert step.calculates, "a message box came up after %s: %s" % (step.text, box["texts"])
        way = self.rng.choice(["click", "Return", "Escape", "space"])
        if way == "click":
            self.user.click(box["buttons"][0])
        else:
            self.xi.key(way)
        self.user.wait(lambda: self.program.message_box() is None, timeout=10, what="the message box to close")
        return box["texts"]

    def check(self, step):
        assert self.program.answering(), "Velmora is gone (status %s)" % self.program.process.returncode
        before = self.state
        # A message box is up while the calculation's state stands; it is read before it is answered.
        state = self.settle()
        expected = self.oracle.ask(state)
        message = self.answer_message(step)
        if message is not None:
            state = self.settle()

        # Which edits may hold typed text the dialog has not applied: a budget pass rewrites them all (a Use box,
        # Enter, the standard, a new resolution, the All slider released or moved); a row's own slider handled
        # (released, or moved) rewrites its edit; typing makes it differ.
        row = step.slider_row
        moved = row is not None and state["rows"][row]["position"] != before["rows"][row]["position"]
        resolutions = [r["resolution"] for r in state["rows"][1:]] != [r["resolution"] for r in before["rows"][1:]]
        if step.refreshes or resolutions or (row == 0 and (moved or step.released)):
            self.unapplied.clear()
        if row and (moved or step.released):
            self.unapplied.discard(row)
        if step.typed_row:
            self.unapplied.add(step.typed_row)

        for n in range(1, 17):
            entry = state["rows"][n]
            if not entry["used"]:
                continue
            share = expected["shares"][n]
            assert entry["position"] <= share, "Camera %d's slider at %d, above its share %d" % (
                n, entry["position"], share)
            if n in self.unapplied and entry["edit"] == str(entry["position"]):
                self.unapplied.discard(n)
            if n not in self.unapplied:
                assert entry["edit"] == str(entry["position"]), "Camera %d's edit shows %r, its slider %d" % (
                    n, entry["edit"], entry["position"])

        if message is not None:
            assert message == [expected["message"]], "message %s, expected %r" % (message, expected["message"])
            assert state["results"] == self.results, "a refused calculation changed the results"
        elif step.calculates:
            assert expected["message"] is None, "no message box, expected %r" % expected["message"]
            assert state["results"] == expected["results"], "results %s, the model computes %s" % (
                state["results"], expected["results"])
        elif step.switches:
            assert state["results"] == NO_RESULTS, "the standard was chosen and the results stayed"
        else:
            assert state["results"] == self.results, "the results changed after %s" % step.text
        self.results = state["results"]
        self.state = state


def test_random_actions_keep_the_dialog_sound(start, xi):
    rng = random.Random(SEED)
    program = start()
    oracle = Oracle()
    run = RandomRun(program, xi, oracle, rng)
    done = []
    try:
        for number in range(1, ACTIONS + 1):
            step = run.act()
            done.append("%5d  %s" % (number, step.text))
            run.check(step)
    except Exception as failure:
        xi.release_all()
        windows = ["%s at %s" % (w.get_wm_name() or "(no title)", tuple(w.get_geometry()._data[k] for k in
                                                                         ("x", "y", "width", "height")))
                   for w in xi.windows_of(program.process.pid)] if program.alive() else []
        raise AssertionError("random run failed at action %d of %d (replay: VELMORA_RANDOM_SEED=%d "
                             "VELMORA_RANDOM_ACTIONS=%d)\n%s\nlast actions:\n%s\nwindows shown: %s\noutput:\n%s"
                             % (len(done), ACTIONS, SEED, ACTIONS, failure, "\n".join(done[-25:]), windows,
                                program.output()[-2000:])) from failure
    finally:
        oracle.close()
    program.exit_expected = True
    xi.key("Escape")
    assert program.wait_exit() == 0
