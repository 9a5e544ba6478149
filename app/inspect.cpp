/*
 * Turns a loaded session into ordered JSON for a dump: the settings by key in the key table's
 * order, then the count of nations loaded and the province, sea-zone and nation tables, each entry
 * tagged with its id. Game text is converted from Windows-1252 to UTF-8, booleans stay booleans,
 * and other values are widened to 64-bit integers so char-sized fields print as numbers. Table
 * counts are kept within each table's capacity before any entry is read.
 */
#include "inspect.h"

#include <span>
#include <type_traits>
#include <variant>

#include "bounds.h"
#include "textencoding.h"

namespace tarvex {
namespace {

using Json = nlohmann::ordered_json;

// Text fields hold the game's Windows-1252 bytes, while JSON strings must be UTF-8.
Json Text(const std::string& bytes) { return Windows1252ToUtf8(bytes); }

// int8_t is a character type to the standard library; JSON wants a number.
template <typename T>
Json Value(const T& v) {
  // Only std::string is treated as text, so a char-sized integer field falls through to the 64-bit
  // integer branch rather than becoming a one-character string.
  if constexpr (std::is_same_v<T, std::string>) {
    return Text(v);
  } else if constexpr (std::is_same_v<T, bool>) {
    return v;
  } else {
    return static_cast<std::int64_t>(v);
  }
}

template <typename T>
Json List(std::span<const T> items) {
  Json array = Json::array();
  for (const T& item : items) array.push_back(Value(item));
  return array;
}

// key.field yields either a pointer to a single value or an array-like reference; the visitor
// dumps the first through Value and the second through List as a JSON array of its elements.
Json Settings(const TGenSettings& settings) {
  // The key table hands out writable references; reading them from a copy
  // keeps the session untouched.
  TGenSettings copy = settings;
  Json json = Json::object();
  for (const SettingKey& key : SettingKeys()) {
    json[key.name] = std::visit(
        [](const auto& ref) -> Json {
          using Ref = std::decay_t<decltype(ref)>;
          if constexpr (std::is_pointer_v<Ref>) {
            return Value(*ref);
          } else {
            return List(std::span<const typename Ref::element_type>(ref));
          }
        },
        key.field(copy));
  }
  return json;
}

Json Province(int id, const TProvince& p) {
  // Keys come out in the order written here, because ordered_json keeps insertion order.
  return Json{
      {"id", id},
      {"Name", Text(p.Name)},
      {"IsCoastal", p.IsCoastal},
      {"Religion", Value(p.Religion)},
      {"CarriedValue1", Value(p.CarriedValue1)},
      {"Climate", Value(p.Climate)},
      {"Manpower", Value(p.Manpower)},
      {"Income", Value(p.Income)},
      {"Terrain", Value(p.Terrain)},
      {"MineValue", Value(p.MineValue)},
      {"Goods", Value(p.Goods)},
      {"PortSeaZone", Value(p.PortSeaZone)},
      {"CarriedFlag", p.CarriedFlag},
      {"CarriedValue2", Value(p.CarriedValue2)},
      {"ColonDifficulty", Value(p.ColonDifficulty)},
      {"NativPopulation", Value(p.NativPopulation)},
      {"NativCombat", Value(p.NativCombat)},
      {"NativPresent", p.NativPresent},
      {"TradeNegotiation", Value(p.TradeNegotiation)},
      {"NativTolerance", Value(p.NativTolerance)},
      {"MuslimFactor", Value(p.MuslimFactor)},
      {"MapX", Value(p.MapX)},
      {"MapY", Value(p.MapY)},
      {"Owner", Value(p.Owner)},
      {"Adjacent", List(std::span<const std::int16_t>(p.Adjacent))},
  };
}

Json SeaZone(int id, const TSeaZone& z) {
  return Json{
      {"id", id},
      {"Name", Text(z.Name)},
      {"Climate", Value(z.Climate)},
      {"HasIce", z.HasIce},
      {"HasStorm", z.HasStorm},
      {"GalleysAllowed", z.GalleysAllowed},
      {"Coldness", Value(z.Coldness)},
  };
}

// Item 0 of the owned and known lists is never used; the dump starts at 1.
Json Items1To11(const std::array<std::int16_t, kOwnedProvinceSlots + 1>& items) {
  // subspan(1) drops slot 0, so an array of kOwnedProvinceSlots + 1 items yields
  // kOwnedProvinceSlots entries, starting with slot 1.
  return List(std::span<const std::int16_t>(items).subspan(1));
}

Json Nation(int id, const TNation& n) {
  return Json{
      {"id", id},
      {"Tag", Text(n.Tag)},
      {"Name", Text(n.Name)},
      {"Religion", Value(n.Religion)},
      {"Size", Value(n.Size)},
      {"Dynamism", Value(n.Dynamism)},
      {"Gold", Value(n.Gold)},
      {"TechGroup", Value(n.TechGroup)},
      {"LandTech", Value(n.LandTech)},
      {"NavalTech", Value(n.NavalTech)},
      {"TradeTech", Value(n.TradeTech)},
      {"InfraTech", Value(n.InfraTech)},
      {"Stability", Value(n.Stability)},
      {"Infantry", Value(n.Infantry)},
      {"Cavalry", Value(n.Cavalry)},
      {"Artillery", Value(n.Artillery)},
      {"Warships", Value(n.Warships)},
      {"Galleys", Value(n.Galleys)},
      {"Transports", Value(n.Transports)},
      {"AiFile", Text(n.AiFile)},
      {"Specifics", n.Specifics},
      {"StartLoc", Value(n.StartLoc())},
      {"OwnedProvinces", Items1To11(n.OwnedProvinces)},
      {"KnownExtra", Items1To11(n.KnownExtra)},
      {"Shortfall", Value(n.Shortfall)},
      {"SeaAccess", n.SeaAccess},
  };
}

}  // namespace

Json InspectSession(const Session& session) {
  const World& world = session.world;
  const TGenSettings& settings = session.GenSettings;

  // The entries a load can have filled, never past a table's capacity.
  const int provinceEntries = ProvinceRecordCount(settings);
  const int seaEntries = ClampInt(settings.SeaCount, 0, kSeaZoneCapacity);
  const int nationEntries = ClampInt(world.NationsLoaded, 0, kNationCapacity);

  Json provinces = Json::array();
  // Ids run from 1 to the count, so element 0 of each table is never dumped and each entry's id is
  // its index.
  for (int id = 1; id <= provinceEntries; ++id) provinces.push_back(Province(id, world.Provinces[id]));
  Json seaZones = Json::array();
  for (int id = 1; id <= seaEntries; ++id) seaZones.push_back(SeaZone(id, world.SeaZones[id]));
  Json nations = Json::array();
  for (int id = 1; id <= nationEntries; ++id) nations.push_back(Nation(id, world.Nations[id]));

  Json json = Json::object();
  json["settings"] = Settings(settings);
  // The raw NationsLoaded is written, not the clamped count, so it can differ from the length of
  // the nations list.
  json["nationsLoaded"] = world.NationsLoaded;
  json["provinces"] = std::move(provinces);
  json["seaZones"] = std::move(seaZones);
  json["nations"] = std::move(nations);
  return json;
}

}  // namespace tarvex
