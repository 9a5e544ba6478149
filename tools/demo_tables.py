"""Tuning tables of Config/TarvexGener.csv.

The tables are written so that each slider of the main window does what its
hint promises:

* Temperature: each step left gives every climate a further ~20 % chance to
  turn one step colder (towards Calm (Cold) and Tundra) and lowers the ice
  threshold, so polar seas freeze first and then ever more seas; each step
  right moves climates towards the tropical ones and no sea freezes at +4.
* Humidity: left dries climates (wet -> calm -> dry), right wets them, and the
  storm table grows from a handful to about half of the sea zones.
* Age: the mountain weight is tripled in a young world and cut to a fifth in
  an old one.
* Diversity: the weight a province adds for each neighbour's terrain falls
  from 1000 (large areas of one terrain) to 0 (terrain drawn independently).
* Goods: base weights add up to about 820 besides gold, so the gold weight
  (the gold-mines slider) is roughly the number of gold provinces out of 824.
  Coast, climate, terrain and continent lists put fish on coasts, furs and
  naval supplies in the cold, spices, sugar and ivory in the tropics.
"""

GOODS = ["Clothes", "Cotton", "Fish", "Furs", "Gold", "Grain", "Ivory", "Iron",
         "Mineral", "Navs", "Orient", "Salt", "Slaves", "Spices", "Sugar",
         "Tobacco", "Wine", "Wool"]
GOLD = 5   # goods number of "Gold"

RELIGIONS = ["pagan", "catholic", "protestant", "reformed", "orthodox", "sunni",
             "shiite", "conciliar"]
TECH_GROUPS = ["exotic", "muslim", "orthodox", "latin"]

CLIMATES = ["Tundra", "Tropical (Dry)", "Calm (Dry)", "Calm (Wet)",
            "Tropical (Wet)", "Calm", "Tropical (Hot)", "Calm (Cold)", "Patagonia"]
TUNDRA, TROP_DRY, CALM_DRY, CALM_WET, TROP_WET, CALM, TROP_HOT, CALM_COLD, PATAGONIA = range(9)
PLAINS, FOREST, MOUNTAIN, DESERT, MARSH = range(5)


def goods_list(**changes):
    """18 percentages, 100 unless named (names as in GOODS)."""
    out = [100] * 18
    for name, value in changes.items():
        out[GOODS.index(name)] = value
    return out


GOODS_VALUES = [9, 7, 4, 8, 30, 3, 10, 6, 5, 6, 12, 5, 7, 11, 8, 7, 6, 5]
GOODS_MINE = [0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0]
GOODS_TRADEPOST = [0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0]
GOODS_SLAVES = [0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0]
GOODS_PROB = [40, 50, 70, 50, 10, 110, 20, 50, 40, 50, 30, 40, 20, 40, 40, 40, 50, 70]

GOODS_COASTAL = goods_list(Fish=300, Navs=130, Salt=140, Spices=110, Sugar=110,
                           Clothes=110, Slaves=120, Furs=90, Iron=90, Mineral=90)
GOODS_INLAND = goods_list(Fish=0, Salt=80, Navs=70, Furs=120, Grain=110,
                          Iron=110, Mineral=110, Wool=110, Slaves=80)
GOODS_CLIMATE = [
    goods_list(Fish=150, Furs=400, Grain=20, Wine=0, Sugar=0, Spices=0, Cotton=0,
               Tobacco=0, Ivory=20, Navs=120, Wool=60, Mineral=110, Gold=80,
               Clothes=30, Orient=0, Slaves=0),                       # Tundra
    goods_list(Cotton=150, Ivory=150, Salt=200, Slaves=150, Sugar=60, Tobacco=80,
               Furs=0, Fish=80, Grain=40, Wine=40, Wool=60, Navs=10, Gold=120,
               Orient=60),                                            # Tropical (Dry)
    goods_list(Wool=200, Salt=150, Grain=80, Wine=150, Cotton=80, Furs=30,
               Orient=80, Spices=20, Sugar=20, Tobacco=50),           # Calm (Dry)
    goods_list(Grain=150, Clothes=150, Navs=120, Furs=60, Cotton=40, Sugar=20,
               Spices=0, Ivory=10, Slaves=10),                        # Calm (Wet)
    goods_list(Spices=300, Sugar=250, Tobacco=150, Ivory=120, Slaves=120,
               Orient=150, Furs=0, Wine=0, Wool=0, Grain=40, Navs=60),  # Tropical (Wet)
    goods_list(Grain=160, Wine=140, Clothes=150, Wool=130, Iron=110, Furs=50,
               Tobacco=80, Cotton=40, Spices=0, Sugar=10, Ivory=0, Slaves=10,
               Orient=30),                                            # Calm
    goods_list(Sugar=250, Spices=200, Cotton=180, Tobacco=180, Slaves=150,
               Ivory=150, Orient=120, Furs=0, Wine=10, Wool=20, Grain=50),  # Tropical (Hot)
    goods_list(Furs=250, Navs=200, Grain=90, Fish=130, Iron=120, Wine=10, Sugar=0,
               Spices=0, Cotton=0, Tobacco=10, Ivory=0, Slaves=0, Orient=10),  # Calm (Cold)
    goods_list(Wool=250, Furs=150, Fish=150, Grain=60, Salt=120, Wine=40, Sugar=0,
               Spices=0, Cotton=0, Tobacco=0, Ivory=0, Slaves=0, Orient=0),  # Patagonia
]
GOODS_TERRAIN = [
    goods_list(Grain=170, Wool=120, Cotton=120, Tobacco=120, Sugar=110, Iron=60,
               Mineral=60, Gold=60, Furs=70, Navs=60),               # plains
    goods_list(Navs=220, Furs=170, Grain=60, Spices=120, Ivory=120, Wool=50,
               Iron=90),                                              # forest
    goods_list(Iron=250, Mineral=250, Gold=300, Wool=130, Grain=40, Sugar=30,
               Wine=120, Navs=60, Cotton=30),                         # mountain
    goods_list(Salt=300, Gold=150, Ivory=80, Slaves=120, Orient=120, Grain=10,
               Navs=0, Fish=60, Wine=20, Furs=10, Mineral=150, Sugar=10,
               Tobacco=10),                                           # desert
    goods_list(Sugar=150, Fish=150, Grain=50, Spices=120, Salt=120, Furs=110,
               Iron=30, Mineral=30, Gold=30, Wool=30),                # marsh
]
# continent lists, in the order the goods step tests the ranges
GOODS_CONTINENT = [
    ("GoodsAmericaModif", "America", goods_list(
        Sugar=200, Tobacco=250, Cotton=150, Furs=150, Gold=150, Spices=20,
        Orient=0, Ivory=0, Slaves=30, Wine=50, Clothes=40, Fish=120)),
    ("GoodsEuropaModif", "Europe", goods_list(
        Clothes=200, Wine=180, Grain=130, Iron=120, Wool=130, Navs=120, Spices=0,
        Sugar=10, Tobacco=0, Ivory=0, Orient=10, Slaves=0, Cotton=40, Gold=40)),
    ("GoodsAsiaModif", "Asia", goods_list(
        Orient=300, Spices=200, Cotton=130, Clothes=120, Tobacco=10, Ivory=80,
        Slaves=20, Sugar=60, Furs=110, Wine=50)),
    ("GoodsOceaniaModif", "Oceania", goods_list(
        Spices=220, Wool=200, Sugar=120, Orient=50, Fish=130, Clothes=0, Wine=30,
        Iron=50, Furs=10, Tobacco=30, Slaves=20)),
    ("GoodsAfricaModif", "Africa", goods_list(
        Ivory=350, Slaves=300, Gold=180, Salt=150, Spices=80, Clothes=20, Orient=20,
        Tobacco=30, Wine=20, Furs=10)),
    ("GoodsIslandsModif", "Islands", goods_list(
        Sugar=200, Spices=180, Fish=180, Tobacco=100, Salt=120, Iron=40,
        Mineral=40, Clothes=20, Ivory=30, Furs=50)),
]

# One climate step per slider step; a climate that maps to itself never moves.
COLDER = [TUNDRA, CALM_DRY, CALM_COLD, CALM_COLD, CALM_WET, CALM_COLD, CALM,
          TUNDRA, TUNDRA]
WARMER = [CALM_COLD, TROP_DRY, TROP_DRY, TROP_WET, TROP_WET, TROP_HOT, TROP_HOT,
          CALM, CALM]
DRIER = [TUNDRA, TROP_DRY, CALM_DRY, CALM, TROP_HOT, CALM_DRY, TROP_DRY,
         CALM_COLD, PATAGONIA]
WETTER = [TUNDRA, TROP_HOT, CALM, CALM_WET, TROP_WET, CALM_WET, TROP_WET,
          CALM_COLD, PATAGONIA]
STEP_COLDER = [0, 15, 18, 18, 15, 20, 15, 22, 20]
STEP_WARMER = [20, 0, 18, 18, 0, 18, 0, 22, 20]
STEP_DRIER = [0, 0, 0, 20, 20, 20, 20, 0, 0]
STEP_WETTER = [0, 20, 20, 0, 0, 20, 20, 0, 0]


def shift_tables(value, lower_map, lower_step, upper_map, upper_step):
    """(chance list, new-climate list) for one slider value -4..4."""
    chances, news = [], []
    for k in range(9):
        if value < 0:
            target, step = lower_map[k], lower_step[k]
        elif value > 0:
            target, step = upper_map[k], upper_step[k]
        else:
            target, step = k, 0
        if target == k:
            step = 0
        chances.append(min(90, step * abs(value)))
        news.append(target)
    return chances, news


TERRAIN_PROBS = [400, 280, 150, 110, 80]
COASTAL_TERRAIN = [120, 90, 60, 70, 140]
INLAND_TERRAIN = [100, 105, 115, 110, 80]
# per terrain: percent per climate 0..8
TERRAIN_CLIMATE = [
    [60, 70, 110, 100, 50, 130, 90, 80, 120],     # plains
    [40, 10, 30, 150, 200, 110, 140, 180, 40],    # forest
    [100, 90, 100, 90, 80, 100, 90, 100, 130],    # mountain
    [50, 350, 220, 5, 0, 20, 60, 10, 60],         # desert
    [120, 0, 10, 140, 150, 70, 60, 90, 50],       # marsh
]
AGE_MOUNTAINS = [300, 240, 190, 145, 100, 75, 55, 35, 20]
HUMID_STORMS = [4, 10, 18, 28, 40, 55, 72, 92, 115]
TEMPER_ICE = [30, 42, 55, 70, 84, 96, 108, 118, 127]
TERRAIN_DIVERSITY = [1000, 700, 460, 280, 160, 90, 40, 12, 0]
TERRAIN_MANPOWER = [4, 3, 2, 1, 2, 6]
MINE_VALUES = [1, 1, 2, 2, 3, 4, 5]
TAX_STAB = [
    [-10, -6, -3, 0, 3, 6, 10],
    [-20, -12, -6, 0, 4, 8, 12],
    [-30, -20, -10, 0, 5, 10, 15],
    [-40, -27, -14, 0, 6, 12, 18],
    [-50, -35, -20, 0, 7, 14, 20],
]
RELIG_PROB = [466, 105, 56, 22, 59, 99, 23, 30]

# Group 1: the values the main window shows at start.
GROUP1 = [
    ("ScenarioFileName", "TarvexWorld", "scenario file name, written as Scenarios\\<name>.eug"),
    ("ScenarioName", "A Tarvex World", "title shown by the game"),
    ("StartYear", 1492, ""),
    ("EndYear", 1792, ""),
    ("GeneratorMode", 0, "0 scenario with new map, 1 map only, 2 scenario only"),
    ("EditorEnabled", 1, "show the map preview before the province table is written"),
    ("FantasyMode", 1, "1 = fantasy rules"),
    ("NationStats", 0, "0 own nation statistics, 1 ZUD statistics"),
    ("ProvinceCount", None, "land provinces"),
    ("SeaCount", None, "sea zones"),
    ("IsRandomClimate", 1, ""),
    ("ClimateAffectsSeas", 1, ""),
    ("IsRandomTerain", 1, ""),
    ("Temperature", 0, "-4 cold .. 4 warm"),
    ("Humidity", 0, "-4 dry .. 4 wet"),
    ("Diversity", 0, "-4 large areas .. 4 random terrain"),
    ("Age", 0, "-4 young and mountainous .. 4 old and flat"),
    ("DontChangeEurope", 0, ""),
    ("DontChangeAsia", 0, ""),
    ("UseGalleysAnywhere", 0, ""),
    ("WorldIsExplored", 0, ""),
    ("IsRandomManpower", 1, ""),
    ("IsRandomIncome", 1, ""),
    ("IsRandomColonDiff", 1, ""),
    ("IsRandomNativTolerance", 1, ""),
    ("IsRandomNativCombat", 0, ""),
    ("IsRandomTradeNegotiation", 1, ""),
    ("IsRandomNativPopulation", 0, ""),
    ("ManpowerModif", 0, "-5 .. 5"),
    ("IncomeModif", 0, "-5 .. 5"),
    ("ColonDifficultyModif", 0, "-5 .. 5"),
    ("TradeNegotiationModif", 0, "-5 .. 5"),
    ("NativToleranceModif", 0, "-5 .. 5"),
    ("NativPopulationModif", 0, "-5 .. 5"),
    ("NativCombatModif", 0, "-5 .. 5"),
    ("IsRandomGoods", 0, ""),
    ("IsContinentSpecifs", 0, ""),
    ("IsGoodsTerrainDependency", 0, ""),
    ("GoodsValueModifier", 3, "1 low .. 3 normal .. 5 high"),
    ("RandomizeGoodsValues", 0, ""),
    ("TaxValue", 3, "1 low .. 3 normal .. 5 high"),
    ("TaxStabilImpact", 2, "which TaxStab row, 1 .. 5"),
    ("GoodsNames", GOODS, None),
    ("GoodsValues", GOODS_VALUES, None),
    ("GoodsMine", GOODS_MINE, None),
    ("GoodsTradePost", GOODS_TRADEPOST, None),
    ("GoodsSlaves", GOODS_SLAVES, None),
    ("GoodsProb", GOODS_PROB, None),
    ("IsRandomCots", 1, ""),
    ("ForceCoTtoMajor", 0, ""),
    ("ForceCoTtoTrade", 0, ""),
    ("CoTCount", 15, "8 .. 30"),
    ("IsRandomReligProv", 1, ""),
    ("IsRandomReligNation", 0, "no control in the window"),
    ("ReligDispersity", 10, "1 .. 20"),
    ("AdvancedReligStart", 0, ""),
    ("EdictOfTolerance", 0, ""),
    ("AIChangesReligion", 0, ""),
    ("ReligNames", RELIGIONS, None),
    ("ReligProb", RELIG_PROB, None),
    ("NationCount", 50, ""),
    ("RandomStartLoc", 1, "0 historical .. 6 random"),
    ("ForceMajortoCoast", 0, ""),
    ("ForceNavaltoCoast", 1, ""),
    ("ForceMajortoEurope", 0, "no control in the window"),
    ("DontMoveEuroNations", 0, ""),
    ("RandomizeUnknownsOnly", 0, ""),
    ("IsNationSpecifics", 1, ""),
    ("IsNationSpecifGold", 0, ""),
    ("IsNationSpecifTech", 0, ""),
    ("IsNationSpecifStabil", 0, ""),
    ("IsNationSpecifArmy", 0, ""),
    ("IsNationSpecifNavy", 0, ""),
    ("BigFortresses", 0, ""),
    ("IsNationSpecifTechGroup", 0, ""),
    ("CommonTechGroup", 1, "1 exotic, 2 muslim, 3 orthodox, 4 latin"),
    ("TechGroupNames", TECH_GROUPS, None),
    ("IsNationSpecifDynamism", 0, ""),
    ("CommonNationDynamism", 100, "hundredths"),
    ("RandomizeDynamism", 0, ""),
    ("IsRandomMajor", 1, ""),
    ("MajorCount", 8, "1 .. 8"),
    ("SpecifiedMajors", [], None),
    ("StartingFunds", 2500, ""),
    ("StartingArmy", 1, ""),
    ("StartingNavy", 10, ""),
    ("StartingCountrySize", 0, "0 = each nation's own size"),
    ("IndivSizeDoubled", 0, ""),
    ("MajorAdvantage", 0, "percent"),
    ("UseHistDiplMatrix", 1, ""),
    ("RandomRelations", 0, ""),
    ("NationRelationModif", 1, "-100 .. 100"),
    ("BadBoy", 1, "0 .. 20"),
    ("GetConquistador", 1, ""),
]

# list keys and how many items each must hold
LIST_CAPACITY = {
    "GoodsNames": 18, "GoodsValues": 18, "GoodsMine": 18, "GoodsTradePost": 18,
    "GoodsSlaves": 18, "GoodsProb": 18, "ReligNames": 8, "ReligProb": 8,
    "TechGroupNames": 4, "TerainProbs": 5, "CoastalTerainModif": 5,
    "InlandTerainModif": 5, "AgeMountainsModif": 9, "HumidStormModif": 9,
    "TemperIceModif": 9, "TerainDiversityModif": 9, "TerainManpowerModif": 6,
    "MineValueGenerator": 7,
}
for _k in ["GoodsCoastalModif", "GoodsInlandModif"] + \
        ["GoodsClimate%dModif" % _i for _i in range(9)] + \
        ["GoodsTerain%dModif" % _i for _i in range(5)] + \
        [name for name, _, _ in GOODS_CONTINENT]:
    LIST_CAPACITY[_k] = 18
for _v in range(-4, 5):
    for _fam in ("Temper%dClimateModif", "Temper%dClimateNew",
                 "Humid%dClimateModif", "Humid%dClimateNew"):
        LIST_CAPACITY[_fam % _v] = 9
for _t in range(5):
    LIST_CAPACITY["Terain%dClimateModif" % _t] = 9
for _s in range(1, 6):
    LIST_CAPACITY["TaxStab%d" % _s] = 7

RANGE_KEYS = ["America", "Europe", "Asia", "Oceania", "Africa", "Islands",
              "NearEast", "NorthAfrica", "Mediterranean"]


def group2(ranges):
    """(key, value) pairs of group 2; ranges maps a range name to (min, max)."""
    out = [("GoodsCoastalModif", GOODS_COASTAL), ("GoodsInlandModif", GOODS_INLAND)]
    out += [("GoodsClimate%dModif" % k, GOODS_CLIMATE[k]) for k in range(9)]
    out += [("GoodsTerain%dModif" % t, GOODS_TERRAIN[t]) for t in range(5)]
    out += [(name, values) for name, _, values in GOODS_CONTINENT]
    for name in RANGE_KEYS:
        lo, hi = ranges[name]
        out += [(name + "RangeMin", lo), (name + "RangeMax", hi)]
    temper = [shift_tables(v, COLDER, STEP_COLDER, WARMER, STEP_WARMER) for v in range(-4, 5)]
    humid = [shift_tables(v, DRIER, STEP_DRIER, WETTER, STEP_WETTER) for v in range(-4, 5)]
    out += [("Temper%dClimateModif" % v, temper[v + 4][0]) for v in range(-4, 5)]
    out += [("Temper%dClimateNew" % v, temper[v + 4][1]) for v in range(-4, 5)]
    out += [("Humid%dClimateModif" % v, humid[v + 4][0]) for v in range(-4, 5)]
    out += [("Humid%dClimateNew" % v, humid[v + 4][1]) for v in range(-4, 5)]
    out += [("Terain%dClimateModif" % t, TERRAIN_CLIMATE[t]) for t in range(5)]
    out += [("TerainProbs", TERRAIN_PROBS), ("CoastalTerainModif", COASTAL_TERRAIN),
            ("InlandTerainModif", INLAND_TERRAIN), ("AgeMountainsModif", AGE_MOUNTAINS),
            ("HumidStormModif", HUMID_STORMS), ("TemperIceModif", TEMPER_ICE),
            ("TerainDiversityModif", TERRAIN_DIVERSITY),
            ("TerainManpowerModif", TERRAIN_MANPOWER), ("MineValueGenerator", MINE_VALUES)]
    out += [("TaxStab%d" % (s + 1), TAX_STAB[s]) for s in range(5)]
    return out


def goods_weights(coastal, climate, terrain, continent):
    """Goods weights exactly as the goods step builds them with both the
    terrain dependency and the continent lists on (integer percent scaling,
    truncated).  continent is a GOODS_CONTINENT range name or None."""
    cont = None
    for _, name, values in GOODS_CONTINENT:
        if name == continent:
            cont = values
    out = []
    for g in range(18):
        w = GOODS_PROB[g]
        w = int(w * (GOODS_COASTAL if coastal else GOODS_INLAND)[g] / 100)
        w = int(w * GOODS_CLIMATE[climate][g] / 100)
        w = int(w * GOODS_TERRAIN[terrain][g] / 100)
        if cont is not None:
            w = int(w * cont[g] / 100)
        out.append(w)
    return out
