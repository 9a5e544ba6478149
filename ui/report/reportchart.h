// A section's chart drawn by Qt Charts: bars of each series side by side, or
// stacked to 100 % per category.
#pragma once

#include <QChart>

#include "reportsections.h"

namespace tarvex::ui {

// Many or long category names (goods, nations, climates) would be cut short
// under the bars: such charts lie on their side, the names down the left.
bool IsSideways(const ReportChartData& data);

// Room for every bar and its category's name: a chart on its side grows
// downwards with its categories (nations, goods).
QSize ReportChartSize(const ReportChartData& data);

// A new chart (the caller owns it) with its axes and legend, no animation.
QChart* BuildReportChart(const ReportChartData& data, const QString& title);

}  // namespace tarvex::ui
