#include "reportchart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QPercentBarSeries>
#include <QValueAxis>
#include <QBarSeries>

#include <algorithm>

namespace tarvex::ui {

QChart* BuildReportChart(const ReportChartData& data, const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setAnimationOptions(QChart::NoAnimation);
  QAbstractBarSeries* series = nullptr;
  if (data.kind == ReportChartData::Kind::StackedPercent) {
    series = new QPercentBarSeries;
  } else {
    series = new QBarSeries;
  }
  double highest = 0;
  for (const ReportChartData::Series& s : data.series) {
    auto* set = new QBarSet(s.name);
    for (const double v : s.values) {
      *set << v;
      highest = std::max(highest, v);
    }
    series->append(set);
  }
  chart->addSeries(series);

  auto* categories = new QBarCategoryAxis;
  categories->append(data.categories);
  // Many categories (goods, nations) only fit turned on their side.
  if (data.categories.size() > 9) categories->setLabelsAngle(-90);
  chart->addAxis(categories, Qt::AlignBottom);
  series->attachAxis(categories);

  auto* values = new QValueAxis;
  values->setTitleText(data.valueTitle);
  values->setLabelFormat("%.0f");
  if (data.kind == ReportChartData::Kind::StackedPercent) {
    values->setRange(0, 100);
  } else {
    values->setRange(0, highest > 0 ? highest * 1.1 : 1.0);
    values->applyNiceNumbers();
  }
  chart->addAxis(values, Qt::AlignLeft);
  series->attachAxis(values);

  chart->legend()->setVisible(data.series.size() > 1);
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

}  // namespace tarvex::ui
