#!/usr/bin/env python3
"""Build the invented demo game folder demo/ (Config/, DB/, Scenarios/).

    python3 tools/make_demo.py            # (re)write demo/
    python3 tools/make_demo.py --out DIR  # write the same files under DIR

The world, its nations and every table are invented and drawn from fixed
seeds, so running the program again gives byte-identical files.  Before
anything is written the program reads its own output back the way the tool
reads it and stops with a message if any rule of the data is broken.
Only the Python 3 standard library is used.
"""

import argparse
import os
import struct
import sys
from fractions import Fraction

sys.dont_write_bytecode = True      # leave no cache files in the repository
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import demo_geo as G            # noqa: E402
import demo_nations as NA       # noqa: E402
import demo_tables as T         # noqa: E402
import demo_world as W          # noqa: E402
from demo_names import NameMaker, SEA_FAR, SEA_NEAR   # noqa: E402
from demo_rng import Rng        # noqa: E402

PROVINCE_COUNT = sum(n for _, _, n in G.AREA_BLOCKS)
SEA_COUNT = G.SEA_COUNT
LAST_SAFE_ID = PROVINCE_COUNT - 10

SEED_GEO = 0x7A56E01
SEED_STATS = 0x7A56E02
SEED_NAMES = 0x7A56E03
SEED_NATIONS = 0x7A56E04
SEED_ZUD = 0x7A56E05
SEED_DIPLO = 0x7A56E06
SEED_DIPLO_ZUD = 0x7A56E07


# ---------------------------------------------------------------- helpers

def text_file(lines):
    """Windows-1252 text with CR LF after every line, the last included."""
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def fields(*values):
    return ";".join(str(v) for v in values)


class Demo:
    """The whole demo world and the bytes of every file."""

    PROVINCE_COUNT = PROVINCE_COUNT
    SEA_COUNT = SEA_COUNT

    def __init__(self):
        self.files = {}

    # ---------------------------------------------------------- building
    def build(self):
        self.world = G.World(Rng(SEED_GEO))
        self.world.build()
        w = self.world
        self.provinces = w.provinces
        self.zones = w.zones
        assert len(self.provinces) == PROVINCE_COUNT
        # the geometry numbers sea zones from 1; the files hold game ids
        for p in self.provinces:
            p.port = PROVINCE_COUNT + p.port if p.port else 0
        self.names = NameMaker(Rng(SEED_NAMES))
        rng = Rng(SEED_STATS)
        for p in self.provinces:
            W.fill_province(rng, p, waste=(p.id == G.WASTE_ID))
        for z in self.zones:
            W.fill_zone(rng, z)
        self.build_specials(rng)
        self.build_adjacency()
        self.name_places()
        self.build_nations()
        self.build_ranges()

    def build_specials(self, rng):
        """The five records behind the last province, shown for the special
        ids 1466..1470."""
        self.specials = []
        for x, y, zone, listers, sid in self.world.specials:
            p = G.Province(x, y, "special", "rock")
            p.region = self.provinces[listers[0] - 1].region
            p.coastal, p.port = True, PROVINCE_COUNT + zone
            p.climate = W.climate_of(p.lon, p.lat)
            p.terrain = T.MOUNTAIN if rng.chance(0.5) else T.PLAINS
            p.religion = self.provinces[listers[0] - 1].religion
            p.muslim = self.provinces[listers[0] - 1].muslim
            p.value1 = W.REGION_CODE[p.region]
            p.manpower, p.income = 1, rng.between(1, 3)
            p.goods = T.GOODS.index("Fish") + 1
            p.mine = 0
            p.flag, p.value2 = 0, 2
            p.colon, p.trade = rng.between(6, 9), rng.between(5, 9)
            p.natpop = p.natcombat = p.natpresent = p.nattol = 0
            p.special_id = sid
            p.listers = listers
            self.specials.append(p)

    def build_adjacency(self):
        """Neighbour lists of both data files, in the same slots."""
        w = self.world
        edges = w.edges
        nb = {p.id: [] for p in self.provinces}
        for (a, b), e in sorted(edges.items()):
            nb[a].append((b, e))
            nb[b].append((a, e))
        specials_of = {}
        for s in self.specials:
            for pid in s.listers:
                specials_of.setdefault(pid, []).append(s.special_id)
        self.orig_lists, self.gen_lists = [], []
        for p in self.provinces:
            land = sorted(nb[p.id], key=lambda t: angle_key(p, self.provinces[t[0] - 1]))
            zones = sorted(w.sea_border.get(p.id, {}).items(), key=lambda kv: (-kv[1], kv[0]))
            sea_ids = [PROVINCE_COUNT + zn for zn, _ in zones]
            orig, gen = [], []
            if p.port:
                # a coastal province's list opens with its port, which the
                # reader must skip
                orig.append(p.port)
                gen.append(p.port)
                sea_ids = [s for s in sea_ids if s != p.port]
            for k, (q, e) in enumerate(land):
                assert e["kind"] == "land" or e["zone"] > 0, "strait without a sea zone"
                orig.append(q)
                gen.append(q if e["kind"] == "land" else PROVINCE_COUNT + e["zone"])
                if k % 2 == 1 and sea_ids:
                    s = sea_ids.pop(0)
                    orig.append(s)
                    gen.append(s)
            for sid in specials_of.get(p.id, []):
                orig.append(sid)
                gen.append(sid)
            orig.extend(sea_ids)
            gen.extend(sea_ids)
            self.orig_lists.append(orig)
            self.gen_lists.append(gen)

    def land_neighbours(self, pid, generation=False):
        lst = (self.gen_lists if generation else self.orig_lists)[pid - 1]
        return [q for q in lst if 1 <= q <= PROVINCE_COUNT]

    def name_places(self):
        nm = self.names
        for p in self.provinces:
            if p.id == G.WASTE_ID:
                p.name = nm.word("steppe") + " Wastes"
                nm.take(p.name)
            else:
                p.name = nm.word(W.name_style(p))
        for p in self.specials:
            owner = self.provinces[p.listers[0] - 1]
            p.name = nm.composed(W.name_style(owner), ["{} Skerry", "Rock of {}", "{} Stack"])
        basin_style = {"Arctic": "north", "AtlanticNorth": "west",
                       "Mediterranean": "west", "AtlanticSouth": "africa",
                       "Indian": "neareast", "PacificNorth": "eastasia",
                       "PacificSouth": "oceania"}
        for z in self.zones:
            if z.basin == "Lake":
                pattern = ["Inland Sea of {}"] if z.kind == "lake:caspian" else ["Lake {}"]
                z.name = nm.composed("neareast" if z.kind == "lake:caspian" else "africa", pattern)
                continue
            near = min(self.provinces, key=lambda p: ((p.x - z.x) ** 2 + (p.y - z.y) ** 2, p.id))
            style = W.name_style(near) if z.shore_dist <= 4 else basin_style[z.basin]
            z.name = nm.composed(style, SEA_NEAR if z.shore_dist <= 2 else SEA_FAR)

    def build_nations(self):
        rng = Rng(SEED_NATIONS)
        self.nations = NA.make_nations(
            rng, self.names, self.provinces,
            lambda pid: self.land_neighbours(pid, generation=True),
            LAST_SAFE_ID, G.WASTE_ID)
        owner = NA.grow_territories(self.nations, PROVINCE_COUNT,
                                    lambda pid: self.land_neighbours(pid, generation=True))
        # the untouched game: a nation's provinces follow its religion and
        # hold no natives
        for n in self.nations:
            relig = 2 if n.religion == 8 else n.religion
            for pid in n.owned:
                p = self.provinces[pid - 1]
                p.religion = relig
                if relig in (W.SUNNI, W.SHIITE) and p.muslim == 0:
                    p.muslim = 1
                p.natpop = p.natcombat = p.natpresent = p.nattol = 0
        zrng = Rng(SEED_ZUD)
        self.nations_zud = [NA.zud_variant(zrng, n) for n in self.nations]
        adjacent = set()
        for pid, i in owner.items():
            for q in self.land_neighbours(pid):
                j = owner.get(q)
                if j is not None and j != i:
                    adjacent.add((min(i, j), max(i, j)))
        self.relations = NA.relations(Rng(SEED_DIPLO), self.nations, adjacent)
        self.relations_zud = NA.relations(Rng(SEED_DIPLO_ZUD), self.nations, adjacent)

    def build_ranges(self):
        ranges = {}
        for p in self.provinces:
            lo, hi = ranges.get(p.region, (p.id, p.id))
            ranges[p.region] = (min(lo, p.id), max(hi, p.id))
        med = [PROVINCE_COUNT + z.number for z in self.zones if z.basin == "Mediterranean"]
        ranges["Mediterranean"] = (min(med), max(med))
        self.ranges = ranges

    # ---------------------------------------------------------- writers
    def write_settings(self):
        lines = ["Key;Value;Comment",
                 "# Tarvex Scenario Generator settings. A key counts only at the start of a line",
                 "# and only when ';' follows it directly; other lines are notes.",
                 "# List lines hold their items only: anything after a list key is an item.",
                 "#",
                 "# Main window start values"]
        for key, value, comment in T.GROUP1:
            if key == "ProvinceCount":
                value = PROVINCE_COUNT
            elif key == "SeaCount":
                value = SEA_COUNT
            if comment is None:
                lines.append(key + ";" + ";".join(str(v) for v in value))
            else:
                lines.append(fields(key, value, comment) if comment else fields(key, value))
        lines += ["#", "# Tuning tables",
                  "# Goods lists: percent per goods in the order of GoodsNames."]
        notes = {
            "GoodsClimate0Modif": "# climates 0..8: Tundra, Tropical (Dry), Calm (Dry), Calm (Wet), "
                                  "Tropical (Wet), Calm, Tropical (Hot), Calm (Cold), Patagonia",
            "GoodsTerain0Modif": "# terrains 0..4: plains, forest, mountain, desert, marsh",
            "GoodsAmericaModif": "# continents",
            "AmericaRangeMin": "# id ranges: land provinces, then the Mediterranean sea zones as game ids",
            "Temper-4ClimateModif": "# temperature -4..4: percent chance per climate that it moves "
                                    "one step colder (left) or warmer (right)",
            "Temper-4ClimateNew": "# ... and the climate it moves to",
            "Humid-4ClimateModif": "# humidity -4..4: chance per climate of a step drier or wetter",
            "Humid-4ClimateNew": "# ... and the climate it moves to",
            "Terain0ClimateModif": "# per terrain: percent of its weight in each climate",
            "TerainProbs": "# base terrain weights; coastal and inland percent",
            "AgeMountainsModif": "# by slider -4..4: mountain percent (age), storm count "
                                 "(humidity), ice threshold against sea coldness (temperature), "
                                 "weight per neighbour terrain (diversity)",
            "TerainManpowerModif": "# manpower base per terrain, then for owned provinces; "
                                   "gold mine values",
            "TaxStab1": "# tax modifier per stability -3..3, one row per stability impact 1..5",
        }
        for key, value in T.group2(self.ranges):
            if key in notes:
                lines.append(notes[key])
            if isinstance(value, list):
                lines.append(key + ";" + ";".join(str(v) for v in value))
            else:
                lines.append(fields(key, value))
        self.files["Config/TarvexGener.csv"] = text_file(lines)

    def province_record(self, p, goods_word=None):
        return fields(p.name, "coastal" if p.coastal else "inland",
                      T.RELIGIONS[p.religion - 1], p.value1, p.climate, p.manpower,
                      p.income, p.terrain, p.mine,
                      goods_word or T.GOODS[p.goods - 1], p.port, p.flag, p.value2,
                      p.colon, p.natpop, p.natcombat, p.natpresent, p.trade,
                      p.nattol, p.muslim, p.x, p.y)

    def write_statistics(self):
        lines = ["Name;Coast;Religion;Value1;Climate;Manpower;Income;Terrain;MineValue;"
                 "Goods;PortSeaZone;Flag;Value2;ColonDifficulty;NativPopulation;"
                 "NativCombat;NativPresent;TradeNegotiation;NativTolerance;MuslimFactor;"
                 "MapX;MapY"]
        # one goods word in capitals: the tool matches goods names ignoring case
        self.shouted = next(p.id for p in self.provinces if T.GOODS[p.goods - 1] == "Wool")
        for p in self.provinces:
            word = T.GOODS[p.goods - 1].upper() if p.id == self.shouted else None
            lines.append(self.province_record(p, word))
        for p in self.specials:
            lines.append(self.province_record(p))
        self.files["Config/TarvexGenerProvince.csv"] = text_file(lines)
        lines = ["Name;Climate;Ice;Storm;Galleys;Coldness"]
        for z in self.zones:
            lines.append(fields(z.name, z.climate, z.ice, z.storm, z.galleys, z.coldness))
        self.files["Config/TarvexGenerSea.csv"] = text_file(lines)

    def write_adjacency(self):
        index, pos = [], 0
        for lst in self.orig_lists:
            index.append(pos)
            pos += len(lst)
        index.append(pos)

        def pack(values):
            return b"".join(struct.pack("<i", v) for v in values)

        self.files["Config/TarvexGenerProvinceAdjIndex.tbl"] = pack(index)
        self.files["Config/TarvexGenerProvinceAdjDataOrig.tbl"] = pack(
            [v for lst in self.orig_lists for v in lst])
        self.files["Config/TarvexGenerProvinceAdjData.tbl"] = pack(
            [v for lst in self.gen_lists for v in lst])

    def db_line(self, p, pid=None):
        """The 23 generated columns of the province table, as the tool writes
        them (each followed by ';')."""
        vals = [pid or p.id, p.name, "coastal" if p.coastal else "inland",
                T.RELIGIONS[p.religion - 1], p.value1, p.climate, 0, 0, 0,
                p.manpower, p.income, p.terrain, 1 if p.mine > 0 else 0, p.mine,
                T.GOODS[p.goods - 1], 1 if (p.flag and p.goods != T.GOLD) else 0,
                p.value2, p.colon, p.natpop, p.natcombat, p.natpresent, p.trade, p.nattol]
        return "".join(str(v) + ";" for v in vals)

    def db_sea_line(self, z):
        vals = [PROVINCE_COUNT + z.number, z.name, "inland", 0, 0, z.climate, z.ice,
                z.storm, z.galleys]
        return "".join(str(v) + ";" for v in vals) + "0;0;5;0;0;nothing;0;-3;0;0;0;0;0;0;"

    def suffix(self, p):
        return fields(p.area.split(":")[0], p.region, p.x // 8, p.y // 7, p.port) + ";"

    def write_province_table(self):
        header = ["Id;Name;Coast;Religion;Culture;Climate;Ice;Storm;Galleys;Manpower;"
                  "Income;Terrain;Mine;MineValue;Goods;City;Elevation;Colonization;"
                  "NativePopulation;NativeCombat;Natives;TradePost;NativeAggression;"
                  "Area;Continent;LabelX;LabelY;Harbour;",
                  "0;Terra Incognita;inland;pagan;0;0;0;0;0;0;0;0;0;0;nothing;0;0;0;0;0;0;0;0;"
                  "None;None;0;0;0;"]
        suffixes = [self.suffix(p) for p in self.provinces]
        for z in self.zones:
            suffixes.append(fields(z.basin, "Lake" if z.basin == "Lake" else "Sea",
                                   z.x // 8, z.y // 7, 0) + ";")
        trailer = [self.db_line(p, p.special_id) + self.suffix(p) for p in self.specials]
        trailer.append("END;")
        self.files["Config/TarvexGenerFixedProvince.csv"] = text_file(header + suffixes + trailer)
        body = [self.db_line(p) + s for p, s in zip(self.provinces, suffixes)]
        body += [self.db_sea_line(z) + s for z, s in zip(self.zones, suffixes[PROVINCE_COUNT:])]
        self.files["DB/Province.csv"] = text_file(header + body + trailer)

    def nation_record(self, n):
        vals = [n.tag, n.name, T.RELIGIONS[n.religion - 1], n.start, n.size, n.dynamism,
                n.gold, T.TECH_GROUPS[n.tech - 1], n.land, n.naval, n.trade, n.infra,
                n.stability, n.infantry, n.cavalry, n.artillery, n.warships, n.galleys,
                n.transports, n.ai] + n.specifics
        return fields(*vals)

    def write_nations(self):
        head = ("Tag;Name;Religion;StartLoc;Size;Dynamism;Gold;TechGroup;LandTech;NavalTech;"
                "TradeTech;InfraTech;Stability;Infantry;Cavalry;Artillery;Warships;Galleys;"
                "Transports;AiFile;Specifics")
        for path, nations in (("Config/TarvexGenerNations.csv", self.nations),
                              ("Config/TarvexGenerNationsZUD.csv", self.nations_zud)):
            lines = [head] + [self.nation_record(n) for n in nations] + ["END;"]
            self.files[path] = text_file(lines)

    def matrix_lines(self, mat):
        tags = [n.tag for n in self.nations]
        lines = [";" + ";".join(tags) + ";END"]
        for i, tag in enumerate(tags):
            lines.append(tag + ";" + ";".join(str(v) for v in mat[i]) + ";0")
        lines += ["END;x;x;x;x;x;x;x;x;x;x;x", "x;;;;;;;;;;;"]
        return lines

    def per_year_table(self, title, value_of):
        years = [1520, 1560, 1615, 1665, 1700, 1760, 1792]
        lines = [title + ";", "PERIOD;MIN;NAT;" + "".join(n.tag + ";" for n in self.nations) + "END"]
        for p, year in zip(range(-3, 4), years):
            lines.append(str(year) + ";1;1;" + "".join(str(value_of(n, p)) + ";"
                                                       for n in self.nations))
        return lines

    def write_database(self):
        self.files["Config/HistDiplomaticMatrix.csv"] = text_file(self.matrix_lines(self.relations))
        self.files["Config/HistDiplomaticMatrixZUD.csv"] = text_file(
            self.matrix_lines(self.relations_zud))
        self.files["DB/DiplomaticMatrix.csv"] = self.files["Config/HistDiplomaticMatrix.csv"]

        def colonists(n, p):
            w = round(60 * (n.dynamism / 100) / 60)
            return max(1, min(600, w * 100))
        self.files["DB/Colonists.csv"] = text_file(
            self.per_year_table("NUMBER OF COLONISTS PER YEAR DATABASE", colonists))

        def traders_hist(n, p):
            base = 100 + 50 * n.trade + (100 if "Merchant" in n.specifics else 0) \
                + (50 if "CoT" in n.specifics else 0)
            return max(1, min(600, base + 25 * (p + 3) * (1 if n.tech == 4 else 0)))

        def traders_flat(n, p):
            return 200 if "Merchant" in n.specifics else 100
        self.files["DB/Traders.csv"] = text_file(
            self.per_year_table("NUMBER OF MERCHANTS PER YEAR DATABASE", traders_hist))
        self.files["Config/TarvexGenerTraders.csv"] = text_file(
            self.per_year_table("NUMBER OF MERCHANTS PER YEAR DATABASE", traders_flat))

        def revolt_table(chance_of):
            lines = ["REVOLT DATABASE;", "TAG;CHANCE;FROM;TO;"]
            lines += [fields(n.tag, chance_of(n), 1492, 1792) + ";" for n in self.nations]
            lines.append("END;0;0;0;")
            return lines
        self.files["DB/Revolt.csv"] = text_file(
            revolt_table(lambda n: max(0, 8 - 2 * n.stability + (3 if n.size >= 8 else 0))))
        # generated nations start in new places: every one gets the same low chance
        self.files["Config/TarvexGenerRevolt.csv"] = text_file(revolt_table(lambda n: 2))

        lines = []
        for n in self.nations:
            lines += [n.tag + " = {",
                      "\tdate = { day = 1 month = january year = 1492 }",
                      "\texpirydate = { day = 31 month = december year = 1792 }",
                      "\tminimum = {%d }" % n.owned[0],
                      "\textra = { " + "".join("%d " % q for q in n.owned[1:]) + "}",
                      "\tcapital = %d" % n.owned[0],
                      "\tgroup = " + T.TECH_GROUPS[n.tech - 1],
                      "\t}"]
        self.files["DB/Revolt.txt"] = text_file(lines)

        lines = ["Goods;Base Resource Value;Mine;TradePost;NumOfSlaves"]
        for g, name in enumerate(T.GOODS):
            value = T.GOODS_VALUES[g]
            if g + 1 != T.GOLD:
                value = max(3, min(25, value * 3 // 3))
            lines.append(fields(name.upper(), value, T.GOODS_MINE[g], T.GOODS_TRADEPOST[g],
                                T.GOODS_SLAVES[g]))
        lines.append("NOTHING;0;0;0;0")
        self.files["DB/Goods.csv"] = text_file(lines)
        row = T.TAX_STAB[2 - 1]
        lines = ["Stability;Modifier(%)"] + ["%d;%d" % (s, row[s + 3]) for s in range(3, -4, -1)]
        self.files["DB/tax_stab.csv"] = text_file(lines)

    def write_scenario(self):
        """A short scenario that ships with the game, so Scenarios/ is never
        empty and the fallback name Random.eug exists."""
        n = self.nations[0]
        cap = self.provinces[n.owned[0] - 1]
        owned = " " + " ".join(str(q) for q in n.owned)
        lines = ["header = {",
                 "    name = \"Tarvex Dawn (sample)\"",
                 "    desc = \"scenarios\\data\\fantasia.txt\\fantasy_histdesc.txt\"",
                 "    picture = \"scenarios\\data\\Fantasy.bmp\"",
                 "    startyear = 1492",
                 "    endyear = 1600",
                 "    id = { type = 4712 id = 11001 }",
                 "    set_rand_events = 1",
                 "    set_basevp = 1",
                 "",
                 "}",
                 "",
                 "globaldata = {",
                 "    startdate = { year = 1492 month = january day = 0 }",
                 "    enddate = { year = 1600 month = december day = 29 }",
                 "    desc = fantasy",
                 "    }",
                 "",
                 "cot = {\tlocation = %d merchant = { TAG = %s level = 1  } }" % (cap.id, n.tag),
                 "",
                 "country = {",
                 "  tag = " + n.tag,
                 "  ai = \"fantasia.ai\"",
                 "  colonialattempts = 0",
                 "  colonialnation = yes",
                 "  major = no",
                 "  colonists = 3.000000",
                 "  merchants = 0.000000",
                 "  cancelledloans = 0",
                 "  extendedloans = 0",
                 "  treasury = 500.000000",
                 "  inflation = 0.000000",
                 "  religion = { type = " + T.RELIGIONS[n.religion - 1] + "}",
                 "  knownprovinces = {" + owned + " }",
                 "  ownedprovinces = {" + owned + " }",
                 "  controlledprovinces = {" + owned + " }",
                 "  nationalprovinces = {" + owned + " }",
                 "  city = {",
                 "    fortress = { level = 2.000000 }",
                 "    population = 15000",
                 "    location = %d" % cap.id,
                 "    capital = yes",
                 "  }",
                 "",
                 "}",
                 ""]
        self.files["Scenarios/Random.eug"] = text_file(lines)

    def write_all(self):
        self.write_settings()
        self.write_statistics()
        self.write_adjacency()
        self.write_province_table()
        self.write_nations()
        self.write_database()
        self.write_scenario()


def angle_key(p, q):
    """Sort key for the direction from p to q, clockwise on the screen from
    east; exact fractions keep the order the same on every platform."""
    dx, dy = q.x - p.x, q.y - p.y
    half = 0 if (dy > 0 or (dy == 0 and dx > 0)) else 1
    if half:
        dx, dy = -dx, -dy
    if dy == 0:
        return (half, 0, Fraction(0), dx * dx + dy * dy)
    return (half, 1, -Fraction(dx, dy), dx * dx + dy * dy)


def check_folder(demo, folder):
    """A hand edit of the demo, or a generator change not run, shows here."""
    differing = []
    for rel in sorted(demo.files):
        path = os.path.join(folder, *rel.split("/"))
        try:
            with open(path, "rb") as f:
                same = f.read() == demo.files[rel]
        except OSError:
            same = False
        if not same:
            differing.append(rel)
    if differing:
        print("differs from what tools/make_demo.py writes: " + ", ".join(differing), file=sys.stderr)
        return 1
    print("%s matches its generator (%d files)" % (folder, len(demo.files)))
    return 0


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap.add_argument("--out", default=os.path.join(here, "demo"),
                    help="folder to write (default: demo/ of the repository)")
    ap.add_argument("--check", action="store_true",
                    help="write nothing; fail unless the folder holds exactly these bytes")
    args = ap.parse_args(argv)
    demo = Demo()
    demo.build()
    demo.write_all()
    import demo_check
    demo_check.check(demo)
    if args.check:
        return check_folder(demo, args.out)
    for rel in sorted(demo.files):
        path = os.path.join(args.out, *rel.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(demo.files[rel])
    print("wrote %d files to %s (self-check passed)" % (len(demo.files), args.out))


if __name__ == "__main__":
    sys.exit(main())
