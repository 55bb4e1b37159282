#!/usr/bin/python3
"""A click of the left button at a place of the X server's screen, or a key, through XTest, as the black-box suite
gives them.

The pointer comes to the place from the screen's far corner, which the tests keep outside the compositor's window:
weston's X11 backend moves its own pointer by how far the X pointer moved since it entered the window, so the pointer
must enter the window for weston's to be where the X server's is. A key goes to the window under the pointer.

Usage: xtest-input.py click X Y
       xtest-input.py key KEYSYM
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "blackbox"))
from xinput import XInput  # noqa: E402  (found through the path above)


def main(arguments):
    if not (len(arguments) == 3 and arguments[0] == "click") and not (len(arguments) == 2 and arguments[0] == "key"):
        sys.exit(__doc__)
    user = XInput()
    try:
        if arguments[0] == "click":
            screen = user.display.screen()
            user.move(screen.width_in_pixels - 1, screen.height_in_pixels - 1)
            user.click(int(arguments[1]), int(arguments[2]))
        else:
            user.key(arguments[1])
    finally:
        user.close()


if __name__ == "__main__":
    main(sys.argv[1:])
