"""Writes the skeleton, sprites and icons of every creature and pet. A drawing function's name is its asset name."""

from creatures import common, epic, gods, legendary, mythic, pets, rare
from creatures.export import save_icon, save_skeleton
from creatures.figure import Figure
from creatures.finishes import DIAMOND, GOLD, PLAIN
from creatures.gaits import animate_creature, animate_pet

VARIANTS = {"normal": PLAIN, "gold": GOLD, "diamond": DIAMOND}


def save_creature(draw):
    figure = Figure(expressions=("open", "shut", "startled"))
    draw(figure)
    save_skeleton(figure, f"creatures/{draw.__name__}", VARIANTS, animate_creature)
    for skin, finish in VARIANTS.items():
        save_icon(figure, f"icons/creatures/{draw.__name__}_{skin}", finish)


def save_pet(draw):
    figure = Figure(expressions=("open", "shut", "startled", "happy", "sad"), outline=5)
    draw(figure)
    save_skeleton(figure, f"pets/{draw.__name__}", {"default": PLAIN}, animate_pet)
    save_icon(figure, f"icons/pets/{draw.__name__}", PLAIN)


def generate():
    for rarity in (common, rare, epic, legendary, mythic, gods):
        for draw in rarity.SPECIES:
            save_creature(draw)
    for draw in pets.SPECIES:
        save_pet(draw)
