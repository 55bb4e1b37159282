"""What a user does to the main dialog, built from real input (xinput) and what the accessibility bus shows (velmora)."""
import time

import pyatspi

from velmora import centre, extents
from xinput import BUTTON_MIDDLE, wait_until

# The desktop style's slider handle is 15 pixels long at the default font.
HANDLE_LENGTH = 15


class User:
    def __init__(self, program, xi):
        self.program = program
        self.xi = xi

    def wait(self, condition, timeout=5, what="the dialog to change"):
        return wait_until(condition, timeout * self.program.scale, what=what)

    def taken_in(self):
        """Returns once the program has taken in every input sent so far, however long a loaded machine keeps it
        (keys but for the accessibility bridge's hold, xinput.XInput.taken_in)."""
        self.xi.taken_in(self.program.process.pid, 10 * self.program.scale)

    # -- buttons and boxes -------------------------------------------------------------------------------------

    def click(self, node):
        self.xi.click(*centre(node))

    def end_with_ok(self):
        """Clicks OK, which ends the program; its exit status."""
        self.program.exit_expected = True
        self.click(self.program.button("OK"))
        return self.program.wait_exit()

    def toggle_use(self, row):
        box = self.program.use_box(row)
        before = self.program.checked(box)
        self.click(box)
        self.wait(lambda: self.program.checked(box) != before, what="Camera %d's Use box to toggle" % row)

    def use_only(self, rows):
        for row in range(1, 17):
            if self.program.checked(self.program.use_box(row)) != (row in rows):
                self.toggle_use(row)

    def choose_radio(self, name):
        radio = self.program.radio(name)
        self.click(radio)
        self.wait(lambda: self.program.checked(radio), what=name + " to be chosen")

    # -- lists -------------------------------------------------------------------------------------------------

    def open_list(self, combo):
        self.click(combo)
        self.wait(lambda: self.program.list_open(combo), what="the list of " + combo.name)

    def pick(self, combo, entry):
        """Opens the list with a click and clicks the entry, which must be shown in the opened list, once the list
        stands still: a user aims at what the screen shows, not at where the list is still being put."""
        self.open_list(combo)

        def entries_standing_still():
            before = self.program.list_entries(combo)
            time.sleep(0.05 * self.program.scale)
            after = self.program.list_entries(combo)
            return after if after == before else None

        entries = self.wait(entries_standing_still, what="the opened list of %s to stand still" % combo.name)
        shown = {text: point for text, showing, point in entries if showing}
        if entry not in shown:
            self.xi.key("Escape")
            raise AssertionError("%r is not shown in the opened list of %s (shown: %s of %d entries)"
                                 % (entry, combo.name, sorted(shown), len(entries)))
        self.xi.click(*shown[entry])
        try:
            self.wait(lambda: not self.program.list_open(combo) and self.program.shown_entry(combo) == entry,
                      what="%s to show %s" % (combo.name, entry))
        except TimeoutError as timeout:
            raise TimeoutError("%s, clicked at %s of %s; it shows %r with its list %s" % (
                timeout, shown[entry], entries, self.program.shown_entry(combo),
                "open" if self.program.list_open(combo) else "closed")) from None

    def pick_last_by_keys(self, combo):
        """Opens the list with a click, goes to its last entry with End and takes it with Enter."""
        self.open_list(combo)
        last = self.program.list_entries(combo)[-1][0]
        self.xi.key("End")
        # The accessibility bridge may hold a key press back while it asks the bus, but not the Enter that the
        # list takes before it: Enter waits until End has moved the list.
        self.wait(lambda: self.program.current_list_entry(combo) == last, what="End in the list of " + combo.name)
        self.xi.key("Return")
        self.wait(lambda: not self.program.list_open(combo) and self.program.shown_entry(combo) == last,
                  what="%s to show %s" % (combo.name, last))

    # -- edits -------------------------------------------------------------------------------------------------

    def type_into(self, edit, text):
        """Clicks into the edit, selects what it holds and types the text over it (Delete for an empty one)."""
        self.click(edit)
        self.wait(lambda: self.program.has_focus(edit), what="the focus in " + edit.name)
        self.xi.key("a", modifiers=("ctrl",))
        if text:
            self.xi.type(text)
        else:
            self.xi.key("Delete")
        self.wait(lambda: self.program.text(edit) == text, what="%s to hold %r" % (edit.name, text))

    # -- sliders -----------------------------------------------------------------------------------------------

    @staticmethod
    def handle_x(slider, value):
        x, _, w, _ = extents(slider)
        v = slider.queryValue()
        low, high = v.minimumValue, v.maximumValue
        return x + HANDLE_LENGTH // 2 + (value - low) * (w - HANDLE_LENGTH) / max(1, high - low)

    @staticmethod
    def middle_y(slider):
        _, y, _, h = extents(slider)
        return y + h // 2

    def drag_slider(self, slider, value):
        """Presses on the handle, drags it to where the value lies and releases it there."""
        y = self.middle_y(slider)
        start = self.handle_x(slider, self.program.value(slider))
        self.xi.drag((start, y), (self.handle_x(slider, value), y))

    def click_channel(self, slider, fraction, button=1):
        """A click at a fraction (0 left end, 1 right end) of the slider's length, with the given button."""
        x, y, w, h = extents(slider)
        self.xi.click(x + 2 + fraction * (w - 5), y + h // 2, button)

    def middle_click(self, slider, fraction):
        self.click_channel(slider, fraction, BUTTON_MIDDLE)

    def wheel(self, node, notches):
        self.xi.wheel(*centre(node), notches)

    # -- the window ----------------------------------------------------------------------------------------------

    def open_background_menu(self):
        self.xi.click(*self.program.background_point(), button=3)
        return self.wait(self.program.popup_menu, what="the window's menu")

    def menu_items(self, menu):
        return [item for item in menu if item.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_SEPARATOR)]

    def calculate(self):
        self.click(self.program.button("Calculate"))
