#include "windowcommands.h"

#include <algorithm>

#include "filecopies.h"
#include "fileio.h"
#include "gamepaths.h"
#include "bounds.h"
#include "writers.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += "\r\n" + name;
  return text;
}

// Each named file from one folder to another, replacing.
std::vector<FileCopy> CopiesOf(const fs::path& from, const fs::path& to, const std::vector<const char*>& names) {
  std::vector<FileCopy> copies;
  for (const char* name : names) copies.push_back({from / name, to / name, name});
  return copies;
}

// Copies all present files together; false, after an error box naming the
// files that were not copied, when any was missing or the copies failed.
bool CopyAndReport(Session& session, const std::string& what, const fs::path& folder,
                   const std::vector<FileCopy>& copies) {
  const CopyOutcome outcome = CopyTogether(session.GameDir, copies);
  const std::vector<std::string> notCopied = NotCopied(copies, outcome);
  if (notCopied.empty()) return true;
  ShowError(session.ui, what + " " + DisplayPath(folder) + ":" + Joined(notCopied) + CopyOutcomeNote(outcome));
  return false;
}

// The scenario file the scenario commands copy from `folder`: its own name
// when the folder holds it, else Random.eug when the folder holds that, else
// the own name (reported missing). A name that would leave its folder is
// never used, on either side.
std::string ScenarioFileOf(const Session& session, const fs::path& folder) {
  const std::string& name = session.GenSettings.ScenarioFileName;
  std::vector<std::string> names;
  if (ScenarioFileNameProblem(name).empty()) names.push_back(name + ".eug");
  names.emplace_back("Random.eug");
  std::error_code ec;
  for (const std::string& candidate : names) {
    if (fs::exists(folder / candidate, ec)) return candidate;
  }
  return names.front();
}

// The database files in the order the scenario commands copy them.
const std::vector<const char*> kScenarioCopyOrder = {"DiplomaticMatrix.csv", "Province.csv", "Colonists.csv",
                                                     "Traders.csv",          "Revolt.csv",   "Revolt.txt",
                                                     "tax_stab.csv",         "Goods.csv"};

}  // namespace

const std::array<const char*, 8> kDatabaseFileNames = {"Province.csv", "DiplomaticMatrix.csv", "Colonists.csv",
                                                       "Traders.csv",  "Revolt.csv",           "Revolt.txt",
                                                       "tax_stab.csv", "Goods.csv"};

bool RestoreOriginalFiles(Session& session) {
  const fs::path backup = GamePath(session.GameDir, "\\Backup");
  const fs::path db = GamePath(session.GameDir, "\\DB");
  // Saying they were restored when they were not would send the player into
  // a standard scenario with generated tables.
  if (!CopyAndReport(session, "These files could not be restored from", backup,
                     CopiesOf(backup, db, {kDatabaseFileNames.begin(), kDatabaseFileNames.end()}))) {
    return false;
  }
  return ShowBox(session.ui, BoxKind::Confirm,
                 "Original files: Province.csv, DiplomaticMatrix.csv, Colonists.csv, Traders.csv,\r\n"
                 "Revolt.csv, Revolt.txt, Goods.csv and tax_stab.csv were restored from backup\r\n"
                 "Do you want to quit ?",
                 {Button::Ok, Button::Cancel}) == Button::Ok;
}

void OfferMapOnlyRestore(Session& session) {
  if (!AskYesNo(session.ui, "Do you want to restore orig. files: DiplomaticMatrix.csv, Colonists.csv, "
                            "Traders.csv, Revolt.csv and Revolt.txt?")) {
    return;
  }
  const fs::path backup = GamePath(session.GameDir, "\\Backup");
  CopyAndReport(session, "These files could not be restored from", backup,
                CopiesOf(backup, GamePath(session.GameDir, "\\DB"),
                         {"DiplomaticMatrix.csv", "Colonists.csv", "Traders.csv", "Revolt.csv", "Revolt.txt"}));
}

void BackupScenario(Session& session, const fs::path& folder) {
  const fs::path scenarios = GamePath(session.GameDir, "\\Scenarios");
  const std::string name = ScenarioFileOf(session, scenarios);
  std::vector<FileCopy> copies = {{scenarios / name, folder / name, name}};
  const auto database = CopiesOf(GamePath(session.GameDir, "\\DB"), folder, kScenarioCopyOrder);
  copies.insert(copies.end(), database.begin(), database.end());
  CopyAndReport(session, "These files could not be copied to", folder, copies);
}

void RestoreScenario(Session& session, const fs::path& folder) {
  const fs::path scenarios = GamePath(session.GameDir, "\\Scenarios");
  const std::string name = ScenarioFileOf(session, folder);
  std::error_code ec;
  if (!fs::exists(folder / name, ec)) {
    ShowError(session.ui, "No scenario found in: " + folder.string());
    return;
  }
  // The scenario and its tables go in together.
  std::vector<FileCopy> copies = {{folder / name, scenarios / name, name}};
  const auto database = CopiesOf(folder, GamePath(session.GameDir, "\\DB"), kScenarioCopyOrder);
  copies.insert(copies.end(), database.begin(), database.end());
  CopyAndReport(session, "These files could not be restored from", folder, copies);
}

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
    default: break;  // mode 0, and any unknown mode keeps the initial layout
  }
  return layout;
}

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

void SwitchSizeDoubling(World& world, bool wasOn, bool isOn) {
  if (wasOn == isOn) return;
  for (int n = 1; n <= world.LoadedNations(); ++n) {
    TNation& nation = world.Nations[static_cast<std::size_t>(n)];
    const int size = isOn ? nation.Size * 2 : nation.Size / 2;
    nation.Size = static_cast<std::int8_t>(ClampInt(size, 1, 10));
  }
}

std::string StartLocationHint(int value, bool atStartup) {
  if (value <= 0) return "Starting provinces are historical";
  if (value >= 6) return "Starting provinces are random";
  const std::string prefix = atStartup ? "Starting provinces are slightly randomized, distance = "
                                       : "Starting provinces are slightly randomized, average distance from orig. loc. = ";
  return prefix + std::to_string((1 << value) / 2);
}

int GoldMinesShown(int position) { return position * 100 / 105; }

std::string ArmyStrength(int value, char decimalSeparator) {
  const int tenths = value * 15;
  std::string text = std::to_string(tenths / 10);
  if (tenths < 0 && tenths / 10 == 0) text = "-0";
  if (tenths % 10 != 0) text += decimalSeparator + std::to_string(std::abs(tenths % 10));
  return text;
}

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

}  // namespace tarvex
