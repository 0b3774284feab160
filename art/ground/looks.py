"""The three ground looks, each three materials (colours 1, 2 and 3 of the pieces).

`dark`/`light` are the two close colours mixed by broad noise, `mid`/`fine` the strength of the
smaller noises, `bump` the relief lit by the sun, `rim` how much the seam between two materials
darkens. Details are flat specks scattered inside a piece, never on its edges.
"""

FLOWERS_WHITE = {"shape": "dot", "size": 1.3, "count": 14, "colour": (0.93, 0.93, 0.86)}
FLOWERS_YELLOW = {"shape": "dot", "size": 1.2, "count": 10, "colour": (0.95, 0.82, 0.30)}
CLOVER = {"shape": "dot", "size": 3.0, "count": 10, "colour": (0.34, 0.56, 0.22)}
DRY_TUFT = {"shape": "dot", "size": 2.6, "count": 16, "colour": (0.55, 0.52, 0.25)}
PEBBLE = {"shape": "pebble", "size": 2.6, "count": 14, "colour": (0.62, 0.58, 0.54)}
SNOW_LUMP = {"shape": "pebble", "size": 3.0, "count": 8, "colour": (0.93, 0.96, 1.0)}
FROST_GRASS = {"shape": "dot", "size": 2.4, "count": 14, "colour": (0.55, 0.62, 0.55)}
ICE_PEBBLE = {"shape": "pebble", "size": 2.4, "count": 10, "colour": (0.58, 0.60, 0.64)}
ASH_STONE = {"shape": "pebble", "size": 2.6, "count": 12, "colour": (0.30, 0.28, 0.27)}
EMBER = {"shape": "dot", "size": 1.4, "count": 12, "colour": (1.0, 0.52, 0.16)}

LOOKS = {
    "summer": {
        "rim": 0.14,
        "materials": [
            {  # meadow
                "dark": (0.38, 0.60, 0.22), "light": (0.47, 0.69, 0.27),
                "mid": 0.05, "fine": 0.035, "bump": 1.0,
                "details": [FLOWERS_WHITE, FLOWERS_YELLOW, CLOVER],
            },
            {  # dry steppe grass
                "dark": (0.58, 0.60, 0.34), "light": (0.67, 0.66, 0.41),
                "mid": 0.05, "fine": 0.045, "bump": 1.2,
                "details": [DRY_TUFT],
            },
            {  # bare sandy earth
                "dark": (0.63, 0.52, 0.38), "light": (0.71, 0.60, 0.45),
                "mid": 0.04, "fine": 0.05, "bump": 1.6,
                "details": [PEBBLE],
            },
        ],
    },
    "winter": {
        "rim": 0.10,
        "materials": [
            {  # fresh snow
                "dark": (0.84, 0.88, 0.95), "light": (0.94, 0.96, 0.99),
                "mid": 0.025, "fine": 0.01, "bump": 0.7,
                "details": [SNOW_LUMP],
            },
            {  # thin snow over frozen grass
                "dark": (0.70, 0.76, 0.74), "light": (0.80, 0.85, 0.84),
                "mid": 0.05, "fine": 0.04, "bump": 1.2,
                "details": [FROST_GRASS],
            },
            {  # frozen earth and gravel
                "dark": (0.50, 0.49, 0.50), "light": (0.60, 0.60, 0.62),
                "mid": 0.05, "fine": 0.06, "bump": 1.6,
                "details": [ICE_PEBBLE],
            },
        ],
    },
    "lava": {
        "rim": 0.22,
        "materials": [
            {  # ash
                "dark": (0.34, 0.31, 0.29), "light": (0.42, 0.38, 0.35),
                "mid": 0.06, "fine": 0.05, "bump": 1.4,
                "details": [ASH_STONE],
            },
            {  # black basalt
                "dark": (0.18, 0.17, 0.18), "light": (0.25, 0.23, 0.23),
                "mid": 0.08, "fine": 0.06, "bump": 2.0,
                "details": [ASH_STONE],
            },
            {  # cooling crust over embers
                "dark": (0.24, 0.12, 0.08), "light": (0.34, 0.16, 0.09),
                "mid": 0.10, "fine": 0.06, "bump": 1.6, "glow": (1.0, 0.46, 0.12),
                "details": [EMBER],
            },
        ],
    },
}
