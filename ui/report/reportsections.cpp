/*
 * Turns a GenerationReport into the ReportSections shown by the Report window and the HTML page:
 * each has a title, a summary text, an optional chart and a table. ReportSections always starts
 * with the Run section and adds the climate and terrain, economy, goods, religion, nation and
 * diplomacy sections only for the parts the report holds. CountSection builds the common shape of
 * counts against asked shares, and HistogramSection builds the common shape of binned values. The
 * Add functions use these or assemble their own chart and table.
 */
#include "reportsections.h"

#include <algorithm>

namespace tarvex::ui {
namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Shares are fractions of 1: 0.256 is shown as "25.6 %".
QString Percent(double share) { return QString::number(share * 100.0, 'f', 1) + " %"; }
QString AskedPercent(const std::optional<double>& asked) { return asked ? Percent(*asked) : QString("-"); }

// Example: asked entries land 3 and sea 0.5 give "Asked: land 3, sea 0.5". With none asked, the
// line reads "Asked: " alone.
QString AskedLine(const std::vector<ReportAsked>& asked) {
  QStringList parts;
  for (const ReportAsked& a : asked) parts << Text(a.key) + " " + QString::number(a.value);
  return "Asked: " + parts.join(", ");
}

// Came out against asked, as percentages of the whole.
ReportSection CountSection(const QString& title, const QString& summary, const QString& what,
                           const std::vector<ReportCount>& rows) {
  ReportSection section;
  section.title = title;
  section.summary = summary;
  ReportChartData chart;
  chart.valueTitle = "% of " + what;
  ReportChartData::Series came{"Came out", {}};
  ReportChartData::Series asked{"Asked", {}};
  // The Asked series joins the chart only when some row has an asked share. Rows without one still
  // add a 0, so both series keep one value per category.
  bool anyAsked = false;
  section.table.header = {"Value", "Count", "Share", "Asked"};
  for (const ReportCount& row : rows) {
    chart.categories << Text(row.name);
    came.values << row.share * 100.0;
    asked.values << (row.asked ? *row.asked * 100.0 : 0.0);
    anyAsked = anyAsked || row.asked.has_value();
    section.table.rows << QStringList{Text(row.name), QString::number(row.count), Percent(row.share), AskedPercent(row.asked)};
  }
  chart.series.push_back(came);
  if (anyAsked) chart.series.push_back(asked);
  section.chart = chart;
  return section;
}

// A bin is labelled by its range: width 5 with low 10 gives "10-14", and width 1 gives just "10".
QString HistogramBin(const ReportHistogram& h, std::size_t i) {
  const int low = h.lows[i];
  return h.width == 1 ? QString::number(low) : QString("%1-%2").arg(low).arg(low + h.width - 1);
}

ReportSection HistogramSection(const QString& title, const QString& summary, const ReportHistogram& h) {
  ReportSection section;
  section.title = title;
  // The statistics line follows the caller's summary on a line of its own, or stands alone when
  // that summary is empty.
  section.summary = summary + (summary.isEmpty() ? "" : "\n") +
                    QString("%1 values from %2 to %3, mean %4")
                        .arg(h.total)
                        .arg(h.minimum)
                        .arg(h.maximum)
                        .arg(QString::number(h.mean, 'f', 2));
  ReportChartData chart;
  chart.valueTitle = "Count";
  ReportChartData::Series counts{Text(h.name), {}};
  section.table.header = {"Value", "Count", "Share"};
  for (std::size_t i = 0; i < h.lows.size(); ++i) {
    chart.categories << HistogramBin(h, i);
    counts.values << h.counts[i];
    // Each bin's share of all values is 0 when the histogram holds no values, so an empty
    // histogram does not divide by zero.
    section.table.rows << QStringList{HistogramBin(h, i), QString::number(h.counts[i]),
                                      Percent(h.total > 0 ? static_cast<double>(h.counts[i]) / h.total : 0.0)};
  }
  chart.series.push_back(counts);
  section.chart = chart;
  return section;
}

ReportSection RunSection(const GenerationReport& report) {
  ReportSection section;
  section.title = "Run";
  section.summary = ReportHeadline(report) + QString("\n%1 land provinces, %2 sea zones\n%3 settings differ from the loaded file")
                                                  .arg(report.provinces)
                                                  .arg(report.seaZones)
                                                  .arg(report.changedSettings.size());
  // The Run section has no chart, so the window hides its chart area. Its table lists only the
  // settings that differ from the loaded file.
  section.table.header = {"Setting", "Loaded file", "Used"};
  for (const ReportSetting& s : report.changedSettings) section.table.rows << QStringList{Text(s.key), Text(s.loaded), Text(s.used)};
  return section;
}

void AddClimateTerrain(std::vector<ReportSection>& sections, const ClimateTerrainReport& ct) {
  const QString asked = AskedLine(ct.asked);
  // Both the climate and terrain sections start with the same asked line, followed by a note when
  // that step was not randomized.
  sections.push_back(CountSection("Climates", asked + (ct.climateRan ? "" : "\nClimate was not randomized."), "provinces",
                                  ct.climates));
  sections.push_back(CountSection("Terrains",
                                  asked + (ct.terrainRan ? "\nAsked: the terrain tickets, without the neighbours' bonus."
                                                         : "\nTerrain was not randomized."),
                                  "provinces", ct.terrains));
  ReportSection byClimate;
  byClimate.title = "Terrain by climate";
  byClimate.summary = "The terrains of the provinces of each climate, against the shares the terrain tickets give.";
  // The chart is stacked to 100 % per climate, with one series per terrain in ct.terrains order
  // and one category per climate. Each climate's terrain counts are read by index in that same
  // order.
  ReportChartData chart;
  chart.kind = ReportChartData::Kind::StackedPercent;
  chart.valueTitle = "% of the climate's provinces";
  for (const ReportCount& terrain : ct.terrains) chart.series.push_back({Text(terrain.name), {}});
  byClimate.table.header = {"Climate", "Terrain", "Count", "Share", "Asked"};
  // A climate is shown only when it has both a name and a terrain row. Terrains beyond the number
  // of series are left out.
  for (std::size_t c = 0; c < ct.terrainByClimate.size() && c < ct.climates.size(); ++c) {
    chart.categories << Text(ct.climates[c].name);
    const auto& terrains = ct.terrainByClimate[c];
    for (std::size_t t = 0; t < terrains.size() && t < chart.series.size(); ++t) {
      chart.series[t].values << terrains[t].count;
      // The table skips terrains that neither appeared nor were asked in a climate. The chart
      // still gets their 0, which keeps every series one value per climate.
      if (terrains[t].count > 0 || (terrains[t].asked && *terrains[t].asked > 0)) {
        byClimate.table.rows << QStringList{Text(ct.climates[c].name), Text(terrains[t].name),
                                            QString::number(terrains[t].count), Percent(terrains[t].share),
                                            AskedPercent(terrains[t].asked)};
      }
    }
  }
  byClimate.chart = chart;
  sections.push_back(byClimate);
}

void AddGoods(std::vector<ReportSection>& sections, const GoodsReport& goods) {
  sections.push_back(CountSection("Trade goods", "Asked: each province's goods tickets (weights, terrain, coast, continent).",
                                  "provinces", goods.goods));
  ReportSection mines = CountSection("Gold mines", QString("%1 gold provinces; asked: the share of each value among "
                                                           "MineValueGenerator's seven draws.")
                                                       .arg(goods.mines.size()),
                                     "gold mines", goods.mineValues);
  // The mines section keeps the chart of mine-value shares built by CountSection but replaces its
  // table with one row per gold province.
  mines.table.header = {"Province", "Name", "Mine value"};
  mines.table.rows.clear();
  for (const GoldMine& m : goods.mines) mines.table.rows << QStringList{QString::number(m.province), Text(m.name), QString::number(m.value)};
  sections.push_back(mines);
}

void AddEconomy(std::vector<ReportSection>& sections, const EconomyReport& economy) {
  const QString asked = AskedLine(economy.asked);
  for (std::size_t i = 0; i < economy.distributions.size(); ++i) {
    const ReportHistogram& h = economy.distributions[i];
    // Only the first distribution carries the asked line. Native population's summary is replaced
    // by its count of provinces with natives, even when it comes first.
    QString summary = i == 0 ? asked : QString();
    if (h.name == "Native population") summary = QString("%1 provinces have natives.").arg(economy.nativeProvinces);
    sections.push_back(HistogramSection(Text(h.name), summary, h));
  }
}

void AddReligions(std::vector<ReportSection>& sections, const ReligionReport& religions) {
  ReportSection byRegion;
  byRegion.title = "Religions by region";
  byRegion.summary = religions.provincesRan
                         ? "Asked: ReligProb's share of each religion; the province draw favours christians in "
                           "inner Europe, pagans in the cold, muslims by the provinces' factor."
                         : "Province religions were not randomized.";
  ReportChartData chart;
  chart.valueTitle = "% of the region's provinces";
  byRegion.table.header = {"Region", "Religion", "Count", "Share", "Asked"};
  for (const ReligionRegion& region : religions.regions) {
    // In the chart each region is a series and each religion a category; the table instead lists
    // one row per region and religion.
    ReportChartData::Series series{Text(region.name), {}};
    for (const ReportCount& r : region.religions) {
      // Names are added only while there are fewer categories than the current region has
      // religions, so the first region fills the categories.
      if (chart.categories.size() < static_cast<int>(region.religions.size())) chart.categories << Text(r.name);
      series.values << r.share * 100.0;
      byRegion.table.rows << QStringList{Text(region.name), Text(r.name), QString::number(r.count), Percent(r.share),
                                         AskedPercent(r.asked)};
    }
    chart.series.push_back(series);
  }
  if (religions.provincesRan && !religions.regions.empty()) {
    ReportChartData::Series asked{"Asked", {}};
    // The Asked series reads only the first region's asked shares, with 0 where one is missing.
    for (const ReportCount& r : religions.regions.front().religions) asked.values << (r.asked ? *r.asked * 100.0 : 0.0);
    chart.series.push_back(asked);
  }
  byRegion.chart = chart;
  sections.push_back(byRegion);
  sections.push_back(CountSection("Nation religions",
                                  religions.nationsRan ? "Asked: the nation draw's first tickets."
                                                       : "Nation religions were not randomized.",
                                  "nations", religions.nations));
}

void AddNations(std::vector<ReportSection>& sections, const NationsReport& nations) {
  ReportSection section;
  section.title = "Nations";
  int majors = 0;
  int movers = 0;
  for (const ReportNation& n : nations.nations) {
    majors += n.major ? 1 : 0;
    // A start counts as moved when the capital is not the historical start province.
    movers += n.capital != n.historicalStart ? 1 : 0;
  }
  section.summary = AskedLine(nations.asked) + QString("\n%1 nations, %2 majors; %3 starts moved.\n")
                                                   .arg(nations.nations.size())
                                                   .arg(majors)
                                                   .arg(movers) +
                    (nations.worldExplored ? QString("The world is explored: %1 ids known to the majors.").arg(nations.exploredIds)
                                           : QString("The world is not explored: each nation knows its own and bordering provinces."));
  // How many nations start with each number of provinces: one bar per
  // nation would not fit a hundred nations.
  int largest = 1;
  // largest starts at 1, so even a report without nations has one category.
  for (const ReportNation& n : nations.nations) largest = std::max(largest, n.provinces);
  ReportChartData chart;
  chart.valueTitle = "Nations";
  ReportChartData::Series all{"Nations", QList<double>(largest, 0.0)};
  ReportChartData::Series majorSizes{"Majors", QList<double>(largest, 0.0)};
  // Category k holds the nations of k provinces. With largest 3 the categories are "1 province",
  // "2 provinces" and "3 provinces", and a nation of 2 provinces adds 1 at index 1.
  for (int size = 1; size <= largest; ++size) chart.categories << (size == 1 ? QString("1 province") : QString("%1 provinces").arg(size));
  for (const ReportNation& n : nations.nations) {
    // Nations without provinces stay in the summary and the table but add nothing to the chart.
    if (n.provinces < 1) continue;
    all.values[n.provinces - 1] += 1;
    if (n.major) majorSizes.values[n.provinces - 1] += 1;
  }
  chart.series = {all, majorSizes};
  section.table.header = {"Tag", "Name", "Religion", "Provinces", "Capital", "Major", "Historical start",
                          "Moved (borders)", "Shortfall", "Known"};
  for (const ReportNation& n : nations.nations) {
    // A negative moved value is shown as "not joined" rather than as a number.
    section.table.rows << QStringList{Text(n.tag),
                                      Text(n.name),
                                      Text(n.religion),
                                      QString::number(n.provinces),
                                      QString("%1 %2").arg(n.capital).arg(Text(n.capitalName)),
                                      n.major ? "yes" : "no",
                                      QString::number(n.historicalStart),
                                      n.moved < 0 ? QString("not joined") : QString::number(n.moved),
                                      QString::number(n.shortfall),
                                      QString::number(n.known)};
  }
  section.chart = chart;
  sections.push_back(section);

  ReportSection centres;
  centres.title = "Centres of trade";
  // Centres of trade get a table only, so the window hides the chart area for this section.
  centres.summary = QString("%1 centres of trade in the scenario file.").arg(nations.centres.size());
  centres.table.header = {"Province", "Name", "Merchant"};
  for (const CentreOfTrade& c : nations.centres) {
    centres.table.rows << QStringList{QString::number(c.province), Text(c.provinceName), Text(c.tag)};
  }
  sections.push_back(centres);
}

}  // namespace

QString ReportHeadline(const GenerationReport& report) {
  // For example, mode 2 named Standard with seed 42 reads "Mode 2 (Standard), seed 42".
  return QString("Mode %1 (%2), seed %3").arg(report.mode).arg(Text(report.modeName)).arg(report.seed);
}

std::vector<ReportSection> ReportSections(const GenerationReport& report) {
  // The sections come in a fixed order: Run, climate and terrain, economy, goods, religions,
  // nations, then diplomacy.
  std::vector<ReportSection> sections{RunSection(report)};
  if (report.climateTerrain) AddClimateTerrain(sections, *report.climateTerrain);
  if (report.economy) AddEconomy(sections, *report.economy);
  if (report.goods) AddGoods(sections, *report.goods);
  if (report.religions) AddReligions(sections, *report.religions);
  if (report.nations) AddNations(sections, *report.nations);
  if (report.diplomacy) {
    const DiplomacyReport& d = *report.diplomacy;
    // Diplomacy is shown as a histogram of its relation values, titled with the relations' source
    // and the number of nation pairs.
    sections.push_back(HistogramSection(
        "Diplomatic relations", QString("Relations: %1; %2 pairs of nations.").arg(Text(d.source)).arg(d.pairs), d.relations));
  }
  return sections;
}

}  // namespace tarvex::ui
