// The nations file: tag, name, religion, start province, size, economy,
// technology, forces and specifics of every nation a scenario can hold.
#include <algorithm>

#include "gamepaths.h"
#include "readers.h"
#include "recordfile.h"
#include "bounds.h"

namespace tarvex {
namespace {

// Fields are counted from 1. A record with fewer than nine fields is refused, so fields 1..8, up
// to the technology group, are always there.
constexpr int kFirstOptionalField = 9;  // fields 9..20 may be missing

// Gives the 1-based position of word in names, so the first name gives 1. Without a match it
// returns `none`; for the religion this is the value the nation already held.
std::int8_t MatchName(std::span<const std::string> names, std::string_view word, std::int8_t none) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == word) return static_cast<std::int8_t>(i + 1);
  }
  return none;
}

// Fields 6..20; a record may end from field 9 on, and the fields it lacks keep
// their values.
void ReadNumbers(FieldScanner& scanner, const TGenSettings& settings, TNation& n) {
  using Setter = void (*)(TNation&, std::string_view, const TGenSettings&);
  // One setter per field in file order, fields 6 to 20. The loop stops as soon as the scanner
  // reports IsLast, and the setters not reached leave their fields as the nation held them.
  static constexpr Setter kFields[] = {
      [](TNation& x, std::string_view f, const TGenSettings&) { x.Dynamism = ToInt16(f); },
      [](TNation& x, std::string_view f, const TGenSettings&) { x.Gold = ToInt16(f); },
      [](TNation& x, std::string_view f, const TGenSettings& s) {
        // A group name that is not listed falls back to group 1.
        x.TechGroup = MatchName(s.TechGroupNames, f, 1);
      },
      [](TNation& x, std::string_view f, const TGenSettings&) { x.LandTech = ToInt8(f); },
      [](TNation& x, std::string_view f, const TGenSettings&) { x.NavalTech = ToInt8(f); },
      [](TNation& x, std::string_view f, const TGenSettings&) { x.TradeTech = ToInt8(f); },
      [](TNation& x, std::string_view f, const TGenSettings&) { x.InfraTech = ToInt8(f); },
      [](TNation& x, std::string_view f, const TGenSettings&) { x.Stability = ToInt8(f); },
      [](TNation& x, std::string_view f, const TGenSettings&) { x.Infantry = ToInt16(f); },
      [](TNation& x, std::string_view f, const TGenSettings&) { x.Cavalry = ToInt16(f); },
      [](TNation& x, std::string_view f, const TGenSettings&) { x.Artillery = ToInt16(f); },
      [](TNation& x, std::string_view f, const TGenSettings&) { x.Warships = ToInt16(f); },
      [](TNation& x, std::string_view f, const TGenSettings&) { x.Galleys = ToInt16(f); },
      [](TNation& x, std::string_view f, const TGenSettings&) { x.Transports = ToInt16(f); },
      [](TNation& x, std::string_view f, const TGenSettings&) { x.AiFile = f; },
  };
  for (const Setter set : kFields) {
    if (scanner.IsLast()) return;
    set(n, scanner.Next(), settings);
  }
}

void ReadSpecifics(FieldScanner& scanner, TNation& n) {
  // Each remaining word is checked against every keyword. Words that match none are ignored, and
  // matching bits are ORed into the nation's specifics.
  while (!scanner.IsLast()) {
    const std::string_view word = scanner.Next();
    for (const SpecificKeyword& k : kSpecificKeywords) {
      if (word == k.keyword) n.Specifics |= k.bit;
    }
  }
}

enum class RecordResult { Counted, Stop };

// Stop ends the whole file, not just this record; Counted lets the caller count the nation. The
// tag and name are stored before any check.
RecordResult ReadNationRecord(Session& session, RecordFile& file, std::string_view line, int n) {
  const TGenSettings& settings = session.GenSettings;
  World& world = session.world;
  TNation& nation = world.Nations[n];
  nation.TechGroup = 1;
  FieldScanner scanner(line);

  const std::string_view tag = scanner.Next();
  // An END tag clears the slot's tag and ends the records without counting it.
  if (tag == "END") {
    nation.Tag.clear();
    return RecordResult::Stop;
  }
  nation.Tag = tag;
  nation.Name = scanner.Next();
  const bool nameLast = scanner.IsLast();
  const std::string_view religion = scanner.Next();
  // Refused when the name or the religion is the record's last field, since the start province
  // must follow.
  if (nameLast || scanner.IsLast()) {
    ShowError(session.ui, "Nations file syntax error!");
    return RecordResult::Stop;
  }
  nation.Religion = MatchName(settings.ReligNames, religion, nation.Religion);

  const std::int16_t start = ToInt16(scanner.Next());
  // The start must lie in 1..ProvinceCount, which also keeps the Provinces index in range.
  if (start < 1 || start > settings.ProvinceCount) {
    file.ReportLine("start province " + std::to_string(start) + " is outside the land provinces 1.." +
                    std::to_string(settings.ProvinceCount) + ".");
    return RecordResult::Stop;
  }
  std::int16_t& owner = world.Provinces[start].Owner;
  // ParseNations zeroed every land province's owner first, so a nonzero owner here was claimed by
  // an earlier record.
  if (owner != 0) {
    ShowError(session.ui, "Nations file: two nations with start loc:" + std::to_string(start));
    return RecordResult::Stop;
  }
  // A counted record runs at least to its technology group and a ';' after it;
  // one that ends sooner is refused before it claims its province.
  const auto fieldCount = std::count(line.begin(), line.end(), ';') + 1;
  // One more field than ';' characters: a line with four ';' has five fields.
  if (fieldCount < 5) {
    ShowError(session.ui, "Nations file syntax error!");
    return RecordResult::Stop;
  }
  const std::int8_t size = ToInt8(scanner.Next());
  if (size > 10) {
    ShowError(session.ui, "Corrupted nations file: nation with size > 10");
    return RecordResult::Stop;
  }
  // Checked after the size, so a short record whose size exceeds 10 gets the size message.
  if (fieldCount < kFirstOptionalField) {
    ShowError(session.ui, "Nations file syntax error!");
    return RecordResult::Stop;
  }
  // The start province is claimed only after every check has passed, so a refused record leaves no
  // owner behind.
  nation.OwnedProvinces[1] = start;
  nation.Size = size;
  ReadNumbers(scanner, settings, nation);
  // The owner is the slot number n, which the caller confirms as the nation's number when it
  // counts the record.
  owner = static_cast<std::int16_t>(n);
  ReadSpecifics(scanner, nation);
  return RecordResult::Counted;
}

}  // namespace

// A nonzero NationStats picks the other nations file. If the file cannot be read, the world is
// left untouched.
void ReadNations(Session& session) {
  const auto path = GamePath(session.GameDir, session.GenSettings.NationStats != 0
                                                  ? "\\Config\\TarvexGenerNationsZUD.csv"
                                                  : "\\Config\\TarvexGenerNations.csv");
  if (const auto text = ReadWholeFile(session.ui, path)) ParseNations(session, path, *text);
}

void ParseNations(Session& session, const std::filesystem::path& path, std::string_view text) {
  const TGenSettings& settings = session.GenSettings;
  World& world = session.world;
  const int provinces = LandProvinceCount(settings);
  // Owners and specifics are cleared so that every claim and bit comes from this file. The
  // specifics loop uses the previous NationsLoaded, covering the nations the last load filled.
  for (int p = 1; p <= provinces; ++p) world.Provinces[p].Owner = 0;
  for (int n = 1; n <= world.NationsLoaded; ++n) world.Nations[n].Specifics = 0;
  world.NationsLoaded = 0;

  RecordFile file(session.ui, path, text);
  // n is always NationsLoaded+1, because each counted record raises NationsLoaded by one.
  for (int n = 1; !file.AtEnd(); ++n) {
    const std::string_view line = file.NextLine();
    if (line.find(';') == std::string_view::npos) {
      // A line without ';' ends the records; ending before any nation is not
      // a nations file at all.
      if (world.NationsLoaded == 0) file.ReportFile("holds no nation.");
      return;
    }
    // The END line after a full table is no 101st nation.
    if (n > kNationCapacity && line.substr(0, line.find(';')) == "END") return;
    if (n > kNationCapacity) {
      file.ReportLine("more than " + std::to_string(kNationCapacity) +
                      " nations; the nations table holds " + std::to_string(kNationCapacity) + ".");
      return;
    }
    // A line that fails CheckLimits ends the read; the nations counted so far stay loaded.
    if (!file.CheckLimits(line)) return;
    if (ReadNationRecord(session, file, line, n) == RecordResult::Stop) return;
    ++world.NationsLoaded;
  }
  // The records end with an END line or a line without ';'; text that simply
  // runs out was cut short.
  file.ReportFile(world.NationsLoaded == 0 ? "holds no nation."
                                           : "ends without its END line: it may be truncated.");
}

}  // namespace tarvex
