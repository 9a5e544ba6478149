// The game folder of the windows: asked for when the program lies in none,
// remembered for the next start, opened from the File menu and shown in the
// title; and Help > About.
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "gamefolder.h"
#include "gamepaths.h"
#include "main/formgener.h"
#include "main/gamefoldermenu.h"
#include "readers.h"
#include "tarvexversion.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::GameFolder;
using testing::TempDir;
using testing::TestSession;

QString ToQString(const fs::path& path) { return QString::fromStdString(path.string()); }

// Each test keeps its settings in a folder of its own, never the user's.
class GameFolderWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settingsDir_.isValid());
    QCoreApplication::setOrganizationName("TarvexTest");
    QCoreApplication::setApplicationName("GameFolderWindows");
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
  }
  void TearDown() override {
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    QCoreApplication::setOrganizationName({});
    QCoreApplication::setApplicationName({});
  }

  // Answers with the folders given, in turn, then cancels; keeps what it was
  // shown.
  ui::GameFolderChooser Answer(std::vector<fs::path> folders) {
    return [this, folders](QWidget*, const QString&, const QString& explanation) {
      explanations.push_back(explanation);
      const std::size_t asked = explanations.size();
      return asked <= folders.size() ? ToQString(folders[asked - 1]) : QString();
    };
  }

  QTemporaryDir settingsDir_;
  std::vector<QString> explanations;
};

TEST_F(GameFolderWindows, AStartWithoutAGameFolderAsksExplainsAndRemembersTheChoice) {
  TempDir program("tarvex-program");  // as /usr/bin: no game folder
  TempDir notAGame("tarvex-notgame");
  GameFolder game;

  EXPECT_EQ(ui::FindStartGameFolder(program.path(), Answer({notAGame.path(), game.Dir()})), game.Dir());
  ASSERT_EQ(explanations.size(), 2u);
  // What a game folder holds, and then why the first choice was none.
  for (const char* holds : {"DB", "Config", "TarvexGener.csv"}) EXPECT_TRUE(explanations[0].contains(holds)) << holds;
  EXPECT_TRUE(explanations[1].startsWith("\"" + ToQString(notAGame.path()) + "\" is no game folder."))
      << explanations[1].toStdString();

  // The next start takes the folder chosen last without asking.
  explanations.clear();
  EXPECT_EQ(ui::FindStartGameFolder(program.path(), Answer({})), game.Dir());
  EXPECT_TRUE(explanations.empty());
  EXPECT_EQ(ui::RecentGameFolders(), std::vector<fs::path>{game.Dir()});

  // Once it is a game folder no more, the user is asked again; a cancel
  // leaves nothing to open.
  game.Remove("Config/TarvexGener.csv");
  EXPECT_EQ(ui::FindStartGameFolder(program.path(), Answer({})), fs::path());
  EXPECT_EQ(explanations.size(), 1u);
}

TEST_F(GameFolderWindows, AProgramInItsGameFolderAsksNothing) {
  GameFolder game;
  GameFolder other;
  ui::RememberGameFolder(other.Dir());
  EXPECT_EQ(ui::FindStartGameFolder(game.Dir(), Answer({})), game.Dir());
  EXPECT_TRUE(explanations.empty());
}

TEST_F(GameFolderWindows, TheRecentListKeepsTheNewestFiveOnce) {
  std::vector<std::unique_ptr<TempDir>> dirs;
  for (int i = 0; i < 7; ++i) {
    dirs.push_back(std::make_unique<TempDir>("tarvex-recent"));
    ui::RememberGameFolder(dirs.back()->path());
  }
  ui::RememberGameFolder(dirs[4]->path());
  const std::vector<fs::path> expected = {dirs[4]->path(), dirs[6]->path(), dirs[5]->path(), dirs[3]->path(),
                                          dirs[2]->path()};
  EXPECT_EQ(ui::RecentGameFolders(), expected);
}

struct Window {
  explicit Window(const fs::path& dir) : t(dir) {
    LoadSettings(*t, true);
    form = std::make_unique<ui::FormGener>(*t);
    form->ShowSettings();
    form->setWindowTitle(ui::GameFolderTitle(dir));
    form->show();
  }
  TestSession t;
  std::unique_ptr<ui::FormGener> form;
};

TEST_F(GameFolderWindows, OpenGameFolderLoadsTheOtherFolderAndShowsItInTheTitleAndRecentList) {
  GameFolder first;
  GameFolder second;
  std::vector<std::string> settings = GameFolder::SettingsLines();
  for (std::string& line : settings) {
    if (line.rfind("Temperature;", 0) == 0) line = "Temperature;3;warm";
  }
  second.WriteLines("Config/TarvexGener.csv", settings);
  Window w(first.Dir());
  auto* temperature = w.form->findChild<QSlider*>("TrackBarTemperature");
  ASSERT_NE(temperature, nullptr);
  EXPECT_EQ(temperature->value(), 0);
  EXPECT_EQ(w.form->windowTitle(), "Tarvex Scenario Generator - " + ToQString(first.Dir()));

  auto* open = w.form->findChild<QAction*>("OpenGameFolder1");
  auto* menu = w.form->findChild<ui::GameFolderMenu*>("GameFolderMenu");
  auto* recent = w.form->findChild<QMenu*>("RecentGameFolders1");
  ASSERT_NE(open, nullptr);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(open->text(), "Open game folder...");
  EXPECT_FALSE(recent->isEnabled());
  menu->SetChooser(Answer({second.Dir()}));
  open->trigger();

  ASSERT_EQ(explanations.size(), 1u);
  EXPECT_EQ(w.t->GameDir, second.Dir());
  EXPECT_EQ(temperature->value(), 3);
  EXPECT_EQ(w.form->windowTitle(), "Tarvex Scenario Generator - " + ToQString(second.Dir()));
  // The new folder's first start: the backup question.
  ASSERT_FALSE(w.t.ui.boxes.empty());
  EXPECT_EQ(w.t.ui.boxes.front().text.rfind("Welcome to Tarvex Scenario Generator.", 0), 0u);
  EXPECT_TRUE(fs::is_directory(second.Path("Backup")));
  ASSERT_TRUE(recent->isEnabled());
  ASSERT_EQ(recent->actions().size(), 1);
  EXPECT_EQ(recent->actions()[0]->text(), "&1 " + ToQString(second.Dir()));

  // Back to the first through the recent list.
  ui::RememberGameFolder(first.Dir());
  ASSERT_TRUE(menu->OpenGameFolder(first.Dir()));
  EXPECT_EQ(temperature->value(), 0);
  ASSERT_EQ(recent->actions().size(), 2);
  recent->actions()[1]->trigger();
  EXPECT_EQ(w.t->GameDir, second.Dir());
  EXPECT_EQ(temperature->value(), 3);
}

// A folder opened after a run in another is a first start there: a backup
// answered No when it opens is offered once more before its first run.
TEST_F(GameFolderWindows, TheFirstRunInAnotherFolderWithoutBackupAsksForTheBackupAgain) {
  GameFolder first;
  GameFolder second;
  Window w(first.Dir());
  fs::create_directories(first.Path("Backup"));
  auto* run = w.form->findChild<QPushButton*>("SpeedButton1");
  ASSERT_NE(run, nullptr);
  QTest::mouseClick(run, Qt::LeftButton);
  ASSERT_FALSE(w.t.ui.boxes.empty());

  auto* menu = w.form->findChild<ui::GameFolderMenu*>("GameFolderMenu");
  ASSERT_NE(menu, nullptr);
  w.t.ui.Clear();
  w.t.ui.answers = {Button::No};
  ASSERT_TRUE(menu->OpenGameFolder(second.Dir()));
  ASSERT_FALSE(fs::exists(second.Path("Backup")));
  w.t.ui.Clear();
  w.t.ui.answers = {Button::Yes};
  QTest::mouseClick(run, Qt::LeftButton);
  ASSERT_FALSE(w.t.ui.boxes.empty());
  EXPECT_TRUE(w.t.ui.boxes.front().text.starts_with("Welcome to Tarvex Scenario Generator.")) << w.t.ui.boxes.front().text;
  EXPECT_TRUE(fs::is_directory(second.Path("Backup")));
}

TEST_F(GameFolderWindows, AboutShowsTheVersion) {
  GameFolder game;
  Window w(game.Dir());
  auto* about = w.form->findChild<QAction*>("About1");
  ASSERT_NE(about, nullptr);
  QString shown;
  QTimer::singleShot(0, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  about->trigger();
  EXPECT_TRUE(shown.contains(QString("Tarvex Scenario Generator ") + kTarvexVersion)) << shown.toStdString();
}

TEST_F(GameFolderWindows, RunRefusesAFolderWhoseNamesDifferOnlyInCase) {
  GameFolder game;
  game.Write("DB/province.csv", "another province table\r\n");
  Window w(game.Dir());
  const std::string before = game.Read("DB/Province.csv");
  QTest::mouseClick(w.form->findChild<QPushButton*>("SpeedButton1"), Qt::LeftButton);
  const std::vector<std::string> errors = w.t.ui.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"" + DisplayPath(game.Path("DB/Province.csv")) + "\" and \"" +
                           DisplayPath(game.Path("DB/province.csv")) + "\""),
            std::string::npos)
      << errors[0];
  EXPECT_EQ(game.Read("DB/Province.csv"), before);
  EXPECT_FALSE(fs::exists(game.Path("Scenarios/testworld.eug")));
}

}  // namespace
}  // namespace tarvex
