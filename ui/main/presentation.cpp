/*
 * Helpers behind the settings tabs: the layout for each mode, the religion balance, nation sizes
 * under size doubling, hint and value texts, year parsing and the check of the majors text. They
 * change only the TGenSettings and World passed in.
 */
#include "presentation.h"

#include <cstdlib>

#include "bounds.h"
#include "fileio.h"

namespace tarvex::ui {

// Starts from CommandLayout; at startup, mode 1 also shows the general settings and mode 2 also
// hides the Religion tab.
ModeLayout StartupLayout(int mode) {
  ModeLayout layout = CommandLayout(mode);
  if (mode == 1) layout.generalSettingsShown = true;
  if (mode == 2) layout.tabShown[static_cast<std::size_t>(SettingsTab::Religion)] = false;
  return layout;
}

ModeLayout CommandLayout(int mode) {
  ModeLayout layout;
  switch (mode) {
    case 1:
      layout.activeTab = SettingsTab::Provinces;
      layout.tabShown = {true, true, false, false, false};
      layout.groupShown = {true, false, false, false};
      layout.generalSettingsShown = false;
      layout.checkedMode = 1;
      break;
    case 2:
      layout.tabShown = {false, true, true, true, true};
      layout.groupShown = {false, true, false, false};
      layout.checkedMode = 2;
      break;
    case 0: break;
    default:
      // An unknown mode keeps the initial layout, and no mode carries the
      // check mark: "Run!" refuses it.
      layout.checkedMode = -1;
      break;
  }
  return layout;
}

// Slots 1 to 6 are the religion sliders and slot 0 is the pagan count, which gets what they leave
// of ProvinceCount + 1. When that is not positive, pagan is set to 0 and the moved slider is cut
// back. With ProvinceCount 100, other religions 60 and the slider set to 50, pagan would be -9, so
// the slider keeps 41. An item outside 1..6 stores nothing.
int BalanceReligions(TGenSettings& s, int item, int position) {
  if (item < 1 || item > 6) return position;
  auto& prob = s.ReligProb;
  prob[static_cast<std::size_t>(item)] = static_cast<std::int16_t>(position);
  int sum = 0;
  for (int i = 1; i <= 6; ++i) sum += prob[static_cast<std::size_t>(i)];
  prob[0] = static_cast<std::int16_t>(ClampInt(s.ProvinceCount - sum + 1, 0, kPaganSliderMax));
  if (prob[0] <= 0) {
    prob[0] = 0;
    const int others = sum - prob[static_cast<std::size_t>(item)];
    prob[static_cast<std::size_t>(item)] =
        static_cast<std::int16_t>(ClampInt(s.ProvinceCount - prob[0] - others + 1, 0, kReligionSliderMax));
  }
  return prob[static_cast<std::size_t>(item)];
}

// Runs only on a change, doubling or halving each loaded nation's Size within 1..10; halving
// truncates, so 7 becomes 10 and then 5.
void SwitchSizeDoubling(World& world, bool wasOn, bool isOn) {
  if (wasOn == isOn) return;
  for (int n = 1; n <= world.LoadedNations(); ++n) {
    TNation& nation = world.Nations[static_cast<std::size_t>(n)];
    const int size = isOn ? nation.Size * 2 : nation.Size / 2;
    nation.Size = static_cast<std::int8_t>(ClampInt(size, 1, 10));
  }
}

// Values 1 to 5 give a distance of (1 << value) / 2, that is 1, 2, 4, 8 or 16.
std::string StartLocationHint(int value, bool atStartup) {
  if (value <= 0) return "Starting provinces are historical";
  if (value >= 6) return "Starting provinces are random";
  const std::string prefix = atStartup ? "Starting provinces are slightly randomized, distance = "
                                       : "Starting provinces are slightly randomized, average distance from orig. loc. = ";
  return prefix + std::to_string((1 << value) / 2);
}

int GoldMinesShown(int position) { return position * 100 / 105; }

// Shows value times 1.5 through integer tenths: 3 gives 45 tenths, shown as "4", the separator,
// then "5"; 2 gives 30, shown as "3".
std::string ArmyStrength(int value, char decimalSeparator) {
  const int tenths = value * 15;
  std::string text = std::to_string(tenths / 10);
  if (tenths < 0 && tenths / 10 == 0) text = "-0";
  if (tenths % 10 != 0) text += decimalSeparator + std::to_string(std::abs(tenths % 10));
  return text;
}

// Accepts an optional sign and one to six digits, else returns the fallback. "+1492" gives 1492,
// while "99999" passes the digit check and falls back at the int16 range check.
std::int16_t YearFromText(const std::string& text, std::int16_t fallback) {
  const std::string_view trimmed = Trim(text);
  const std::size_t digits = !trimmed.empty() && (trimmed[0] == '-' || trimmed[0] == '+') ? 1 : 0;
  if (digits == trimmed.size() || trimmed.size() - digits > 6 ||
      trimmed.find_first_not_of("0123456789", digits) != std::string_view::npos) {
    return fallback;
  }
  const std::int64_t value = ParseInteger(trimmed);
  if (value < -32768 || value > 32767) return fallback;
  return static_cast<std::int16_t>(value);
}

// Every field counts toward the eight, empty ones too, though only non-empty tags are reported. In
// ";;;;;;;;ABC", ABC is field 8 and counts as unused even when a loaded nation has that tag.
std::vector<std::string> UnusedMajorTags(const std::string& specified, const World& world) {
  // The run takes at most eight fields of the text, split at ';'.
  constexpr int kFieldsRead = 8;
  std::vector<std::string> unused;
  std::size_t start = 0;
  int field = 0;
  while (start <= specified.size()) {
    const std::size_t end = std::min(specified.find(';', start), specified.size());
    const std::string tag = specified.substr(start, end - start);
    if (!tag.empty()) {
      bool known = false;
      for (int n = 1; n <= world.LoadedNations() && !known; ++n) {
        known = world.Nations[static_cast<std::size_t>(n)].Tag == tag;
      }
      if (!known || field >= kFieldsRead) unused.push_back(tag);
    }
    ++field;
    start = end + 1;
  }
  return unused;
}

}  // namespace tarvex::ui
