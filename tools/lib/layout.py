"""Where the program's windows put their controls, for the scripts that click them: pixels
from the top-left of each window's client area (below the main window's menu bar), as
(left, top, width, height).

The windows' definitions are the one home of these rectangles. A build asks the windows
themselves and writes the answer into layout.json in its folder (target layout_json, built
with the program); this module reads it.

    layout = for_program(program)    # the layout of the build that made BUILD/app/NAME
    layout.settings_fields["SpinEdit6"], layout.centre(origin, layout.main_controls["EditGen"])

The objects window has no menu bar: its client area is the window. Its pages' tabs are
objects_tabs ("board", "census"), its first page's list objects_controls["list"], and the 図鑑
page's soup count, buttons, progress bar and list census_controls ("soups", "start", "stop",
"progress", "list").
"""

import json
import pathlib


class Layout:
    """The windows' rectangles and titles, as layout.json gives them."""

    def __init__(self, data):
        self.main_client_height = data["main_client"][3]  # the menu bar is above it
        self.main_controls = {name: tuple(area) for name, area in data["main_controls"].items()}
        self.settings_fields = {name: tuple(area) for name, area in data["settings_fields"].items()}
        self.settings_buttons = {name: tuple(area)
                                 for name, area in data["settings_buttons"].items()}
        self.settings_title = data["settings_title"]
        self.atlas_title = data["atlas_title"]
        self.objects_title = data["objects_title"]
        self.objects_tabs = {name: tuple(area) for name, area in data["objects_tabs"].items()}
        self.objects_controls = {name: tuple(area)
                                 for name, area in data["objects_controls"].items()}
        self.census_controls = {name: tuple(area)
                                for name, area in data["census_controls"].items()}
        # The board's area with 8 px kept clear of its edges, for clicks on triangles, and a
        # point beside and below the triangles, where a click changes nothing.
        left, top, width, height = data["board_area"]
        self.board = (left + 8, top + 8, width - 16, height - 16)
        self.board_margin = (left + width - 4, top + height - 4)

    @staticmethod
    def centre(origin, area):
        """The screen point at the centre of area, for a window whose client area is at
        origin."""
        return origin[0] + area[0] + area[2] // 2, origin[1] + area[1] + area[3] // 2


def load(build_dir):
    """The layout that the build in build_dir wrote."""
    path = pathlib.Path(build_dir) / "layout.json"
    if not path.is_file():
        raise SystemExit(f"no {path}: build the target layout_json (it comes with trilife)")
    return Layout(json.loads(path.read_text(encoding="utf-8")))


def for_program(program):
    """The layout of the build that made program (BUILD/app/NAME)."""
    return load(pathlib.Path(program).resolve().parent.parent)
