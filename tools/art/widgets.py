"""The widget kit: panels, buttons, cards, bars and pointers for a 1080 x 1920 canvas."""

from icons import icon
from palette import (BLUE, CREAM, GREEN, INK, LIME, NIGHT, ORANGE, PURPLE, RED, SAND, SKY, STONE, WHITE, YELLOW, mix,
                     shade, tint)
from picture import box, ellipse, polygon, star
from sketch import arc, centred, deepen, path, slab, symmetric, wedge

BUTTON_COLOURS = {"green": GREEN, "blue": mix(BLUE, SKY, 0.35), "yellow": mix(YELLOW, ORANGE, 0.3), "red": RED,
                  "purple": PURPLE, "grey": shade(STONE, 0.12)}
CARD_COLOURS = {"": WHITE, "_blue": SKY, "_purple": tint(PURPLE, 0.15), "_gold": mix(YELLOW, ORANGE, 0.25)}
TOAST_COLOURS = {"info": BLUE, "success": GREEN, "warning": ORANGE, "error": RED}
LIP = 14  # How far a button's face stands above its base.
PRESS = 10  # How far it sinks.


def sliced(width, height, border):
    return centred(width, height, (border,) * 4)


def panel():
    p = sliced(256, 256, 100).flat(slab(-124, -128, 124, 100, 66), INK, 0.3)
    p.solid(slab(-123, -112, 123, 123, 64), shade(PURPLE, 0.4), 9).flat(slab(-118.5, -94, 118.5, 118.5, 60), PURPLE)
    p.line(arc(-60, 60, 50, 110, 160), 6, WHITE, 0.6).solid(slab(-101, -78, 101, 101, 44), SAND, 6)
    return p.flat(slab(-98, -75, 98, 90, 41), CREAM)


def header():
    """Hangs from the top of the screen, behind the HUD's counters and menu."""
    p = sliced(160, 160, 70).flat(slab(-78, -80, 78, 60, 50), INK, 0.25)
    p.solid(slab(-75, -66, 75, 75, 48), PURPLE, 7)
    return p.flat(slab(-71.5, -52, 71.5, 71.5, 42), NIGHT)


def ribbon():
    p = centred(420, 160, (150, 0, 150, 0), outline=8)
    for side in (-1, 1):
        p.solid(polygon([(110, 36), (206, 36), (180, -18), (206, -72), (110, -72)], 7).scale(side, 1), shade(RED))
        p.solid(polygon([(110, -72), (146, -36), (110, -36)], 2).scale(side, 1), shade(RED, 0.6), 6)
    return p.banded(slab(-148, -48, 148, 74, 24), RED, 0.14).line(path((-122, 58), (122, 58)), 7, WHITE, 0.35)


def well(colour=SAND):
    p = sliced(128, 128, 48).flat(box(0, 0, 126, 126, 34), shade(colour, 0.2))
    return p.flat(slab(-60, -60, 60, 52, 31), colour)


def card(colour, rim=None):
    p = sliced(160, 160, 60).solid(box(0, 0, 152, 152, 32), deepen(rim or colour))
    p.flat(slab(-72.5, -60, 72.5, 72.5, 29), rim or tint(colour, 0.45))
    if rim:
        return p.solid(slab(-60, -50, 60, 60, 19), colour, 4)
    return p.flat(slab(-65, -53, 65, 65, 23), colour)


def card_frame(colour):
    return sliced(160, 160, 60).strokes([box(0, 0, 138, 138, 26)], 11, colour, 5)


def pill(colour, opacity=1):
    return sliced(96, 80, 39).solid(box(0, 0, 89, 73, 36), colour, 6, opacity)


def badge():
    return sliced(64, 60, 29).banded(box(0, 0, 57, 53, 26), RED, 0.22, 6)


def toast(colour):
    p = sliced(144, 120, 54).solid(box(0, 0, 136, 112, 42), deepen(colour))
    return p.flat(slab(-64.5, -42, 64.5, 52.5, 38), colour).glint(-42, 36, 10, opacity=0.55)


def bar_track():
    return centred(128, 64, (32, 30, 32, 30)).solid(box(0, 0, 120, 56, 28), NIGHT)


def bar_fill(colour):
    p = centred(96, 44, (22, 0, 22, 0)).banded(box(0, 0, 96, 44, 22), colour, 0.26, outline=0)
    return p.line(path((-28, 11), (28, 11)), 7, WHITE, 0.5)


def input_field():
    p = sliced(128, 112, 44).solid(box(0, 0, 120, 104, 28), tint(STONE))
    return p.flat(slab(-56.5, -48.5, 56.5, 38, 24), WHITE)


def tab(colour):
    p = centred(128, 84, (40, 28, 40, 40)).solid(box(0, 0, 121, 77, 24), deepen(colour), 6)
    return p.flat(slab(-57.5, -26, 57.5, 35.5, 21), colour).glint(-40, 23, 8, 30, 0.6)


def toggle(on):
    colour, x = (GREEN, 44) if on else (shade(STONE), -44)
    p = centred(192, 104).solid(box(0, 0, 176, 80, 40), shade(colour)).flat(slab(-84, -36.5, 84, 27, 32), colour)
    p.line(path((-54, -3), (-43, -15), (-24, 9)) if on else ellipse(42, -3, 12), 8, WHITE, 0.9)
    return p.toy(ellipse(x, 0, 46), WHITE)


def keycap(p, colour, pressed, radius):
    """Draws a face on its lip, filling the picture; returns the top of the face."""
    left, bottom, right, top = (edge - 4 if edge > 0 else edge + 4 for edge in p.frame)
    sink = PRESS if pressed else 0
    face, top = (shade(colour, 0.1) if pressed else colour), top - sink
    p.solid(slab(left, bottom, right, top, radius), deepen(colour))
    floor = bottom + 3.5 + LIP - sink
    p.flat(slab(left + 3.5, floor, right - 3.5, top - 3.5, radius - 3), tint(face, 0.4))
    gloss = p.linear((0, floor), (0, top), [(0, face), (0.4, face), (1, tint(face, 0.2))])
    p.flat(slab(left + 3.5, floor, right - 3.5, top - 10, radius - 3), gloss)
    return top


def button(colour, pressed):
    p = centred(144, 124, (50, 50, 50, 54))
    return p.glint(-44, keycap(p, colour, pressed, 32) - 22, 10)


def round_button(colour, pressed):
    p = centred(160, 168)
    return p.glint(-40, keycap(p, colour, pressed, 76) - 32, 13, 45)


def close_button(pressed):
    p = centred(112, 120)
    return p.paste(icon("cross"), 0, keycap(p, RED, pressed, 52) - 50, 0.52)


def joystick_base():
    p = centred(320, 320).flat(ellipse(0, 0, 152), INK, 0.28).line(ellipse(0, 0, 152), 9, WHITE, 0.75)
    for quarter in range(4):
        p.flat(symmetric([(0, 134), (22, 108)], 5).turn(90 * quarter), WHITE, 0.7)
    return p


def joystick_knob():
    p = centred(152, 152).toy(ellipse(0, 0, 70), WHITE)
    return p.line(ellipse(0, 2, 40), 7, tint(STONE)).flat(ellipse(0, 2, 22), tint(SKY))


def arrow():
    shape = polygon([(60, 0), (-48, 54), (-24, 0), (-48, -54)], 10)
    return centred(128, 128).solid(shape, YELLOW, 8).flat(polygon([(46, 0), (-20, 0), (-38, -43)], 3), ORANGE, 0.6)


def rays(size=512):
    p = centred(size, size)
    fade = p.radial(0, 0, size / 2, size / 2, [(0, WHITE, 1), (0.45, WHITE, 0.6), (1, WHITE, 0)])
    for angle in range(0, 360, 30):
        p.flat(wedge(size / 2, angle - 8, angle + 8), fade)
    return p


def glow():
    p = centred(128, 128)
    return p.flat(ellipse(0, 0, 64), p.radial(0, 0, 64, 64, [(0, WHITE, 1), (0.4, WHITE, 0.6), (1, WHITE, 0)]))


def pattern():
    p, mark = centred(360, 360).flat(box(0, 0, 400, 400), shade(PURPLE, 0.25)), shade(PURPLE, 0.05)
    p.flat(star(0, 0, 52, 27, radius=7).turn(15).move(-90, 90), mark).flat(ellipse(90, 90, 13), mark)
    p.flat(ellipse(-90, -90, 13), mark).flat(ellipse(90, -104, 30, 24), mark)
    for x, y in ((50, -78), (75, -56), (105, -56), (130, -78)):
        p.flat(ellipse(x, y, 12, 15), mark)
    return p


def widgets():
    yield from {
        "panel": panel(), "ribbon": ribbon(), "well": well(), "well_dark": well(NIGHT), "input": input_field(),
        "card_locked": card(shade(STONE, 0.35)),
        "frame_selected": card_frame(YELLOW), "frame_equipped": card_frame(GREEN),
        "header": header(), "well_ink": well(INK),
        "pill": pill(INK, 0.68), "pill_light": pill(WHITE), "badge": badge(),
        "bar_track": bar_track(), "bar_fill": bar_fill(LIME), "bar_fill_yellow": bar_fill(YELLOW),
        "tab_active": tab(BUTTON_COLOURS["yellow"]), "tab_inactive": tab(shade(STONE)),
        "toggle_on": toggle(True), "toggle_off": toggle(False),
        "close": close_button(False), "close_pressed": close_button(True),
        "joystick_base": joystick_base(), "joystick_knob": joystick_knob(), "arrow": arrow(),
        "tutorial_frame": card_frame(YELLOW),
        "rays": rays(), "glow": glow(), "disc": centred(128, 128).flat(ellipse(0, 0, 63), WHITE), "pattern": pattern(),
    }.items()
    for suffix, colour in CARD_COLOURS.items():
        yield f"card{suffix}", card(colour)
        yield f"card{suffix}_selected", card(colour, YELLOW if suffix != "_gold" else WHITE)
        yield f"card{suffix}_equipped", card(colour, GREEN)
    for name, colour in TOAST_COLOURS.items():
        yield f"toast_{name}", toast(colour)
    for name, colour in BUTTON_COLOURS.items():
        for suffix, pressed in (("", False), ("_pressed", True)):
            yield f"button_{name}{suffix}", button(colour, pressed)
            yield f"round_{name}{suffix}", round_button(colour, pressed)


def generate():
    for name, picture in widgets():
        picture.save(f"ui/{name}")
