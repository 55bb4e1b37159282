"""Fixtures of the black-box suite: the accessibility bus, real input, and a fresh Velmora for each scenario."""
import subprocess

import pytest

from velmora import Velmora
from xinput import XInput, wait_until


@pytest.fixture(scope="session", autouse=True)
def accessibility_bus():
    """Starts the accessibility bus on the session bus and marks accessibility as wanted, as a screen reader does."""
    dbus_send = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus"]
    wait_until(lambda: subprocess.run(dbus_send + ["org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0,
               20, interval=0.2, what="the accessibility bus")
    subprocess.run(dbus_send + ["org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                                "string:IsEnabled", "variant:boolean:true"], check=True, capture_output=True)


@pytest.fixture
def xi():
    device = XInput()
    yield device
    device.close()


@pytest.fixture
def start(request):
    """start(memcheck=False, language=None) gives a fresh Velmora, under LANG=language if one is given. Afterwards
    a program the scenario left running is ended; one that ended on its own while the scenario did not wait for it
    (a crash) fails the scenario."""
    started = []

    def _start(memcheck=False, language=None):
        program = Velmora(request.node.name, memcheck=memcheck, language=language)
        started.append(program)
        return program

    yield _start
    problems = []
    for program in started:
        if program.alive():
            program.kill()
        elif not getattr(program, "exit_expected", False):
            problems.append("Velmora ended unexpectedly with status %s; its output:\n%s"
                            % (program.process.returncode, program.output()[-3000:]))
        program.close_files()
    if problems:
        pytest.fail("\n".join(problems))
