// The colours and legend names of the five map views, the legend bars and
// the capital markers as plain RGB tables, so that the drawing, the legend
// bars, the nation list, the markers and the slot buttons share one table.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "mapedits.h"
#include "mapeditor.h"

namespace tarvex::ui {

inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kSilver = 0xC0C0C0;

struct LegendEntry {
  const char* name;       // the legend caption
  const char* panel;      // the legend entry's control name
  std::uint32_t rgb;
};

// Terrain 0..4.
inline constexpr std::array<LegendEntry, 5> kTerrainLegend = {{
    {"Plains", "Panel9", 0x808000},
    {"Forest", "Panel8", 0x00FF00},
    {"Mountain", "Panel6", 0xFF0000},
    {"Desert", "Panel7", 0xFFFF00},
    {"Marsh", "Panel5", 0x0000FF},
}};

// Climate 0..8.
inline constexpr std::array<LegendEntry, 9> kClimateLegend = {{
    {"Tundra", "Panel10", 0xC0C0C0},
    {"Tropical (Dry)", "Panel15", 0xFFFF00},
    {"Calm (Dry)", "Panel12", 0x008080},
    {"Calm (Wet)", "Panel14", 0x00FF00},
    {"Tropical (Wet)", "Panel17", 0xFF00FF},
    {"Calm", "Panel13", 0x0000FF},
    {"Tropical (Hot)", "Panel16", 0xFF0000},
    {"Calm (Cold)", "Panel11", 0x00FFFF},
    {"Patagonia", "Panel18", 0x000080},
}};

// Religion 1..7 at item religion - 1.
inline constexpr std::array<LegendEntry, 7> kReligionLegend = {{
    {"Pagan", "Panel44", 0xFF0000},
    {"Catholic", "Panel41", 0x808080},
    {"Protestant", "Panel45", 0x0000FF},
    {"Reformed", "Panel42", 0x00FFFF},
    {"Orthodox", "Panel46", 0x800000},
    {"Sunni", "Panel43", 0x00FF00},
    {"Shiite", "Panel47", 0xFFFF00},
}};

// Goods 1..18 at item goods - 1. Ivory and Sugar are white squares with a
// black outline, Ivory also with a black dot in the middle.
inline constexpr int kIvoryGoods = 7;
inline constexpr int kSugarGoods = 15;
inline constexpr std::array<LegendEntry, 18> kGoodsLegend = {{
    {"Clothes", "Panel21", 0xFF00FF},
    {"Cotton", "Panel22", 0x808000},
    {"Fish", "Panel23", 0x0000FF},
    {"Furs", "Panel24", 0x800000},
    {"Gold", "Panel25", 0xFFFF00},
    {"Grain", "Panel26", 0x00FF00},
    {"Ivory", "Panel28", 0xFFFFFF},
    {"Iron", "Panel27", 0x008080},
    {"Mineral", "Panel29", 0x808080},
    {"Navs", "Panel32", 0x000080},
    {"Orient", "Panel31", 0xFF8040},
    {"Salt", "Panel33", 0x00FFFF},
    {"Slaves", "Panel34", 0x000000},
    {"Spices", "Panel35", 0xFF0000},
    {"Sugar", "Panel36", 0xFFFFFF},
    {"Tobbaco", "Panel37", 0x008000},
    {"Wine", "Panel38", 0x800080},
    {"Wool", "Panel30", 0xC0C0C0},
}};

// Nation colours by nation index modulo 15.
inline constexpr std::array<std::uint32_t, 15> kNationColours = {
    0x000000, 0xFF0000, 0x0000FF, 0x008000, 0xFFFF00, 0x00FF00, 0xFF8040, 0x800000,
    0x00FFFF, 0xFF00FF, 0x808080, 0x808000, 0x800080, 0x008080, 0x000080,
};

inline constexpr std::uint32_t NationColour(int nation) {
  const int n = nation % 15;
  return kNationColours[static_cast<std::size_t>(n < 0 ? n + 15 : n)];
}

// The fill of capital marker k at item k - 1: blue, red, maroon, green,
// purple, teal, navy, olive.
inline constexpr std::array<std::uint32_t, kMajorSlots> kMarkerColours = {
    0x0000FF, 0xFF0000, 0x800000, 0x008000, 0x800080, 0x008080, 0x000080, 0x808000,
};
inline constexpr std::uint32_t MarkerColour(int slot) { return kMarkerColours[static_cast<std::size_t>(slot - 1)]; }

// A legend bar under the map: its control name, the field its entries
// paint, the view that shows it, the value of its first entry and the
// entries to a row.
struct LegendBarTable {
  const char* name;
  PaintField field;
  MapView view;
  int first;
  int columns;
  std::span<const LegendEntry> entries;
};
inline constexpr std::array<LegendBarTable, 4> kLegendBars = {{
    {"PanelTerrain", PaintField::Terrain, MapView::Terrain, 0, 5, kTerrainLegend},
    {"PanelClimate", PaintField::Climate, MapView::Climate, 0, 5, kClimateLegend},
    {"PanelReligion", PaintField::Religion, MapView::Religion, 1, 4, kReligionLegend},
    {"PanelGoods", PaintField::Goods, MapView::Goods, 1, 9, kGoodsLegend},
}};

// Relative luminance of an sRGB colour (0 black .. 1 white) and the
// contrast of two colours (1 .. 21), as accessibility guidelines define them.
inline double Luminance(std::uint32_t rgb) {
  auto channel = [](std::uint32_t value) {
    const double c = static_cast<double>(value & 0xFFu) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}
inline double Contrast(std::uint32_t a, std::uint32_t b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// Black or white, whichever reads better on the background.
inline std::uint32_t TextColourOn(std::uint32_t background) {
  return Contrast(background, kBlack) >= Contrast(background, kWhite) ? kBlack : kWhite;
}
// A nation's name on the silver list keeps the nation's colour while it can
// be read there; a lighter colour writes black and leaves the colour to the
// swatch before the name.
inline constexpr double kNationNameContrast = 2.0;
inline std::uint32_t NationTextColour(int nation) {
  const std::uint32_t colour = NationColour(nation);
  return Contrast(colour, kSilver) >= kNationNameContrast ? colour : kBlack;
}

}  // namespace tarvex::ui
