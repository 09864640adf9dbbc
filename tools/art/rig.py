"""Builds skeleton files (docs/asset-formats.md). Lengths are given in pixels, like the pictures, and stored in units."""

import json

from picture import write_asset

PIXELS_PER_UNIT = 100


def _rounded(key):
    return [round(value, 3) if isinstance(value, float) else value for value in key]


class Animation:
    """Key times are fractions of the duration. Each method returns the animation, so that calls chain."""

    def __init__(self, name, duration):
        self.data = {"name": name, "duration": duration}

    def translate(self, bone, *keys):
        in_units = [(t, x / PIXELS_PER_UNIT, y / PIXELS_PER_UNIT, *curve) for t, x, y, *curve in keys]
        return self._track("bones", bone, "translate", in_units)

    def rotate(self, bone, *keys):
        return self._track("bones", bone, "rotate", keys)

    def scale(self, bone, *keys):
        return self._track("bones", bone, "scale", keys)

    def show(self, slot, *keys):
        return self._track("slots", slot, "attachment", keys)

    def colour(self, slot, *keys):
        return self._track("slots", slot, "color", keys)

    def events(self, *keys):
        self.data["events"] = self._timed(keys)
        return self

    def _timed(self, keys):
        return [_rounded([t * self.data["duration"], *rest]) for t, *rest in keys]

    def _track(self, group, target, kind, keys):
        self.data.setdefault(group, {}).setdefault(target, {})[kind] = self._timed(keys)
        return self


class Rig:
    def __init__(self):
        self.bones, self.slots, self.skins, self.animations = [{"name": "root"}], [], {}, []

    def bone(self, name, parent="root", x=0, y=0, **pose):
        x, y = _rounded([x / PIXELS_PER_UNIT, y / PIXELS_PER_UNIT])
        self.bones.append({"name": name, "parent": parent, "x": x, "y": y, **pose})

    def slot(self, name, bone, attachment=None, **options):
        self.slots.append({"name": name, "bone": bone, "attachment": attachment, **options})

    def attach(self, skin, slot, attachment, sprite):
        self.skins.setdefault(skin, {}).setdefault(slot, {})[attachment] = sprite

    def animation(self, name, duration):
        self.animations.append(Animation(name, duration))
        return self.animations[-1]

    def save(self, name):
        sections = {
            "bones": self.bones,
            "slots": self.slots,
            "skins": [{"name": skin, "attachments": attachments} for skin, attachments in self.skins.items()],
            "animations": [animation.data for animation in self.animations],
        }
        rows = {key: ",\n".join("  " + json.dumps(row) for row in value) for key, value in sections.items()}
        body = ",\n".join(f'"{key}": [\n{text}\n]' for key, text in rows.items())
        write_asset(f"skeletons/{name}.json", "{\n" + body + "\n}\n")
        return name
