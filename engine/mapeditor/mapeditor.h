// What the map editor knows of the world without any window: where a province
// is drawn, which province lies under a pixel, and the edits a click makes.
// The windows draw and forward clicks; tests call these directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "session.h"

namespace tarvex {

inline constexpr int kMapImageWidth = 2240;
inline constexpr int kMapImageHeight = 1030;
inline constexpr int kMinimapWidth = 153;
inline constexpr int kMinimapHeight = 79;
inline constexpr int kMajorSlots = 8;

// The map editor's views in the order of its buttons, and their names as the
// command line's --export-map takes them.
enum class MapView { Terrain, Climate, Goods, Religion, Nations };
inline constexpr std::array<const char*, 5> kMapViewNames = {"terrain", "climate", "goods", "religion", "nations"};
inline constexpr int kMapViewCount = static_cast<int>(kMapViewNames.size());

// The nation list: two rows of labels 17 pixels high in columns 104 wide,
// each label one pixel narrower than its column.
inline constexpr int kNationListRowHeight = 17;
inline constexpr int kNationListColumnWidth = 104;
inline constexpr int kNationListLabelWidth = 103;
inline constexpr int kNationListRows = 2;

struct MapPixel {
  int x = 0;
  int y = 0;
  bool operator==(const MapPixel&) const = default;
};

// The province's pixel on the map image (MapX / 8, MapY / 7) and on the
// minimap (MapX / 120, MapY / 100), divisions truncated.
MapPixel ImagePixel(const TProvince& province);
MapPixel MinimapPixel(const TProvince& province);

// Where a neighbour id is kept in the province table: land ids as they are,
// the special ids 1466..1470 at id - 641 (825..829 whatever the count).
int ProvinceIndex(int id);

// The number of province records a view draws: the land provinces and the
// five special ones after them.
int DrawnProvinceCount(const TGenSettings& settings);

// The land province near image pixel (x, y): FindProvinceAt at (8x, 7y).
int ProvinceAtPixel(const Session& session, int x, int y);

// Land provinces 1..N whose image pixel lies in the rectangle, edges included.
std::vector<int> ProvincesInRectangle(const Session& session, int left, int top, int width, int height);

// The text of a province's owner in the info box: "TAG: Name", or "Unowned"
// for no owner and for the colony mark -1.
std::string OwnerText(const World& world, int owner);

// The nation whose "TAG: Name" label lies under (x, y) of the nation list
// (two rows of 17 pixels, columns 104 wide); 0 for none.
int NationAtListPixel(const World& world, int x, int y);
// Width of the nation list in pixels.
int NationListWidth(const World& world);
// Label n's place in the nation list.
MapPixel NationListLabelCorner(int nation);

}  // namespace tarvex
