// The colours and legend names of the five map views as plain RGB values, so
// that the drawing, the legend bars and the nation list share one table.
#pragma once

#include <array>
#include <cstdint>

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

}  // namespace tarvex::ui
