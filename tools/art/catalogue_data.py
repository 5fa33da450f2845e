"""Item ids and display names of the wardrobe catalogue, in their fixed order.

The order of each list is the order of the core catalogue: ownership is kept per category and
list position, so a core item never moves once published. New core items go at the end.
"""

import openings
import themes

CATEGORIES = ["dress", "top", "bottom", "shoes", "purse", "bracelet", "headAccessory", "scarf",
              "lipstick", "necklace", "eyebrows", "lens", "eyeShadow", "blush", "nosePins", "hair",
              "earrings", "eyelashes"]

THEMES = ["beach", "indianGlam", "cruiseDinner", "westernWedding", "nightGlam", "cityTour",
          "birthdayBash", "musicFestival", "summerPicnic", "indianWedding"]

CORE = {
    "dress": ["Coral Sundress", "Navy Polka Midi", "Emerald Wrap Dress", "Lilac Tiered Maxi",
              "Little Black Dress", "Lemon Gingham Dress", "Rose Off-Shoulder Gown",
              "Floral Mini Dress"],
    "top": ["Breton Stripe Tee", "Blush Silk Blouse", "Mint Crop Top", "Red Plaid Shirt",
            "Lavender Knit Sweater", "Black Halter Top"],
    "bottom": ["Blue Skinny Jeans", "Pleated Pink Skirt", "White Wide-Leg Trousers",
               "Denim Shorts", "Black Pencil Skirt", "Olive Cargo Pants"],
    "shoes": ["Red Pumps", "White Sneakers", "Nude Strappy Heels", "Black Ankle Boots",
              "Pink Ballet Flats", "Blue Mary Janes"],
    "purse": ["Quilted Black Bag", "Straw Tote", "Pink Top-Handle Bag", "Tan Crossbody Bag",
              "Gold Evening Clutch", "Red Heart Bag"],
    "bracelet": ["Gold Bangles", "Pearl Bracelet", "Silver Cuff", "Beaded Friendship Bracelet"],
    "headAccessory": ["Pink Bow Headband", "Flower Crown", "Straw Sun Hat", "Crystal Tiara"],
    "scarf": ["Red Silk Neckerchief", "Striped Knit Scarf", "Lilac Chiffon Stole",
              "Leopard Print Scarf"],
    "lipstick": ["Classic Red", "Rose Pink", "Coral Crush", "Nude Beige", "Berry Wine",
                 "Fuchsia Pop", "Peach Gloss", "Plum Velvet"],
    "necklace": ["Pearl Strand", "Gold Heart Pendant", "Velvet Choker", "Gemstone Statement",
                 "Layered Gold Chains", "Turquoise Beads"],
    "eyebrows": ["Soft Arch", "Bold Straight", "Thin Arch", "Feathered Blonde"],
    "lens": ["Ocean Blue", "Emerald Green", "Hazel Honey", "Violet Dream", "Grey Mist",
             "Amber Gold"],
    "eyeShadow": ["Rose Gold", "Smoky Grey", "Ocean Teal", "Violet Haze", "Bronze Glow",
                  "Emerald Shimmer", "Peach Sunset", "Midnight Blue"],
    "blush": ["Peach Blush", "Rosy Pink", "Coral Glow", "Berry Flush", "Apricot Shimmer"],
    "nosePins": ["Diamond Stud", "Gold Nose Ring", "Pearl Stud", "Bridal Nath"],
    "hair": ["Long Waves", "Sleek Bob", "High Ponytail", "Curly Cloud", "Side Braid",
             "Messy Bun", "Pixie Cut", "Pastel Pink Lob"],
    "earrings": ["Gold Hoops", "Pearl Drops", "Diamond Studs", "Pink Tassels", "Jhumka Bells",
                 "Star Danglers"],
    "eyelashes": ["Natural Flutter", "Full Volume", "Cat Eye Wing", "Doll Lashes",
                  "Bottom Sparkle"],
}

# Theme items: (category, theme) -> name. Listed per category in level order of the themes.
THEME_ITEMS = {
    "dress": {
        "beach": "Tropical Swimsuit & Sarong",
        "indianGlam": "Magenta Silk Saree",
        "cruiseDinner": "Midnight One-Shoulder Gown",
        "westernWedding": "White Bridal Gown",
        "nightGlam": "Silver Sequin Gown",
        "cityTour": "Camel Trench Dress",
        "birthdayBash": "Pink Tutu Party Dress",
        "musicFestival": "Boho Fringe Dress",
        "summerPicnic": "Cherry Print Sundress",
        "indianWedding": "Red Bridal Lehenga",
    },
    "top": {
        "beach": "Tropical Bandeau Top",
        "musicFestival": "Suede Fringe Top",
    },
    "shoes": {
        "beach": "Beach Sandals",
        "musicFestival": "Festival Cowboy Boots",
    },
}


def catalogue():
    """The catalogue manifest as a plain dict, in the documented layout."""
    out = {}
    for cat in CATEGORIES:
        rows = []
        for i, name in enumerate(CORE[cat]):
            rows.append({"id": "items/%s/%02d" % (cat, i), "icon": "icons/%s/%02d" % (cat, i),
                         "name": name, "tags": ["core"]})
        old = THEME_ITEMS.get(cat, {})
        newer = themes.entries(cat, lambda t: t in old)
        for theme in THEMES:
            keyed = ([("t_" + theme, old[theme])] if theme in old else []) + \
                [(key, name) for (t, key, name, _) in newer if t == theme]
            for key, name in keyed:
                rows.append({"id": "items/%s/%s" % (cat, key), "icon": "icons/%s/%s" % (cat, key),
                             "name": name, "tags": ["theme:" + theme]})
        if cat in openings.CATEGORIES:
            # the pictures a level of the theme shows at the first places of the list, in place
            # of the core pieces there; the records of those places stay the core records
            for theme in THEMES:
                for i, (name, _) in enumerate(openings.pieces(cat, theme)):
                    key = openings.key(theme, i)
                    rows.append({"id": "items/%s/%s" % (cat, key), "icon": "icons/%s/%s" % (cat, key),
                                 "name": name, "tags": ["opening:%s:%d" % (theme, i)]})
        out[cat] = rows
    return out
