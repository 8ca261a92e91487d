"""The screen of an Xvfb started with -fbdir, read straight from its screen file.

Xvfb keeps its screen as an XWD image in that file and updates it as it draws, so a script can
look at pixels while the program runs, without a screenshot tool or an X client in the way.
Pixels are BGRX, 32 bits each, on a screen 24 bits deep.
"""

import mmap
import struct
import time
import zlib

RED = b"\x00\x00\xff"  # BGR
BLUE = b"\xff\x00\x00"


class Screen:
    def __init__(self, path):
        with open(path, "rb") as f:
            self._data = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)
        header = struct.unpack(">25I", self._data[:100])
        header_size, depth, bits_per_pixel, colours = header[0], header[3], header[11], header[19]
        if depth != 24 or bits_per_pixel != 32:
            raise ValueError("the screen must be 24 bits deep in 32-bit pixels")
        self.width, self.height, self._stride = header[4], header[5], header[12]
        self._offset = header_size + 12 * colours

    def rows(self, area=None, step=1):
        """The BGRX bytes of every step-th row of area (x, y, w, h; the whole screen if None)."""
        x, y, w, h = area or (0, 0, self.width, self.height)
        start = self._offset + 4 * x
        return [self._data[start + row * self._stride:start + row * self._stride + 4 * w]
                for row in range(y, y + h, step)]

    def count(self, colours, area=None, step=1):
        """How many pixels of every step-th row of area have one of the BGR colours."""
        pixels = bytearray(b"".join(self.rows(area, step)))
        # With every fourth byte set to 1, a colour followed by 1 can only match a whole pixel.
        pixels[3::4] = b"\x01" * (len(pixels) // 4)
        return sum(pixels.count(colour + b"\x01") for colour in colours)

    def painted(self, area):
        """Whether area shows the board: hundreds of red or blue cells on every fourth row."""
        return self.count((RED, BLUE), area, step=4) >= 500

    def changes(self, area, seconds):
        """How often the pixels of area changed over seconds. A change counts once two samples
        20 ms apart agree on it, so a sample taken while the server was drawing is not counted."""

        def sample():
            return zlib.crc32(b"".join(self.rows(area, step=40)))

        accepted = previous = sample()
        changes = 0
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            time.sleep(0.02)
            now = sample()
            if now == previous and now != accepted:
                changes += 1
                accepted = now
            previous = now
        return changes

    def save_png(self, path, area=None):
        """Writes area of the screen as an RGB PNG file."""
        x, y, w, h = area or (0, 0, self.width, self.height)
        lines = []
        for row in self.rows((x, y, w, h)):
            rgb = bytearray(3 * w)
            rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
            lines.append(b"\x00" + bytes(rgb))  # filter type 0 for every line

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body)))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(b"".join(lines), 9)))
            f.write(chunk(b"IEND", b""))
