"""Writes the effect skeletons (shield, trap, slot, hit, stun) and the particle sprites."""

import math

from palette import CREAM, GOLD, GREEN, INK, LIME, ORANGE, RED, SKY, SLATE, STONE, WHITE, YELLOW, mix, shade, tint
from picture import Picture, blob, box, curve, ellipse, polygon, star
from rig import Rig

SHOWN, HIDDEN = "#ffffffff", "#ffffff00"


def add_piece(rig, name, sprite, parent="root", x=0, y=0, **pose):
    """A bone with a slot of the same name that shows one sprite."""
    rig.bone(name, parent, x, y, **pose)
    rig.slot(name, name, name)
    rig.attach("default", name, name, sprite)


def around(fraction, rx, ry=None):
    angle = 2 * math.pi * fraction
    return rx * math.cos(angle), (ry or rx) * math.sin(angle)


def particles():
    glow = Picture()
    glow.flat(ellipse(0, 0, 63), glow.radial(0, 0, 63, 63, [(0, WHITE, 1), (0.4, WHITE, 0.5), (1, WHITE, 0)]))
    coin = Picture(5).toy(ellipse(0, 0, 28), GOLD).line(ellipse(0, 0, 19), 3, ORANGE)
    bill = Picture(5).solid(box(0, 0, 72, 40, 6), GREEN).line(box(0, 0, 56, 26, 5), 3, LIME)
    sprites = {
        "sparkle": Picture().flat(star(0, 0, 33, 8, 4, 2), WHITE).flat(ellipse(0, 0, 13), WHITE, 0.5),
        "confetti": Picture().flat(polygon([(-15, -9), (11, -9), (15, 9), (-11, 9)], 3), WHITE),
        "coin": coin.flat(star(0, 0, 14, 7, radius=2), ORANGE),
        "bill": bill.flat(ellipse(0, 0, 12), CREAM).flat(star(0, 0, 9, 4.5), GREEN),
        "star": Picture(6).toy(star(0, 0, 33, 17, radius=5), YELLOW),
        "glow": glow,
    }
    for name, picture in sprites.items():
        picture.save(f"effects/{name}")


def shield():
    radius = 240
    bubble = Picture()
    film = bubble.radial(0, 0, radius, radius, [(0.55, SKY, 0.1), (0.88, SKY, 0.42), (1, tint(SKY), 0.8)])
    bubble.flat(ellipse(0, 0, radius), film).line(ellipse(0, 0, radius), 10, WHITE, 0.9)
    bubble.line(curve([around(turn, 202) for turn in (0.32, 0.36, 0.4, 0.44)]), 22, WHITE, 0.75)
    bubble.flat(ellipse(*around(0.285, 202), 11), WHITE, 0.75)
    rig = Rig()
    add_piece(rig, "bubble", bubble.save("effects/shield/bubble"), y=190)
    rig.bone("orbit", "bubble")
    for i in range(3):
        add_piece(rig, f"glint{i}", "effects/sparkle", "orbit", *around(i / 3, radius), scaleX=1.4, scaleY=1.4)
    rig.animation("spawn", 0.35).scale("bubble", (0, 0.1, 0.1, "out"), (0.5, 1.18, 1.1), (0.78, 0.94, 0.98), (1, 1, 1))
    idle = rig.animation("idle", 2.4).rotate("orbit", (0, 0, "linear"), (1, -360))
    idle.scale("bubble", *[(i / 4, 1 + i % 2 * 0.04, 1 - i % 2 * 0.03) for i in range(5)])
    rig.save("effects/shield")


def burst(name, duration, centre, piece, count, reach):
    """A flash that throws pieces outwards."""
    rig = Rig()
    add_piece(rig, "flash", centre.save(f"effects/{name}/flash"))
    animation = rig.animation("burst", duration).scale("flash", (0, 0.6, 0.6, "out"), (0.35, 1.1, 1.1), (1, 1.25, 1.25))
    animation.colour("flash", (0.4, SHOWN), (0.9, HIDDEN))
    for i in range(count):
        bone, turn = f"piece{i}", (i + 0.3) / count
        add_piece(rig, bone, piece, rotation=round(360 * turn))
        start, end = (around(turn, distance * (1 - i % 2 * 0.2)) for distance in reach)
        animation.translate(bone, (0, *start, "out"), (1, *end)).rotate(bone, (0, 0, "linear"), (1, 80))
        animation.colour(bone, (0.7, SHOWN), (1, HIDDEN))
    rig.save(f"effects/{name}")


def hit():
    flash = Picture(10).solid(star(0, 0, 130, 70, 9, 4), ORANGE).flat(star(0, 0, 98, 54, 9, 4), YELLOW)
    burst("hit", 0.35, flash.flat(star(0, 0, 58, 34, 9, 4), WHITE), "effects/star", 6, (60, 220))


def shield_break():
    ring = Picture().flat(ellipse(0, 0, 110), tint(SKY), 0.45).line(ellipse(0, 0, 110), 12, WHITE)
    shard = Picture(4).solid(polygon([(-18, -16), (30, 0), (-10, 22)], 3), tint(SKY))
    burst("shield_break", 0.1, ring, shard.save("effects/shield_break/shard"), 10, (100, 180))


def stun():
    rig = Rig()
    add_piece(rig, "ring", Picture().line(ellipse(0, 0, 115, 34), 9, WHITE, 0.7).save("effects/stun/ring"))
    idle = rig.animation("idle", 0.9)
    for i in range(3):
        add_piece(rig, f"star{i}", "effects/star")
        path = [(step / 12, *around(step / 12 + i / 3, 115, 34)) for step in range(13)]
        idle.translate(f"star{i}", *[(*key, "linear") for key in path])
        idle.scale(f"star{i}", *[(t, 1.15 - y / 110, 1.15 - y / 110, "linear") for t, _, y in path])
        idle.rotate(f"star{i}", (0, 0, "linear"), (1, 360))
    rig.save("effects/stun")


def trap_jaw():
    """The left jaw of a toy snapper lying open, hinged at the origin."""
    jaw = Picture(5)
    for x in (-55, -37, -19):
        jaw.solid(polygon([(x - 10, 4), (x + 10, 4), (x, 30)], 3), WHITE, 4)
    return jaw.toy(blob([(0, 8), (0, 8), (-66, 8), (-66, 8), (-58, -12), (-30, -19), (0, -10), (0, -10)]), RED)


def trap():
    plate = Picture(6).flat(ellipse(0, -8, 68, 30), INK, 0.22).toy(ellipse(0, -2, 56, 27), SLATE)
    plate.flat(ellipse(0, 1, 43, 17), STONE)
    jaw = trap_jaw().save("effects/trap/jaw")
    rig = Rig()
    add_piece(rig, "plate", plate.save("effects/trap/plate"))
    add_piece(rig, "left", jaw, "plate", -4, 10)
    add_piece(rig, "right", jaw, "plate", 4, 10, scaleX=-1)
    add_piece(rig, "hinge", Picture(5).toy(ellipse(0, 0, 14), YELLOW).save("effects/trap/hinge"), "plate", y=6)

    def bite(name, duration, *keys):
        animation = rig.animation(name, duration).rotate("right", *keys)
        return animation.rotate("left", *[(t, -angle) for t, angle in keys])

    close = bite("close", 0.3, (0, 0), (0.12, -10), (0.35, 74), (0.6, 56), (0.8, 70), (1, 68))
    close.translate("plate", (0.1, 0, 0, "out"), (0.45, 0, 18, "in"), (0.9, 0, 0))
    bite("open", 1.2, (0, 4), (0.5, 12), (1, 4))
    spawn = bite("spawn", 0.5, (0.4, 68), (0.75, -8), (1, 4))
    spawn.scale("plate", (0, 0.2, 0.2, "out"), (0.3, 0.9, 1.15), (0.5, 1.2, 0.8), (0.8, 1, 1))
    spawn.translate("plate", (0, 0, 60, "in"), (0.42, 0, 0))
    rig.save("effects/trap")


def cushion(top, side):
    picture = Picture(6).flat(ellipse(0, -20, 76, 38), INK, 0.2).solid(box(0, -7, 140, 82, 40), side)
    return picture.solid(ellipse(0, 2, 70, 35), top, 5).line(ellipse(0, 2, 55, 25), 4, mix(top, side, 0.55))


def slot():
    rig = Rig()
    empty = cushion(tint(STONE, 0.45), shade(STONE, 0.15)).flat(star(0, 0, 26, 14, radius=4).scale(1, 0.6), STONE)
    add_piece(rig, "cushion", empty.save("effects/slot/empty"))
    rig.attach("default", "cushion", "lit", cushion(CREAM, GOLD).save("effects/slot/lit"))
    active = rig.animation("active", 2.0).show("cushion", (0, "lit"))
    unactive = rig.animation("unactive", 2.4).show("cushion", (0, "cushion"))
    unactive.scale("cushion", (0, 0.94, 0.94), (0.5, 0.97, 0.97), (1, 0.94, 0.94))
    for name, x, start in (("left", -58, 0), ("right", 60, 0.5)):
        add_piece(rig, name, "effects/sparkle", x=x, scaleX=0.55, scaleY=0.55)
        active.translate(name, (start, 0, 0, "linear"), (start + 0.5, 0, 60))
        active.scale(name, (start, 0, 0), (start + 0.2, 1, 1), (start + 0.5, 0, 0)).show(name, (0, name))
        unactive.show(name, (0, None))
    rig.save("effects/slot")


def generate():
    for write in (particles, shield, shield_break, hit, stun, trap, slot):
        write()
