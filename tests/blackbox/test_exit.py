"""Every way out of the program ends it with status 0."""
import pytest

from actions import User

pytestmark = pytest.mark.exit


def press_ok(user):
    user.click(user.program.button("OK"))


def press_escape(user):
    user.xi.key("Escape")


def press_alt_f4(user):
    user.xi.key("F4", modifiers=("alt",))


def click_close_box(user):
    assert user.xi.close_box(user.program.process.pid, "Velmora"), "no window titled Velmora on the X server"


@pytest.mark.parametrize("way_out", [press_ok, press_escape, press_alt_f4, click_close_box],
                         ids=["ok", "escape", "alt_f4", "close_box"])
def test_the_program_ends_with_status_zero(start, xi, way_out):
    program = start()
    user = User(program, xi)
    # A change first, so the program has something of the user's to drop.
    user.toggle_use(16)
    program.exit_expected = True
    way_out(user)
    assert program.wait_exit() == 0
