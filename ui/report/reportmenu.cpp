#include "reportmenu.h"

#include <QMenuBar>
#include <QSettings>

#include "generationreport.h"

namespace tarvex::ui {
namespace {

constexpr const char* kFollowKey = "report/showAfterEachRun";

// Shows the report as soon as the run has generated its world.
class ShowOnGenerated final : public RunObserver {
 public:
  ShowOnGenerated(const Session& session, FormReport* form, bool show) : collector_(session), form_(form), show_(show) {}
  void Seeded(std::uint32_t seed) override { collector_.Seeded(seed); }
  void FileWritten(const std::string& fragment) override { collector_.FileWritten(fragment); }
  void Generated(const Session& session) override {
    collector_.Generated(session);
    if (!collector_.report()) return;
    form_->ShowReport(*collector_.report());
    if (show_) {
      form_->show();
      form_->raise();
    }
  }

 private:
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
  ShowOnGenerated observer(session_, form_, followItem_->isChecked());
  return RunGeneration(session_, &observer);
}

ReportFollower* AddReportMenu(QMainWindow* window, Session& session) { return new ReportFollower(window, session); }

}  // namespace tarvex::ui
