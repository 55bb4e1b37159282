#!/usr/bin/python3
"""A click of the left button at a place of the X server's screen, through XTest, as the black-box suite clicks.

The pointer comes to the place from the screen's far corner, which the tests keep outside the compositor's window:
weston's X11 backend moves its own pointer by how far the X pointer moved since it entered the window, so the pointer
must enter the window for weston's to be where the X server's is.

Usage: pointer-input.py X Y
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "blackbox"))
from xinput import XInput  # noqa: E402  (found through the path above)


def main(arguments):
    if len(arguments) != 2:
        sys.exit(__doc__)
    pointer = XInput()
    try:
        screen = pointer.display.screen()
        pointer.move(screen.width_in_pixels - 1, screen.height_in_pixels - 1)
        pointer.click(int(arguments[0]), int(arguments[1]))
    finally:
        pointer.close()


if __name__ == "__main__":
    main(sys.argv[1:])
