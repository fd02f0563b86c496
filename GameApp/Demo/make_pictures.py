#!/usr/bin/env python3
"""Draws the demo game's pictures and writes them as PNG files into Game/.

Only the standard library is used (zlib and struct write the PNG), so the
pictures can be made again on any machine:  python3 make_pictures.py
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "Game")

# A 5 x 7 block font for the few words the pictures carry.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    " ": ["00000"] * 7,
}


class Picture:
    """RGB, or RGBA when alpha is set: colours are then (r, g, b) for opaque
    or (r, g, b, a)."""

    def __init__(self, width, height, colour=(0, 0, 0), alpha=False):
        self.width = width
        self.height = height
        self.channels = 4 if alpha else 3
        self.rows = [bytearray(self.pixel(colour) * width) for _ in range(height)]

    def pixel(self, colour):
        if self.channels == 4 and len(colour) == 3:
            colour = tuple(colour) + (255,)
        return bytes(colour[:self.channels])

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            n = self.channels
            self.rows[y][n * x:n * x + n] = self.pixel(colour)

    def rect(self, left, top, right, bottom, colour):
        left, right = max(left, 0), min(right, self.width)
        if right <= left:
            return
        n = self.channels
        for y in range(max(top, 0), min(bottom, self.height)):
            self.rows[y][n * left:n * right] = self.pixel(colour) * (right - left)

    def vertical_gradient(self, top_colour, bottom_colour, top=0, bottom=None):
        bottom = self.height if bottom is None else bottom
        for y in range(top, bottom):
            t = (y - top) / max(bottom - top - 1, 1)
            colour = tuple(round(a + (b - a) * t) for a, b in zip(top_colour, bottom_colour))
            self.rect(0, y, self.width, y + 1, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(cy - radius, cy + radius + 1):
            dy = y - cy
            half = int((radius * radius - dy * dy) ** 0.5)
            self.rect(cx - half, y, cx + half + 1, y + 1, colour)

    def hill(self, cx, base, half_width, height, colour):
        # A parabola standing on the base line.
        for x in range(cx - half_width, cx + half_width + 1):
            u = (x - cx) / half_width
            top = base - int(height * (1 - u * u))
            self.rect(x, top, x + 1, base, colour)

    def text(self, left, top, words, scale, colour):
        x = left
        for letter in words:
            glyph = FONT[letter]
            for row, bits in enumerate(glyph):
                for column, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + column * scale, top + row * scale,
                                  x + (column + 1) * scale, top + (row + 1) * scale, colour)
            x += 6 * scale

    @staticmethod
    def text_width(words, scale):
        return len(words) * 6 * scale - scale

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(row) for row in self.rows)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        colour_type = 6 if self.channels == 4 else 2
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, colour_type, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", header))
            out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
            out.write(chunk(b"IEND", b""))


def main_menu():
    # The title, the caption and the "PLAY" button are widgets of the menu's
    # map drawn over this picture.
    picture = Picture(1024, 768)
    picture.vertical_gradient((18, 28, 84), (96, 44, 116))
    picture.disc(860, 300, 70, (240, 236, 214))
    picture.hill(200, 768, 360, 170, (28, 84, 52))
    picture.hill(760, 768, 420, 120, (36, 104, 60))
    # The band the title label is written on.
    picture.rect(0, 70, 1024, 200, (226, 176, 44))
    picture.rect(0, 196, 1024, 204, (150, 100, 20))
    return picture


def courtyard():
    picture = Picture(1024, 768)
    picture.vertical_gradient((120, 176, 232), (200, 226, 246), 0, 420)
    picture.rect(0, 420, 1024, 768, (150, 134, 110))
    for x in range(0, 1024, 128):
        picture.rect(x, 420, x + 4, 768, (120, 106, 86))
    picture.rect(120, 170, 440, 420, (176, 92, 70))
    picture.rect(240, 300, 320, 420, (70, 44, 32))
    picture.rect(600, 220, 900, 420, (196, 186, 160))
    # The iron arm beside the door that the lantern (lantern.png, a panel of
    # the courtyard's map) hangs from: a plate on the wall, the arm and its
    # brace.
    picture.rect(226, 226, 234, 258, (52, 44, 46))
    picture.rect(190, 234, 234, 239, (52, 44, 46))
    for step in range(22):
        picture.rect(228 - step, 252 - step * 3 // 4, 231 - step, 255 - step * 3 // 4, (52, 44, 46))
    picture.disc(512, 600, 90, (90, 130, 170))
    picture.disc(512, 600, 60, (140, 190, 230))
    picture.text((1024 - Picture.text_width("COURTYARD", 6)) // 2, 40, "COURTYARD", 6, (40, 50, 90))
    return picture


def garden():
    # The garden's view starts zoomed in, so the player drags it to see the
    # tree on the left and the pond on the right.
    picture = Picture(1024, 768)
    picture.vertical_gradient((96, 160, 220), (190, 220, 244), 0, 440)
    picture.rect(0, 440, 1024, 768, (86, 150, 70))
    picture.hill(512, 440, 420, 60, (70, 130, 60))
    picture.rect(120, 250, 160, 470, (100, 70, 40))
    picture.disc(140, 220, 90, (40, 110, 50))
    picture.disc(880, 600, 110, (70, 120, 180))
    picture.disc(880, 600, 70, (120, 170, 220))
    for x in range(300, 740, 96):
        picture.disc(x, 560, 18, (220, 90, 120))
    picture.text((1024 - Picture.text_width("GARDEN", 6)) // 2, 40, "GARDEN", 6, (30, 70, 40))
    return picture


def lantern():
    # A small iron lantern on its ring and chain, on a see-through ground
    # with a soft warm halo around the glass; the courtyard's map pulses the
    # whole picture's alpha and swings it about the ring (its pivot, the
    # top middle).
    width, height = 56, 104
    cx = width // 2
    clear = (0, 0, 0, 0)
    iron = (46, 40, 44)
    picture = Picture(width, height, clear, alpha=True)
    for radius, alpha in ((27, 36), (23, 64), (19, 100)):
        picture.disc(cx, 65, radius, (255, 206, 110, alpha))
    # The ring round the arm and the chain's links.
    picture.disc(cx, 5, 5, iron)
    picture.disc(cx, 5, 2, clear)
    for top in range(10, 28, 6):
        picture.rect(cx - 2, top, cx + 2, top + 4, iron)
        picture.rect(cx - 1, top + 4, cx + 1, top + 6, iron)
    # The cap, widening downwards, and its knob.
    picture.rect(cx - 3, 28, cx + 3, 32, iron)
    for row in range(10):
        half = 5 + row
        picture.rect(cx - half, 32 + row, cx + half, 33 + row, iron)
    # The frame, the glass and the flame.
    picture.rect(cx - 15, 42, cx + 15, 88, iron)
    picture.rect(cx - 11, 46, cx + 11, 84, (250, 204, 96))
    picture.disc(cx, 68, 7, (255, 232, 160))
    picture.disc(cx, 69, 3, (255, 250, 226))
    # The foot and its tip.
    picture.rect(cx - 12, 88, cx + 12, 94, iron)
    picture.rect(cx - 5, 94, cx + 5, 100, iron)
    return picture


def lantern_glow():
    # The candle's glow over the lantern's flame: a warm orange haze, even
    # in its middle and fading out towards its edge, that the courtyard's
    # map lays on the flame (a fader, a child of the lantern, so it swings
    # with it) and flickers. It reaches 14 pixels from the flame's middle,
    # so the upper half of the glass keeps its own colour.
    size, middle = 29, 14
    core, reach = 4.0, 14.0
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    for y in range(size):
        for x in range(size):
            distance = ((x - middle) ** 2 + (y - middle) ** 2) ** 0.5
            if distance >= reach:
                continue
            share = 1.0 if distance <= core else (reach - distance) / (reach - core)
            picture.put(x, y, (255, 176, 64, round(210 * share)))
    return picture


def firefly():
    # A firefly at night, as the courtyard and the garden show it: a small
    # bright yellow-green body in a soft halo of its own light that fades
    # out towards the picture's edge, so that it can fade in and out over
    # any background. The HUD's firefly counter shows the same picture.
    size, middle = 32, 15.5
    body, reach = 3.0, 15.5
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    for y in range(size):
        for x in range(size):
            distance = ((x - middle) ** 2 + (y - middle) ** 2) ** 0.5
            if distance >= reach:
                continue
            if distance <= body:
                picture.put(x, y, (250, 255, 200, 255))
                continue
            share = (reach - distance) / (reach - body)
            picture.put(x, y, (200, 255, 90, round(230 * share * share)))
    return picture


def button(width, height, words, colour):
    picture = Picture(width, height, (30, 30, 30))
    picture.rect(4, 4, width - 4, height - 4, colour)
    scale = 6
    picture.text((width - Picture.text_width(words, scale)) // 2, (height - 7 * scale) // 2, words, scale,
                 (250, 250, 240))
    return picture


def menu_panel():
    # The dialogs' panel (the in-game menu, the player dialogs, the notices):
    # a dark, slightly see-through box with a light frame. Titles, texts,
    # buttons and the name box are widgets of each dialog placed over it.
    width, height = 400, 300
    picture = Picture(width, height, (230, 220, 170), alpha=True)
    picture.rect(6, 6, width - 6, height - 6, (16, 20, 40, 224))
    return picture


def name_field():
    # The field the name dialog's edit box writes in: a pale rim round a
    # dark inside.
    width, height = 300, 52
    picture = Picture(width, height, (200, 206, 226))
    picture.rect(3, 3, width - 3, height - 3, (14, 18, 40))
    return picture


# The in-game menu's border, a nine-part frame round the menu's picture: one
# gold stud for the four corners and one band for the edges, drawn along the
# top and bottom and, turned, down the sides. The band's rows go dark, gold,
# light, gold, dark, so it reads the same from either side. The frame's
# ninth part, its background, stays empty: the menu's picture is the body.
MENU_BORDER_DARK = (70, 46, 20)
MENU_BORDER_GOLD = (196, 140, 44)
MENU_BORDER_LIGHT = (236, 196, 96)
MENU_BORDER_ROWS = [MENU_BORDER_DARK] * 2 + [MENU_BORDER_GOLD] * 2 + [MENU_BORDER_LIGHT] * 4 + \
    [MENU_BORDER_GOLD] * 2 + [MENU_BORDER_DARK] * 2


def menu_corner():
    size = 28
    picture = Picture(size, size, MENU_BORDER_DARK, alpha=True)
    picture.rect(2, 2, size - 2, size - 2, MENU_BORDER_GOLD)
    # A light diamond on the stud, with a dark rivet in its middle.
    middle = size // 2
    for row in range(-8, 8):
        half = 8 - abs(row + 0.5) - 0.5
        picture.rect(middle - 1 - int(half), middle + row, middle + 1 + int(half), middle + row + 1,
                     MENU_BORDER_LIGHT)
    picture.rect(middle - 2, middle - 2, middle + 2, middle + 2, MENU_BORDER_DARK)
    return picture


def menu_edge(across):
    # across: the band runs left to right (top and bottom edges); else it
    # runs downwards (the sides). The frame stretches it along its length.
    thickness, length = len(MENU_BORDER_ROWS), 8
    width, height = (length, thickness) if across else (thickness, length)
    picture = Picture(width, height, MENU_BORDER_DARK, alpha=True)
    for step, colour in enumerate(MENU_BORDER_ROWS):
        if across:
            picture.rect(0, step, width, step + 1, colour)
        else:
            picture.rect(step, 0, step + 1, height, colour)
    return picture


def menu_button(fill, frame, inset=0):
    # The "PLAY" button's state pictures; the button writes its caption over
    # them. The pressed one is drawn a little inset, as if pushed in.
    width, height = 240, 92
    picture = Picture(width, height, (20, 24, 30))
    picture.rect(3 + inset, 3 + inset, width - 3 + inset, height - 3 + inset, frame)
    picture.rect(8 + inset, 8 + inset, width - 8 + inset, height - 8 + inset, fill)
    return picture


def cursor():
    # The pointer of the cursor preset's "Default" type: a white arrow with a
    # dark edge, its tip (the hot spot) at the top left corner.
    size = 32
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)

    def inside(x, y, grow):
        # The arrow's head (a wedge down from the tip) and its stem.
        head = y <= 20 + grow and x <= y * 0.62 + grow and x >= -grow
        stem = 12 - grow <= y <= 28 + grow and 5 - grow <= x - (y - 12) * 0.35 <= 9 + grow
        return head or stem

    for y in range(size):
        for x in range(size):
            if inside(x, y, 0):
                picture.put(x, y, (250, 250, 250, 255))
            elif inside(x, y, 1.2):
                picture.put(x, y, (20, 20, 30, 255))
    return picture


def cursor_use():
    # The "Use" pointer over things the player can work: a small hand, its
    # fingertip (the hot spot) at the top middle.
    size = 32
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    edge, skin = (20, 20, 30, 255), (250, 226, 196, 255)
    picture.rect(12, 0, 19, 18, edge)
    picture.rect(6, 12, 27, 31, edge)
    picture.rect(13, 1, 18, 18, skin)
    picture.rect(7, 13, 26, 30, skin)
    for x in (17, 21):
        picture.rect(x, 13, x + 1, 20, edge)
    return picture


def cursor_look():
    # The "Close Up" pointer over things to look at: a magnifying glass, its
    # lens's middle the hot spot.
    size = 32
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    picture.disc(12, 12, 11, (20, 20, 30, 255))
    picture.disc(12, 12, 8, (190, 220, 250, 200))
    for step in range(10):
        picture.rect(19 + step, 19 + step, 23 + step, 23 + step, (20, 20, 30, 255))
    return picture


def cursor_hand():
    # The "Hand" pointer over a slot's thing and the "Pick Up" pointer over
    # a thing on the ground: an open hand, fingers spread, ready to take it;
    # the hot spot at the tip of its second finger (12, 3), so that the hand
    # lies below and to the right of the point, as the arrow does.
    size = 32
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    edge, skin = (20, 20, 30, 255), (250, 226, 196, 255)
    fingers = ((5, 6), (10, 2), (15, 1), (20, 3))
    for left, top in fingers:
        picture.rect(left, top, left + 5, 18, edge)
    picture.rect(24, 12, 31, 23, edge)
    picture.rect(4, 14, 27, 31, edge)
    for left, top in fingers:
        picture.rect(left + 1, top + 1, left + 4, 18, skin)
    picture.rect(25, 13, 30, 22, skin)
    picture.rect(5, 15, 26, 30, skin)
    return picture


def bell():
    # The courtyard's bell on its bracket: the player rings it (an active
    # element of the courtyard's map). See-through around it.
    width, height = 64, 88
    cx = width // 2
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    iron, bronze, shine = (52, 44, 46, 255), (196, 148, 52, 255), (236, 200, 110, 255)
    picture.rect(4, 0, 60, 6, iron)
    picture.rect(cx - 3, 6, cx + 3, 16, iron)
    for row in range(52):
        half = 10 + row * 18 // 52
        picture.rect(cx - half, 16 + row, cx + half, 17 + row, bronze)
    picture.rect(cx - 30, 68, cx + 30, 74, bronze)
    picture.rect(cx - 14, 26, cx - 10, 60, shine)
    picture.disc(cx, 80, 6, iron)
    return picture


# The study: a hidden-object scene. The things the player looks for are
# pictures of their own (the items of the study's map, drawn over this one;
# the candle stands twice, on the shelf and on the window sill); the rest of
# the clutter is painted into the background. The right
# strip lies under the list of things to find (study_list.png).
STUDY_WOOD = (112, 70, 40)
STUDY_WOOD_DARK = (74, 44, 26)
STUDY_WOOD_LIGHT = (150, 100, 60)


def study():
    picture = Picture(1024, 768)
    # Striped wallpaper above the desk.
    picture.rect(0, 0, 1024, 450, (66, 78, 58))
    for x in range(0, 1024, 32):
        picture.rect(x, 0, x + 10, 450, (74, 88, 64))
    picture.text((784 - Picture.text_width("STUDY", 6)) // 2, 40, "STUDY", 6, (226, 214, 170))
    # The bookshelf on the left, its three boards and the books on them.
    picture.rect(40, 110, 330, 450, STUDY_WOOD_DARK)
    picture.rect(48, 118, 322, 450, (58, 36, 22))
    book_colours = [(150, 40, 40), (40, 80, 140), (180, 150, 60), (60, 110, 60), (120, 60, 120), (170, 90, 40)]
    for board in (200, 300, 400):
        picture.rect(40, board, 330, board + 10, STUDY_WOOD)
        x = 56
        for i in range(9 if board != 300 else 5):
            width = 14 + (i * 7) % 10
            height = 52 + (i * 13) % 24
            picture.rect(x, board - height, x + width, board, book_colours[(i + board // 100) % len(book_colours)])
            picture.rect(x + 2, board - height + 8, x + width - 2, board - height + 11, (220, 200, 140))
            x += width + 3
    # The window, a clear day outside, with its cross bars.
    picture.rect(470, 100, 730, 340, STUDY_WOOD_DARK)
    for y in range(108, 332):
        t = (y - 108) / 223
        sky = tuple(round(a + (b - a) * t) for a, b in zip((120, 176, 232), (200, 226, 246)))
        picture.rect(478, y, 722, y + 1, sky)
    picture.rect(596, 108, 604, 340, STUDY_WOOD_DARK)
    picture.rect(478, 216, 722, 224, STUDY_WOOD_DARK)
    picture.rect(460, 332, 740, 346, STUDY_WOOD)
    # The desk: its top and its front with two drawers.
    picture.rect(0, 450, 1024, 610, STUDY_WOOD_LIGHT)
    for y in range(462, 610, 26):
        picture.rect(0, y, 1024, y + 2, (138, 90, 52))
    picture.rect(0, 610, 1024, 768, STUDY_WOOD)
    picture.rect(0, 610, 1024, 618, STUDY_WOOD_DARK)
    for left in (60, 420):
        picture.rect(left, 640, left + 300, 740, STUDY_WOOD_DARK)
        picture.rect(left + 6, 646, left + 294, 734, (124, 80, 46))
        picture.disc(left + 150, 690, 8, (200, 170, 90))
    # Clutter on the desk: papers, an inkpot, a globe and a stack of books.
    picture.rect(250, 490, 420, 600, (236, 230, 210))
    picture.rect(262, 506, 400, 508, (150, 150, 160))
    picture.rect(262, 522, 396, 524, (150, 150, 160))
    picture.rect(262, 538, 404, 540, (150, 150, 160))
    picture.disc(140, 556, 22, (24, 24, 40))
    picture.rect(130, 526, 150, 540, (24, 24, 40))
    picture.rect(40, 600, 100, 606, STUDY_WOOD_DARK)
    picture.rect(66, 540, 74, 600, STUDY_WOOD_DARK)
    picture.disc(70, 500, 40, (50, 100, 160))
    picture.disc(58, 490, 14, (70, 140, 70))
    picture.disc(84, 516, 10, (70, 140, 70))
    for step, colour in enumerate(((150, 40, 40), (40, 80, 140), (180, 150, 60))):
        picture.rect(680 - step * 6, 590 - step * 22, 770 + step * 4, 610 - step * 22, colour)
    return picture


def study_list():
    # The list of things to find: a parchment strip down the right side
    # under the heading "FIND"; the game writes the names on it.
    width, height = 240, 768
    picture = Picture(width, height, STUDY_WOOD_DARK)
    picture.rect(8, 8, width - 8, height - 8, (236, 222, 186))
    picture.text((width - Picture.text_width("FIND", 6)) // 2, 40, "FIND", 6, (90, 60, 30))
    picture.rect(30, 100, width - 30, 104, (180, 150, 110))
    return picture


def study_key():
    picture = Picture(64, 28, (0, 0, 0, 0), alpha=True)
    brass, dark = (214, 172, 60, 255), (120, 90, 30, 255)
    picture.disc(13, 14, 12, dark)
    picture.disc(13, 14, 10, brass)
    picture.disc(13, 14, 5, (0, 0, 0, 0))
    picture.rect(24, 11, 62, 17, brass)
    picture.rect(48, 17, 53, 26, brass)
    picture.rect(57, 17, 62, 24, brass)
    return picture


def study_candle():
    picture = Picture(28, 72, (0, 0, 0, 0), alpha=True)
    picture.rect(2, 64, 26, 72, (190, 150, 70, 255))
    picture.rect(7, 24, 21, 64, (244, 240, 222, 255))
    picture.rect(13, 18, 15, 24, (40, 30, 20, 255))
    picture.disc(14, 11, 6, (255, 170, 40, 255))
    picture.disc(14, 12, 3, (255, 240, 170, 255))
    return picture


def study_book():
    picture = Picture(44, 60, (0, 0, 0, 0), alpha=True)
    picture.rect(0, 0, 44, 60, (30, 90, 60, 255))
    picture.rect(4, 0, 44, 56, (44, 120, 80, 255))
    picture.rect(4, 14, 44, 18, (220, 190, 80, 255))
    picture.rect(4, 40, 44, 44, (220, 190, 80, 255))
    picture.disc(24, 29, 5, (220, 190, 80, 255))
    return picture


def study_cup():
    picture = Picture(52, 44, (0, 0, 0, 0), alpha=True)
    white, blue = (246, 246, 250, 255), (70, 110, 190, 255)
    picture.rect(4, 36, 48, 42, white)
    for row in range(30):
        half = 18 - row * 6 // 30
        picture.rect(22 - half, 4 + row, 22 + half, 5 + row, white)
    picture.rect(6, 12, 38, 16, blue)
    picture.disc(42, 18, 8, white)
    picture.disc(42, 18, 4, (0, 0, 0, 0))
    return picture


def study_quill():
    picture = Picture(24, 80, (0, 0, 0, 0), alpha=True)
    for y in range(60):
        half = int(10 * (1 - abs(y - 28) / 32.0))
        picture.rect(12 - half, y, 12 + half, y + 1, (236, 236, 244, 255))
    picture.rect(11, 4, 13, 80, (120, 110, 100, 255))
    picture.rect(10, 72, 14, 80, (40, 40, 60, 255))
    return picture


def study_spectacles():
    picture = Picture(64, 26, (0, 0, 0, 0), alpha=True)
    frame = (30, 26, 24, 255)
    for cx in (14, 50):
        picture.disc(cx, 14, 12, frame)
        picture.disc(cx, 14, 9, (200, 226, 240, 200))
    picture.rect(26, 10, 38, 13, frame)
    return picture


def study_seal():
    # The seal that flashes on a name once every thing of that name is found:
    # a red wax disc with a light tick, drawn around the disc's middle.
    size = 40
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    picture.disc(20, 20, 19, (120, 20, 20, 255))
    picture.disc(20, 20, 16, (176, 36, 32, 255))
    tick = (250, 226, 190, 255)
    for step in range(7):
        picture.rect(10 + step, 19 + step, 14 + step, 23 + step, tick)
    for step in range(13):
        picture.rect(16 + step, 25 - step, 20 + step, 29 - step, tick)
    return picture


def cursor_punish():
    # The pointer while the player is punished for clicking at random: a
    # red ring crossed out, its middle the hot spot.
    size = 32
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    picture.disc(16, 16, 15, (200, 30, 30, 255))
    picture.disc(16, 16, 11, (0, 0, 0, 0))
    for step in range(22):
        picture.rect(5 + step, 5 + step, 9 + step, 9 + step, (200, 30, 30, 255))
    return picture


# The courtyard's four things to pick up (item objects of the courtyard's
# map, drawn over its ground) and their icons in the inventory bar, drawn
# larger on a see-through ground so that they fill the bar's slots.
def coin(size):
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    c, r = size // 2, size // 2 - 1
    picture.disc(c, c, r, (150, 110, 20, 255))
    picture.disc(c, c, r - max(2, size // 14), (232, 190, 60, 255))
    picture.disc(c, c, r // 2, (250, 220, 110, 255))
    picture.rect(c - max(1, size // 24), c - r // 2, c + max(1, size // 24) + 1, c + r // 2, (150, 110, 20, 255))
    return picture


def horseshoe(size):
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    iron, shine = (90, 92, 104, 255), (160, 164, 178, 255)
    c, r = size // 2, size // 2 - 1
    thick = max(4, size // 5)
    picture.disc(c, c, r, iron)
    picture.disc(c, c, r - thick, (0, 0, 0, 0))
    # Open at the bottom: the two heels stand straight.
    picture.rect(c - r + thick, c, c + r - thick + 1, size, (0, 0, 0, 0))
    picture.rect(c - r, c, c - r + thick, size - 1, iron)
    picture.rect(c + r - thick + 1, c, c + r + 1, size - 1, iron)
    for nail in range(3):
        picture.disc(c - r + thick // 2, c - r // 3 + nail * r // 2, max(1, size // 24), shine)
        picture.disc(c + r - thick // 2, c - r // 3 + nail * r // 2, max(1, size // 24), shine)
    return picture


def feather(size):
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    vane, shaft = (200, 70, 60, 255), (250, 230, 200, 255)
    # A vane along the diagonal from the lower left to the upper right.
    for step in range(size - 4):
        x, y = 2 + step, size - 3 - step
        half = int(size * 0.22 * (1 - abs(step - size * 0.55) / (size * 0.6)))
        for d in range(-half, half + 1):
            picture.put(x + d // 2, y + d // 2, vane)
            picture.put(x + d // 2 + 1, y + d // 2, vane)
    for step in range(size - 4):
        picture.put(2 + step, size - 3 - step, shaft)
        picture.put(3 + step, size - 3 - step, shaft)
    return picture


def acorn(size):
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    nut, cap, stem = (176, 112, 50, 255), (104, 70, 36, 255), (70, 46, 24, 255)
    c = size // 2
    picture.disc(c, size * 5 // 8, size * 3 // 10, nut)
    picture.rect(c - size * 3 // 10, size * 5 // 16, c + size * 3 // 10 + 1, size * 5 // 8, nut)
    picture.disc(c, size * 5 // 16, size * 3 // 8, cap)
    picture.rect(c - size * 3 // 8, size * 5 // 16, c + size * 3 // 8 + 1, size * 7 // 16, cap)
    picture.rect(c - size * 3 // 8 - 1, 0, c + size * 3 // 8 + 2, max(size // 8, 1), (0, 0, 0, 0))
    picture.rect(c - 1, 0, c + 2, size // 6 + 1, stem)
    return picture


# The courtyard's locked door and the key that opens it. The door (an
# active element of the courtyard's map) covers the doorway painted on the
# house; using the key on it switches it to its open picture, the dark
# hall behind the door leaf swung inwards.
KEY_BRASS = (214, 172, 60, 255)
KEY_EDGE = (112, 82, 26, 255)
DOOR_WOOD = (104, 62, 34, 255)
DOOR_WOOD_DARK = (72, 42, 24, 255)
DOOR_IRON = (46, 42, 44, 255)


def key(width, height):
    # A brass key lying on its side: the bow on the left, the shaft across
    # the middle and two bits hanging from its right end. The icon is square
    # (the bar's slots), so the key is drawn about the picture's middle row.
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    middle = height // 2
    radius = min(height // 2 - 1, width // 4)
    hole = max(2, radius // 3)
    thick = max(3, radius // 2)
    bow = radius + 1
    picture.disc(bow, middle, radius, KEY_EDGE)
    picture.disc(bow, middle, radius - 2, KEY_BRASS)
    picture.disc(bow, middle, hole, (0, 0, 0, 0))
    left, right = bow + radius - 2, width - 2
    picture.rect(left, middle - thick // 2 - 1, right + 1, middle + thick - thick // 2 + 1, KEY_EDGE)
    picture.rect(left, middle - thick // 2, right, middle + thick - thick // 2, KEY_BRASS)
    bit = max(3, thick * 2 // 3)
    for start in (right - 3 * bit, right - bit):
        picture.rect(start - 1, middle, start + bit + 1, middle + thick + bit + 1, KEY_EDGE)
        picture.rect(start, middle, start + bit, middle + thick + bit, KEY_BRASS)
    return picture


def door_locked():
    width, height = 80, 120
    picture = Picture(width, height, DOOR_WOOD_DARK, alpha=True)
    # Four planks, their seams darker, and two iron bands across them.
    for left in range(0, width, 20):
        picture.rect(left + 2, 2, left + 19, height, DOOR_WOOD)
    for top in (18, 92):
        picture.rect(0, top, width, top + 8, DOOR_IRON)
        for x in (8, 30, 50, 72):
            picture.disc(x, top + 4, 2, (120, 116, 120, 255))
    # The lock: a brass plate with a dark keyhole, on the right.
    picture.rect(56, 52, 72, 76, KEY_EDGE)
    picture.rect(58, 54, 70, 74, KEY_BRASS)
    picture.disc(64, 60, 3, (20, 16, 14, 255))
    picture.rect(63, 60, 66, 70, (20, 16, 14, 255))
    return picture


def door_open():
    width, height = 80, 120
    picture = Picture(width, height, (22, 16, 12, 255), alpha=True)
    # The hall behind: a dim floor and a warm light far inside.
    picture.rect(0, 96, width, height, (52, 38, 28, 255))
    picture.disc(46, 70, 16, (96, 70, 36, 255))
    picture.disc(46, 70, 8, (150, 112, 54, 255))
    # The door leaf swung inwards against the left post, seen edge on.
    picture.rect(0, 0, 14, height, DOOR_WOOD_DARK)
    picture.rect(2, 2, 12, height, DOOR_WOOD)
    for top in (18, 92):
        picture.rect(0, top, 14, top + 8, DOOR_IRON)
    return picture


def slot():
    # One slot of the inventory bar: a dark well with a lighter rim; the
    # item's icon is drawn over its middle.
    picture = Picture(80, 80, (0, 0, 0, 0), alpha=True)
    picture.rect(0, 0, 80, 80, (120, 88, 48, 255))
    picture.rect(3, 3, 77, 77, (58, 40, 26, 255))
    picture.rect(6, 6, 74, 74, (40, 28, 20, 235))
    return picture


def inventory_bar():
    # The bar that slides up from below the screen's bottom edge: a wooden
    # board with a gold edge; the slots and the slide arrows lie on it.
    picture = Picture(330, 100, (0, 0, 0, 0), alpha=True)
    picture.rect(0, 0, 330, 100, (226, 176, 44, 255))
    picture.rect(3, 3, 327, 100, (112, 70, 40, 255))
    for y in range(14, 100, 22):
        picture.rect(3, y, 327, y + 2, (96, 60, 34, 255))
    return picture


def slide_arrow(pointing_right):
    picture = Picture(22, 40, (0, 0, 0, 0), alpha=True)
    for row in range(40):
        half = 20 - abs(row - 20)
        if pointing_right:
            picture.rect(2, row, 2 + half, row + 1, (240, 204, 80, 255))
        else:
            picture.rect(20 - half, row, 20, row + 1, (240, 204, 80, 255))
    return picture


# The garden's sea shell, an item of the second item system: the pickup
# lying on the grass draws the small picture, and the item's own look, the
# larger one, is what lands in the HUD's pouch. A scallop: a fan of ribs,
# cream and pink by turns, opening upwards from its hinge near the bottom,
# with a scalloped rim and the two ears at the hinge. The middle rib runs
# up through the picture's middle, so its middle is cream.
SHELL_CREAM = (246, 222, 196, 255)
SHELL_PINK = (228, 150, 132, 255)
SHELL_EDGE = (166, 94, 78, 255)
SHELL_RIBS = 9


def shell(width, height):
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    first, spread = 20.0, 140.0
    rib_angle = spread / SHELL_RIBS
    # The fan is 2 sin 70 degrees of its reach wide and its reach high; it
    # stands in the middle of the picture.
    reach = min((width - 2) / (2 * math.sin(math.radians(90 - first))), height - 8.0)
    hinge_x, hinge_y = (width - 1) / 2, (height + reach) / 2
    for y in range(height):
        for x in range(width):
            dx, dy = x - hinge_x, hinge_y - y
            distance = (dx * dx + dy * dy) ** 0.5
            angle = math.degrees(math.atan2(dy, dx))
            if not first <= angle <= first + spread:
                continue
            rib, within = divmod(angle - first, rib_angle)
            # Each rib bulges out a little at its middle: the scalloped rim.
            bulge = math.sin(math.pi * within / rib_angle)
            edge = reach * (0.94 + 0.06 * bulge)
            if distance > edge:
                continue
            if distance > edge - 2 or within < 0.6 or within > rib_angle - 0.6:
                picture.put(x, y, SHELL_EDGE)
            else:
                picture.put(x, y, SHELL_CREAM if int(rib) % 2 == 0 else SHELL_PINK)
    # The two ears either side of the hinge, narrowing downwards.
    ear = max(3, width // 10)
    top = int(hinge_y) - 1
    for row in range(ear):
        half = 2 * ear - row
        picture.rect(int(hinge_x) - half, top + row, int(hinge_x) + half + 1, top + row + 1,
                     SHELL_EDGE if row in (0, ear - 1) else SHELL_PINK)
    return picture


def pouch():
    # The small leather pouch in the HUD's top-right corner (the second
    # item system's inventory): a round bag tied at its neck with a gold
    # cord, and a dark well in its belly where its one slot, 44 x 44 about
    # the belly's middle (40, 50), shows the item.
    width, height = 80, 84
    leather, dark = (132, 84, 46, 255), (88, 54, 30, 255)
    cord = (226, 176, 44, 255)
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    middle = width // 2
    picture.disc(middle, 50, 33, dark)
    picture.disc(middle, 50, 31, leather)
    # The neck, gathered above the belly, and its frill.
    picture.rect(middle - 12, 8, middle + 13, 20, dark)
    picture.rect(middle - 11, 9, middle + 12, 19, leather)
    for x in range(middle - 14, middle + 15, 5):
        picture.rect(x, 3, x + 3, 10, dark)
    picture.rect(middle - 15, 16, middle + 16, 20, cord)
    picture.disc(middle + 16, 22, 3, cord)
    # The well the slot lies on.
    picture.disc(middle, 50, 25, (64, 40, 24, 255))
    picture.disc(middle, 50, 23, (40, 26, 16, 255))
    return picture


# The garden's hunt, an interactive hidden-object scene: three small things
# lie about the grass (the pickups draw the small pictures), and the row of
# framed cells at the top of the screen waits for them, each cell showing
# the pale silhouette of the thing it waits for until the thing, drawn
# larger in the cell's size, has flown in. The cell-sized pictures keep a
# margin, so that the cell's frame shows around the thing.
HUNT_CELL = 84
HUNT_MARGIN = 12
HUNT_PALE = (232, 238, 226, 200)


def ellipse(picture, cx, cy, rx, ry, colour, top_half=False):
    for y in range(int(cy - ry), int(cy + ry) + 2):
        dy = (y - cy) / ry
        if abs(dy) > 1 or (top_half and y > cy):
            continue
        half = rx * (1 - dy * dy) ** 0.5
        for x in range(int(math.ceil(cx - half)), int(cx + half) + 1):
            picture.put(x, y, colour)


def hunt_box(width, height, margin):
    # The thing's box: the picture less its margin.
    return margin, margin, width - 2 * margin, height - 2 * margin


def ladybird(width, height, margin=0):
    # A red ladybird seen from above: its black head at the top, the split
    # between its wing cases and three black spots on each side.
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    left, top, w, h = hunt_box(width, height, margin)
    cx, cy = left + (w - 1) / 2, top + h * 0.56
    ellipse(picture, cx, top + h * 0.2, w * 0.24, h * 0.18, (24, 20, 20, 255))
    ellipse(picture, cx, cy, w * 0.48, h * 0.42, (110, 14, 18, 255))
    ellipse(picture, cx, cy, w * 0.48 - max(1, w // 28), h * 0.42 - max(1, h // 28), (206, 34, 38, 255))
    line = max(1, w // 40)
    picture.rect(int(cx) - line // 2, int(top + h * 0.2), int(cx) + line - line // 2 + 1, int(cy + h * 0.4),
                 (24, 20, 20, 255))
    spot = max(1, int(min(w, h) * 0.08))
    for dx, dy in ((0.22, -0.12), (0.3, 0.12), (0.18, 0.3)):
        for side in (-1, 1):
            picture.disc(int(cx + side * dx * w), int(cy + dy * h), spot, (24, 20, 20, 255))
    if w >= 40:
        for side in (-1, 1):
            picture.disc(int(cx + side * w * 0.1), int(top + h * 0.12), max(1, w // 30), (240, 240, 232, 255))
    return picture


def snail(width, height, margin=0):
    # A garden snail creeping to the right: its pale body along the bottom,
    # the head raised with two eye stalks, and a brown shell whose rings
    # wind in towards the middle.
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    left, top, w, h = hunt_box(width, height, margin)
    body, body_edge = (196, 180, 140, 255), (120, 104, 74, 255)
    ellipse(picture, left + w * 0.5, top + h * 0.84, w * 0.46, h * 0.13, body_edge)
    ellipse(picture, left + w * 0.5, top + h * 0.84, w * 0.46 - 1, h * 0.13 - 1, body)
    ellipse(picture, left + w * 0.84, top + h * 0.66, w * 0.12, h * 0.2, body)
    stalk = max(1, w // 30)
    for x_end, y_end in ((0.86, 0.12), (0.97, 0.2)):
        steps = int(h * 0.5)
        for step in range(steps):
            t = step / max(steps - 1, 1)
            x = left + w * (0.85 + (x_end - 0.85) * t)
            y = top + h * (0.6 + (y_end - 0.6) * t)
            picture.rect(int(x), int(y), int(x) + stalk, int(y) + 1, body_edge)
        picture.disc(int(left + w * x_end), int(top + h * y_end), max(1, w // 24), (40, 32, 26, 255))
    radius = min(w * 0.36, h * 0.4)
    sx, sy = left + w * 0.4, top + h * 0.46
    ring = max(1.5, radius / 4)
    shade = [(122, 70, 30, 255), (196, 132, 62, 255)]
    r, turn = radius, 0
    while r > 1:
        # Each ring sits a little off the last one: the shell's whorl.
        picture.disc(int(sx + (radius - r) * 0.25), int(sy + (radius - r) * 0.1), int(r), shade[turn % 2])
        r -= ring
        turn += 1
    return picture


def mushroom(width, height, margin=0):
    # A toadstool: a red cap with white dots over a cream stem.
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    left, top, w, h = hunt_box(width, height, margin)
    cx = left + (w - 1) / 2
    stem, gills = (242, 230, 204, 255), (196, 172, 138, 255)
    picture.rect(int(cx - w * 0.15), int(top + h * 0.46), int(cx + w * 0.15) + 1, top + h, stem)
    picture.rect(int(cx - w * 0.15), top + h - max(1, h // 24), int(cx + w * 0.15) + 1, top + h, gills)
    base = top + h * 0.5
    ellipse(picture, cx, base, w * 0.49, h * 0.48, (130, 20, 20, 255), top_half=True)
    ellipse(picture, cx, base, w * 0.49 - max(1, w // 28), h * 0.48 - max(1, h // 28), (212, 40, 36, 255),
            top_half=True)
    picture.rect(int(cx - w * 0.4), int(base), int(cx + w * 0.4) + 1, int(base) + max(1, h // 20), gills)
    dot = max(1, int(w * 0.07))
    for dx, dy in ((-0.26, 0.3), (0.0, 0.16), (0.25, 0.28), (-0.1, 0.36), (0.14, 0.4)):
        picture.disc(int(cx + dx * w), int(top + dy * h), dot, (250, 248, 240, 255))
    return picture


def rounded_box(width, height, radius, rim, fill, rim_width):
    # A box with rounded corners: the rim colour all round, the fill inside
    # it, and clear outside the corners' arcs.
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)

    def inside(x, y, inset):
        # The pixel's middle within the box shrunk by inset on every side.
        r = max(radius - inset, 0)
        cx = min(max(x + 0.5, inset + r), width - inset - r)
        cy = min(max(y + 0.5, inset + r), height - inset - r)
        dx, dy = x + 0.5 - cx, y + 0.5 - cy
        if not (inset <= x + 0.5 <= width - inset and inset <= y + 0.5 <= height - inset):
            return False
        return dx * dx + dy * dy <= r * r

    for y in range(height):
        for x in range(width):
            if inside(x, y, rim_width):
                picture.put(x, y, fill)
            elif inside(x, y, 0):
                picture.put(x, y, rim)
    return picture


def comment_box():
    # The box of the protagonist's remarks in the HUD, under the fireflies'
    # counter: a dark night blue, a little see-through, in a thin gold rim
    # like the in-game menu's. The remark's label lies over its middle.
    return rounded_box(330, 48, 12, (196, 140, 44, 255), (16, 20, 40, 224), 2)


def context_back():
    # What the HUD's cursor-context label draws behind the name of what the
    # pointer is over: a small dark rounded plate with a light gold edge,
    # stretched round the text.
    return rounded_box(24, 24, 8, (240, 204, 80, 255), (20, 24, 44, 240), 2)


def silhouette(picture):
    # The thing's outline in one pale tone: what the cell shows while it
    # waits for the thing.
    pale = Picture(picture.width, picture.height, (0, 0, 0, 0), alpha=True)
    for y in range(picture.height):
        for x in range(picture.width):
            if picture.rows[y][4 * x + 3] > 0:
                pale.put(x, y, HUNT_PALE)
    return pale


def hunt_cell():
    # One cell of the hunt's row: a wooden frame with a thin gold line inside
    # it around a dark leafy green, a little see-through.
    size = HUNT_CELL
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    picture.rect(0, 0, size, size, (104, 70, 40, 255))
    picture.rect(3, 3, size - 3, size - 3, (226, 176, 44, 255))
    picture.rect(5, 5, size - 5, size - 5, (34, 58, 40, 230))
    return picture


# The window of the pale house across the courtyard and its close-up: the
# small window is a zoom switcher of the courtyard's map (its picture is also
# the glow that lights up under the pointer); a click opens the close-up, a
# zoom content shown in the zoom scene's "Zoom" frame (a wooden frame with a
# gold line and a round close button on its corner) over the blurred
# courtyard. The flower pot and the cat are pictures of their own, laid over
# the close-up's picture.
WINDOW_WOOD = (104, 70, 40, 255)
WINDOW_WOOD_DARK = (72, 46, 26, 255)
WINDOW_GLASS = (58, 66, 96, 255)
WINDOW_GLASS_LIGHT = (96, 108, 146, 255)
WINDOW_WALL = (196, 186, 160, 255)
CLOSEUP_WIDTH, CLOSEUP_HEIGHT = 560, 420
ZOOM_FRAME_RIM = 20


def window_panes(picture, left, top, right, bottom, bar, glow):
    # Glass in a wooden frame, split into four panes by a cross of bars; a
    # warm lamp glows in the room behind, and a pale streak of light lies on
    # each upper pane.
    picture.rect(left, top, right, bottom, WINDOW_WOOD)
    inner = (left + bar, top + bar, right - bar, bottom - bar)
    picture.rect(*inner, WINDOW_GLASS)
    lamp_x, lamp_y = left + (right - left) * 2 // 3, top + (bottom - top) * 3 // 5
    for radius, colour in ((glow, (120, 100, 86, 255)), (glow * 2 // 3, (186, 150, 92, 255)),
                           (glow // 3, (250, 214, 130, 255))):
        picture.disc(lamp_x, lamp_y, radius, colour)
    middle_x, middle_y = (left + right) // 2, (top + bottom) // 2
    picture.rect(middle_x - bar // 2, top, middle_x + bar - bar // 2, bottom, WINDOW_WOOD)
    picture.rect(left, middle_y - bar // 2, right, middle_y + bar - bar // 2, WINDOW_WOOD)
    streak = max(2, bar // 2)
    for pane_left in (inner[0], middle_x + bar - bar // 2):
        for step in range((middle_y - inner[1]) // 2):
            x = pane_left + streak + step
            picture.rect(x, inner[1] + streak + step, x + streak, inner[1] + streak + step + 1, WINDOW_GLASS_LIGHT)


def window():
    # The courtyard's window: its frame and glass, shutters folded back on
    # each side and a sill beneath, see-through around them.
    width, height = 64, 80
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    for left in (0, width - 10):
        picture.rect(left, 4, left + 10, 66, (70, 110, 84, 255))
        for top in range(10, 66, 12):
            picture.rect(left + 2, top, left + 8, top + 2, (50, 84, 62, 255))
    window_panes(picture, 12, 4, width - 12, 68, 4, 12)
    picture.rect(6, 68, width - 6, 76, WINDOW_WOOD_DARK)
    picture.rect(8, 68, width - 8, 72, WINDOW_WOOD)
    return picture


def window_closeup():
    # The same window seen up close, filling the frame: the house's pale
    # wall, the shutters, the glass with the lamp inside, the curtains and
    # the deep sill that the flower pot and the cat stand on.
    width, height = CLOSEUP_WIDTH, CLOSEUP_HEIGHT
    picture = Picture(width, height, WINDOW_WALL)
    for y in range(24, height, 48):
        picture.rect(0, y, width, y + 2, (182, 172, 146, 255))
    for left in (40, width - 120):
        picture.rect(left, 30, left + 80, 330, (70, 110, 84, 255))
        for top in range(48, 330, 34):
            picture.rect(left + 8, top, left + 72, top + 6, (50, 84, 62, 255))
    window_panes(picture, 130, 30, width - 130, 330, 16, 60)
    for left, right in ((146, 178), (width - 178, width - 146)):
        picture.rect(left, 46, right, 314, (150, 52, 48, 255))
        for x in range(left + 6, right, 10):
            picture.rect(x, 46, x + 2, 314, (120, 38, 36, 255))
    picture.rect(100, 330, width - 100, 360, WINDOW_WOOD)
    picture.rect(100, 330, width - 100, 336, (150, 104, 62, 255))
    picture.rect(110, 360, width - 110, 372, WINDOW_WOOD_DARK)
    return picture


def flower_pot():
    # A terracotta pot with a red geranium, standing on the window's sill.
    width, height = 80, 120
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    green, dark_green = (60, 130, 60, 255), (40, 96, 44, 255)
    picture.rect(38, 30, 42, 80, dark_green)
    for cx, cy in ((26, 58), (54, 50), (30, 40)):
        ellipse(picture, cx, cy, 12, 6, green)
    for cx, cy in ((40, 24), (28, 18), (52, 18), (34, 8), (46, 8)):
        picture.disc(cx, cy, 9, (200, 50, 56, 255))
    picture.disc(40, 16, 5, (236, 110, 96, 255))
    for row in range(40):
        half = 22 - row * 6 // 40
        picture.rect(40 - half, 80 + row, 40 + half, 81 + row, (188, 96, 60, 255))
    picture.rect(14, 80, 66, 88, (160, 78, 48, 255))
    return picture


def cat():
    # A grey cat asleep on the sill, curled up: its body, its head with two
    # ears resting on the front paws, and the tail round the front.
    width, height = 130, 80
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    fur, dark, light = (120, 120, 128, 255), (80, 80, 88, 255), (170, 170, 176, 255)
    ellipse(picture, 74, 50, 52, 28, fur)
    ellipse(picture, 84, 42, 30, 14, light)
    picture.disc(30, 50, 22, fur)
    for ear in (18, 42):
        for row in range(16):
            picture.rect(ear - 1 - row // 2, 18 + row, ear + 1 + row // 2, 19 + row, dark if row < 5 else fur)
    picture.disc(30, 48, 22, fur)
    picture.rect(19, 48, 27, 50, dark)
    picture.rect(33, 48, 41, 50, dark)
    picture.disc(30, 56, 3, (200, 130, 130, 255))
    ellipse(picture, 70, 74, 54, 5, dark)
    return picture


def zoom_frame():
    # The frame around a close-up: dark wood with a thin gold line inside it,
    # see-through where the close-up lies.
    rim = ZOOM_FRAME_RIM
    width, height = CLOSEUP_WIDTH + 2 * rim, CLOSEUP_HEIGHT + 2 * rim
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    picture.rect(0, 0, width, height, (226, 176, 44, 255))
    picture.rect(2, 2, width - 2, height - 2, (72, 46, 26, 255))
    picture.rect(6, 6, width - 6, height - 6, (112, 70, 40, 255))
    picture.rect(rim - 4, rim - 4, width - rim + 4, height - rim + 4, (226, 176, 44, 255))
    picture.rect(rim, rim, width - rim, height - rim, (0, 0, 0, 0))
    return picture


def zoom_close(over):
    # The close-up's close button: a round wax-red button with a gold rim and
    # a light cross; brighter while the pointer is over it.
    size = 40
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    picture.disc(20, 20, 19, (236, 196, 96, 255) if over else (196, 140, 44, 255))
    picture.disc(20, 20, 16, (200, 60, 52, 255) if over else (160, 40, 36, 255))
    cross = (250, 236, 210, 255)
    for step in range(14):
        picture.rect(12 + step, 12 + step, 15 + step, 15 + step, cross)
        picture.rect(12 + step, 25 - step, 15 + step, 28 - step, cross)
    return picture


# The stone dial on the courtyard's ground, left of the fountain, and its
# close-up. In the courtyard the dial is a zoom switcher (its picture is also
# the glow that lights up under the pointer); its close-up, a zoom content
# shown in the same "Zoom" frame as the window's, lies on the paving: a dark
# round plinth with a bronze index at its top, and on it three stone rings
# (the pieces of a rings interactive object), each with a bronze mark. The
# rings turn about their middles; the dial is open when the three marks
# stand under the index. Each ring has its own hit mask (a one-bit BMP), so
# that a press on the stone of a ring takes that ring and not the box of the
# one inside it, a warm glow shown while it is held, and the first-time
# tutorial points at the outer ring with an arrow cut in three parts: its
# round tail and its head keep their length, its shaft stretches.
DIAL_PAVING = (150, 134, 110, 255)
DIAL_SEAM = (120, 106, 86, 255)
DIAL_PLINTH = (98, 90, 82, 255)
DIAL_PLINTH_RIM = (132, 122, 108, 255)
DIAL_BRONZE = (196, 140, 60, 255)
DIAL_BRONZE_DARK = (120, 80, 32, 255)
# Where the dial lies in the close-up (its middle) and the plinth's radius.
DIAL_CLOSEUP_AT = (400, 220)
DIAL_PLINTH_RADIUS = 142
# The rings: name, picture size, outer and inner radius of the stone, its
# colour and the darker colour of its edges and grooves.
DIAL_RINGS = (
    ("outer", 264, 130, 96, (176, 168, 152, 255), (128, 120, 106, 255)),
    ("middle", 184, 90, 58, (160, 150, 136, 255), (114, 106, 94, 255)),
    ("inner", 112, 54, 16, (144, 136, 124, 255), (100, 94, 84, 255)),
)
DIAL_SWITCHER_SIZE = 130
ARROW_WIDTH, ARROW_HEIGHT = 128, 32
# The arrow's texture cut: the tail ends and the head starts here (pixels;
# "Start UV" 0.1875 and "End UV" 0.6875 of the width).
ARROW_TAIL, ARROW_HEAD = 24, 88


def blend(colour, alpha):
    return tuple(colour[:3]) + (max(0, min(255, round(colour[3] * alpha))),)


def dial_ring(outer, inner, stone, groove):
    # A band of stone between the two radii, soft at its edges, with a
    # groove round its middle, a shallow tick every thirty degrees and a
    # bronze mark at the top pointing outwards: the ring's angle shows.
    size = 2 * outer + 4
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    c = (size - 1) / 2
    middle = (outer + inner) / 2
    for y in range(size):
        for x in range(size):
            dx, dy = x - c, y - c
            d = math.hypot(dx, dy)
            coverage = min(outer + 0.5 - d, d - (inner - 0.5), 1.0)
            if coverage <= 0.0:
                continue
            angle = math.atan2(dx, -dy)
            colour = stone
            if d > outer - 2.5 or d < inner + 2.5 or abs(d - middle) < 1.0:
                colour = groove
            nearest_tick = round(angle / (math.pi / 6)) * (math.pi / 6)
            if abs(angle - nearest_tick) * d < 1.0 and abs(d - middle) > 3:
                colour = groove
            # The mark: a wedge on the top, wide at the ring's inner edge.
            across = abs(angle) * d
            half = 3.0 + 9.0 * (outer - d) / (outer - inner)
            if abs(angle) < math.pi / 2 and across < half and inner + 3 < d < outer - 3:
                colour = DIAL_BRONZE if across < half - 1.5 else DIAL_BRONZE_DARK
            picture.put(x, y, blend(colour, coverage))
    return picture


def dial_glow(outer, inner):
    # The warm light over a held ring: strongest on its stone, fading six
    # pixels beyond each edge.
    size = 2 * outer + 4
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c)
            outside = max(d - outer, inner - d, 0.0)
            if outside >= 6.0 or d > c:
                continue
            strength = 0.45 * (1.0 - outside / 6.0) ** 1.5
            picture.put(x, y, (255, 226, 140, round(255 * strength)))
    return picture


def save_hitmap(path, width, height, inside):
    # A one-bit BMP stored top down with a black and a white palette entry:
    # a set bit (white) takes the pointer.
    stride = (width + 31) // 32 * 4
    rows = bytearray()
    for y in range(height):
        row = bytearray(stride)
        for x in range(width):
            if inside(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        rows += row
    header = struct.pack("<2sIHHI", b"BM", 62 + len(rows), 0, 0, 62)
    info = struct.pack("<IiiHHIIiiII", 40, width, -height, 1, 1, 0, len(rows), 2835, 2835, 2, 0)
    with open(path, "wb") as out:
        out.write(header + info + bytes((0, 0, 0, 0, 255, 255, 255, 0)) + bytes(rows))


def dial_hitmap(path, outer, inner):
    size = 2 * outer + 4
    c = (size - 1) / 2
    save_hitmap(path, size, size, lambda x, y: inner - 1 <= math.hypot(x - c, y - c) <= outer + 1)


def dial_closeup():
    # The paving seen up close (large slabs and their joints), the dark
    # plinth the rings lie on with its lighter rim, and the bronze index at
    # the plinth's top that the rings' marks are turned under.
    width, height = CLOSEUP_WIDTH, CLOSEUP_HEIGHT
    picture = Picture(width, height, DIAL_PAVING)
    for x in range(0, width, 180):
        picture.rect(x, 0, x + 8, height, DIAL_SEAM)
    for y in range(130, height, 180):
        picture.rect(0, y, width, y + 8, DIAL_SEAM)
    cx, cy = DIAL_CLOSEUP_AT
    picture.disc(cx, cy, DIAL_PLINTH_RADIUS, DIAL_PLINTH_RIM)
    picture.disc(cx, cy, DIAL_PLINTH_RADIUS - 5, DIAL_PLINTH)
    for row in range(9):
        half = 8 - row
        top = cy - DIAL_PLINTH_RADIUS + 1 + row
        picture.rect(cx - half, top, cx + half + 1, top + 1, DIAL_BRONZE if row < 7 else DIAL_BRONZE_DARK)
    return picture


def dial():
    # The dial as the courtyard shows it, small: the plinth and the three
    # rings' grooves, see-through around it.
    size = DIAL_SWITCHER_SIZE
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    c = (size - 1) / 2
    scale = (size / 2 - 1) / DIAL_PLINTH_RADIUS
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c) / scale
            if d > DIAL_PLINTH_RADIUS:
                continue
            colour = DIAL_PLINTH_RIM if d > DIAL_PLINTH_RADIUS - 10 else DIAL_PLINTH
            for _, _, outer, inner, stone, groove in DIAL_RINGS:
                if inner <= d <= outer:
                    colour = groove if d > outer - 6 or d < inner + 6 else stone
            picture.put(x, y, colour)
    return picture


def tutorial_arrow():
    # Cream with a dark outline, pointing right: a round knob (the tail),
    # an even shaft that the arrow stretches, and the head.
    picture = Picture(ARROW_WIDTH, ARROW_HEIGHT, (0, 0, 0, 0), alpha=True)
    ink, cream = (60, 40, 24, 255), (250, 238, 206, 255)
    mid = ARROW_HEIGHT // 2
    picture.disc(12, mid, 10, ink)
    picture.disc(12, mid, 7, cream)
    picture.rect(18, mid - 6, ARROW_HEAD, mid + 6, ink)
    picture.rect(18, mid - 3, ARROW_HEAD, mid + 3, cream)
    for x in range(ARROW_HEAD, ARROW_WIDTH):
        half = (ARROW_WIDTH - x) * 15 // (ARROW_WIDTH - ARROW_HEAD)
        picture.rect(x, mid - half, x + 1, mid + half + 1, ink)
        if half > 5 and x > ARROW_HEAD + 2:
            picture.rect(x, mid - half + 4, x + 1, mid + half - 3, cream)
    return picture


# The travel map and the mill. The map's pictures lie in the HUD: a dark veil
# over the location, the parchment with the roads, and on it the two places
# the player can travel between (map locations): the courtyard's house and
# the mill, with the red pin that marks where the player is.
MAP_WIDTH, MAP_HEIGHT = 800, 600
MAP_PLACE_WIDTH, MAP_PLACE_HEIGHT = 128, 104
# Where the two places stand on the parchment (their middles).
MAP_COURTYARD_AT = (250, 350)
MAP_MILL_AT = (560, 250)
MAP_INK = (92, 62, 34)


def map_parchment():
    # A sheet of old paper in a dark wooden frame with a thin gold line: the
    # stream winding down from the hills, the trees along it, and the road
    # of brown dots from the courtyard over the bridge to the mill.
    picture = Picture(MAP_WIDTH, MAP_HEIGHT, (104, 70, 40), alpha=True)
    picture.rect(6, 6, MAP_WIDTH - 6, MAP_HEIGHT - 6, (226, 176, 44))
    picture.rect(9, 9, MAP_WIDTH - 9, MAP_HEIGHT - 9, (232, 214, 168))
    for y in range(9, MAP_HEIGHT - 9, 4):
        # A faint grain across the sheet.
        shade = 222 + (y * 37 % 11)
        picture.rect(9, y, MAP_WIDTH - 9, y + 1, (shade, shade - 16, shade - 58))
    for cx, base, half, height in ((150, 200, 130, 70), (360, 180, 150, 90), (660, 160, 120, 60)):
        picture.hill(cx, base, half, height, (196, 184, 132))
    # The stream: from the top right down to the bottom left, a bend at
    # the mill.
    for y in range(40, MAP_HEIGHT - 20):
        x = 700 - (y - 40) * 0.7 + 40 * math.sin(y / 60.0)
        picture.rect(int(x) - 9, y, int(x) + 9, y + 1, (120, 160, 196))
        picture.rect(int(x) - 4, y, int(x) + 4, y + 1, (150, 190, 220))
    for tx, ty in ((120, 470), (170, 500), (430, 430), (470, 470), (660, 430), (700, 380), (380, 130)):
        picture.rect(tx - 2, ty, tx + 2, ty + 14, (110, 80, 46))
        picture.disc(tx, ty - 4, 12, (96, 140, 80))
    (x0, y0), (x1, y1) = MAP_COURTYARD_AT, MAP_MILL_AT
    steps = 26
    for step in range(1, steps):
        t = step / steps
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t - 40 * math.sin(math.pi * t)
        picture.disc(int(x), int(y), 4, (150, 106, 60))
    picture.text((MAP_WIDTH - Picture.text_width("MAP", 6)) // 2, 30, "MAP", 6, MAP_INK)
    return picture


def map_courtyard():
    # The courtyard as the map draws it: the pale house with its red roof
    # and door, a low wall and the fountain before it.
    width, height = MAP_PLACE_WIDTH, MAP_PLACE_HEIGHT
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    for row in range(30):
        half = 8 + row * 2
        picture.rect(width // 2 - half, 8 + row, width // 2 + half, 9 + row, (176, 92, 70))
    picture.rect(28, 38, width - 28, 84, (214, 204, 176))
    picture.rect(56, 58, 72, 84, (70, 44, 32))
    for left in (36, 84):
        picture.rect(left, 48, left + 10, 58, (96, 108, 146))
    picture.rect(10, 84, width - 10, 92, (150, 134, 110))
    picture.disc(width // 2, 96, 7, (140, 190, 230))
    return picture


def map_mill():
    # The mill: a timber house with a dark roof, its big wheel turning in the
    # stream beside it.
    width, height = MAP_PLACE_WIDTH, MAP_PLACE_HEIGHT
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    picture.rect(0, 88, width, 100, (120, 160, 196))
    for row in range(24):
        half = 6 + row * 2
        picture.rect(78 - half, 14 + row, 78 + half, 15 + row, (84, 64, 60))
    picture.rect(40, 38, 116, 90, (166, 120, 76))
    for x in range(44, 116, 12):
        picture.rect(x, 38, x + 2, 90, (130, 92, 56))
    picture.rect(70, 62, 86, 90, (70, 44, 32))
    cx, cy = 30, 66
    for y in range(cy - 26, cy + 27):
        for x in range(cx - 26, cx + 27):
            if 20 * 20 <= (x - cx) ** 2 + (y - cy) ** 2 <= 26 * 26:
                picture.put(x, y, (96, 70, 44))
    for angle in range(0, 180, 30):
        dx, dy = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        for r in range(-24, 25):
            picture.rect(int(cx + dx * r) - 1, int(cy + dy * r) - 1, int(cx + dx * r) + 2,
                         int(cy + dy * r) + 2, (96, 70, 44))
    picture.disc(cx, cy, 5, (60, 44, 30))
    return picture


def map_pin():
    # "You are here": a red pin with a pale dot, its point at the bottom
    # middle.
    width, height = 32, 40
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    for row in range(22):
        half = max(1, 11 - row // 2)
        picture.rect(width // 2 - half, 16 + row, width // 2 + half, 17 + row, (150, 24, 28))
    picture.disc(width // 2, 13, 12, (150, 24, 28))
    picture.disc(width // 2, 13, 10, (214, 46, 46))
    picture.disc(width // 2 - 2, 11, 4, (250, 220, 210))
    return picture


def map_veil():
    # The dark, see-through veil the map lays over the location behind it;
    # stretched over the whole screen.
    return Picture(16, 16, (12, 16, 36, 170), alpha=True)


def blackbar():
    # The HUD's black bars round a cut-scene; stretched across the screen.
    return Picture(16, 16, (6, 6, 10))


def mill():
    # The mill by the stream under a pale evening sky: green hills, the
    # timber house with its dark roof and, at its side, the big wheel in
    # the water.
    picture = Picture(1024, 768)
    picture.vertical_gradient((236, 170, 120), (246, 222, 180), 0, 440)
    picture.hill(220, 470, 380, 120, (110, 150, 84))
    picture.hill(820, 470, 360, 90, (96, 140, 76))
    picture.rect(0, 440, 1024, 768, (104, 150, 78))
    picture.rect(0, 560, 1024, 660, (80, 130, 180))
    for x in range(0, 1024, 48):
        picture.rect(x, 590 + (x // 48) % 3 * 18, x + 24, 594 + (x // 48) % 3 * 18, (150, 196, 230))
    for row in range(120):
        half = 40 + row * 2
        picture.rect(700 - half, 160 + row, 700 + half, 161 + row, (84, 64, 60))
    picture.rect(500, 280, 900, 580, (166, 120, 76))
    for x in range(508, 900, 28):
        picture.rect(x, 280, x + 4, 580, (130, 92, 56))
    picture.rect(660, 440, 740, 580, (70, 44, 32))
    for left in (540, 800):
        picture.rect(left, 340, left + 60, 400, (250, 214, 130))
        picture.rect(left + 28, 340, left + 32, 400, (130, 92, 56))
    cx, cy = 420, 500
    for y in range(cy - 150, cy + 151):
        for x in range(cx - 150, cx + 151):
            if 132 * 132 <= (x - cx) ** 2 + (y - cy) ** 2 <= 150 * 150:
                picture.put(x, y, (96, 70, 44))
    for angle in range(0, 180, 20):
        dx, dy = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        for r in range(-140, 141):
            picture.rect(int(cx + dx * r) - 3, int(cy + dy * r) - 3, int(cx + dx * r) + 4,
                         int(cy + dy * r) + 4, (96, 70, 44))
    picture.disc(cx, cy, 22, (60, 44, 30))
    picture.rect(0, 640, 1024, 660, (70, 118, 168))
    picture.text((1024 - Picture.text_width("MILL", 6)) // 2, 40, "MILL", 6, (90, 50, 30))
    return picture


# The extras screen: the card its pages lie on, the achievement's medal in
# its locked and unlocked looks, and the picture the credits roll shows.
EXTRAS_GOLD = (196, 140, 44, 255)
EXTRAS_NIGHT = (16, 20, 40, 246)


def extras_card(height):
    # A dark night-blue card in a gold rim, like the in-game menu's box;
    # the pages' widgets are laid over it (the achievements' card and the
    # taller one the credits roll through).
    return rounded_box(640, height, 18, EXTRAS_GOLD, EXTRAS_NIGHT, 3)


def medal(locked):
    # A round medal on a ribbon. Unlocked: gold on a red and blue ribbon.
    # Locked: the same medal in greys with a dark padlock on it.
    size = 96
    picture = Picture(size, size, (0, 0, 0, 0), alpha=True)
    left_strip = (110, 110, 118) if locked else (190, 40, 44)
    right_strip = (90, 90, 98) if locked else (44, 70, 160)
    for row in range(40):
        shift = row // 3
        picture.rect(22 + shift, row, 40 + shift, row + 1, left_strip)
        picture.rect(56 - shift, row, 74 - shift, row + 1, right_strip)
    rim, face, shine = ((96, 96, 104), (150, 150, 158), (176, 176, 184)) if locked else \
        ((150, 100, 20), (226, 176, 44), (246, 214, 110))
    picture.disc(48, 60, 32, rim)
    picture.disc(48, 60, 27, face)
    picture.disc(44, 55, 12, shine)
    if locked:
        dark = (40, 42, 52)
        # The shackle, then the body with its keyhole.
        picture.disc(48, 54, 11, dark)
        picture.disc(48, 54, 6, face)
        picture.rect(42, 54, 54, 60, face)
        picture.rect(35, 58, 61, 78, dark)
        picture.disc(48, 65, 3, face)
        picture.rect(47, 66, 50, 73, face)
    return picture


def credits_logo():
    # The demo's name beside a small full moon on a night-blue plate: the
    # picture of the credits' one image line.
    picture = rounded_box(256, 96, 14, EXTRAS_GOLD, (18, 28, 84, 255), 3)
    picture.disc(44, 48, 26, (240, 236, 214))
    picture.text(84, 24, "DEMO", 7, (240, 204, 80))
    return picture


# The letter on the window's sill in the close-up (an item object of the
# close-up) and its icon in the bar: a folded cream sheet with a red wax
# seal where its flaps meet.
LETTER_PAPER = (240, 228, 196, 255)
LETTER_FOLD = (196, 178, 140, 255)
LETTER_SEAL = (176, 40, 36, 255)


def letter(width, height):
    picture = Picture(width, height, (0, 0, 0, 0), alpha=True)
    top = (height - width * 3 // 5) // 2 if width * 3 // 5 < height else 0
    bottom = height - top
    picture.rect(0, top, width, bottom, LETTER_FOLD)
    picture.rect(1, top + 1, width - 1, bottom - 1, LETTER_PAPER)
    # The two flaps folded over the middle, drawn as their edges.
    middle = (top + bottom) // 2
    for x in range(1, width - 1):
        rise = (middle - top) * min(x, width - 1 - x) // (width // 2)
        picture.put(x, top + 1 + rise, LETTER_FOLD)
    picture.disc(width // 2, middle, max(3, width // 10), LETTER_SEAL)
    return picture


# The HUD's hint button: a round night-blue plate in a gold rim with a lit
# bulb, brighter while the pointer is over it and darker while pressed; the
# dark veil that covers it while it recharges and shrinks away as it fills
# again; and the soft glow that flies from the button to the hint and
# sparkles where it lands.
HINT_SIZE = 72
HINT_GLOW = 48


def hint_button(face, rim, bulb):
    picture = Picture(HINT_SIZE, HINT_SIZE, (0, 0, 0, 0), alpha=True)
    c = HINT_SIZE // 2
    picture.disc(c, c, c - 2, rim)
    picture.disc(c, c, c - 6, face)
    picture.disc(c, c - 6, 14, bulb)
    picture.rect(c - 6, c + 4, c + 7, c + 12, bulb)
    for row, (inset, colour) in enumerate(((6, (176, 176, 186, 255)), (5, (128, 128, 140, 255)),
                                           (6, (176, 176, 186, 255)), (4, (128, 128, 140, 255)))):
        picture.rect(c - inset, c + 12 + 3 * row, c + inset + 1, c + 15 + 3 * row, colour)
    picture.disc(c - 5, c - 11, 4, (255, 255, 240, 255))
    return picture


def hint_recharge():
    picture = Picture(HINT_SIZE, HINT_SIZE, (0, 0, 0, 0), alpha=True)
    picture.disc(HINT_SIZE // 2, HINT_SIZE // 2, HINT_SIZE // 2 - 2, (10, 12, 30, 176))
    return picture


def hint_glow():
    picture = Picture(HINT_GLOW, HINT_GLOW, (0, 0, 0, 0), alpha=True)
    c = (HINT_GLOW - 1) / 2
    for y in range(HINT_GLOW):
        for x in range(HINT_GLOW):
            d = math.hypot(x - c, y - c) / (HINT_GLOW / 2)
            if d < 1.0:
                picture.put(x, y, (255, 240, 170, round(255 * (1.0 - d) ** 1.5)))
    return picture


# The diary: the HUD's button (a red-brown book with gold-edged pages on a
# round gold-rimmed plate, brighter under the pointer), the soft gold ring
# that glows round it while the diary holds an objective not yet read, and
# the open book the diary shows over the location's dark veil, its two
# parchment pages taking the objectives.
DIARY_BUTTON = 72
DIARY_GLOW = 96
DIARY_BOOK_WIDTH = 800
DIARY_BOOK_HEIGHT = 560


def diary_button(face, rim, cover):
    picture = Picture(DIARY_BUTTON, DIARY_BUTTON, (0, 0, 0, 0), alpha=True)
    c = DIARY_BUTTON // 2
    picture.disc(c, c, c - 2, rim)
    picture.disc(c, c, c - 6, face)
    # The book, upright: its cover, the pages' edge on the right and a
    # gold clasp across the front.
    picture.rect(c - 16, c - 20, c + 14, c + 20, cover)
    picture.rect(c + 14, c - 18, c + 18, c + 18, (238, 226, 192, 255))
    picture.rect(c - 16, c - 20, c - 12, c + 20, (60, 24, 16, 255))
    picture.rect(c - 4, c - 3, c + 18, c + 3, rim)
    return picture


def diary_glow():
    picture = Picture(DIARY_GLOW, DIARY_GLOW, (0, 0, 0, 0), alpha=True)
    c = (DIARY_GLOW - 1) / 2
    for y in range(DIARY_GLOW):
        for x in range(DIARY_GLOW):
            # Brightest just outside the button's plate, fading both ways.
            d = abs(math.hypot(x - c, y - c) - 38.0) / 10.0
            if d < 1.0:
                picture.put(x, y, (255, 224, 120, round(230 * (1.0 - d) ** 2)))
    return picture


def diary_book():
    picture = rounded_box(DIARY_BOOK_WIDTH, DIARY_BOOK_HEIGHT, 16, (196, 140, 44, 255), (96, 40, 28, 255), 4)
    half = DIARY_BOOK_WIDTH // 2
    for left, right in ((24, half - 4), (half + 4, DIARY_BOOK_WIDTH - 24)):
        picture.rect(left, 20, right, DIARY_BOOK_HEIGHT - 20, (238, 226, 192, 255))
    # The pages darken towards the spine.
    for step in range(12):
        shade = (238 - 5 * (12 - step), 226 - 5 * (12 - step), 192 - 5 * (12 - step), 255)
        picture.rect(half - 4 - 12 + step, 20, half - 4 - 11 + step, DIARY_BOOK_HEIGHT - 20, shade)
        picture.rect(half + 4 + 11 - step, 20, half + 4 + 12 - step, DIARY_BOOK_HEIGHT - 20, shade)
    picture.rect(half - 4, 12, half + 4, DIARY_BOOK_HEIGHT - 12, (60, 24, 16, 255))
    return picture


# The courtyard's almanac, a small book lying on the paving: a
# leather cover with its title in gold, parchment pages that darken towards
# the spine, a drawing on every right-hand page (the sun, a rain cloud, the
# moon in a night sky) and a plain back cover. Every page is the same size,
# as the book's leaves fold about the spine.
ALMANAC_WIDTH = 100
ALMANAC_HEIGHT = 120
ALMANAC_LEATHER = (110, 52, 30)
ALMANAC_GOLD = (214, 170, 72)
ALMANAC_PARCHMENT = (238, 226, 192)


def almanac_cover(title):
    picture = Picture(ALMANAC_WIDTH, ALMANAC_HEIGHT, ALMANAC_LEATHER)
    # A gold line round the edge, a little in.
    inset, w, h = 4, ALMANAC_WIDTH, ALMANAC_HEIGHT
    for left, top, right, bottom in ((inset, inset, w - inset, inset + 2), (inset, h - inset - 2, w - inset, h - inset),
                                     (inset, inset, inset + 2, h - inset), (w - inset - 2, inset, w - inset, h - inset)):
        picture.rect(left, top, right, bottom, ALMANAC_GOLD)
    if title:
        width = Picture.text_width(title, 2)
        picture.text((ALMANAC_WIDTH - width) // 2, 34, title, 2, ALMANAC_GOLD)
        picture.disc(ALMANAC_WIDTH // 2, 84, 10, ALMANAC_GOLD)
    return picture


def almanac_page(spine_right):
    picture = Picture(ALMANAC_WIDTH, ALMANAC_HEIGHT, ALMANAC_PARCHMENT)
    for step in range(10):
        shade = tuple(c - 5 * (10 - step) for c in ALMANAC_PARCHMENT)
        x = ALMANAC_WIDTH - 1 - step if spine_right else step
        picture.rect(x, 0, x + 1, ALMANAC_HEIGHT, shade)
    return picture


def almanac_sun():
    picture = almanac_page(False)
    cx, cy = ALMANAC_WIDTH // 2, ALMANAC_HEIGHT // 2
    for ray in range(8):
        angle = ray * math.pi / 4
        for r in range(30, 42):
            x, y = cx + round(r * math.cos(angle)), cy + round(r * math.sin(angle))
            picture.rect(x - 1, y - 1, x + 2, y + 2, (236, 150, 40))
    picture.disc(cx, cy, 24, (246, 196, 64))
    return picture


def almanac_rain():
    picture = almanac_page(False)
    cx, cy = ALMANAC_WIDTH // 2, ALMANAC_HEIGHT // 2
    for x in range(cx - 26, cx + 27, 12):
        for drop in range(3):
            top = cy + 22 + drop * 14 + (x % 7)
            picture.rect(x, top, x + 2, top + 7, (70, 110, 190))
    for dx, dy, r in ((-18, 6, 14), (0, -4, 20), (18, 6, 14)):
        picture.disc(cx + dx, cy + dy, r, (150, 156, 170))
    picture.rect(cx - 32, cy + 6, cx + 33, cy + 20, (150, 156, 170))
    return picture


def almanac_moon():
    picture = almanac_page(False)
    cx, cy = ALMANAC_WIDTH // 2, ALMANAC_HEIGHT // 2
    picture.rect(cx - 38, cy - 38, cx + 38, cy + 38, (40, 48, 96))
    # A crescent: a pale disc with a night-coloured one over its right.
    picture.disc(cx + 8, cy, 22, (240, 236, 200))
    picture.disc(cx + 18, cy - 6, 20, (40, 48, 96))
    for x, y in ((cx - 26, cy - 26), (cx + 24, cy + 24), (cx - 20, cy + 28)):
        picture.rect(x, y, x + 2, y + 2, (240, 236, 200))
    return picture


def main():
    os.makedirs(GAME, exist_ok=True)
    cursor().save(os.path.join(GAME, "cursor.png"))
    cursor_use().save(os.path.join(GAME, "cursor_use.png"))
    cursor_look().save(os.path.join(GAME, "cursor_look.png"))
    cursor_hand().save(os.path.join(GAME, "cursor_hand.png"))
    bell().save(os.path.join(GAME, "bell.png"))
    main_menu().save(os.path.join(GAME, "mainmenu.png"))
    courtyard().save(os.path.join(GAME, "courtyard.png"))
    garden().save(os.path.join(GAME, "garden.png"))
    lantern().save(os.path.join(GAME, "lantern.png"))
    lantern_glow().save(os.path.join(GAME, "lantern_glow.png"))
    firefly().save(os.path.join(GAME, "firefly.png"))
    button(200, 80, "PLAY", (40, 150, 70)).save(os.path.join(GAME, "play.png"))
    button(160, 64, "BACK", (160, 60, 50)).save(os.path.join(GAME, "back.png"))
    button(240, 64, "GARDEN", (60, 130, 60)).save(os.path.join(GAME, "to_garden.png"))
    button(200, 64, "STUDY", (150, 100, 50)).save(os.path.join(GAME, "to_study.png"))
    study().save(os.path.join(GAME, "study.png"))
    study_list().save(os.path.join(GAME, "study_list.png"))
    study_key().save(os.path.join(GAME, "study_key.png"))
    study_candle().save(os.path.join(GAME, "study_candle.png"))
    study_book().save(os.path.join(GAME, "study_book.png"))
    study_cup().save(os.path.join(GAME, "study_cup.png"))
    study_quill().save(os.path.join(GAME, "study_quill.png"))
    study_spectacles().save(os.path.join(GAME, "study_spectacles.png"))
    study_seal().save(os.path.join(GAME, "study_seal.png"))
    cursor_punish().save(os.path.join(GAME, "cursor_punish.png"))
    menu_panel().save(os.path.join(GAME, "menu.png"))
    name_field().save(os.path.join(GAME, "name_field.png"))
    menu_corner().save(os.path.join(GAME, "menu_corner.png"))
    menu_edge(True).save(os.path.join(GAME, "menu_edge_h.png"))
    menu_edge(False).save(os.path.join(GAME, "menu_edge_v.png"))
    menu_button((40, 150, 70), (20, 90, 40)).save(os.path.join(GAME, "play_up.png"))
    menu_button((70, 188, 100), (240, 204, 80)).save(os.path.join(GAME, "play_over.png"))
    menu_button((28, 112, 52), (240, 204, 80), 3).save(os.path.join(GAME, "play_down.png"))
    for name, draw, scene_size in (("coin", coin, 40), ("horseshoe", horseshoe, 56), ("feather", feather, 60),
                                   ("acorn", acorn, 40)):
        draw(scene_size).save(os.path.join(GAME, name + ".png"))
        draw(64).save(os.path.join(GAME, name + "_icon.png"))
    key(56, 28).save(os.path.join(GAME, "key.png"))
    key(64, 64).save(os.path.join(GAME, "key_icon.png"))
    door_locked().save(os.path.join(GAME, "door_locked.png"))
    door_open().save(os.path.join(GAME, "door_open.png"))
    slot().save(os.path.join(GAME, "slot.png"))
    inventory_bar().save(os.path.join(GAME, "inventory_bar.png"))
    slide_arrow(False).save(os.path.join(GAME, "slide_left.png"))
    slide_arrow(True).save(os.path.join(GAME, "slide_right.png"))
    shell(48, 40).save(os.path.join(GAME, "shell.png"))
    shell(64, 64).save(os.path.join(GAME, "shell_icon.png"))
    pouch().save(os.path.join(GAME, "pouch.png"))
    hunt_cell().save(os.path.join(GAME, "hunt_cell.png"))
    comment_box().save(os.path.join(GAME, "comment_box.png"))
    context_back().save(os.path.join(GAME, "context_back.png"))
    for name, draw, width, height in (("ladybird", ladybird, 28, 24), ("snail", snail, 40, 30),
                                      ("mushroom", mushroom, 32, 36)):
        draw(width, height).save(os.path.join(GAME, name + ".png"))
        icon = draw(HUNT_CELL, HUNT_CELL, HUNT_MARGIN)
        icon.save(os.path.join(GAME, name + "_icon.png"))
        silhouette(icon).save(os.path.join(GAME, name + "_help.png"))
    window().save(os.path.join(GAME, "window.png"))
    window_closeup().save(os.path.join(GAME, "window_closeup.png"))
    flower_pot().save(os.path.join(GAME, "flower_pot.png"))
    cat().save(os.path.join(GAME, "cat.png"))
    zoom_frame().save(os.path.join(GAME, "zoom_frame.png"))
    zoom_close(False).save(os.path.join(GAME, "zoom_close.png"))
    zoom_close(True).save(os.path.join(GAME, "zoom_close_over.png"))
    dial().save(os.path.join(GAME, "dial.png"))
    dial_closeup().save(os.path.join(GAME, "dial_closeup.png"))
    for name, _, outer, inner, stone, groove in DIAL_RINGS:
        dial_ring(outer, inner, stone, groove).save(os.path.join(GAME, "dial_" + name + ".png"))
        dial_glow(outer, inner).save(os.path.join(GAME, "dial_" + name + "_glow.png"))
        dial_hitmap(os.path.join(GAME, "dial_" + name + "_hit.bmp"), outer, inner)
    tutorial_arrow().save(os.path.join(GAME, "tutorial_arrow.png"))
    button(128, 56, "MAP", (60, 90, 160)).save(os.path.join(GAME, "to_map.png"))
    map_parchment().save(os.path.join(GAME, "map.png"))
    map_courtyard().save(os.path.join(GAME, "map_courtyard.png"))
    map_mill().save(os.path.join(GAME, "map_mill.png"))
    map_pin().save(os.path.join(GAME, "map_here.png"))
    map_veil().save(os.path.join(GAME, "map_veil.png"))
    blackbar().save(os.path.join(GAME, "blackbar.png"))
    button(160, 64, "SKIP", (110, 70, 140)).save(os.path.join(GAME, "skip.png"))
    mill().save(os.path.join(GAME, "mill.png"))
    extras_card(300).save(os.path.join(GAME, "extras_card.png"))
    extras_card(590).save(os.path.join(GAME, "credits_card.png"))
    medal(False).save(os.path.join(GAME, "medal.png"))
    medal(True).save(os.path.join(GAME, "medal_locked.png"))
    credits_logo().save(os.path.join(GAME, "credits_logo.png"))
    letter(52, 24).save(os.path.join(GAME, "letter.png"))
    letter(64, 64).save(os.path.join(GAME, "letter_icon.png"))
    hint_button((28, 44, 104, 255), (196, 140, 44, 255), (246, 214, 96, 255)).save(os.path.join(GAME, "hint.png"))
    hint_button((44, 64, 140, 255), (236, 196, 96, 255), (255, 236, 140, 255)).save(
        os.path.join(GAME, "hint_over.png"))
    hint_button((20, 32, 80, 255), (160, 112, 36, 255), (214, 180, 72, 255)).save(os.path.join(GAME, "hint_down.png"))
    hint_recharge().save(os.path.join(GAME, "hint_recharge.png"))
    hint_glow().save(os.path.join(GAME, "hint_glow.png"))
    diary_button((28, 44, 104, 255), (196, 140, 44, 255), (150, 52, 36, 255)).save(
        os.path.join(GAME, "diary_button.png"))
    diary_button((44, 64, 140, 255), (236, 196, 96, 255), (184, 70, 48, 255)).save(
        os.path.join(GAME, "diary_button_over.png"))
    diary_glow().save(os.path.join(GAME, "diary_glow.png"))
    diary_book().save(os.path.join(GAME, "diary_book.png"))
    almanac_cover("ALMANAC").save(os.path.join(GAME, "almanac_cover.png"))
    almanac_cover("").save(os.path.join(GAME, "almanac_back.png"))
    almanac_page(True).save(os.path.join(GAME, "almanac_page.png"))
    almanac_sun().save(os.path.join(GAME, "almanac_sun.png"))
    almanac_rain().save(os.path.join(GAME, "almanac_rain.png"))
    almanac_moon().save(os.path.join(GAME, "almanac_moon.png"))


if __name__ == "__main__":
    main()
