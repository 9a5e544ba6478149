#include "formgener.h"

#include <QFileDialog>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

#include "gamefoldermenu.h"
#include "gamepaths.h"
#include "common/gametext.h"
#include "generationrun.h"
#include "pathcase.h"
#include "presetfile.h"
#include "qtuserinterface.h"
#include "readers.h"
#include "report/reportmenu.h"
#include "tabs.h"

namespace tarvex::ui {
namespace {

QString NativeDir(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

QString ChooseFolder(QWidget* parent, const QString& start, bool mayCreate) {
  QFileDialog dialog(parent, mayCreate ? "Backup scenario" : "Restore scenario", start);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  // Qt's own dialog offers "Create New Folder"; restoring needs an existing one.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setOption(QFileDialog::ReadOnly, !mayCreate);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

QString ChooseSettingsFile(QWidget* parent, const QString& start, bool save) {
  const QString filter = "Settings files (*.csv);;All files (*)";
  return save ? QFileDialog::getSaveFileName(parent, "Save settings as", start, filter)
              : QFileDialog::getOpenFileName(parent, "Load settings", start, filter);
}

}  // namespace

FormGener::FormGener(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), binder_(session) {
  setObjectName("FormGener");
  setWindowTitle("Tarvex Scenario Generator");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  pages_ = new QTabWidget(central);
  pages_->setObjectName("PageControl1");
  pages_->addTab(BuildProvincesTab(binder_), "Provinces");
  pages_->addTab(BuildEconomyTab(binder_), "Economy");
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

  // The map editor exists from here on: the majors text and the preview of
  // a run reach it.
  map_ = new FormMap(session_, this);
  majorsText_ = findChild<QLineEdit*>("EditMajors");
  if (majorsText_ != nullptr) majorsText_->installEventFilter(this);
  if (auto* windows = dynamic_cast<QtUserInterface*>(&session_.ui)) {
    windows->SetPreview([this](Session&) {
      const Button answer = map_->ShowPreview();
      repaint();
      return answer;
    });
  }
  basic_ = new FormBasic(this);
  choosers_.folder = [this](const QString& start, bool mayCreate) { return ChooseFolder(this, start, mayCreate); };
  choosers_.settingsFile = [this](const QString& start, bool save) { return ChooseSettingsFile(this, start, save); };
  BuildMenus();
  report_ = AddReportMenu(this, session_);
}

QAction* FormGener::Item(QMenu* menu, const char* name, const char* caption, const char* hint, bool checkable) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromUtf8(name));
  if (hint != nullptr) action->setToolTip(QString::fromUtf8(hint));
  action->setCheckable(checkable);
  return action;
}

void FormGener::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");

  QMenu* modes = bar->addMenu("&Generator Mode");
  modes->setObjectName("GeneratorMode1");
  modes->setToolTip("Select generator mode");
  modes->setToolTipsVisible(true);
  modeItems_[0] = Item(modes, "Generaderandomscenaroi1", "Generate scenario with new map", nullptr, true);
  modeItems_[1] = Item(modes, "Generatemaponly1", "Generate map only", nullptr, true);
  modeItems_[2] = Item(modes, "Generatescenarioonly1", "Generate scenario only / restore orig. map",
                       "In this mode the scenario file (.eug) is generated only, original province.csv is "
                       "automticaly restored from backup ",
                       true);
  modeItems_[0]->setChecked(true);
  for (int mode = 0; mode < 3; ++mode) {
    connect(modeItems_[static_cast<std::size_t>(mode)], &QAction::triggered, this, [this, mode] { SetMode(mode); });
  }

  generalItem_ = bar->addAction("General &settings");
  generalItem_->setObjectName("Basicsettings1");
  connect(generalItem_, &QAction::triggered, this, &FormGener::GeneralSettingsCommand);

  QMenu* stats = bar->addMenu("&Nation stats");
  stats->setObjectName("Nationstatitistics1");
  originalStatsItem_ = Item(stats, "Useoriginalstatistics1", "Use &original stats", nullptr, true);
  zudStatsItem_ = Item(stats, "UseICGstatistics1", "Use &ZUD stats", nullptr, true);
  connect(originalStatsItem_, &QAction::triggered, this, [this] { SetNationStats(0); });
  connect(zudStatsItem_, &QAction::triggered, this, [this] { SetNationStats(1); });

  QMenu* editor = bar->addMenu("Map &Editor");
  editor->setObjectName("Map1");
  enabledItem_ = Item(editor, "Enabled1", "&Enabled", nullptr, true);
  disabledItem_ = Item(editor, "Disabled1", "&Disabled", nullptr, true);
  connect(enabledItem_, &QAction::triggered, this, [this] { SetEditorEnabled(true); });
  connect(disabledItem_, &QAction::triggered, this, [this] { SetEditorEnabled(false); });
  connect(Item(editor, "Show1", "Select &Majors", nullptr, false), &QAction::triggered, this,
          &FormGener::SelectMajors);

  QMenu* file = bar->addMenu("&File");
  file->setObjectName("File1");
  file->setToolTipsVisible(true);
  connect(Item(file, "Restoreorigfiles1", "Restore &orig. files",
               "Press to get game to original state ifyou want to play some of standard scenarios.", false),
          &QAction::triggered, this, &FormGener::RestoreOrigFiles);
  connect(Item(file, "Backupscenaio1", "&Backup scenario",
               "Press to store all necessary scenario files to given folder for later play", false),
          &QAction::triggered, this, &FormGener::BackupScenarioCommand);
  connect(Item(file, "Restorescenario1", "&Restore scenario",
               "Press to restore all necessary scenario files from folder where they are backuped.", false),
          &QAction::triggered, this, &FormGener::RestoreScenarioCommand);
  file->addSeparator();
  connect(Item(file, "LoadSettings1", "Load settings...", "Load all settings from a settings file (a preset).", false),
          &QAction::triggered, this, &FormGener::LoadSettingsCommand);
  connect(Item(file, "SaveSettingsAs1", "Save settings as...",
               "Save all settings as they are now into a settings file of your choice (a preset).", false),
          &QAction::triggered, this, &FormGener::SaveSettingsCommand);
  new GameFolderMenu(*this, session_, file);
  AddHelpMenu(this, bar);
}

void FormGener::ApplyLayout(const ModeLayout& layout) {
  for (int tab = 0; tab < 5; ++tab) pages_->setTabVisible(tab, layout.tabShown[static_cast<std::size_t>(tab)]);
  static constexpr const char* kGroups[] = {"GroupBoxGoods", "GroupBoxCoT", "GroupBoxTaxation",
                                            "GroupBoxGoodsValues"};
  for (int group = 0; group < 4; ++group) {
    if (auto* box = findChild<QWidget*>(kGroups[group])) box->setVisible(layout.groupShown[static_cast<std::size_t>(group)]);
  }
  pages_->setCurrentIndex(static_cast<int>(layout.activeTab));
  for (int mode = 0; mode < 3; ++mode) modeItems_[static_cast<std::size_t>(mode)]->setChecked(mode == layout.checkedMode);
  generalItem_->setVisible(layout.generalSettingsShown);
}

void FormGener::CheckMenus() {
  enabledItem_->setChecked(session_.GenSettings.EditorEnabled);
  disabledItem_->setChecked(!session_.GenSettings.EditorEnabled);
  zudStatsItem_->setChecked(session_.GenSettings.NationStats != 0);
  originalStatsItem_->setChecked(session_.GenSettings.NationStats == 0);
}

void FormGener::ShowSettings() {
  ApplyLayout(StartupLayout(session_.GenSettings.GeneratorMode));
  CheckMenus();
  binder_.ShowSettings();
}

void FormGener::SetMode(int mode) {
  session_.GenSettings.GeneratorMode = static_cast<std::int8_t>(mode);
  ApplyLayout(CommandLayout(mode));
  if (mode == 1) OfferMapOnlyRestore(session_);
}

void FormGener::SetEditorEnabled(bool enabled) {
  session_.GenSettings.EditorEnabled = enabled;
  CheckMenus();
}

void FormGener::SetNationStats(int stats) {
  session_.GenSettings.NationStats = static_cast<std::int8_t>(stats);
  CheckMenus();
  ReadNations(session_);
  map_->SetNationListsReady(false);
}

void FormGener::RestoreOrigFiles() {
  if (RestoreOriginalFiles(session_)) close();
}

void FormGener::BackupScenarioCommand() {
  const QString folder = choosers_.folder(NativeDir(GamePath(session_.GameDir, "\\Scenarios")), true);
  if (folder.isEmpty()) return;
  BackupScenario(session_, std::filesystem::path(folder.toStdString()));
}

void FormGener::RestoreScenarioCommand() {
  const QString folder = choosers_.folder(NativeDir(GamePath(session_.GameDir, "\\Scenarios")), false);
  if (folder.isEmpty()) return;
  RestoreScenario(session_, std::filesystem::path(folder.toStdString()));
}

void FormGener::LoadSettingsCommand() {
  const QString file = choosers_.settingsFile(NativeDir(GamePath(session_.GameDir, "\\Config")), false);
  if (file.isEmpty()) return;
  LoadPresetFile(session_, std::filesystem::path(file.toStdString()));
  ShowSettings();
}

void FormGener::SaveSettingsCommand() {
  const QString file = choosers_.settingsFile(NativeDir(GamePath(session_.GameDir, "\\Config")), true);
  if (file.isEmpty()) return;
  SavePresetFile(session_, std::filesystem::path(file.toStdString()));
}

void FormGener::GeneralSettingsCommand() { basic_->Edit(session_); }

void FormGener::SelectMajors() {
  if (!map_->SelectMajors() || majorsText_ == nullptr) return;
  // Through the text's own change rule, which runs only when the text differs.
  majorsText_->setText(FromGameText(session_.GenSettings.SpecifiedMajors));
}

bool FormGener::eventFilter(QObject* watched, QEvent* event) {
  // A click into the majors text: the map editor reads its slots from the
  // text at its next showing.
  if (watched == majorsText_ && event->type() == QEvent::MouseButtonPress) map_->SetReloadMajors(true);
  return QMainWindow::eventFilter(watched, event);
}

void FormGener::Run() {
  if (!CheckGameFolderCase(session_.ui, session_.GameDir)) return;
  run_->setEnabled(false);
  const RunReport report = report_->Run();
  run_->setEnabled(true);
  if (report.end != RunEnd::Refused) seed_->setText(QString("Seed: %1").arg(report.seed));
  if (report.end == RunEnd::Quit) close();
}

}  // namespace tarvex::ui
