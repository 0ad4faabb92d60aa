"""A cartoon flying saucer on pure blue. A shape is a test of whether (x, y) is inside it."""

PURE_BLUE = (0, 0, 255)
OUTLINE = (52, 52, 52)
GREEN, SHADED_GREEN = (116, 254, 116), (84, 214, 96)
YELLOW = (252, 254, 148)
RED = (252, 6, 4)
GREY, LIGHT_GREY = (150, 150, 150), (208, 208, 208)
GLASS = (190, 228, 250)

# The pilot and a glint on the glass, from (56, 35).
DETAIL_COLOURS = {"g": (20, 160, 44), "o": OUTLINE, "*": (255, 255, 255)}
DETAILS = """
...............
...**g...g.....
..*...g.g......
.*...ggggg.....
....gg*g*gg....
....ggogogg....
.....ggggg.....
......ggg......
....ggggggg....
...g.ggggg.g...
""".split()


def oval(cx, cy, rx, ry, top=0, bottom=127):
    return lambda x, y: top <= y <= bottom and ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1


def disc(x, y):
    """Two arcs that meet in points at columns 1 and 124 of row 66."""
    bulge = 1 - ((x - 62.5) / 61.6) ** 2
    return max(66 - 9 * bulge, 59) <= y <= 66 + 12.9 * bulge


# From the back to the front.
PARTS = [
    (oval(63, 95, 2.6, 2.6), RED),  # The ball,
    (lambda x, y: x == 63 and 85 <= y <= 92, OUTLINE),  # on its line,
    (oval(63, 76, 16.5, 8.9), RED),  # under the bowl.
    (oval(63, 43, 9.6, 9.6, bottom=45), GLASS),
    (oval(63, 49, 14.5, 6.5, top=45, bottom=48), LIGHT_GREY),  # The collar.
    (oval(37, 53, 3.4, 2.6), GREY),  # The knobs.
    (oval(89, 53, 3.4, 2.6), GREY),
    (lambda x, y: 48 <= y <= 59 and oval(0, 56, 7.6, 8.6)(max(abs(x - 63) - 18, 0), y), YELLOW),
    *[(oval(x, 53, 3.5, 3.5), GREY) for x in (50, 63, 76)],  # The portholes.
    (disc, GREEN),
]


def saucer(x, y):
    if 0 <= y - 35 < len(DETAILS) and 0 <= x - 56 < len(DETAILS[0]):
        if colour := DETAIL_COLOURS.get(DETAILS[y - 35][x - 56]):
            return colour
    for inside, colour in reversed(PARTS):
        if inside(x, y):
            if not all(inside(x + dx, y + dy) for dx, dy in [(-1, 0), (1, 0), (0, -1), (0, 1)]):
                return OUTLINE
            return SHADED_GREEN if inside is disc and not disc(x, y + 4) and y > 66 else colour
    return PURE_BLUE
