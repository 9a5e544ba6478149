// A settings file written from the settings in use (a preset): the loaded
// text with each key's value replaced, everything else kept byte for byte.
#include "presetfile.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "fileio.h"
#include "gamepaths.h"

namespace tarvex {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeading = "Key;Value;Comment";

bool IsList(SettingKind kind) {
  return kind == SettingKind::RawList || kind == SettingKind::StringList || kind == SettingKind::Int16List ||
         kind == SettingKind::Int8List;
}

struct Replacement {
  std::size_t at;
  std::size_t length;
  std::string value;
};

}  // namespace

std::string BuildPresetText(const Session& session) {
  const std::string& text = session.SettingsText;
  // Each key not yet seen. A key is erased at its first line, so a later duplicate line of it is
  // copied unchanged, and the keys still left at the end are appended.
  std::unordered_map<std::string_view, const SettingKey*> pending;
  for (const SettingKey& key : SettingKeys()) pending.emplace(key.name, &key);

  // The value of a key's first line after the heading, as the reader finds it:
  // a list runs to the line's end, any other value to the next ';'.
  std::vector<Replacement> replacements;
  std::size_t lineEnd = text.find(kLineEnd);
  // The scan starts after the first CR LF, so the heading line is never searched; a text with no
  // CR LF gets no replacements and keeps its single line.
  while (lineEnd != std::string::npos) {
    const std::size_t start = lineEnd + kLineEnd.size();
    // lineEnd advances before any continue below, so a skipped line cannot stall the loop.
    lineEnd = text.find(kLineEnd, start);
    const std::size_t end = lineEnd == std::string::npos ? text.size() : lineEnd;
    const std::string_view line(text.data() + start, end - start);
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos) continue;
    const auto found = pending.find(line.substr(0, semicolon));
    if (found == pending.end()) continue;
    const SettingKey& key = *found->second;
    pending.erase(found);
    const std::size_t valueStart = semicolon + 1;
    // Example: for a non-list line "Seed;42;note", valueStart is 5 and valueEnd 7, so only "42" is
    // replaced and ";note" is kept; a list key's value takes the whole rest of the line.
    std::size_t valueEnd = IsList(key.kind) ? line.size() : line.find(';', valueStart);
    if (valueEnd == std::string_view::npos) valueEnd = line.size();
    replacements.push_back({start + valueStart, valueEnd - valueStart, FormatSettingValue(key, session.GenSettings)});
  }

  std::string out;
  out.reserve(text.size() + 64);
  std::size_t copied = 0;
  // Replacements were found scanning forward, so their offsets rise and each append copies the
  // untouched bytes between two values.
  for (const Replacement& r : replacements) {
    out.append(text, copied, r.at - copied);
    out += r.value;
    copied = r.at + r.length;
  }
  out.append(text, copied, std::string::npos);
  // An empty text gets the heading, so an appended key never lands on the first line, which the
  // reader skips.
  if (out.empty()) out = kHeading;
  // The closing CR LF puts the first appended key on a line of its own.
  if (!out.ends_with(kLineEnd)) out += kLineEnd;
  // Keys the text lacks come last, in the key table's order.
  for (const SettingKey& key : SettingKeys()) {
    if (!pending.contains(key.name)) continue;
    out += key.name + ";" + FormatSettingValue(key, session.GenSettings);
    out += kLineEnd;
  }
  return out;
}

bool SavePresetFile(Session& session, const std::filesystem::path& path) {
  return WriteWholeFile(session.ui, path, BuildPresetText(session), false);
}

std::filesystem::path WithSettingsExtension(std::filesystem::path path) {
  // "mine" becomes "mine.csv", while "mine.txt" and an empty path are returned unchanged.
  if (!path.empty() && path.extension().empty()) path += ".csv";
  return path;
}

std::string PresetProblem(const Session& session, const std::filesystem::path& path, std::string_view text) {
  std::error_code ec;
  const auto db = GamePath(session.GameDir, "\\DB");
  // When either folder cannot be checked, ec is set and equivalent gives false, so this test
  // passes.
  if (std::filesystem::equivalent(path.parent_path(), db, ec)) return "it is one of the game's own tables";
  if (Trim(text).empty()) return "it is empty";
  // The reader never looks at the first line: a key there would be lost.
  const std::string_view first = text.substr(0, text.find(kLineEnd));
  const std::size_t semicolon = first.find(';');
  if (semicolon != std::string_view::npos && FindSettingKeyInfo(first.substr(0, semicolon)) != nullptr) {
    return "its first line is a setting, where a settings file has its heading";
  }
  std::size_t found = 0;
  for (const SettingKey& key : SettingKeys()) {
    if (!FindSettingsKey(text, key.name).empty()) ++found;
  }
  // Doubling avoids a division: with 40 keys, 19 found is refused and 20 accepted.
  if (found * 2 < SettingKeys().size()) {
    return "it holds " + std::to_string(found) + " of the " + std::to_string(SettingKeys().size()) +
           " settings keys";
  }
  return {};
}

bool LoadPresetFile(Session& session, const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    ShowError(session.ui, "File " + path.filename().string() + " not found");
    return false;
  }
  const auto text = ReadWholeFile(session.ui, path);
  if (!text) return false;
  if (const std::string problem = PresetProblem(session, path, *text); !problem.empty()) {
    ShowError(session.ui, "\"" + DisplayPath(path) + "\" is not a settings file: " + problem +
                              ". The settings in use are kept.");
    return false;
  }

  // Keys the preset lacks keep their current values, at this load and every
  // later one (the reload after a run reads the preset again).
  std::vector<std::string> kept;
  // The current values are formatted before LoadSettings changes GenSettings.
  std::vector<std::pair<std::string, std::string>> keptValues;
  for (const SettingKey& key : SettingKeys()) {
    if (!FindSettingsKey(*text, key.name).empty()) continue;
    kept.push_back(key.name);
    keptValues.emplace_back(key.name, FormatSettingValue(key, session.GenSettings));
  }
  // A mode the window cannot show would leave its menu and "Run!" at odds.
  const std::int64_t mode = SettingNumber(FindSettingsKey(*text, "GeneratorMode"));
  // A missing GeneratorMode is already listed by the loop above; only a value given outside 0 to 2
  // is noted here, e.g. 5.
  const bool modeKept = !FindSettingsKey(*text, "GeneratorMode").empty() && (mode < 0 || mode > 2);
  if (modeKept) kept.push_back("GeneratorMode (" + std::to_string(mode) + " is no generator mode)");

  // Everything the load may change is saved first, including the world, which the load rebuilds
  // from the tables, so a failed load can put all of it back.
  const TGenSettings settingsBefore = session.GenSettings;
  const std::string textBefore = session.SettingsText;
  const std::filesystem::path fileBefore = session.SettingsFile;
  // The moved-from member is given the new values right after.
  auto keptBefore = std::move(session.PresetKeptValues);
  const auto world = std::make_unique<World>(session.world);
  session.SettingsFile = path;
  session.PresetKeptValues = std::move(keptValues);
  const bool loaded = LoadSettings(session, true);
  if (!loaded) {
    session.GenSettings = settingsBefore;
    session.SettingsText = textBefore;
    session.SettingsFile = fileBefore;
    session.PresetKeptValues = std::move(keptBefore);
    session.world = *world;
    ShowError(session.ui, "The settings of \"" + DisplayPath(path) + "\" were not loaded. The settings in use are kept.");
    return false;
  }
  // The out-of-range mode read from the file is replaced by the one in use before the load.
  if (modeKept) session.GenSettings.GeneratorMode = settingsBefore.GeneratorMode;
  if (!kept.empty()) {
    std::string names;
    // The names are joined by ", " with none before the first.
    for (std::size_t i = 0; i < kept.size(); ++i) names += (i ? ", " : "") + kept[i];
    ShowInformation(session.ui, "\"" + DisplayPath(path) + "\" lacks " + std::to_string(kept.size()) +
                                    (kept.size() == 1 ? " setting, which keeps" : " settings, which keep") +
                                    " the value in use: " + names + ".");
  }
  return true;
}

}  // namespace tarvex
