/*
 * Translates between provinces or nation-list labels and pixels, reading the world and settings
 * held in the session. A province's image pixel is its map coordinates divided by 8 and 7. A pixel
 * query multiplies them back before searching.
 */
#include "mapeditor.h"

#include "regions.h"

namespace tarvex {
namespace {


// Rounds toward negative infinity: FloorDiv(-1, 2) is -1, whereas -1 / 2 is 0.
int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

bool IsLoadedNation(const World& world, int n) { return n >= 1 && n <= world.LoadedNations(); }

}  // namespace

MapPixel ImagePixel(const TProvince& province) { return {province.MapX / 8, province.MapY / 7}; }
MapPixel MinimapPixel(const TProvince& province) { return {province.MapX / 120, province.MapY / 100}; }

// Ids below kFirstSpecialId pass through unchanged.
int ProvinceIndex(int id) { return id >= kFirstSpecialId ? id - kSpecialIdToIndex : id; }

int DrawnProvinceCount(const TGenSettings& settings) {
  return ProvinceRecordCount(settings);
}

int ProvinceAtPixel(const Session& session, int x, int y) {
  // Example: pixel (10, 5) asks at map point (80, 35).
  return FindProvinceAt(session.world, session.GenSettings, 8 * x, 7 * y);
}

std::vector<int> ProvincesInRectangle(const Session& session, int left, int top, int width, int height) {
  std::vector<int> inside;
  const int count = LandProvinceCount(session.GenSettings);
  for (int id = 1; id <= count; ++id) {
    const MapPixel p = ImagePixel(session.world.Provinces[static_cast<std::size_t>(id)]);
    // Both edges count, so width 1 at left 10 takes image columns 10 and 11.
    if (p.x >= left && p.x <= left + width && p.y >= top && p.y <= top + height) inside.push_back(id);
  }
  return inside;
}

std::string OwnerText(const World& world, int owner) {
  if (!IsLoadedNation(world, owner)) return "Unowned";
  const TNation& nation = world.Nations[static_cast<std::size_t>(owner)];
  return nation.Tag + ": " + nation.Name;
}

int NationAtListPixel(const World& world, int x, int y) {
  if (x < 0 || y < 0) return 0;
  const int row = y / kNationListRowHeight;
  if (row >= kNationListRows) return 0;
  // Labels fill each column top to bottom: nations 1 and 2 in column 0, 3 and 4 in column 1. Pixel
  // (110, 20) gives row 1, column 1, which is nation 4.
  const int n = kNationListRows * (x / kNationListColumnWidth) + row + 1;
  return IsLoadedNation(world, n) ? n : 0;
}

int NationListWidth(const World& world) {
  // Five nations give FloorDiv(4, 2) + 1 = 3 columns, which is 312 pixels. No nations give
  // FloorDiv(-1, 2) + 1 = 0, so width 0.
  return (FloorDiv(world.LoadedNations() - 1, kNationListRows) + 1) * kNationListColumnWidth;
}

MapPixel NationListLabelCorner(int nation) {
  // The inverse of NationAtListPixel: nation 4 begins at (104, 17).
  return {(nation - 1) / kNationListRows * kNationListColumnWidth, (nation - 1) % kNationListRows * kNationListRowHeight};
}

}  // namespace tarvex
