"""Where the program's windows put their controls, for the scripts that click them: pixels
from the top-left of each window's client area (below the main window's menu bar), as
(left, top, width, height). The window tests pin the same positions.
"""

SETTINGS_TITLE = "設定"
ATLAS_TITLE = "ルール地図"
OBJECTS_TITLE = "物体"

MAIN_CLIENT_HEIGHT = 526  # the menu bar is what the window has above it
BOARD = (8, 8, 584, 510)
BOARD_MARGIN = (596, 522)  # beside and below the triangles: a click there changes nothing
MAIN_CONTROLS = {"Create": (672, 128, 57, 25), "EditGen": (616, 32, 97, 20),
                 "EditNum": (616, 80, 97, 20), "plot": (600, 160, 129, 345),
                 "status box": (600, 0, 129, 121)}

# The objects window's list starts 28 px down, under its header of about 24; rows are 44 high.
# The kind column of the seventh row, the last of the objects of tests/data/objects-0-1-2-3.rle.
OBJECTS_LAST_ROW = (100, 28 + 24 + 6 * 44, 76, 44)

SETTINGS_FIELDS = {"SpinEdit1": (96, 40, 81, 21), "SpinEdit2": (192, 40, 81, 21),
                   "SpinEdit3": (96, 64, 81, 21), "SpinEdit4": (192, 64, 81, 21),
                   "SpinEdit5": (72, 124, 57, 21), "SpinEdit6": (208, 124, 65, 21)}
SETTINGS_BUTTONS = {"OK": (296, 16, 73, 25), "Cancel": (296, 48, 73, 25),
                    "Update": (296, 80, 73, 25)}


def centre(origin, area):
    """The screen point at the centre of area, for a window whose client area is at origin."""
    return origin[0] + area[0] + area[2] // 2, origin[1] + area[1] + area[3] // 2
