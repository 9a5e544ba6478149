// The settings file: any text as Config\TarvexGener.csv on the demo world, in
// a full load and then in the reload that follows a run. The one-pass key
// search the reader uses must agree with the single-key search for every key.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "fileio.h"
#include "fuzz_support.h"
#include "settings.h"

namespace {

using namespace tarvex;

// Each input checks every eighth key, from a start its bytes choose: every key
// over a few inputs, at an eighth of the cost of all of them per input (the
// single-key search reads the whole text for each key).
constexpr std::size_t kKeyStride = 8;

std::size_t FirstCheckedKey(std::string_view text) {
  std::size_t hash = text.size();
  for (const char c : text.substr(0, 64)) hash = hash * 31 + static_cast<unsigned char>(c);
  return hash % kKeyStride;
}

void CheckKeySearch(std::string_view text) {
  static const std::unordered_map<std::string_view, std::size_t> kIndex = [] {
    std::unordered_map<std::string_view, std::size_t> index;
    for (std::size_t i = 0; i < SettingKeys().size(); ++i) index.emplace(SettingKeys()[i].name, i);
    return index;
  }();
  static std::vector<std::string_view> firstLine;
  static std::vector<bool> seen;
  firstLine.assign(SettingKeys().size(), std::string_view());
  seen.assign(SettingKeys().size(), false);
  ForEachKeyLine(text, [&](std::string_view key, std::string_view line) {
    const auto found = kIndex.find(key);
    if (found == kIndex.end() || seen[found->second]) return;
    seen[found->second] = true;
    firstLine[found->second] = line;
  });
  for (std::size_t i = FirstCheckedKey(text); i < SettingKeys().size(); i += kKeyStride) {
    const std::string& key = SettingKeys()[i].name;
    const std::string_view single = FindSettingsKey(text, key);
    // The same line of the same text: its position and length, not only its bytes.
    const std::string_view pass = firstLine[i];
    const bool same = single.empty() ? pass.empty() : single.data() == pass.data() && single.size() == pass.size();
    if (!same) {
      fuzz::Fail("key " + key + ": the one-pass search gives \"" + std::string(pass) + "\" at offset " +
                 std::to_string(pass.empty() ? -1 : pass.data() - text.data()) + ", the single-key search \"" +
                 std::string(single) + "\" at offset " +
                 std::to_string(single.empty() ? -1 : single.data() - text.data()));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::TextOf(data, size);
  CheckKeySearch(text);
  Session& session = fuzz::LoadDemoWith(std::string(text));
  fuzz::CheckLoadedTables(session, "full load of the settings");
  // A run ends with a reload over what the full load left.
  fuzz::ReloadWith(session, std::string(text));
  fuzz::CheckLoadedTables(session, "reload of the settings");
  return 0;
}
