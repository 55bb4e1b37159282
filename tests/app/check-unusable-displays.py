#!/usr/bin/python3
"""Displays the program cannot serve, as the built program meets them: an X server that goes away while it starts,
a screen of 8 bits a pixel, a machine without any font, and a crash on a display that is still there.

Usage: check-unusable-displays.py CHECK PROGRAM FIRST_PAINT_PROGRAM
CHECK is lost-while-starting, colour-depth, no-font or crash-kept. Each X server is an Xvfb of the check's own.
"""
import os
import random
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAM, FIRST_PAINT = sys.argv[2], sys.argv[3]
NAME = os.path.basename(PROGRAM)
LOST = re.compile(re.escape(NAME) + r" needs a graphical desktop, but the connection to display :\d+ broke\.")
# The server went before the program reached it: the line of a display that is not there.
NOT_THERE = re.compile(re.escape(NAME) + r" needs a graphical desktop, but the window system did not start: "
                       r"could not connect to display :\d+")
DEPTH = NAME + " cannot draw on this display: a colour depth of 8 bits is not supported (it needs 15 or more)."
NO_FONT = NAME + " found no font on this system: its texts show as boxes."

failures = []


def check(held, what):
    print(("ok: " if held else "FAIL: ") + what)
    if not held:
        failures.append(what)


def environment(display=None, **extra):
    # The lines checked are the original's, whatever the machine's language.
    env = {k: v for k, v in os.environ.items()
           if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "LANGUAGE",
                        "LC_ALL", "LC_MESSAGES")}
    env["LANG"] = "C.UTF-8"
    env["XDG_RUNTIME_DIR"] = RUNTIME
    if display is not None:
        env["DISPLAY"] = display
        env["QT_QPA_PLATFORM"] = "xcb"
    env.update(extra)
    return env


class XServer:
    """An Xvfb, ready for clients when this returns, on the display given or on one it chooses itself."""

    def __init__(self, depth=24, number=None):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb"] + ([f":{number}"] if number is not None else []) +
            ["-displayfd", str(write), "-screen", "0", f"1280x1024x{depth}", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        written = b""
        while not written.endswith(b"\n"):
            byte = os.read(read, 1)
            if not byte:
                break
            written += byte
        os.close(read)
        self.display = ":" + written.decode().strip() if written.strip() else None
        if self.display is None:
            self.process.wait()
            if number is None:
                sys.exit("FAIL: Xvfb did not start")

    def stop(self, how=signal.SIGTERM):
        if self.process.poll() is None:
            self.process.send_signal(how)
        self.process.wait()


def finish(process, seconds=20):
    """Exit status (negative: the signal) and the lines of standard output and error together."""
    try:
        output, _ = process.communicate(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        output, _ = process.communicate()
        return None, output.decode(errors="replace").splitlines()
    return process.returncode, output.decode(errors="replace").splitlines()


def start(program, env):
    return subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


def lost_while_starting():
    # How long the program takes to its first paint on this machine and build, so that the server's end is spread
    # over the whole start whatever the speed: the connection, the screens, the window and just after.
    times = []
    for _ in range(3):
        server = XServer()
        begun = time.monotonic()
        status, lines = finish(start(FIRST_PAINT, environment(server.display)))
        times.append(time.monotonic() - begun)
        server.stop()
        if status != 0:
            sys.exit(f"FAIL: the program does not start on a display that stays: {status} {lines}")
    span = 1.5 * statistics.median(times)
    starts = 90
    seed = int(os.environ.get("VELMORA_DISPLAY_LOSS_SEED", time.time_ns() % 100000))
    print(f"first paint after {statistics.median(times) * 1000:.0f} ms; {starts} starts, the server ended "
          f"within {span * 1000:.0f} ms of each; seed {seed}")
    rng = random.Random(seed)
    counts = {"lost": 0, "not there": 0}
    # Each start gets a display number of its own, far above those that servers choosing their own take: a server
    # of another test started meanwhile on the number just freed would take in the program that looks for its own.
    number = rng.randrange(1000, 9000, 100)
    for i in range(starts):
        server = None
        for _ in range(20):  # a number already taken makes the server leave at once
            server, number = XServer(number=number), number + 1
            if server.display is not None:
                break
        if server.display is None:
            sys.exit("FAIL: Xvfb did not start on any of 20 display numbers")
        delay = span * (i + rng.random()) / starts
        how = signal.SIGKILL if i % 2 else signal.SIGTERM
        program = start(PROGRAM, environment(server.display))
        time.sleep(delay)
        server.stop(how)
        status, lines = finish(program)
        kind = ("lost" if len(lines) == 1 and LOST.fullmatch(lines[0]) else
                "not there" if len(lines) == 1 and NOT_THERE.fullmatch(lines[0]) else None)
        if kind is not None:
            counts[kind] += 1
        what = f"server ended ({how.name}) {delay * 1000:.1f} ms after the start: status 1 and one line"
        if status != 1 or kind is None:
            check(False, f"{what}; got status {status} and {lines[:8]}")
    print(f"outcomes: {counts}")
    check(counts["lost"] + counts["not there"] == starts, "every start ended with status 1 and one line")
    # Most ends come after the program has reached the server; too few would test nothing.
    check(counts["lost"] >= starts // 3, "the connection broke in at least a third of the starts")


def colour_depth():
    cases = [
        ("8 bits a pixel", 8, 1, [DEPTH]),
        ("15 bits", 15, 0, []),
        ("16 bits", 16, 0, []),
        ("24 bits", 24, 0, []),
    ]
    for name, depth, expected_status, expected_lines in cases:
        server = XServer(depth)
        status, lines = finish(start(FIRST_PAINT, environment(server.display)))
        server.stop()
        check(status == expected_status and lines == expected_lines,
              f"{name}: status {expected_status} and {expected_lines}; got {status} and {lines[:8]}")


def no_font():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    fonts = os.path.join(root, "tests", "fonts")
    # A screen wide enough for the window's size without fonts (Qt's offscreen one is 800 x 800), so that the line
    # checked is the program's alone, not Qt's remark on the window's fitting to a smaller one.
    platform = "offscreen:configfile=" + os.path.join(root, "cmake", "offscreen-screen.json")
    cases = [
        ("no font at all", os.path.join(fonts, "no-fonts.conf"), [NO_FONT]),
        ("the machine's fonts, DejaVu Sans the desktop's", os.path.join(fonts, "dejavu-sans.conf"), []),
    ]
    for name, config, expected in cases:
        status, lines = finish(start(FIRST_PAINT, environment(QT_QPA_PLATFORM=platform, FONTCONFIG_FILE=config)))
        check(status == 0 and lines == expected, f"{name}: the window opens and {expected}; got {status} and {lines}")


def crash_kept():
    # A crash while the display is still there is no lost display: it stays the crash it is, for its report.
    server = XServer()
    program = start(PROGRAM, environment(server.display))
    try:
        # The program is up once it answers as a window on the server.
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and program.poll() is None:
            found = subprocess.run(["xprop", "-display", server.display, "-name", NAME, "WM_CLASS"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            if found.returncode == 0:
                break
            time.sleep(0.05)
        check(program.poll() is None, "the program runs")
        program.send_signal(signal.SIGSEGV)
        status, lines = finish(program)
    finally:
        server.stop()
    sanitizer = any("AddressSanitizer" in line for line in lines)
    check(status == -signal.SIGSEGV or (sanitizer and status not in (0, None)),
          f"a segmentation fault ends it as one (or as the sanitizer reports it); got {status}")
    check(not any(LOST.fullmatch(line) for line in lines), "not reported as a lost display")


RUNTIME = tempfile.mkdtemp(prefix="velmora-displays-")
os.chmod(RUNTIME, 0o700)
{"lost-while-starting": lost_while_starting, "colour-depth": colour_depth, "no-font": no_font,
 "crash-kept": crash_kept}[sys.argv[1]]()
shutil.rmtree(RUNTIME, ignore_errors=True)
sys.exit(1 if failures else 0)
