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

// The map editor's views in the order it shows them, by the names the command
// line's --export-map takes.
inline constexpr std::array<const char*, 5> kMapViewNames = {"terrain", "climate", "goods", "religion", "nations"};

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

// What a legend pick or a painting click sets.
enum class PaintField { Terrain, Climate, Religion, Goods };

// A province's fields that painting can change, to undo a paint.
struct PaintedFields {
  std::int8_t Terrain = 0;
  std::int8_t Climate = 0;
  std::int8_t Religion = 0;
  std::int8_t Goods = 0;
  std::int8_t MineValue = 0;
  bool operator==(const PaintedFields&) const = default;
};
PaintedFields FieldsOf(const TProvince& province);
void RestoreFields(TProvince& province, const PaintedFields& fields);

// Sets the field of land province `id` to `value`. Goods follow the mine rule:
// a province whose new goods are named exactly "Gold" draws its mine value
// from MineValueGenerator with Random(7), any other gets 0.
void PaintProvince(Session& session, int id, PaintField field, int value);

// Tool codes of a click on the map: 0 view only, 1..8 the capital of a major
// slot, then a painting base plus the value.
inline constexpr int kTerrainToolBase = 10;
inline constexpr int kGoodsToolBase = 20;
inline constexpr int kReligionToolBase = 40;
inline constexpr int kClimateToolBase = 50;
int ToolCode(PaintField field, int value);
// The field and value a painting tool code sets; false for 0..8 and unknown codes.
bool PaintOfToolCode(int code, PaintField& field, int& value);

// The text of a province's owner in the info box: "TAG: Name", or "Unowned"
// for no owner and for the colony mark -1.
std::string OwnerText(const World& world, int owner);

// The nation whose "TAG: Name" label lies under (x, y) of the nation list
// (two rows of 17 pixels, columns 104 wide); 0 for none.
int NationAtListPixel(const World& world, int x, int y);
// Width of the nation list in pixels.
int NationListWidth(const World& world);

// One major slot of the selection mode.
struct MajorSlot {
  bool enabled = false;
  int nation = 0;   // 0: none
  int capital = 0;  // 0: not chosen
};
using MajorSlots = std::array<MajorSlot, kMajorSlots + 1>;  // items 1..8

// The slots as SpecifiedMajors gives them: field k (at most 99 characters)
// that is the exact tag of a loaded nation fills slot k, enabled.
MajorSlots SlotsFromSpecifiedMajors(const Session& session);

// Makes province p the capital of slot k unless it is already the capital of
// any slot (k included); false when it is, or p is 0.
bool ChooseSlotCapital(MajorSlots& slots, int k, int p);

// A picker's text when the user leaves it: the first loaded nation whose tag
// is the text's first three characters; 0 when none is.
int NationByTypedText(const World& world, const std::string& text);

// OK of the selection: MajorSet and SpecifiedMajors from the enabled slots in
// order (a slot without nation is skipped), each chosen capital moved to its
// nation (FixedStartLoc added; a nation that held the province gets the next
// unowned province after it as its new capital). A nation chosen twice stops
// at that slot with the message returned; empty when all went through.
std::string ApplyMajorSlots(Session& session, const MajorSlots& slots);

}  // namespace tarvex
