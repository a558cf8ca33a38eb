#!/usr/bin/env python3
"""Builds the expected Ashtakoota totals of test_matching's 27 x 27 table.

Written apart from the C++ code, from the published lists as they stand
(stars named, not numbered), so that the test and the program share no
formula. Each person's Moon stands 1 degree into pada 1 of the star.
Prints the rows to paste into ashtakoota_table_test.cpp, totals in half
points (the printed value is twice the score)."""

STARS = ("Aswini Bharani Krittika Rohini Mrigashira Ardra Punarvasu Pushya Aslesha Magha "
         "PurvaPhalguni UttaraPhalguni Hastha Chitra Swati Vishakha Anuradha Jyestha Moola "
         "Purvashada Uttarashada Shravana Dhanistha Shatabhishag PurvaBhadrapada "
         "UttaraBhadrapada Revati").split()

GANA = {
    "Deva": "Aswini Mrigashira Punarvasu Pushya Hastha Swati Anuradha Shravana Revati",
    "Manushya": "Bharani Rohini Ardra PurvaPhalguni UttaraPhalguni Purvashada Uttarashada "
                "PurvaBhadrapada UttaraBhadrapada",
    "Rakshasa": "Krittika Aslesha Magha Chitra Vishakha Jyestha Moola Dhanistha Shatabhishag",
}
YONI = {
    "Horse": "Aswini Shatabhishag", "Elephant": "Bharani Revati", "Sheep": "Krittika Pushya",
    "Serpent": "Rohini Mrigashira", "Dog": "Ardra Moola", "Cat": "Punarvasu Aslesha",
    "Rat": "Magha PurvaPhalguni", "Cow": "UttaraPhalguni UttaraBhadrapada",
    "Buffalo": "Hastha Swati", "Tiger": "Chitra Vishakha", "Hare": "Anuradha Jyestha",
    "Monkey": "Purvashada Shravana", "Mongoose": "Uttarashada", "Lion": "Dhanistha PurvaBhadrapada",
}
NADI = {
    "Adi": "Aswini Ardra Punarvasu UttaraPhalguni Hastha Jyestha Moola Shatabhishag PurvaBhadrapada",
    "Madhya": "Bharani Mrigashira Pushya PurvaPhalguni Chitra Anuradha Purvashada Dhanistha "
              "UttaraBhadrapada",
    "Antya": "Krittika Rohini Aslesha Magha Swati Vishakha Uttarashada Shravana Revati",
}

def invert(table):
    return {star: cls for cls, stars in table.items() for star in stars.split()}

GANA_OF, YONI_OF, NADI_OF = invert(GANA), invert(YONI), invert(NADI)

SIGNS = "Aries Taurus Gemini Cancer Leo Virgo Libra Scorpio Sagittarius Capricorn Aquarius Pisces".split()
VARNA = {"Brahmin": "Cancer Scorpio Pisces", "Kshatriya": "Aries Leo Sagittarius",
         "Vaishya": "Taurus Virgo Capricorn", "Shudra": "Gemini Libra Aquarius"}
VARNA_OF = invert(VARNA)
VARNA_RANK = {"Brahmin": 4, "Kshatriya": 3, "Vaishya": 2, "Shudra": 1}
LORD_OF = dict(zip(SIGNS, "Mars Venus Mercury Moon Sun Mercury Venus Mars Jupiter Saturn Saturn Jupiter".split()))

def vashya_of(sign, degrees):
    if sign == "Sagittarius":
        return "Manava" if degrees < 15 else "Chatushpada"
    if sign == "Capricorn":
        return "Chatushpada" if degrees < 15 else "Jalachara"
    return {"Aries": "Chatushpada", "Taurus": "Chatushpada", "Gemini": "Manava", "Cancer": "Jalachara",
            "Leo": "Vanachara", "Virgo": "Manava", "Libra": "Manava", "Scorpio": "Keeta",
            "Aquarius": "Manava", "Pisces": "Jalachara"}[sign]

VASHYA_ORDER = "Chatushpada Manava Jalachara Vanachara Keeta".split()
VASHYA_GRID = ["2 1 1 0.5 1", "1 2 0.5 0 1", "1 0.5 2 1 1", "0.5 0 1 2 0", "1 1 1 0 2"]

YONI_ORDER = "Horse Elephant Sheep Serpent Dog Cat Rat Cow Buffalo Tiger Hare Monkey Mongoose Lion".split()
YONI_GRID = """4 2 2 3 2 2 2 1 0 1 3 3 2 1
2 4 3 3 2 2 2 2 3 1 2 3 2 0
2 3 4 2 1 2 1 3 3 1 2 0 3 1
3 3 2 4 2 1 1 1 1 2 2 2 0 2
2 2 1 2 4 2 1 2 2 1 0 2 1 1
2 2 2 1 2 4 0 2 2 1 3 3 2 1
2 2 1 1 1 0 4 2 2 2 2 2 1 2
1 2 3 1 2 2 2 4 3 0 3 2 2 1
0 3 3 1 2 2 2 3 4 1 2 2 2 1
1 1 1 2 1 1 2 0 1 4 1 1 2 1
3 2 2 2 0 3 2 3 2 1 4 2 2 1
3 3 0 2 2 3 2 2 2 1 2 4 3 2
2 2 3 0 1 2 1 2 2 2 2 3 4 2
1 0 1 2 1 1 2 1 1 1 1 2 2 4""".splitlines()

# Graha maitri as the printed grid of lords (girl's lord row, boy's lord
# column), the cell Saturn/Jupiter read as 3 like its mirror.
LORD_ORDER = "Sun Moon Mars Mercury Jupiter Venus Saturn".split()
MAITRI_GRID = ["5 5 5 4 5 0 0", "5 5 4 1 4 0.5 0.5", "5 4 5 0.5 5 3 0.5", "4 1 0.5 5 0.5 5 4",
               "5 4 5 0.5 5 0.5 3", "0 0.5 3 5 0.5 5 5", "0 0.5 0.5 4 3 5 5"]

GANA_POINTS = {("Deva", "Deva"): 6, ("Deva", "Manushya"): 5, ("Deva", "Rakshasa"): 1,
               ("Manushya", "Deva"): 6, ("Manushya", "Manushya"): 6, ("Manushya", "Rakshasa"): 0,
               ("Rakshasa", "Deva"): 0, ("Rakshasa", "Manushya"): 0, ("Rakshasa", "Rakshasa"): 6}

def grid(rows, order, row, column):
    return float(rows[order.index(row)].split()[order.index(column)])

def person(star_index):
    longitude = star_index * 40 / 3 + 1.0
    sign = SIGNS[int(longitude // 30)]
    return STARS[star_index], sign, longitude % 30

def tara(from_index, to_index):
    count = (to_index - from_index) % 27 + 1
    return 0 if count % 9 in (3, 5, 7) else 1.5

def total(bride_index, groom_index):
    b_star, b_sign, b_deg = person(bride_index)
    g_star, g_sign, g_deg = person(groom_index)
    points = 1 if VARNA_RANK[VARNA_OF[g_sign]] >= VARNA_RANK[VARNA_OF[b_sign]] else 0
    points += grid(VASHYA_GRID, VASHYA_ORDER, vashya_of(b_sign, b_deg), vashya_of(g_sign, g_deg))
    points += tara(bride_index, groom_index) + tara(groom_index, bride_index)
    points += grid(YONI_GRID, YONI_ORDER, YONI_OF[b_star], YONI_OF[g_star])
    points += grid(MAITRI_GRID, LORD_ORDER, LORD_OF[b_sign], LORD_OF[g_sign])
    points += GANA_POINTS[(GANA_OF[b_star], GANA_OF[g_star])]
    distance = (SIGNS.index(g_sign) - SIGNS.index(b_sign)) % 12 + 1
    points += 0 if distance in (2, 12, 5, 9, 6, 8) else 7
    points += 0 if NADI_OF[b_star] == NADI_OF[g_star] else 8
    return points

for bride in range(27):
    cells = ", ".join(f"{int(total(bride, groom) * 2):2d}" for groom in range(27))
    print(f"    {{{cells}}},  // {STARS[bride]}")
