// Province and sea statistics: the static description of every land province
// (plus the five records after them) and every sea zone.
#include "gamepaths.h"
#include "readers.h"
#include "recordfile.h"
#include "regions.h"

namespace tarvex {
namespace {

// Number of fields each province record must supply; ReadProvinceRecord reads f[0]..f[21] by
// position, so the order of those reads fixes the column layout.
constexpr int kProvinceFields = 22;
constexpr int kSeaFields = 6;

// Compares byte by byte and folds only A..Z to lower case, so "Gold" matches "gold" while any
// other byte must match exactly; strings of different lengths never match.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The record's fields, or nothing after a message when it has too few.
template <std::size_t N>
bool SplitRecord(RecordFile& file, std::string_view line, std::array<std::string_view, N>& fields) {
  FieldScanner scanner(line);
  for (std::size_t i = 0; i < N; ++i) {
    // The check comes before each field is taken, so i is the number already read: with N = 22 and
    // a scanner reporting IsLast after five fields, the message says 5 of its 22. Fields beyond
    // the Nth are not looked at.
    if (scanner.IsLast()) {
      file.ReportLine("the record holds " + std::to_string(i) + " of its " + std::to_string(N) +
                      " fields.");
      return false;
    }
    fields[i] = scanner.Next();
  }
  return true;
}

// Fills p from fields in a fixed column order. Fields 2 and 9 are looked up in the settings'
// names; when nothing matches, Religion or Goods keeps whatever value p already held.
void ReadProvinceRecord(const std::array<std::string_view, kProvinceFields>& f,
                        const TGenSettings& settings, TProvince& p) {
  p.Name = f[0];
  // An exact, case-sensitive comparison: any other text, "Coastal" included, leaves the province
  // not coastal.
  p.IsCoastal = f[1] == "coastal";
  // Religion ids are 1-based, so a match at ReligNames[0] stores 1. Unlike goods below, religion
  // names are compared case-sensitively.
  for (int r = 1; r <= kProvinceReligionCount; ++r) {
    if (settings.ReligNames[r - 1] == f[2]) {
      p.Religion = static_cast<std::int8_t>(r);
      break;
    }
  }
  p.CarriedValue1 = ToInt8(f[3]);
  p.Climate = ToInt8(f[4]);
  p.Manpower = ToInt8(f[5]);
  p.Income = ToInt8(f[6]);
  p.Terrain = ToInt8(f[7]);
  p.MineValue = ToInt8(f[8]);
  for (int g = 1; g <= kGoodsCount; ++g) {
    if (EqualsIgnoringAsciiCase(settings.GoodsNames[g - 1], f[9])) {
      p.Goods = static_cast<std::int8_t>(g);
      break;
    }
  }
  p.PortSeaZone = ToInt16(f[10]);
  // Only the exact text "1" sets the flag; no Trim is applied here, unlike the sea flags.
  p.CarriedFlag = f[11] == "1";
  p.CarriedValue2 = ToInt8(f[12]);
  p.ColonDifficulty = ToInt8(f[13]);
  p.NativPopulation = ToInt16(f[14]);
  p.NativCombat = ToInt8(f[15]);
  // Any non-zero value in the field counts as present.
  p.NativPresent = ToInt8(f[16]) != 0;
  p.TradeNegotiation = ToInt8(f[17]);
  p.NativTolerance = ToInt8(f[18]);
  p.MuslimFactor = ToInt8(f[19]);
  p.MapX = ToInt16(f[20]);
  p.MapY = ToInt16(f[21]);
}

void ReadSeaRecord(const std::array<std::string_view, kSeaFields>& f, TSeaZone& z) {
  z.Name = f[0];
  z.Climate = ToInt8(f[1]);
  // Trim runs before the comparison, so padding that Trim removes does not stop "1" from matching.
  z.HasIce = Trim(f[2]) == "1";
  z.HasStorm = Trim(f[3]) == "1";
  z.GalleysAllowed = Trim(f[4]) == "1";
  z.Coldness = ToInt8(f[5]);
}

// Reads records 1..count; `store(k, fields)` keeps or skips record k. Stops
// at the first bad record, keeping what was stored before it.
template <std::size_t N, typename Wanted, typename Store>
void ReadRecords(Session& session, const std::filesystem::path& path, std::string_view text, int count,
                 const char* what, Wanted wanted, Store store) {
  // A single RecordFile serves the whole loop, so its line position carries from record to record
  // and every report names the path. ReadRecords returns nothing, so the caller learns of problems
  // only through these reports.
  RecordFile file(session.ui, path, text);
  for (int k = 1; k <= count; ++k) {
    // Running out of lines ends the read: with count 5 and only 3 lines, records 1..3 are handled
    // and the message says 3 of the 5.
    if (file.AtEnd()) {
      file.ReportFile("ends after " + std::to_string(k - 1) + " of the " + std::to_string(count) +
                      " " + what + " records expected.");
      return;
    }
    const std::string_view line = file.NextLine();
    // The line is taken before the filter runs, so skipping record k still keeps later lines lined
    // up with their ids.
    if (!wanted(k)) continue;
    std::array<std::string_view, N> fields;
    // A line that fails the limits or lacks fields ends the whole read, not just this record;
    // later records keep the values they had.
    if (!file.CheckLimits(line) || !SplitRecord(file, line, fields)) return;
    // store runs only after all N fields are split, so a record is written whole or not at all.
    store(k, fields);
  }
}

}  // namespace

// With neither flag set every record is read. With either one set, only records whose id lies in a
// kept region are read, and other provinces keep their earlier values.
void ParseProvinceRecords(Session& session, const std::filesystem::path& path, std::string_view text,
                          bool keepEurope, bool keepAsia) {
  const TGenSettings& settings = session.GenSettings;
  World& world = session.world;
  const bool filtered = keepEurope || keepAsia;
  // The expected number of lines comes from the settings, not from the file; a shorter file
  // produces the end-of-file report.
  const int provinceRecords = ProvinceRecordCount(settings);
  ReadRecords<kProvinceFields>(
      session, path, text, provinceRecords, "province",
      [&](int k) {
        // The record number k serves directly as the province id and as the index into
        // world.Provinces, so record 1 is province 1.
        const auto id = static_cast<std::int16_t>(k);
        return !filtered || (keepEurope && IsEuropeanProvince(settings, id)) ||
               (keepAsia && IsAsianProvince(settings, id));
      },
      [&](int k, const auto& fields) { ReadProvinceRecord(fields, settings, world.Provinces[k]); });
}

// Only keepEurope filters the sea zones: when it is set, only zones accepted by
// IsMediterraneanSeaZone are read. The record number i indexes SeaZones directly.
void ParseSeaRecords(Session& session, const std::filesystem::path& path, std::string_view text,
                     bool keepEurope) {
  const TGenSettings& settings = session.GenSettings;
  World& world = session.world;
  // The clamp keeps a bad SeaCount from giving a negative count or indexing SeaZones past its
  // capacity; with 0, no record is read.
  const int seaRecords = ClampInt(settings.SeaCount, 0, kSeaZoneCapacity);
  ReadRecords<kSeaFields>(
      session, path, text, seaRecords, "sea zone",
      [&](int i) { return !keepEurope || IsMediterraneanSeaZone(settings, i); },
      [&](int i, const auto& fields) { ReadSeaRecord(fields, world.SeaZones[i]); });
}

// Reads the province file, then the sea file; a file that ReadWholeFile does not return is skipped
// without stopping the other one.
void ReadProvinceStats(Session& session, bool keepEurope, bool keepAsia) {
  const auto provincePath = GamePath(session.GameDir, "\\Config\\TarvexGenerProvince.csv");
  if (const auto text = ReadWholeFile(session.ui, provincePath)) {
    ParseProvinceRecords(session, provincePath, *text, keepEurope, keepAsia);
  }
  const auto seaPath = GamePath(session.GameDir, "\\Config\\TarvexGenerSea.csv");
  if (const auto text = ReadWholeFile(session.ui, seaPath)) ParseSeaRecords(session, seaPath, *text, keepEurope);

  if (!keepEurope) {
    World& world = session.world;
    const int provinces = LandProvinceCount(session.GenSettings);
    // Runs over ids 1..LandProvinceCount whatever either file supplied, so every land province
    // ends up with owner 0; index 0 and the records after the land provinces are untouched.
    for (int p = 1; p <= provinces; ++p) world.Provinces[p].Owner = 0;
  }
}

}  // namespace tarvex
