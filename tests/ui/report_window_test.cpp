// The Report window as a user meets it: the menu items, the window that
// follows each run, and what its charts and tables show against the files
// the run wrote.
#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "gamefolder.h"
#include "main/formgener.h"
#include "readers.h"
#include "report/formreport.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::TestSession;
using ui::FormGener;

constexpr const char* kFollowKey = "report/showAfterEachRun";

// The remembered check lives in a settings file of the test's own.
void UseOwnSettings(const fs::path& dir) {
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(dir.string()));
  QCoreApplication::setOrganizationName("TarvexReportWindowTest");
  QSettings().remove(kFollowKey);
}

// A copy of the demo folder and the main window on it, every run in mode 0
// with the closing question answered Cancel.
struct Window {
  Window() : dir("tarvex-reportwindow"), game(Copy(dir.path())), t(game) {
    UseOwnSettings(dir.path());
    t->OverrideSetting("EditorEnabled", "0");
    LoadSettings(*t, true);
    form = std::make_unique<FormGener>(*t);
    form->ShowSettings();
    form->show();
  }
  static fs::path Copy(const fs::path& root) {
    fs::copy(TARVEX_DEMO_DIR, root / "game", fs::copy_options::recursive);
    return root / "game";
  }
  template <typename T>
  T* Find(const char* name) const {
    T* widget = form->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  void RunWithSeed(std::uint32_t seed) {
    t->FixedSeed = seed;
    t.ui.answers = {Button::Cancel};
    auto* run = Find<QWidget>("SpeedButton1");
    QTest::mouseClick(run, Qt::LeftButton);
  }
  ui::FormReport* Report() const { return Find<ui::FormReport>("FormReport"); }
  void Select(const QString& title) const {
    auto* list = Find<QListWidget>("ListReportSections");
    const auto items = list->findItems(title, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << title.toStdString();
    list->setCurrentItem(items.front());
  }
  // How many land provinces of the written province table hold each value of a column.
  std::map<QString, int> ProvinceColumn(int column) const {
    std::ifstream file(game / "DB" / "Province.csv", std::ios::binary);
    std::map<QString, int> counts;
    std::string line;
    std::getline(file, line);
    std::getline(file, line);
    const int provinces = t.session->GenSettings.ProvinceCount;
    for (int i = 0; i < provinces && std::getline(file, line); ++i) {
      counts[QString::fromLatin1(line.c_str()).split(';').at(column)]++;
    }
    return counts;
  }

  TempDir dir;
  fs::path game;
  TestSession t;
  std::unique_ptr<FormGener> form;
};

TEST(ReportWindow, MenuHasTheReportAndTheRememberedCheckItem) {
  Window w;
  auto* menu = w.Find<QMenu>("ReportMenu1");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(w.form->menuBar()->actions().contains(menu->menuAction()));
  auto* report = w.Find<QAction>("Report1");
  auto* follow = w.Find<QAction>("ShowReportAfterEachRun1");
  EXPECT_EQ(report->text(), "&Report");
  EXPECT_EQ(follow->text(), "Show report after each run");
  EXPECT_FALSE(report->toolTip().isEmpty());
  EXPECT_TRUE(follow->isCheckable());
  EXPECT_FALSE(follow->isChecked());
  follow->trigger();
  // The next start of the program finds it checked.
  FormGener again(*w.t);
  EXPECT_TRUE(again.findChild<QAction*>("ShowReportAfterEachRun1")->isChecked());
  follow->trigger();
  FormGener third(*w.t);
  EXPECT_FALSE(third.findChild<QAction*>("ShowReportAfterEachRun1")->isChecked());
}

TEST(ReportWindow, ShowsAfterEachRunWithChartsAndTablesOfWhatWasWritten) {
  Window w;
  w.Find<QAction>("ShowReportAfterEachRun1")->trigger();
  w.RunWithSeed(4242);
  ui::FormReport* report = w.Report();
  ASSERT_TRUE(report->isVisible());
  EXPECT_EQ(report->windowTitle(), "Report");
  EXPECT_LE(report->width(), report->screen()->availableGeometry().width());
  EXPECT_LE(report->height(), report->screen()->availableGeometry().height());
  EXPECT_EQ(w.Find<QLabel>("LabelReportRun")->text(), "Mode 0 (Generate scenario with new map), seed 4242");

  auto* list = w.Find<QListWidget>("ListReportSections");
  QStringList titles;
  for (int i = 0; i < list->count(); ++i) titles << list->item(i)->text();
  EXPECT_EQ(titles.mid(0, 4), (QStringList{"Run", "Climates", "Terrains", "Terrain by climate"}));
  EXPECT_TRUE(titles.contains("Nations"));
  EXPECT_TRUE(titles.contains("Diplomatic relations"));

  w.Select("Climates");
  QApplication::processEvents();
  auto* view = w.Find<QChartView>("ChartReport");
  auto* table = w.Find<QTableWidget>("TableReport");
  EXPECT_TRUE(view->isVisible());
  EXPECT_TRUE(table->isVisible());
  EXPECT_GE(view->width(), 300);
  EXPECT_GE(table->width(), 240);
  // The chart: what came out against what was asked, one bar per climate.
  const auto series = view->chart()->series();
  ASSERT_EQ(series.size(), 1);
  auto* bars = qobject_cast<QAbstractBarSeries*>(series.front());
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->barSets().size(), 2);
  EXPECT_EQ(bars->barSets()[0]->label(), "Came out");
  EXPECT_EQ(bars->barSets()[1]->label(), "Asked");
  QBarCategoryAxis* axis = nullptr;
  for (QAbstractAxis* a : view->chart()->axes()) {
    if (auto* c = qobject_cast<QBarCategoryAxis*>(a)) axis = c;
  }
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->categories().size(), 9);

  // The table beside it counts what the province table holds.
  const std::map<QString, int> written = w.ProvinceColumn(5);
  ASSERT_EQ(table->rowCount(), 9);
  int total = 0;
  for (int climate = 0; climate < 9; ++climate) {
    const auto found = written.find(QString::number(climate));
    const int expected = found == written.end() ? 0 : found->second;
    EXPECT_EQ(table->item(climate, 1)->text().toInt(), expected) << climate;
    total += expected;
    // The bar is that count's share in percent; on its side the chart lists
    // the climates from the top down, the first one last.
    EXPECT_EQ(axis->at(8 - climate), table->item(climate, 0)->text());
    EXPECT_NEAR(bars->barSets()[0]->at(8 - climate), 100.0 * expected / w.t.session->GenSettings.ProvinceCount, 1e-9);
  }
  EXPECT_EQ(total, w.t.session->GenSettings.ProvinceCount);
}

TEST(ReportWindow, AnOpenWindowFollowsEachRunAndKeepsItsSection) {
  Window w;
  w.RunWithSeed(1);
  // Not asked to show after the run: the window stays closed.
  EXPECT_FALSE(w.Report()->isVisible());
  w.Find<QAction>("Report1")->trigger();
  ASSERT_TRUE(w.Report()->isVisible());
  EXPECT_EQ(w.Find<QLabel>("LabelReportRun")->text(), "Mode 0 (Generate scenario with new map), seed 1");
  w.Select("Nations");
  w.RunWithSeed(2);
  EXPECT_EQ(w.Find<QLabel>("LabelReportRun")->text(), "Mode 0 (Generate scenario with new map), seed 2");
  auto* list = w.Find<QListWidget>("ListReportSections");
  ASSERT_NE(list->currentItem(), nullptr);
  EXPECT_EQ(list->currentItem()->text(), "Nations");
  // The nations table: one row per nation of the scenario, majors marked.
  auto* table = w.Find<QTableWidget>("TableReport");
  ASSERT_TRUE(w.Report()->report().has_value());
  EXPECT_EQ(table->rowCount(), static_cast<int>(w.Report()->report()->nations->nations.size()));
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Tag");
  int majors = 0;
  for (int r = 0; r < table->rowCount(); ++r) majors += table->item(r, 5)->text() == "yes" ? 1 : 0;
  EXPECT_EQ(majors, w.t.session->GenSettings.MajorCount);
  // The chart counts the nations by their number of provinces, majors apart.
  auto* view = w.Find<QChartView>("ChartReport");
  EXPECT_TRUE(view->isVisible());
  auto* bars = qobject_cast<QAbstractBarSeries*>(view->chart()->series().front());
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->barSets().size(), 2);
  double nations = 0;
  double majorBars = 0;
  for (int i = 0; i < bars->barSets()[0]->count(); ++i) nations += bars->barSets()[0]->at(i);
  for (int i = 0; i < bars->barSets()[1]->count(); ++i) majorBars += bars->barSets()[1]->at(i);
  EXPECT_EQ(nations, table->rowCount());
  EXPECT_EQ(majorBars, majors);

  // The run's section has no chart: its table takes the room.
  w.Select("Run");
  QApplication::processEvents();
  EXPECT_FALSE(w.Find<QWidget>("ScrollBoxReportChart")->isVisible());
  EXPECT_TRUE(table->isVisible());
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Setting");
  // And back to a chart: it gets its room again.
  w.Select("Climates");
  QApplication::processEvents();
  EXPECT_GE(w.Find<QWidget>("ScrollBoxReportChart")->width(), 320);
}

TEST(ReportWindow, ARunRefusedOrAbortedLeavesTheLastReport) {
  Window w;
  w.Find<QAction>("Report1")->trigger();
  w.RunWithSeed(5);
  w.t.ui.previewAnswer = PreviewAnswer::Abort;
  w.t->GenSettings.EditorEnabled = true;
  QString whilePreviewed;
  w.t.ui.whilePreviewShown = [&w, &whilePreviewed] { whilePreviewed = w.Find<QLabel>("LabelReportRun")->text(); };
  w.RunWithSeed(6);
  EXPECT_EQ(whilePreviewed, "Mode 0 (Generate scenario with new map), seed 6");
  EXPECT_EQ(w.Find<QLabel>("LabelReportRun")->text(), "Mode 0 (Generate scenario with new map), seed 5");
}

// The preview rolls worlds again: the window shows each world's report while
// it is shown, and ends with the world written, or with none when aborted.
TEST(ReportWindow, FollowsTheWorldThePreviewShows) {
  for (const bool abort : {false, true}) {
    Window w;
    w.Find<QAction>("ShowReportAfterEachRun1")->trigger();
    w.t->GenSettings.EditorEnabled = true;
    w.t.ui.previewAnswers = {PreviewAnswer::RollAgain, PreviewAnswer::RollAgain, PreviewAnswer::Previous};
    w.t.ui.previewAnswer = abort ? PreviewAnswer::Abort : PreviewAnswer::Ok;
    std::vector<QString> headlines;
    std::vector<bool> visible;
    w.t.ui.whilePreviewShown = [&] {
      headlines.push_back(w.Find<QLabel>("LabelReportRun")->text());
      visible.push_back(w.Report()->isVisible());
    };
    w.RunWithSeed(11);
    ASSERT_EQ(w.t.ui.shownWorlds.size(), 4u);
    for (std::size_t i = 0; i < headlines.size(); ++i) {
      EXPECT_EQ(headlines[i],
                QString("Mode 0 (Generate scenario with new map), seed %1").arg(w.t.ui.shownWorlds[i].seed))
          << i;
      EXPECT_TRUE(visible[i]) << "shown after each run, and each world rolled";
    }
    const QString last = w.Find<QLabel>("LabelReportRun")->text();
    EXPECT_EQ(last, abort ? QString("No run yet.") : headlines.back()) << abort;
    EXPECT_EQ(w.Report()->report().has_value(), !abort);
    w.Find<QAction>("ShowReportAfterEachRun1")->trigger();
  }
}

}  // namespace
}  // namespace tarvex
