// A settings file written from the settings in use (a preset): the loaded
// text with each key's value replaced, everything else kept byte for byte.
#include "presetfile.h"

#include <algorithm>
#include <unordered_map>

#include "fileio.h"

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
  std::unordered_map<std::string_view, const SettingKey*> pending;
  for (const SettingKey& key : SettingKeys()) pending.emplace(key.name, &key);

  // The value of a key's first line after the heading, as the reader finds it:
  // a list runs to the line's end, any other value to the next ';'.
  std::vector<Replacement> replacements;
  std::size_t lineEnd = text.find(kLineEnd);
  while (lineEnd != std::string::npos) {
    const std::size_t start = lineEnd + kLineEnd.size();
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
    std::size_t valueEnd = IsList(key.kind) ? line.size() : line.find(';', valueStart);
    if (valueEnd == std::string_view::npos) valueEnd = line.size();
    replacements.push_back({start + valueStart, valueEnd - valueStart, FormatSettingValue(key, session.GenSettings)});
  }

  std::string out;
  out.reserve(text.size() + 64);
  std::size_t copied = 0;
  for (const Replacement& r : replacements) {
    out.append(text, copied, r.at - copied);
    out += r.value;
    copied = r.at + r.length;
  }
  out.append(text, copied, std::string::npos);
  if (out.empty()) out = kHeading;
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

bool LoadPresetFile(Session& session, const std::filesystem::path& path) {
  session.SettingsFile = path;
  return LoadSettings(session, true);
}

}  // namespace tarvex
