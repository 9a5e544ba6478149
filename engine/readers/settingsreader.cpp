#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "fileio.h"
#include "gamepaths.h"
#include "majorslots.h"
#include "readers.h"
#include "bounds.h"

namespace tarvex {
namespace {

template <typename T>
int LastIndex(std::span<T> items) {
  return static_cast<int>(items.size()) - 1;
}

// The line of every key of the key table, found in one pass over the text:
// a key's own line is the first line that starts with the key and ';'.
std::unordered_map<std::string_view, std::string_view> FindKeyLines(std::string_view text) {
  static const std::unordered_set<std::string_view> kKnown = [] {
    std::unordered_set<std::string_view> names;
    for (const SettingKey& key : SettingKeys()) names.insert(key.name);
    return names;
  }();
  std::unordered_map<std::string_view, std::string_view> lines;
  ForEachKeyLine(text, [&](std::string_view key, std::string_view line) {
    if (kKnown.contains(key)) lines.try_emplace(key, line);
  });
  return lines;
}

// Reads every key of the group; returns the keys the text lacks.
std::vector<std::string> ReadGroup(const std::unordered_map<std::string_view, std::string_view>& lines,
                                   TGenSettings& settings, int group) {
  std::vector<std::string> missing;
  for (const SettingKey& key : SettingKeys()) {
    if (key.group != group) continue;
    const auto found = lines.find(key.name);
    const std::string_view line = found == lines.end() ? std::string_view() : found->second;
    if (!ReadSettingLine(key, line, settings)) missing.push_back(key.name);
  }
  return missing;
}

std::string SettingsFileShown(const Session& session) { return DisplayPath(session.SettingsPath()); }

// A missing key silently becomes -1, true or empty, which hides a truncated
// file or a misspelt key: name them.
bool ReportMissingKeys(Session& session, const std::vector<std::string>& missing) {
  if (missing.empty()) return false;
  constexpr std::size_t kNamed = 10;
  std::string names;
  for (std::size_t i = 0; i < missing.size() && i < kNamed; ++i) names += (i ? ", " : "") + missing[i];
  if (missing.size() > kNamed) names += " and " + std::to_string(missing.size() - kNamed) + " more";
  ShowError(session.ui, "Settings file \"" + SettingsFileShown(session) + "\" lacks " +
                            std::to_string(missing.size()) + (missing.size() == 1 ? " key" : " keys") +
                            ", which take their fallback values: " + names + "." +
                            LineEndNote(session.SettingsText));
  return true;
}

// A count read from the settings file must fit its table; otherwise the
// previous value stays, so no later loop runs past a table.
bool CheckCount(Session& session, std::int16_t& count, std::int16_t previous, const char* key,
                int lo, int hi, const std::string& tableNote) {
  if (count >= lo && count <= hi) return true;
  const int refused = count;
  count = previous;
  ShowError(session.ui, "Settings file \"" + SettingsFileShown(session) + "\": " + key + " " + std::to_string(refused) + " is outside " +
                            std::to_string(lo) + ".." + std::to_string(hi) + " (" + tableNote +
                            "). The value " + std::to_string(previous) + " is kept.");
  return false;
}

}  // namespace

bool ReadSettingKey(const SettingKey& key, std::string_view text, TGenSettings& settings) {
  return ReadSettingLine(key, FindSettingsKey(text, key.name), settings);
}

bool ReadSettingLine(const SettingKey& key, std::string_view line, TGenSettings& settings) {
  std::visit(Overloaded{
                 [&](std::int8_t* v) { *v = static_cast<std::int8_t>(SettingNumber(line)); },
                 [&](std::int16_t* v) { *v = static_cast<std::int16_t>(SettingNumber(line)); },
                 [&](bool* v) { *v = SettingBool(line); },
                 [&](std::string* v) {
                   *v = key.kind == SettingKind::RawList ? SettingList(line) : SettingString(line);
                 },
                 [&](std::span<std::string> items) { SplitStringList(SettingList(line), items, LastIndex(items)); },
                 [&](std::span<std::int16_t> items) { SplitInt16List(SettingList(line), items, LastIndex(items)); },
                 [&](std::span<std::int8_t> items) { SplitInt8List(SettingList(line), items, LastIndex(items)); },
             },
             key.field(settings));
  return !line.empty();
}

bool ReadSettingsText(Session& session, std::string text, bool fullLoad) {
  session.SettingsText = std::move(text);
  auto lines = FindKeyLines(session.SettingsText);
  // A value given for a key counts before the file's own line; a value the
  // preset kept only where the file has none.
  std::vector<std::string> overrideLines;
  overrideLines.reserve(session.SettingOverrides.size() + session.PresetKeptValues.size());
  for (const auto& [key, value] : session.PresetKeptValues) {
    const SettingKey* known = FindSettingKeyInfo(key);
    if (known == nullptr || lines.contains(known->name)) continue;
    overrideLines.push_back((key + ";" + value).substr(0, kSettingsLineLimit));
    lines[known->name] = overrideLines.back();
  }
  for (const auto& [key, value] : session.SettingOverrides) {
    overrideLines.push_back((key + ";" + value).substr(0, kSettingsLineLimit));
    const SettingKey* known = FindSettingKeyInfo(key);
    if (known != nullptr) lines[known->name] = overrideLines.back();
  }

  // The groups are read before the borders: the borders need only the counts,
  // and a message about missing keys comes before what follows from them.
  TGenSettings& settings = session.GenSettings;
  const std::int16_t provinceCount = settings.ProvinceCount;
  const std::int16_t seaCount = settings.SeaCount;
  std::vector<std::string> missing;
  if (fullLoad) missing = ReadGroup(lines, settings, 1);
  const auto missingGroup2 = ReadGroup(lines, settings, 2);
  missing.insert(missing.end(), missingGroup2.begin(), missingGroup2.end());
  bool clean = !ReportMissingKeys(session, missing);
  if (fullLoad) {
    clean &= CheckCount(session, settings.ProvinceCount, provinceCount, "ProvinceCount", 1, kMaxProvinceCount,
                        "the province table holds 900 entries, 5 of them after the land provinces");
    clean &= CheckCount(session, settings.SeaCount, seaCount, "SeaCount", 0, kSeaZoneCapacity,
                        "the sea zone table holds 600 entries");
  }
  return clean;
}

bool LoadSettings(Session& session, bool fullLoad) {
  const int errorsBefore = session.ui.ErrorBoxesShown();
  const auto settingsPath = session.SettingsPath();
  std::error_code ec;
  if (!std::filesystem::exists(settingsPath, ec)) {
    ShowError(session.ui, "File " + settingsPath.filename().string() + " not found");
    return false;
  }
  if (!std::filesystem::exists(GamePath(session.GameDir, "\\Config\\TarvexGenerNations.csv"), ec)) {
    ShowError(session.ui, "File TarvexGenerNations.csv not found");
    return false;
  }
  auto text = ReadWholeFile(session.ui, settingsPath);
  if (!text) return false;
  ReadSettingsText(session, std::move(*text), fullLoad);
  if (fullLoad) ReadAdjacency(session, true);
  ReadProvinceStats(session, false, false);
  ReadNations(session);
  TGenSettings& settings = session.GenSettings;
  if (settings.IndivSizeDoubled) {
    World& world = session.world;
    for (int n = 1; n <= world.NationsLoaded; ++n) {
      TNation& nation = world.Nations[n];
      nation.Size = static_cast<std::int8_t>(ClampInt(2 * nation.Size, 1, 10));
    }
  }
  // The majors' capitals chosen on the map outlive the reload.
  PlaceChosenCapitals(session);
  return session.ui.ErrorBoxesShown() == errorsBefore;
}

std::filesystem::path Session::SettingsPath() const {
  return SettingsFile.empty() ? GamePath(GameDir, "\\Config\\TarvexGener.csv") : SettingsFile;
}

void Session::OverrideSetting(const std::string& key, const std::string& value) {
  std::erase_if(SettingOverrides, [&](const auto& entry) { return entry.first == key; });
  SettingOverrides.emplace_back(key, value);
}

}  // namespace tarvex
