#!/usr/bin/env python3
"""Makes the game's sprite drawings: one SVG file per sprite name under
data/Sprites, and the "drawing" rows of data/DB_SpriteResourceSO.json that name
each sprite's file, size, nine-slice border and main colour.

The names come from tools/art/sprite_names.txt (one a line); the colours from
the palette in src/game/ui/GameLook.h. A name is drawn by the first recipe
whose words it holds (an icon, a button, a panel, a bar, ...), in the colour
its colour words give. Run from anywhere:

    python3 tools/art/make_drawings.py

A drawing made by hand instead needs only its SVG file and its row (add the
name to KEEP_BY_HAND so this script leaves it alone).
"""
import json
import math
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "data")
OUT = os.path.join(DATA, "Sprites")
TABLE = os.path.join(DATA, "DB_SpriteResourceSO.json")
NAMES = os.path.join(ROOT, "tools", "art", "sprite_names.txt")
LOOK = os.path.join(ROOT, "src", "game", "ui", "GameLook.h")

# The ranking page's backdrop and tab icon, the avatar frames, and the battle
# pass's seasonal keys.
KEEP_BY_HAND = {"bg_menu_rank", "icon_tab_Rank", "frame_avatar_0", "frame_avatar_1", "frame_avatar_2",
                "frame_avatar_3", "icon_key_halloween", "icon_key_noel"}


def read_palette():
    colours = {}
    with open(LOOK, encoding="utf-8") as f:
        for m in re.finditer(r"k(\w+)\s*=\s*0x([0-9A-Fa-f]{6})", f.read()):
            colours[m.group(1)] = "#" + m.group(2).lower()
    return colours


P = read_palette()


def shade(hex_colour, factor):
    """The colour darker (factor < 1) or lighter (factor > 1)."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor < 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


COLOUR_WORDS = [
    ("white", "#ffffff"), ("black", "#1e232b"), ("grey", P["ButtonGrey"]), ("gray", P["ButtonGrey"]),
    ("orange", P["ButtonOrange"]), ("yellow", P["Accent"]), ("golden", P["Accent"]), ("gold", P["Accent"]),
    ("pink", "#f07fb6"), ("purple", P["ButtonPurple"]), ("violet", P["ButtonPurple"]), ("red", P["ButtonRed"]),
    ("green", P["Button"]), ("cyan", P["Ticket"]), ("blue", P["ButtonBlue"]),
    ("very_hard", P["ButtonPurple"]), ("hard", P["ButtonRed"]), ("special", P["Accent"]), ("normal", P["Button"]),
    ("heart", P["Heart"]), ("ticket", P["Ticket"]), ("ice", P["Ice"]), ("freeze", P["Ice"]), ("frost", P["Ice"]),
]


def colour_of(name, default):
    name = name.lower()
    for word, colour in COLOUR_WORDS:
        if word in name:
            return colour
    return default


# ---- SVG pieces ---------------------------------------------------------

def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def rrect(x, y, w, h, r, fill, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" ry="%g" fill="%s"%s/>' % (x, y, w, h, r, r, fill, extra)


def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>' % (cx, cy, r, fill, extra)


def path(d, fill, extra=""):
    return '<path d="%s" fill="%s"%s/>' % (d, fill, extra)


def stroke(d, colour, width, extra=""):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, colour, width, extra))


def poly(points, fill, extra=""):
    return '<polygon points="%s" fill="%s"%s/>' % (" ".join("%g,%g" % p for p in points), fill, extra)


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---- icon glyphs, in a 128 x 128 box ------------------------------------

def coin(cx=64, cy=64, r=52):
    return (circle(cx, cy + 4, r, P["AccentDark"]) + circle(cx, cy, r, P["Accent"]) +
            circle(cx, cy, r * 0.68, "none", ' stroke="%s" stroke-width="%g"' % (P["AccentDark"], r * 0.1)) +
            poly(star_points(cx, cy, r * 0.42, r * 0.18), P["AccentDark"]))


HEART = ("M64 116 C22 86 6 62 6 40 C6 20 22 6 40 6 C52 6 60 14 64 24 C68 14 76 6 88 6 "
         "C106 6 122 20 122 40 C122 62 106 86 64 116 Z")


def heart(colour=None):
    colour = colour or P["Heart"]
    return (path(HEART, shade(colour, 0.7), ' transform="translate(0 4)"') + path(HEART, colour) +
            path("M30 30 C34 22 42 20 48 22", "none", ' stroke="#ffffff" stroke-width="8" stroke-linecap="round" '
                 'stroke-opacity="0.6"'))


def ticket():
    body = (rrect(10, 34, 108, 60, 10, shade(P["Ticket"], 0.7), ' transform="translate(0 4)"') +
            rrect(10, 34, 108, 60, 10, P["Ticket"]) +
            circle(10, 64, 10, shade(P["Ticket"], 0.55)) + circle(118, 64, 10, shade(P["Ticket"], 0.55)) +
            stroke("M84 42 V86", "#ffffff", 5, ' stroke-dasharray="6 6" stroke-opacity="0.8"') +
            poly(star_points(48, 64, 18, 8), "#ffffff"))
    return '<g transform="rotate(-14 64 64)">%s</g>' % body


def lock(colour):
    return (stroke("M40 60 V42 A24 24 0 0 1 88 42 V60", shade(colour, 0.6), 14) +
            rrect(22, 56, 84, 62, 14, shade(colour, 0.7), ' transform="translate(0 4)"') +
            rrect(22, 56, 84, 62, 14, colour) + circle(64, 82, 9, shade(colour, 0.45)) +
            rrect(60, 84, 8, 20, 3, shade(colour, 0.45)))


def check(colour="#ffffff", width=18):
    return stroke("M28 66 L54 92 L102 36", colour, width)


def on_disc(colour, glyph):
    return circle(64, 68, 58, shade(colour, 0.65)) + circle(64, 64, 58, colour) + glyph


def chest(colour):
    wood = shade(colour, 0.75)
    return (rrect(12, 56, 104, 62, 10, shade(wood, 0.7), ' transform="translate(0 4)"') +
            rrect(12, 56, 104, 62, 10, wood) + path("M12 60 V44 C12 24 36 14 64 14 C92 14 116 24 116 44 V60 Z", colour) +
            rrect(8, 54, 112, 12, 4, P["AccentDark"]) + rrect(52, 48, 24, 30, 6, P["Accent"]) +
            circle(64, 62, 5, P["AccentDark"]))


def gift(colour):
    return (rrect(16, 54, 96, 64, 8, colour) + rrect(10, 40, 108, 22, 6, shade(colour, 1.2)) +
            rrect(56, 40, 16, 78, 0, P["Accent"]) + path("M64 40 C50 14 26 20 38 38 Z", P["Accent"]) +
            path("M64 40 C78 14 102 20 90 38 Z", P["Accent"]))


def gear(colour="#ffffff"):
    teeth = "".join(rrect(56, 6, 16, 28, 4, colour, ' transform="rotate(%d 64 64)"' % a) for a in range(0, 360, 45))
    return teeth + circle(64, 64, 38, colour) + circle(64, 64, 16, shade(P["ButtonBlue"], 0.8))


def cross(colour="#ffffff", width=18):
    return stroke("M38 38 L90 90 M90 38 L38 90", colour, width)


def play(colour="#ffffff"):
    return poly([(46, 30), (100, 64), (46, 98)], colour, ' stroke="%s" stroke-width="8" stroke-linejoin="round"' % colour)


def pause(colour="#ffffff"):
    return rrect(36, 30, 20, 68, 6, colour) + rrect(72, 30, 20, 68, 6, colour)


def house(colour="#ffffff"):
    return (poly([(64, 16), (116, 62), (100, 62), (100, 112), (28, 112), (28, 62), (12, 62)], colour) +
            rrect(54, 78, 20, 34, 4, shade(P["ButtonBlue"], 0.8)))


def bag(colour="#ffffff"):
    return (stroke("M44 48 V36 A20 20 0 0 1 84 36 V48", colour, 10) + path("M20 46 H108 L100 116 H28 Z", colour) +
            circle(64, 80, 12, P["Accent"]))


def swords(colour="#ffffff"):
    blade = ('<g transform="rotate(%d 64 64)">' + rrect(58, 8, 12, 84, 5, colour) +
             rrect(44, 86, 40, 10, 4, P["Accent"]) + rrect(58, 94, 12, 26, 4, P["AccentDark"]) + "</g>")
    return blade % 40 + blade % -40


def shield(colour="#ffffff"):
    return (path("M64 8 L112 26 V60 C112 90 90 108 64 120 C38 108 16 90 16 60 V26 Z", colour) +
            poly(star_points(64, 62, 26, 11), P["Accent"]))


def map_pin(colour="#ffffff"):
    return (path("M64 120 C40 86 22 68 22 46 A42 42 0 0 1 106 46 C106 68 88 86 64 120 Z", colour) +
            circle(64, 46, 16, P["ButtonBlue"]))


def clock(colour):
    return (circle(64, 68, 54, shade(colour, 0.7)) + circle(64, 64, 54, colour) + circle(64, 64, 42, "#ffffff") +
            stroke("M64 64 V36 M64 64 L84 76", "#24303d", 8) + rrect(56, 2, 16, 14, 4, shade(colour, 0.7)))


def hat(colour):
    return (rrect(10, 92, 108, 18, 9, shade(colour, 0.7)) + rrect(32, 26, 64, 72, 10, colour) +
            rrect(32, 74, 64, 12, 0, P["ButtonRed"]))


def flame(colour):
    return (path("M64 120 C30 120 18 96 22 74 C26 54 44 46 46 22 C62 34 70 50 68 66 C76 60 80 52 80 44 "
                 "C98 60 108 80 104 96 C100 112 86 120 64 120 Z", colour) +
            path("M64 116 C50 116 44 104 48 92 C52 82 60 78 62 66 C74 78 82 90 78 102 C76 110 70 116 64 116 Z",
                 P["Accent"]))


def key(colour):
    return (circle(40, 64, 26, "none", ' stroke="%s" stroke-width="14"' % colour) + rrect(60, 57, 58, 14, 5, colour) +
            rrect(96, 66, 12, 22, 3, colour) + rrect(78, 66, 10, 16, 3, colour))


def bolt(colour):
    return poly([(74, 6), (30, 72), (60, 72), (50, 122), (98, 52), (68, 52)], colour)


def scissors(colour="#ffffff"):
    return (stroke("M50 84 L96 16 M78 84 L32 16", colour, 12) + circle(42, 100, 16, "none", ' stroke="%s" stroke-width="10"' %
                                                                        P["ButtonRed"]) +
            circle(86, 100, 16, "none", ' stroke="%s" stroke-width="10"' % P["ButtonRed"]))


def snowflake(colour="#ffffff"):
    arms = "".join(stroke("M64 14 V114 M50 24 L64 38 L78 24 M50 104 L64 90 L78 104", colour, 9,
                          ' transform="rotate(%d 64 64)"' % a) for a in (0, 60, 120))
    return arms


def swap_arrows(colour="#ffffff"):
    return (stroke("M22 44 H96", colour, 12) + poly([(92, 24), (118, 44), (92, 64)], colour) +
            stroke("M106 86 H32", colour, 12) + poly([(36, 66), (10, 86), (36, 106)], colour))


def hammer(colour="#ffffff"):
    return ('<g transform="rotate(-40 64 64)">' + rrect(56, 40, 16, 84, 6, P["AccentDark"]) +
            rrect(24, 14, 80, 36, 8, colour) + rrect(24, 14, 16, 36, 4, shade(colour, 0.75)) + "</g>")


def screen_play(colour):
    return (rrect(8, 22, 112, 80, 14, shade(colour, 0.7), ' transform="translate(0 4)"') + rrect(8, 22, 112, 80, 14, colour) +
            rrect(18, 32, 92, 60, 8, "#ffffff", ' fill-opacity="0.25"') + poly([(52, 42), (84, 62), (52, 82)], "#ffffff") +
            rrect(44, 106, 40, 8, 4, shade(colour, 0.7)))


def replay(colour="#ffffff"):
    return stroke("M100 64 A36 36 0 1 1 86 36", colour, 14) + poly([(74, 14), (110, 30), (80, 56)], colour)


def bomb(colour="#1e232b"):
    return (circle(58, 74, 44, colour) + circle(44, 60, 10, "#ffffff", ' fill-opacity="0.35"') +
            rrect(76, 22, 20, 24, 4, colour, ' transform="rotate(40 86 34)"') +
            stroke("M94 22 C102 12 110 14 116 8", P["ButtonOrange"], 6) + circle(116, 8, 6, P["Accent"]))


def info(colour="#ffffff"):
    return circle(64, 34, 10, colour) + rrect(55, 52, 18, 50, 6, colour)


def eye(colour="#ffffff"):
    return (path("M10 64 C34 28 94 28 118 64 C94 100 34 100 10 64 Z", colour) + circle(64, 64, 22, P["ButtonBlue"]) +
            circle(64, 64, 10, "#1e232b"))


def plus(colour="#ffffff"):
    return rrect(54, 20, 20, 88, 8, colour) + rrect(20, 54, 88, 20, 8, colour)


def arrow(colour="#ffffff"):
    return poly([(16, 50), (70, 50), (70, 22), (114, 64), (70, 106), (70, 78), (16, 78)], colour)


def arrow_left(colour="#ffffff"):
    return poly([(112, 50), (58, 50), (58, 22), (14, 64), (58, 106), (58, 78), (112, 78)], colour)


def download(colour="#ffffff"):
    return (rrect(54, 10, 20, 56, 6, colour) + poly([(28, 56), (100, 56), (64, 94)], colour) +
            rrect(16, 104, 96, 16, 6, colour))


def globe(colour):
    line = ' stroke="#ffffff" stroke-width="7" fill="none"'
    return (circle(64, 68, 54, shade(colour, 0.65)) + circle(64, 64, 54, colour) +
            '<ellipse cx="64" cy="64" rx="22" ry="54"%s/>' % line + stroke("M10 64 H118 M18 38 H110 M18 90 H110", "#ffffff", 7))


def price_tag(colour):
    return ('<g transform="rotate(-30 64 64)">' +
            path("M20 40 L52 14 H112 V114 H52 L20 88 Z", shade(colour, 0.7), ' transform="translate(0 4)"') +
            path("M20 40 L52 14 H112 V114 H52 L20 88 Z", colour) + circle(46, 64, 10, "#ffffff") +
            rrect(68, 46, 30, 10, 4, "#ffffff") + rrect(68, 72, 30, 10, 4, "#ffffff") + "</g>")


# The three places of a race, in gold, silver and bronze, with their number.
MEDAL_DIGITS = {"1": "M56 52 L68 44 V88", "2": "M52 52 C54 40 76 40 76 54 C76 66 52 74 52 88 H78",
                "3": "M52 46 H76 L62 62 C80 60 82 88 62 88 C56 88 52 86 50 82"}
MEDAL_COLOURS = {"1": "#f6c33b", "2": "#c3ccd6", "3": "#cd8a4a"}


def medal(place):
    colour = MEDAL_COLOURS.get(place, P["ButtonBlue"])
    digit = MEDAL_DIGITS.get(place, "")
    return (poly([(34, 4), (58, 4), (72, 44), (48, 44)], P["ButtonRed"]) +
            poly([(94, 4), (70, 4), (56, 44), (80, 44)], P["ButtonBlue"]) +
            circle(64, 76, 46, shade(colour, 0.65)) + circle(64, 72, 46, colour) +
            circle(64, 72, 34, "none", ' stroke="%s" stroke-width="5"' % shade(colour, 0.75)) +
            (stroke(digit, shade(colour, 0.45), 10, ' transform="translate(0 4)"') if digit else ""))


def trophy(colour):
    return (stroke("M30 30 C6 30 10 66 40 64 M98 30 C122 30 118 66 88 64", colour, 9) +
            path("M30 16 H98 V44 C98 70 82 82 64 82 C46 82 30 70 30 44 Z", colour) + rrect(56, 80, 16, 20, 3, colour) +
            rrect(36, 98, 56, 18, 5, shade(colour, 0.7)))


def boat(colour):
    return (path("M10 78 H118 L100 110 H28 Z", shade(colour, 0.7)) + rrect(60, 14, 8, 66, 3, "#6b4a2e") +
            poly([(70, 18), (112, 70), (70, 70)], "#ffffff") + poly([(58, 30), (58, 70), (24, 70)], shade("#ffffff", 0.85)))


def train(colour):
    return (rrect(14, 30, 100, 66, 14, colour) + rrect(26, 42, 30, 24, 5, "#ffffff") +
            rrect(70, 42, 30, 24, 5, "#ffffff") + rrect(8, 90, 112, 10, 5, shade(colour, 0.6)) +
            circle(38, 104, 12, "#24303d") + circle(90, 104, 12, "#24303d"))


def calendar(colour):
    body = rrect(14, 22, 100, 92, 14, "#ffffff") + path("M14 36 C14 28 20 22 28 22 H100 C108 22 114 28 114 36 V50 H14 Z", colour)
    for row in range(2):
        for col in range(3):
            body += rrect(30 + col * 26, 62 + row * 24, 16, 14, 3, shade(colour, 0.8))
    return body + rrect(36, 10, 10, 24, 5, "#24303d") + rrect(82, 10, 10, 24, 5, "#24303d")


def race_flag(colour):
    body = rrect(22, 12, 8, 106, 4, "#24303d")
    for row in range(3):
        for col in range(4):
            fill = "#24303d" if (row + col) % 2 == 0 else "#ffffff"
            body += '<rect x="%d" y="%d" width="18" height="16" fill="%s"/>' % (30 + col * 18, 16 + row * 16, fill)
    return body


def gem(colour):
    return (poly([(32, 18), (96, 18), (120, 48), (64, 116), (8, 48)], colour) +
            poly([(32, 18), (96, 18), (84, 48), (44, 48)], shade(colour, 1.35)) +
            poly([(8, 48), (44, 48), (64, 116)], shade(colour, 0.8)))


def rope_curl(colour):
    return stroke("M14 100 C34 40 60 110 74 60 C86 20 110 40 114 24", colour, 14) + circle(14, 100, 12, P["Accent"]) + \
        circle(114, 24, 12, P["Accent"])


def pin_head(colour):
    return rrect(58, 60, 12, 60, 5, "#b8c2cc") + circle(64, 46, 34, shade(colour, 0.7)) + circle(64, 42, 34, colour)


def cards(colour):
    return (rrect(18, 22, 64, 88, 10, shade(colour, 0.7), ' transform="rotate(-12 50 66)"') +
            rrect(46, 22, 64, 88, 10, colour, ' transform="rotate(10 78 66)"') +
            poly(star_points(80, 66, 20, 9), "#ffffff", ' transform="rotate(10 78 66)"'))


def skull(colour="#ffffff"):
    return (path("M64 10 C32 10 14 32 14 58 C14 76 24 86 34 90 V112 H94 V90 C104 86 114 76 114 58 C114 32 96 10 64 10 Z",
                 colour) + circle(44, 60, 14, "#1e232b") + circle(84, 60, 14, "#1e232b") +
            poly([(64, 72), (56, 88), (72, 88)], "#1e232b"))


def person(colour):
    return (circle(64, 64, 60, colour) + circle(64, 50, 22, "#ffffff", ' fill-opacity="0.9"') +
            path("M24 108 C28 80 100 80 104 108 C92 120 36 120 24 108 Z", "#ffffff", ' fill-opacity="0.9"'))


def glow(colour, w=256, h=256):
    return ('<defs><radialGradient id="g" cx="50%%" cy="50%%" r="50%%"><stop offset="0" stop-color="%s" stop-opacity="0.95"/>'
            '<stop offset="0.55" stop-color="%s" stop-opacity="0.35"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
            '</radialGradient></defs><ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#g)"/>'
            % (colour, colour, colour, w / 2, h / 2, w / 2, h / 2))


# Icons by the word their names hold, checked in order (longer words first).
ICONS = [
    ("clock", lambda c: clock(P["Accent"])),
    ("heart_unlimited", lambda c: heart() + stroke("M64 52 C52 36 34 44 40 58 C46 72 58 60 64 52 C70 44 82 32 88 46 "
                                                   "C94 60 76 68 64 52 Z", "#ffffff", 7)),
    ("unlimited_heart", None), ("infinity", None),
    ("heart_broken", lambda c: heart() + stroke("M64 26 L54 50 L72 66 L58 92", "#ffffff", 8)),
    ("heart", lambda c: heart()),
    ("gold_chest", lambda c: chest(P["Accent"]) + coin(64, 34, 16)),
    ("gold_pile", lambda c: coin(40, 82, 34) + coin(88, 82, 34) + coin(64, 46, 34)),
    ("chest", lambda c: chest(c if c != P["Panel"] else P["ButtonOrange"])),
    ("gift", lambda c: gift(c if c != P["Panel"] else P["ButtonRed"])),
    ("booster_scissor", lambda c: on_disc(P["ButtonPurple"], scissors())),
    ("booster_freeze", lambda c: on_disc(shade(P["Ice"], 0.75), snowflake())),
    ("booster_flip_board", lambda c: on_disc(P["ButtonOrange"], swap_arrows())),
    ("booster_shuffle", lambda c: on_disc(P["ButtonOrange"], swap_arrows())),
    ("booster_hammer", lambda c: on_disc(P["ButtonRed"], hammer())),
    ("building_hammer", lambda c: hammer(P["ButtonGrey"])),
    ("booster", lambda c: on_disc(P["ButtonPurple"], bolt(P["Accent"]))),
    ("ticket", lambda c: ticket()),
    ("lock_gold", lambda c: lock(P["Accent"])),
    ("lock", lambda c: lock(P["ButtonGrey"])),
    ("tick_green", lambda c: on_disc(P["Button"], check())),
    ("tick_white", lambda c: check("#ffffff", 22)),
    ("tick", lambda c: check(P["Button"], 22)),
    ("check", None),
    ("plus", lambda c: on_disc(P["Button"], plus())),
    ("arrow_left", lambda c: arrow_left()),
    ("arrow", lambda c: arrow(c if c != P["Panel"] else "#ffffff")),
    ("download", lambda c: download()),
    ("language", lambda c: globe(P["ButtonBlue"])),
    ("price_tag", lambda c: price_tag(P["ButtonPurple"])),
    ("key", lambda c: key(P["Accent"])),
    ("watch", None),
    ("hat", lambda c: hat(P["Accent"])),
    ("streak", lambda c: flame(P["ButtonOrange"])),
    ("skull", lambda c: skull()),
    ("crystal", lambda c: gem(P["ButtonPurple"])),
    ("cup", lambda c: trophy(P["Accent"])),
    ("rope", lambda c: rope_curl(P["ButtonRed"])),
    ("pin", lambda c: pin_head(P["ButtonBlue"])),
    ("boat", lambda c: boat(P["ButtonBlue"])),
    ("train", lambda c: train(P["ButtonRed"])),
    ("calendar", lambda c: calendar(P["ButtonBlue"])),
    ("event_race", lambda c: race_flag(P["ButtonBlue"])),
    ("card", lambda c: cards(P["ButtonBlue"])),
    ("collection", lambda c: cards(P["ButtonBlue"])),
    ("ads", lambda c: screen_play(P["ButtonOrange"])),
    ("ad_mark", None),
    ("gold", lambda c: coin()),
    ("star", lambda c: poly(star_points(64, 66, 60, 26), P["Accent"])),
    ("settings", lambda c: on_disc(P["ButtonBlue"], gear())),
    ("setting", None),
    ("shop", lambda c: bag()), ("pvp", lambda c: swords()), ("guild", lambda c: shield()),
    ("journey", lambda c: map_pin()), ("home", lambda c: house()),
    ("close", lambda c: on_disc(P["ButtonRed"], cross())),
    ("pause", lambda c: on_disc(P["ButtonBlue"], pause())),
    ("replay", lambda c: replay()),
    ("play", lambda c: play()),
    ("info", lambda c: on_disc(P["ButtonBlue"], info())),
    ("eye", lambda c: on_disc(P["ButtonBlue"], eye())),
    ("confirm", lambda c: on_disc(P["Button"], check())),
    ("cancel", lambda c: on_disc(P["ButtonRed"], cross())),
    ("ice_ball", lambda c: circle(64, 64, 58, P["Ice"]) + snowflake(shade(P["Ice"], 0.6))),
    ("bomb", lambda c: bomb()),
    ("feature_ice", lambda c: on_disc(shade(P["Ice"], 0.75), snowflake())),
    ("door", lambda c: on_disc("#8a5a34", rrect(36, 24, 56, 84, 8, "#c58a52") + circle(80, 68, 6, P["Accent"]))),
    ("grass", lambda c: on_disc(P["Button"], stroke("M40 100 L48 40 M64 100 V28 M88 100 L80 40", "#ffffff", 10))),
    ("holder", lambda c: on_disc(P["ButtonPurple"], circle(64, 64, 26, "none", ' stroke="#ffffff" stroke-width="12"'))),
    ("notification", lambda c: on_disc(P["Warning"], rrect(56, 26, 16, 52, 6, "#ffffff") + circle(64, 96, 9, "#ffffff"))),
    ("avatar", None),
]
ALIASES = {"unlimited_heart": "heart_unlimited", "infinity": "heart_unlimited", "check": "tick",
           "watch": "clock", "setting": "settings", "ad_mark": "ads"}
ICON_DRAW = {}
for word, draw in ICONS:
    if draw:
        ICON_DRAW[word] = draw


def find_icon(name):
    name = name.lower()
    for word, _ in ICONS:
        if word in name:
            word = ALIASES.get(word, word)
            return word, ICON_DRAW.get(word)
    return None, None


# ---- recipes: (svg, size, border, main colour) --------------------------

def icon_picture(name, glyph):
    return svg(128, 128, glyph(colour_of(name, P["Panel"]))), (128, 128), None, P["Accent"]


def button(name, colour):
    w, h, r = 240, 120, 40
    body = (rrect(0, 10, w, h - 10, r, shade(colour, 0.65)) + rrect(0, 0, w, h - 12, r, colour) +
            rrect(14, 8, w - 28, 30, 15, "#ffffff", ' fill-opacity="0.22"'))
    return svg(w, h, body), (w, h), (48, 48, 48, 48), colour


def round_button(name, colour, glyph):
    return svg(128, 128, on_disc(colour, glyph)), (128, 128), None, colour


def panel(name, colour, edge=None):
    edge = edge or shade(colour, 0.6)
    body = rrect(0, 0, 240, 240, 48, edge) + rrect(8, 8, 224, 216, 42, colour)
    return svg(240, 240, body), (240, 240), (64, 64, 64, 64), colour


def plain(name, colour):
    return svg(64, 64, '<rect width="64" height="64" fill="%s"/>' % colour), (64, 64), (8, 8, 8, 8), colour


def bar(name, colour):
    body = rrect(0, 0, 120, 60, 26, shade(colour, 0.6)) + rrect(4, 4, 112, 50, 23, colour)
    return svg(120, 60, body), (120, 60), (28, 28, 28, 28), colour


def frame(name, colour):
    body = rrect(4, 4, 152, 152, 32, "none", ' stroke="%s" stroke-width="8"' % colour)
    return svg(160, 160, body), (160, 160), (40, 40, 40, 40), colour


# The journey's places: a sky, a sun and two rows of hills, each place in
# colours of its own.
LANDSCAPES = [("#9fd8ff", "#6cc24a", "#3f8f3a"), ("#8fc4ff", "#4a90c2", "#2f6a93"),
              ("#b7e3c5", "#3f8f5a", "#25603a"), ("#ffd9a0", "#e2b35c", "#b9821a"),
              ("#d6ecff", "#ffffff", "#9ab3c9"), ("#ffc6a8", "#c96f4a", "#8a4430"),
              ("#c9b8ff", "#7a66c9", "#4e3f8f"), ("#a8f0ff", "#35c0c9", "#1f7f86"),
              ("#ffe7f0", "#ec8ab0", "#b04a78"), ("#2a3566", "#4a5aa0", "#1b2450")]


def landscape(name, index):
    sky, near, far = LANDSCAPES[index % len(LANDSCAPES)]
    sun = "#fff4c2" if index % len(LANDSCAPES) != 9 else "#f2f2ff"
    body = ('<rect width="360" height="640" fill="%s"/>' % sky + circle(270, 150, 54, sun) +
            path("M0 420 Q90 330 180 400 T360 380 L360 640 L0 640 Z", far) +
            path("M0 500 Q120 430 230 500 T360 480 L360 640 L0 640 Z", near))
    return svg(360, 640, body), (360, 640), None, sky


def disc(name, colour):
    return svg(128, 128, circle(64, 64, 62, colour)), (128, 128), None, colour


def ring(name, colour):
    return svg(256, 256, circle(128, 128, 116, "none", ' stroke="%s" stroke-width="20"' % colour)), (256, 256), None, colour


def glow_picture(name, colour):
    return svg(256, 256, glow(colour)), (256, 256), None, colour


def ribbon(name, colour):
    body = (poly([(0, 30), (60, 30), (60, 110), (0, 110), (22, 70)], shade(colour, 0.6)) +
            poly([(360, 30), (300, 30), (300, 110), (360, 110), (338, 70)], shade(colour, 0.6)) +
            rrect(30, 10, 300, 84, 14, colour) + rrect(44, 18, 272, 18, 9, "#ffffff", ' fill-opacity="0.25"'))
    return svg(360, 120, body), (360, 120), (90, 40, 90, 40), colour


def switch(name, on):
    colour = P["Button"] if on else P["ButtonGrey"]
    knob = 122 if on else 58
    body = rrect(0, 0, 180, 100, 50, colour) + circle(knob, 50, 40, "#ffffff")
    return svg(180, 100, body), (180, 100), None, colour


def avatar(name):
    number = int(re.sub(r"\D", "", name) or 0)
    colours = [P["ButtonBlue"], P["Button"], P["ButtonOrange"], P["ButtonPurple"], P["ButtonRed"], P["Ticket"]]
    colour = colours[number % len(colours)]
    return svg(128, 128, person(colour)), (128, 128), None, colour


def door(name, colour):
    body = rrect(0, 0, 240, 240, 0, shade(colour, 0.8)) + "".join(
        rrect(0, y, 240, 6, 0, shade(colour, 0.65)) for y in range(40, 240, 60))
    return svg(240, 240, body), (240, 240), None, colour


# ---- lettering: the game's name and numbers, drawn as strokes ------------

# Letters in a 60 x 100 cell, digits in a 40 x 60 cell, as stroke paths.
LETTERS = {
    "R": "M4 100 V4 H34 C62 4 62 52 34 52 H4 M30 52 L58 100",
    "O": "M30 4 C-6 4 -6 96 30 96 C66 96 66 4 30 4 Z",
    "P": "M4 100 V4 H34 C62 4 62 52 34 52 H4",
    "E": "M56 4 H4 V96 H56 M4 50 H46",
    "U": "M4 4 V66 C4 104 56 104 56 66 V4",
    "Z": "M4 4 H56 L4 96 H56",
    "L": "M4 4 V96 H56",
}
DIGITS = {
    "0": "M20 2 C0 2 0 58 20 58 C40 58 40 2 20 2 Z",
    "1": "M8 14 L24 2 V58",
    "2": "M4 16 C6 -2 36 -2 36 17 C36 33 4 42 4 58 H38",
    "3": "M4 4 H36 L18 26 C40 24 42 58 18 58 C10 58 5 55 2 50",
    "4": "M28 58 V2 L2 42 H40",
    "5": "M36 2 H9 L5 27 C24 18 40 28 38 44 C36 61 10 61 2 52",
    "6": "M34 5 C10 -4 2 24 4 40 C6 63 38 61 38 42 C38 24 12 22 4 40",
    "7": "M2 2 H38 L14 58",
    "8": "M20 28 C2 28 2 2 20 2 C38 2 38 28 20 28 C0 28 0 58 20 58 C40 58 40 28 20 28 Z",
    "9": "M36 20 C34 40 8 40 6 20 C4 0 36 0 36 20 C38 44 30 58 8 58",
}


def rope_word(word, x, y, scale, colour, width=15):
    """A word written in rope: each letter a rope with a dark edge and a
    twist of light across it."""
    body = ""
    for i, ch in enumerate(word):
        d = LETTERS.get(ch)
        if d:
            place = ' transform="translate(%g %g) scale(%g)"' % (x + i * 76 * scale, y, scale)
            body += stroke(d, shade(colour, 0.5), width + 8, place)
            body += stroke(d, colour, width, place)
            body += stroke(d, "#ffffff", width * 0.4, place + ' stroke-dasharray="6 10" stroke-opacity="0.55"')
    return body


def number(text, x, y, height, colour, width=8):
    """Digits of text in a line, their box starting at (x, y)."""
    scale = height / 60.0
    body = ""
    for i, ch in enumerate(text):
        d = DIGITS.get(ch)
        if d:
            body += stroke(d, colour, width / scale, ' transform="translate(%g %g) scale(%g)"' % (x + i * 46 * scale, y, scale))
    return body


def logo():
    """The splash's logo: the game's name written in two ropes, a knot at
    each rope's start, on a plate of the panel's blue."""
    w, h = 640, 330
    body = (rrect(10, 18, w - 20, h - 28, 60, P["PanelEdge"]) + rrect(10, 10, w - 20, h - 30, 60, P["Panel"]) +
            rrect(30, 24, w - 60, 40, 20, "#ffffff", ' fill-opacity="0.12"'))
    body += rope_word("ROPE", 170, 40, 1.0, P["ButtonRed"])
    body += rope_word("PUZZLE", 112, 170, 0.92, P["Accent"])
    body += circle(120, 92, 24, shade(P["ButtonRed"], 0.5)) + circle(120, 88, 20, P["ButtonRed"])
    body += circle(82, 214, 24, shade(P["Accent"], 0.5)) + circle(82, 210, 20, P["Accent"])
    body += stroke("M120 108 C120 140 90 150 82 190", P["ButtonRed"], 10, ' stroke-opacity="0.8"')
    return svg(w, h, body), (w, h), None, P["Panel"]


# ---- the collection's topics and cards ----------------------------------

def knot_glyph(colour):
    return (stroke("M16 104 C16 30 112 30 112 66 C112 104 36 104 36 62 C36 22 104 16 114 30", shade(colour, 0.55), 20) +
            stroke("M16 104 C16 30 112 30 112 66 C112 104 36 104 36 62 C36 22 104 16 114 30", colour, 13) +
            stroke("M16 104 C16 30 112 30 112 66 C112 104 36 104 36 62 C36 22 104 16 114 30", "#ffffff", 4,
                   ' stroke-dasharray="5 9" stroke-opacity="0.6"'))


def tailor_glyph(colour):
    return (rrect(70, 64, 44, 56, 8, shade(colour, 0.7)) + rrect(66, 60, 52, 10, 4, P["Wood"]) +
            rrect(66, 114, 52, 10, 4, P["Wood"]) + stroke("M92 70 C60 40 30 70 22 20", colour, 5) +
            scissors("#5a6470"))


def comb_glyph(colour):
    teeth = "".join(rrect(24 + i * 12, 62, 7, 48, 3, colour) for i in range(7))
    return rrect(16, 26, 96, 40, 14, colour) + teeth + rrect(26, 34, 76, 10, 5, "#ffffff", ' fill-opacity="0.35"')


def fish_glyph(colour):
    return ('<ellipse cx="58" cy="64" rx="42" ry="28" fill="%s"/>' % colour +
            poly([(94, 64), (122, 38), (122, 90)], shade(colour, 0.75)) +
            path("M40 40 C52 20 74 22 82 40 Z", shade(colour, 0.75)) + circle(36, 58, 7, "#ffffff") +
            circle(36, 58, 3.5, "#1e232b") + stroke("M56 50 C64 60 64 70 56 80", shade(colour, 0.7), 4))


def leaf_glyph(colour):
    return (path("M20 108 C20 50 60 14 112 14 C112 70 76 108 20 108 Z", colour) +
            stroke("M24 104 C50 76 76 50 104 22", shade(colour, 0.6), 6) +
            stroke("M56 72 L54 46 M74 54 L84 36 M56 72 L80 78", shade(colour, 0.6), 4))


def cupcake_glyph(colour):
    return (path("M26 70 H102 L92 118 H36 Z", P["Wood"]) +
            stroke("M44 74 L48 116 M64 74 V116 M84 74 L80 116", shade(P["Wood"], 0.7), 4) +
            circle(40, 62, 18, colour) + circle(88, 62, 18, colour) + circle(64, 48, 24, colour) +
            circle(64, 20, 10, P["ButtonRed"]) + stroke("M64 12 C66 6 70 4 76 4", "#3f8f3a", 3))


def note_glyph(colour):
    return (path("M44 30 L104 16 V28 L44 42 Z", colour) + rrect(40, 30, 8, 66, 3, colour) +
            rrect(98, 16, 8, 66, 3, colour) + '<ellipse cx="34" cy="96" rx="16" ry="12" fill="%s"/>' % colour +
            '<ellipse cx="92" cy="82" rx="16" ry="12" fill="%s"/>' % colour)


def apple_glyph(colour):
    return (path("M64 36 C40 18 10 30 12 64 C14 98 40 120 64 110 C88 120 114 98 116 64 C118 30 88 18 64 36 Z", colour) +
            stroke("M64 38 C64 24 68 14 74 8", "#6b4a2e", 6) + path("M70 22 C82 6 102 10 104 14 C96 26 82 28 70 22 Z", P["Leaf"]) +
            '<ellipse cx="38" cy="56" rx="8" ry="14" fill="#ffffff" fill-opacity="0.35"/>')


def clover_glyph(colour):
    petal = path("M64 62 C40 60 30 30 46 22 C56 16 64 26 64 34 C64 26 72 16 82 22 C98 30 88 60 64 62 Z", colour)
    return (stroke("M64 64 C66 90 76 104 90 118", shade(colour, 0.6), 7) +
            "".join('<g transform="rotate(%d 64 64)">%s</g>' % (a, petal) for a in (0, 90, 180, 270)) +
            circle(64, 64, 7, shade(colour, 0.7)))


# One motif and one colour per topic of the collection, in its order.
TOPIC_ART = [(knot_glyph, P["ButtonOrange"], "#ffe3c2"), (tailor_glyph, P["ButtonRed"], "#ffd6d1"),
             (comb_glyph, P["ButtonPurple"], "#e6dcff"), (fish_glyph, P["ButtonBlue"], "#d4ecff"),
             (leaf_glyph, P["Leaf"], "#dcf5d2"), (cupcake_glyph, "#f07fb6", "#ffe0ef"),
             (note_glyph, P["Panel"], "#dde6f2"), (apple_glyph, P["ButtonRed"], "#fff0d0"),
             (clover_glyph, P["Button"], "#fff6c8")]
# The colours the cards of one topic take in turn, so no two of its cards look alike.
CARD_COLOURS = [None, P["ButtonBlue"], P["ButtonPurple"], P["Leaf"], P["ButtonOrange"], "#f07fb6", P["Ticket"],
                P["ButtonRed"], P["AccentDark"]]


def topic_cover(index):
    glyph, colour, back = TOPIC_ART[index % len(TOPIC_ART)]
    # Rays short enough to stay on the plate.
    rays = "".join(poly([(120, 120), (120 + 108 * math.cos(math.radians(a)), 120 + 108 * math.sin(math.radians(a))),
                         (120 + 108 * math.cos(math.radians(a + 15)), 120 + 108 * math.sin(math.radians(a + 15)))],
                        "#ffffff", ' fill-opacity="0.45"') for a in range(0, 360, 30))
    body = (rrect(0, 0, 240, 240, 42, shade(colour, 0.55)) + rrect(8, 8, 224, 224, 36, back) + rays +
            '<g transform="translate(36 32) scale(1.3)">%s</g>' % glyph(colour))
    return svg(240, 240, body), (240, 240), None, back


def card_face(number_on_card, topic, place):
    """A card: its topic's motif in a colour of its own on the topic's
    face, its number in the corner, a stripe of the topic's colour."""
    glyph, colour, back = TOPIC_ART[topic % len(TOPIC_ART)]
    tint = CARD_COLOURS[place % len(CARD_COLOURS)] or colour
    w, h = 180, 240
    dots = "".join(circle(20 + (i % 5) * 35, 70 + (i // 5) * 35, 4, shade(back, 0.85)) for i in range(20))
    digits = str(number_on_card)
    badge_w = 22 + 24 * len(digits)
    body = (rrect(0, 0, w, h, 24, shade(colour, 0.55)) + rrect(6, 6, w - 12, h - 12, 20, P["CardFace"]) +
            rrect(14, 40, w - 28, h - 80, 14, back) + dots +
            '<g transform="translate(26 60) scale(1.0)">%s</g>' % glyph(tint) +
            rrect(6, h - 34, w - 12, 28, 12, colour) +
            rrect(10, 8, badge_w, 40, 18, shade(colour, 0.55)) +
            number(digits, 22, 14, 28, "#ffffff", 6) +
            poly(star_points(w - 30, 26, 16, 7), P["Accent"]))
    return svg(w, h, body), (w, h), None, P["CardFace"]


def read_json(relative):
    try:
        with open(os.path.join(DATA, relative), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def card_places():
    """Sprite name of each card -> (its number, its topic, its place in the topic)."""
    document = read_json(os.path.join("Collection", "CollectionItemContainerSO.json"))
    sprites = {c.get("collectionCard"): c.get("cardSprite") for c in document.get("collectionCardDatas", [])}
    places = {}
    for topic in document.get("collectionTopicDatas", []):
        for place, card in enumerate(topic.get("collectionCards", [])):
            name = sprites.get(card)
            if name:
                places[name] = (int(re.sub(r"\D", "", name) or card + 1), topic.get("collectionTopic", 0), place)
    return places


CARDS = card_places()


# ---- avatars: an animal face for each avatar of the avatar table -------

def animal(kind):
    eyes = circle(46, 62, 7, "#1e232b") + circle(82, 62, 7, "#1e232b")
    faces = {
        "Fox": (P["ButtonOrange"], poly([(20, 20), (50, 40), (28, 62)], P["ButtonOrange"]) +
                poly([(108, 20), (78, 40), (100, 62)], P["ButtonOrange"]) + circle(64, 70, 40, P["ButtonOrange"]) +
                path("M30 74 C44 108 84 108 98 74 C84 84 44 84 30 74 Z", "#ffffff") + eyes + circle(64, 88, 6, "#1e232b")),
        "Cat": ("#9aa5b1", poly([(24, 22), (52, 42), (28, 64)], "#9aa5b1") + poly([(104, 22), (76, 42), (100, 64)], "#9aa5b1") +
                circle(64, 70, 40, "#9aa5b1") + eyes + poly([(58, 82), (70, 82), (64, 90)], "#f07fb6") +
                stroke("M24 84 H46 M24 94 L46 90 M104 84 H82 M104 94 L82 90", "#ffffff", 3)),
        "Owl": ("#8a5a34", circle(64, 66, 44, "#8a5a34") + circle(46, 60, 16, "#ffffff") + circle(82, 60, 16, "#ffffff") +
                circle(46, 60, 7, "#1e232b") + circle(82, 60, 7, "#1e232b") + poly([(58, 74), (70, 74), (64, 88)], P["Accent"]) +
                poly([(28, 26), (44, 36), (32, 46)], "#8a5a34") + poly([(100, 26), (84, 36), (96, 46)], "#8a5a34")),
        "Panda": ("#ffffff", circle(30, 34, 14, "#1e232b") + circle(98, 34, 14, "#1e232b") + circle(64, 68, 42, "#ffffff") +
                  '<ellipse cx="46" cy="62" rx="11" ry="14" fill="#1e232b"/><ellipse cx="82" cy="62" rx="11" ry="14" fill="#1e232b"/>' +
                  circle(46, 60, 4, "#ffffff") + circle(82, 60, 4, "#ffffff") + circle(64, 86, 6, "#1e232b")),
        "Frog": (P["Leaf"], circle(40, 38, 18, P["Leaf"]) + circle(88, 38, 18, P["Leaf"]) +
                 '<ellipse cx="64" cy="74" rx="46" ry="36" fill="%s"/>' % P["Leaf"] + circle(40, 38, 9, "#ffffff") +
                 circle(88, 38, 9, "#ffffff") + circle(40, 38, 4, "#1e232b") + circle(88, 38, 4, "#1e232b") +
                 stroke("M40 84 C52 96 76 96 88 84", "#1e232b", 4)),
        "Bear": (P["Wood"], circle(32, 32, 16, P["Wood"]) + circle(96, 32, 16, P["Wood"]) + circle(64, 68, 42, P["Wood"]) +
                 '<ellipse cx="64" cy="84" rx="18" ry="13" fill="#e8c49a"/>' + eyes + circle(64, 80, 6, "#1e232b")),
        "Rabbit": ("#ffffff", '<ellipse cx="46" cy="26" rx="10" ry="26" fill="#ffffff"/><ellipse cx="82" cy="26" rx="10" ry="26" fill="#ffffff"/>' +
                   '<ellipse cx="46" cy="26" rx="5" ry="18" fill="#f7b4cf"/><ellipse cx="82" cy="26" rx="5" ry="18" fill="#f7b4cf"/>' +
                   circle(64, 74, 38, "#ffffff") + circle(50, 70, 6, "#1e232b") + circle(78, 70, 6, "#1e232b") +
                   poly([(58, 82), (70, 82), (64, 90)], "#f07fb6")),
        "Penguin": ("#24303d", circle(64, 66, 46, "#24303d") + path("M64 40 C30 36 26 100 64 108 C102 100 98 36 64 40 Z", "#ffffff") +
                    circle(50, 62, 6, "#1e232b") + circle(78, 62, 6, "#1e232b") + poly([(56, 74), (72, 74), (64, 86)], P["ButtonOrange"])),
        "Tiger": (P["ButtonOrange"], circle(30, 32, 14, P["ButtonOrange"]) + circle(98, 32, 14, P["ButtonOrange"]) +
                  circle(64, 68, 42, P["ButtonOrange"]) +
                  stroke("M64 28 V40 M48 30 L52 42 M80 30 L76 42 M24 64 H36 M24 76 H34 M104 64 H92 M104 76 H94", "#1e232b", 5) +
                  '<ellipse cx="64" cy="86" rx="20" ry="14" fill="#ffffff"/>' + eyes + circle(64, 82, 6, "#1e232b")),
        "Koala": ("#9aa5b1", circle(26, 44, 22, "#9aa5b1") + circle(102, 44, 22, "#9aa5b1") + circle(26, 44, 12, "#f0d6e0") +
                  circle(102, 44, 12, "#f0d6e0") + circle(64, 70, 40, "#9aa5b1") + eyes +
                  '<ellipse cx="64" cy="82" rx="10" ry="14" fill="#1e232b"/>'),
    }
    colour, face = faces.get(kind, (None, None))
    return colour, face


def avatar_names():
    document = read_json(os.path.join("Items", "AvatarContainer.json"))
    return {row.get("icon"): row.get("itemName") for row in document.get("container", [])}


AVATARS = avatar_names()


# ---- skin tiles: drawn from each skin's own colours and pattern ---------

def rgb(values):
    r, g, b = (max(0, min(255, int(round(v * 255)))) for v in values[:3])
    return "#%02x%02x%02x" % (r, g, b)


def skin_rows(file):
    return read_json(os.path.join("Items", file)).get("container", [])


def rope_tile(row):
    colours = row.get("defaultColors") or [[0.9, 0.3, 0.3, 1], [1, 1, 1, 1]]
    first, second = rgb(colours[0]), rgb(colours[-1])
    d = "M14 104 C30 30 64 112 78 56 C88 20 108 30 114 20"
    body = (stroke(d, shade(first, 0.5), 26) + stroke(d, first, 20) +
            stroke(d, second, 20, ' stroke-dasharray="10 12"') +
            circle(14, 104, 13, shade(first, 0.6)) + circle(114, 20, 13, shade(first, 0.6)))
    return svg(128, 128, body), (128, 128), None, first


# Pins by the word of their name, and the colour each wears.
PIN_LOOKS = {
    "Classic": ("#3b8fdb", lambda c: circle(64, 54, 36, c)),
    "Button": ("#c58a52", lambda c: circle(64, 54, 38, c) + "".join(circle(64 + dx, 54 + dy, 6, shade(c, 0.55))
                                                                    for dx, dy in ((-10, -10), (10, -10), (-10, 10), (10, 10)))),
    "Star": (P["Accent"], lambda c: poly(star_points(64, 54, 42, 18), c)),
    "Heart": (P["Heart"], lambda c: '<g transform="translate(22 14) scale(0.66)">%s</g>' % path(HEART, c)),
    "Gem": (P["ButtonPurple"], lambda c: '<g transform="translate(20 12) scale(0.7)">%s</g>' % gem(c)),
    "Flower": ("#f07fb6", lambda c: "".join(circle(64 + 22 * math.cos(math.radians(a)), 54 + 22 * math.sin(math.radians(a)), 16, c)
                                           for a in range(0, 360, 72)) + circle(64, 54, 14, P["Accent"])),
    "Skull": ("#ffffff", lambda c: '<g transform="translate(24 14) scale(0.62)">%s</g>' % skull(c)),
    "Crown": (P["Accent"], lambda c: poly([(24, 80), (24, 30), (44, 52), (64, 22), (84, 52), (104, 30), (104, 80)], c) +
              circle(64, 60, 8, P["ButtonRed"])),
    "Planet": (P["Ticket"], lambda c: circle(64, 54, 30, c) + '<ellipse cx="64" cy="54" rx="50" ry="12" fill="none" stroke="%s" '
               'stroke-width="7" transform="rotate(-20 64 54)"/>' % P["Accent"]),
    "Diamond": ("#bfe9ff", lambda c: poly([(64, 14), (102, 54), (64, 96), (26, 54)], c) +
                poly([(64, 14), (80, 54), (64, 96), (48, 54)], shade(c, 1.4))),
}


def pin_tile(row):
    name = row.get("itemName", "")
    colour, draw = next(((c, d) for word, (c, d) in PIN_LOOKS.items() if word.lower() in name.lower()), PIN_LOOKS["Classic"])
    body = (rrect(58, 80, 12, 42, 5, P["Metal"]) + circle(64, 122, 4, shade(P["Metal"], 0.6)) +
            '<g transform="translate(0 4)" opacity="0.35">%s</g>' % draw("#000000") + draw(colour))
    return svg(128, 128, body), (128, 128), None, colour


def background_tile(row):
    """A background skin's picture: its colour, its pattern along the
    edges (kept at their size when the picture stretches over the board)
    and a plain middle."""
    colour = rgb(row.get("pinPointColor") or [0.3, 0.3, 0.3, 1])
    light = shade(colour, 1.5)
    if row.get("isTiled"):
        # A tiled board: its squares around a plain middle.
        cells = "".join('<rect x="%d" y="%d" width="16" height="16" fill="%s"/>' % (x, y, light)
                        for y in range(0, 128, 16) for x in range(0, 128, 16)
                        if (x // 16 + y // 16) % 2 == 0 and (x < 32 or x >= 96 or y < 32 or y >= 96))
        body = '<rect width="128" height="128" fill="%s"/>' % colour + cells
        return svg(128, 128, body), (128, 128), (32, 32, 32, 32), colour
    # An open scene: a sky of the lighter colour, hills of the skin's
    # colour along the foot and a sun in the upper corner.
    body = ('<rect width="128" height="128" fill="%s"/>' % light +
            path("M0 98 Q40 86 70 96 T128 92 V128 H0 Z", colour) + circle(104, 24, 14, "#ffffff", ' fill-opacity="0.7"'))
    return svg(128, 128, body), (128, 128), (8, 40, 44, 44), light


def skin_tiles():
    tiles = {}
    for file, draw in (("RopeContainer.json", rope_tile), ("PinContainer.json", pin_tile),
                       ("BackGroundContainer.json", background_tile)):
        for row in skin_rows(file):
            # The plain board's picture stays the board's grey.
            if row.get("icon") and row["icon"] != "bg_board_grey":
                tiles[row["icon"]] = (draw, row)
    return tiles


SKIN_TILES = skin_tiles()


# ---- pictures of single screens ------------------------------------------

def tutorial_hand(pressed):
    """A pointing hand whose fingertip is the picture's upper left corner;
    pressed, it leans in and a ring shows the tap."""
    skin, edge = P["Skin"], shade(P["Skin"], 0.6)
    hand = (path("M14 10 C10 4 20 0 26 6 L58 50 C62 42 74 42 78 50 C82 44 94 44 98 54 C104 50 116 54 116 66 "
                 "L116 96 C116 116 100 124 84 124 H70 C56 124 46 116 40 104 L22 70 C18 62 28 56 34 62 L44 74 Z", skin,
                 ' stroke="%s" stroke-width="5" stroke-linejoin="round"' % edge) +
            stroke("M58 50 L66 70 M78 50 L84 70 M98 54 L102 72", edge, 4) + rrect(76, 112, 36, 12, 5, P["ButtonBlue"]))
    if not pressed:
        return svg(128, 128, hand), (128, 128), None, skin
    ring = circle(14, 10, 12, "none", ' stroke="#ffffff" stroke-width="5" stroke-opacity="0.9"')
    return svg(128, 128, ring + '<g transform="translate(4 4) scale(0.94)">%s</g>' % hand), (128, 128), None, skin


def colour_holes():
    """The daily challenge's lesson: each rope goes home to the hole of its
    colour, on a board."""
    w, h = 420, 300
    holes = [(80, 80, P["ButtonRed"]), (340, 80, P["ButtonBlue"]), (80, 220, P["Accent"]), (340, 220, P["Button"])]
    body = rrect(0, 0, w, h, 36, shade(P["Wood"], 0.6)) + rrect(8, 8, w - 16, h - 16, 30, P["Wood"])
    for x, y, c in holes:
        body += circle(x, y, 30, c) + circle(x, y, 18, shade(c, 0.4))
    # Two ropes lying across each other, each with an arrow from one knot
    # to the hole of its colour.
    ropes = [("M160 120 C200 60 230 240 250 184", P["ButtonRed"], (160, 120), (80, 80)),
             ("M170 200 C140 130 290 170 262 112", P["ButtonBlue"], (262, 112), (340, 80))]
    for d, colour, (kx, ky), (hx, hy) in ropes:
        body += stroke(d, shade(colour, 0.5), 22) + stroke(d, colour, 15)
    for d, colour, (kx, ky), (hx, hy) in ropes:
        ends = re.findall(r"-?\d+", d)
        body += circle(int(ends[0]), int(ends[1]), 15, shade(colour, 0.5)) + circle(int(ends[0]), int(ends[1]), 12, colour)
        body += circle(int(ends[-2]), int(ends[-1]), 15, shade(colour, 0.5)) + circle(int(ends[-2]), int(ends[-1]), 12, colour)
        mx, my = kx + (hx - kx) * 0.3, ky + (hy - ky) * 0.3
        tx, ty = kx + (hx - kx) * 0.62, ky + (hy - ky) * 0.62
        body += stroke("M%g %g L%g %g" % (mx, my, tx, ty), "#ffffff", 6, ' stroke-dasharray="7 8"')
        angle = math.atan2(hy - ky, hx - kx)
        tip = (kx + (hx - kx) * 0.72, ky + (hy - ky) * 0.72)
        left = (tip[0] - 16 * math.cos(angle - 0.5), tip[1] - 16 * math.sin(angle - 0.5))
        right = (tip[0] - 16 * math.cos(angle + 0.5), tip[1] - 16 * math.sin(angle + 0.5))
        body += poly([tip, left, right], "#ffffff")
    return svg(w, h, body), (w, h), None, P["Wood"]


def emoji_face(colour):
    return (circle(64, 68, 58, shade(colour, 0.7)) + circle(64, 64, 58, colour) +
            path("M34 50 C38 38 50 38 54 50", "none", ' stroke="#1e232b" stroke-width="8" stroke-linecap="round"') +
            path("M74 50 C78 38 90 38 94 50", "none", ' stroke="#1e232b" stroke-width="8" stroke-linecap="round"') +
            path("M30 70 H98 C96 100 80 110 64 110 C48 110 32 100 30 70 Z", "#1e232b") +
            path("M44 96 C52 88 76 88 84 96 C78 106 50 106 44 96 Z", P["ButtonRed"]) +
            circle(28, 80, 9, "#f07fb6", ' fill-opacity="0.6"') + circle(100, 80, 9, "#f07fb6", ' fill-opacity="0.6"'))


# The race screen's emoji picker: one face a mood, drawn on the emoji's disc.
PVP_EMOJI_MOODS = ["happy", "laugh", "sad", "angry", "wow", "cool"]


def pvp_emoji(mood):
    colour = {"angry": P["ButtonRed"], "sad": P["ButtonBlue"]}.get(mood, P["Accent"])
    ink = ' stroke="#1e232b" stroke-width="8" stroke-linecap="round"'
    body = circle(64, 68, 58, shade(colour, 0.7)) + circle(64, 64, 58, colour)
    if mood == "cool":
        body += rrect(26, 40, 34, 20, 8, "#1e232b") + rrect(68, 40, 34, 20, 8, "#1e232b") + stroke("M58 46 H70", "#1e232b", 6)
    elif mood == "angry":
        body += stroke("M34 38 L54 48", "#1e232b", 8) + stroke("M94 38 L74 48", "#1e232b", 8)
        body += circle(44, 56, 7, "#1e232b") + circle(84, 56, 7, "#1e232b")
    elif mood == "laugh":
        body += path("M34 52 L50 44 L34 36", "none", ink) + path("M94 52 L78 44 L94 36", "none", ink)
    else:
        body += circle(44, 50, 8, "#1e232b") + circle(84, 50, 8, "#1e232b")
    if mood in ("happy", "cool"):
        body += path("M38 78 C48 98 80 98 90 78", "none", ink)
    elif mood == "laugh":
        body += path("M30 70 H98 C96 100 80 110 64 110 C48 110 32 100 30 70 Z", "#1e232b")
        body += path("M44 96 C52 88 76 88 84 96 C78 106 50 106 44 96 Z", P["ButtonRed"])
    elif mood == "sad":
        body += path("M40 96 C50 78 78 78 88 96", "none", ink) + path("M84 62 C78 74 90 78 90 70 Z", "#9fd3ff")
    elif mood == "angry":
        body += path("M42 92 C52 82 76 82 86 92", "none", ink)
    else:
        body += circle(64, 88, 14, "#1e232b")
    return svg(128, 128, body), (128, 128), None, colour


def finish_rays():
    """Rays from the middle and confetti, behind the daily finish screen's
    trophy."""
    w, h = 360, 640
    rays = "".join(poly([(180, 300), (180 + 700 * math.cos(math.radians(a)), 300 + 700 * math.sin(math.radians(a))),
                         (180 + 700 * math.cos(math.radians(a + 12)), 300 + 700 * math.sin(math.radians(a + 12)))],
                        "#ffffff", ' fill-opacity="0.10"') for a in range(0, 360, 24))
    confetti = "".join(rrect(x, y, 10, 18, 3, c, ' transform="rotate(%d %d %d)"' % (r, x, y))
                       for x, y, r, c in ((40, 60, 20, P["Accent"]), (300, 90, -30, P["ButtonRed"]), (80, 520, 40, P["Button"]),
                                          (290, 560, -10, P["Accent"]), (200, 40, 60, "#f07fb6"), (30, 300, -40, P["Ticket"]),
                                          (330, 330, 30, P["ButtonPurple"]), (150, 600, 15, P["ButtonRed"])))
    return svg(w, h, rays + confetti), (w, h), None, "#ffffff"


def vip_ribbon():
    """The VIP mark of a store offer: a gold ribbon with a crown."""
    body = (poly([(0, 20), (40, 20), (40, 80), (0, 80), (16, 50)], P["AccentDark"]) +
            poly([(300, 20), (260, 20), (260, 80), (300, 80), (284, 50)], P["AccentDark"]) +
            rrect(20, 8, 260, 76, 18, P["Accent"]) + rrect(30, 12, 240, 12, 6, "#ffffff", ' fill-opacity="0.35"') +
            poly([(36, 70), (36, 30), (50, 46), (60, 24), (70, 46), (84, 30), (84, 70)], P["ButtonPurple"]))
    return svg(300, 100, body), (300, 100), (90, 30, 50, 30), P["Accent"]


def no_ads_ribbon():
    """The no-ads mark of a store offer: a red ribbon with the struck ad screen."""
    body = (poly([(0, 20), (40, 20), (40, 80), (0, 80), (16, 50)], shade(P["ButtonRed"], 0.6)) +
            poly([(300, 20), (260, 20), (260, 80), (300, 80), (284, 50)], shade(P["ButtonRed"], 0.6)) +
            rrect(20, 8, 260, 76, 18, P["ButtonRed"]) + rrect(30, 12, 240, 12, 6, "#ffffff", ' fill-opacity="0.3"') +
            '<g transform="translate(28 16) scale(0.48)">%s</g>' % no_ads_mark()[0].split(">", 1)[1].rsplit("</svg>", 1)[0])
    return svg(300, 100, body), (300, 100), (90, 30, 50, 30), P["ButtonRed"]


def no_ads_mark():
    """No more ads: the ad screen struck through in red."""
    body = (screen_play(P["ButtonOrange"]) + circle(64, 64, 56, "none", ' stroke="%s" stroke-width="12"' % P["ButtonRed"]) +
            stroke("M26 102 L102 26", P["ButtonRed"], 12))
    return svg(128, 128, body), (128, 128), None, P["ButtonRed"]


def booster_pack():
    """A box of boosters: a gift box with the four boosters' marks."""
    marks = ('<g transform="translate(6 2) scale(0.36)">%s</g>' % on_disc(P["ButtonPurple"], scissors()) +
             '<g transform="translate(44 -4) scale(0.36)">%s</g>' % on_disc(shade(P["Ice"], 0.75), snowflake()) +
             '<g transform="translate(80 2) scale(0.36)">%s</g>' % on_disc(P["ButtonRed"], hammer()))
    body = (marks + rrect(12, 50, 104, 70, 10, shade(P["ButtonPurple"], 0.6), ' transform="translate(0 4)"') +
            rrect(12, 50, 104, 70, 10, P["ButtonPurple"]) + rrect(8, 42, 112, 20, 6, shade(P["ButtonPurple"], 1.3)) +
            rrect(56, 42, 16, 78, 0, P["Accent"]) + '<g transform="translate(40 66) scale(0.38)">%s</g>' % bolt("#ffffff"))
    return svg(128, 128, body), (128, 128), None, P["ButtonPurple"]


def clamp_bar():
    """The key clamp seen from above: a metal band with rivets and its
    keyhole in a gold plate."""
    w, h = 270, 90
    body = (rrect(0, 4, w, h - 4, 18, shade(P["Metal"], 0.55)) + rrect(0, 0, w, h - 8, 18, P["Metal"]) +
            rrect(10, 8, w - 20, 14, 7, "#ffffff", ' fill-opacity="0.3"') +
            "".join(circle(x, 42, 7, shade(P["Metal"], 0.6)) for x in (24, 246)) +
            rrect(105, 14, 60, 56, 12, P["AccentDark"]) + rrect(109, 16, 52, 50, 10, P["Accent"]) +
            circle(135, 36, 9, "#24303d") + rrect(131, 38, 8, 20, 3, "#24303d"))
    return svg(w, h, body), (w, h), None, P["Metal"]


def clamp_bar_turned():
    """The key clamp a quarter turned, for a clamp lying down the screen."""
    picture, (w, h), _, colour = clamp_bar()
    inner = picture.split(">", 1)[1].rsplit("</svg>", 1)[0]
    return svg(h, w, '<g transform="translate(%d 0) rotate(90)">%s</g>' % (h, inner)), (h, w), None, colour


def pass_art():
    """The battle pass: its premium crown over the chest its tiers fill."""
    crown = poly([(30, 40), (30, 6), (48, 22), (64, 0), (80, 22), (98, 6), (98, 40)], P["Accent"],
                 ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % P["AccentDark"])
    body = ('<g transform="translate(0 28) scale(0.78) translate(18 10)">%s</g>' % chest(P["ButtonPurple"]) +
            crown + circle(64, 26, 5, P["ButtonRed"]) + circle(42, 30, 4, P["Ticket"]) + circle(86, 30, 4, P["Ticket"]) +
            '<g transform="translate(84 74) scale(0.3)">%s</g>' % key(P["Accent"]))
    return svg(128, 128, body), (128, 128), None, P["ButtonPurple"]


def vip_art():
    """The VIP membership: a jewelled crown on a gold medal."""
    crown = poly([(28, 86), (28, 40), (46, 60), (64, 30), (82, 60), (100, 40), (100, 86)], P["ButtonPurple"],
                 ' stroke="%s" stroke-width="4" stroke-linejoin="round"' % shade(P["ButtonPurple"], 0.6))
    body = (on_disc(P["Accent"], crown + rrect(26, 84, 76, 14, 5, shade(P["ButtonPurple"], 0.7)) +
                    circle(64, 70, 8, P["Ticket"]) + circle(42, 76, 5, P["ButtonRed"]) + circle(86, 76, 5, P["ButtonRed"])) +
            poly(star_points(104, 22, 14, 6), "#ffffff"))
    return svg(128, 128, body), (128, 128), None, P["Accent"]


def trophy_picture():
    return svg(128, 128, trophy(P["Accent"]) + poly(star_points(64, 44, 16, 7), "#ffffff")), (128, 128), None, P["Accent"]


# ---- the PvP challenge's figures ------------------------------------------
# Each loops "Idle" in four frames ("<skeleton>_Idle_0" .. "_3").

def sparkle(cx, cy, r):
    return poly(star_points(cx, cy, r, r * 0.35, 4), "#ffffff")


def pvp_figure_win(frame=None):
    """The won challenge: a cup that bobs while a sparkle goes round it."""
    lift = [0, -4, -6, -4][frame] if frame is not None else 0
    body = '<g transform="translate(0 %d)">%s</g>' % (lift, trophy(P["Accent"]) + poly(star_points(64, 44, 14, 6), "#ffffff"))
    spots = [(22, 24), (108, 30), (104, 104), (20, 96)]
    if frame is not None:
        body += sparkle(*spots[frame], 12)
    return svg(128, 128, body), (128, 128), None, P["Accent"]


def pvp_figure_waiting(frame=None):
    """The opponent still plays: a clock whose hand goes round."""
    angle = 90 * (frame or 0)
    face = (circle(64, 68, 54, shade(P["ButtonBlue"], 0.6)) + circle(64, 64, 54, P["ButtonBlue"]) +
            circle(64, 64, 42, "#ffffff"))
    for i in range(4):
        face += '<g transform="rotate(%d 64 64)">%s</g>' % (90 * i, rrect(61, 26, 6, 10, 2, P["TextDark"]))
    face += '<g transform="rotate(%d 64 64)">%s</g>' % (angle, stroke("M64 64 V32", P["ButtonRed"], 7))
    face += stroke("M64 64 H84", P["TextDark"], 7) + circle(64, 64, 6, P["TextDark"])
    return svg(128, 128, face), (128, 128), None, P["ButtonBlue"]


def pvp_figure_lose(frame=None):
    """The lost challenge: a broken heart that rocks, a tear falling beside it."""
    tilt = [-8, 0, 8, 0][frame] if frame is not None else 0
    broken = heart() + stroke("M64 26 L54 50 L72 66 L58 92", "#ffffff", 8)
    body = '<g transform="translate(10 10) scale(0.84) rotate(%d 64 64)">%s</g>' % (tilt, broken)
    if frame is not None:
        drop = 16 + 24 * frame
        body += path("M112 %d C104 %d 104 %d 112 %d C120 %d 120 %d 112 %d Z" %
                     (drop, drop + 12, drop + 18, drop + 18, drop + 18, drop + 12, drop), P["Ticket"])
    return svg(128, 128, body), (128, 128), None, P["Heart"]


def pvp_figure_main(frame=None):
    """The challenge itself: two ropes crossed under a star that pulses."""
    grow = [0.9, 1.0, 1.1, 1.0][frame] if frame is not None else 1.0
    body = (stroke("M20 108 L108 20", P["ButtonBlue"], 16) + stroke("M20 20 L108 108", P["ButtonRed"], 16) +
            circle(20, 108, 12, shade(P["ButtonBlue"], 0.6)) + circle(108, 108, 12, shade(P["ButtonRed"], 0.6)))
    star = poly(star_points(64, 64, 34, 15), P["Accent"], ' stroke="%s" stroke-width="4"' % P["AccentDark"])
    body += '<g transform="translate(64 64) scale(%g) translate(-64 -64)">%s</g>' % (grow, star)
    return svg(128, 128, body), (128, 128), None, P["ButtonPurple"]


def pvp_arena(state, frame=0):
    """The matching popup's arena seen from above: empty before, the two
    players' pucks closing in during the arena, a flash of gold after."""
    w, h = 240, 160
    floor = P["Button"] if state != "before" else shade(P["Button"], 0.55)
    body = (rrect(4, 12, w - 8, h - 16, 70, shade(P["PanelEdge"], 0.8)) + rrect(4, 4, w - 8, h - 16, 70, P["PanelLight"]) +
            rrect(20, 18, w - 40, h - 44, 56, floor) +
            stroke("M120 22 V130", "#ffffff", 4, ' stroke-opacity="0.6"') +
            circle(120, 76, 26, "none", ' stroke="#ffffff" stroke-width="4" stroke-opacity="0.6"'))
    if state == "arena":
        gap = [70, 54, 38, 26][frame]
        body += circle(120 - gap, 76, 20, P["ButtonBlue"], ' stroke="#ffffff" stroke-width="4"')
        body += circle(120 + gap, 76, 20, P["ButtonRed"], ' stroke="#ffffff" stroke-width="4"')
        if frame == 3:
            body += poly(star_points(120, 76, 22, 9), P["Accent"])
    elif state == "after":
        body += poly(star_points(120, 76, 50, 22, 8), P["Accent"]) + circle(120, 76, 16, "#ffffff")
    return svg(w, h, body), (w, h), None, floor


# ---- the league views ------------------------------------------------------

LEAGUE_COLOURS = {"bronze": "#c8803e", "silver": "#b9c3cf", "gold": P["Accent"], "platinum": "#7fd6d0",
                  "emerald": "#2fbf71", "diamond": "#7fb4ff"}


def league_plate(colour):
    """A tier's title plate: a ribbon in the tier's colour."""
    w, h = 320, 96
    body = (poly([(0, 20), (40, 20), (40, 88), (0, 88), (16, 54)], shade(colour, 0.6)) +
            poly([(w, 20), (w - 40, 20), (w - 40, 88), (w, 88), (w - 16, 54)], shade(colour, 0.6)) +
            rrect(24, 8, w - 48, 76, 14, shade(colour, 0.7)) + rrect(24, 4, w - 48, 72, 14, colour) +
            rrect(40, 10, w - 80, 16, 8, "#ffffff", ' fill-opacity="0.25"'))
    return svg(w, h, body), (w, h), None, colour


def league_cup(colour):
    """A tier's cup: the trophy on a shield of the tier's colour."""
    shield = path("M64 6 L116 22 V62 C116 92 92 112 64 122 C36 112 12 92 12 62 V22 Z", shade(colour, 0.65))
    shield += path("M64 12 L110 26 V62 C110 88 88 106 64 116 C40 106 18 88 18 62 V26 Z", colour)
    cup = '<g transform="translate(24 22) scale(0.62)">%s</g>' % trophy("#ffffff")
    return svg(128, 128, shield + cup), (128, 128), None, colour


def league_emblem(colour):
    """A tier's emblem: a cut gem of the tier's colour."""
    gem = (poly([(24, 44), (44, 18), (84, 18), (104, 44), (64, 112)], shade(colour, 0.7)) +
           poly([(28, 44), (46, 22), (82, 22), (100, 44), (64, 106)], colour) +
           poly([(28, 44), (100, 44), (64, 106)], shade(colour, 0.85)) +
           poly([(46, 22), (64, 44), (82, 22)], shade(colour, 1.4)))
    return svg(128, 128, gem), (128, 128), None, colour


def xcup_chest(state, frame=0):
    """The XCup chest: closed and bobbing, its lid lifting while it opens,
    then open with the doubled cup rising out of it."""
    wood, gold = P["Wood"], P["Accent"]
    lift = [0, -4][frame] if state == "idle" else 0
    base = (rrect(12, 60, 104, 58, 10, shade(wood, 0.7), ' transform="translate(0 4)"') + rrect(12, 60, 104, 58, 10, wood) +
            rrect(8, 58, 112, 12, 4, P["AccentDark"]) + rrect(52, 56, 24, 26, 6, gold))
    lid = path("M12 62 V46 C12 26 36 16 64 16 C92 16 116 26 116 46 V62 Z", shade(wood, 1.2))
    if state == "idle":
        body = '<g transform="translate(0 %d)">%s</g>' % (lift, base + lid)
    elif state == "open":
        glow = circle(64, 58, 18 + 10 * frame, gold, ' fill-opacity="0.7"')
        body = glow + base + '<g transform="translate(0 %d) rotate(%d 116 62)">%s</g>' % (-6 * frame - 2, -5 * frame, lid)
    else:
        rise = [0, -6][frame]
        cup = '<g transform="translate(36 %d) scale(0.44)">%s</g>' % (14 + rise, trophy(gold))
        body = (circle(64, 54, 44, gold, ' fill-opacity="0.45"') +
                '<g transform="translate(0 -24) rotate(-18 116 62) scale(1 0.8)">%s</g>' % lid + cup + base)
    return svg(128, 128, body), (128, 128), None, wood


def league_pictures():
    pictures = {}
    for stem, colour in LEAGUE_COLOURS.items():
        pictures["league_plate_" + stem] = (lambda c: lambda: league_plate(c))(colour)
        pictures["league_cup_" + stem] = (lambda c: lambda: league_cup(c))(colour)
        pictures["league_emblem_" + stem] = (lambda c: lambda: league_emblem(c))(colour)
    pictures["xcup_chest"] = lambda: xcup_chest("idle")
    for frame in range(2):
        pictures["xcup_chest_Idle_%d" % frame] = (lambda f: lambda: xcup_chest("idle", f))(frame)
        pictures["xcup_chest_Idle_open_%d" % frame] = (lambda f: lambda: xcup_chest("idle_open", f))(frame)
    for frame in range(4):
        pictures["xcup_chest_Open_%d" % frame] = (lambda f: lambda: xcup_chest("open", f))(frame)
    return {name: half_size(draw) for name, draw in pictures.items()}


def half_size(draw):
    """The drawing made at half its size in the atlas: the animation frames
    are many, and the atlas makes them larger where they are drawn larger."""
    def made():
        picture, (w, h), border, colour = draw()
        return picture, (w // 2, h // 2), border, colour
    return made


PVP_FIGURES = {"pvp_figure_win": pvp_figure_win, "pvp_figure_waiting": pvp_figure_waiting,
               "pvp_figure_lose": pvp_figure_lose, "pvp_figure_main": pvp_figure_main}


def pvp_pictures():
    pictures = {}
    for name, draw in PVP_FIGURES.items():
        pictures[name] = (lambda d: lambda: d())(draw)
        for frame in range(4):
            pictures["%s_Idle_%d" % (name, frame)] = (lambda d, f: lambda: d(f))(draw, frame)
    pictures["pvp_arena"] = lambda: pvp_arena("before")
    pictures["pvp_arena_Safe_arena_before"] = lambda: pvp_arena("before")
    for frame in range(4):
        pictures["pvp_arena_Safe_arena_%d" % frame] = (lambda f: lambda: pvp_arena("arena", f))(frame)
    pictures["pvp_arena_Safe_arena_after"] = lambda: pvp_arena("after")
    return {name: half_size(draw) for name, draw in pictures.items()}


# Pictures drawn for one sprite name each.
SINGLE_PICTURES = {
    "splash_logo": logo,
    "tutorial_hand_round_white": lambda: tutorial_hand(False),
    # The hand's frames while it presses (drawn for its press animations).
    "tutorial_hand_round_white_click": lambda: tutorial_hand(True),
    # Its tap: pressed, then lifted, in each pass of the loop.
    "tutorial_hand_round_white_click2_0": lambda: tutorial_hand(True),
    "tutorial_hand_round_white_click2_1": lambda: tutorial_hand(False),
    # The new-booster popup's figure: the booster it presents.
    "BoosterTutorial_scissor": lambda: icon_picture("x", ICON_DRAW["booster_scissor"]),
    "BoosterTutorial_freeze_time": lambda: icon_picture("x", ICON_DRAW["booster_freeze"]),
    "BoosterTutorial_hammer": lambda: icon_picture("x", ICON_DRAW["booster_hammer"]),
    "art_colour_holes_blue": colour_holes,
    "art_emoji_yellow": lambda: (svg(128, 128, emoji_face(P["Accent"])), (128, 128), None, P["Accent"]),
    "Emojis": lambda: (svg(128, 128, emoji_face(P["Accent"])), (128, 128), None, P["Accent"]),
    "art_trophy_gold": trophy_picture,
    "WinTrophy": trophy_picture,
    "art_finish_rays": finish_rays,
    "ribbon_vip": vip_ribbon,
    "art_vip": vip_art,
    "art_battle_pass": pass_art,
    "clamp_key": clamp_bar,
    "clamp_key_turned": clamp_bar_turned,
    "ribbon_no_ads": no_ads_ribbon,
    "NoAds": no_ads_mark,
    "btn_pack_booster": booster_pack,
    # The boosters as one resource: the box of all four.
    "icon_booster": booster_pack,
}
SINGLE_PICTURES.update(pvp_pictures())
# The PvP matching popup's versus badge: a red burst behind the "VS" text.
SINGLE_PICTURES["pvp_versus"] = lambda: (svg(128, 128, poly(star_points(64, 64, 62, 44, 12), shade(P["ButtonRed"], 0.7)) +
                                              poly(star_points(64, 60, 58, 40, 12), P["ButtonRed"])),
                                          (128, 128), None, P["ButtonRed"])
SINGLE_PICTURES.update({"emoji_pvp_%d" % i: (lambda m: lambda: pvp_emoji(m))(mood)
                        for i, mood in enumerate(PVP_EMOJI_MOODS)})
SINGLE_PICTURES.update(league_pictures())


def avatar_face(name):
    colour, face = animal(AVATARS.get(name, ""))
    if not face:
        return None
    body = circle(64, 64, 62, shade(colour, 0.6) if colour != "#ffffff" else P["ButtonBlue"]) + circle(64, 64, 56, P["PanelLight"])
    body += face
    return svg(128, 128, body), (128, 128), None, colour


def recipe(name):
    if name in SINGLE_PICTURES:
        return SINGLE_PICTURES[name]()
    if name in CARDS:
        return card_face(*CARDS[name])
    m = re.fullmatch(r"topic_(\d+)", name)
    if m:
        return topic_cover(int(m.group(1)))
    if name in SKIN_TILES:
        draw, row = SKIN_TILES[name]
        return draw(row)
    if name.startswith("avatar") and avatar_face(name):
        return avatar_face(name)
    if name == "btn_":
        return button(name, P["ButtonBlue"])
    if name == "ad_mark":
        # Drawn white, to take the tint of the screen it marks: a screen with
        # the outline of a play sign.
        body = (rrect(8, 18, 112, 84, 16, "#ffffff") + rrect(44, 106, 40, 10, 5, "#ffffff") +
                poly([(50, 38), (86, 60), (50, 82)], "none", ' stroke="#000000" stroke-opacity="0.35" '
                     'stroke-width="6" stroke-linejoin="round"'))
        return svg(128, 128, body), (128, 128), None, "#ffffff"
    if name.startswith("switch_"):
        return switch(name, name.endswith("on"))
    if name.startswith("avatar"):
        return avatar(name)
    word, glyph = find_icon(name)
    if name.startswith("btn_setting_"):
        # The in-level button that pauses the game (and opens the settings).
        colour = colour_of(name, P["ButtonBlue"])
        return svg(128, 128, on_disc(colour, pause())), (128, 128), None, colour
    if name.startswith(("btn_pack_", "btn_remove_ads")):
        # A shop offer's round button: what the offer gives, on a plate.
        rest = name[len("btn_"):].replace("pack_", "")
        _, inner = find_icon(rest)
        inner = inner or (lambda c: gift(P["ButtonRed"]) if "level" not in rest else chest(P["ButtonOrange"]))
        mark = '<g transform="translate(22 22) scale(0.66)">%s</g>' % inner(P["Panel"])
        if "remove_ads" in name:
            mark += stroke("M30 98 L98 30", P["ButtonRed"], 12)
        return svg(128, 128, on_disc(P["PanelLight"], mark)), (128, 128), None, P["PanelLight"]
    if name.startswith("btn_"):
        # A button named after what it does carries that mark.
        for mark in ("close", "cancel", "confirm", "setting", "info", "eye", "pause", "plus"):
            if mark in name:
                word = ALIASES.get(mark, mark)
                glyph = ICON_DRAW[word]
                break
        if glyph and word in ("close", "settings", "info", "eye", "confirm", "cancel", "pause", "plus"):
            colour = P["ButtonRed"] if word in ("close", "cancel") else P["Button"] if word == "confirm" else P["ButtonBlue"]
            if "red" in name:
                colour = P["ButtonRed"]
            return svg(128, 128, glyph(colour)), (128, 128), None, colour
        default = P["ButtonOrange"] if "ads" in name else P["ButtonBlue"]
        if "ticket" in name and "grey" not in name:
            default = P["Ticket"]
        return button(name, colour_of(name.replace("btn_ads", "").replace("btn_ticket", ""), default))
    if name.startswith("icon_rank_"):
        return icon_picture(name, lambda c: medal(name[len("icon_rank_"):]))
    if name.startswith(("icon_", "ad_", "art_", "ice_ball", "feature_")) and glyph:
        return icon_picture(name, glyph)
    if name.startswith("icon_"):
        # An icon is a whole picture even when no recipe knows its word.
        return icon_picture(name, lambda c: on_disc(colour_of(name, P["ButtonBlue"]),
                                                    poly(star_points(64, 64, 34, 15), "#ffffff")))
    if name in ("bg_dim", "popup_dim", "bg_mask", "bg_transition", "bg_preview_black", "splash_cover",
                "bg_wait_ad", "bg_wait_first_ad", "bg_full_gift", "journey_lock_cover", "bg_board_grey",
                "banner_white"):
        return plain(name, colour_of(name, "#ffffff") if name != "bg_board_grey" else "#3a4350")
    m = re.fullmatch(r"bg_journey_(\d+)", name)
    if m:
        return landscape(name, int(m.group(1)))
    if name.startswith(("fx_", "glow_")):
        return glow_picture(name, colour_of(name, "#ffffff"))
    if "ring" in name:
        return ring(name, colour_of(name, "#ffffff"))
    if name.startswith(("dot_", "badge_")):
        return disc(name, colour_of(name, P["Warning"]))
    if name.startswith(("title_", "ribbon_", "banner_")):
        return ribbon(name, colour_of(name, P["ButtonBlue"]))
    if name.startswith(("frame_", "line_", "tab_selector")):
        return frame(name, colour_of(name, "#ffffff"))
    if name.startswith("door_"):
        return door(name, P["PanelEdge"])
    if name.startswith(("bar_", "fill_")) or "_bar" in name or "progress" in name:
        return bar(name, colour_of(name, P["PanelEdge"]))
    if name == "bg_ticket":
        # The level's ticket count: a dark plate, so the ticket icon on it reads.
        return panel(name, P["PanelEdge"], shade(P["Ticket"], 0.7))
    if name.startswith(("bg_", "popup_", "journey_", "tutorial_", "frost_")):
        colour = colour_of(name, P["Panel"])
        if "inner" in name or "cell" in name or "row" in name or "item" in name or "amount" in name:
            colour = colour_of(name, P["PanelLight"])
        return panel(name, colour)
    if glyph:
        return icon_picture(name, glyph)
    # Animated pictures are drawn still, by what their names hold.
    return panel(name, colour_of(name, P["Panel"]))


def hex_rgb(colour):
    return colour if colour.startswith("#") and len(colour) == 7 else "#ffffff"


def write_table(rows):
    with open(TABLE, encoding="utf-8") as f:
        text = f.read()
    document = json.loads(text)
    document["drawing"] = rows
    # The file keeps one row a line, as it is written by hand.
    parts = []
    for key, value in document.items():
        if isinstance(value, list):
            inner = ",\n".join("    " + json.dumps(v, separators=(", ", ": ")) for v in value)
            parts.append('  %s: [\n%s\n  ]' % (json.dumps(key), inner))
        else:
            parts.append("  %s: %s" % (json.dumps(key), json.dumps(value)))
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n".join(parts) + "\n}\n")


def main():
    with open(NAMES, encoding="utf-8") as f:
        names = {line.strip() for line in f if line.strip() and not line.startswith("#")}
    # The sprites the tables name: cards, avatars, skins, and the pictures
    # drawn one by one.
    names = sorted(names | set(CARDS) | set(AVATARS) | set(SKIN_TILES) | set(SINGLE_PICTURES) | KEEP_BY_HAND)
    os.makedirs(OUT, exist_ok=True)
    # The rows of the drawings made by hand stay as they are.
    with open(TABLE, encoding="utf-8") as f:
        kept = {row["sprite"]: row for row in json.load(f).get("drawing", []) if row.get("sprite") in KEEP_BY_HAND}
    rows = []
    for name in names:
        file = "Sprites/%s.svg" % name
        if name in KEEP_BY_HAND:
            if name in kept:
                rows.append(kept[name])
            continue
        picture, size, border, colour = recipe(name)
        with open(os.path.join(DATA, file), "w", encoding="utf-8") as f:
            f.write(picture)
        row = {"sprite": name, "svg": file, "size": list(size)}
        if border:
            row["border"] = list(border)
        row["color"] = hex_rgb(colour)
        rows.append(row)
    # The country flags are drawn by their own script, into the same table.
    import flags
    flag_rows = flags.write(DATA)
    write_table(rows + flag_rows)
    print("%d drawings and %d flags written to %s" % (len(rows), len(flag_rows), DATA))


if __name__ == "__main__":
    main()
