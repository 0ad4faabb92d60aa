"""The icon: an orange ball that fills its square."""

from math import hypot

from shading import ease, gradient, mix

NEAR_BLACK = (14, 6, 4)


def ball(x, y):
    # The glow sits a little up and to the left, which makes a ball of the disc.
    colour = gradient(hypot(x - 14.6, y - 14.4), (0, (255, 250, 130)), (4, (255, 226, 40)),
                      (10, (255, 146, 8)), (14.5, (236, 60, 6)), (17.5, (176, 14, 6)))
    return mix(colour, NEAR_BLACK, ease(hypot(x - 15.5, y - 15.5), 15.3, 16.8))
