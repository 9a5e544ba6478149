/*
 * Builds and runs the generator's main window. The constructor creates the five settings tabs
 * through the SettingBinder, wires their controls by name and records any mismatch in problems_.
 * It then creates the map editor, the general settings dialog and the menus; BuildMenus builds
 * these from two tables whose items call the command methods. Each command writes into
 * session_.GenSettings and then refreshes the check marks or visible tabs through CheckMenus or
 * ApplyLayout, and ShowSettings does all of that at once. File and folder choices go through the
 * replaceable choosers_, and Run hands the generation to the report follower.
 */
#include "formgener.h"

#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSettings>
#include <QStatusBar>
#include <QVBoxLayout>

#include "backup.h"
#include "folderchooser.h"
#include "gamefoldermenu.h"
#include "gamepaths.h"
#include "common/gametext.h"
#include "generationrun.h"
#include "pathcase.h"
#include "presetfile.h"
#include "qtuserinterface.h"
#include "readers.h"
#include "runplan.h"
#include "report/reportmenu.h"
#include "tabs.h"
#include "windowcommands.h"

namespace tarvex::ui {
namespace {

// QSettings key holding the folder of the last preset loaded or saved.
constexpr const char* kPresetFolderKey = "presets/folder";

QString NativeDir(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// One filter serves both dialogs; the result is the chosen file, or empty when the dialog is
// cancelled.
QString ChooseSettingsFile(QWidget* parent, const QString& start, bool save) {
  const QString filter = "Settings files (*.csv);;All files (*)";
  return save ? QFileDialog::getSaveFileName(parent, "Save settings as", start, filter)
              : QFileDialog::getOpenFileName(parent, "Load settings", start, filter);
}

std::filesystem::path PathOf(const QString& file) { return std::filesystem::path(file.toStdString()); }

}  // namespace

FormGener::FormGener(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), binder_(session) {
  setObjectName("FormGener");
  setWindowTitle("Tarvex Scenario Generator");
  // A fixed frame: minimise and close, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  pages_ = new QTabWidget(central);
  pages_->setObjectName("PageControl1");
  // The order of these tabs gives the indices 0 to 4 that ApplyLayout's tabShown and activeTab
  // refer to.
  pages_->addTab(BuildProvincesTab(binder_), "Provinces");
  pages_->addTab(BuildEconomyTab(binder_), "Economy");
  // The nations tab's majors button runs the same SelectMajors as the map menu's item.
  pages_->addTab(BuildNationsTab(binder_, [this] { SelectMajors(); }), "Nations (basic)");
  pages_->addTab(BuildAdvancedTab(binder_), "Nations (advanced)");
  pages_->addTab(BuildReligionTab(binder_), "Religion");
  layout->addWidget(pages_);

  auto* bottom = new QHBoxLayout;
  progress_ = new QProgressBar(central);
  progress_->setObjectName("ProgressBarGener");
  progress_->setRange(0, 10);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  // The label is selectable, so the seed of the last run can be copied into General settings.
  seed_ = new QLabel(central);
  seed_->setObjectName("LabelSeed");
  seed_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  seed_->setToolTip("The seed of the last run: give it in General settings to make the same world again.");
  run_ = new QPushButton("Run!", central);
  run_->setObjectName("SpeedButton1");
  run_->setToolTip("Press to generate scenario according your settings.");
  connect(run_, &QPushButton::clicked, this, &FormGener::Run);
  bottom->addWidget(progress_, 1);
  bottom->addWidget(seed_);
  bottom->addWidget(run_);
  layout->addLayout(bottom);
  setCentralWidget(central);
  statusBar()->setObjectName("StatusBar1");
  statusBar()->setSizeGripEnabled(false);  // the window's size is fixed

  // Wiring runs only after every tab exists, because it looks the controls up among this window's
  // children. Each name Wire returns had no control and is added to problems_.
  problems_ = CheckDeclarations(ControlDeclarations());
  for (const std::string& name : binder_.Wire(this)) problems_.push_back("no control named " + name);

  // The map editor exists from here on: the majors text and the preview of
  // a run reach it.
  map_ = new FormMap(session_, this);
  // This is null when no control has that name; then no filter is installed and SelectMajors only
  // opens the map editor.
  majorsText_ = findChild<QLineEdit*>("EditMajors");
  if (majorsText_ != nullptr) majorsText_->installEventFilter(this);
  // The preview hook is set only when session_.ui is a QtUserInterface.
  if (auto* windows = dynamic_cast<QtUserInterface*>(&session_.ui)) {
    windows->SetPreview([this](Session&, const PreviewWorld& world) {
      const PreviewAnswer answer = map_->ShowPreview(world);
      // The main window is redrawn at once after the preview, before its answer is returned.
      repaint();
      return answer;
    });
  }
  basic_ = new FormBasic(this);
  // By default the choosers are real dialogs parented to this window; SetChoosers replaces them.
  choosers_.folder = [this](const QString& start, bool mayCreate) { return ChooseFolder(this, start, mayCreate); };
  choosers_.settingsFile = [this](const QString& start, bool save) { return ChooseSettingsFile(this, start, save); };
  BuildMenus();
  report_ = AddReportMenu(this, session_);
  // Help ends the menu bar, as on every desktop.
  AddHelpMenu(this, menuBar());
}

void FormGener::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  // One top-level menu: its object name, its caption with the & accelerator, and an optional
  // tooltip.
  struct Menu {
    const char* name;
    const char* caption;
    const char* hint;
  };
  // One entry per action. A null name makes a separator; keep, when set, receives the created
  // action so its check mark can be updated later.
  struct Item {
    const char* menu;  // nullptr: an item of the menu bar itself
    const char* name;
    const char* caption;
    const char* hint;
    bool checkable;
    QList<QKeySequence> keys;
    std::function<void()> run;
    QAction** keep;
  };
  // The bar shows these menus in this order.
  const Menu menus[] = {
      {"GeneratorMode1", "&Generator Mode", "Select generator mode"},
      {"Nationstatitistics1", "&Nation stats", nullptr},
      {"Map1", "Map &Editor", nullptr},
      {"File1", "&File", nullptr},
  };
  // Items land in their menu in table order. The single entry without a menu is General settings,
  // which is placed on the bar itself.
  const Item items[] = {
      {"GeneratorMode1", "Generaderandomscenaroi1", GeneratorModeName(0), nullptr, true, {},
       [this] { SetMode(0); }, &modeItems_[0]},
      {"GeneratorMode1", "Generatemaponly1", GeneratorModeName(1), nullptr, true, {}, [this] { SetMode(1); },
       &modeItems_[1]},
      {"GeneratorMode1", "Generatescenarioonly1", GeneratorModeName(2),
       "In this mode the scenario file (.eug) is generated only, original province.csv is automticaly restored "
       "from backup ",
       true, {}, [this] { SetMode(2); }, &modeItems_[2]},
      {nullptr, "Basicsettings1", "General &settings", nullptr, false, {}, [this] { GeneralSettingsCommand(); },
       &generalItem_},
      {"Nationstatitistics1", "Useoriginalstatistics1", "Use &original stats", nullptr, true, {},
       [this] { SetNationStats(0); }, &originalStatsItem_},
      {"Nationstatitistics1", "UseICGstatistics1", "Use &ZUD stats", nullptr, true, {}, [this] { SetNationStats(1); },
       &zudStatsItem_},
      {"Map1", "Enabled1", "&Enabled", nullptr, true, {}, [this] { SetEditorEnabled(true); }, &enabledItem_},
      {"Map1", "Disabled1", "&Disabled", nullptr, true, {}, [this] { SetEditorEnabled(false); }, &disabledItem_},
      {"Map1", "Show1", "Select &Majors", nullptr, false, {}, [this] { SelectMajors(); }, nullptr},
      {"File1", "Run1", "Run!", "Press to generate scenario according your settings.", false,
       {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)}, [this] { Run(); }, nullptr},
      {"File1", nullptr, nullptr, nullptr, false, {}, {}, nullptr},
      {"File1", "Restoreorigfiles1", "Restore &orig. files",
       "Press to get game to original state ifyou want to play some of standard scenarios.", false, {},
       [this] { RestoreOrigFiles(); }, nullptr},
      {"File1", "Backupscenaio1", "&Backup scenario",
       "Press to store all necessary scenario files to given folder for later play", false, {},
       [this] { BackupScenarioCommand(); }, nullptr},
      {"File1", "Restorescenario1", "&Restore scenario",
       "Press to restore all necessary scenario files from folder where they are backuped.", false, {},
       [this] { RestoreScenarioCommand(); }, nullptr},
      {"File1", nullptr, nullptr, nullptr, false, {}, {}, nullptr},
      {"File1", "LoadSettings1", "&Load settings...", "Load all settings from a settings file (a preset).", false,
       QKeySequence::keyBindings(QKeySequence::Open), [this] { LoadSettingsCommand(); }, nullptr},
      {"File1", "SaveSettingsAs1", "&Save settings as...",
       "Save all settings as they are now into a settings file of your choice (a preset).", false,
       QKeySequence::keyBindings(QKeySequence::Save), [this] { SaveSettingsCommand(); }, nullptr},
      {"File1", nullptr, nullptr, nullptr, false, {}, {}, nullptr},
      {"File1", "Quit1", "&Quit", "End the program.", false, QKeySequence::keyBindings(QKeySequence::Quit),
       [this] { close(); }, nullptr},
  };
  // Maps each menu's object name to the menu created, for the item lookup below.
  std::map<std::string, QMenu*> built;
  for (const Menu& m : menus) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(m.caption));
    menu->setObjectName(QString::fromUtf8(m.name));
    if (m.hint != nullptr) menu->setToolTip(QString::fromUtf8(m.hint));
    // Without this, QMenu shows no item tooltips and the hints would stay hidden.
    menu->setToolTipsVisible(true);
    built[m.name] = menu;
  }
  for (const Item& item : items) {
    QMenu* menu = item.menu != nullptr ? built[item.menu] : nullptr;
    // A separator needs a menu; every nameless entry in the table names File1.
    if (item.name == nullptr) {
      menu->addSeparator();
      continue;
    }
    QAction* action = nullptr;
    if (menu != nullptr) {
      action = menu->addAction(QString::fromUtf8(item.caption));
    } else {
      // The bar is the parent and owns this action.
      action = new QAction(QString::fromUtf8(item.caption), bar);
      // "General settings" stands on the bar between the first two menus.
      bar->insertAction(built["Nationstatitistics1"]->menuAction(), action);
    }
    action->setObjectName(QString::fromUtf8(item.name));
    if (item.hint != nullptr) action->setToolTip(QString::fromUtf8(item.hint));
    action->setCheckable(item.checkable);
    action->setShortcuts(item.keys);
    // The window's shortcuts work whichever control has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    // The functor runs in this window's context, so the connection ends when the window is
    // destroyed.
    connect(action, &QAction::triggered, this, item.run);
    // Stores the action into the member keep points at, for example modeItems_[2] for the third
    // mode item.
    if (item.keep != nullptr) *item.keep = action;
  }
  // The mode items are not an exclusive group. This default holds only until ShowSettings applies
  // the stored mode.
  modeItems_[0]->setChecked(true);

  // The game folder's items stand before Quit, which ends the File menu.
  QMenu* file = built["File1"];
  // addAction made the menu the parent of Quit, so findChild finds it there.
  QAction* quit = file->findChild<QAction*>("Quit1");
  // The game folder menu is owned by the window and appends its separator and items to File after
  // Quit; Quit is then moved back to the end.
  new GameFolderMenu(*this, session_, file);
  file->removeAction(quit);
  file->addSeparator();
  file->addAction(quit);
}

void FormGener::ApplyLayout(const ModeLayout& layout) {
  // Tabs and group boxes follow the layout's flags; a group box the window lacks is skipped.
  for (int tab = 0; tab < 5; ++tab) pages_->setTabVisible(tab, layout.tabShown[static_cast<std::size_t>(tab)]);
  static constexpr const char* kGroups[] = {"GroupBoxGoods", "GroupBoxCoT", "GroupBoxTaxation",
                                            "GroupBoxGoodsValues"};
  for (int group = 0; group < 4; ++group) {
    if (auto* box = findChild<QWidget*>(kGroups[group])) box->setVisible(layout.groupShown[static_cast<std::size_t>(group)]);
  }
  pages_->setCurrentIndex(static_cast<int>(layout.activeTab));
  // Checks only the item whose index equals layout.checkedMode, because the items do not exclude
  // each other on their own.
  for (int mode = 0; mode < 3; ++mode) modeItems_[static_cast<std::size_t>(mode)]->setChecked(mode == layout.checkedMode);
  generalItem_->setVisible(layout.generalSettingsShown);
}

// Each pair of items is set from one setting. A click toggles only the clicked item, so this still
// ends with exactly one item of each pair checked. NationStats 0 checks original stats, and any
// other value checks ZUD.
void FormGener::CheckMenus() {
  enabledItem_->setChecked(session_.GenSettings.EditorEnabled);
  disabledItem_->setChecked(!session_.GenSettings.EditorEnabled);
  zudStatsItem_->setChecked(session_.GenSettings.NationStats != 0);
  originalStatsItem_->setChecked(session_.GenSettings.NationStats == 0);
}

void FormGener::ShowSettings() {
  // Applies the start-up layout of the stored mode first, then the check marks, then the values of
  // every bound control.
  ApplyLayout(StartupLayout(session_.GenSettings.GeneratorMode));
  CheckMenus();
  binder_.ShowSettings();
}

void FormGener::SetMode(int mode) {
  session_.GenSettings.GeneratorMode = static_cast<std::int8_t>(mode);
  ApplyLayout(CommandLayout(mode));
  // For mode 1, OfferMapOnlyRestore runs with the new mode already stored in the session.
  if (mode == 1) OfferMapOnlyRestore(session_);
}

void FormGener::SetEditorEnabled(bool enabled) {
  session_.GenSettings.EditorEnabled = enabled;
  CheckMenus();
}

void FormGener::SetNationStats(int stats) {
  session_.GenSettings.NationStats = static_cast<std::int8_t>(stats);
  CheckMenus();
  // The nations are read again for the new stats, and the map editor is told its nation lists are
  // stale.
  ReadNations(session_);
  map_->SetNationListsReady(false);
  // Other nations: other tags are known.
  binder_.ShowControl("EditMajors");
}

void FormGener::RestoreOrigFiles() {
  // The window closes only when the restore reports success.
  if (RestoreOriginalFiles(session_)) close();
}

void FormGener::BackupScenarioCommand() {
  // The chooser starts in the game's Scenarios folder; true lets the user name a folder that does
  // not exist yet.
  const QString folder = choosers_.folder(NativeDir(GamePath(session_.GameDir, "\\Scenarios")), true);
  if (folder.isEmpty()) return;
  // Success is judged by the count of error boxes. If it is the same after the backup as before,
  // for example 2 and 2, no error was shown and the status bar reports the copy.
  const int errors = session_.ui.ErrorBoxesShown();
  BackupScenario(session_, PathOf(folder));
  if (session_.ui.ErrorBoxesShown() == errors) {
    statusBar()->showMessage("The scenario and its database files were copied to " + QDir::toNativeSeparators(folder));
  }
}

void FormGener::RestoreScenarioCommand() {
  // With false, only an existing folder can be chosen.
  const QString folder = choosers_.folder(NativeDir(GamePath(session_.GameDir, "\\Scenarios")), false);
  if (folder.isEmpty()) return;
  const int errors = session_.ui.ErrorBoxesShown();
  RestoreScenario(session_, PathOf(folder));
  if (session_.ui.ErrorBoxesShown() == errors) {
    statusBar()->showMessage("The scenario and its database files were restored from " +
                             QDir::toNativeSeparators(folder));
  }
}

QString FormGener::PresetFolder() const {
  const QString stored = QSettings().value(kPresetFolderKey).toString();
  // A remembered folder that no longer exists is ignored, and the game folder is used instead.
  if (!stored.isEmpty() && QDir(stored).exists()) return stored;
  return NativeDir(session_.GameDir);
}

void FormGener::RememberPresetFolder(const QString& file) {
  // Stores the folder of the file, not the file itself.
  QSettings().setValue(kPresetFolderKey, QFileInfo(file).absolutePath());
}

void FormGener::LoadSettingsCommand() {
  const QString file = choosers_.settingsFile(PresetFolder(), false);
  if (file.isEmpty()) return;
  // The folder is remembered even when the load then fails; the controls are refreshed only after
  // a successful load.
  RememberPresetFolder(file);
  if (!LoadPresetFile(session_, PathOf(file))) return;
  ShowSettings();
  statusBar()->showMessage("Settings loaded from " + QDir::toNativeSeparators(file));
}

void FormGener::SaveSettingsCommand() {
  const QString chosen = choosers_.settingsFile(PresetFolder(), true);
  if (chosen.isEmpty()) return;
  // The extension is applied before saving, so the remembered folder and the status message use
  // the path actually written.
  const std::filesystem::path path = WithSettingsExtension(PathOf(chosen));
  const QString file = QString::fromStdString(path.string());
  RememberPresetFolder(file);
  if (SavePresetFile(session_, path)) statusBar()->showMessage("Settings saved as " + QDir::toNativeSeparators(file));
}

void FormGener::GeneralSettingsCommand() { basic_->Edit(session_); }

void FormGener::SelectMajors() {
  // Nothing changes when the map editor's choice is not accepted or the window has no majors text.
  if (!map_->SelectMajors() || majorsText_ == nullptr) return;
  // Through the text's own change rule, which runs only when the text differs.
  majorsText_->setText(FromGameText(session_.GenSettings.SpecifiedMajors));
}

bool FormGener::eventFilter(QObject* watched, QEvent* event) {
  // A click into the majors text: the map editor reads its slots from the
  // text at its next showing.
  if (watched == majorsText_ && event->type() == QEvent::MouseButtonPress) map_->SetReloadMajors(true);
  // This filter never swallows the click itself; the base class decides what happens to the event.
  return QMainWindow::eventFilter(watched, event);
}

void FormGener::Run() {
  // A game folder whose file names clash by case gets no run.
  if (!CheckGameFolderCase(session_.ui, session_.GameDir)) return;
  // The first run overwrites the game's own files: while they were never
  // backed up, the start-up question comes once more.
  std::error_code ec;
  // This form of is_directory does not throw; a path that cannot be read counts as no backup, so
  // the question is asked.
  if (!ranOnce_ && !std::filesystem::is_directory(GamePath(session_.GameDir, "\\Backup"), ec)) {
    RunFirstRunBackup(session_);
  }
  // This is set whatever RunFirstRunBackup did, so the question comes at most once until
  // ForgetEarlierRuns.
  ranOnce_ = true;
  // The button stays disabled for the whole run.
  run_->setEnabled(false);
  const RunReport report = report_->Run();
  run_->setEnabled(true);
  // A refused run leaves the previous seed showing; every other ending shows this run's seed.
  if (report.end != RunEnd::Refused) seed_->setText(QString("Seed: %1").arg(report.seed));
  if (report.end == RunEnd::Quit) close();
}

}  // namespace tarvex::ui
