"""Redraws the files in assets/. A drawing is a function from (x, y) to (red, green, blue)."""

from pathlib import Path

from formats import bmp, ico, png
from ball import ball
from button import button
from clouds import clouds
from saucer import saucer
from sunburst import sunburst

FILES = [
    ("blitvane.ico", ico, ball, 32, 32),
    ("blitvane.png", png, ball, 32, 32),  # Desktop menus do not read .ico files.
    ("clouds.bmp", bmp, clouds, 229, 229),
    ("sunburst.bmp", bmp, sunburst, 224, 225),
    ("saucer.bmp", bmp, saucer, 128, 128),
    ("button.bmp", bmp, button, 225, 225),
]

for name, encode, drawing, width, height in FILES:
    rows = [[drawing(x, y) for x in range(width)] for y in range(height)]
    (Path(__file__).parent.parent / name).write_bytes(encode(rows))
    print(name)
