"""Orca, the Linux desktop's screen reader, on the suite's X server: a window manager, speech-dispatcher speaking
through its dummy output module, and Orca with fresh preferences, whose debug output tells what it spoke."""
import functools
import os
import re
import shutil
import signal
import subprocess
import tempfile

from Xlib import X, display

from xinput import wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
LOG_DIR = os.environ.get("VELMORA_BLACKBOX_LOGS", "/tmp/velmora-blackbox")

# "15:33:05.331476 - SPEECH OUTPUT: 'Velmora dialog.'{'established': False}". What Orca speaks may end in a
# blank ("Required HDD Size: "), so a key's echo is told by the line Orca writes before it: 43 and 48 alike, and
# Orca 51 its typing echo's decision.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*[\[{]")
KEY_ECHO = re.compile(r"DEFAULT: Presenting keyboard event|TYPING ECHO PRESENTER: Echoing .*(: True|double-click)")


@functools.cache
def orca_version():
    """The release of the Orca the suite runs: 43 (Debian 12), 48 (Debian 13), 51 (Debian unstable). Asked only once
    Orca is wanted, so that the other groups run where it is not installed."""
    from orca import orca_platform
    return int(orca_platform.version.split(".")[0])


def as_logged(text):
    """A text as Orca's debug log writes it once spoken. Orca 51 writes every line of its log without a blank before
    ',', '.', ':', ')' and ']'; its speech keeps them ("HDD Size : text" reaches speech-dispatcher whole)."""
    return re.sub(r" (?=[,.:)\]])", "", text) if orca_version() >= 51 else text


class Desktop:
    """What a screen reader needs around it: a window manager (without one a dialog does not even get the focus)
    and a speech server, each in a folder of the suite's own so that nothing of the user's is read or written."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="velmora-desktop-")
        runtime = os.path.join(self.dir, "runtime")
        os.makedirs(runtime, mode=0o700)
        speechd_config = os.path.join(self.dir, "speech-dispatcher")
        os.makedirs(speechd_config)
        # The dummy module stands for a synthesizer; the sound it would play goes to libao's null driver.
        with open(os.path.join(speechd_config, "speechd.conf"), "w") as f:
            f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\n'
                    'LogDir "%s"\n' % self.dir)
        with open(os.path.join(self.dir, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        socket = os.path.join(self.dir, "speechd.sock")
        self.env = dict(os.environ, HOME=self.dir, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(self.dir, "config"),
                        XDG_DATA_HOME=os.path.join(self.dir, "data"), XDG_CACHE_HOME=os.path.join(self.dir, "cache"),
                        GSETTINGS_BACKEND="memory", SPEECHD_ADDRESS="unix_socket:" + socket)
        os.makedirs(LOG_DIR, exist_ok=True)
        self._log = open(os.path.join(LOG_DIR, "desktop.log"), "w")
        self.speech = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0",
                                        "--communication-method", "unix_socket", "--socket-path", socket,
                                        "--config-dir", speechd_config], env=self.env,
                                       stdout=self._log, stderr=subprocess.STDOUT)
        self.window_manager = subprocess.Popen(["metacity", "--sm-disable"], env=self.env,
                                               stdout=self._log, stderr=subprocess.STDOUT)
        wait_until(lambda: os.path.exists(socket), 20, interval=0.1, what="speech-dispatcher's socket")
        # Orca and the program come once the window manager has taken the display, however long it takes to start.
        wait_until(self._window_manager_running, 30, interval=0.1, what="metacity to take the display")

    def _window_manager_running(self):
        """Whether the window manager names its check window on the root, as it does once it manages windows."""
        if self.window_manager.poll() is not None:
            raise RuntimeError("metacity ended with status %s" % self.window_manager.returncode)
        x = display.Display()
        try:
            root = x.screen().root
            return root.get_full_property(x.intern_atom("_NET_SUPPORTING_WM_CHECK"), X.AnyPropertyType) is not None
        finally:
            x.close()

    def close(self):
        for process in (self.window_manager, self.speech):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self._log.close()
        shutil.rmtree(self.dir, ignore_errors=True)


class ScreenReader:
    """One run of Orca with fresh preferences. Utterances are numbered from its start; mark() gives the number of
    the next one, so that a scenario asks only about what was spoken after a step."""

    def __init__(self, desktop, name):
        self.prefs = tempfile.mkdtemp(prefix="velmora-orca-", dir=desktop.dir)
        self.debug_path = os.path.join(LOG_DIR, re.sub(r"[^A-Za-z0-9_.-]+", "_", name) + ".orca.log")
        # An earlier run's output must not be taken for this one's before Orca has written its own.
        if os.path.exists(self.debug_path):
            os.remove(self.debug_path)
        self._output = open(self.debug_path + ".out", "w")
        self.process = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "run-orca"), self.prefs,
                                         self.debug_path], env=desktop.env, stdout=self._output,
                                        stderr=subprocess.STDOUT, start_new_session=True)
        self.wait_spoken(lambda text: text == "Screen reader on.", since=0, timeout=30, what="Orca to start")

    def utterances(self):
        """Everything Orca has spoken so far, in order: (text, whether it echoed a key)."""
        found, echo = [], False
        try:
            with open(self.debug_path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    if KEY_ECHO.search(line):
                        echo = True
                        continue
                    match = SPOKEN.search(line)
                    if match:
                        found.append((match.group(1), echo))
                        echo = False
        except FileNotFoundError:
            pass
        return found

    def spoken(self):
        """Everything Orca has spoken so far, an utterance a line, key echoes included."""
        return [text for text, _ in self.utterances()]

    def mark(self):
        return len(self.spoken())

    def wait_spoken(self, matches, since, timeout=10, what=None):
        """Waits for an utterance after `since`, not a key's echo, that matches (a text it contains, or a test of
        the text as logged); gives the number of the one after it."""
        test = matches if callable(matches) else (lambda text: as_logged(matches) in text)

        def found():
            if self.process.poll() is not None:
                raise RuntimeError("Orca ended with status %s" % self.process.returncode)
            for number, (text, echo) in enumerate(self.utterances()[since:], since):
                if not echo and test(text):
                    return number + 1
            return None

        try:
            return wait_until(found, timeout, interval=0.05, what=what or "Orca to speak %r" % matches)
        except TimeoutError as error:
            raise TimeoutError("%s; Orca spoke since: %r" % (error, self.spoken()[since:])) from None

    def replies(self, since):
        """What Orca spoke after `since`, an utterance each, key echoes left out."""
        return [text for text, echo in self.utterances()[since:] if not echo]

    def said(self, since):
        """What Orca spoke after `since`, the utterances joined, key echoes left out."""
        return " ".join(self.replies(since))

    def close(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self._output.close()
