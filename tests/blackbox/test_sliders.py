"""The frame sliders: after any pointer or key action on a used row's slider, its position lies within the row's
granted share and its edit shows the position. Shares come from the model's frame budget (the oracle)."""
import pytest

from actions import User
from velmora import extents
from oracle import Oracle
from xinput import BUTTON_LEFT

pytestmark = pytest.mark.sliders


@pytest.fixture
def oracle():
    client = Oracle()
    yield client
    client.close()


def check_row(program, oracle, row, after):
    state = program.snapshot()
    share = oracle.ask(state)["shares"][row]
    entry = state["rows"][row]
    assert entry["position"] <= share, "Camera %d after %s: position %d above its share %d" % (
        row, after, entry["position"], share)
    assert entry["edit"] == str(entry["position"]), "Camera %d after %s: edit shows %r, position is %d" % (
        row, after, entry["edit"], entry["position"])


def settle(user, row):
    """Lets the dialog handle the action: it has taken the input in, and the row's position and edit stop changing."""
    user.taken_in()
    last = []
    slider, edit = user.program.slider(row), user.program.frame_edit(row)

    def steady():
        now = (user.program.value(slider), user.program.text(edit))
        last.append(now)
        return len(last) >= 3 and last[-1] == last[-2] == last[-3]

    user.wait(steady, what="the slider to come to rest")


POINTER_ACTIONS = [
    ("a drag to the right end", lambda user, s: user.drag_slider(s, s.queryValue().maximumValue)),
    ("a drag to the middle", lambda user, s: user.drag_slider(s, 15)),
    ("a click in the channel near the right end", lambda user, s: user.click_channel(s, 0.97)),
    ("a middle-click near the right end", lambda user, s: user.middle_click(s, 0.9)),
    ("a middle-click at the left end", lambda user, s: user.middle_click(s, 0.02)),
    ("the wheel turned up three notches", lambda user, s: user.wheel(s, 3)),
    ("the wheel turned down one notch", lambda user, s: user.wheel(s, -1)),
    ("a middle-click nearer still to the right end", lambda user, s: user.middle_click(s, 0.95)),
]
KEYS = ["Right", "Down", "Next", "End", "Left", "Up", "Prior", "Home", "End"]


def exercise_row(user, oracle, row):
    program = user.program
    slider = program.slider(row)
    for what, action in POINTER_ACTIONS:
        action(user, slider)
        settle(user, row)
        check_row(program, oracle, row, what)
    # The keys, with the focus on the slider from a click on its handle.
    user.drag_slider(slider, program.value(slider))
    for key in KEYS:
        user.xi.key(key)
        settle(user, row)
        check_row(program, oracle, row, "the key " + key)


def set_resolution(user, rows, entry):
    for row in rows:
        user.pick(user.program.combo(row, "resolution"), entry)


SETUPS = {
    # Every row 704x480 under NTSC: each group of four weighs 16 units, a share of 7.
    "ntsc_all_704x480": ("NTSC", {0: "704x480"}, [1, 16]),
    # Shares that differ: rows 1-4 at 704x480 (7), rows 13-16 at 704x240 (15), the rest 352x240 (30).
    "ntsc_mixed": ("NTSC", {1: "704x480", 2: "704x480", 3: "704x480", 4: "704x480", 13: "704x240",
                            14: "704x240", 15: "704x240", 16: "704x240"}, [1, 8, 16]),
    # The budget under PAL after the switch: every row 704x576, a share of 6.
    "pal_all_704x576": ("PAL", {0: "704x576"}, [1, 16]),
}


@pytest.mark.parametrize("setup", sorted(SETUPS))
def test_pointer_and_keys_keep_every_row_within_its_share(start, xi, oracle, setup):
    standard, resolutions, rows = SETUPS[setup]
    program = start()
    user = User(program, xi)
    if standard == "PAL":
        user.choose_radio("PAL")
    for row, entry in resolutions.items():
        set_resolution(user, [row], entry)
    # The All slider to its end: every used row at its share.
    user.drag_slider(program.slider(0), program.slider(0).queryValue().maximumValue)
    user.wait(lambda: program.value(program.slider(0)) == program.slider(0).queryValue().maximumValue,
              what="the All slider at its end")
    for row in rows:
        exercise_row(user, oracle, row)


def test_keys_move_the_slider_the_trackbar_way(start, xi):
    """Left, Up and Page Up toward the minimum; Right, Down and Page Down toward the maximum; Home and End to the
    ends; a page is a fifth of the range (1 to 30: 5). Camera 9's share is 30, so no clamping hides a move."""
    program = start()
    user = User(program, xi)
    slider = program.slider(9)
    user.drag_slider(slider, 15)
    # Read at once, no settling: the pointer's drag has been handled once the program has taken it in.
    user.taken_in()
    assert program.value(slider) == 15
    position = 15
    for key, expected in [("Left", 14), ("Up", 13), ("Prior", 8), ("Right", 9), ("Down", 10), ("Next", 15),
                          ("Home", 1), ("End", 30)]:
        xi.key(key)
        # A key may come later: the accessibility bridge holds it back while it asks the bus.
        try:
            user.wait(lambda: program.value(slider) == expected, what="%s from %d" % (key, position))
        except TimeoutError as timeout:
            raise AssertionError("%s; the slider is at %d" % (timeout, program.value(slider))) from None
        position = expected


@pytest.mark.parametrize("memcheck", [False, pytest.param(True, marks=pytest.mark.memcheck)], ids=["plain", "memcheck"])
def test_a_press_whose_release_a_message_box_takes_leaves_the_row_within_its_share(start, xi, oracle, memcheck):
    """Hold the left button on the channel (the slider keeps stepping), press Enter so that a message box opens,
    release the button over it and close the box: the row must still be within its share."""
    program = start(memcheck=memcheck)
    user = User(program, xi)
    set_resolution(user, [0], "704x480")
    slider = program.slider(1)
    x, y, w, h = extents(slider)
    xi.move(x + w - 3, y + h // 2)
    xi.press(BUTTON_LEFT)
    user.wait(lambda: program.value(slider) > 1, what="the held press to step the slider")
    xi.key("Return")
    box = user.wait(program.message_box, timeout=10, what="the message box")
    assert box["texts"] == ["Please, select calculation mode."]
    # While the box is up the held button may go on stepping the slider; give it the time a user would.
    try:
        user.wait(lambda: program.value(slider) > 7, timeout=2, what="the slider to step on under the box")
    except TimeoutError:
        pass
    xi.release(BUTTON_LEFT)
    user.click(box["buttons"][0])
    user.wait(lambda: program.message_box() is None, timeout=10, what="the message box to close")
    settle(user, 1)
    check_row(program, oracle, 1, "a held press released over a message box")
    assert user.end_with_ok() == 0
    program.expect_memcheck_clean()
