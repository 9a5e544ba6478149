"""Statistics of the demo world: what each province and sea zone holds.

Everything follows from position: climate from latitude and the dry and wet
belts, terrain from mountain chains, climate and coast, religion and the
muslim factor from the cultural area, goods from the same weight tables the
generator itself uses, natives only in the Americas, Africa, Oceania and a
few inhabited islands.
"""

import demo_shapes as S
import demo_tables as T
from demo_geo import is_dry, is_wet

NAME_STYLE = {
    "America": "america", "NearEast": "neareast", "NorthAfrica": "nafrica",
    "AsiaCentral": "steppe", "AsiaNW": "siberia", "AsiaNE": "siberia",
    "AsiaSE": "eastasia", "Africa": "africa", "Oceania": "oceania",
}
ISLAND_STYLE = {
    "iceland": "north", "svalbard": "north", "madagascar": "africa",
    "nz_north": "oceania", "nz_south": "oceania", "hawaii": "oceania",
    "canary": "west", "azores": "west", "cape_verde": "west", "bermuda": "west",
    "st_helena": "west", "falkland": "west", "kerguelen": "west",
    "galapagos": "america", "mascarene": "neareast", "socotra": "neareast",
}
NATIVE_ISLANDS = {"madagascar", "nz_north", "nz_south", "hawaii"}
NATIVE_REGIONS = {"America", "Africa", "Oceania"}
REGION_CODE = {"America": 1, "Europe": 2, "NearEast": 3, "NorthAfrica": 4,
               "Asia": 5, "Africa": 6, "Oceania": 7, "Islands": 8}
# goods continent list that covers each region (the Near East and North
# Africa ranges are in none of them)
CONTINENT = {"America": "America", "Europe": "Europe", "Asia": "Asia",
             "Oceania": "Oceania", "Africa": "Africa", "Islands": "Islands"}

PAGAN, CATHOLIC, PROTESTANT, REFORMED, ORTHODOX, SUNNI, SHIITE = range(1, 8)


def island_key(p):
    return p.area.split(":", 1)[1] if p.area.startswith("Islands:") else None


def name_style(p):
    key = island_key(p)
    if key:
        return ISLAND_STYLE[key]
    if p.area == "EuropeRest":
        return "east" if p.lon >= 22.0 else "west"
    if p.area == "EuropeNorth":
        return "east" if p.lon >= 30.0 else "north"
    return NAME_STYLE[p.area]


def climate_of(lon, lat):
    a = abs(lat)
    dry, wet = is_dry(lon, lat), is_wet(lon, lat)
    if lat <= -45.0:
        return T.PATAGONIA
    if a >= 64.0:
        return T.TUNDRA
    if a >= 54.0:
        return T.CALM_COLD
    if a >= 36.0:
        return T.CALM_DRY if dry else (T.CALM_WET if wet else T.CALM)
    if a >= 24.0:
        if dry:
            return T.TROP_DRY if a < 30.0 else T.CALM_DRY
        return T.CALM_WET if (wet or a < 30.0) else T.CALM
    if dry:
        return T.TROP_DRY
    if wet or a < 8.0:
        return T.TROP_WET
    return T.TROP_HOT


FOREST_CHANCE = [0.10, 0.05, 0.05, 0.45, 0.65, 0.30, 0.35, 0.55, 0.15]
MARSH_CHANCE = [0.30, 0.00, 0.02, 0.10, 0.12, 0.05, 0.08, 0.12, 0.05]


def terrain_of(rng, lon, lat, climate, coastal):
    in_chain = any(S.dist_to_polyline(lon, lat, line) <= width
                   for line, width in S.MOUNTAINS)
    if in_chain and rng.chance(0.7):
        return T.MOUNTAIN
    if not in_chain and rng.chance(0.04):
        return T.MOUNTAIN
    if climate in (T.TROP_DRY, T.CALM_DRY) and is_dry(lon, lat) and rng.chance(0.75):
        return T.DESERT
    for e in S.MARSHY:
        if S.in_ellipse(lon, lat, e) and rng.chance(e[4]):
            return T.MARSH
    marsh = MARSH_CHANCE[climate] + (0.05 if coastal and climate in (T.CALM_WET, T.TROP_WET) else 0.0)
    r = rng.uniform()
    if r < marsh:
        return T.MARSH
    if r < marsh + FOREST_CHANCE[climate]:
        return T.FOREST
    if climate == T.TROP_DRY and r > 0.85:
        return T.DESERT
    return T.PLAINS


def religion_of(rng, p):
    """Religion number 1..7 from the cultural area around the province."""
    lon, lat, area = p.lon, p.lat, p.area
    key = island_key(p)
    if key:
        if key == "iceland":
            return PROTESTANT
        if key in ("canary", "azores"):
            return CATHOLIC
        if key == "socotra":
            return SUNNI
        return PAGAN
    if area in ("America", "Oceania"):
        return PAGAN
    if area == "Africa":
        if lat >= 10.0 or (lon >= 38.0 and lat >= 2.0):
            return SUNNI if rng.chance(0.75) else PAGAN
        if lon >= 38.0 and lat >= -12.0:
            return SUNNI if rng.chance(0.5) else PAGAN
        return PAGAN
    if area == "EuropeRest":
        if 18.0 <= lon <= 29.0 and lat < 44.0:
            return SUNNI if rng.chance(0.3) else ORTHODOX
        if lon >= 28.0 or (lon >= 24.0 and lat >= 44.0):
            return ORTHODOX
        if 4.0 <= lon <= 12.0 and 46.0 <= lat <= 53.0:
            return REFORMED if rng.chance(0.6) else CATHOLIC
        if p.shape == "britain":
            return PROTESTANT if lat > 54.5 else CATHOLIC
        if lat >= 54.0 and lon < 30.0 and p.shape != "ireland":
            return PROTESTANT
        return CATHOLIC
    if area == "EuropeNorth":
        if lon < 30.0:
            return PROTESTANT
        if lon > 45.0 and rng.chance(0.5):
            return PAGAN
        return ORTHODOX
    if area == "NearEast":
        if lon >= 44.0 and lat >= 25.0 and not (lon < 50.0 and lat < 30.0):
            return SHIITE if rng.chance(0.8) else SUNNI
        if lat >= 40.5 and lon >= 38.0:
            return ORTHODOX if rng.chance(0.6) else SUNNI
        if lat >= 36.5:
            return ORTHODOX if (lon < 30.0 and rng.chance(0.3)) else SUNNI
        if lon < 37.5 and lat >= 29.0:
            return ORTHODOX if rng.chance(0.25) else SUNNI
        if lon >= 50.0 and rng.chance(0.3):
            return SHIITE
        return SUNNI
    if area == "NorthAfrica":
        return ORTHODOX if (lon >= 25.0 and rng.chance(0.15)) else SUNNI
    if area == "AsiaCentral":
        if lat >= 48.0 and rng.chance(0.6):
            return PAGAN
        if lon < 66.0 and lat < 40.0 and rng.chance(0.4):
            return SHIITE
        return SUNNI
    if area == "AsiaNW":
        return ORTHODOX if (lon < 70.0 and rng.chance(0.5)) else PAGAN
    if area == "AsiaNE":
        return ORTHODOX if rng.chance(0.1) else PAGAN
    # AsiaSE
    if lon < 78.0 and lat >= 22.0:
        return SUNNI if rng.chance(0.6) else PAGAN
    if 86.0 <= lon <= 93.0 and 20.0 <= lat <= 27.0:
        return SUNNI if rng.chance(0.4) else PAGAN
    if 68.0 <= lon <= 90.0 and lat < 28.0:
        return SUNNI if rng.chance(0.2) else PAGAN
    if p.shape == "mindanao":
        return SUNNI if rng.chance(0.4) else PAGAN
    if 95.0 <= lon <= 120.0 and lat < 7.0:
        return SUNNI if rng.chance(0.65) else PAGAN
    return PAGAN


def muslim_factor_of(p):
    """How far sunni and shiite can spread here (0 = not at all)."""
    lon, lat, area = p.lon, p.lat, p.area
    key = island_key(p)
    if key:
        return 2 if key == "socotra" else 0
    if area in ("NearEast", "NorthAfrica"):
        return 3
    if area == "AsiaCentral":
        return 3 if lat < 48.0 else 1
    if area == "Africa":
        if lat >= 10.0 or (lon >= 38.0 and lat >= -12.0):
            return 2
        return 0
    if area == "EuropeRest":
        return 1 if (18.0 <= lon <= 29.0 and lat < 45.0) else 0
    if area == "AsiaNW":
        return 1 if (lon < 65.0 and lat < 58.0) else 0
    if area == "AsiaSE":
        if lon < 78.0 and lat >= 22.0:
            return 2
        if 86.0 <= lon <= 93.0 and 20.0 <= lat <= 27.0:
            return 2
        if 68.0 <= lon <= 90.0 and lat < 28.0:
            return 1
        if p.shape == "mindanao":
            return 1
        if 95.0 <= lon <= 120.0 and lat < 7.0:
            return 2
    return 0


def has_natives(p):
    key = island_key(p)
    if key:
        return key in NATIVE_ISLANDS
    return p.region in NATIVE_REGIONS


def fill_province(rng, p, waste=False):
    """Set every statistics field of province p (a demo_geo.Province)."""
    p.climate = climate_of(p.lon, p.lat)
    p.terrain = terrain_of(rng, p.lon, p.lat, p.climate, p.coastal)
    if waste:
        p.climate, p.terrain = T.CALM_COLD, T.MOUNTAIN
    p.religion = religion_of(rng, p)
    p.muslim = muslim_factor_of(p)
    if p.religion in (SUNNI, SHIITE) and p.muslim == 0:
        p.muslim = 1
    bonus = {"EuropeRest": 2, "AsiaSE": 2, "NearEast": 1, "NorthAfrica": 1,
             "EuropeNorth": 0, "AsiaCentral": 0, "Africa": 0, "America": 0}.get(p.area, -1)
    base = [4, 3, 2, 1, 2][p.terrain]
    p.manpower = max(1, min(9, base + bonus + rng.between(-1, 1)))
    p.income = max(1, min(12, p.manpower + (1 if p.coastal else 0)
                          + (1 if p.region in ("Europe", "NearEast") else 0)
                          + rng.between(-1, 2)))
    if waste:
        p.manpower, p.income = 1, 1
    weights = T.goods_weights(p.coastal, p.climate, p.terrain, CONTINENT.get(p.region))
    if waste:
        weights = [0] * 18
        weights[T.GOODS.index("Salt")] = 1
    p.goods = rng.weighted(weights) + 1
    p.mine = rng.pick(T.MINE_VALUES) if p.goods == T.GOLD else 0
    p.value1 = REGION_CODE[p.region]
    p.flag = 1 if (p.income >= 7 or (p.coastal and p.income >= 5)) else 0
    p.value2 = {T.MOUNTAIN: 2, T.FOREST: 1, T.MARSH: 1}.get(p.terrain, 0)
    native = has_natives(p) and not waste
    region = p.region
    if region in ("Europe", "NearEast", "NorthAfrica", "Asia"):
        p.colon = rng.between(2, 5)
        p.trade = rng.between(1, 4)
    elif region == "America":
        p.colon = rng.between(3, 7) + (1 if p.climate in (T.TROP_WET, T.TROP_HOT) else 0) \
            + (2 if p.climate in (T.TUNDRA, T.CALM_COLD) else 0)
        p.trade = rng.between(3, 7)
    elif region == "Africa":
        p.colon = rng.between(5, 9)
        p.trade = rng.between(4, 8)
    elif region == "Oceania":
        p.colon = rng.between(4, 8)
        p.trade = rng.between(4, 8)
    else:
        p.colon = rng.between(2, 6)
        p.trade = rng.between(2, 6)
    p.colon = max(1, min(9, p.colon))
    if native:
        if region == "America":
            if -105.0 <= p.lon <= -85.0 and 12.0 <= p.lat <= 23.0:
                pop = rng.between(80, 127)
            elif p.terrain == T.MOUNTAIN and -20.0 <= p.lat <= 5.0:
                pop = rng.between(70, 120)
            elif p.climate in (T.TUNDRA, T.CALM_COLD):
                pop = rng.between(5, 20)
            elif p.climate in (T.TROP_WET, T.TROP_HOT):
                pop = rng.between(30, 90)
            else:
                pop = rng.between(15, 50)
        elif region == "Africa":
            pop = rng.between(5, 20) if p.terrain == T.DESERT else rng.between(20, 80)
        elif region == "Oceania":
            pop = rng.between(5, 35)
        else:
            pop = rng.between(10, 40)
        p.natpop = pop
        p.natcombat = rng.between(2, 3) if p.terrain in (T.PLAINS, T.DESERT) else rng.between(1, 2)
        p.natpresent = 1
        p.nattol = rng.between(1, 9)
    else:
        p.natpop = p.natcombat = p.natpresent = p.nattol = 0


def sea_climate(z):
    a = abs(z.lat)
    if a >= 66.0:
        return T.TUNDRA
    if z.lat <= -45.0:
        return T.PATAGONIA
    if a >= 55.0:
        return T.CALM_COLD
    if a >= 35.0:
        return T.CALM_DRY if z.basin == "Mediterranean" else T.CALM
    if a >= 23.0:
        return T.CALM_WET
    if a >= 8.0:
        return T.TROP_HOT
    return T.TROP_WET


def coldness_of(lat):
    """Rises with the distance from the equator: 0 below 25 degrees, 120 at
    the poles; compared with the ice threshold of the temperature."""
    return max(0, min(120, int((abs(lat) - 25.0) * 2.4)))


def fill_zone(rng, z):
    z.climate = sea_climate(z)
    z.coldness = coldness_of(z.lat)
    z.ice = 1 if z.coldness >= T.TEMPER_ICE[4] else 0
    a = abs(z.lat)
    stormy = (40.0 <= a < 60.0 and z.shore_dist >= 4) or \
        (10.0 <= a <= 25.0 and z.shore_dist >= 3 and z.basin != "Mediterranean"
         and rng.chance(0.35))
    z.storm = 1 if (stormy and not z.ice and z.basin != "Lake") else 0
    if z.basin in ("Mediterranean", "Lake"):
        z.galleys = 1
    else:
        z.galleys = 1 if (z.shore_dist <= 3 and a < 58.0) else 0
