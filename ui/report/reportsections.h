// The report cut into the sections the window lists and the HTML page
// prints: for each, a chart's data and the table beside it. Both the window
// and the page draw from these, so they always show the same.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "generationreport.h"

namespace tarvex::ui {

struct ReportChartData {
  enum class Kind { Bars, StackedPercent };
  struct Series {
    QString name;
    QList<double> values;  // one per category
  };
  Kind kind = Kind::Bars;
  QString valueTitle;  // the value axis
  QStringList categories;
  std::vector<Series> series;
};

struct ReportTableData {
  QStringList header;
  QList<QStringList> rows;
};

struct ReportSection {
  QString title;
  QString summary;  // one or more lines of plain text
  std::optional<ReportChartData> chart;
  ReportTableData table;
};

// The run first, then one section per step that ran, in the run's order.
std::vector<ReportSection> ReportSections(const GenerationReport& report);

// "Mode 0 (Generate scenario with new map), seed 1466": the run in one line.
QString ReportHeadline(const GenerationReport& report);

}  // namespace tarvex::ui
