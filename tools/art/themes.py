"""Themed wardrobe pieces: each level's own dresses, tops, bottoms, shoes and jewellery.

The dresses, earrings and head pieces are drawn for their theme (theme_dresses, theme_jewels).
The tops, bottoms, shoes and necklaces are catalogue cuts dyed in the theme's palette: every
colour of the drawing is moved to the theme's hue at its own lightness, so the shading, outlines
and prints of the cut keep their value structure and read as the same garment in the theme's
colours. The lists here come after the older single theme items (clothes.THEME_DRESSES and the
like) in the catalogue; a theme's later pieces of a category follow its earlier ones, so the
positions of what a level already lists never move.
"""

import re

import accessories as acc
import clothes
import theme_dresses
import theme_jewels
from svg import hex_to_rgb, rgb_to_hex, mix

# Theme -> (word for the names, main colour, second colour).
PALETTES = {
    "beach": ("Lagoon", "#1fb8c4", "#ff8a5c"),
    "indianGlam": ("Marigold", "#f2a01c", "#d0306a"),
    "cruiseDinner": ("Harbour", "#2a4fb0", "#e8c87a"),
    "westernWedding": ("Ivory", "#efe4d2", "#d8a8a0"),
    "nightGlam": ("Starlight", "#3a2f66", "#c8d0e8"),
    "cityTour": ("Metro", "#b0824e", "#5a6a82"),
    "birthdayBash": ("Confetti", "#ff5fae", "#8a5cd0"),
    "musicFestival": ("Desert", "#c8743a", "#6a9a5a"),
    "summerPicnic": ("Meadow", "#6ab85a", "#ff8a9a"),
    "indianWedding": ("Rani", "#c8102e", "#f4c542"),
}

NOUNS = {
    clothes.dress_coral: "Sundress", clothes.dress_navy_polka: "Polka Midi",
    clothes.dress_emerald_wrap: "Wrap Dress", clothes.dress_lilac_tiered: "Tiered Maxi",
    clothes.dress_lbd: "Sheath Dress", clothes.dress_gingham: "Check Dress",
    clothes.dress_rose_gown: "Off-Shoulder Gown", clothes.dress_floral_mini: "Print Mini",
    clothes.top_breton: "Stripe Tee", clothes.top_silk_blouse: "Silk Blouse", clothes.top_mint_crop: "Crop Top",
    clothes.top_plaid_shirt: "Check Shirt", clothes.top_knit_sweater: "Knit Sweater",
    clothes.top_halter: "Halter Top",
    clothes.bottom_jeans: "Skinny Jeans", clothes.bottom_pleated_skirt: "Pleated Skirt",
    clothes.bottom_wide_trousers: "Wide-Leg Trousers", clothes.bottom_denim_shorts: "Shorts",
    clothes.bottom_pencil_skirt: "Pencil Skirt", clothes.bottom_cargo: "Cargo Pants",
    acc.shoe_pumps: "Pumps", acc.shoe_flats: "Ballet Flats", acc.shoe_strappy: "Strappy Heels",
    acc.shoe_mary_janes: "Mary Janes", acc.shoe_ankle_boots: "Ankle Boots",
    acc.necklace_pearls: "Pearl Strand", acc.necklace_statement: "Statement Necklace",
    acc.necklace_layered: "Layered Chains", acc.necklace_choker: "Choker", acc.necklace_heart: "Pendant",
}

# Theme -> category -> the cuts dyed for it, each drawn in the main or the second colour.
CUTS = {
    "beach": {"top": [(clothes.top_halter, 0)],
              "bottom": [(clothes.bottom_denim_shorts, 1), (clothes.bottom_pleated_skirt, 0)],
              "necklace": [(acc.necklace_layered, 1)]},
    "indianGlam": {"top": [(clothes.top_silk_blouse, 1), (clothes.top_mint_crop, 0)],
                   "bottom": [(clothes.bottom_wide_trousers, 0), (clothes.bottom_pleated_skirt, 1)],
                   "shoes": [(acc.shoe_flats, 0)], "necklace": [(acc.necklace_statement, 0)]},
    "cruiseDinner": {"top": [(clothes.top_silk_blouse, 1)],
                     "bottom": [(clothes.bottom_wide_trousers, 0), (clothes.bottom_pencil_skirt, 1)],
                     "shoes": [(acc.shoe_pumps, 0)], "necklace": [(acc.necklace_pearls, 1)]},
    "westernWedding": {"top": [(clothes.top_silk_blouse, 0), (clothes.top_knit_sweater, 1)],
                       "bottom": [(clothes.bottom_pleated_skirt, 0), (clothes.bottom_pencil_skirt, 1)],
                       "shoes": [(acc.shoe_strappy, 0)], "necklace": [(acc.necklace_pearls, 0)]},
    "nightGlam": {"top": [(clothes.top_halter, 1), (clothes.top_silk_blouse, 0)],
                  "bottom": [(clothes.bottom_pencil_skirt, 0), (clothes.bottom_wide_trousers, 1)],
                  "shoes": [(acc.shoe_pumps, 1)], "necklace": [(acc.necklace_choker, 0)]},
    "cityTour": {"top": [(clothes.top_knit_sweater, 0), (clothes.top_plaid_shirt, 1)],
                 "bottom": [(clothes.bottom_jeans, 1), (clothes.bottom_cargo, 0)],
                 "shoes": [(acc.shoe_ankle_boots, 0)], "necklace": [(acc.necklace_layered, 0)]},
    "birthdayBash": {"top": [(clothes.top_mint_crop, 0), (clothes.top_halter, 1)],
                     "bottom": [(clothes.bottom_pleated_skirt, 1), (clothes.bottom_denim_shorts, 0)],
                     "shoes": [(acc.shoe_mary_janes, 0)], "necklace": [(acc.necklace_heart, 0)]},
    "musicFestival": {"top": [(clothes.top_plaid_shirt, 1)],
                      "bottom": [(clothes.bottom_denim_shorts, 0), (clothes.bottom_cargo, 1)],
                      "necklace": [(acc.necklace_statement, 1)]},
    "summerPicnic": {"top": [(clothes.top_breton, 1), (clothes.top_mint_crop, 0)],
                     "bottom": [(clothes.bottom_pleated_skirt, 0), (clothes.bottom_denim_shorts, 1)],
                     "shoes": [(acc.shoe_flats, 1)], "necklace": [(acc.necklace_heart, 1)]},
    "indianWedding": {"top": [(clothes.top_silk_blouse, 1), (clothes.top_mint_crop, 0)],
                      "bottom": [(clothes.bottom_wide_trousers, 0), (clothes.bottom_pleated_skirt, 1)],
                      "shoes": [(acc.shoe_strappy, 1)], "necklace": [(acc.necklace_statement, 1)]},
}

_HEX = re.compile(r"#[0-9a-fA-F]{6}")


def _lum(c):
    r, g, b = hex_to_rgb(c)
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255.0


def dye(color, base, mid):
    """A colour moved to the base colour's hue: the cut's middle lightness `mid` becomes the base
    itself, lighter and darker tones (highlights, shading, outlines, prints) stay lighter and
    darker by the same share."""
    L = _lum(color)
    if L >= mid:
        return mix(base, "#ffffff", min(1.0, (L - mid) / max(0.01, 1 - mid)) * 0.9)
    return mix(base, "#140a18", min(1.0, (mid - L) / max(0.01, mid)) * 0.85)


def dyed(make, base):
    """The drawing of a cut with every colour dyed towards base."""
    d = make()
    cache = {}
    # the cut's middle tone: the median lightness of the colours it is drawn with
    tones = sorted(_lum(c) for c in _HEX.findall("".join(d.items + d.defs)))
    mid = tones[len(tones) // 2] if tones else 0.5

    def swap(m):
        c = m.group(0).lower()
        if c not in cache:
            cache[c] = dye(c, base, mid)
        return cache[c]
    d.items = [_HEX.sub(swap, it) for it in d.items]
    d.defs = [_HEX.sub(swap, it) for it in d.defs]
    return d


# Categories whose themed pieces are drawn for the theme: theme -> [(name, make)].
DRAWN = {"dress": theme_dresses.DESIGNS, "top": theme_dresses.TOPS, "earrings": theme_jewels.EARRINGS,
         "headAccessory": theme_jewels.HEADS}


def themed_items(category):
    """[(theme, name, make)] of a category's themed pieces, in level order of the themes."""
    out = []
    for theme, (word, main, second) in PALETTES.items():
        for name, make in DRAWN.get(category, {}).get(theme, []):
            out.append((theme, name, make))
        for make, which in CUTS.get(theme, {}).get(category, []):
            base = main if which == 0 else second
            out.append((theme, "%s %s" % (word, NOUNS[make]), lambda make=make, base=base: dyed(make, base)))
    return out


def entries(category, has_old):
    """[(theme, key, name, make)] of a category's themed pieces with their sprite keys: the
    first piece of a theme is "t_<theme>" and later ones "t_<theme>_2", "t_<theme>_3"; has_old(theme)
    says whether an older theme item already holds "t_<theme>"."""
    out = []
    count = {}
    for theme, name, make in themed_items(category):
        n = count.get(theme, 2 if has_old(theme) else 1)
        count[theme] = n + 1
        key = "t_" + theme if n == 1 else "t_%s_%d" % (theme, n)
        out.append((theme, key, name, make))
    return out
