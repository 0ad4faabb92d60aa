"""A yellow sunburst on a steel-blue field, in flat colours."""

from math import atan2, cos, hypot, pi, radians, sin

STEEL_BLUE = (62, 137, 187)
GOLDEN = (249, 214, 7)
LEMON = (254, 238, 1)
PALE_OLIVE = (236, 213, 89)
OLIVE = (222, 191, 82)

POINTS = 25
TIP, ROOT = 113, 82  # Radii.
TILT = radians(6)
DITHER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def depth_inside(x, y):
    """How far a point, measured from the centre, is inside the outline. Negative outside."""
    # All the flanks are alike, so fold the point onto the one that runs down from (0, TIP).
    half = pi / POINTS
    angle = abs((atan2(x, -y) + TILT + half) % (2 * half) - half)
    x, y = hypot(x, y) * sin(angle), hypot(x, y) * cos(angle) - TIP
    flank_x, flank_y = ROOT * sin(half), ROOT * cos(half) - TIP
    along = min(max((x * flank_x + y * flank_y) / (flank_x**2 + flank_y**2), 0), 1)
    distance = hypot(x - along * flank_x, y - along * flank_y)
    return distance if x * flank_y > y * flank_x else -distance


def sunburst(x, y):
    depth = depth_inside(x - 111.5, y - 112)
    if depth < -0.5:
        return STEEL_BLUE
    if depth < 0.5:
        return OLIVE if depth < 0 else PALE_OLIVE
    in_band = 2.5 <= depth < 7.5
    in_lower_half = (y - 99) / 37 > (DITHER[y % 4][x % 4] + 0.5) / 16
    return LEMON if in_band or in_lower_half else GOLDEN
