"""Geometry of the demo world: provinces, sea zones and their borders.

The outlines of demo_shapes are rasterised into 40 x 40 map-unit cells.
Province centres are scattered over the land cells (best-candidate sampling,
so they are evenly spread and never crowd each other), every land cell goes to
the nearest province of its own landmass, every water cell to the nearest sea
zone of its own water body, and borders are read off the raster: two provinces
are neighbours when their cells touch, a province is coastal when its cells
touch water.  Landmasses that a narrow strait separates are linked across it;
those links are what the generation table leaves out.
"""

import math

import demo_shapes as S

CELL = 40
COLS = S.MAP_W // CELL                  # 448
ROWS = (S.MAP_H + CELL - 1) // CELL      # 181

# Province counts per area, in id order.  The fixed id ranges that the nation
# placement relies on fall on the cold northern blocks: EuropeNorth is
# 262..287, AsiaNW 446..465 and AsiaNE 578..642.
AREA_BLOCKS = [
    ("America", "America", 180),
    ("EuropeRest", "Europe", 81),
    ("EuropeNorth", "Europe", 26),
    ("NearEast", "NearEast", 53),
    ("NorthAfrica", "NorthAfrica", 40),
    ("AsiaCentral", "Asia", 65),
    ("AsiaNW", "Asia", 20),
    ("AsiaSE", "Asia", 112),
    ("AsiaNE", "Asia", 65),
    ("Africa", "Africa", 98),
    ("Oceania", "Oceania", 60),
] + [("Islands:" + key, "Islands", n) for key, n in S.ISLAND_COUNTS]

SEA_COUNT = 240
LAKE_POSITIONS = {"caspian": 171, "great_lake": 173}
BLACK_SEA_ZONES = 3
WASTE_ID = 398
WASTE_SPOT = (72.5, 38.5)       # a high, empty plateau in the middle of Asia
STRAIT_CELLS = 7                # widest water gap still bridged by a strait

# The five special ids: small rocks off a coast, each listed as a neighbour
# by the province(s) beside it.
SPECIAL_SPOTS = [(-9.5, 57.0), (-52.5, 46.5), (43.0, -12.0), (125.5, 31.5),
                 (-80.5, -33.5)]
SPECIAL_BASE = 1466


def cell_center(idx):
    r, c = divmod(idx, COLS)
    return (c * CELL + CELL // 2, r * CELL + CELL // 2)


def cell_of(x, y):
    return (y // CELL) * COLS + (x // CELL)


def neighbours4(idx):
    r, c = divmod(idx, COLS)
    if c > 0:
        yield idx - 1
    if c < COLS - 1:
        yield idx + 1
    if r > 0:
        yield idx - COLS
    if r < ROWS - 1:
        yield idx + COLS


def fill_polygon(poly_lonlat):
    """Cells whose centre lies inside the polygon (even-odd scanline rule)."""
    pts = [S.to_map(lon, lat) for lon, lat in poly_lonlat]
    cells = []
    n = len(pts)
    for r in range(ROWS):
        yc = r * CELL + CELL / 2
        xs = []
        for i in range(n):
            x1, y1 = pts[i]
            x2, y2 = pts[(i + 1) % n]
            if (y1 <= yc < y2) or (y2 <= yc < y1):
                xs.append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
        xs.sort()
        for a, b in zip(xs[0::2], xs[1::2]):
            c0 = max(0, math.ceil((a - CELL / 2) / CELL))
            c1 = min(COLS - 1, math.floor((b - CELL / 2) / CELL))
            for c in range(c0, c1 + 1):
                cells.append(r * COLS + c)
    return cells


def components(mask):
    """4-connected components of the cells where mask is true."""
    comp = [-1] * len(mask)
    sizes = []
    for start in range(len(mask)):
        if not mask[start] or comp[start] >= 0:
            continue
        cid = len(sizes)
        comp[start] = cid
        stack = [start]
        size = 0
        while stack:
            i = stack.pop()
            size += 1
            for j in neighbours4(i):
                if mask[j] and comp[j] < 0:
                    comp[j] = cid
                    stack.append(j)
        sizes.append(size)
    return comp, sizes


class PointGrid:
    """Bucketed points for nearest-neighbour look-ups."""

    def __init__(self, bucket=256):
        self.b = bucket
        self.cols = S.MAP_W // bucket + 1
        self.rows = S.MAP_H // bucket + 1
        self.buckets = {}

    def add(self, x, y, item):
        key = (x // self.b, y // self.b)
        self.buckets.setdefault(key, []).append((x, y, item))

    def nearest(self, x, y, accept=None, max_ring=None):
        """(squared distance, item) of the nearest accepted point, or None."""
        bx, by = x // self.b, y // self.b
        best = None
        limit = max(self.cols, self.rows) if max_ring is None else max_ring
        for k in range(limit + 1):
            for gx in range(bx - k, bx + k + 1):
                for gy in (range(by - k, by + k + 1) if gx in (bx - k, bx + k)
                           else (by - k, by + k)):
                    for px, py, item in self.buckets.get((gx, gy), ()):
                        if accept is not None and not accept(item):
                            continue
                        d2 = (px - x) ** 2 + (py - y) ** 2
                        if best is None or d2 < best[0] or (d2 == best[0] and item < best[1]):
                            best = (d2, item)
            if best is not None and best[0] <= (k * self.b) ** 2:
                break
        return best


def area_of(shape_key, fixed_area, lon, lat):
    if fixed_area == "Islands":
        return "Islands:" + shape_key
    if fixed_area is not None:
        return fixed_area
    if shape_key == "africa":
        return "NorthAfrica" if lat >= 18.0 else "Africa"
    # the Eurasian landmass
    if 26.0 <= lon <= 63.0 and lat < 41.5:
        return "NearEast"
    if 38.0 <= lon <= 50.0 and lat < 44.5:
        return "NearEast"
    if lon < 52.0 or (lon < 60.0 and lat >= 50.0):
        return "EuropeNorth" if lat >= 60.0 else "EuropeRest"
    if lat >= 55.0:
        return "AsiaNW" if lon < 100.0 else "AsiaNE"
    if lon < 80.0 and lat >= 30.0:
        return "AsiaCentral"
    return "AsiaSE"


def is_dry(lon, lat):
    return any(S.in_ellipse(lon, lat, e) for e in S.DRY)


def is_wet(lon, lat):
    return any(S.in_ellipse(lon, lat, e) for e in S.WET)


def land_spacing(area, lon, lat):
    """Relative distance between province centres: sparse in the polar
    wastes and the deserts, as on any strategy map."""
    a = abs(lat)
    s = 1.0
    if a > 50.0:
        s += (a - 50.0) * 0.035
    if is_dry(lon, lat):
        s *= 1.4
    if area == "America" and a > 60.0:
        s *= 1.3
    return s


def _pacific_side(lon, lat):
    """West of the American isthmus (a line from Panama to California)."""
    if lon < -117.0:
        return True
    if lon >= -77.0:
        return False
    line = [(-117.0, 32.0), (-105.0, 20.0), (-97.0, 16.0), (-77.0, 8.0)]
    for (ax, ay), (bx, by) in zip(line, line[1:]):
        if ax <= lon <= bx:
            return lat < ay + (by - ay) * (lon - ax) / (bx - ax)
    return False


def sea_basin(lon, lat):
    if -5.6 <= lon <= 37.0 and 30.0 <= lat <= 46.5:
        return "Mediterranean"
    if lat >= 66.0:
        return "Arctic"
    pacific = _pacific_side(lon, lat)
    if lat >= 31.0 and lon <= 60.0 and not pacific:
        return "AtlanticNorth"
    if lat >= 0.0 and lon <= 20.0 and not pacific:
        return "AtlanticNorth"
    if lat < 0.0 and -70.0 <= lon <= 20.0:
        return "AtlanticSouth"
    if (20.0 < lon < 100.0 and lat < 31.0) or (100.0 <= lon < 130.0 and lat < -9.0):
        return "Indian"
    return "PacificNorth" if lat >= 0.0 else "PacificSouth"


BASIN_ORDER = ["Arctic", "AtlanticNorth", "Mediterranean", "AtlanticSouth",
               "Indian", "PacificNorth", "PacificSouth"]


class Province:
    def __init__(self, x, y, area, shape):
        self.x, self.y = x, y
        self.lon, self.lat = S.to_lonlat(x, y)
        self.area = area
        self.shape = shape
        self.id = 0
        self.cells = 0
        self.comp = -1


class Zone:
    def __init__(self, x, y, comp, kind):
        self.x, self.y = x, y
        self.lon, self.lat = S.to_lonlat(x, y)
        self.comp = comp
        self.kind = kind          # "ocean", "lake:<key>", "sea:<key>", "enclosed"
        self.number = 0
        self.shore_dist = 0


class World:
    """All geometry the data files need; ids are final after build()."""

    def __init__(self, rng):
        self.rng = rng
        self.provinces = []      # index = id - 1 after ordering
        self.zones = []          # index = number - 1 after ordering
        self.specials = []       # (x, y, port zone number, listers)
        self.edges = {}          # (a, b) a < b -> dict(kind, border, zone)
        self.sea_border = {}     # province id -> {zone number: border length}

    # ------------------------------------------------------------ raster
    def rasterise(self):
        n = COLS * ROWS
        shape = [-1] * n
        for si, (key, area, poly) in enumerate(S.LAND):
            for idx in fill_polygon(poly):
                if shape[idx] < 0:
                    shape[idx] = si
        hole = [-1] * n
        for wi, (key, kind, poly) in enumerate(S.WATER):
            for idx in fill_polygon(poly):
                shape[idx] = -1
                hole[idx] = wi
        # pockets of water too small to be a sea become land, slivers of land
        # too small to hold a province become water
        comp, sizes = components([s < 0 for s in shape])
        comp_has_hole = [False] * len(sizes)
        for idx in range(n):
            if hole[idx] >= 0:
                comp_has_hole[comp[idx]] = True
        for idx in range(n):
            if shape[idx] < 0 and sizes[comp[idx]] < 30 and not comp_has_hole[comp[idx]]:
                near = sorted(shape[j] for j in neighbours4(idx) if shape[j] >= 0)
                if near:
                    shape[idx] = near[0]
        comp, sizes = components([s >= 0 for s in shape])
        for idx in range(n):
            if shape[idx] >= 0 and sizes[comp[idx]] < 3:
                shape[idx] = -1
        self.shape = shape
        self.hole = hole
        self.cell_area = [None] * n
        for idx in range(n):
            if shape[idx] >= 0:
                key, fixed, _ = S.LAND[shape[idx]]
                x, y = cell_center(idx)
                lon, lat = S.to_lonlat(x, y)
                self.cell_area[idx] = area_of(key, fixed, lon, lat)

    # ------------------------------------------------------------ provinces
    def place_provinces(self):
        rng = self.rng
        grid = PointGrid()
        cells_by_area = {}
        for idx, area in enumerate(self.cell_area):
            if area is not None:
                cells_by_area.setdefault(area, []).append(idx)
        placed = []

        def add(x, y, area, shape):
            p = Province(x, y, area, shape)
            grid.add(x, y, len(placed))
            placed.append(p)

        for area, region, count in AREA_BLOCKS:
            cells = cells_by_area.get(area, [])
            if not cells:
                raise RuntimeError("no land for area " + area)
            before = len(placed)
            # one seed on every island that lies wholly in this area
            for si, (key, fixed, _) in enumerate(S.LAND):
                if fixed is None or area_of(key, fixed, 0.0, 0.0) != area:
                    continue
                own = [i for i in cells if self.shape[i] == si]
                if not own:
                    raise RuntimeError("island %s vanished from the raster" % key)
                cx = sum(cell_center(i)[0] for i in own) / len(own)
                cy = sum(cell_center(i)[1] for i in own) / len(own)
                best = min(own, key=lambda i: ((cell_center(i)[0] - cx) ** 2
                                               + (cell_center(i)[1] - cy) ** 2, i))
                x, y = cell_center(best)
                add(x, y, area, key)
            while len(placed) - before < count:
                best = None
                for _ in range(20):
                    idx = rng.pick(cells)
                    cx, cy = cell_center(idx)
                    x = cx + rng.between(-16, 16)
                    y = cy + rng.between(-16, 16)
                    lon, lat = S.to_lonlat(x, y)
                    near = grid.nearest(x, y, max_ring=4)
                    d = math.sqrt(near[0]) if near else 1280.0
                    score = d / land_spacing(area, lon, lat)
                    if best is None or score > best[0]:
                        best = (score, x, y, S.LAND[self.shape[idx]][0])
                add(best[1], best[2], area, best[3])
        self.provinces = placed

    # ------------------------------------------------------------ ids
    def order_provinces(self):
        by_area = {}
        for p in self.provinces:
            by_area.setdefault(p.area, []).append(p)
        ordered = []
        for area, region, count in AREA_BLOCKS:
            block = by_area[area]
            assert len(block) == count, area
            block.sort(key=lambda p: (p.y // 360,
                                      p.x if (p.y // 360) % 2 == 0 else -p.x, p.y))
            for p in block:
                p.region = region
            ordered.extend(block)
        for i, p in enumerate(ordered):
            p.id = i + 1
        # the impassable waste gets the one id that the walks avoid
        wx, wy = S.to_map(*WASTE_SPOT)
        central = [p for p in ordered if p.area == "AsiaCentral"]
        waste = min(central, key=lambda p: ((p.x - wx) ** 2 + (p.y - wy) ** 2, p.id))
        other = ordered[WASTE_ID - 1]
        assert other.area == "AsiaCentral"
        ordered[waste.id - 1], ordered[WASTE_ID - 1] = other, waste
        other.id, waste.id = waste.id, WASTE_ID
        self.provinces = ordered

    # ------------------------------------------------------------ land cells
    def assign_land(self):
        n = COLS * ROWS
        comp, sizes = components([s >= 0 for s in self.shape])
        for p in self.provinces:
            p.comp = comp[cell_of(p.x, p.y)]
            assert p.comp >= 0, "province centre on water"
        has_prov = set(p.comp for p in self.provinces)
        for idx in range(n):
            if self.shape[idx] >= 0 and comp[idx] not in has_prov:
                self.shape[idx] = -1          # an empty islet: treat as sea
                self.cell_area[idx] = None
                comp[idx] = -1
        grid = PointGrid()
        for p in self.provinces:
            grid.add(p.x, p.y, p.id)
        owner = [0] * n
        for idx in range(n):
            if self.shape[idx] < 0:
                continue
            x, y = cell_center(idx)
            c = comp[idx]
            owner[idx] = grid.nearest(x, y, accept=lambda pid: self.provinces[pid - 1].comp == c)[1]
        for idx in range(n):
            if owner[idx]:
                self.provinces[owner[idx] - 1].cells += 1
        self.land_comp = comp
        self.owner = owner

    # ------------------------------------------------------------ sea zones
    def place_zones(self):
        rng = self.rng
        n = COLS * ROWS
        water = [s < 0 for s in self.shape]
        wcomp, wsizes = components(water)
        # distance (in cells) from land, for the spacing of open-sea zones
        dist = [-1] * n
        frontier = [i for i in range(n) if not water[i]]
        for i in frontier:
            dist[i] = 0
        d = 0
        while frontier:
            d += 1
            nxt = []
            for i in frontier:
                for j in neighbours4(i):
                    if dist[j] < 0:
                        dist[j] = d
                        nxt.append(j)
            frontier = nxt
        self.shore = dist
        kinds = {}
        for idx in range(n):
            if water[idx] and self.hole[idx] >= 0:
                key, kind, _ = S.WATER[self.hole[idx]]
                kinds[wcomp[idx]] = kind + ":" + key
        ocean = max(range(len(wsizes)), key=lambda c: (wsizes[c], -c))
        plan = []
        for c in range(len(wsizes)):
            kind = kinds.get(c, "ocean" if c == ocean else "enclosed")
            if kind.startswith("lake:"):
                count = 1
            elif kind == "sea:black_sea":
                count = BLACK_SEA_ZONES
            elif kind == "ocean":
                count = None
            else:
                count = max(1, wsizes[c] // 400)
            plan.append((c, kind, count))
        fixed = sum(cnt for _, _, cnt in plan if cnt is not None)
        # zone centres stay inside the map (the last raster row sticks out)
        cells_by_comp = {}
        for idx in range(n):
            if water[idx] and cell_center(idx)[1] < S.MAP_H:
                cells_by_comp.setdefault(wcomp[idx], []).append(idx)
        grid = PointGrid()
        zones = []
        for c, kind, count in plan:
            if count is None:
                count = SEA_COUNT - fixed
            cells = cells_by_comp[c]
            if kind.startswith("lake:"):
                cx = sum(cell_center(i)[0] for i in cells) / len(cells)
                cy = sum(cell_center(i)[1] for i in cells) / len(cells)
                best = min(cells, key=lambda i: ((cell_center(i)[0] - cx) ** 2
                                                 + (cell_center(i)[1] - cy) ** 2, i))
                x, y = cell_center(best)
                z = Zone(x, y, c, kind)
                grid.add(x, y, len(zones))
                zones.append(z)
                continue
            for _ in range(count):
                best = None
                for _ in range(16):
                    idx = rng.pick(cells)
                    x, y = cell_center(idx)
                    lon, lat = S.to_lonlat(x, y)
                    near = grid.nearest(x, y, accept=lambda zi: zones[zi].comp == c, max_ring=8)
                    dd = math.sqrt(near[0]) if near else 2400.0
                    s = 1.0 + 0.22 * min(dist[idx], 12)
                    if sea_basin(lon, lat) == "Mediterranean" or kind != "ocean":
                        s *= 0.8
                    score = dd / s
                    if best is None or score > best[0]:
                        best = (score, x, y)
                z = Zone(best[1], best[2], c, kind)
                grid.add(z.x, z.y, len(zones))
                zones.append(z)
        for z in zones:
            z.shore_dist = dist[cell_of(z.x, z.y)]
            z.basin = "Lake" if z.kind.startswith("lake:") else sea_basin(z.lon, z.lat)
            if z.kind == "sea:black_sea":
                z.basin = "Mediterranean"
        # numbering: basins in a fixed order, each swept north to south, with
        # the two lakes put at their fixed numbers
        rest = [z for z in zones if z.basin != "Lake"]
        rest.sort(key=lambda z: (BASIN_ORDER.index(z.basin), z.y // 480,
                                 z.x if (z.y // 480) % 2 == 0 else -z.x, z.y))
        lakes = {z.kind[5:]: z for z in zones if z.basin == "Lake"}
        ordered = list(rest)
        for key, pos in sorted(LAKE_POSITIONS.items(), key=lambda kv: kv[1]):
            ordered.insert(pos - 1, lakes[key])
        assert len(ordered) == SEA_COUNT
        for i, z in enumerate(ordered):
            z.number = i + 1
        self.zones = ordered
        # every water cell goes to the nearest zone of its own water body
        zgrid = PointGrid()
        for z in ordered:
            zgrid.add(z.x, z.y, z.number)
        zone_of = [0] * n
        for idx in range(n):
            if water[idx]:
                x, y = cell_center(idx)
                c = wcomp[idx]
                zone_of[idx] = zgrid.nearest(x, y, accept=lambda zn: ordered[zn - 1].comp == c)[1]
        self.zone_of = zone_of

    # ------------------------------------------------------------ borders
    def read_borders(self):
        n = COLS * ROWS
        land_border = {}
        sea_border = {}
        for idx in range(n):
            a = self.owner[idx]
            for j in (idx + 1 if (idx % COLS) < COLS - 1 else None,
                      idx + COLS if idx + COLS < n else None):
                if j is None:
                    continue
                b = self.owner[j]
                if a and b and a != b:
                    key = (min(a, b), max(a, b))
                    land_border[key] = land_border.get(key, 0) + 1
                elif a and not b:
                    d = sea_border.setdefault(a, {})
                    d[self.zone_of[j]] = d.get(self.zone_of[j], 0) + 1
                elif b and not a:
                    d = sea_border.setdefault(b, {})
                    d[self.zone_of[idx]] = d.get(self.zone_of[idx], 0) + 1
        self.sea_border = sea_border
        for key in sorted(land_border):
            self.edges[key] = {"kind": "land", "border": land_border[key], "zone": 0}
        for p in self.provinces:
            zb = sea_border.get(p.id, {})
            p.coastal = bool(zb)
            p.port = 0
            if zb:
                p.port = max(sorted(zb), key=lambda zn: (zb[zn], -zn))

    def link_straits(self):
        """Bridge narrow water between landmasses; give lone islands a link."""
        n = COLS * ROWS
        comp = self.land_comp
        best = {}
        r = STRAIT_CELLS
        window = [(dx, dy) for dx in range(-r, r + 1) for dy in range(-r, r + 1)
                  if 0 < dx * dx + dy * dy <= r * r]
        for idx in range(n):
            if not self.owner[idx]:
                continue
            if all(self.owner[j] for j in neighbours4(idx)):
                continue
            row, col = divmod(idx, COLS)
            ca = comp[idx]
            for dx, dy in window:
                cc, rr = col + dx, row + dy
                if not (0 <= cc < COLS and 0 <= rr < ROWS):
                    continue
                j = rr * COLS + cc
                cb = comp[j]
                if cb < 0 or cb == ca or not self.owner[j]:
                    continue
                key = (min(ca, cb), max(ca, cb))
                d2 = dx * dx + dy * dy
                cand = (d2, min(idx, j), max(idx, j))
                if key not in best or cand < best[key]:
                    best[key] = cand
        linked = set()
        for key in sorted(best):
            d2, i, j = best[key]
            a, b = self.owner[i], self.owner[j]
            self._add_strait(a, b, self._crossing_zone(i, j))
            linked.update(key)
        # islands still alone: a sea lane to the nearest province elsewhere
        for p in self.provinces:
            if p.comp in linked:
                continue
            members = [q for q in self.provinces if q.comp == p.comp]
            cand = None
            for q in members:
                for o in self.provinces:
                    if o.comp == p.comp:
                        continue
                    d2 = (o.x - q.x) ** 2 + (o.y - q.y) ** 2
                    if cand is None or (d2, q.id, o.id) < cand:
                        cand = (d2, q.id, o.id)
            _, a, b = cand
            self._add_strait(a, b, self.provinces[a - 1].port)
            linked.add(p.comp)

    def _crossing_zone(self, i, j):
        (x1, y1), (x2, y2) = cell_center(i), cell_center(j)
        steps = max(abs(x2 - x1), abs(y2 - y1)) // (CELL // 2) + 1
        for s in range(steps + 1):
            x = x1 + (x2 - x1) * s // steps
            y = y1 + (y2 - y1) * s // steps
            z = self.zone_of[cell_of(x, y)]
            if z:
                return z
        return self.provinces[self.owner[i] - 1].port

    def _add_strait(self, a, b, zone):
        key = (min(a, b), max(a, b))
        if key not in self.edges:
            self.edges[key] = {"kind": "strait", "border": 0, "zone": zone}

    # ------------------------------------------------------------ specials
    def place_specials(self):
        pts = [(p.x, p.y) for p in self.provinces]
        for k, (lon, lat) in enumerate(SPECIAL_SPOTS):
            tx, ty = S.to_map(lon, lat)
            coastal = sorted((p for p in self.provinces if p.coastal
                              and p.region != "Islands"),
                             key=lambda p: ((p.x - tx) ** 2 + (p.y - ty) ** 2, p.id))
            for p in coastal:
                if self.degree(p.id) > 6:
                    continue
                spot = self._special_spot(p, pts)
                if spot:
                    break
            else:
                raise RuntimeError("no room for a special id near %s" % ((lon, lat),))
            x, y = spot
            zone = self.zone_of[cell_of(x, y)]
            listers = [p.id]
            # a second province on the same shore lists it too
            for q in self.neighbours(p.id):
                qp = self.provinces[q - 1]
                if qp.coastal and zone in self.sea_border.get(q, {}) and self.degree(q) <= 6 \
                        and not any(q in s[3] for s in self.specials):
                    listers.append(q)
                    break
            self.specials.append((x, y, zone, listers, SPECIAL_BASE + k))
            pts.append((x, y))

    def _special_spot(self, p, pts):
        zone = self.zones[p.port - 1]
        dx, dy = zone.x - p.x, zone.y - p.y
        length = math.sqrt(dx * dx + dy * dy) or 1.0
        for step in range(6, 31):
            x = int(p.x + dx / length * step * 20)
            y = int(p.y + dy / length * step * 20)
            if not (0 <= x < S.MAP_W and 0 <= y < S.MAP_H):
                return None
            idx = cell_of(x, y)
            if self.shape[idx] >= 0 or self.zone_of[idx] != p.port:
                continue
            if all(abs(x - a) + abs(y - b) >= 100 for a, b in pts):
                return (x, y)
        return None

    # ------------------------------------------------------------ adjacency
    def neighbours(self, pid):
        out = []
        for (a, b) in self.edges:
            if a == pid:
                out.append(b)
            elif b == pid:
                out.append(a)
        return sorted(out)

    def degree(self, pid):
        return sum(1 for (a, b) in self.edges if a == pid or b == pid)

    def special_count(self, pid):
        return sum(1 for s in self.specials if pid in s[3])

    def prune(self, limit=8):
        """Keep at most `limit` accepted neighbours per province by dropping
        the shortest land borders first; straits always stay."""
        deg = {}
        for (a, b) in self.edges:
            deg[a] = deg.get(a, 0) + 1
            deg[b] = deg.get(b, 0) + 1
        while True:
            over = [p.id for p in self.provinces
                    if deg.get(p.id, 0) + self.special_count(p.id) > limit]
            if not over:
                return
            pid = over[0]
            cands = []
            for key, e in self.edges.items():
                if pid not in key or e["kind"] != "land":
                    continue
                other = key[0] if key[1] == pid else key[1]
                if deg[other] <= 1:
                    continue
                a, b = self.provinces[key[0] - 1], self.provinces[key[1] - 1]
                d2 = (a.x - b.x) ** 2 + (a.y - b.y) ** 2
                cands.append((e["border"], -d2, key))
            if not cands:
                raise RuntimeError("cannot thin the neighbours of %d" % pid)
            key = min(cands)[2]
            del self.edges[key]
            deg[key[0]] -= 1
            deg[key[1]] -= 1

    def build(self):
        self.rasterise()
        self.place_provinces()
        self.order_provinces()
        self.assign_land()
        self.place_zones()
        self.read_borders()
        self.link_straits()
        self.place_specials()
        self.prune()
