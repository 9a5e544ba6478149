"""Self-check of the demo files, run before anything is written.

The checks read the produced bytes back the way the tool reads them (keys
found only as CR LF + key + ';', lists split at ';', record fields scanned up
to ';', adjacency entries as 32-bit little-endian numbers of which the reader
accepts land ids and the special ids 1466..1470) and compare them with the
rules the data must keep.  Any broken rule stops the program with a list of
what is wrong.
"""

import struct

import demo_geo as G
import demo_nations as NA
import demo_tables as T

SPECIAL_IDS = range(1466, 1471)


class Failures(Exception):
    pass


class Checker:
    def __init__(self):
        self.errors = []

    def expect(self, cond, message):
        if not cond:
            self.errors.append(message)
        return cond


def lines_of(data):
    text = data.decode("cp1252")
    assert text.endswith("\r\n")
    return text[:-2].split("\r\n")


def check_text_files(c, files):
    for path, data in sorted(files.items()):
        if path.endswith(".tbl"):
            continue
        try:
            text = data.decode("cp1252")
            data.decode("cp1252").encode("cp1252")
        except UnicodeError:
            c.expect(False, "%s is not Windows-1252 text" % path)
            continue
        c.expect(text.endswith("\r\n"), "%s does not end with CR LF" % path)
        c.expect(text.replace("\r\n", "").find("\n") < 0 and text.replace("\r\n", "").find("\r") < 0,
                 "%s has a line end other than CR LF" % path)
        c.expect("\x00" not in text, "%s holds a NUL byte" % path)


def setting_line(text, key):
    pos = text.find("\r\n" + key + ";")
    if pos < 0:
        return None
    start = pos + 2
    end = text.find("\r\n", start)
    return text[start:end if end >= 0 else len(text)][:200]


def check_settings(c, demo):
    text = demo.files["Config/TarvexGener.csv"].decode("cp1252")
    lines = text[:-2].split("\r\n")
    keys = [k for k, _, _ in T.GROUP1] + [k for k, _ in T.group2(demo.ranges)]
    c.expect(len(keys) == len(set(keys)), "a settings key is listed twice in the tables")
    c.expect(len(keys) == 189, "expected 189 settings keys, have %d" % len(keys))
    for line in lines:
        c.expect(len(line) <= 200, "settings line longer than 200: " + line[:40])
    known = set(keys)
    for line in lines[1:]:
        if line.startswith("#") or not line:
            continue
        c.expect(line.split(";", 1)[0] in known, "settings line with an unknown key: " + line[:40])
    values = {}
    for key in keys:
        c.expect(text.count("\r\n" + key + ";") == 1,
                 "settings key %s present %d times" % (key, text.count("\r\n" + key + ";")))
        line = setting_line(text, key)
        if line is None:
            continue
        rest = line[len(key) + 1:]
        if key == "SpecifiedMajors":
            values[key] = rest.strip()
        elif key in T.LIST_CAPACITY:
            items = rest.strip().split(";")
            c.expect(len(items) == T.LIST_CAPACITY[key],
                     "%s holds %d items, capacity %d" % (key, len(items), T.LIST_CAPACITY[key]))
            c.expect(all(len(i) <= 99 for i in items), "%s has an item over 99 characters" % key)
            values[key] = items
        else:
            values[key] = rest.split(";", 1)[0].strip()
    c.expect(values.get("GoodsNames", [None] * 5)[4] == "Gold", "GoodsNames item 4 is not Gold")
    c.expect(values.get("ReligNames") == T.RELIGIONS, "ReligNames do not read back")
    for key in T.LIST_CAPACITY:
        if key not in ("GoodsNames", "ReligNames", "TechGroupNames"):
            c.expect(all(v.lstrip("-").isdigit() for v in values.get(key, [])),
                     "%s has an item that is not a number" % key)
    c.expect(values.get("ProvinceCount") == str(demo.PROVINCE_COUNT), "ProvinceCount wrong")
    c.expect(173 <= int(values.get("SeaCount", "0")) <= 600, "SeaCount outside 173..600")
    return values


def check_ranges(c, demo, values):
    order = ["America", "Europe", "NearEast", "NorthAfrica", "Asia", "Africa", "Oceania", "Islands"]
    expect_lo = 1
    for name in order:
        lo = int(values[name + "RangeMin"])
        hi = int(values[name + "RangeMax"])
        c.expect(lo == expect_lo and hi >= lo, "range %s is not contiguous (%d..%d)" % (name, lo, hi))
        for pid in range(lo, hi + 1):
            c.expect(demo.provinces[pid - 1].region == name, "province %d is not in %s" % (pid, name))
        expect_lo = hi + 1
    c.expect(expect_lo == demo.PROVINCE_COUNT + 1, "region ranges do not end at the last province")
    lo = int(values["MediterraneanRangeMin"])
    hi = int(values["MediterraneanRangeMax"])
    med = [demo.PROVINCE_COUNT + z.number for z in demo.zones if z.basin == "Mediterranean"]
    c.expect(med == list(range(lo, hi + 1)), "Mediterranean range does not match its zones")


def record_fields(line):
    return line.split(";")


def check_statistics(c, demo):
    n = demo.PROVINCE_COUNT
    lines = lines_of(demo.files["Config/TarvexGenerProvince.csv"])
    recs = lines[1:]
    c.expect(len(recs) == n + 5, "province statistics hold %d records, want %d" % (len(recs), n + 5))
    goods_upper = [g.upper() for g in T.GOODS]
    odd_case = 0
    positions = []
    for k, line in enumerate(recs, 1):
        f = record_fields(line)
        c.expect(len(line) <= 500, "province record %d longer than 500" % k)
        c.expect(all(len(x) <= 100 for x in f), "province record %d has a field over 100" % k)
        if not c.expect(len(f) == 22, "province record %d has %d fields" % (k, len(f))):
            continue
        c.expect(f[2] in T.RELIGIONS[:7], "province %d religion word %r" % (k, f[2]))
        c.expect(f[9].upper() in goods_upper, "province %d goods word %r" % (k, f[9]))
        if f[9] not in T.GOODS:
            odd_case += 1
        relig = T.RELIGIONS.index(f[2]) + 1 if f[2] in T.RELIGIONS else 0
        coastal = f[1] == "coastal"
        port, muslim = int(f[10]), int(f[19])
        x, y = int(f[20]), int(f[21])
        positions.append((x, y))
        c.expect(0 <= x <= 17919 and 0 <= y <= 7209, "province %d off the map" % k)
        c.expect(coastal == (port != 0), "province %d coastal flag and port disagree" % k)
        if port:
            c.expect(n < port <= n + demo.SEA_COUNT, "province %d port %d is no sea zone" % (k, port))
        if k <= n:
            p = demo.provinces[k - 1]
            if port:
                c.expect(port - n in demo.world.sea_border.get(k, {}),
                         "province %d port %d does not border it" % (k, port))
            c.expect(relig not in (6, 7) or muslim > 0, "province %d is muslim with factor 0" % k)
            if p.region in ("America", "Oceania"):
                c.expect(muslim == 0, "province %d has a muslim factor in %s" % (k, p.region))
            natives = int(f[16])
            c.expect(natives == 0 or p.region in ("America", "Africa", "Oceania", "Islands"),
                     "province %d has natives outside the native regions" % k)
            c.expect((natives == 1) == (int(f[14]) > 0), "province %d natives vs population" % k)
            gold = f[9].upper() == "GOLD"
            c.expect((int(f[8]) > 0) == gold, "province %d mine value without gold (or back)" % k)
    c.expect(odd_case == 1, "want exactly one goods word in another case, have %d" % odd_case)
    c.expect(sum(1 for p in demo.provinces if p.goods == T.GOLD) >= 5, "fewer than 5 gold provinces")
    c.expect(len(set(p.goods for p in demo.provinces)) == 18, "some goods never appear")
    # every province can be clicked on the map: no two centres too close
    best = None
    for i, (x1, y1) in enumerate(positions):
        for x2, y2 in positions[i + 1:]:
            d = abs(x1 - x2) + abs(y1 - y2)
            if best is None or d < best:
                best = d
    c.expect(best is not None and best >= 60, "two provinces only %s apart" % best)
    names = [record_fields(l)[0] for l in recs]
    c.expect(len(set(names)) == len(names), "province names are not unique")

    lines = lines_of(demo.files["Config/TarvexGenerSea.csv"])
    recs = lines[1:]
    c.expect(len(recs) == demo.SEA_COUNT, "sea statistics hold %d records" % len(recs))
    for i, line in enumerate(recs, 1):
        f = record_fields(line)
        c.expect(len(line) <= 500 and len(f) == 6 and all(len(x) <= 100 for x in f),
                 "sea record %d malformed" % i)
    zones = demo.zones
    for num in (171, 173):
        c.expect(zones[num - 1].basin == "Lake", "sea zone %d is not an inland water" % num)
    by_lat = sorted(zones, key=lambda z: abs(z.lat))
    c.expect(all(a.coldness <= b.coldness for a, b in zip(by_lat, by_lat[1:])),
             "coldness does not rise towards the poles")
    c.expect(any(z.galleys == 0 for z in zones), "every sea zone allows galleys")
    c.expect(any(z.ice for z in zones) and any(z.storm for z in zones), "no ice or no storms at all")
    ice_t0 = T.TEMPER_ICE[4]
    c.expect(all((z.coldness >= ice_t0) == bool(z.ice) for z in zones),
             "initial ice does not follow the ice threshold")
    c.expect(all(not (z.ice and z.storm) for z in zones), "a frozen sea zone has a storm")
    sea_names = [record_fields(l)[0] for l in recs]
    c.expect(len(set(sea_names)) == len(sea_names), "sea names are not unique")


def read_adjacency(demo, name):
    raw_index = demo.files["Config/TarvexGenerProvinceAdjIndex.tbl"]
    raw = demo.files["Config/" + name]
    index = [struct.unpack_from("<i", raw_index, 4 * k)[0] for k in range(len(raw_index) // 4)]
    data = [struct.unpack_from("<i", raw, 4 * k)[0] for k in range(len(raw) // 4)]
    return index, data


def accepted(entries, n):
    return [e for e in entries if 1 <= e <= n or e in SPECIAL_IDS]


def check_adjacency(c, demo):
    n = demo.PROVINCE_COUNT
    index, orig = read_adjacency(demo, "TarvexGenerProvinceAdjDataOrig.tbl")
    _, gen = read_adjacency(demo, "TarvexGenerProvinceAdjData.tbl")
    c.expect(len(index) == n + 1, "index holds %d entries, want %d" % (len(index), n + 1))
    c.expect(index[0] == 0 and index[-1] == len(orig) == len(gen), "index does not span the data")
    c.expect(all(a <= b for a, b in zip(index, index[1:])), "index is not ascending")
    lists_o, lists_g = {}, {}
    for i in range(1, n + 1):
        lo, hi = index[i - 1], index[i]
        lists_o[i] = accepted(orig[lo:hi], n)
        lists_g[i] = accepted(gen[lo:hi], n)
        land = [q for q in lists_o[i] if q <= n]
        c.expect(1 <= len(land) <= 8, "province %d has %d land neighbours" % (i, len(land)))
        c.expect(len(lists_o[i]) <= 8, "province %d has %d accepted entries" % (i, len(lists_o[i])))
        c.expect(len(set(lists_o[i])) == len(lists_o[i]), "province %d lists a neighbour twice" % i)
        c.expect(set(lists_g[i]) <= set(lists_o[i]), "generation list of %d is not a subset" % i)
        c.expect(i not in lists_o[i], "province %d borders itself" % i)
        c.expect(len(orig[lo:hi]) > len(lists_o[i]) or not demo.provinces[i - 1].coastal,
                 "coastal province %d lists no sea zone" % i)
    for i in range(1, n + 1):
        for q in lists_o[i]:
            if q <= n:
                c.expect(i in lists_o[q], "adjacency %d -> %d is not mutual" % (i, q))
        for q in lists_g[i]:
            if q <= n:
                c.expect(i in lists_g[q], "generation adjacency %d -> %d is not mutual" % (i, q))
    c.expect(any(len(lists_g[i]) < len(lists_o[i]) for i in lists_o), "no strait is left out")
    for sid in SPECIAL_IDS:
        c.expect(any(sid in l for l in lists_o.values()), "special id %d is listed nowhere" % sid)
    c.expect(any(e > n and e not in SPECIAL_IDS for e in orig), "no sea-zone entry to filter")


def check_start_rules(c, demo):
    for lo, hi in NA.SIBERIA_RANGES:
        for pid in range(lo, hi + 1):
            p = demo.provinces[pid - 1]
            c.expect(p.climate in (T.TUNDRA, T.CALM_COLD) and p.lat >= 50.0,
                     "province %d of a StartSiberia block is not cold and northern" % pid)
    waste = demo.provinces[G.WASTE_ID - 1]
    c.expect(waste.terrain == T.MOUNTAIN and waste.name.endswith("Wastes"),
             "province %d is not the impassable waste" % G.WASTE_ID)
    for pid in range(demo.PROVINCE_COUNT - 9, demo.PROVINCE_COUNT + 1):
        c.expect(demo.provinces[pid - 1].region == "Islands",
                 "province %d of the last ten is not a remote island" % pid)


def check_nations(c, demo, ranges):
    files = ("Config/TarvexGenerNations.csv", "Config/TarvexGenerNationsZUD.csv")
    read = []
    for path in files:
        keyword_use = {k: 0 for k in NA.SPECIFICS}
        lines = lines_of(demo.files[path])
        recs = []
        for line in lines[1:]:
            f = record_fields(line)
            if f[0] == "END" or ";" not in line:
                break
            recs.append(f)
            c.expect(len(line) <= 500, "%s: record %s longer than 500" % (path, f[0]))
            c.expect(all(len(x) <= 100 for x in f), "%s: record %s has a long field" % (path, f[0]))
            c.expect(len(f) >= 20, "%s: record %s has %d fields" % (path, f[0], len(f)))
            if len(f) < 20:
                continue
            c.expect(len(f[0]) == 3 and f[0].isalpha() and f[0].isupper() and f[0].isascii(),
                     "%s: bad tag %r" % (path, f[0]))
            c.expect(f[2] in T.RELIGIONS, "%s: %s religion word %r" % (path, f[0], f[2]))
            c.expect(f[7] in T.TECH_GROUPS, "%s: %s tech group %r" % (path, f[0], f[7]))
            c.expect(1 <= int(f[4]) <= 10, "%s: %s size %s" % (path, f[0], f[4]))
            for word in f[20:]:
                c.expect(word in keyword_use, "%s: %s unknown keyword %r" % (path, f[0], word))
                if word in keyword_use:
                    keyword_use[word] += 1
        for word, count in keyword_use.items():
            c.expect(count > 0, "%s: specifics keyword %s is never used" % (path, word))
        c.expect(80 <= len(recs) <= 100, "%s holds %d nations" % (path, len(recs)))
        c.expect(lines[len(recs) + 1].startswith("END;"), "%s does not end with END" % path)
        read.append(recs)
    own, zud = read
    c.expect([r[:4] for r in own] == [r[:4] for r in zud], "ZUD nations differ in identity or order")
    c.expect([r[4:20] for r in own] != [r[4:20] for r in zud], "ZUD statistics are the same")
    tags = [r[0] for r in own]
    c.expect(len(set(tags)) == len(tags), "nation tags are not unique")
    starts = [int(r[3]) for r in own]
    c.expect(len(set(starts)) == len(starts), "two nations share a start province")
    for n, r in zip(demo.nations, own):
        region = demo.provinces[n.start - 1].region
        lo, hi = ranges[region]
        c.expect(lo <= n.start <= hi and demo.provinces[n.start - 1].area == n.area,
                 "nation %s starts outside its region" % n.tag)
        c.expect(n.start != G.WASTE_ID and n.start <= demo.PROVINCE_COUNT - 10,
                 "nation %s starts on an id the walks avoid" % n.tag)
        if "StartSiberia" in n.specifics:
            c.expect(any(a <= n.start <= b for a, b in NA.SIBERIA_RANGES),
                     "StartSiberia nation %s starts outside the Siberian blocks" % n.tag)
        if "Port" in n.specifics:
            c.expect(demo.provinces[n.start - 1].coastal, "Port nation %s starts inland" % n.tag)
    c.expect(sum(1 for r in own if r[19]) > 0 and sum(1 for r in own if not r[19]) > 0,
             "AI file names should be given for some nations only")


def check_tables(c, demo):
    n, m = demo.PROVINCE_COUNT, demo.SEA_COUNT
    tpl = lines_of(demo.files["Config/TarvexGenerFixedProvince.csv"])
    db = lines_of(demo.files["DB/Province.csv"])
    c.expect(len(tpl) == len(db) and len(tpl) > 2 + n + m, "template and province table sizes")
    c.expect(tpl[:2] == db[:2] and tpl[2 + n + m:] == db[2 + n + m:], "header or trailer differ")
    for k in range(n + m):
        line, suffix = db[2 + k], tpl[2 + k]
        c.expect(line.endswith(suffix) and len(line) <= 600, "province table line %d" % (k + 1))
        gen = line[:len(line) - len(suffix)]
        f = gen.split(";")
        c.expect(len(f) == 24 and f[23] == "" and f[0] == str(k + 1),
                 "province table line %d does not hold 23 generated fields" % (k + 1))
    nations = len(demo.nations)
    for path in ("Config/HistDiplomaticMatrix.csv", "Config/HistDiplomaticMatrixZUD.csv",
                 "DB/DiplomaticMatrix.csv"):
        lines = lines_of(demo.files[path])
        c.expect(len(lines) == nations + 3, "%s has %d lines" % (path, len(lines)))
        rows = [l.split(";")[1:-1] for l in lines[1:nations + 1]]
        for i in range(nations):
            for j in range(nations):
                v = int(rows[i][j])
                c.expect(-10 <= v <= 8 and v == int(rows[j][i]) and (i != j or v == 0),
                         "%s: relation %d/%d" % (path, i, j))
    c.expect(len(lines_of(demo.files["DB/Goods.csv"])) == 20, "Goods.csv is not 20 lines")
    c.expect(len(lines_of(demo.files["DB/tax_stab.csv"])) == 8, "tax_stab.csv is not 8 lines")
    c.expect(len(lines_of(demo.files["DB/Revolt.txt"])) == 8 * nations, "Revolt.txt blocks")
    for path in ("DB/Colonists.csv", "DB/Traders.csv", "Config/TarvexGenerTraders.csv"):
        lines = lines_of(demo.files[path])
        c.expect(len(lines) == 9 and all(len(l.split(";")) == nations + 4 for l in lines[2:]),
                 "%s shape" % path)


def check(demo):
    c = Checker()
    check_text_files(c, demo.files)
    values = check_settings(c, demo)
    if not c.errors:
        check_ranges(c, demo, values)
    check_statistics(c, demo)
    check_adjacency(c, demo)
    check_start_rules(c, demo)
    check_nations(c, demo, demo.ranges)
    check_tables(c, demo)
    if c.errors:
        raise Failures("self-check failed:\n  " + "\n  ".join(c.errors[:50]))
