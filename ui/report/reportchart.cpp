/*
 * Turns a section's ReportChartData into a Qt Charts bar chart. IsSideways decides between upright
 * and horizontal bars from how many category names there are and how long they are together.
 * ReportChartSize gives the pixels that orientation needs. BuildReportChart picks the series type
 * from the kind and orientation, reverses sideways data, and sets up the two axes and the legend.
 */
#include "reportchart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QPercentBarSeries>
#include <QValueAxis>
#include <QBarSeries>
#include <QHorizontalBarSeries>
#include <QHorizontalPercentBarSeries>

#include <algorithm>

namespace tarvex::ui {

bool IsSideways(const ReportChartData& data) {
  qsizetype letters = 0;
  for (const QString& c : data.categories) letters += c.size();
  // More than 20 categories, or more than 60 letters in all, turns the chart on its side. Twelve
  // names of 6 letters (72 letters) are sideways; twenty names of 3 letters (60 letters) are not.
  return data.categories.size() > 20 || letters > 60;
}

QSize ReportChartSize(const ReportChartData& data) {
  if (!IsSideways(data)) return {720, 440};
  // One bar per category and series, counting at least one series so that every category still
  // gets its row.
  const auto bars = static_cast<int>(data.categories.size() * std::max<std::size_t>(1, data.series.size()));
  const int perBar = data.kind == ReportChartData::Kind::StackedPercent ? 0 : 7;
  // Example: 30 categories with 2 side-by-side series give 60 bars and a height of max(440, 140 +
  // 420 + 420) = 980. Stacked bars share one bar per category, so the same data stacked gives 560.
  return {760, std::max(440, 140 + static_cast<int>(data.categories.size()) * 14 + bars * perBar)};
}

QChart* BuildReportChart(const ReportChartData& data, const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setAnimationOptions(QChart::NoAnimation);
  const bool sideways = IsSideways(data);
  const bool stacked = data.kind == ReportChartData::Kind::StackedPercent;
  QAbstractBarSeries* series = nullptr;
  if (stacked) {
    series = sideways ? static_cast<QAbstractBarSeries*>(new QHorizontalPercentBarSeries) : new QPercentBarSeries;
  } else {
    series = sideways ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries) : new QBarSeries;
  }
  // On its side the first category is drawn lowest: the lists go in last
  // first, so the chart reads from the top down as the table beside it.
  auto ordered = [sideways](auto list) {
    if (sideways) std::reverse(list.begin(), list.end());
    return list;
  };
  // highest feeds the value axis. It starts at 0, so negative values never raise it.
  double highest = 0;
  for (const ReportChartData::Series& s : data.series) {
    auto* set = new QBarSet(s.name);
    for (const double v : ordered(s.values)) {
      *set << v;
      highest = std::max(highest, v);
    }
    series->append(set);
  }
  chart->addSeries(series);

  auto* categories = new QBarCategoryAxis;
  categories->append(ordered(data.categories));
  chart->addAxis(categories, sideways ? Qt::AlignLeft : Qt::AlignBottom);
  series->attachAxis(categories);

  auto* values = new QValueAxis;
  values->setTitleText(data.valueTitle);
  values->setLabelFormat("%.0f");
  if (stacked) {
    values->setRange(0, 100);
  } else {
    // Ten per cent headroom above the tallest bar. When every value is zero or there are none, the
    // range is 0 to 1, which applyNiceNumbers then rounds.
    values->setRange(0, highest > 0 ? highest * 1.1 : 1.0);
    values->applyNiceNumbers();
  }
  chart->addAxis(values, sideways ? Qt::AlignBottom : Qt::AlignLeft);
  series->attachAxis(values);

  // A legend appears only when there are two or more series to tell apart.
  chart->legend()->setVisible(data.series.size() > 1);
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

}  // namespace tarvex::ui
