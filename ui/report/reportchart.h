// A section's chart drawn by Qt Charts: bars of each series side by side, or
// stacked to 100 % per category.
#pragma once

#include <QChart>

#include "reportsections.h"

namespace tarvex::ui {

// A new chart (the caller owns it) with its axes and legend, no animation.
QChart* BuildReportChart(const ReportChartData& data, const QString& title);

}  // namespace tarvex::ui
