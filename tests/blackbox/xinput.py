"""Real input for the black-box suite: pointer and keys through the X server's XTest extension."""
import contextlib
import time

from Xlib import X, XK, Xatom, display, protocol
from Xlib.ext import xtest

BUTTON_LEFT, BUTTON_MIDDLE, BUTTON_RIGHT = 1, 2, 3
WHEEL_UP, WHEEL_DOWN = 4, 5

# "orca": the screen reader's own modifier on a desktop keyboard.
MODIFIER_KEYS = {"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L", "orca": "Insert"}


class XInput:
    """Presses, moves and types as a user does, one event at a time, each one seen by the server before the next."""

    def __init__(self):
        self.display = display.Display()
        if not self.display.has_extension("XTEST"):
            raise RuntimeError("the X server has no XTest extension")
        self.buttons_down = set()
        # The answers to pings (taken_in) come to the root window as its structure's events.
        self.display.screen().root.change_attributes(event_mask=X.StructureNotifyMask)
        self.pings = 0

    def _send(self, event, detail=0, x=None, y=None):
        if x is None:
            xtest.fake_input(self.display, event, detail)
        else:
            xtest.fake_input(self.display, event, detail, x=int(x), y=int(y))
        self.display.sync()

    def move(self, x, y):
        self._send(X.MotionNotify, x=x, y=y)

    def press(self, button=BUTTON_LEFT):
        self._send(X.ButtonPress, button)
        self.buttons_down.add(button)

    def release(self, button=BUTTON_LEFT):
        self._send(X.ButtonRelease, button)
        self.buttons_down.discard(button)

    def click(self, x, y, button=BUTTON_LEFT):
        self.move(x, y)
        self.press(button)
        self.release(button)

    def drag(self, start, end, steps=6):
        self.move(*start)
        self.press(BUTTON_LEFT)
        for step in range(1, steps + 1):
            self.move(start[0] + (end[0] - start[0]) * step / steps, start[1] + (end[1] - start[1]) * step / steps)
        self.release(BUTTON_LEFT)

    def wheel(self, x, y, notches):
        """Positive notches turn the wheel away from the user (up)."""
        self.move(x, y)
        button = WHEEL_UP if notches > 0 else WHEEL_DOWN
        for _ in range(abs(notches)):
            self.press(button)
            self.release(button)

    def keycode(self, keysym_name):
        keysym = XK.string_to_keysym(keysym_name)
        code = self.display.keysym_to_keycode(keysym) if keysym else 0
        if not code:
            raise ValueError("no key for " + keysym_name)
        return code

    def key(self, keysym_name, modifiers=()):
        """Presses and releases a key named by its keysym ("Return", "Left", "F4", "a"), modifiers held around it."""
        held = [self.keycode(MODIFIER_KEYS[m]) for m in modifiers]
        for code in held:
            self._send(X.KeyPress, code)
        code = self.keycode(keysym_name)
        self._send(X.KeyPress, code)
        self._send(X.KeyRelease, code)
        for code in reversed(held):
            self._send(X.KeyRelease, code)

    @contextlib.contextmanager
    def held(self, keysym_name):
        """Holds a key down while the block runs, as a finger stays on it until its effect comes; the server repeats
        no key meanwhile (it does repeat one held through XTest)."""
        code = self.keycode(keysym_name)
        self.display.change_keyboard_control(auto_repeat_mode=X.AutoRepeatModeOff)
        self._send(X.KeyPress, code)
        try:
            yield
        finally:
            self._send(X.KeyRelease, code)
            self.display.change_keyboard_control(auto_repeat_mode=X.AutoRepeatModeDefault)
            self.display.sync()

    def type(self, text):
        for ch in text:
            self.key(ch)

    def release_all(self):
        for button in list(self.buttons_down):
            self.release(button)

    def windows_of(self, pid):
        """The top-level X windows of a process (by _NET_WM_PID), as the server lists them."""
        pid_atom = self.display.intern_atom("_NET_WM_PID")
        found = []
        for window in self.display.screen().root.query_tree().children:
            prop = window.get_full_property(pid_atom, Xatom.CARDINAL)
            if prop is not None and prop.value and prop.value[0] == pid:
                attributes = window.get_attributes()
                if attributes.map_state == X.IsViewable:
                    found.append(window)
        return found

    def taken_in(self, pid, timeout):
        """Returns once the program has taken in every input sent so far: it answers a window manager's ping
        (_NET_WM_PING) to one of its windows in turn with the X events before it, its earlier input delivered first.
        That Qt's X11 platform delivers them in that order is how it works inside: the sliders' key test, which
        reads the slider as soon as this returns after a drag, fails the day that stops. A key may still come later:
        Qt's accessibility bridge holds each back while it asks the bus whether a listener takes it."""
        windows = self.windows_of(pid)
        if not windows:
            raise RuntimeError("the program shows no window to ping")
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        ping = self.display.intern_atom("_NET_WM_PING")
        self.pings += 1
        event = protocol.event.ClientMessage(window=windows[0], client_type=protocols,
                                             data=(32, [ping, self.pings, windows[0].id, 0, 0]))
        windows[0].send_event(event, event_mask=X.NoEventMask)
        self.display.sync()

        def answered():
            while self.display.pending_events():
                reply = self.display.next_event()
                if reply.type == X.ClientMessage and reply.client_type == protocols and \
                        list(reply.data[1][:2]) == [ping, self.pings]:
                    return True
            return False

        wait_until(answered, timeout, interval=0.01, what="the program to answer a ping")

    def close_box(self, pid, title):
        """What a window manager sends when the close box of the window is clicked: WM_DELETE_WINDOW."""
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        for window in self.windows_of(pid):
            name = window.get_full_property(self.display.intern_atom("_NET_WM_NAME"),
                                            self.display.intern_atom("UTF8_STRING"))
            if name is not None and name.value.decode("utf-8") == title:
                event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                                     data=(32, [delete, X.CurrentTime, 0, 0, 0]))
                window.send_event(event, event_mask=X.NoEventMask)
                self.display.sync()
                return True
        return False

    def close(self):
        self.release_all()
        self.display.close()


def wait_until(condition, timeout, interval=0.02, what="condition"):
    """Polls until condition() is truthy and gives its value; TimeoutError after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(interval)
