// The table of settings keys: the one place that ties a key's text to its
// field, shared by the settings reader, the command line and the windows.
#include <algorithm>
#include <type_traits>

#include "settings.h"

namespace tarvex {
namespace {

// Maps a field's C++ type to its SettingKind; the primary template is only declared, so a field of
// any type without a specialization below fails to compile in Key or FamilyKey.
template <typename T>
struct KindOf;
template <>
struct KindOf<std::int8_t> {
  static constexpr SettingKind value = SettingKind::Number8;
};
template <>
struct KindOf<std::int16_t> {
  static constexpr SettingKind value = SettingKind::Number16;
};
template <>
struct KindOf<bool> {
  static constexpr SettingKind value = SettingKind::Flag;
};
template <>
struct KindOf<std::string> {
  static constexpr SettingKind value = SettingKind::Text;
};
// Arrays are matched by element type at any length, so GoodsNames and ReligNames both become
// StringList whatever their counts.
template <std::size_t N>
struct KindOf<std::array<std::string, N>> {
  static constexpr SettingKind value = SettingKind::StringList;
};
template <std::size_t N>
struct KindOf<std::array<std::int16_t, N>> {
  static constexpr SettingKind value = SettingKind::Int16List;
};
template <std::size_t N>
struct KindOf<std::array<std::int8_t, N>> {
  static constexpr SettingKind value = SettingKind::Int8List;
};

// Scalars and strings become a pointer to the field, arrays a span over every item; the span's
// length is fixed by the array type.
template <typename T>
SettingFieldRef RefTo(T& value) {
  if constexpr (std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::int16_t> ||
                std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return &value;
  } else {
    // T::value_type is the element, so a std::array<std::int16_t, 9> becomes a span of nine
    // std::int16_t that writes straight into the record.
    return std::span<typename T::value_type>(value);
  }
}

// The key keeps a member pointer and builds the reference on each call, so one key serves any
// TGenSettings record and no pointer into a particular record is stored.
template <typename T>
SettingKey Key(std::string name, int group, T TGenSettings::*member) {
  return {std::move(name), group, KindOf<T>::value,
          [member](TGenSettings& s) { return RefTo(s.*member); }};
}

// One key of a numbered family stored as an array of lists.
template <typename T, std::size_t N>
SettingKey FamilyKey(std::string name, int group, std::array<T, N> TGenSettings::*family,
                     std::size_t index) {
  // The kind comes from the family's element type, so for GoodsClimateModif, an array of
  // GoodsInt16List, each key is an Int16List.
  return {std::move(name), group, KindOf<T>::value,
          [family, index](TGenSettings& s) { return RefTo((s.*family)[index]); }};
}

// The key text is the field name spelled by the preprocessor, so renaming a field renames its key
// in the settings file.
#define TARVEX_KEY(group, field) Key(#field, group, &TGenSettings::field)

// Keys are appended in the order SettingKeys hands them out, which is group 1's reading order;
// moving a line here changes that order.
void AddGroup1(std::vector<SettingKey>& keys) {
  const int g = 1;
  keys.insert(keys.end(), {
      TARVEX_KEY(g, ScenarioFileName), TARVEX_KEY(g, ScenarioName), TARVEX_KEY(g, StartYear),
      TARVEX_KEY(g, EndYear), TARVEX_KEY(g, GeneratorMode), TARVEX_KEY(g, EditorEnabled),
      TARVEX_KEY(g, FantasyMode), TARVEX_KEY(g, NationStats), TARVEX_KEY(g, ProvinceCount),
      TARVEX_KEY(g, SeaCount), TARVEX_KEY(g, IsRandomClimate), TARVEX_KEY(g, ClimateAffectsSeas),
      TARVEX_KEY(g, IsRandomTerain), TARVEX_KEY(g, Temperature), TARVEX_KEY(g, Humidity),
      TARVEX_KEY(g, Diversity), TARVEX_KEY(g, Age), TARVEX_KEY(g, DontChangeEurope),
      TARVEX_KEY(g, DontChangeAsia), TARVEX_KEY(g, UseGalleysAnywhere),
      TARVEX_KEY(g, WorldIsExplored), TARVEX_KEY(g, IsRandomManpower),
      TARVEX_KEY(g, IsRandomIncome), TARVEX_KEY(g, IsRandomColonDiff),
      TARVEX_KEY(g, IsRandomNativTolerance), TARVEX_KEY(g, IsRandomNativCombat),
      TARVEX_KEY(g, IsRandomTradeNegotiation), TARVEX_KEY(g, IsRandomNativPopulation),
      TARVEX_KEY(g, ManpowerModif), TARVEX_KEY(g, IncomeModif),
      TARVEX_KEY(g, ColonDifficultyModif), TARVEX_KEY(g, TradeNegotiationModif),
      TARVEX_KEY(g, NativToleranceModif), TARVEX_KEY(g, NativPopulationModif),
      TARVEX_KEY(g, NativCombatModif), TARVEX_KEY(g, IsRandomGoods),
      TARVEX_KEY(g, IsContinentSpecifs), TARVEX_KEY(g, IsGoodsTerrainDependency),
      TARVEX_KEY(g, GoodsValueModifier), TARVEX_KEY(g, RandomizeGoodsValues),
      TARVEX_KEY(g, TaxValue), TARVEX_KEY(g, TaxStabilImpact), TARVEX_KEY(g, GoodsNames),
      TARVEX_KEY(g, GoodsValues), TARVEX_KEY(g, GoodsMine), TARVEX_KEY(g, GoodsTradePost),
      TARVEX_KEY(g, GoodsSlaves), TARVEX_KEY(g, GoodsProb), TARVEX_KEY(g, IsRandomCots),
      TARVEX_KEY(g, ForceCoTtoMajor), TARVEX_KEY(g, ForceCoTtoTrade), TARVEX_KEY(g, CoTCount),
      TARVEX_KEY(g, IsRandomReligProv), TARVEX_KEY(g, IsRandomReligNation),
      TARVEX_KEY(g, ReligDispersity), TARVEX_KEY(g, AdvancedReligStart),
      TARVEX_KEY(g, EdictOfTolerance), TARVEX_KEY(g, AIChangesReligion),
      TARVEX_KEY(g, ReligNames), TARVEX_KEY(g, ReligProb), TARVEX_KEY(g, NationCount),
      TARVEX_KEY(g, RandomStartLoc), TARVEX_KEY(g, ForceMajortoCoast),
      TARVEX_KEY(g, ForceNavaltoCoast), TARVEX_KEY(g, ForceMajortoEurope),
      TARVEX_KEY(g, DontMoveEuroNations), TARVEX_KEY(g, RandomizeUnknownsOnly),
      TARVEX_KEY(g, IsNationSpecifics), TARVEX_KEY(g, IsNationSpecifGold),
      TARVEX_KEY(g, IsNationSpecifTech), TARVEX_KEY(g, IsNationSpecifStabil),
      TARVEX_KEY(g, IsNationSpecifArmy), TARVEX_KEY(g, IsNationSpecifNavy),
      TARVEX_KEY(g, BigFortresses), TARVEX_KEY(g, IsNationSpecifTechGroup),
      TARVEX_KEY(g, CommonTechGroup), TARVEX_KEY(g, TechGroupNames),
      TARVEX_KEY(g, IsNationSpecifDynamism), TARVEX_KEY(g, CommonNationDynamism),
      TARVEX_KEY(g, RandomizeDynamism), TARVEX_KEY(g, IsRandomMajor), TARVEX_KEY(g, MajorCount),
  });
  // SpecifiedMajors is a std::string, which KindOf calls Text; the kind is changed to RawList
  // after building, so readers treat its value as a ';'-joined list kept as text.
  SettingKey majors = TARVEX_KEY(g, SpecifiedMajors);
  majors.kind = SettingKind::RawList;
  keys.push_back(std::move(majors));
  keys.insert(keys.end(), {
      TARVEX_KEY(g, StartingFunds), TARVEX_KEY(g, StartingArmy), TARVEX_KEY(g, StartingNavy),
      TARVEX_KEY(g, StartingCountrySize), TARVEX_KEY(g, IndivSizeDoubled),
      TARVEX_KEY(g, MajorAdvantage), TARVEX_KEY(g, UseHistDiplMatrix),
      TARVEX_KEY(g, RandomRelations), TARVEX_KEY(g, NationRelationModif), TARVEX_KEY(g, BadBoy),
      TARVEX_KEY(g, GetConquistador),
  });
}

// Adds Prefix<v>Suffix for v = first..last into family[v - first].
template <typename T, std::size_t N>
void AddFamily(std::vector<SettingKey>& keys, const std::string& prefix, int first, int last,
               const std::string& suffix, std::array<T, N> TGenSettings::*family) {
  // Both ends are inclusive: "Temper", -4, 4, "ClimateModif" gives nine keys, from
  // Temper-4ClimateModif at index 0 to Temper4ClimateModif at index 8.
  for (int v = first; v <= last; ++v) {
    // Every family key gets group 2 here, whatever group the caller belongs to.
    keys.push_back(FamilyKey(prefix + std::to_string(v) + suffix, 2, family,
                             static_cast<std::size_t>(v - first)));
  }
}

void AddGroup2(std::vector<SettingKey>& keys) {
  const int g = 2;
  keys.push_back(TARVEX_KEY(g, GoodsCoastalModif));
  keys.push_back(TARVEX_KEY(g, GoodsInlandModif));
  // Nine keys, GoodsClimate0Modif to GoodsClimate8Modif, fill items 0 to 8 of the family.
  AddFamily(keys, "GoodsClimate", 0, 8, "Modif", &TGenSettings::GoodsClimateModif);
  AddFamily(keys, "GoodsTerain", 0, 4, "Modif", &TGenSettings::GoodsTerainModif);
  keys.insert(keys.end(), {
      TARVEX_KEY(g, GoodsAmericaModif), TARVEX_KEY(g, GoodsEuropaModif),
      TARVEX_KEY(g, GoodsAsiaModif), TARVEX_KEY(g, GoodsOceaniaModif),
      TARVEX_KEY(g, GoodsAfricaModif), TARVEX_KEY(g, GoodsIslandsModif),
      TARVEX_KEY(g, AmericaRangeMin), TARVEX_KEY(g, AmericaRangeMax),
      TARVEX_KEY(g, EuropeRangeMin), TARVEX_KEY(g, EuropeRangeMax),
      TARVEX_KEY(g, AsiaRangeMin), TARVEX_KEY(g, AsiaRangeMax),
      TARVEX_KEY(g, OceaniaRangeMin), TARVEX_KEY(g, OceaniaRangeMax),
      TARVEX_KEY(g, AfricaRangeMin), TARVEX_KEY(g, AfricaRangeMax),
      TARVEX_KEY(g, IslandsRangeMin), TARVEX_KEY(g, IslandsRangeMax),
      TARVEX_KEY(g, NearEastRangeMin), TARVEX_KEY(g, NearEastRangeMax),
      TARVEX_KEY(g, NorthAfricaRangeMin), TARVEX_KEY(g, NorthAfricaRangeMax),
      TARVEX_KEY(g, MediterraneanRangeMin), TARVEX_KEY(g, MediterraneanRangeMax),
  });
  AddFamily(keys, "Temper", -4, 4, "ClimateModif", &TGenSettings::TemperClimateModif);
  AddFamily(keys, "Temper", -4, 4, "ClimateNew", &TGenSettings::TemperClimateNew);
  AddFamily(keys, "Humid", -4, 4, "ClimateModif", &TGenSettings::HumidClimateModif);
  AddFamily(keys, "Humid", -4, 4, "ClimateNew", &TGenSettings::HumidClimateNew);
  AddFamily(keys, "Terain", 0, 4, "ClimateModif", &TGenSettings::TerainClimateModif);
  keys.insert(keys.end(), {
      TARVEX_KEY(g, TerainProbs), TARVEX_KEY(g, CoastalTerainModif),
      TARVEX_KEY(g, InlandTerainModif), TARVEX_KEY(g, AgeMountainsModif),
      TARVEX_KEY(g, HumidStormModif), TARVEX_KEY(g, TemperIceModif),
      TARVEX_KEY(g, TerainDiversityModif), TARVEX_KEY(g, TerainManpowerModif),
      TARVEX_KEY(g, MineValueGenerator),
  });
  // The row number is the index itself, not row - 1, so TaxStab1..TaxStab5 fill items 1..5 and
  // item 0 gets no key.
  for (int row = 1; row <= 5; ++row) {
    keys.push_back(FamilyKey("TaxStab" + std::to_string(row), g, &TGenSettings::TaxStab,
                             static_cast<std::size_t>(row)));
  }
}

#undef TARVEX_KEY

// Group 1 is added before group 2, giving the order SettingKeys promises.
std::vector<SettingKey> BuildSettingKeys() {
  std::vector<SettingKey> keys;
  AddGroup1(keys);
  AddGroup2(keys);
  return keys;
}

}  // namespace

const std::vector<SettingKey>& SettingKeys() {
  // Built once on the first call and never changed afterwards, so references and pointers from
  // SettingKeys and FindSettingKeyInfo stay valid until exit; a function-local static is
  // initialised once even when first calls run concurrently.
  static const std::vector<SettingKey> keys = BuildSettingKeys();
  return keys;
}

const SettingKey* FindSettingKeyInfo(std::string_view name) {
  const auto& keys = SettingKeys();
  // A linear, case-sensitive match of the whole text; with a duplicate name the earlier key wins,
  // and an unknown name gives nullptr.
  auto it = std::find_if(keys.begin(), keys.end(), [&](const SettingKey& k) { return k.name == name; });
  return it == keys.end() ? nullptr : &*it;
}

}  // namespace tarvex
