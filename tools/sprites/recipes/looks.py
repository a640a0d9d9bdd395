"""The content palette (warm woods, lacquer, jade, metals added to the engine's palette) and the
ten grade looks of decorations, plain to fine."""

PALETTE = {
    "wood": "#A9784F", "wooddark": "#6E4A30",
    "pine": "#E4BF86", "pinedark": "#A57E4A",
    "redpaint": "#D2553A", "redpaintdark": "#8E3324",
    "bamboo": "#D8B24C", "bamboodark": "#8F7428",
    "amber": "#C7802F", "amberdark": "#7F4E1A",
    "darkamber": "#8F5424", "darkamberdark": "#5A3213",
    "lacquer": "#B02A33", "lacquerdark": "#6A141B",
    "rosewood": "#74324A", "rosewooddark": "#43192A",
    "jade": "#3E8A6A", "jadedark": "#22533F", "jadelight": "#8FD1B0",
    "goldwood": "#E6A92E", "goldwooddark": "#9A6A12",
    "bronze": "#C17F4A", "bronzedark": "#7E4B26",
    "steel": "#C9CDD0", "steeldark": "#878D92",
    "glass": "#CDEBF5", "soil": "#7A5035", "soildark": "#553422",
    "navy": "#3D4E7A", "charcoal": "#4A4040", "skin": "#F6C9A0",
}


class Grade:
    def __init__(self, n, wood, dark, trim, plaster, accent):
        self.n = n            # 1..10
        self.wood = wood      # main frame colour
        self.dark = dark      # edges, legs, shadowed faces
        self.trim = trim      # ornament colour
        self.plaster = plaster  # wall / panel colour that suits the wood
        self.accent = accent  # cushions, cloths

    # Ornament steps: every grade adds to the one before.
    @property
    def trimmed(self):
        return self.n >= 3

    @property
    def studded(self):
        return self.n >= 5

    @property
    def carved(self):
        return self.n >= 6

    @property
    def gilded(self):
        return self.n >= 7

    @property
    def inlaid(self):
        return self.n >= 9

    @property
    def dragon(self):
        return self.n >= 10

    @property
    def outline(self):
        return "gold" if self.gilded else self.dark


GRADES = [
    Grade(1, "wood", "wooddark", "caramel", "wheat", "stone"),            # bare wood brown
    Grade(2, "pine", "pinedark", "wheat", "paper", "mint"),               # light pine
    Grade(3, "redpaint", "redpaintdark", "butter", "paper", "tomato"),    # painted red
    Grade(4, "bamboo", "bamboodark", "leaf", "cream", "leaf"),            # bamboo gold
    Grade(5, "amber", "amberdark", "butter", "paper", "orange"),          # elm amber
    Grade(6, "darkamber", "darkamberdark", "honey", "wheat", "honey"),    # carved dark amber
    Grade(7, "lacquer", "lacquerdark", "gold", "cream", "cherry"),        # lacquer crimson
    Grade(8, "rosewood", "rosewooddark", "gold", "peach", "berry"),       # rosewood plum
    Grade(9, "jade", "jadedark", "butter", "cream", "jadelight"),         # jade green inlay
    Grade(10, "goldwood", "goldwooddark", "cherry", "butter", "cherry"),  # gold with a dragon glint
]
