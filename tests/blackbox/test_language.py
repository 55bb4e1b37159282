"""The program in the desktop's language, read through the accessibility bus: the dialog, the menu, the About box
and a message box in Korean, every text the original in English, and the same figures in both."""
import re

import pyatspi
import pytest

from actions import User
from velmora import centre

pytestmark = pytest.mark.language

# What each language's user reads. The message box's button is Qt's own text, from Qt's catalogue.
TEXTS = {
    "ko_KR.UTF-8": {
        "use": "카메라 3 사용", "frame": "카메라 3 프레임 속도", "quality": "카메라 3 화질", "hdd": "HDD 용량 :",
        "mode": "녹화 시간 계산", "calculate": "계산", "ok": "확인", "per_day": "하루 녹화 용량 :",
        "rec_time": "녹화 가능 시간 :", "message": "HDD 용량을 입력하십시오.", "message_button": "확인",
        "menu": ["이동(M)", "닫기(C)", "-", "Velmora 정보(A)..."], "about": "Velmora 정보",
        "about_texts": ["Velmora 버전 1.0", "Copyright (C) 2026 Velmora 개발자"], "about_ok": "확인",
        "rec_time_form": r"(\d+개월 )?(\d+일 )?\d+\.\d시간",
    },
    "en_US.UTF-8": {
        "use": "Camera 3 in use", "frame": "Camera 3 frame rate", "quality": "Camera 3 quality", "hdd": "HDD Size :",
        "mode": "Rec Time Calculate", "calculate": "Calculate", "ok": "OK", "per_day": "Recording Size per Day :",
        "rec_time": "Available Rec. Time :", "message": "Please, insert Hdd Size.", "message_button": "OK",
        "menu": ["Move", "Close", "-", "Velmora 정보(A)..."], "about": "Velmora 정보",
        "about_texts": ["Velmora Version 1.0", "Copyright (C) 2026 The Velmora developers"], "about_ok": "확인",
        "rec_time_form": r"(\d+ month\(s\) )?(\d+ day\(s\) )?\d+\.\d hour\(s\)",
    },
}
LANGUAGES = list(TEXTS)


def read_menu_and_about(user, texts):
    program = user.program
    menu = user.open_background_menu()
    items = user.menu_items(menu)
    names = [i.name.split("\t")[0] if i.getRole() == pyatspi.ROLE_MENU_ITEM else "-" for i in items]
    assert names == texts["menu"]
    user.xi.click(*centre(items[-1]))
    about = program.wait_window(texts["about"])
    assert [c.name for c in about if c.getRole() == pyatspi.ROLE_LABEL and c.name] == texts["about_texts"]
    buttons = [c for c in about if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    assert [b.name for b in buttons] == [texts["about_ok"]]
    user.click(buttons[0])
    program.wait_window_gone(texts["about"])


def read_message(user, texts):
    """Calculate in the chosen mode with no disk size gives the message, closed with its button."""
    program = user.program
    user.click(program.control(pyatspi.ROLE_PUSH_BUTTON, texts["calculate"]))
    box = user.wait(program.message_box, timeout=10, what="the message box")
    assert (box["caption"], box["texts"]) == ("Velmora", [texts["message"]])
    assert [b.name for b in box["buttons"]] == [texts["message_button"]]
    user.click(box["buttons"][0])
    user.wait(lambda: program.message_box() is None, timeout=10, what="the message box to close")


def recording_time_of_500_gbytes(user, texts):
    """The results of a 500 GByte disk with the cameras as the program starts: (per day, recording time)."""
    program = user.program
    user.type_into(program.control(pyatspi.ROLE_TEXT, texts["hdd"]), "500")
    user.click(program.control(pyatspi.ROLE_PUSH_BUTTON, texts["calculate"]))
    per_day = program.results[texts["per_day"]]
    user.wait(lambda: program.text(per_day) != "", what="the results")
    return program.text(per_day), program.text(program.results[texts["rec_time"]])


@pytest.mark.parametrize("language", LANGUAGES)
def test_names_menu_about_box_and_message_in_the_desktops_language(start, xi, language):
    texts = TEXTS[language]
    program = start(language=language)
    user = User(program, xi)
    for role, key in ((pyatspi.ROLE_CHECK_BOX, "use"), (pyatspi.ROLE_SLIDER, "frame"),
                      (pyatspi.ROLE_COMBO_BOX, "quality"), (pyatspi.ROLE_TEXT, "hdd"),
                      (pyatspi.ROLE_PUSH_BUTTON, "calculate"), (pyatspi.ROLE_PUSH_BUTTON, "ok")):
        program.control(role, texts[key])
    assert set(program.results) >= {texts["per_day"], texts["rec_time"]}
    read_menu_and_about(user, texts)
    user.choose_radio(texts["mode"])
    read_message(user, texts)
    assert program.answering()
    program.exit_expected = True
    user.click(program.control(pyatspi.ROLE_PUSH_BUTTON, texts["ok"]))
    assert program.wait_exit() == 0


def test_the_figures_are_the_same_in_every_language(start, xi):
    """The same disk gives the same numbers in each language, the size in GBytes with a decimal point in all; only
    the recording time's words differ."""
    figures = {}
    for language in LANGUAGES:
        texts = TEXTS[language]
        program = start(language=language)
        user = User(program, xi)
        user.choose_radio(texts["mode"])
        per_day, rec_time = recording_time_of_500_gbytes(user, texts)
        assert re.fullmatch(r"\d+\.\d\d GBytes", per_day), per_day
        assert re.fullmatch(texts["rec_time_form"], rec_time), rec_time
        figures[language] = re.findall(r"\d+(?:\.\d+)?", per_day + " " + rec_time)
        program.kill()
        program.exit_expected = True
    assert figures["ko_KR.UTF-8"] == figures["en_US.UTF-8"] and len(figures["en_US.UTF-8"]) >= 2, figures
