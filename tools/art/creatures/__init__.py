"""The creatures and the pets. Run `python3 tools/art/bestiary.py` to draw them."""
