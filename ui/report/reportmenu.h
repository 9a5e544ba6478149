// The main window's part of the report: the "Report" menu with its two items,
// the Report window, and runs that collect their report and show it.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QObject>

#include "formreport.h"
#include "generationrun.h"

namespace tarvex::ui {

class ReportFollower : public QObject {
  Q_OBJECT

 public:
  ReportFollower(QMainWindow* window, Session& session);

  // RunGeneration with the report collected: the Report window, open or not,
  // takes the run's report, and opens with it when "Show report after each
  // run" is checked. It does so before the closing question, whose Cancel
  // reloads the world.
  RunReport Run();

  FormReport* window() const { return form_; }
  QAction* reportItem() const { return reportItem_; }
  QAction* followItem() const { return followItem_; }

 private:
  Session& session_;
  FormReport* form_;
  QAction* reportItem_;
  QAction* followItem_;
};

// Adds the "Report" menu to the window's menu bar; the follower lives as long
// as the window.
ReportFollower* AddReportMenu(QMainWindow* window, Session& session);

}  // namespace tarvex::ui
