/*
 * Builds the Report window: a headline on top, the section list on the left and, on the right, the
 * section's summary above a splitter that holds a scrolling chart and a read-only table.
 * ShowReport turns a GenerationReport into sections_ and refills the list. Choosing a row calls
 * ShowSection, which fills the summary, chart and table from sections_[row]. ShowNoReport empties
 * every part and hides the chart area.
 */
#include "formreport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

#include "reportchart.h"

namespace tarvex::ui {

FormReport::FormReport(QWidget* parent)
    : QWidget(parent, Qt::Window),
      headline_(new QLabel("No run yet.")),
      list_(new QListWidget),
      summary_(new QLabel),
      splitter_(new QSplitter(Qt::Horizontal)),
      chartArea_(new QScrollArea),
      chart_(new QChartView),
      table_(new QTableWidget) {
  setObjectName("FormReport");
  setWindowTitle("Report");
  headline_->setObjectName("LabelReportRun");
  list_->setObjectName("ListReportSections");
  list_->setToolTip("The parts of the run: choose one to see its chart and table.");
  summary_->setObjectName("LabelReportSummary");
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  chart_->setObjectName("ChartReport");
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setMinimumSize(320, 300);
  table_->setObjectName("TableReport");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->setVisible(false);
  list_->setMaximumWidth(180);
  // A chart of many nations or goods grows taller than the window: it scrolls.
  chartArea_->setObjectName("ScrollBoxReportChart");
  chartArea_->setWidgetResizable(true);
  chartArea_->setFrameShape(QFrame::NoFrame);
  chartArea_->setWidget(chart_);
  chartArea_->setMinimumWidth(320);
  table_->setMinimumWidth(240);

  splitter_->addWidget(chartArea_);
  splitter_->addWidget(table_);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(summary_);
  right->addWidget(splitter_, 1);
  auto* body = new QHBoxLayout;
  body->addWidget(list_);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(headline_);
  layout->addLayout(body, 1);
  // Roomy, but never larger than the screen (at 150 % 1280 x 720 is not).
  QSize size(1280, 720);
  // The size is capped at nine tenths of the available screen: on a 1366 x 728 area the window
  // opens at 1229 x 655 instead of 1280 x 720. With no screen yet, it keeps 1280 x 720.
  if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size() * 9 / 10);
  resize(size);

  connect(list_, &QListWidget::currentRowChanged, this, &FormReport::ShowSection);
}

void FormReport::ShowReport(const GenerationReport& report) {
  // The shown section is remembered by title because its index can differ in the new report. When
  // no title matches, row 0, the Run section, is shown.
  const QString shown = list_->currentItem() != nullptr ? list_->currentItem()->text() : QString();
  report_ = report;
  sections_ = ReportSections(report);
  headline_->setText(ReportHeadline(report));
  // Row changes are silenced while the list is rebuilt, so ShowSection does not run for each added
  // row. It runs once afterwards, for the chosen row.
  const QSignalBlocker block(list_);
  list_->clear();
  int current = 0;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    list_->addItem(sections_[i].title);
    if (sections_[i].title == shown) current = static_cast<int>(i);
  }
  list_->setCurrentRow(current);
  ShowSection(current);
}

void FormReport::ShowNoReport() {
  report_.reset();
  sections_.clear();
  headline_->setText("No run yet.");
  const QSignalBlocker block(list_);
  list_->clear();
  summary_->clear();
  table_->clear();
  table_->setRowCount(0);
  table_->setColumnCount(0);
  // Hiding the area makes the next section with a chart find chartWasHidden true, so the splitter
  // is shared evenly again.
  chartArea_->hide();
}

void FormReport::ShowSection(int index) {
  // An index out of range, such as the -1 an emptied list reports, leaves the window unchanged.
  if (index < 0 || static_cast<std::size_t>(index) >= sections_.size()) return;
  const ReportSection& section = sections_[static_cast<std::size_t>(index)];
  summary_->setText(section.summary);
  // A section without a chart leaves the room to its table.
  const bool chartWasHidden = chartArea_->isHidden();
  chartArea_->setVisible(section.chart.has_value());
  // Back from a section without a chart: chart and table share the room again.
  if (section.chart && chartWasHidden) splitter_->setSizes({splitter_->width() / 2, splitter_->width() / 2});
  if (section.chart) {
    QChart* old = chart_->chart();
    chart_->setChart(BuildReportChart(*section.chart, section.title));
    // The view does not delete the chart it showed before.
    delete old;
    // A sideways chart takes the height ReportChartSize gives it, so the scroll area scrolls. For
    // example, 30 categories with one series need max(440, 140 + 420 + 210) = 770. An upright
    // chart keeps 300.
    chart_->setMinimumHeight(IsSideways(*section.chart) ? ReportChartSize(*section.chart).height() : 300);
  }

  const ReportTableData& shownTable = section.table;
  // clear removes items and headers but not the row and column counts, so both counts are set anew
  // for this table. Rows shorter than the header leave their last cells empty.
  table_->clear();
  table_->setColumnCount(static_cast<int>(shownTable.header.size()));
  table_->setRowCount(static_cast<int>(shownTable.rows.size()));
  table_->setHorizontalHeaderLabels(shownTable.header);
  for (int r = 0; r < shownTable.rows.size(); ++r) {
    for (int c = 0; c < shownTable.rows[r].size(); ++c) table_->setItem(r, c, new QTableWidgetItem(shownTable.rows[r][c]));
  }
  table_->resizeColumnsToContents();
}

}  // namespace tarvex::ui
