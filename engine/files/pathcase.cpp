#include "pathcase.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "gamepaths.h"

namespace tarvex {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return LowerAscii(c); });
  return lower;
}

// The names of the entries of `dir`; none when it cannot be listed. A name
// the system cannot convert (possible on Windows only) is left out: it cannot
// be one of the game's ASCII names.
std::vector<std::string> EntryNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    try {
      names.push_back(it->path().filename().string());
    } catch (const std::exception&) {
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The game folder's own folders, as the tool spells them.
constexpr std::string_view kGameFolders[] = {"Config", "DB", "Backup", "Scenarios"};

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::filesystem::path ResolveEntry(const std::filesystem::path& dir, std::string_view name, bool& found) {
  std::filesystem::path exact = dir / std::filesystem::path(std::string(name));
  std::error_code ec;
  // A dangling link exists too: its own spelling is the one to use.
  found = std::filesystem::exists(std::filesystem::symlink_status(exact, ec));
  if (found) return exact;
  std::string match;
  int matches = 0;
  for (const std::string& entry : EntryNames(dir)) {
    if (SameIgnoringCase(entry, name)) {
      match = entry;
      ++matches;
    }
  }
  // Several matches are a clash that CheckGameFolderCase refuses; none is a
  // file still to be made, under the tool's own spelling.
  if (matches != 1) return exact;
  found = true;
  return dir / std::filesystem::path(match);
}

std::filesystem::path EntryIn(const std::filesystem::path& dir, std::string_view name) {
  bool found = false;
  return ResolveEntry(dir, name, found);
}

std::vector<CaseClash> FindCaseClashes(const std::filesystem::path& dir, const std::vector<std::string_view>& names) {
  std::vector<std::string> entries = EntryNames(dir);
  if (!names.empty()) {
    std::erase_if(entries, [&names](const std::string& entry) {
      return std::none_of(names.begin(), names.end(),
                          [&entry](std::string_view name) { return SameIgnoringCase(entry, name); });
    });
  }
  // Sorted by their lower-case form, names that differ only in case stand
  // side by side; each further one pairs with the first of its group.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const std::string& a, const std::string& b) { return LowerAscii(a) < LowerAscii(b); });
  std::vector<CaseClash> clashes;
  std::size_t first = 0;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    if (SameIgnoringCase(entries[first], entries[i])) {
      clashes.push_back({dir / entries[first], dir / entries[i]});
    } else {
      first = i;
    }
  }
  return clashes;
}

bool CheckGameFolderCase(UserInterface& ui, const std::filesystem::path& gameDir) {
  std::vector<CaseClash> clashes =
      FindCaseClashes(gameDir, std::vector<std::string_view>(std::begin(kGameFolders), std::end(kGameFolders)));
  for (const std::string_view folder : kGameFolders) {
    const std::vector<CaseClash> inner = FindCaseClashes(GamePath(gameDir, "\\" + std::string(folder)));
    clashes.insert(clashes.end(), inner.begin(), inner.end());
  }
  if (clashes.empty()) return true;
  std::string text = "The game folder holds names that differ only in case:";
  for (const CaseClash& clash : clashes) {
    text += "\n\"" + DisplayPath(clash.first) + "\" and \"" + DisplayPath(clash.second) + "\"";
  }
  text +=
      "\nThe game sees only one of each pair, and the tool cannot tell which. Rename or remove one of each "
      "pair; until then the tool generates nothing.";
  ShowError(ui, text);
  return false;
}

}  // namespace tarvex
