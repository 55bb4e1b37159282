"""The Calculate command end to end: the worked example, a required size, the four messages and the lists."""
import pytest

from actions import User
from oracle import Oracle

pytestmark = pytest.mark.calculate

PER_DAY, REC_TIME, HDD_SIZE = "Recording Size per Day :", "Available Rec. Time :", "Required HDD Size:"


def end_with_ok(program, user):
    assert user.end_with_ok() == 0
    program.expect_memcheck_clean()


def set_up_worked_example(user):
    """One camera in use at 352x240, "Normal", 30 frames a second, 24 hours a day."""
    program = user.program
    user.use_only([1])
    user.pick(program.combo(1, "quality"), "Normal")
    user.pick_last_by_keys(program.combo(1, "recording hours"))
    slider = program.slider(1)
    user.drag_slider(slider, 30)
    user.wait(lambda: program.value(slider) == 30 and program.text(program.frame_edit(1)) == "30",
              what="Camera 1 at 30 frames")


@pytest.mark.parametrize("memcheck", [False, pytest.param(True, marks=pytest.mark.memcheck)], ids=["plain", "memcheck"])
def test_worked_example_end_to_end(start, xi, memcheck):
    program = start(memcheck=memcheck)
    user = User(program, xi)
    set_up_worked_example(user)
    user.choose_radio("Rec Time Calculate")
    user.type_into(program.edit("HDD Size :"), "500")
    user.calculate()
    user.wait(lambda: program.result(PER_DAY) != "", what="the results")
    assert program.results_now() == ("10.28 GBytes", "1 month(s) 18 day(s) 15.2 hour(s)", "")
    end_with_ok(program, user)


def test_required_size_of_the_worked_example_with_keypad_enter(start, xi):
    """Required-size mode, the months typed and the days left empty, confirmed with the keypad's Enter."""
    program = start()
    user = User(program, xi)
    set_up_worked_example(user)
    user.choose_radio("Hdd Size Calculate")
    user.type_into(program.edit("Month(s)"), "2")
    xi.key("KP_Enter")
    user.wait(lambda: program.result(HDD_SIZE) != "", what="the results")
    oracle = Oracle()
    try:
        expected = oracle.ask(program.snapshot())["results"]
    finally:
        oracle.close()
    assert program.results_now() == expected == ("10.28 GBytes", "", "616.86 GBytes")


def untick_all(user):
    for row in range(1, 17):
        user.toggle_use(row)


def choose_mode(name):
    return lambda user: user.choose_radio(name)


# Each message with what leads to it, in the order the command tests.
MESSAGES = [
    ("Please, Select at least one camera!!!", untick_all),
    ("Please, select calculation mode.", lambda user: None),
    ("Please, insert Hdd Size.", choose_mode("Rec Time Calculate")),
    ("Please, insert month or day.", choose_mode("Hdd Size Calculate")),
]


def read_and_close_message(user, expected, way):
    program = user.program
    box = user.wait(program.message_box, timeout=10, what="the message box")
    assert (box["caption"], box["texts"]) == ("Velmora", [expected])
    assert [b.name for b in box["buttons"]] == ["OK"]
    if way == "click":
        user.click(box["buttons"][0])
    else:
        user.xi.key(way)
    user.wait(lambda: program.message_box() is None, timeout=10, what="the message box to close")


@pytest.mark.parametrize("message,lead,way", [m + (w,) for m, w in zip(MESSAGES, ["click", "Return", "Escape", "space"])],
                         ids=["no_camera", "no_mode", "no_hdd_size", "no_period"])
def test_each_message_of_calculate(start, xi, message, lead, way):
    program = start()
    user = User(program, xi)
    lead(user)
    user.calculate()
    read_and_close_message(user, message, way)
    assert program.answering()
    assert program.results_now() == ("", "", "")
    end_with_ok(program, user)


@pytest.mark.memcheck
def test_the_four_messages_under_memcheck(start, xi):
    program = start(memcheck=True)
    user = User(program, xi)
    for (message, lead), way in zip(MESSAGES[1:] + MESSAGES[:1], ["click", "Return", "Escape", "click"]):
        lead(user)
        user.calculate()
        read_and_close_message(user, message, way)
    end_with_ok(program, user)


@pytest.mark.parametrize("row,column", [(0, "quality"), (1, "quality"), (12, "quality"), (16, "resolution"),
                                        (0, "recording hours"), (8, "recording hours")])
def test_every_list_opens_whole(start, xi, row, column):
    program = start()
    user = User(program, xi)
    combo = program.combo(row, column)
    user.open_list(combo)
    entries = program.list_entries(combo)
    hidden = [text for text, showing, _ in entries if not showing]
    xi.key("Escape")
    user.wait(lambda: not program.list_open(combo), what="the list to close")
    assert not hidden, "%s opens with %d of %d entries shown" % (combo.name, len(entries) - len(hidden), len(entries))
