// The in-memory world: land provinces, sea zones and nations in fixed-capacity
// tables indexed from 1 (entry 0 is never used), as every reader, generation
// step and writer shares them.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

namespace tarvex {

inline constexpr int kProvinceCapacity = 900;
inline constexpr int kExtraProvinceRecords = 5;  // records after the land provinces
inline constexpr int kMaxProvinceCount = kProvinceCapacity - kExtraProvinceRecords;
inline constexpr int kSeaZoneCapacity = 600;
inline constexpr int kNationCapacity = 100;
inline constexpr int kAdjacentSlots = 9;        // at most 8 neighbours, then 0
inline constexpr int kOwnedProvinceSlots = 11;  // item 1 is the capital
inline constexpr int kMajorSetCapacity = 104;   // nation numbers 0..103

// Game ids 1466..1470 name five special provinces; the statistics file holds
// them as the records after the land provinces, at index id - 641.
inline constexpr int kFirstSpecialId = 1466;
inline constexpr int kLastSpecialId = 1470;
inline constexpr int kSpecialIdToIndex = 641;

enum TClimate : std::int8_t {
  ClimateTundra = 0,
  ClimateTropicalDry = 1,
  ClimateCalmDry = 2,
  ClimateCalmWet = 3,
  ClimateTropicalWet = 4,
  ClimateCalm = 5,
  ClimateTropicalHot = 6,
  ClimateCalmCold = 7,
  ClimatePatagonia = 8,
};

enum TTerrain : std::int8_t {
  TerrainPlains = 0,
  TerrainForest = 1,
  TerrainMountain = 2,
  TerrainDesert = 3,
  TerrainMarsh = 4,
};

// Religion numbers: the main window's sliders give the first seven their roles;
// the eighth is given to nations only (their provinces are catholic).
enum TReligion : std::int8_t {
  ReligionPagan = 1,
  ReligionCatholic = 2,
  ReligionProtestant = 3,
  ReligionReformed = 4,
  ReligionOrthodox = 5,
  ReligionSunni = 6,
  ReligionShiite = 7,
  ReligionExotic = 8,
};

inline constexpr int kClimateCount = 9;
inline constexpr int kTerrainCount = 5;
inline constexpr int kGoodsCount = 18;
inline constexpr int kGoldGoods = 5;
inline constexpr int kNationReligionCount = 8;
inline constexpr int kProvinceReligionCount = 7;
inline constexpr int kTechGroupCount = 4;

// Specifics keywords of the nations file, one bit each.
enum TNationSpecific : std::uint32_t {
  SpecificPort = 1u << 0,
  SpecificCoT = 1u << 1,
  SpecificBailiff = 1u << 2,
  SpecificCityrights = 1u << 3,
  SpecificCourthouse = 1u << 4,
  SpecificShipyard = 1u << 5,
  SpecificFortress = 1u << 6,
  SpecificColonist = 1u << 7,
  SpecificMerchant = 1u << 8,
  SpecificPopulation = 1u << 9,
  SpecificBarrack = 1u << 10,
  SpecificLuxury = 1u << 11,
  SpecificRefinery = 1u << 12,
  SpecificGoods = 1u << 13,
  SpecificWeapons = 1u << 14,
  SpecificNavalEquipment = 1u << 15,
  SpecificBank = 1u << 16,
  SpecificStartSiberia = 1u << 17,
  SpecificFixedStartLoc = 1u << 18,
  SpecificSplitArmy = 1u << 19,
  SpecificUnknown = 1u << 20,
};

struct SpecificKeyword {
  const char* keyword;
  TNationSpecific bit;
};
// Every keyword with its bit, in bit order.
extern const std::array<SpecificKeyword, 21> kSpecificKeywords;
// The keyword of one bit, as the nations file spells it.
const char* SpecificKeywordOf(TNationSpecific bit);

struct TProvince {
  std::string Name;
  bool IsCoastal = false;
  std::int8_t Religion = 0;
  std::int8_t CarriedValue1 = 0;
  std::int8_t Climate = 0;
  std::int8_t Manpower = 0;
  std::int8_t Income = 0;
  std::int8_t Terrain = 0;
  std::int8_t MineValue = 0;
  std::int8_t Goods = 0;
  std::int16_t PortSeaZone = 0;
  bool CarriedFlag = false;
  std::int8_t CarriedValue2 = 0;
  std::int8_t ColonDifficulty = 0;
  std::int16_t NativPopulation = 0;
  std::int8_t NativCombat = 0;
  bool NativPresent = false;
  std::int8_t TradeNegotiation = 0;
  std::int8_t NativTolerance = 0;
  std::int8_t MuslimFactor = 0;
  std::int16_t MapX = 0;
  std::int16_t MapY = 0;
  std::int16_t Owner = 0;  // nation number; -1: port taken by a country block
  std::array<std::int16_t, kAdjacentSlots> Adjacent{};
};

struct TSeaZone {
  std::string Name;
  std::int8_t Climate = 0;
  bool HasIce = false;
  bool HasStorm = false;
  bool GalleysAllowed = false;
  std::int8_t Coldness = 0;
};

struct TNation {
  std::string Tag;
  std::string Name;
  std::int8_t Religion = 0;
  std::int8_t Size = 0;
  std::int16_t Dynamism = 0;
  std::int16_t Gold = 0;
  std::int8_t TechGroup = 0;
  std::int8_t LandTech = 0;
  std::int8_t NavalTech = 0;
  std::int8_t TradeTech = 0;
  std::int8_t InfraTech = 0;
  std::int8_t Stability = 0;
  std::int16_t Infantry = 0;
  std::int16_t Cavalry = 0;
  std::int16_t Artillery = 0;
  std::int16_t Warships = 0;
  std::int16_t Galleys = 0;
  std::int16_t Transports = 0;
  std::string AiFile;
  std::uint32_t Specifics = 0;
  std::array<std::int16_t, kOwnedProvinceSlots + 1> OwnedProvinces{};  // items 1..11
  std::array<std::int16_t, kOwnedProvinceSlots + 1> KnownExtra{};      // items 1..11
  std::int16_t Shortfall = 0;
  bool SeaAccess = false;
  // The coastal colony a land-locked nation was given for the scenario, 0 for none.
  std::int16_t Colony = 0;

  // The start province is the first owned province: moving one moves the other.
  std::int16_t& StartLoc() { return OwnedProvinces[1]; }
  std::int16_t StartLoc() const { return OwnedProvinces[1]; }
  bool Has(TNationSpecific s) const { return (Specifics & s) != 0; }
};

struct World {
  std::array<TProvince, kProvinceCapacity + 1> Provinces{};
  std::array<TSeaZone, kSeaZoneCapacity + 1> SeaZones{};
  std::array<TNation, kNationCapacity + 1> Nations{};
  std::int16_t NationsLoaded = 0;
  std::bitset<kMajorSetCapacity> MajorSet;
  std::string ExploredList;

  // The nations every loop over "all nations" reads: those loaded, never more
  // than the table holds.
  int LoadedNations() const {
    return NationsLoaded < 0 ? 0 : (NationsLoaded > kNationCapacity ? kNationCapacity : NationsLoaded);
  }

  // Only nation numbers 0..103 can be majors.
  bool IsMajor(int nation) const {
    return nation >= 0 && nation < kMajorSetCapacity && MajorSet.test(static_cast<std::size_t>(nation));
  }

  // A province whose port opens on a sea zone.
  bool HasPort(int id) const {
    if (id < 1 || id > kProvinceCapacity) return false;
    const TProvince& p = Provinces[static_cast<std::size_t>(id)];
    return p.IsCoastal && p.PortSeaZone != 0;
  }
};

// Calls visit(item, id) for the entries of a 0-terminated list of items 1..11
// (a nation's owned provinces or known ids).
template <typename List, typename Visit>
void ForEachListed(const List& list, Visit visit) {
  for (std::size_t i = 1; i < list.size() && list[i] != 0; ++i) visit(static_cast<int>(i), list[i]);
}

}  // namespace tarvex
