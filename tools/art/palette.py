"""The one palette that all art is drawn from. `widgets/Theme.h` repeats the colours that code needs."""

INK = "#2b1b3d"
WHITE = "#ffffff"
CREAM = "#fff4dc"
SAND = "#f3d9a4"
WOOD = "#c98a4b"
BROWN = "#8a5634"
STONE = "#b9b4cc"
SLATE = "#6d6a8f"
NIGHT = "#43356b"

RED = "#ff5a5f"
ORANGE = "#ff9a3c"
YELLOW = "#ffd23f"
LIME = "#a8e04a"
GREEN = "#4cc95d"
TEAL = "#2fd1c0"
SKY = "#5cc8ff"
BLUE = "#4b84f5"
PURPLE = "#a06bff"
PINK = "#ff7ec8"

GRASS = "#8fd86a"
GOLD = "#fedb2a"
DIAMOND = "#7fe7ff"


def channels(colour):
    return [int(colour[i : i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, t):
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(channels(a), channels(b)))


def shade(colour, amount=0.24):
    """Shadows lean to violet rather than black, which keeps them bright."""
    return mix(colour, "#4a2a86", amount)


def tint(colour, amount=0.4):
    return mix(colour, WHITE, amount)
