"""Writes the character skeleton with its skins, and a portrait of each skin."""

from costumes import COSTUMES
from figure import ARM_LENGTH, EXPRESSIONS, PARTS, draw_face
from moves import REST, animate
from palette import INK, WHITE
from picture import Picture, blob, ellipse
from rig import Rig

HIP, WAIST = 62, 150  # Heights of the legs' joint and of the point that the figure tumbles around.
NECK, HEAD, BACK = (0, 100), (4, 78), (-20, 68)
SHOULDERS = {"rear": (-42, 74), "lead": (44, 74)}
LEGS = {"rear": -24, "lead": 22}

# Back to front: (slot, bone, part).
LAYERS = (
    ("back", "back", "back"), ("lead_sleeve", "lead_sleeve", "sleeve"), ("lead_leg", "lead_leg", "leg"),
    ("rear_leg", "rear_leg", "leg"), ("body", "torso", "body"), ("head", "head", "head"), ("face", "head", "calm"),
    ("hat", "head", "hat"), ("rear_sleeve", "rear_sleeve", "sleeve"), ("rear_hand", "rear_hand", "hand"),
    ("bat", "bat", "bat"), ("lead_hand", "lead_hand", "hand"),
)


def add_bones(rig):
    rig.bone("slide")
    rig.bone("shadow", "slide")
    rig.bone("hop", "slide")
    rig.bone("tumble", "hop", 0, WAIST)
    rig.bone("swoosh", "hop", 30, WAIST)
    rig.bone("torso", "tumble", 0, HIP - WAIST)
    rig.bone("back", "torso", *BACK)
    rig.bone("neck", "torso", *NECK)
    rig.bone("head", "neck", *HEAD)
    for side, shoulder in SHOULDERS.items():
        rig.bone(f"{side}_leg", "tumble", LEGS[side], HIP - WAIST)
        rig.bone(f"{side}_arm", "torso", *shoulder, rotation=REST[side])
        rig.bone(f"{side}_sleeve", f"{side}_arm")
        rig.bone(f"{side}_hand", f"{side}_arm", 0, -ARM_LENGTH)
    rig.bone("bat", "lead_hand", rotation=REST["wrist"])


def add_slots(rig):
    shadow = Picture().flat(ellipse(0, 4, 92, 26), INK, 0.22)
    arc = blob([(120, 190), (120, 190), (246, 96), (272, -50), (272, -50), (214, -34), (214, -34), (200, 84)])
    swoosh = Picture()
    swoosh.flat(arc, swoosh.linear((120, 190), (250, -20), [(0, WHITE, 0.2), (1, WHITE, 0.95)]))
    rig.slot("shadow", "shadow", "shadow", outline=False)
    rig.slot("swoosh", "swoosh", outline=False)
    rig.attach("default", "shadow", "shadow", shadow.save("character/shadow"))
    rig.attach("default", "swoosh", "swoosh", swoosh.save("character/swoosh"))
    for layer in LAYERS:
        rig.slot(*layer)


def add_skin(rig, skin, figure):
    sprites = {part: getattr(figure, part).save(f"character/{skin}/{part}") for part in PARTS}
    for slot, _, part in LAYERS:
        if part in sprites:
            rig.attach(skin, slot, part, sprites[part])
    for expression in EXPRESSIONS:
        sprite = draw_face(figure.face, expression).save(f"character/faces/{figure.face}_{expression}")
        rig.attach(skin, "face", expression, sprite)


def portrait(figure):
    """The figure at rest, fitted into the icon."""
    posed = Picture().paste(figure.back, *BACK)
    for side in ("lead", "rear"):
        posed.paste(figure.leg, LEGS[side])
    hands = {"rear": (-65, 23), "lead": (86, 37)}
    posed.paste(figure.sleeve, *SHOULDERS["lead"], degrees=REST["lead"]).paste(figure.body)
    for layer in (figure.head, draw_face(figure.face, "keen"), figure.hat):
        posed.paste(layer, NECK[0] + HEAD[0], NECK[1] + HEAD[1])
    posed.paste(figure.sleeve, *SHOULDERS["rear"], degrees=REST["rear"])
    posed.paste(figure.bat, *hands["lead"], scale=0.85, degrees=-30)
    for hand in hands.values():
        posed.paste(figure.hand, *hand)
    left, bottom, right, top = posed.bounds()
    scale = 250 / max(right - left, top - bottom)
    icon = Picture(frame=(-128, -128, 128, 128))
    return icon.paste(posed, -scale * (left + right) / 2, -scale * (bottom + top) / 2, scale)


def generate():
    rig = Rig()
    add_bones(rig)
    add_slots(rig)
    for costume in COSTUMES:
        figure = costume()
        add_skin(rig, costume.__name__, figure)
        portrait(figure).save(f"icons/skins/{costume.__name__}")
    animate(rig)
    rig.save("character")
