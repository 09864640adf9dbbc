"""The character's animations, in the order in which the game counts them.

A move gives values to channels. A number holds still, a tuple is spread evenly over a loop, and a dict maps fractions
of the duration to values. Limb angles are degrees from hanging down, positive forwards; `rear` and `lead` are the left
and right limbs of the picture, and the lead hand holds the bat.
"""

from figure import ARM_LENGTH, SLEEVE_CAP

STEP = 0.45  # One walk cycle at five units a second, and one swing of the bat.
REST = {"rear": -24, "lead": 48, "wrist": -84}
TURNS = {
    "spin": "tumble", "lean": "torso", "nod": "neck", "sway": "back", "rear": "rear_arm", "lead": "lead_arm",
    "wrist": "bat", "rear_leg": "rear_leg", "lead_leg": "lead_leg",
}
SHIFTS = {"slide": ("slide", 1, 0), "rear_lift": ("rear_leg", 0, 1), "lead_lift": ("lead_leg", 0, 1),
          "toss": ("bat", 0, -1), "crouch": ("torso", 0, -1)}
BLINKING = {0: "calm", 0.86: "blink", 0.93: "calm"}
ARMS_UP = {"rear": -150, "lead": 152, "rear_reach": 2.9, "lead_reach": 2.9, "wrist": -190}


def _keys(values):
    if isinstance(values, dict):
        return list(values.items())
    if isinstance(values, tuple):
        return [(i / len(values), value) for i, value in enumerate(values + values[:1])]
    return [(0, values)]


def _hop(animation, keys):
    """Rises and falls as a thrown thing does, while the shadow shrinks."""
    following = keys[1:] + keys[-1:]
    animation.translate("hop", *[(t, 0, y, "out" if to > y else "in") for (t, y), (_, to) in zip(keys, following)])
    animation.scale("shadow", *[(t, 1 - max(y, 0) / 320, 1 - max(y, 0) / 320) for t, y in keys])


def _reach(animation, side, keys):
    """The sleeve stretches and the hand moves with its end, so that the hand keeps its shape."""
    growth = [(t, (reach - 1) * ARM_LENGTH / (ARM_LENGTH + SLEEVE_CAP)) for t, reach in keys]
    animation.scale(f"{side}_sleeve", *[(t, 1, 1 + amount) for t, amount in growth])
    animation.translate(f"{side}_sleeve", *[(t, 0, -SLEEVE_CAP * amount) for t, amount in growth])
    animation.translate(f"{side}_hand", *[(t, 0, ARM_LENGTH * (1 - reach)) for t, reach in keys])


def _channel(animation, channel, keys):
    if channel in TURNS:
        animation.rotate(TURNS[channel], *[(t, angle - REST.get(channel, 0)) for t, angle in keys])
    elif channel in SHIFTS:
        bone, x, y = SHIFTS[channel]
        animation.translate(bone, *[(t, x * distance, y * distance) for t, distance in keys])
    elif channel == "hop":
        _hop(animation, keys)
    elif channel == "squash":
        animation.scale("hop", *[(t, 1 + amount / 100, 1 - amount / 100) for t, amount in keys])
    elif channel == "facing":
        animation.scale("slide", *[(t, facing, 1) for t, facing in keys])
    elif channel in ("rear_reach", "lead_reach"):
        _reach(animation, channel.removesuffix("_reach"), keys)
    elif channel == "swoosh_turn":
        animation.rotate("swoosh", *keys)
    else:
        animation.show(channel, *keys)


def move(duration, face="calm", bat="bat", swoosh=None, **channels):
    return duration, {"face": face, "bat": bat, "swoosh": swoosh, **channels}


def dance(duration, face="happy", **channels):
    return move(duration, face, bat=None, **channels)


def breathe(duration, **channels):
    calm = {"squash": (-1.5, 2.5), "nod": (2, -2), "rear": (-20, -30), "lead": (44, 52), "sway": (2, -3)}
    return move(duration, **{"face": BLINKING, **calm, **channels})


def walk(stride=42, bounce=18, swing=42, tilt=-7, duration=STEP, **channels):
    cycle = {
        "rear_leg": (stride, -stride), "lead_leg": (-stride, stride),
        "rear_lift": (6, 0, 8, 20), "lead_lift": (8, 20, 6, 0),
        "hop": (bounce, 0) * 2, "squash": (-4, 5) * 2, "lean": (tilt - 2, tilt + 2) * 2, "nod": (4, -1) * 2,
        "rear": (-18 - swing, -18 + swing), "lead": (52 + swing / 2, 52 - swing / 2), "sway": (-3, -13) * 2,
    }
    return move(duration, **{**cycle, **channels})


def strike(lead, wrist, lean, reach, swoosh_turn, rise=0):
    """Each tuple is (wind-up, impact, follow-through); the blow lands at about 0.4 of the swing."""

    def beats(rest, values):
        return dict(zip((0, 0.16, 0.38, 0.62, 1), (rest, *values, rest)))

    return move(
        STEP, "fierce", swoosh={0: None, 0.26: "swoosh", 0.56: None}, swoosh_turn=dict(zip((0.26, 0.56), swoosh_turn)),
        lead=beats(REST["lead"], lead), wrist=beats(REST["wrist"], wrist), lean=beats(0, lean),
        lead_reach=beats(1, reach), rear=beats(REST["rear"], (20, -80, -60)), sway=beats(0, (6, -22, -8)),
        slide=beats(0, (-14, 34, 28)), hop=beats(0, (0, rise, rise / 2)), squash=beats(0, (8, -6, 5)),
        rear_leg=beats(0, (8, -34, -26)), lead_leg=beats(0, (-8, 26, 20)),
    )


def carry():
    """Both the run under a stolen creature and the downward blow, so the bat chops once in each cycle."""

    def chop(up, down):
        return {0: up, 0.12: up, 0.4: down, 0.85: up}

    blow = {"lead": chop(154, 112), "wrist": chop(-170, -240), "lead_reach": chop(2.9, 2.3), "lean": chop(2, -9)}
    return walk(bounce=12, face="keen", **{**ARMS_UP, **blow})


def fall(direction=1):
    """Knocked off the feet, one bounce, and flat on the ground."""
    return move(
        0.7, "dazed", bat={0: "bat", 0.3: None}, wrist={0: -84, 0.2: -190},
        hop={0: 0, 0.28: 80, 0.58: -62, 0.76: -34, 0.92: -62}, spin={0: 0, 0.58: 84 * direction, 1: 78 * direction},
        rear={0: -24, 0.3: -140, 0.7: 40, 1: -20}, lead={0: 48, 0.3: 150, 0.7: 100, 1: 50},
        rear_leg={0: 0, 0.6: 60, 1: 4}, lead_leg={0: 0, 0.4: 30, 0.75: 70, 1: 24}, nod={0: 0, 0.2: -16, 0.6: 8, 1: -8},
    )


def jump(duration, height, **channels):
    leap = {
        "hop": {0: 0, 0.2: 0, 0.5: height, 0.8: 0}, "squash": {0: 0, 0.18: 16, 0.32: -12, 0.74: -4, 0.86: 14, 1: 0},
        "rear": {0: -24, 0.18: -6, 0.5: -130, 1: -24}, "lead": {0: 48, 0.18: 16, 0.5: 130, 1: 48},
        "rear_leg": {0.2: 0, 0.5: -40, 0.8: 0}, "lead_leg": {0.2: 0, 0.5: 40, 0.8: 0},
        "rear_reach": (1, 1.9), "lead_reach": (1, 1.9),
    }
    return dance(duration, **{**leap, **channels})


def beat(count, height=14):
    """The bounce under a dance."""
    return {"hop": (0, height) * count, "squash": (7, -4) * count}


def sit(duration, **channels):
    return breathe(duration, hop=-34, rear_leg=78, lead_leg=88, **channels)


MOVES = {
    "idle": breathe(1.8),
    "walk": walk(),
    "carry": carry(),
    "attack_up": strike((50, 132, 146), (-150, -175, -160), (-12, 6, 10), (1.2, 2.9, 3), (10, 56), rise=36),
    "attack_side": strike((146, 108, 80), (-140, -170, -176), (14, -16, -12), (2.9, 1.8, 1.5), (22, -14)),
    "attack_down": strike((165, 62, 48), (-120, -170, -170), (16, -26, -20), (2.9, 1.5, 1.2), (0, -36)),
    "jump": jump(0.7, 90),
    "land": move(0.3, squash={0: 22, 0.6: -6, 1: 0}),
    "flinch": move(0.35, "dazed", lean=(0, 18), slide=(0, -16)),
    "dizzy": move(1.0, "dazed", lean=(9, -9), nod=(-10, 10), slide=(-8, 8)),
    "trip": fall(-1),
    "fail": fall(),
    "get_up": move(0.5, spin={0: 78, 0.8: 0}, hop={0: -62, 0.6: 20, 1: 0}),
    "sit": sit(2.0),
    "doze": sit(2.6, face="blink", nod=(-8, -18)),
    "nod": move(0.6, nod=(2, -14) * 2),
    "shrug": dance(0.9, "blink", rear=(-24, -85), lead=(48, 85), nod=(0, 10)),
    "bow": dance(1.2, "blink", lean=(0, -38, -38), rear=(-24, -70, -70)),
    "point": move(0.9, "keen", lead=(48, 95, 95), wrist=(-84, -180, -180), lead_reach=(1, 1.5, 1.5)),
    "shiver": move(0.4, "fierce", slide=(-4, 4) * 3, squash=5),
    "laugh": move(0.6, "happy", nod=(8, 16) * 2, **beat(2, 6)),
    "dance_2": dance(1.0, rear=(-150, -50), lead=(50, 150), rear_reach=(2.4, 1.1), lead_reach=(1.1, 2.4),
                     lean=(-9, 9), nod=(-6, 6), rear_leg=(-26, 0), lead_leg=(0, 26), **beat(2, 22)),
    "dance_3": dance(1.2, "keen", slide=(0, 38, 0, -38), lean=(0, 12, 0, -12), nod=(0, -10, 0, 10), rear=(-95, -45) * 2,
                     lead=(95, 45) * 2, rear_leg=(-24, 8) * 2, lead_leg=(24, -8) * 2, **beat(4)),
    "dance_4": dance(1.3, facing={0: 1, 0.2: 1, 0.35: -1, 0.5: 1, 0.65: -1, 0.8: 1}, hop={0.15: 0, 0.5: 40, 0.85: 0},
                     squash={0: 0, 0.12: 12, 0.4: -7, 0.9: 10, 1: 0}, rear=(-24, -110, -110), lead=(48, 140, 140),
                     rear_reach=(1, 1.7, 1.7), lead_reach=(1, 2.3, 2.3), rear_leg=(0, -70, -70), sway=(0, -20, -20)),
    "dance_5": dance(1.0, "keen", rear_leg=(0, -85, 0, 0), lead_leg=(0, 0, 0, 85), lean=(0, -10, 0, 12),
                     crouch=(12, 0) * 2, rear=(-60, -100) * 2, lead=(60, 100) * 2, **beat(2, 30)),
    "dance_6": dance(1.2, rear=(-150, -112), lead=(112, 150), rear_reach=2.6, lead_reach=2.6, lean=(-13, 13),
                     slide=(16, -16), nod=(-7, 7), sway=(-10, 8), **beat(2, 8)),
    "dance_9": jump(1.1, 130, spin={0.22: 0, 0.78: 360}),
    "dance_10": dance(0.9, "fierce", nod=(14, -22) * 2, lean=(6, -14) * 2, rear=(-150, -115) * 2, rear_reach=2.2,
                      lead=(30, 80) * 2, lead_leg=(32, 4) * 2, sway=(6, -16) * 2, squash=(-5, 9) * 2),
    "dance_11": dance(1.2, rear=(-30, -105) * 4, lead=(30, 105) * 4, rear_reach=1.3, lead_reach=1.3, nod=(10, -10) * 2,
                      rear_leg=(0, -30, 0, 0) * 2, lead_leg=(0, 0, 0, 30) * 2, lean=(-8, 8), **beat(4, 18)),
    "wave": move(1.2, "keen", rear=(-24, -140, -105, -140, -105, -140), rear_reach=(1, 2.3, 2.3, 2.3, 2.3, 2.3),
                 lean=(0, -7, -7), nod=(0, -6, -6), squash=(0, 3) * 3),
    "stretch": dance(1.8, {0: "calm", 0.15: "yawn", 0.8: "blink"}, rear=(-24, -145, -152, -60), nod=(0, 10, 14, -4),
                     lead=(48, 145, 152, 60), rear_reach=(1, 2.4, 2.9, 1), lead_reach=(1, 2.4, 2.9, 1),
                     squash=(0, -8, -11, 7)),
    "cheer": jump(0.6, 50),
    "sulk": breathe(2.0, face="blink", nod=(-14, -18), lean=-8),
    "look_back": move(1.6, facing={0.2: 1, 0.3: -1, 0.7: -1, 0.8: 1}),
    "pick_up": move(0.5, lean=(0, -34), crouch=(0, 14), lead_reach=(1, 1.5)),
    "idle_carry": breathe(1.2, **ARMS_UP, lean=(1.5, -1.5)),
    "throw": dance(0.5, "fierce", lead=(48, 170, 80), lead_reach=(1, 2.4, 1.6), lean=(0, 12, -14)),
    "push": walk(26, 4, tilt=-20, duration=0.8, face="fierce", rear=90, lead=100),
    "tiptoe": walk(24, 8, 10, duration=0.9),
    "tap_foot": breathe(1.2, lead_leg=(0, 24) * 3),
    "guard": breathe(0.8, face="fierce", lead=(78, 84), crouch=8),
    "juggle": move(1.3, {0: "calm", 0.2: "keen", 0.8: "happy"}, lead={0: 48, 0.12: 30, 0.25: 150, 0.75: 150, 1: 48},
                   lead_reach={0.12: 1, 0.25: 2.4, 0.75: 2.4, 1: 1}, toss={0.22: 0, 0.5: 130, 0.78: 0},
                   wrist={0: -84, 0.2: -170, 0.78: -890, 1: -804}, nod=(0, 14), squash=(0, -5, 0, 6)),
    "stroll": walk(28, 8, 24, -2, duration=0.7),
    "sprint": walk(58, 20, 60, -16, duration=0.32),
    "walk_jog": walk(),
    "walk_bouncy": walk(bounce=34, face="keen"),
    "walk_dash": walk(56, 12, tilt=-18, rear=(-84, -96) * 2, rear_reach=1.3, nod=(12, 8) * 2, lead=(66, 78)),
    "walk_march": walk(54, 14, 62, 3, rear_reach=1.2),
    "walk_waddle": walk(30, 12, spin=(7, -7), rear=(-50, -76), nod=(-5, 5)),
    "walk_skip": walk(48, hop=(42, 0, 14, 0), face="happy", swing=56),
    "walk_glide": walk(rear=(-84, -108), lead=(108, 84), rear_reach=1.4, lead_reach=1.4, wrist=-140, face="keen"),
    "walk_charge": walk(50, 16, tilt=-11, lead=(120, 134), lead_reach=1.9, wrist=(-160, -144), face="fierce"),
}


def animate(rig):
    for name, (duration, channels) in MOVES.items():
        animation = rig.animation(name, duration)
        for channel, values in channels.items():
            _channel(animation, channel, _keys(values))
