#include "mapeditor.h"

#include "regions.h"

namespace tarvex {
namespace {

constexpr int kListRowHeight = 17;
constexpr int kListColumnWidth = 104;
constexpr std::size_t kMajorFieldLimit = 99;

int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

bool IsLoadedNation(const World& world, int n) { return n >= 1 && n <= world.LoadedNations(); }

// The next province after `after` that no nation holds (colonies count as
// unowned), wrapping round to the first; 0 when every one is held.
int NextUnowned(const World& world, int after, int count) {
  for (int step = 1; step <= count; ++step) {
    const int id = (after - 1 + step) % count + 1;
    if (world.Provinces[static_cast<std::size_t>(id)].Owner <= 0) return id;
  }
  return 0;
}

void MoveCapital(World& world, int n, int capital, int count) {
  TNation& nation = world.Nations[static_cast<std::size_t>(n)];
  const int current = nation.StartLoc();
  if (current >= 1 && current <= kProvinceCapacity && world.Provinces[static_cast<std::size_t>(current)].Owner == n) {
    world.Provinces[static_cast<std::size_t>(current)].Owner = 0;
  }
  nation.Specifics |= SpecificFixedStartLoc;
  TProvince& province = world.Provinces[static_cast<std::size_t>(capital)];
  const int previous = province.Owner;
  nation.StartLoc() = static_cast<std::int16_t>(capital);
  province.Owner = static_cast<std::int16_t>(n);
  if (previous <= 0 || previous == n || !IsLoadedNation(world, previous)) return;
  // The nation that held the province moves to the next free one after it.
  const int moved = NextUnowned(world, capital, count);
  if (moved == 0) return;
  world.Nations[static_cast<std::size_t>(previous)].StartLoc() = static_cast<std::int16_t>(moved);
  world.Provinces[static_cast<std::size_t>(moved)].Owner = static_cast<std::int16_t>(previous);
}

}  // namespace

MapPixel ImagePixel(const TProvince& province) { return {province.MapX / 8, province.MapY / 7}; }
MapPixel MinimapPixel(const TProvince& province) { return {province.MapX / 120, province.MapY / 100}; }

int ProvinceIndex(int id) { return id >= kFirstSpecialId ? id - kSpecialIdToIndex : id; }

int DrawnProvinceCount(const TGenSettings& settings) {
  return ProvinceRecordCount(settings);
}

int ProvinceAtPixel(const Session& session, int x, int y) {
  return FindProvinceAt(session.world, session.GenSettings, 8 * x, 7 * y);
}

std::vector<int> ProvincesInRectangle(const Session& session, int left, int top, int width, int height) {
  std::vector<int> inside;
  const int count = LandProvinceCount(session.GenSettings);
  for (int id = 1; id <= count; ++id) {
    const MapPixel p = ImagePixel(session.world.Provinces[static_cast<std::size_t>(id)]);
    if (p.x >= left && p.x <= left + width && p.y >= top && p.y <= top + height) inside.push_back(id);
  }
  return inside;
}

PaintedFields FieldsOf(const TProvince& p) { return {p.Terrain, p.Climate, p.Religion, p.Goods, p.MineValue}; }

void RestoreFields(TProvince& p, const PaintedFields& f) {
  p.Terrain = f.Terrain;
  p.Climate = f.Climate;
  p.Religion = f.Religion;
  p.Goods = f.Goods;
  p.MineValue = f.MineValue;
}

void PaintProvince(Session& session, int id, PaintField field, int value) {
  if (id < 1 || id > LandProvinceCount(session.GenSettings)) return;
  TProvince& p = session.world.Provinces[static_cast<std::size_t>(id)];
  const auto v = static_cast<std::int8_t>(value);
  switch (field) {
    case PaintField::Terrain: p.Terrain = v; break;
    case PaintField::Climate: p.Climate = v; break;
    case PaintField::Religion: p.Religion = v; break;
    case PaintField::Goods: {
      p.Goods = v;
      const TGenSettings& s = session.GenSettings;
      p.MineValue = GoodsName(s, value) == "Gold"
                        ? static_cast<std::int8_t>(s.MineValueGenerator[static_cast<std::size_t>(session.rng.Random(7))])
                        : std::int8_t{0};
      break;
    }
  }
}

int ToolCode(PaintField field, int value) {
  switch (field) {
    case PaintField::Terrain: return kTerrainToolBase + value;
    case PaintField::Goods: return kGoodsToolBase + value;
    case PaintField::Religion: return kReligionToolBase + value;
    case PaintField::Climate: return kClimateToolBase + value;
  }
  return 0;
}

bool PaintOfToolCode(int code, PaintField& field, int& value) {
  struct Range {
    PaintField field;
    int base;
    int first;
    int last;
  };
  static constexpr Range kRanges[] = {
      {PaintField::Terrain, kTerrainToolBase, 0, 4},
      {PaintField::Goods, kGoodsToolBase, 1, kGoodsCount},
      {PaintField::Religion, kReligionToolBase, 1, kProvinceReligionCount},
      {PaintField::Climate, kClimateToolBase, 0, kClimateCount - 1},
  };
  for (const Range& r : kRanges) {
    if (code >= r.base + r.first && code <= r.base + r.last) {
      field = r.field;
      value = code - r.base;
      return true;
    }
  }
  return false;
}

std::string OwnerText(const World& world, int owner) {
  if (!IsLoadedNation(world, owner)) return "Unowned";
  const TNation& nation = world.Nations[static_cast<std::size_t>(owner)];
  return nation.Tag + ": " + nation.Name;
}

int NationAtListPixel(const World& world, int x, int y) {
  if (x < 0 || y < 0) return 0;
  const int row = y / kListRowHeight;
  if (row > 1) return 0;
  const int n = 2 * (x / kListColumnWidth) + row + 1;
  return IsLoadedNation(world, n) ? n : 0;
}

int NationListWidth(const World& world) {
  return (FloorDiv(world.LoadedNations() - 1, 2) + 1) * kListColumnWidth;
}

MajorSlots SlotsFromSpecifiedMajors(const Session& session) {
  MajorSlots slots{};
  const World& world = session.world;
  const std::string& text = session.GenSettings.SpecifiedMajors;
  std::size_t pos = 0;
  for (int k = 1; k <= kMajorSlots && pos <= text.size(); ++k) {
    std::size_t end = text.find(';', pos);
    if (end == std::string::npos) end = text.size();
    const std::string field = text.substr(pos, std::min(end - pos, kMajorFieldLimit));
    pos = end + 1;
    if (field.empty()) continue;
    for (int n = 1; n <= world.LoadedNations(); ++n) {
      if (world.Nations[static_cast<std::size_t>(n)].Tag == field) {
        slots[static_cast<std::size_t>(k)] = {true, n, 0};
        break;
      }
    }
  }
  return slots;
}

bool ChooseSlotCapital(MajorSlots& slots, int k, int p) {
  if (p == 0 || k < 1 || k > kMajorSlots) return false;
  for (int j = 1; j <= kMajorSlots; ++j) {
    if (slots[static_cast<std::size_t>(j)].capital == p) return false;
  }
  slots[static_cast<std::size_t>(k)].capital = p;
  return true;
}

int NationByTypedText(const World& world, const std::string& text) {
  const std::string tag = text.substr(0, 3);
  for (int n = 1; n <= world.LoadedNations(); ++n) {
    if (world.Nations[static_cast<std::size_t>(n)].Tag == tag) return n;
  }
  return 0;
}

std::string ApplyMajorSlots(Session& session, const MajorSlots& slots) {
  World& world = session.world;
  std::string& specified = session.GenSettings.SpecifiedMajors;
  const int count = LandProvinceCount(session.GenSettings);
  world.MajorSet.reset();
  specified.clear();
  for (int k = 1; k <= kMajorSlots; ++k) {
    const MajorSlot& slot = slots[static_cast<std::size_t>(k)];
    if (!slot.enabled || !IsLoadedNation(world, slot.nation)) continue;
    const TNation& nation = world.Nations[static_cast<std::size_t>(slot.nation)];
    if (world.IsMajor(slot.nation)) return nation.Tag + " : " + nation.Name + " is selected more than once!";
    world.MajorSet.set(static_cast<std::size_t>(slot.nation));
    specified += nation.Tag + ";";
    if (slot.capital >= 1 && slot.capital <= count) MoveCapital(world, slot.nation, slot.capital, count);
  }
  return {};
}

}  // namespace tarvex
