#!/usr/bin/env python3
"""Makes the country flags the ranking rows and the player profiles show: one
SVG file per country under data/Flags, drawn plainly from stripes, crosses,
discs and stars (emblems left out or reduced to a simple shape), and the
"drawing" rows of data/DB_SpriteResourceSO.json for the sprites "Flags/" +
country code. The countries are those of data/country_name.csv.

make_drawings.py writes these rows with its own; run this one alone to
redraw only the flags:

    python3 tools/art/flags.py
"""
import csv
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "data")
OUT = os.path.join(DATA, "Flags")
TABLE = os.path.join(DATA, "DB_SpriteResourceSO.json")
COUNTRIES = os.path.join(DATA, "country_name.csv")

W, H = 60, 40
WHITE = "#ffffff"


def rect(x, y, w, h, c):
    return '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y, w, h, c)


def poly(points, c):
    return '<polygon points="%s" fill="%s"/>' % (" ".join("%g,%g" % p for p in points), c)


def disc(cx, cy, r, c):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, c)


def star(cx, cy, r, c, points=5):
    pts = []
    for k in range(points * 2):
        rr = r if k % 2 == 0 else r * 0.4
        a = -math.pi / 2 + k * math.pi / points
        pts.append((round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)))
    return poly(pts, c)


def crescent(cx, cy, r, c, ground, shift=0.3):
    """A crescent opening to the right: a disc with a disc of the ground over it."""
    return disc(cx, cy, r, c) + disc(cx + r * shift, cy, r * 0.82, ground)


def hstripes(colours, weights=None, x=0, y=0, w=W, h=H):
    weights = weights or [1] * len(colours)
    total = float(sum(weights))
    out, at = [], y
    for c, k in zip(colours, weights):
        band = h * k / total
        out.append(rect(x, round(at, 3), w, round(band + 0.01, 3), c))
        at += band
    return "".join(out)


def vstripes(colours, weights=None):
    weights = weights or [1] * len(colours)
    total = float(sum(weights))
    out, at = [], 0.0
    for c, k in zip(colours, weights):
        band = W * k / total
        out.append(rect(round(at, 3), 0, round(band + 0.01, 3), H, c))
        at += band
    return "".join(out)


def ground(c):
    return rect(0, 0, W, H, c)


def nordic(cross, ground_c, inner=None, width=6):
    """A cross shifted to the hoist, with a thinner inner cross when given."""
    x = 18
    out = ground(ground_c) + rect(x - width / 2, 0, width, H, cross) + rect(0, H / 2 - width / 2, W, width, cross)
    if inner:
        iw = width / 2
        out += rect(x - iw / 2, 0, iw, H, inner) + rect(0, H / 2 - iw / 2, W, iw, inner)
    return out


def union(x=0, y=0, w=W, h=H):
    """The union flag in the box."""
    blue, red = "#012169", "#c8102e"
    t = h / 5.0
    out = rect(x, y, w, h, blue)
    out += '<path d="M%g,%gL%g,%gM%g,%gL%g,%g" stroke="%s" stroke-width="%g"/>' % (
        x, y, x + w, y + h, x + w, y, x, y + h, WHITE, t)
    out += '<path d="M%g,%gL%g,%gM%g,%gL%g,%g" stroke="%s" stroke-width="%g"/>' % (
        x, y, x + w, y + h, x + w, y, x, y + h, red, t / 3)
    out += rect(x + w / 2 - t / 1.2, y, t / 0.6, h, WHITE) + rect(x, y + h / 2 - t / 1.2, w, t / 0.6, WHITE)
    out += rect(x + w / 2 - t / 2, y, t, h, red) + rect(x, y + h / 2 - t / 2, w, t, red)
    return out


def stripes13(a, b, n=13):
    return hstripes([a if k % 2 == 0 else b for k in range(n)])


def hoist_triangle(c, depth=W * 0.4):
    return poly([(0, 0), (depth, H / 2), (0, H)], c)


FLAGS = {
    "ad": vstripes(["#10069f", "#fedf00", "#d50032"]) + disc(30, 20, 5, "#c7a22a"),
    "ae": hstripes(["#00732f", WHITE, "#000000"]) + rect(0, 0, 15, H, "#ff0000"),
    "af": vstripes(["#000000", "#d32011", "#007a36"]) + disc(30, 20, 6, WHITE),
    "al": ground("#e41e20") + poly([(30, 9), (38, 16), (34, 20), (38, 28), (30, 33), (22, 28), (26, 20), (22, 16)], "#000000"),
    "am": hstripes(["#d90012", "#0033a0", "#f2a800"]),
    "ar": hstripes(["#74acdf", WHITE, "#74acdf"]) + disc(30, 20, 4, "#f6b40e"),
    "at": hstripes(["#ed2939", WHITE, "#ed2939"]),
    "au": ground("#012169") + union(0, 0, 30, 20) + star(15, 31, 5, WHITE, 7) + star(46, 10, 2.5, WHITE, 7)
    + star(52, 20, 2.5, WHITE, 7) + star(46, 33, 2.5, WHITE, 7) + star(40, 21, 2.5, WHITE, 7),
    "az": hstripes(["#00b5e2", "#ef3340", "#509e2f"]) + crescent(28, 20, 5, WHITE, "#ef3340") + star(34, 20, 2.5, WHITE, 8),
    "ba": ground("#002395") + poly([(14, 0), (44, 0), (44, 30)], "#fecb00")
    + "".join(star(12 + 4 * k, 2 + 4 * k, 1.8, WHITE) for k in range(8)),
    "bd": ground("#006a4e") + disc(27, 20, 12, "#f42a41"),
    "be": vstripes(["#000000", "#fdda24", "#ef3340"]),
    "bg": hstripes([WHITE, "#00966e", "#d62612"]),
    "bh": ground("#ce1126") + rect(0, 0, 18, H, WHITE)
    + poly([(18, 0), (24, 4), (18, 8), (24, 12), (18, 16), (24, 20), (18, 24), (24, 28), (18, 32), (24, 36), (18, 40)], WHITE),
    "br": ground("#009c3b") + poly([(30, 5), (54, 20), (30, 35), (6, 20)], "#ffdf00") + disc(30, 20, 8, "#002776"),
    "by": hstripes(["#c8313e", "#4aa657"], [2, 1]) + rect(0, 0, 7, H, WHITE) + rect(2.5, 0, 2, H, "#c8313e"),
    "ca": vstripes(["#d52b1e", WHITE, "#d52b1e"], [1, 2, 1]) + star(30, 20, 9, "#d52b1e", 11),
    "ch": ground("#da291c") + rect(26, 8, 8, 24, WHITE) + rect(18, 16, 24, 8, WHITE),
    "cl": hstripes([WHITE, "#d52b1e"]) + rect(0, 0, 20, 20, "#0039a6") + star(10, 10, 5, WHITE),
    "cn": ground("#de2910") + star(10, 10, 6, "#ffde00") + star(20, 4, 2, "#ffde00") + star(24, 8, 2, "#ffde00")
    + star(24, 13, 2, "#ffde00") + star(20, 17, 2, "#ffde00"),
    "co": hstripes(["#fcd116", "#003893", "#ce1126"], [2, 1, 1]),
    "cz": hstripes([WHITE, "#d7141a"]) + poly([(0, 0), (30, 20), (0, 40)], "#11457e"),
    "de": hstripes(["#000000", "#dd0000", "#ffce00"]),
    "dk": nordic(WHITE, "#c8102e"),
    "dz": vstripes(["#006233", WHITE]) + crescent(29, 20, 9, "#d21034", WHITE, 0.35) + star(35, 20, 4, "#d21034"),
    "ec": hstripes(["#ffdd00", "#034ea2", "#ed1c24"], [2, 1, 1]) + disc(30, 20, 6, "#7c4d2b"),
    "ee": hstripes(["#0072ce", "#000000", WHITE]),
    "eg": hstripes(["#ce1126", WHITE, "#000000"]) + disc(30, 20, 4, "#c09300"),
    "es": hstripes(["#aa151b", "#f1bf00", "#aa151b"], [1, 2, 1]) + rect(14, 15, 6, 10, "#ad1519"),
    "fi": nordic("#002f6c", WHITE),
    "fr": vstripes(["#0055a4", WHITE, "#ef4135"]),
    "gb": union(),
    "ge": ground(WHITE) + rect(26, 0, 8, H, "#ff0000") + rect(0, 16, W, 8, "#ff0000")
    + "".join(rect(cx - 1, cy - 4, 2, 8, "#ff0000") + rect(cx - 4, cy - 1, 8, 2, "#ff0000")
              for cx, cy in ((12, 8), (48, 8), (12, 32), (48, 32))),
    "gr": hstripes(["#0d5eaf" if k % 2 == 0 else WHITE for k in range(9)]) + rect(0, 0, 22.2, 22.2, "#0d5eaf")
    + rect(8.9, 0, 4.4, 22.2, WHITE) + rect(0, 8.9, 22.2, 4.4, WHITE),
    "hk": ground("#de2910") + "".join(
        disc(30 + 6 * math.cos(a), 20 + 6 * math.sin(a), 4, WHITE) for a in [k * 2 * math.pi / 5 for k in range(5)]),
    "hr": hstripes(["#ff0000", WHITE, "#171796"]) + rect(24, 10, 12, 15, WHITE) + "".join(
        rect(24 + 3 * i, 10 + 3 * j, 3, 3, "#ff0000") for i in range(4) for j in range(5) if (i + j) % 2 == 0),
    "hu": hstripes(["#cd2a3e", WHITE, "#436f4d"]),
    "id": hstripes(["#ff0000", WHITE]),
    "ie": vstripes(["#169b62", WHITE, "#ff883e"]),
    "il": ground(WHITE) + rect(0, 4, W, 5, "#0038b8") + rect(0, 31, W, 5, "#0038b8")
    + '<path d="M30,12 L37,24 L23,24 Z M30,28 L23,16 L37,16 Z" fill="none" stroke="#0038b8" stroke-width="1.6"/>',
    "in": hstripes(["#ff9933", WHITE, "#138808"]) + disc(30, 20, 5, "#000080") + disc(30, 20, 4, WHITE) + disc(30, 20, 1, "#000080"),
    "iq": hstripes(["#ce1126", WHITE, "#000000"]) + rect(19, 17, 5, 6, "#007a3d") + rect(27, 17, 6, 6, "#007a3d") + rect(36, 17, 5, 6, "#007a3d"),
    "ir": hstripes(["#239f40", WHITE, "#da0000"]) + disc(30, 20, 4, "#da0000"),
    "is": nordic(WHITE, "#02529c", "#dc1e35"),
    "it": vstripes(["#009246", WHITE, "#ce2b37"]),
    "jo": hstripes(["#000000", WHITE, "#007a3d"]) + hoist_triangle("#ce1126", 30) + star(11, 20, 3, WHITE, 7),
    "jp": ground(WHITE) + disc(30, 20, 12, "#bc002d"),
    "ke": hstripes(["#000000", WHITE, "#bb0000", WHITE, "#006600"], [6, 1, 6, 1, 6])
    + '<ellipse cx="30" cy="20" rx="5" ry="11" fill="#bb0000"/>',
    "kr": ground(WHITE) + '<path d="M20,20 A10,10 0 0 1 40,20 Z" fill="#cd2e3a"/>'
    + '<path d="M20,20 A10,10 0 0 0 40,20 Z" fill="#0047a0"/>'
    + "".join(rect(x, y, 7, 1.5, "#000000") for x in (5, 48) for y in (6, 9, 12, 26, 29, 32)),
    "kw": hstripes(["#007a3d", WHITE, "#ce1126"]) + poly([(0, 0), (15, 13.3), (15, 26.7), (0, 40)], "#000000"),
    "kz": ground("#00afca") + disc(30, 18, 8, "#fec50c") + rect(3, 0, 3, H, "#fec50c"),
    "lb": hstripes(["#ed1c24", WHITE, "#ed1c24"], [1, 2, 1]) + poly([(30, 11), (38, 28), (22, 28)], "#00a651"),
    "lt": hstripes(["#fdb913", "#006a44", "#c1272d"]),
    "lu": hstripes(["#ed2939", WHITE, "#00a1de"]),
    "lv": hstripes(["#9e3039", WHITE, "#9e3039"], [2, 1, 2]),
    "ma": ground("#c1272d") + '<path d="M30,10 L35.9,28.1 L20.5,16.9 L39.5,16.9 L24.1,28.1 Z" fill="none" '
    'stroke="#006233" stroke-width="2"/>',
    "mx": vstripes(["#006847", WHITE, "#ce1126"]) + disc(30, 20, 5, "#8c5a2b"),
    "my": stripes13("#cc0001", WHITE, 14) + rect(0, 0, 30, 22.9, "#010066") + crescent(11, 11.4, 7, "#ffcc00", "#010066", 0.35)
    + star(21, 11.4, 5, "#ffcc00", 14),
    "ng": vstripes(["#008751", WHITE, "#008751"]),
    "nl": hstripes(["#ae1c28", WHITE, "#21468b"]),
    "no": nordic(WHITE, "#ba0c2f", "#00205b"),
    "nz": ground("#012169") + union(0, 0, 30, 20) + "".join(
        star(x, y, 3, WHITE) + star(x, y, 2, "#c8102e") for x, y in ((45, 8), (39, 19), (51, 17), (45, 33))),
    "om": hstripes([WHITE, "#db161b", "#008000"]) + rect(0, 0, 15, H, "#db161b") + disc(7.5, 7, 3.5, WHITE),
    "pe": vstripes(["#d91023", WHITE, "#d91023"]),
    "ph": hstripes(["#0038a8", "#ce1126"]) + poly([(0, 0), (34.6, 20), (0, 40)], WHITE) + disc(12, 20, 4, "#fcd116")
    + star(4, 5, 2, "#fcd116") + star(4, 35, 2, "#fcd116") + star(29, 20, 2, "#fcd116"),
    "pk": ground("#01411c") + rect(0, 0, 15, H, WHITE) + crescent(36, 21, 10, WHITE, "#01411c", 0.3) + star(42, 15, 3.5, WHITE),
    "pl": hstripes([WHITE, "#dc143c"]),
    "pt": vstripes(["#006600", "#ff0000"], [2, 3]) + disc(24, 20, 7, "#ffcc00") + disc(24, 20, 4.5, "#ff0000"),
    "qa": ground("#8a1538") + rect(0, 0, 18, H, WHITE) + poly(
        [(18, 0)] + [p for k in range(9) for p in ((24, 2.2 + 4.44 * k), (18, 4.44 * (k + 1)))], WHITE),
    "ro": vstripes(["#002b7f", "#fcd116", "#ce1126"]),
    "rs": hstripes(["#c6363c", "#0c4076", WHITE]) + rect(13, 8, 9, 13, "#c6363c") + rect(15, 11, 5, 7, WHITE),
    "ru": hstripes([WHITE, "#0039a6", "#d52b1e"]),
    "sa": ground("#006c35") + rect(14, 12, 32, 6, WHITE) + rect(16, 26, 28, 2, WHITE) + rect(42, 24, 2, 6, WHITE),
    "se": nordic("#fecc00", "#006aa7"),
    "sg": hstripes(["#ef3340", WHITE]) + crescent(10, 10, 6, WHITE, "#ef3340", 0.35) + "".join(
        star(16 + 3.5 * math.cos(a), 10 + 3.5 * math.sin(a), 1.2, WHITE) for a in
        [-math.pi / 2 + k * 2 * math.pi / 5 for k in range(5)]),
    "si": hstripes([WHITE, "#005da4", "#ed1c24"]) + poly([(12, 8), (22, 8), (22, 18), (17, 22), (12, 18)], "#005da4"),
    "sk": hstripes([WHITE, "#0b4ea2", "#ee1c25"]) + poly([(12, 9), (26, 9), (26, 24), (19, 30), (12, 24)], "#ee1c25")
    + rect(18, 12, 2, 13, WHITE) + rect(15, 15, 8, 2, WHITE),
    "th": hstripes(["#a51931", "#f4f5f8", "#2d2a4a", "#f4f5f8", "#a51931"], [1, 1, 2, 1, 1]),
    "tn": ground("#e70013") + disc(30, 20, 10, WHITE) + crescent(30, 20, 7.5, "#e70013", WHITE, 0.35) + star(32, 20, 3.5, "#e70013"),
    "tr": ground("#e30a17") + crescent(22, 20, 10, WHITE, "#e30a17", 0.25) + star(33, 20, 4, WHITE),
    "tw": ground("#fe0000") + rect(0, 0, 30, 20, "#000095") + star(15, 10, 7, WHITE, 12) + disc(15, 10, 4, "#000095")
    + disc(15, 10, 3.4, WHITE),
    "ua": hstripes(["#0057b7", "#ffd700"]),
    "us": stripes13("#b22234", WHITE) + rect(0, 0, 24, 21.5, "#3c3b6e") + "".join(
        disc(2.4 + 4 * i + (2 if j % 2 else 0), 2.2 + 2.2 * j, 0.9, WHITE)
        for j in range(9) for i in range(6 if j % 2 == 0 else 5)),
    "uy": hstripes([WHITE if k % 2 == 0 else "#0038a8" for k in range(9)]) + rect(0, 0, 22.2, 22.2, WHITE)
    + star(11.1, 11.1, 7, "#fcd116", 16) + disc(11.1, 11.1, 3.5, "#fcd116"),
    "uz": hstripes(["#0099b5", "#ce1126", WHITE, "#ce1126", "#1eb53a"], [12, 1, 12, 1, 12])
    + crescent(9, 6.5, 4.5, WHITE, "#0099b5", 0.35) + "".join(star(17 + 3.5 * i, 4 + 3.5 * j, 1, WHITE) for i in range(3) for j in range(2)),
    "ve": hstripes(["#ffcc00", "#00247d", "#cf142b"]) + "".join(
        star(30 + 9 * math.cos(a), 24 + 9 * math.sin(a), 1.3, WHITE) for a in
        [math.pi + (k + 0.5) * math.pi / 8 for k in range(8)]),
    "vn": ground("#da251d") + star(30, 20, 11, "#ffff00"),
    "za": hstripes(["#de3831", "#002395"]) + rect(0, 14, W, 12, WHITE) + rect(0, 16.5, W, 7, "#007a4d")
    + poly([(0, 3), (22, 20), (0, 37)], WHITE) + poly([(0, 5.5), (19, 20), (0, 34.5)], "#ffb612")
    + poly([(0, 8.5), (15, 20), (0, 31.5)], "#000000"),
}


def svg(code):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (W, H, W, H, FLAGS[code]))


def countries():
    with open(COUNTRIES, encoding="utf-8") as f:
        return [row["countryCode"].strip().lower() for row in csv.DictReader(f) if row.get("countryCode")]


def main_colour(code):
    """The colour of the flag's first shape: what a plain stand-in shows."""
    body = FLAGS[code]
    start = body.index('fill="') + len('fill="')
    return body[start:start + 7]


def write(data=DATA):
    """Writes the flags' SVG files and returns their drawing rows."""
    os.makedirs(os.path.join(data, "Flags"), exist_ok=True)
    rows = []
    for code in countries():
        if code not in FLAGS:
            raise SystemExit("no flag drawn for the country " + code)
        file = "Flags/%s.svg" % code
        with open(os.path.join(data, file), "w", encoding="utf-8") as f:
            f.write(svg(code))
        rows.append({"sprite": "Flags/" + code, "svg": file, "size": [W, H], "color": main_colour(code)})
    return rows


def main():
    rows = write()
    import make_drawings
    with open(TABLE, encoding="utf-8") as f:
        kept = [row for row in json.load(f)["drawing"] if not row["sprite"].startswith("Flags/")]
    make_drawings.write_table(kept + rows)
    print("%d flags written to %s" % (len(rows), OUT))


if __name__ == "__main__":
    main()
