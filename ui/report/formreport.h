// The Report window: what the last run asked for and what came out, one
// section at a time: its chart (Qt Charts) with its table beside it. It only
// shows a GenerationReport; the engine builds it.
#pragma once

#include <QChartView>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QWidget>

#include <optional>
#include <vector>

#include "generationreport.h"
#include "reportsections.h"

namespace tarvex::ui {

class FormReport : public QWidget {
  Q_OBJECT

 public:
  explicit FormReport(QWidget* parent = nullptr);

  // Shows this report, keeping the section that was shown when the new
  // report has it too.
  void ShowReport(const GenerationReport& report);
  const std::optional<GenerationReport>& report() const { return report_; }
  // Back to no report, as before the first run.
  void ShowNoReport();

  // Shows section `index` of the list.
  void ShowSection(int index);

 private:
  std::optional<GenerationReport> report_;
  std::vector<ReportSection> sections_;
  QLabel* headline_;
  QListWidget* list_;
  QLabel* summary_;
  QSplitter* splitter_;
  QScrollArea* chartArea_;
  QChartView* chart_;
  QTableWidget* table_;
};

}  // namespace tarvex::ui
