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

KEEP_BY_HAND = set()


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


def recipe(name):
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
        names = sorted({line.strip() for line in f if line.strip() and not line.startswith("#")})
    os.makedirs(OUT, exist_ok=True)
    rows = []
    for name in names:
        file = "Sprites/%s.svg" % name
        if name not in KEEP_BY_HAND:
            picture, size, border, colour = recipe(name)
            with open(os.path.join(DATA, file), "w", encoding="utf-8") as f:
                f.write(picture)
        else:
            continue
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
