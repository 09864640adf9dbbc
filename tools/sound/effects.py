"""The sound effects, in C major like the music. Good news rises and bad news falls."""

from instruments import bell, marimba, pluck, puff, reed, slide, thump, whoosh, woodblock
from samples import mix, reverberated


def _run(instrument, notes, gap, held=0.1):
    """Plays notes one after another; a gap near zero strums them as a chord."""
    return mix(*((index * gap, instrument(note, held), 1) for index, note in enumerate(notes.split())))


def _roomy(*layers):
    return reverberated(mix(*layers), wet=0.35, tail=0.6)


def button_click():
    return mix((0, woodblock("G5"), 0.7), (0, slide("C5", "G5", 0.06), 0.7))


def popup_in():
    return mix((0, slide("C4", "C5", 0.1), 0.7), (0.07, marimba("G5", 0), 0.8), (0, whoosh(700, 2200, 0.14), 0.2))


def popup_out():
    return mix((0, slide("G5", "G4", 0.1), 0.6), (0.07, marimba("C4", 0), 0.9), (0, whoosh(2000, 600, 0.14), 0.2))


def wrong_item():
    return mix((0, reed("F4", 0.09), 1), (0.14, reed("B3", 0.2), 1), (0, _run(marimba, "F4 B3", 0.14), 0.4))


def firework():
    crackle = [(0.42 + 0.06 * index + 0.025 * (index % 3), puff(2600 + 200 * index, 0.04), 0.4 - 0.04 * index)
               for index in range(8)]
    return _roomy((0, slide("C5", "C7", 0.34), 0.16), (0.3, thump("C3"), 0.8), (0.3, puff(900, 0.5), 0.9),
                  (0.38, _run(bell, "C7 G6 A6 E6 G6 C6", 0.075), 0.16), *crackle)


def collect():
    return mix((0, woodblock("C6"), 0.25), (0, _run(marimba, "G5 C6", 0.05, 0), 0.6), (0.1, bell("E6", 0), 0.5))


def purchase():
    return _roomy((0, slide("G4", "G5", 0.07), 0.6), (0.05, _run(marimba, "C5 E5 G5", 0.07), 0.8),
                  (0.26, _run(bell, "C6 E6", 0.012), 0.4))


def sell():
    return _roomy((0, puff(2400, 0.07), 0.8), (0, woodblock("C5"), 0.7),
                  (0.07, _run(bell, "G6 E6 C6", 0.06, 0), 0.35), (0.25, marimba("C5"), 0.7))


def steal():
    return _roomy((0, whoosh(600, 2800, 0.22), 0.5), (0, _run(pluck, "A3 C4 E4 G#4", 0.05, 0.03), 0.8),
                  (0.18, slide("A4", "A5", 0.16), 0.6), (0.3, pluck("A5"), 0.7))


def unlock():
    return _roomy((0, _run(marimba, "G4 C5 D5 E5 G5 A5", 0.055), 0.6), (0.35, _run(bell, "C6 E6 G6", 0.07, 0.4), 0.4),
                  (0.35, pluck("C4", 0.5), 0.6), (0.1, whoosh(1500, 5000, 0.6), 0.12))


def base_locked():
    return _roomy((0, woodblock("G4"), 0.8), (0.1, woodblock("C5"), 0.8), (0.1, thump("C3"), 0.7),
                  (0.12, slide("C4", "G4", 0.35, wobble=0.03), 0.35), (0.12, _run(pluck, "C3 G3", 0.01, 0.3), 0.5))


def base_upgrade():
    chords = [(0, "C4 E4 G4", 0.08), (0.13, "E4 G4 C5", 0.08), (0.26, "F4 A4 C5", 0.12), (0.45, "G4 B4 D5", 0.12),
              (0.64, "G4 C5 E5", 0.55)]
    fanfare = [(start, _run(reed, notes, 0.006, held), 0.4) for start, notes, held in chords]
    return _roomy(*fanfare, (0, thump("C3"), 0.6), (0.64, thump("C3"), 0.7), (0.64, pluck("C3", 0.6), 0.5),
                  (0.64, _run(bell, "C6 E6 G6 C7", 0.08, 0.3), 0.25))


def wheel_tick():
    """One peg: the wheel plays it five times a second."""
    return mix((0, woodblock("C6"), 1), (0, puff(2500, 0.025), 0.3), (0.018, woodblock("G5"), 0.6))


def wheel_prize():
    return _roomy((0, _run(marimba, "C5 E5 G5 E5 G5 C6 G5 C6", 0.065), 0.6), (0.56, thump("C3"), 0.6),
                  (0.56, _run(pluck, "C4 G4 C5", 0.015, 0.5), 0.4), (0.56, _run(bell, "E6 C6 G6 C7", 0.09, 0.3), 0.35))


def get_hit():
    return mix((0, thump("G3"), 1), (0, puff(1200, 0.08), 0.7), (0, woodblock("E5"), 0.4),
               (0.03, slide("E5", "E4", 0.26, wobble=0.06), 0.45))


def attack():
    return mix((0, whoosh(2400, 500, 0.2), 1), (0.02, slide("G4", "G3", 0.15), 0.15))


def trap_set():
    return mix((0, _run(woodblock, "C5 D5 E5 G5", 0.05), 0.8), (0.22, thump("G3"), 0.6), (0.22, pluck("G4", 0.15), 0.6))


def trap_sprung():
    return mix((0, puff(2600, 0.07), 1), (0, _run(woodblock, "A5 E5", 0.025), 0.6), (0.025, thump("A2"), 0.7),
               (0.05, slide("A4", "A3", 0.5, wobble=0.12), 0.45))


def shield():
    return _roomy((0, slide("C4", "C5", 0.35, wobble=0.025), 0.6), (0, whoosh(500, 3000, 0.45), 0.2),
                  (0.2, _run(bell, "G5 D6 G6", 0.05, 0.25), 0.3))


def speed_boost():
    return _roomy((0, whoosh(400, 4200, 0.5), 0.8), (0, slide("G3", "G5", 0.4), 0.3),
                  (0.08, _run(pluck, "C5 D5 E5 G5 A5 C6 E6", 0.04, 0.03), 0.5))


# Key: (recipe, dB against the common level). What is heard over and over sits a little lower.
EFFECTS = {
    "ButtonClick": (button_click, -3),
    "Firework": (firework, 0),
    "Ingame_Base_Locked": (base_locked, 0),
    "Ingame_Base_Upgrade": (base_upgrade, 1),
    "Ingame_GetHIt": (get_hit, -1),  # The attacker and the victim both play it, at once.
    "Ingame_items_unlock": (unlock, 0),
    "Ingame_LuckySpin_Active": (wheel_tick, -4),
    "Ingame_Mogwick_Collect": (collect, -2),
    "Ingame_Mogwick_Purchase": (purchase, 0),
    "Ingame_Mogwick_Sell": (sell, 0),
    "Ingame_Mogwick_Steal": (steal, 0),
    "Ingame_Skill_Attack": (attack, -2),
    "Ingame_Skill_Beartrap": (trap_set, 0),
    "Ingame_Skill_Beartrap_GetHit": (trap_sprung, 0),
    "Ingame_Skill_Shield": (shield, 0),
    "Ingame_Skill_SpeedBoost": (speed_boost, 0),
    "UI_Button_in": (popup_in, -2),
    "UI_Button_out": (popup_out, -2),
    "UI_LuckySpin_Prize": (wheel_prize, 1),
    "WrongItem": (wrong_item, -1),
}
