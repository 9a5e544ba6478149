/*
 * Finds, switches and remembers the game folder the generator writes into. The recent folders are
 * stored in QSettings as a list, most recent first and capped at kRecentGameFoldersShown;
 * RememberGameFolder updates it and RecentGameFolders reads it. At start-up, FindStartGameFolder
 * tries the program's folder, then the most recent one, then asks until a game folder is chosen or
 * the dialog is cancelled. GameFolderMenu adds Open and Recent items to the File menu.
 * OpenGameFolder moves the session to another folder, resets what belonged to the old one, reloads
 * the settings and refreshes the window.
 */
#include "main/gamefoldermenu.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>

#include "backup.h"
#include "gamepaths.h"
#include "main/formgener.h"
#include "pathcase.h"
#include "readers.h"
#include "recovery.h"
#include "tarvexversion.h"

namespace tarvex::ui {
namespace {

// QSettings key of the recent folders list.
constexpr const char* kRecentKey = "GameFolders/recent";

// Through UTF-16, so a folder name in any script survives on every system.
QString ToQString(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }
std::filesystem::path ToPath(const QString& text) { return std::filesystem::path(text.toStdU16String()); }

QString Description() { return QString::fromUtf8(kGameFolderDescription); }

// The error text is the folder with native separators, followed by the description of a game
// folder.
QString NoGameFolder(const std::filesystem::path& dir) {
  return QString("\"%1\" is no game folder. ").arg(QDir::toNativeSeparators(ToQString(dir))) + Description();
}

// Declared here so FindStartGameFolder can call it before its definition further down.
std::filesystem::path AskStartGameFolder(const std::filesystem::path& programDir, const GameFolderChooser& choose);

}  // namespace

QString ChooseGameFolderInDialog(QWidget* parent, const QString& start, const QString& explanation) {
  QFileDialog dialog(parent, "Choose the game folder", start);
  dialog.setObjectName("GameFolderDialog");
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  // Only Qt's own dialog takes a line of explanation.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  // The explanation is appended as a new last row spanning all columns; if the layout is not a
  // grid, no explanation appears.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    auto* label = new QLabel(explanation, &dialog);
    label->setObjectName("GameFolderExplanation");
    label->setWordWrap(true);
    grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
  }
  // Returns empty on Cancel or when nothing was selected.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

std::vector<std::filesystem::path> RecentGameFolders() {
  std::vector<std::filesystem::path> folders;
  for (const QString& folder : QSettings().value(kRecentKey).toStringList()) folders.push_back(ToPath(folder));
  return folders;
}

// Moves dir to the front without duplicates, then trims the tail. Were the cap 3, opening D with
// [A, B, C] stored gives [D, A, B], and reopening B then gives [B, D, A].
void RememberGameFolder(const std::filesystem::path& dir) {
  QSettings settings;
  QStringList folders = settings.value(kRecentKey).toStringList();
  folders.removeAll(ToQString(dir));
  folders.prepend(ToQString(dir));
  while (folders.size() > kRecentGameFoldersShown) folders.removeLast();
  settings.setValue(kRecentKey, folders);
}

std::filesystem::path FindStartGameFolder(const std::filesystem::path& programDir, const GameFolderChooser& choose) {
  const std::filesystem::path dir = AskStartGameFolder(programDir, choose);
  // An empty result means the user cancelled, and nothing is stored.
  if (!dir.empty()) RememberGameFolder(dir);
  return dir;
}

namespace {

std::filesystem::path AskStartGameFolder(const std::filesystem::path& programDir, const GameFolderChooser& choose) {
  // The program's own folder comes first. The most recent folder is used only while it is still a
  // game folder.
  if (IsGameFolder(programDir)) return programDir;
  const std::vector<std::filesystem::path> recent = RecentGameFolders();
  if (!recent.empty() && IsGameFolder(recent.front())) return recent.front();
  QString explanation = "Tarvex Scenario Generator writes into the game's folder; choose it. " + Description();
  QString start = recent.empty() ? QDir::homePath() : ToQString(recent.front());
  for (;;) {
    // Each wrong choice reopens the dialog at that folder with the reason shown; Cancel returns an
    // empty path.
    const QString chosen = choose(nullptr, start, explanation);
    if (chosen.isEmpty()) return {};
    // cleanPath removes redundant separators and dot segments before the check.
    const std::filesystem::path dir = ToPath(QDir::cleanPath(chosen));
    if (IsGameFolder(dir)) return dir;
    explanation = NoGameFolder(dir);
    start = chosen;
  }
}

}  // namespace

QString GameFolderTitle(const std::filesystem::path& dir) {
  return "Tarvex Scenario Generator - " + QDir::toNativeSeparators(ToQString(dir));
}

// The window is the QObject parent, so this menu is destroyed with it.
GameFolderMenu::GameFolderMenu(FormGener& form, Session& session, QMenu* file)
    : QObject(&form), form_(form), session_(session) {
  setObjectName("GameFolderMenu");
  file->addSeparator();
  // These items are appended after whatever File already holds; FormGener then moves Quit behind
  // them.
  QAction* open = file->addAction("Open game folder...");
  open->setObjectName("OpenGameFolder1");
  // Ctrl+O loads a preset; the game folder takes the shifted key.
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  open->setIcon(QIcon::fromTheme("folder-open"));
  open->setToolTip("Work on the game installed in another folder. " + Description());
  connect(open, &QAction::triggered, this, &GameFolderMenu::OpenChosenGameFolder);
  recent_ = file->addMenu("Recent game folders");
  recent_->setObjectName("RecentGameFolders1");
  FillRecentMenu();
}

void GameFolderMenu::OpenChosenGameFolder() {
  QString explanation = Description();
  QString start = ToQString(session_.GameDir);
  for (;;) {
    // Same loop as at start-up, but parented to the window and starting at the current folder.
    const QString chosen = choose_(&form_, start, explanation);
    if (chosen.isEmpty()) return;
    const std::filesystem::path dir = ToPath(QDir::cleanPath(chosen));
    if (IsGameFolder(dir)) {
      OpenGameFolder(dir);
      return;
    }
    explanation = NoGameFolder(dir);
    start = chosen;
  }
}

bool GameFolderMenu::OpenGameFolder(const std::filesystem::path& dir) {
  // A recent entry may no longer be a game folder. In that case an error box is shown and the
  // session stays on the old folder.
  if (!IsGameFolder(dir)) {
    QMessageBox::critical(&form_, "Error", NoGameFolder(dir));
    return false;
  }
  // GameDir changes first, because every step below works on the session's folder.
  session_.GameDir = dir;
  // A preset or --settings file, and the capitals chosen on its map, belonged
  // to the folder left behind.
  session_.SettingsFile.clear();
  session_.PresetKeptValues.clear();
  session_.ChosenCapitals.clear();
  // What a start does in a game folder: finish a commit a killed run left
  // there; a folder whose names clash is loaded for the user to see but gets
  // no backup, and no run (see Run).
  RecoverInterruptedCommit(session_);
  // The first-run backup happens only when the case check passes.
  if (CheckGameFolderCase(session_.ui, dir)) RunFirstRunBackup(session_);
  // The next Run asks the backup question again while this folder has no backup.
  form_.ForgetEarlierRuns();
  LoadSettings(session_, true);
  // The map editor must rebuild its nation lists and reread the majors for the new folder.
  form_.mapEditor()->SetNationListsReady(false);
  form_.mapEditor()->SetReloadMajors(true);
  form_.ShowSettings();
  form_.setWindowTitle(GameFolderTitle(dir));
  // Remembering and then refilling moves this folder to the top of the Recent menu.
  RememberGameFolder(dir);
  FillRecentMenu();
  return true;
}

void GameFolderMenu::FillRecentMenu() {
  recent_->clear();
  const std::vector<std::filesystem::path> folders = RecentGameFolders();
  for (std::size_t i = 0; i < folders.size(); ++i) {
    const std::filesystem::path dir = folders[i];
    // The &1, &2 and following prefixes give keyboard accelerators, numbered from 1.
    QAction* item = recent_->addAction(QString("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(ToQString(dir))));
    item->setObjectName(QString("RecentGameFolder%1").arg(i + 1));
    // dir is captured by value, so each item keeps opening its own folder after the loop ends.
    connect(item, &QAction::triggered, this, [this, dir] { OpenGameFolder(dir); });
  }
  // When the list is empty, the menu is disabled rather than hidden.
  recent_->setEnabled(!folders.empty());
}

void AddHelpMenu(QWidget* parent, QMenuBar* bar) {
  QMenu* help = bar->addMenu("&Help");
  help->setObjectName("Help1");
  QAction* about = help->addAction("&About Tarvex Scenario Generator");
  about->setObjectName("About1");
  about->setIcon(QIcon::fromTheme("help-about"));
  // The parent is the connection's context, so the lambda is dropped when the parent is destroyed.
  QObject::connect(about, &QAction::triggered, parent, [parent] {
    QMessageBox::about(parent, "About Tarvex Scenario Generator",
                       QString("<h3>Tarvex Scenario Generator %1</h3>"
                               "<p>Generates a random world and scenario for a historical grand-strategy game "
                               "and writes them into the game's folder.</p>")
                           .arg(kTarvexVersion));
  });
}

}  // namespace tarvex::ui
