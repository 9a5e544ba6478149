#include "reportpage.h"

#include <QApplication>
#include <QBuffer>
#include <QGraphicsScene>
#include <QPainter>
#include <QSvgGenerator>

#include <fstream>
#include <memory>

#include "reportchart.h"
#include "reportsections.h"

namespace tarvex::ui {
namespace {

// Charts are drawn through a graphics scene, which needs an application; the
// batch program has none, and no display: it gets one on the offscreen
// platform for as long as the page takes, and a clean end (fontconfig keeps
// its caches otherwise).
class PageApplication {
 public:
  PageApplication() {
    if (QCoreApplication::instance() == nullptr) own_ = std::make_unique<QApplication>(argc_, argv_);
  }
  // False when the program runs a Qt application without widgets.
  bool CanDraw() const { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

 private:
  inline static int argc_ = 3;
  inline static char program_[] = "TarvexGenerator";
  inline static char platformOption_[] = "-platform";
  inline static char platform_[] = "offscreen";
  inline static char* argv_[] = {program_, platformOption_, platform_, nullptr};
  std::unique_ptr<QApplication> own_;
};

QString ChartSvg(const ReportChartData& data, const QString& title) {
  const QSize size = ReportChartSize(data);
  QGraphicsScene scene;
  QChart* chart = BuildReportChart(data, title);
  scene.addItem(chart);
  chart->setGeometry(QRectF(QPointF(0, 0), size));
  // The chart lays out its axes and bars on the events that follow a resize.
  QCoreApplication::processEvents();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(title);
  QPainter painter(&svg);
  scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
  painter.end();
  const QString text = QString::fromUtf8(buffer.data());
  // Inline in the page: without the XML declaration and doctype before it.
  const qsizetype start = text.indexOf("<svg");
  return start < 0 ? QString() : text.mid(start);
}

QString Paragraphs(const QString& text) {
  QString html;
  for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) html += "<p>" + line.toHtmlEscaped() + "</p>\n";
  return html;
}

QString Table(const ReportTableData& table) {
  if (table.rows.isEmpty()) return {};
  QString html = "<table>\n<tr>";
  for (const QString& h : table.header) html += "<th>" + h.toHtmlEscaped() + "</th>";
  html += "</tr>\n";
  for (const QStringList& row : table.rows) {
    html += "<tr>";
    for (const QString& cell : row) html += "<td>" + cell.toHtmlEscaped() + "</td>";
    html += "</tr>\n";
  }
  return html + "</table>\n";
}

}  // namespace

std::string ReportPageHtml(const GenerationReport& report) {
  const PageApplication application;
  const bool drawing = application.CanDraw();
  const QString headline = ReportHeadline(report);
  QString html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Tarvex run report: " +
      headline.toHtmlEscaped() +
      "</title>\n<style>\n"
      "body { font-family: sans-serif; margin: 2em; color: #222; }\n"
      "section { margin-bottom: 2.5em; }\n"
      ".pair { display: flex; flex-wrap: wrap; gap: 1.5em; align-items: flex-start; }\n"
      ".chart svg { max-width: 100%; height: auto; }\n"
      "table { border-collapse: collapse; font-size: 0.9em; }\n"
      "th, td { border: 1px solid #bbb; padding: 0.2em 0.6em; text-align: left; }\n"
      "th { background: #eee; }\n"
      "</style>\n</head>\n<body>\n<h1>Tarvex run report</h1>\n<p>" +
      headline.toHtmlEscaped() + "</p>\n";
  for (const ReportSection& section : ReportSections(report)) {
    html += "<section>\n<h2>" + section.title.toHtmlEscaped() + "</h2>\n" + Paragraphs(section.summary);
    html += "<div class=\"pair\">\n";
    if (section.chart && drawing) html += "<div class=\"chart\">" + ChartSvg(*section.chart, section.title) + "</div>\n";
    html += "<div class=\"table\">" + Table(section.table) + "</div>\n</div>\n</section>\n";
  }
  html += "</body>\n</html>\n";
  return html.toStdString();
}

std::string WriteReportPage(const GenerationReport& report, const std::filesystem::path& file) {
  const std::string html = ReportPageHtml(report);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out << html;
  if (out) out.close();
  if (!out) return "cannot write \"" + file.string() + "\"";
  return {};
}

}  // namespace tarvex::ui
