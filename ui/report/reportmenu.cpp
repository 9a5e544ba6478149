#include "reportmenu.h"

#include <QMenuBar>
#include <QSettings>

#include "generationreport.h"

namespace tarvex::ui {
namespace {

constexpr const char* kFollowKey = "report/showAfterEachRun";

// Shows the report of each world the preview shows, and once the run has
// written its world, the report of what it wrote.
class ShowOnGenerated final : public RunObserver {
 public:
  ShowOnGenerated(const Session& session, FormReport* form, bool show) : collector_(session), form_(form), show_(show) {}
  void Seeded(std::uint32_t seed) override { collector_.Seeded(seed); }
  void FileWritten(const std::string& fragment) override { collector_.FileWritten(fragment); }
  void Previewing(const Session& session, const StagedTexts& staged) override {
    collector_.Previewing(session, staged);
    // Beside the preview, which keeps the keyboard and stays in front.
    if (collector_.previewed()) Show(*collector_.previewed(), false);
  }
  void Generated(const Session& session) override {
    collector_.Generated(session);
    if (collector_.report()) Show(*collector_.report(), true);
  }
  // A world was shown in the preview but none written.
  bool ShowedUnwritten() const { return collector_.previewed() && !collector_.report(); }

 private:
  void Show(const GenerationReport& report, bool toFront) {
    form_->ShowReport(report);
    if (!show_) return;
    form_->setAttribute(Qt::WA_ShowWithoutActivating, !toFront);
    form_->show();
    if (toFront) form_->raise();
  }

  ReportCollector collector_;
  FormReport* form_;
  bool show_;
};

}  // namespace

ReportFollower::ReportFollower(QMainWindow* window, Session& session)
    : QObject(window), session_(session), form_(new FormReport(window)) {
  QMenu* menu = window->menuBar()->addMenu("&Report");
  menu->setObjectName("ReportMenu1");
  menu->setToolTipsVisible(true);
  reportItem_ = menu->addAction("&Report");
  reportItem_->setObjectName("Report1");
  reportItem_->setToolTip("Show what the last run asked for and what came out of it.");
  followItem_ = menu->addAction("Show report after each run");
  followItem_->setObjectName("ShowReportAfterEachRun1");
  followItem_->setToolTip("Open the report window after every run.");
  followItem_->setCheckable(true);
  followItem_->setChecked(QSettings().value(kFollowKey, false).toBool());

  connect(reportItem_, &QAction::triggered, form_, [this] {
    form_->show();
    form_->raise();
    form_->activateWindow();
  });
  connect(followItem_, &QAction::toggled, this, [](bool checked) { QSettings().setValue(kFollowKey, checked); });
}

RunReport ReportFollower::Run() {
  const std::optional<GenerationReport> before = form_->report();
  ShowOnGenerated observer(session_, form_, followItem_->isChecked());
  RunReport run = RunGeneration(session_, &observer);
  // The worlds the preview showed are gone: the window goes back to the last
  // world a run wrote.
  if (observer.ShowedUnwritten()) {
    if (before) {
      form_->ShowReport(*before);
    } else {
      form_->ShowNoReport();
    }
  }
  return run;
}

ReportFollower* AddReportMenu(QMainWindow* window, Session& session) { return new ReportFollower(window, session); }

}  // namespace tarvex::ui
