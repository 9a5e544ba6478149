// What the main window's commands and controls do beyond storing a value:
// the file commands of its menu, the layout each generator mode gives it, the
// religion balancing, the size doubling and the worded hints. The windows
// call these; they hold no such rules of their own.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "session.h"

namespace tarvex {

// The eight database files of the game, as the backup holds them.
extern const std::array<const char*, 8> kDatabaseFileNames;

// The file commands copy their files together (filecopies.h): a file whose
// source is missing is named and the others are copied; any other failure
// names the files and copies none.

// "Restore orig. files": copies the eight files from Backup\ over DB\. When all
// were restored, asks whether to quit and returns true on OK; otherwise names
// the files that could not be restored in an error box and returns false.
bool RestoreOriginalFiles(Session& session);

// The question of the "Generate map only" command, and on Yes the copies of
// five files from Backup\ over DB\ (an error box names any that failed).
void OfferMapOnlyRestore(Session& session);

// "Backup scenario": the scenario file (or Random.eug when Scenarios\ lacks
// it) and the eight database files into `folder`; an error box names what
// could not be copied.
void BackupScenario(Session& session, const std::filesystem::path& folder);

// "Restore scenario": the scenario file (or Random.eug when `folder` lacks
// it) into Scenarios\ together with the eight database files into DB\;
// without either scenario file an error box and nothing else. An error box
// names the database files that could not be copied.
void RestoreScenario(Session& session, const std::filesystem::path& folder);

// The main window's tabs and the groups of its "Economy" tab, in order.
enum class SettingsTab { Provinces, Economy, NationsBasic, NationsAdvanced, Religion };
enum class EconomyGroup { Goods, CentersOfTrade, Taxation, GoodsValues };

struct ModeLayout {
  SettingsTab activeTab = SettingsTab::NationsBasic;
  std::array<bool, 5> tabShown{true, true, true, true, true};
  std::array<bool, 4> groupShown{true, true, true, true};
  bool generalSettingsShown = true;
  int checkedMode = 0;  // the mode whose menu item carries the check mark
};

// The layout start-up gives a mode (an unknown mode keeps the initial
// layout), and the one a mode command gives: they differ on purpose for the
// "Religion" tab in mode 2 and the "General settings" item in mode 1.
ModeLayout StartupLayout(int mode);
ModeLayout CommandLayout(int mode);

inline constexpr int kPaganSliderMax = 824;
inline constexpr int kReligionSliderMax = 200;

// A religion slider (item 1..6 of ReligProb) moved to `position`: stores it,
// gives the pagan item what is left (0..824) and, when nothing is left, pulls
// the moved item back to the room there is (0..200). Returns the moved
// slider's final position.
int BalanceReligions(TGenSettings& settings, int item, int position);

// "Double size" switched: doubles (off to on) or halves (on to off) every
// loaded nation's size, kept within 1..10.
void SwitchSizeDoubling(World& world, bool wasOn, bool isOn);

// The starting-location slider's hint for value v; start-up words the
// distance differently from a move by the user.
std::string StartLocationHint(int value, bool atStartup);

// The gold mines slider's position as the hint and scale read it (0..100).
int GoldMinesShown(int position);

// value x 1.5 in its shortest decimal form with the given separator.
std::string ArmyStrength(int value, char decimalSeparator);

// Text of a year box as the dialog stores it: the whole number it holds, or
// the fallback when it holds none (or one a 16-bit year cannot hold).
std::int16_t YearFromText(const std::string& text, std::int16_t fallback);

}  // namespace tarvex
