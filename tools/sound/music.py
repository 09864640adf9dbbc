"""The two loops, in the notation of sequencer.py: one in C major and one in its relative minor."""

from instruments import bass, bell, brush, marimba, ocarina, pad, pluck, reed, shaker, thump, woodblock
from sequencer import Section, Song, Voice, drum


def sunny():
    """A swung stroll: the tune, a broad answer, the tune again with bells, then a breather for the ear."""
    tune = """E5 .  G5 E5 .  C5 D5 E5 | A5 -  G5 E5 -  -  .  .  | F5 .  A5 F5 .  C5 D5 F5 | E5 -  D5 G4 -  -  .  .  |
              E5 .  G5 E5 .  C5 D5 E5 | A5 -  C6 A5 -  G5 E5 .  | D5 G5 .  D5 B4 .  A4 B4 | C5 -  -  -  .  .  .  ."""
    bells = """.  .  .  .  .  .  .  .  | .  .  .  .  .  A5 C6 E6 | .  .  .  .  .  .  .  .  | .  .  .  .  .  G5 B5 D6 |
               .  .  .  .  .  .  .  .  | .  .  .  .  .  .  .  .  | .  .  .  .  .  .  .  .  | .  .  E6 D6 C6 G5 C6 -"""
    answer = """A4 -  -  C5 F5 -  E5 F5 | G5 -  -  D5 -  -  B4 -  | G4 -  -  B4 E5 -  D5 E5 | C5 -  -  A4 -  -  .  .  |
                F4 -  A4 -  D5 -  E5 F5 | G5 -  -  E5 -  -  B4 -  | A4 -  C5 -  F5 -  A5 -  | G5 -  -  -  D5 -  .  ."""
    breather = """E5 -  -  -  .  .  C5 E5 | A5 -  -  -  .  .  .  .  | G5 -  -  -  .  .  E5 C5 | D5 -  -  -  .  .  .  . |
                  E5 -  -  -  .  .  C5 E5 | A5 -  -  -  C6 -  A5 -  | F5 -  -  -  A5 -  F5 -  | D5 -  -  -  G4 - B4 -"""
    tune_chords = "C Am F G C Am G C"
    shake = drum(shaker(), 0.1, "x . x x x . x x")
    beat = [shake, drum(thump("C2"), 0.55, "x . . . x . . . | x . . x x . . ."),
            drum(brush(), 0.3, ". . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . . x x x")]
    stroll = [*beat, Voice(bass, 0.45, "0 - . 0 1 - . . | 0 - . 0 1 - 0 ."),
              Voice(pluck, 0.17, ". . 234 . . 432 234 .")]
    sway = [Voice(bass, 0.4, "0 - - . . 0 1 -"), Voice(pad, 0.06, "234 - - - - - - -")]
    return Song(112, 0.22, [
        Section(tune_chords, [Voice(marimba, 0.55, tune), *stroll]),
        Section("F G Em Am Dm Em F G",
                [Voice(ocarina, 0.4, answer), Voice(marimba, 0.2, "2 3 4 3 2 3 4 3"), *sway, *beat]),
        Section(tune_chords, [Voice(marimba, 0.35, tune), Voice(pluck, 0.25, tune), Voice(bell, 0.15, bells), *stroll,
                              drum(woodblock("G5"), 0.1, ". . . x . . . . | . x . . . . x .")]),
        Section("Am F C G Am F Dm G", [Voice(bell, 0.27, breather), Voice(pluck, 0.25, "2 . 3 4 . 3 4 ."), *sway,
                                       shake, drum(thump("C2"), 0.4, "x . . . . . . .")]),
    ])


def stealing():
    """A tiptoeing chase over a ticking clock. Most getaways are short, so it is at full speed from the first bar."""
    sneak = """A4 .  C5 .  E5 D#5 E5 . | .  A5 .  E5 D#5 E5 C5 . | A4 .  C5 .  F5 E5 F5 .  | E5 .  D5 .  B4 .  G#4 . |
               A4 .  C5 .  E5 D#5 E5 . | .  A5 .  B5 C6 B5 A5 .  | F5 .  A5 F5 D5 .  F5 D5 | E5 F5 E5 D5 B4 .  G#4 ."""
    chase = """D5 -  -  F5 -  -  A5 -  | G#5 A5 -  -  F5 -  D5 - | C5 -  -  E5 -  -  A5 -  | G#5 A5 -  -  E5 -  C5 - |
               F5 -  -  A5 -  -  C6 -  | B5 -  A5 -  F5 -  A5 -  | G#5 -  -  B5 -  - G#5 - | E5 F5 E5 F5 E5 D5 C5 B4"""
    sneak_chords = "Am Am F E Am Am Dm E"
    drive = [Voice(bass, 0.5, "0 0 1 0 0 1 0 1"), Voice(pluck, 0.2, "234 . . 234 . . 234 ."),
             drum(thump("A1"), 0.6, "x . x . x . x ."), drum(shaker(), 0.14, "x x x x x x x x"),
             drum(brush(), 0.38, ". . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . x x x x"),
             drum(woodblock("A5"), 0.16, ". x . . . x . ."), drum(woodblock("E5"), 0.16, ". . . x . . . x")]
    dread = Voice(pad, 0.08, "234 - - - - - - -")
    return Song(160, 0, [
        Section(sneak_chords, [Voice(pluck, 0.55, sneak), Voice(marimba, 0.2, sneak), *drive]),
        Section("Dm Dm Am Am F F E E", [Voice(reed, 0.42, chase), dread, *drive]),
        Section(sneak_chords, [Voice(marimba, 0.35, sneak), Voice(reed, 0.3, sneak), dread, *drive,
                               Voice(bell, 0.1, "E6 - F6 - E6 - . . | . . . . . . . .")]),
    ])


# Key: (score, dB against the common level).
MUSIC = {
    "BGM_Ingame": (sunny, 0),
    "BGM_Stealing_Theme_LOOP_A_Group": (stealing, 1),
}
