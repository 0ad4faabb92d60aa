"""A glossy red push-button in a metal ring, on white."""

from math import hypot, sqrt

from shading import ease, gradient, mix

WHITE = (255, 255, 255)
DISC, RING = 70, 85  # Radii.


def metal(radius, slant):
    # The ring is rounded: its outer slope faces the light where its inner slope faces away.
    slope = (radius - (DISC + RING) / 2) / ((RING - DISC) / 2)
    grey = round(198 - 34 * slant - 16 * slope * slant - 26 * slope**2)
    return (grey, grey, grey)


def red_glass(x, y, radius, slant):
    colour = gradient(slant, (-1, (104, 16, 18)), (-0.4, (130, 18, 20)), (0.4, (206, 26, 28)),
                      (1, (234, 34, 34)))
    spot = ease(hypot(x - 25, y - 39), 36, -6)
    colour = mix(colour, (255, 156, 150), 0.8 * spot)
    crescent = ease(radius, 64, 61.5) * ease(hypot(x - 15, y - 19), 66, 69)
    colour = mix(colour, (226, 176, 176), crescent * (0.1 + 0.3 * ease(slant, -0.2, -1)))
    return mix(colour, (70, 8, 10), 0.6 * ease(radius, DISC - 6, DISC + 2))


def button(x, y):
    x, y = x - 110.5, y - 114.5
    radius = hypot(x, y)
    slant = (x + y) / sqrt(2)  # How far towards the lower right, away from the light.

    colour = mix(WHITE, (238, 238, 238), ease(radius, RING + 3.5, RING - 1))  # The halo.
    colour = mix(colour, metal(radius, slant / RING), ease(radius, RING + 0.6, RING - 0.9))
    return mix(colour, red_glass(x, y, radius, slant / DISC), ease(radius, DISC + 1.2, DISC - 0.3))
