"""The About box from the window's menu, opened from the background and from the Menu key, closed both ways."""
import pytest

from actions import User
from velmora import centre, has_state
import pyatspi

pytestmark = pytest.mark.about

ABOUT_TITLE = "Velmora 정보"
ABOUT_ITEM = "Velmora 정보(A)..."


def close_about(user, way):
    # A dialog to a screen reader, as the window under it is: on Qt 6.11 one with an owner got a plain widget's role.
    about = user.program.wait_window(ABOUT_TITLE, role=pyatspi.ROLE_DIALOG)
    if way == "button":
        user.click([c for c in about if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name == "확인"][0])
    else:
        user.xi.key("Escape")
    user.program.wait_window_gone(ABOUT_TITLE)


def about_from_background(user, way):
    menu = user.open_background_menu()
    items = [item for item in user.menu_items(menu) if item.name == ABOUT_ITEM]
    assert items, "no %r in the window's menu: %s" % (ABOUT_ITEM, [i.name for i in user.menu_items(menu)])
    user.xi.click(*centre(items[0]))
    close_about(user, way)


def about_from_menu_key(user, way):
    user.xi.key("Menu")
    user.wait(user.program.popup_menu, what="the window's menu")
    user.xi.key("a")
    close_about(user, way)


def still_working(user):
    """The program goes on after the box: it answers and the dialog still takes a click."""
    assert user.program.answering(), "Velmora ended with status %s" % user.program.process.returncode
    user.toggle_use(1)
    user.toggle_use(1)


@pytest.mark.parametrize("open_about", [about_from_background, about_from_menu_key], ids=["background", "menu_key"])
def test_about_box_opens_and_closes_twice(start, xi, open_about):
    program = start()
    user = User(program, xi)
    for way in ("button", "escape"):
        open_about(user, way)
        still_working(user)
    assert user.end_with_ok() == 0


@pytest.mark.memcheck
def test_about_box_from_both_menus_under_memcheck(start, xi):
    program = start(memcheck=True)
    user = User(program, xi)
    for open_about, way in ((about_from_background, "button"), (about_from_menu_key, "escape"),
                            (about_from_background, "escape")):
        open_about(user, way)
        still_working(user)
    assert user.end_with_ok() == 0
    program.expect_memcheck_clean()


def test_window_menu_holds_move_and_close_then_the_about_item(start, xi):
    program = start()
    user = User(program, xi)
    menu = user.open_background_menu()
    names = [item.name if item.getRole() == pyatspi.ROLE_MENU_ITEM else "-" for item in user.menu_items(menu)]
    assert [n.split("\t")[0] for n in names] == ["Move", "Close", "-", ABOUT_ITEM]
    xi.key("Escape")
    user.wait(lambda: program.popup_menu() is None, what="the menu to close")


def test_menu_key_opens_the_menu_with_its_first_item_highlighted(start, xi):
    program = start()
    user = User(program, xi)
    program.popups.focused.clear()
    xi.key("Menu")
    menu = user.wait(program.popup_menu, what="the window's menu")
    first = user.menu_items(menu)[0]
    user.wait(lambda: program.popups.pump() or first.name in program.popups.focused
              or has_state(first, pyatspi.STATE_FOCUSED) or has_state(first, pyatspi.STATE_SELECTED),
              what="the first item %r to be highlighted" % first.name)
    xi.key("Escape")
    user.wait(lambda: program.popup_menu() is None, what="the menu to close")
