/*
 * Converts tool codes to tools and back, and carries out a left click for each kind of tool.
 * Painting and capital clicks call back into the MapDocument, which keeps the slots and the edits.
 */
#include "maptools.h"

#include "mapdocument.h"
#include "world.h"

namespace tarvex {

// Example: goods value 3 gives code 23; terrain 0 gives 10.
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
  // The first range that holds the code wins. Codes below 10 match none of them.
  for (const Range& r : kRanges) {
    if (code >= r.base + r.first && code <= r.base + r.last) {
      field = r.field;
      value = code - r.base;
      return true;
    }
  }
  return false;
}

int ViewTool::Click(MapDocument&, int p) const { return p; }

int PaintTool::Click(MapDocument& document, int p) const {
  // A click on no province paints nothing and returns 0.
  if (p != 0) document.PaintClicked(field_, value_, p);
  return p;
}

// Returning 0 on refusal means Click leaves the ringed province where it was.
int CapitalTool::Click(MapDocument& document, int p) const {
  // A province that already is a slot's capital is not taken again.
  return document.ChooseCapital(slot_, p) ? p : 0;
}

std::unique_ptr<MapTool> ToolOfCode(int code) {
  // Checked before the painting ranges, all of which start at 10 or above.
  if (code >= 1 && code <= kMajorSlots) return std::make_unique<CapitalTool>(code);
  PaintField field{};
  int value = 0;
  if (PaintOfToolCode(code, field, value)) return std::make_unique<PaintTool>(field, value);
  return std::make_unique<ViewTool>();
}

}  // namespace tarvex
