// Generator settings: one field per key of the settings file.
//
// Keys that C++ cannot spell, and numbered key families, become arrays indexed
// the way the rest of the engine indexes them:
//   GoodsClimate<k>Modif      -> GoodsClimateModif[k]        k = climate 0..8
//   GoodsTerain<t>Modif       -> GoodsTerainModif[t]         t = terrain 0..4
//   Temper<v>ClimateModif     -> TemperClimateModif[v + 4]   v = -4..4
//   Temper<v>ClimateNew       -> TemperClimateNew[v + 4]
//   Humid<v>ClimateModif      -> HumidClimateModif[v + 4]
//   Humid<v>ClimateNew        -> HumidClimateNew[v + 4]
//   Terain<t>ClimateModif     -> TerainClimateModif[t]       t = terrain 0..4
//   TaxStab<r>                -> TaxStab[r]                  r = 1..5 (0 unused)
// The key table (SettingKeys) holds the exact key text of every field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "world.h"

namespace tarvex {

using GoodsInt16List = std::array<std::int16_t, kGoodsCount>;
using GoodsInt8List = std::array<std::int8_t, kGoodsCount>;
using ClimateInt16List = std::array<std::int16_t, kClimateCount>;
using ClimateInt8List = std::array<std::int8_t, kClimateCount>;
using SliderInt16List = std::array<std::int16_t, 9>;  // item v + 4 for v = -4..4

struct TGenSettings {
  // Group 1: read on a full load only; the main window owns them afterwards.
  std::string ScenarioFileName;
  std::string ScenarioName;
  std::int16_t StartYear = 0;
  std::int16_t EndYear = 0;
  std::int8_t GeneratorMode = 0;
  bool EditorEnabled = false;
  bool FantasyMode = false;
  std::int8_t NationStats = 0;
  std::int16_t ProvinceCount = 0;
  std::int16_t SeaCount = 0;
  bool IsRandomClimate = false;
  bool ClimateAffectsSeas = false;
  bool IsRandomTerain = false;
  std::int8_t Temperature = 0;
  std::int8_t Humidity = 0;
  std::int8_t Diversity = 0;
  std::int8_t Age = 0;
  bool DontChangeEurope = false;
  bool DontChangeAsia = false;
  bool UseGalleysAnywhere = false;
  bool WorldIsExplored = false;
  bool IsRandomManpower = false;
  bool IsRandomIncome = false;
  bool IsRandomColonDiff = false;
  bool IsRandomNativTolerance = false;
  bool IsRandomNativCombat = false;
  bool IsRandomTradeNegotiation = false;
  bool IsRandomNativPopulation = false;
  std::int8_t ManpowerModif = 0;
  std::int8_t IncomeModif = 0;
  std::int8_t ColonDifficultyModif = 0;
  std::int8_t TradeNegotiationModif = 0;
  std::int8_t NativToleranceModif = 0;
  std::int8_t NativPopulationModif = 0;
  std::int8_t NativCombatModif = 0;
  bool IsRandomGoods = false;
  bool IsContinentSpecifs = false;
  bool IsGoodsTerrainDependency = false;
  std::int8_t GoodsValueModifier = 0;
  bool RandomizeGoodsValues = false;
  std::int8_t TaxValue = 0;
  std::int8_t TaxStabilImpact = 0;
  std::array<std::string, kGoodsCount> GoodsNames{};
  GoodsInt16List GoodsValues{};
  GoodsInt8List GoodsMine{};
  GoodsInt8List GoodsTradePost{};
  GoodsInt8List GoodsSlaves{};
  GoodsInt16List GoodsProb{};
  bool IsRandomCots = false;
  bool ForceCoTtoMajor = false;
  bool ForceCoTtoTrade = false;
  std::int16_t CoTCount = 0;
  bool IsRandomReligProv = false;
  bool IsRandomReligNation = false;
  std::int16_t ReligDispersity = 0;
  bool AdvancedReligStart = false;
  bool EdictOfTolerance = false;
  bool AIChangesReligion = false;
  std::array<std::string, kNationReligionCount> ReligNames{};
  std::array<std::int16_t, kNationReligionCount> ReligProb{};
  std::int16_t NationCount = 0;
  std::int8_t RandomStartLoc = 0;
  bool ForceMajortoCoast = false;
  bool ForceNavaltoCoast = false;
  bool ForceMajortoEurope = false;
  bool DontMoveEuroNations = false;
  bool RandomizeUnknownsOnly = false;
  bool IsNationSpecifics = false;
  bool IsNationSpecifGold = false;
  bool IsNationSpecifTech = false;
  bool IsNationSpecifStabil = false;
  bool IsNationSpecifArmy = false;
  bool IsNationSpecifNavy = false;
  bool BigFortresses = false;
  bool IsNationSpecifTechGroup = false;
  std::int8_t CommonTechGroup = 0;
  std::array<std::string, kTechGroupCount> TechGroupNames{};
  bool IsNationSpecifDynamism = false;
  std::int16_t CommonNationDynamism = 0;
  bool RandomizeDynamism = false;
  bool IsRandomMajor = false;
  std::int8_t MajorCount = 0;
  std::string SpecifiedMajors;  // the raw list text, tags joined by ';'
  std::int16_t StartingFunds = 0;
  std::int16_t StartingArmy = 0;
  std::int16_t StartingNavy = 0;
  std::int8_t StartingCountrySize = 0;
  bool IndivSizeDoubled = false;
  std::int16_t MajorAdvantage = 0;
  bool UseHistDiplMatrix = false;
  bool RandomRelations = false;
  std::int16_t NationRelationModif = 0;
  std::int16_t BadBoy = 0;
  bool GetConquistador = false;

  // Group 2: read on every load.
  GoodsInt16List GoodsCoastalModif{};
  GoodsInt16List GoodsInlandModif{};
  std::array<GoodsInt16List, kClimateCount> GoodsClimateModif{};
  std::array<GoodsInt16List, kTerrainCount> GoodsTerainModif{};
  GoodsInt16List GoodsAmericaModif{};
  GoodsInt16List GoodsEuropaModif{};
  GoodsInt16List GoodsAsiaModif{};
  GoodsInt16List GoodsOceaniaModif{};
  GoodsInt16List GoodsAfricaModif{};
  GoodsInt16List GoodsIslandsModif{};
  std::int16_t AmericaRangeMin = 0, AmericaRangeMax = 0;
  std::int16_t EuropeRangeMin = 0, EuropeRangeMax = 0;
  std::int16_t AsiaRangeMin = 0, AsiaRangeMax = 0;
  std::int16_t OceaniaRangeMin = 0, OceaniaRangeMax = 0;
  std::int16_t AfricaRangeMin = 0, AfricaRangeMax = 0;
  std::int16_t IslandsRangeMin = 0, IslandsRangeMax = 0;
  std::int16_t NearEastRangeMin = 0, NearEastRangeMax = 0;
  std::int16_t NorthAfricaRangeMin = 0, NorthAfricaRangeMax = 0;
  std::int16_t MediterraneanRangeMin = 0, MediterraneanRangeMax = 0;
  std::array<ClimateInt16List, 9> TemperClimateModif{};
  std::array<ClimateInt8List, 9> TemperClimateNew{};
  std::array<ClimateInt16List, 9> HumidClimateModif{};
  std::array<ClimateInt8List, 9> HumidClimateNew{};
  std::array<ClimateInt16List, kTerrainCount> TerainClimateModif{};
  std::array<std::int16_t, kTerrainCount> TerainProbs{};
  std::array<std::int16_t, kTerrainCount> CoastalTerainModif{};
  std::array<std::int16_t, kTerrainCount> InlandTerainModif{};
  SliderInt16List AgeMountainsModif{};
  SliderInt16List HumidStormModif{};
  SliderInt16List TemperIceModif{};
  SliderInt16List TerainDiversityModif{};
  std::array<std::int16_t, 6> TerainManpowerModif{};
  std::array<std::int16_t, 7> MineValueGenerator{};
  std::array<std::array<std::int8_t, 7>, 6> TaxStab{};  // rows 1..5
};

// Names by number: item number-1 of their list; empty outside the list.
const std::string& ReligionName(const TGenSettings& settings, int religion);
const std::string& GoodsName(const TGenSettings& settings, int goods);
const std::string& TechGroupName(const TGenSettings& settings, int group);

// How a key's value is read and stored.
enum class SettingKind {
  Number8,
  Number16,
  Flag,
  Text,
  RawList,  // a list kept as its text (SpecifiedMajors)
  StringList,
  Int16List,
  Int8List,
};

// Visitor of a SettingFieldRef from one lambda per kind of field.
template <typename... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

using SettingFieldRef =
    std::variant<std::int8_t*, std::int16_t*, bool*, std::string*, std::span<std::string>,
                 std::span<std::int16_t>, std::span<std::int8_t>>;

struct SettingKey {
  std::string name;  // the exact key text of the settings file
  int group;         // 1: full load only; 2: every load
  SettingKind kind;
  std::function<SettingFieldRef(TGenSettings&)> field;
};

// Every key of both groups, group 1 first, each group in its reading order.
const std::vector<SettingKey>& SettingKeys();
const SettingKey* FindSettingKeyInfo(std::string_view name);

// A setting read or changed by its key, so that callers bind many keys the
// same way (the windows, presets). Unknown keys and keys of another kind give
// nothing or false.
//
// Number8, Number16 and Flag keys (a flag reads 0 or 1).
std::optional<std::int64_t> GetSettingNumber(const TGenSettings& settings, std::string_view key);
// Stores the value when it fits the field (0 or 1 for a flag).
bool SetSettingNumber(TGenSettings& settings, std::string_view key, std::int64_t value);
// Item `index` (from 0) of an Int16List or Int8List key.
std::optional<std::int64_t> GetSettingItem(const TGenSettings& settings, std::string_view key, std::size_t index);
bool SetSettingItem(TGenSettings& settings, std::string_view key, std::size_t index, std::int64_t value);
// Text and RawList keys.
std::optional<std::string> GetSettingText(const TGenSettings& settings, std::string_view key);
bool SetSettingText(TGenSettings& settings, std::string_view key, const std::string& value);
// Item `index` of a StringList key.
std::optional<std::string> GetSettingTextItem(const TGenSettings& settings, std::string_view key, std::size_t index);
bool SetSettingTextItem(TGenSettings& settings, std::string_view key, std::size_t index, const std::string& value);
// The number of items of a list key; 0 for any other key.
std::size_t SettingItemCount(std::string_view key);
// The value as a settings file holds it after "KEY;": numbers in decimal,
// flags 0 or 1, lists as their items joined by ';'.
std::string FormatSettingValue(const SettingKey& key, const TGenSettings& settings);

}  // namespace tarvex
