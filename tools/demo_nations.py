"""Nations of the demo world, their historical starts and their statistics.

The roster below says, for every nation in file order, where it starts, its
religion, its size and its specifics keywords; names, tags, start provinces
and numbers are drawn from the demo's random source.  The first fifty rows
(the nations a default run places) mix great powers from every part of the
world; smaller states follow.
"""

import math

import demo_shapes as S

SPECIFICS = ["Port", "CoT", "Bailiff", "Cityrights", "Courthouse", "Shipyard",
             "Fortress", "Colonist", "Merchant", "Population", "Barrack", "Luxury",
             "Refinery", "Goods", "Weapons", "NavalEquipment", "Bank",
             "StartSiberia", "FixedStartLoc", "SplitArmy", "Unknown"]

# The three id blocks where nations with StartSiberia may be placed.
SIBERIA_RANGES = [(262, 287), (446, 465), (578, 642)]

# (area, religion, size, specifics[, (lon, lat) near which it starts]);
# religion numbers as in ReligNames
ROSTER = [
    ("EuropeRest", 2, 9, "Port Shipyard Colonist Fortress Barrack SplitArmy", (-4, 40)),
    ("EuropeRest", 2, 8, "Port Colonist Cityrights Courthouse Weapons", (2, 47)),
    ("EuropeRest", 3, 7, "Port Shipyard NavalEquipment Colonist Merchant", (-2, 53.5)),
    ("EuropeRest", 5, 9, "Fortress Barrack SplitArmy Population", (38, 55)),
    ("EuropeRest", 8, 6, "Bailiff Cityrights Courthouse Luxury", (13, 49)),
    ("EuropeRest", 4, 4, "Port CoT Merchant Bank Shipyard", (5, 52.5)),
    ("EuropeRest", 2, 2, "Port CoT Luxury Bank", (12, 44)),
    ("NearEast", 6, 10, "Fortress Barrack SplitArmy Population Refinery", (31, 39)),
    ("NearEast", 7, 8, "Population Luxury Cityrights", (53, 33)),
    ("NorthAfrica", 6, 4, "Port Fortress", (5, 36)),
    ("AsiaSE", 1, 10, "Population Luxury Goods Bank Cityrights", (113, 34)),
    ("AsiaSE", 1, 8, "Population Refinery Fortress", (79, 20)),
    ("AsiaSE", 6, 7, "Population Weapons Barrack", (75, 29)),
    ("AsiaSE", 1, 5, "Port Fortress Weapons FixedStartLoc", (137, 36)),
    ("AsiaCentral", 6, 6, "Barrack SplitArmy Fortress", (66, 40)),
    ("Africa", 6, 5, "Goods Merchant", (-3, 14)),
    ("America", 1, 7, "Population Fortress SplitArmy Unknown FixedStartLoc", (-99, 19.5)),
    ("America", 1, 6, "Population Fortress Unknown", (-72, -13.5)),
    ("EuropeRest", 2, 5, "Bailiff Refinery"),
    ("EuropeRest", 5, 4, "Fortress Barrack"),
    ("EuropeRest", 3, 3, "Port Shipyard Merchant"),
    ("EuropeRest", 2, 3, "Cityrights Goods"),
    ("EuropeRest", 2, 2, "Port CoT Merchant"),
    ("EuropeRest", 4, 2, "Bank Courthouse"),
    ("EuropeNorth", 3, 4, "Port Shipyard NavalEquipment", (16, 62)),
    ("EuropeNorth", 5, 3, "Fortress Colonist", (40, 62)),
    ("NearEast", 6, 4, "CoT Luxury Port"),
    ("NearEast", 5, 3, "Fortress"),
    ("NearEast", 7, 3, "Barrack"),
    ("NearEast", 6, 2, "Port CoT Merchant"),
    ("NorthAfrica", 6, 5, "Population Goods", (31, 27)),
    ("NorthAfrica", 6, 2, "Port Shipyard"),
    ("AsiaCentral", 7, 4, "Luxury Cityrights"),
    ("AsiaCentral", 6, 3, "Barrack SplitArmy"),
    ("AsiaSE", 1, 4, "Port CoT Merchant", (100, 13)),
    ("AsiaSE", 6, 3, "Port CoT", (102, 3)),
    ("AsiaSE", 1, 4, "Fortress Barrack"),
    ("AsiaSE", 1, 3, "Population"),
    ("Africa", 1, 4, "Fortress Unknown"),
    ("Africa", 6, 3, "Port CoT Merchant", (39, -6)),
    ("Africa", 1, 3, "Unknown"),
    ("America", 1, 3, "Unknown Barrack"),
    ("America", 1, 2, "Unknown"),
    ("Oceania", 1, 2, "Port Unknown", (147, -8)),
    ("AsiaNE", 1, 2, "StartSiberia Unknown"),
    ("EuropeNorth", 1, 2, "StartSiberia"),
    ("AsiaNW", 1, 2, "StartSiberia"),
    ("Islands:iceland", 3, 2, "Port Shipyard FixedStartLoc"),
    ("AsiaNE", 5, 2, "Fortress Colonist"),
    ("EuropeRest", 8, 3, "Cityrights Courthouse Bailiff"),
    ("EuropeRest", 2, 1, "Bailiff"),
    ("EuropeRest", 3, 2, "Courthouse"),
    ("EuropeRest", 2, 1, ""),
    ("EuropeRest", 5, 2, "Barrack"),
    ("EuropeRest", 4, 1, "Goods"),
    ("EuropeRest", 2, 2, "Port"),
    ("EuropeRest", 3, 1, "Weapons"),
    ("EuropeRest", 5, 1, ""),
    ("NearEast", 6, 2, "Fortress"),
    ("NearEast", 7, 2, ""),
    ("NearEast", 6, 1, "Port"),
    ("NearEast", 6, 1, "Luxury"),
    ("NorthAfrica", 6, 2, "Barrack"),
    ("NorthAfrica", 6, 1, "Port"),
    ("AsiaCentral", 6, 2, ""),
    ("AsiaCentral", 1, 2, "Barrack"),
    ("AsiaSE", 1, 2, ""),
    ("AsiaSE", 1, 2, "Port"),
    ("AsiaSE", 6, 2, "Population"),
    ("AsiaSE", 1, 1, "Fortress"),
    ("AsiaSE", 1, 2, "Goods"),
    ("AsiaSE", 1, 1, "Port Shipyard"),
    ("AsiaSE", 6, 1, ""),
    ("AsiaSE", 1, 1, "Refinery"),
    ("Africa", 1, 2, "Unknown"),
    ("Africa", 1, 2, ""),
    ("Africa", 6, 2, "Fortress"),
    ("Africa", 1, 1, "Unknown"),
    ("Africa", 6, 1, "Port"),
    ("Africa", 1, 1, "Unknown Population"),
    ("America", 1, 2, "Unknown"),
    ("America", 1, 1, "Unknown"),
    ("America", 1, 2, "Unknown Fortress"),
    ("America", 1, 1, "Unknown"),
    ("America", 1, 1, "Unknown Port"),
    ("America", 1, 2, "Unknown"),
    ("Oceania", 1, 1, "Unknown"),
    ("Oceania", 1, 1, "Unknown Port"),
    ("Islands:madagascar", 1, 2, "Unknown"),
    ("NearEast", 5, 1, "Cityrights"),
]

NATION_SUFFIX = {
    "west": ["", "", "ia", "y"], "north": ["", "", "ia"], "east": ["", "ia", "ya"],
    "neareast": ["", "", "iya"], "nafrica": ["", ""], "steppe": ["", ""],
    "siberia": ["", ""], "eastasia": ["", ""], "africa": ["", ""],
    "america": ["", ""], "oceania": ["", ""],
}
AREA_STYLE = {
    "EuropeRest": "west", "EuropeNorth": "north", "NearEast": "neareast",
    "NorthAfrica": "nafrica", "AsiaCentral": "steppe", "AsiaNW": "siberia",
    "AsiaNE": "siberia", "AsiaSE": "eastasia", "Africa": "africa",
    "America": "america", "Oceania": "oceania", "Islands:iceland": "north",
    "Islands:madagascar": "africa",
}
FOLD = {"À": "A", "Á": "A", "Â": "A", "Ä": "A", "Å": "A", "Æ": "A", "Ç": "C",
        "È": "E", "É": "E", "Ê": "E", "Ë": "E", "Ï": "I", "Î": "I", "Ñ": "N",
        "Ô": "O", "Ö": "O", "Ø": "O", "Ü": "U", "Û": "U"}


class Nation:
    pass


def tech_group(religion):
    """Group number 1..4 (exotic, muslim, orthodox, latin)."""
    if religion in (2, 3, 4, 8):
        return 4
    if religion == 5:
        return 3
    if religion in (6, 7):
        return 2
    return 1


def make_tag(name, used):
    """Three capitals: the first letter and the next consonants of the name
    (vowels only when the consonants run out)."""
    letters = "".join(FOLD.get(ch, ch) for ch in name.upper() if ch.isalpha())
    letters = "".join(ch for ch in letters if "A" <= ch <= "Z")
    rest = [ch for ch in letters[1:] if ch not in "AEIOUY"] + \
        [ch for ch in letters[1:] if ch in "AEIOUY"]
    cands = []
    for i in range(len(rest)):
        for j in range(i + 1, len(rest)):
            cands.append(letters[0] + rest[i] + rest[j])
    for tag in cands:
        if tag not in used and tag != "END":
            used.add(tag)
            return tag
    raise RuntimeError("no tag for " + name)


def choose_starts(rng, nations, provinces, neighbours, last_safe_id, waste_id):
    """Give every nation a distinct start province in its area: near its
    hint when it has one, else spread away from the nations placed before,
    preferring provinces of its own religion."""
    taken = []
    for n in nations:
        pool = [p for p in provinces if p.area == n.area and p.id not in taken
                and p.id != waste_id and p.id <= last_safe_id]
        if "Port" in n.specifics:
            pool = [p for p in pool if p.coastal and p.port]
        if "StartSiberia" in n.specifics:
            pool = [p for p in pool if any(lo <= p.id <= hi for lo, hi in SIBERIA_RANGES)]
        if not pool:
            raise RuntimeError("no start province for a nation of " + n.area)
        prov_relig = 2 if n.religion == 8 else n.religion
        others = [provinces[t - 1] for t in taken]

        def score(p):
            s = 0.0
            if p.religion == prov_relig:
                s += 40.0
            if any(q in taken for q in neighbours(p.id)):
                s -= 100.0
            if n.hint is not None:
                hx, hy = n.hint
                s -= math.sqrt((p.x - hx) ** 2 + (p.y - hy) ** 2) / 10.0
            else:
                near = min([math.sqrt((p.x - o.x) ** 2 + (p.y - o.y) ** 2) for o in others] + [1500.0])
                s += min(near, 1500.0) / 30.0
            s += p.income * (3 if n.size >= 6 else 1)
            return (s, -p.id)

        pool.sort(key=score, reverse=True)
        start = rng.pick(pool[:3])
        n.start = start.id
        taken.append(start.id)


def grow_territories(nations, province_count, neighbours):
    """Breadth-first growth from each start to the nation's own size, nation
    by nation, as the generator grows starting territories."""
    owner = {n.start: i for i, n in enumerate(nations)}
    for i, n in enumerate(nations):
        owned = [n.start]
        k = 0
        while k < len(owned) and len(owned) < min(n.size, 10):
            for q in neighbours(owned[k]):
                if len(owned) >= min(n.size, 10):
                    break
                if q > province_count or q in owner:
                    continue
                owner[q] = i
                owned.append(q)
            k += 1
        n.owned = owned
    return owner


def make_nations(rng, names, provinces, neighbours, last_safe_id, waste_id):
    used_tags = set()
    nations = []
    for row in ROSTER:
        area, religion, size, words = row[:4]
        n = Nation()
        n.hint = S.to_map(*row[4]) if len(row) > 4 else None
        n.area = area
        n.religion = religion
        n.size = size
        n.specifics = words.split()
        style = AREA_STYLE[area]
        base = names.word(style, 4, 11)
        suffix = rng.pick(NATION_SUFFIX[style])
        name = base
        if suffix and base[-1] not in "aeiouyåéèêëïîôöøü" and names.take(base + suffix):
            name = base + suffix
        n.name = name
        n.tag = make_tag(name, used_tags)
        n.tech = tech_group(religion)
        nations.append(n)
    choose_starts(rng, nations, provinces, neighbours, last_safe_id, waste_id)
    for i, n in enumerate(nations):
        fill_stats(rng, n, i)
    return nations


AI_FILES = [("Colonist", "tarvex_colonial.ai"), ("StartSiberia", "tarvex_horde.ai"),
            ("Merchant", "tarvex_trader.ai"), ("CoT", "tarvex_trader.ai"),
            ("SplitArmy", "tarvex_empire.ai"), ("Unknown", "tarvex_native.ai")]


def fill_stats(rng, n, index):
    tier = 1 if index < 18 else (2 if index < 50 else 3)
    words = n.specifics
    latin, tech = n.tech == 4, n.tech
    if "Unknown" in words:
        n.dynamism = rng.between(30, 60)
    elif "Colonist" in words:
        n.dynamism = rng.between(250, 350)
    elif latin:
        n.dynamism = rng.between(120, 200)
    elif tech == 3:
        n.dynamism = rng.between(80, 150)
    elif tech == 2:
        n.dynamism = rng.between(60, 140)
    else:
        n.dynamism = rng.between(40, 100)
    n.gold = {1: rng.between(300, 600), 2: rng.between(150, 350), 3: rng.between(50, 200)}[tier]
    base = {4: 2, 3: 1, 2: 2, 1: 1}[tech]
    if "Unknown" in words:
        base = 0
    n.land = base + rng.between(0, 1)
    n.naval = max(0, base - 1 + rng.between(0, 1) + (1 if "Port" in words else 0))
    n.trade = base + rng.between(0, 1) + (1 if "Merchant" in words else 0)
    n.infra = base + rng.between(0, 1)
    n.stability = rng.between(-1, 3)
    n.infantry = max(1, n.size * 3 + rng.between(-2, 4))
    n.cavalry = max(0, n.size * (2 if tech in (1, 2) and "Unknown" not in words else 1)
                    + rng.between(-1, 2))
    n.artillery = rng.between(1, max(1, n.size)) if latin else rng.between(0, n.size // 2)
    if "Port" in words:
        n.warships = n.size * 2 + rng.between(0, n.size)
        n.galleys = rng.between(3, 10) if n.area in ("EuropeRest", "NearEast", "NorthAfrica") else 0
        n.transports = rng.between(2, max(2, n.size * 2))
    else:
        n.warships = rng.between(0, 1) if tier < 3 else 0
        n.galleys = 0
        n.transports = rng.between(0, 1) if tier < 3 else 0
    n.ai = ""
    for word, ai in AI_FILES:
        if word in words and (word != "Unknown" or index % 2 == 0):
            n.ai = ai
            break


def zud_variant(rng, n):
    """The same nation with the alternative (ZUD) statistics: sizes, economy,
    technology and forces differ, identity and specifics do not."""
    z = Nation()
    z.__dict__.update(n.__dict__)
    z.size = max(1, min(10, n.size + rng.between(-1, 2)))
    z.dynamism = max(20, n.dynamism * rng.between(80, 130) // 100)
    z.gold = max(0, n.gold * rng.between(70, 140) // 100)
    z.land = max(0, min(6, n.land + rng.between(-1, 1)))
    z.naval = max(0, min(6, n.naval + rng.between(-1, 1)))
    z.trade = max(0, min(6, n.trade + rng.between(-1, 1)))
    z.infra = max(0, min(6, n.infra + rng.between(-1, 1)))
    z.stability = max(-3, min(3, n.stability + rng.between(-1, 1)))
    z.infantry = max(1, n.infantry * rng.between(75, 125) // 100)
    z.cavalry = max(0, n.cavalry * rng.between(75, 125) // 100)
    z.artillery = max(0, n.artillery + rng.between(-1, 2))
    z.warships = max(0, n.warships * rng.between(75, 125) // 100)
    z.galleys = max(0, n.galleys * rng.between(75, 125) // 100)
    z.transports = max(0, n.transports * rng.between(75, 125) // 100)
    return z


def relations(rng, nations, adjacent_nations):
    """Symmetric starting relations -10..8 between every pair of nations."""
    n = len(nations)
    mat = [[0] * n for _ in range(n)]
    christian = {2, 3, 4, 8}
    for i in range(n):
        for j in range(i + 1, n):
            a, b = nations[i], nations[j]
            v = rng.between(-2, 2)
            if a.religion == b.religion:
                v += 3
            elif a.religion in christian and b.religion in christian:
                v += 1
            elif {a.religion, b.religion} == {6, 7}:
                v -= 2
            if (i, j) in adjacent_nations:
                v -= 3
            if a.area != b.area and (i, j) not in adjacent_nations:
                v = v // 2
            v = max(-10, min(8, v))
            mat[i][j] = mat[j][i] = v
    return mat
