"""The program under test: started fresh for each scenario, found on the accessibility bus, read and ended."""
import os
import re
import signal
import subprocess

from dogtail.config import config as dogtail_config

# The suite starts its own session and accessibility buses; there is no desktop setting to consult. Its
# searches retry and pause on their own; the suite waits on its own conditions instead.
dogtail_config.checkForA11y = False
dogtail_config.defaultDelay = 0
dogtail_config.searchCutoffCount = 1
from dogtail import tree  # noqa: E402  (after its configuration; every accessible becomes a dogtail Node)
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

from xinput import wait_until  # noqa: E402

PROGRAM = os.environ.get("VELMORA_PROGRAM", "")
LOG_DIR = os.environ.get("VELMORA_BLACKBOX_LOGS", "/tmp/velmora-blackbox")
SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "valgrind.supp")

# Under memcheck everything runs many times slower (the waits allow 25 times as long); start-up takes tens of seconds.
SLOWDOWN_MEMCHECK = 25


def extents(node):
    return node.extents


def centre(node):
    x, y, w, h = node.extents
    return x + w // 2, y + h // 2


def has_state(node, state):
    return node.getState().contains(state)


def labelled_by(node):
    label = node.labeler
    return label.name if label is not None and not isinstance(label, list) else None


def descendants(node):
    """Every node under a window, depth first; a combo box's list is left out (its entries are read from it)."""
    for child in node:
        if child is None:
            continue
        yield child
        if child.getRole() != pyatspi.ROLE_COMBO_BOX:
            yield from descendants(child)


def is_result(node):
    """A result text: read-only, labelled by its caption."""
    return node.getRole() == pyatspi.ROLE_TEXT and has_state(node, pyatspi.STATE_READ_ONLY) and labelled_by(node)


class PopupWatch:
    """Qt lists no popup among an application's windows; a popup menu shows itself by an event, whose source is
    the menu. This keeps the menus shown, and the menu items that took the focus, as the events tell."""

    def __init__(self):
        self.menus = []
        self.focused = []
        pyatspi.Registry.registerEventListener(self._on_showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self._on_focused, "object:state-changed:focused")

    def _on_showing(self, event):
        try:
            if event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
                self.menus = [m for m in self.menus if m != event.source]
                if event.detail1:
                    self.menus.append(event.source)
        except Exception:  # the source went before its event was read
            pass

    def _on_focused(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
                self.focused.append(event.source.name)
        except Exception:
            pass

    @staticmethod
    def pump():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def open_menu(self):
        self.pump()
        for menu in reversed(self.menus):
            try:
                if has_state(menu, pyatspi.STATE_SHOWING):
                    return menu
            except Exception:
                continue
        return None

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on_showing, "object:state-changed:showing")
        pyatspi.Registry.deregisterEventListener(self._on_focused, "object:state-changed:focused")


class Velmora:
    """One run of the program, optionally under valgrind memcheck. Controls are found by role and accessible name."""

    def __init__(self, name, memcheck=False):
        os.makedirs(LOG_DIR, exist_ok=True)
        self.name = re.sub(r"[^A-Za-z0-9_.-]+", "_", name)
        self.memcheck = memcheck
        self.scale = SLOWDOWN_MEMCHECK if memcheck else 1
        self.valgrind_log = os.path.join(LOG_DIR, self.name + ".memcheck.log") if memcheck else None
        self.output_path = os.path.join(LOG_DIR, self.name + ".out")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_ACCESSIBILITY", None)
        command = [PROGRAM]
        if memcheck:
            command = ["valgrind", "--tool=memcheck", "--error-exitcode=99", "--track-origins=yes",
                       "--num-callers=40", "--leak-check=full", "--errors-for-leak-kinds=definite", "--suppressions=" + SUPPRESSIONS, "--gen-suppressions=all",
                       "--log-file=" + self.valgrind_log] + command
        self.popups = PopupWatch()
        self._output = open(self.output_path, "w")
        self.process = subprocess.Popen(command, env=env, stdout=self._output, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        self.app = wait_until(self._find_app, 20 * self.scale, interval=0.1, what="Velmora on the accessibility bus")
        self.window = wait_until(self._main_dialog, 10 * self.scale, what="the main dialog")
        self.controls = {}
        for child in descendants(self.window):
            self.controls.setdefault((child.getRole(), child.name), child)
        self.results = {labelled_by(node): node for node in descendants(self.window) if is_result(node)}

    def _main_dialog(self):
        """The main dialog once its controls are all there."""
        window = self.top_level("Velmora", role=pyatspi.ROLE_DIALOG)
        return window if window is not None and sum(1 for _ in descendants(window)) >= 150 else None

    def _find_app(self):
        if self.process.poll() is not None:
            raise RuntimeError("Velmora ended during start-up with status %s" % self.process.returncode)
        for app in tree.root.applications():
            try:
                if app.get_process_id() == self.process.pid:
                    return app
            except Exception:  # an application leaving the bus while it is listed
                continue
        return None

    # -- windows -------------------------------------------------------------------------------------------

    def top_levels(self):
        try:
            return [w for w in self.app if w is not None]
        except Exception:
            return []

    def top_level(self, name=None, role=None):
        for window in self.top_levels():
            try:
                if (name is None or window.name == name) and (role is None or window.getRole() == role) \
                        and has_state(window, pyatspi.STATE_SHOWING):
                    return window
            except Exception:
                continue
        return None

    def wait_window(self, name=None, role=None, timeout=5):
        return wait_until(lambda: self.top_level(name, role), timeout * self.scale,
                          what="window %r %r" % (name, role))

    def wait_window_gone(self, name=None, role=None, timeout=5):
        wait_until(lambda: self.top_level(name, role) is None, timeout * self.scale,
                   what="window %r %r to close" % (name, role))

    def message_box(self):
        """The open message box, if any: its text and its OK button."""
        for window in self.top_levels():
            try:
                if window.getRole() == pyatspi.ROLE_ALERT and has_state(window, pyatspi.STATE_SHOWING):
                    texts = [c.name for c in window if c.getRole() == pyatspi.ROLE_LABEL and c.name]
                    # The buttons sit in a button box of their own.
                    buttons = [c for c in window if c.getRole() == pyatspi.ROLE_PUSH_BUTTON] + \
                        [b for c in window if c.getRole() == pyatspi.ROLE_PANEL
                         for b in c if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
                    if buttons:
                        return {"window": window, "caption": window.name, "texts": texts, "buttons": buttons}
            except Exception:
                continue
        return None

    def popup_menu(self):
        return self.popups.open_menu()

    # -- controls -------------------------------------------------------------------------------------------

    def control(self, role, name):
        try:
            return self.controls[(role, name)]
        except KeyError:
            raise KeyError("no %s named %r in the main dialog" % (role, name)) from None

    def use_box(self, row):
        return self.control(pyatspi.ROLE_CHECK_BOX, "Camera %d in use" % row)

    def slider(self, row):
        return self.control(pyatspi.ROLE_SLIDER, "%s frame rate" % row_name(row))

    def frame_edit(self, row):
        return self.control(pyatspi.ROLE_TEXT, "%s frame rate" % row_name(row))

    def combo(self, row, column):
        return self.control(pyatspi.ROLE_COMBO_BOX, "%s %s" % (row_name(row), column))

    def radio(self, name):
        return self.control(pyatspi.ROLE_RADIO_BUTTON, name)

    def button(self, name):
        return self.control(pyatspi.ROLE_PUSH_BUTTON, name)

    def edit(self, name):
        return self.control(pyatspi.ROLE_TEXT, name)

    @staticmethod
    def value(node):
        return int(round(node.value))

    @staticmethod
    def text(node):
        return node.text

    @staticmethod
    def checked(node):
        return node.checked

    @staticmethod
    def has_focus(node):
        return node.focused

    @staticmethod
    def enabled(node):
        return node.sensitive

    @staticmethod
    def shown_entry(combo):
        return combo.text

    def result(self, caption):
        return self.results[caption].text

    def results_now(self):
        return (self.result("Recording Size per Day :"), self.result("Available Rec. Time :"),
                self.result("Required HDD Size:"))

    def snapshot(self):
        """What the controls hold now. rows[0] is the All row (no Use box); rows[n] is Camera n."""
        rows = [None]
        for row in range(0, 17):
            slider, edit = self.slider(row), self.frame_edit(row)
            entry = {"position": self.value(slider), "edit": self.text(edit), "enabled": self.enabled(slider),
                     "maximum": int(slider.queryValue().maximumValue)}
            if row > 0:
                entry["used"] = 1 if self.checked(self.use_box(row)) else 0
                for column in ("quality", "resolution", "recording hours"):
                    entry["hours" if column == "recording hours" else column] = \
                        self.shown_entry(self.combo(row, column))
                rows.append(entry)
            else:
                rows[0] = entry
        mode = "rectime" if self.checked(self.radio("Rec Time Calculate")) else \
            "hddsize" if self.checked(self.radio("Hdd Size Calculate")) else "none"
        return {"format": "PAL" if self.checked(self.radio("PAL")) else "NTSC", "rows": rows, "mode": mode,
                "disk": self.text(self.edit("HDD Size :")), "months": self.text(self.edit("Month(s)")),
                "days": self.text(self.edit("Day(s)")), "results": self.results_now()}

    def list_entries(self, combo):
        """The entries of a combo's list: (text, showing, centre) each; meaningful while the list is open."""
        entries = []
        for item in combo[0]:
            entries.append((item.name, item.showing, centre(item)))
        return entries

    @staticmethod
    def current_list_entry(combo):
        """The entry of an open list that has the focus, if any."""
        for item in combo[0]:
            if has_state(item, pyatspi.STATE_FOCUSED):
                return item.name
        return None

    def list_open(self, combo):
        return has_state(combo, pyatspi.STATE_EXPANDED)

    def background_point(self):
        """A point of the dialog's own background: below the camera grid, left of the OK button."""
        x, y, w, h = extents(self.window)
        return x + 12, y + h - 12

    # -- process --------------------------------------------------------------------------------------------

    def alive(self):
        return self.process.poll() is None

    def answering(self):
        """Alive and answering the accessibility bus (its event loop turns)."""
        if not self.alive():
            return False
        try:
            return self.window.childCount > 0
        except Exception:
            return False

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout=timeout * self.scale)
        except subprocess.TimeoutExpired:
            raise TimeoutError("Velmora did not end within %d s" % (timeout * self.scale)) from None

    def kill(self):
        if self.alive():
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()

    def memcheck_errors(self):
        """The memcheck report's error count and the report itself (None without memcheck)."""
        if not self.memcheck:
            return None, ""
        wait_until(lambda: "ERROR SUMMARY" in _read(self.valgrind_log), 30, interval=0.2, what="memcheck's summary")
        log = _read(self.valgrind_log)
        count = int(re.search(r"ERROR SUMMARY: (\d+) errors", log).group(1))
        return count, log

    def expect_memcheck_clean(self):
        """Fails the scenario if memcheck reported any error (nothing to check without memcheck)."""
        errors, log = self.memcheck_errors()
        assert not errors, "memcheck found %s errors:\n%s" % (errors, log[-6000:])

    def close_files(self):
        self.popups.close()
        self._output.close()

    def output(self):
        self._output.flush()
        return _read(self.output_path)


def row_name(row):
    return "All" if row == 0 else "Camera %d" % row


def _read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""
