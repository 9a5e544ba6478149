/*
 * Builds a GenerationReport that sets a generator run's results beside what its settings asked
 * for. CaptureRunStart records every province's climate, terrain and goods and every nation's
 * start location before the run. ReportCollector takes that snapshot when it is constructed,
 * stores the seed and each written file fragment as the run reports them, and passes every event
 * on to the next observer. BuildReport picks its sections by generator mode: settings that differ
 * from the settings text, map tables whose expected counts come from the same ticket weights the
 * steps use, religion and nation tables, and diplomatic relations. Game files come from disk, and
 * only when the run wrote them, or from staged texts during a preview.
 */
#include "generationreport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "bounds.h"
#include "fileio.h"
#include "gamepaths.h"
#include "readers.h"
#include "runplan.h"
#include "regions.h"
#include "steps.h"
#include "textencoding.h"
#include "ticketlist.h"

namespace tarvex {
namespace {

// Indexed by climate value 0..kClimateCount-1; CountRows labels row i with entry i, so this order
// must match the climate numbers stored in provinces.
const char* const kClimateNames[kClimateCount] = {"Tundra",      "Tropical (Dry)", "Calm (Dry)",
                                                  "Calm (Wet)",  "Tropical (Wet)", "Calm",
                                                  "Tropical (Hot)", "Calm (Cold)", "Patagonia"};
const char* const kTerrainNames[kTerrainCount] = {"Plains", "Forest", "Mountain", "Desert", "Marsh"};

// Game text is taken as Windows-1252 and converted to UTF-8 before it goes into the report.
std::string Utf8(const std::string& gameText) { return Windows1252ToUtf8(gameText); }


// Counts by value 0..names-1 turned into rows with their shares; `expected`
// (the same length, or empty) gives the expected counts.
std::vector<ReportCount> CountRows(const std::vector<std::string>& names, const std::vector<int>& counts,
                                   const std::vector<double>& expected) {
  // Shares divide by the sum of counts; when every count is 0, each share is 0 and no division by
  // zero occurs.
  int total = 0;
  for (const int c : counts) total += c;
  double expectedTotal = 0;
  for (const double e : expected) expectedTotal += e;
  std::vector<ReportCount> rows;
  for (std::size_t i = 0; i < names.size(); ++i) {
    ReportCount row;
    row.name = names[i];
    row.count = counts[i];
    row.share = total > 0 ? static_cast<double>(counts[i]) / total : 0.0;
    // asked is the expected share and stays at its default when expected is empty or sums to 0.
    // Example: expected {1.5, 0.5} gives asked 0.75 and 0.25.
    if (!expected.empty() && expectedTotal > 0) row.asked = expected[i] / expectedTotal;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> Names(const char* const* names, int count) {
  return std::vector<std::string>(names, names + count);
}

// Adds a lottery's chances to `expected`: each value's share of the tickets,
// or the whole of `keep` when there are none (the province keeps its value).
template <std::size_t N>
void AddTicketShares(const std::array<int, N>& tickets, int keep, int firstValue, std::vector<double>& expected) {
  // Each province adds exactly 1 in total. Example: tickets {3, 1, 0} add 0.75, 0.25 and 0.
  int total = 0;
  for (const int t : tickets) total += t;
  // No tickets means no draw, so the province keeps its start value and that value gets the whole
  // chance, shifted by firstValue (1 for goods, whose ids start at 1). A start value outside the
  // list adds nothing.
  if (total == 0) {
    const int item = keep - firstValue;
    if (item >= 0 && item < static_cast<int>(expected.size())) expected[static_cast<std::size_t>(item)] += 1.0;
    return;
  }
  // Writes expected[0..N-1], so expected must hold at least N items.
  for (std::size_t i = 0; i < N; ++i) expected[i] += static_cast<double>(tickets[i]) / total;
}

// True under DontChangeEurope for a European id or under DontChangeAsia for an Asian id; the
// expected counts below give such a province no draw.
bool IsProtected(const TGenSettings& s, int id) {
  const auto shortId = static_cast<std::int16_t>(id);
  return (s.DontChangeEurope && IsEuropeanProvince(s, shortId)) || (s.DontChangeAsia && IsAsianProvince(s, shortId));
}

// An id outside the snapshot reads as 0.
std::int8_t StartValue(const std::vector<std::int8_t>& values, int id) {
  return id >= 0 && static_cast<std::size_t>(id) < values.size() ? values[static_cast<std::size_t>(id)] : 0;
}

// --- Settings -------------------------------------------------------------------

std::vector<ReportSetting> ChangedSettings(const Session& session) {
  // try_emplace keeps the first line seen for each key, so a key repeated in the settings text is
  // judged by its first occurrence. The views point into session.SettingsText.
  std::unordered_map<std::string_view, std::string_view> lines;
  ForEachKeyLine(std::string_view(session.SettingsText),
                 [&](std::string_view key, std::string_view line) { lines.try_emplace(key, line); });
  // Starts from default settings and applies only the text's lines, so `before` is what the
  // settings text alone yields; a key missing from the text is read with an empty line.
  TGenSettings loaded;
  std::vector<ReportSetting> changed;
  for (const SettingKey& key : SettingKeys()) {
    const auto found = lines.find(key.name);
    ReadSettingLine(key, found == lines.end() ? std::string_view() : found->second, loaded);
    std::string before = FormatSettingValue(key, loaded);
    std::string after = FormatSettingValue(key, session.GenSettings);
    // The comparison is on formatted text, so two values that format the same count as unchanged.
    if (before != after) changed.push_back({key.name, Utf8(before), Utf8(after)});
  }
  return changed;
}

// --- Climate and terrain -------------------------------------------------------

// One climate roll applied to a distribution over climates 0..8 (item 9: a
// value outside them, which no roll changes).
void ApplyRoll(std::array<double, kClimateCount + 1>& chance, const ClimateInt16List& percent,
               const ClimateInt8List& next) {
  // Built from zero and copied in at the end, so chance moved from climate a to climate b is not
  // moved again when b is visited in the same roll.
  std::array<double, kClimateCount + 1> after{};
  for (int c = 0; c <= kClimateCount; ++c) {
    const double p = chance[static_cast<std::size_t>(c)];
    if (p == 0) continue;
    if (c == kClimateCount) {
      after[static_cast<std::size_t>(c)] += p;
      continue;
    }
    // Random(100) < percent: the roll's chance, kept to 0..1.
    const double moves = ClampInt(percent[static_cast<std::size_t>(c)], 0, 100) / 100.0;
    const int to = next[static_cast<std::size_t>(c)];
    // A target outside 0..8 goes to the extra item and stays there in later rolls. Example: chance
    // 1 at climate 2 with percent 30 and next 5 leaves 0.7 at 2 and puts 0.3 at 5.
    const std::size_t target = to >= 0 && to < kClimateCount ? static_cast<std::size_t>(to) : kClimateCount;
    after[static_cast<std::size_t>(c)] += p * (1 - moves);
    after[target] += p * moves;
  }
  chance = after;
}

std::vector<double> ExpectedClimates(const Session& session, const RunStart& start) {
  const TGenSettings& s = session.GenSettings;
  // Each slider picks one row of its roll tables. The temperature roll is applied first, and the
  // humidity roll then acts on its result.
  const std::size_t t = SliderItem(s.Temperature);
  const std::size_t h = SliderItem(s.Humidity);
  std::vector<double> expected(kClimateCount, 0.0);
  for (int id = 1; id <= LandProvinceCount(s); ++id) {
    const int before = StartValue(start.climates, id);
    std::array<double, kClimateCount + 1> chance{};
    // Each province starts with all its chance on its pre-run climate; a value outside 0..8 sits
    // in the extra item and never reaches expected.
    chance[before >= 0 && before < kClimateCount ? static_cast<std::size_t>(before) : kClimateCount] = 1.0;
    if (!IsProtected(s, id)) {
      ApplyRoll(chance, s.TemperClimateModif[t], s.TemperClimateNew[t]);
      ApplyRoll(chance, s.HumidClimateModif[h], s.HumidClimateNew[h]);
    }
    // Only items 0..8 are summed, so chance that ends outside them lowers the expected total.
    for (std::size_t c = 0; c < kClimateCount; ++c) expected[c] += chance[c];
  }
  return expected;
}

// The terrain tickets of a province as the terrain step weighs them, without
// the bonus its neighbours' terrains give (which depends on the draws).
std::array<int, kTerrainCount> TerrainTickets(const TGenSettings& s, const TProvince& province) {
  const auto weights = TerrainWeights(s, province);
  std::array<int, kTerrainCount> tickets{};
  for (std::size_t t = 0; t < weights.size(); ++t) tickets[t] = TicketsForWeight(weights[t]);
  return tickets;
}

// Counts each land province's final climate and terrain, plus a climate-by-terrain table. A value
// out of range is left out of every table it would have to index.
ClimateTerrainReport ReportClimateTerrain(const Session& session, const RunStart& start) {
  const TGenSettings& s = session.GenSettings;
  const World& world = session.world;
  ClimateTerrainReport report;
  report.climateRan = s.IsRandomClimate;
  report.terrainRan = s.IsRandomTerain;
  report.asked = {{"Temperature", s.Temperature}, {"Humidity", s.Humidity}, {"Diversity", s.Diversity}, {"Age", s.Age}};

  std::vector<int> climates(kClimateCount, 0);
  std::vector<int> terrains(kTerrainCount, 0);
  std::vector<std::vector<int>> byClimate(kClimateCount, std::vector<int>(kTerrainCount, 0));
  std::vector<double> expectedTerrains(kTerrainCount, 0.0);
  std::vector<std::vector<double>> expectedByClimate(kClimateCount, std::vector<double>(kTerrainCount, 0.0));
  for (int id = 1; id <= LandProvinceCount(s); ++id) {
    const TProvince& p = world.Provinces[static_cast<std::size_t>(id)];
    const bool climateKnown = p.Climate >= 0 && p.Climate < kClimateCount;
    const bool terrainKnown = p.Terrain >= 0 && p.Terrain < kTerrainCount;
    if (climateKnown) ++climates[static_cast<std::size_t>(p.Climate)];
    if (terrainKnown) ++terrains[static_cast<std::size_t>(p.Terrain)];
    if (climateKnown && terrainKnown) ++byClimate[static_cast<std::size_t>(p.Climate)][static_cast<std::size_t>(p.Terrain)];
    // When the terrain step did not run, no expected values are gathered, and the rows are later
    // built with an empty expected list, which leaves asked unset.
    if (!report.terrainRan) continue;
    std::vector<double> chance(kTerrainCount, 0.0);
    if (IsProtected(s, id)) {
      // An all-zero ticket array gives the protected province's whole chance to its start terrain.
      AddTicketShares(std::array<int, kTerrainCount>{}, StartValue(start.terrains, id), 0, chance);
    } else {
      // Tickets are weighed from the province's current values in session.world.
      AddTicketShares(TerrainTickets(s, p), StartValue(start.terrains, id), 0, chance);
    }
    for (std::size_t t = 0; t < kTerrainCount; ++t) {
      expectedTerrains[t] += chance[t];
      // The per-climate expectation uses the province's current climate, so the province's chance
      // is spread over terrains but not over climates.
      if (climateKnown) expectedByClimate[static_cast<std::size_t>(p.Climate)][t] += chance[t];
    }
  }
  const auto climateNames = Names(kClimateNames, kClimateCount);
  const auto terrainNames = Names(kTerrainNames, kTerrainCount);
  // ExpectedClimates runs only when the climate step ran.
  report.climates = CountRows(climateNames, climates,
                              report.climateRan ? ExpectedClimates(session, start) : std::vector<double>());
  report.terrains = CountRows(terrainNames, terrains, report.terrainRan ? expectedTerrains : std::vector<double>());
  for (int c = 0; c < kClimateCount; ++c) {
    const auto item = static_cast<std::size_t>(c);
    report.terrainByClimate.push_back(
        CountRows(terrainNames, byClimate[item], report.terrainRan ? expectedByClimate[item] : std::vector<double>()));
  }
  return report;
}

// --- Goods ----------------------------------------------------------------------

// The goods tickets of a province as the goods step weighs them.
std::array<int, kGoodsCount> GoodsTickets(const TGenSettings& s, const TProvince& p, int id) {
  const GoodsInt16List weights = GoodsWeights(s, p, id);
  std::array<int, kGoodsCount> tickets{};
  for (std::size_t g = 0; g < weights.size(); ++g) tickets[g] = TicketsForWeight(weights[g]);
  return tickets;
}

GoodsReport ReportGoods(const Session& session, const RunStart& start) {
  const TGenSettings& s = session.GenSettings;
  const World& world = session.world;
  GoodsReport report;
  std::vector<int> counts(kGoodsCount, 0);
  std::vector<double> expected(kGoodsCount, 0.0);
  std::vector<int> mineValues;
  for (int id = 1; id <= LandProvinceCount(s); ++id) {
    const TProvince& p = world.Provinces[static_cast<std::size_t>(id)];
    // Goods ids are 1-based, so goods g is counted at index g-1; 0 and other out-of-range values
    // are not counted.
    if (p.Goods >= 1 && p.Goods <= kGoodsCount) ++counts[static_cast<std::size_t>(p.Goods - 1)];
    if (IsProtected(s, id)) {
      // firstValue 1 maps the 1-based start goods onto the 0-based expected list.
      AddTicketShares(std::array<int, kGoodsCount>{}, StartValue(start.goods, id), 1, expected);
    } else {
      AddTicketShares(GoodsTickets(s, p, id), StartValue(start.goods, id), 1, expected);
    }
    // A province is listed as a mine when GoodsName gives exactly "Gold" for its goods.
    if (GoodsName(s, p.Goods) == "Gold") {
      report.mines.push_back({id, Utf8(p.Name), p.MineValue});
      mineValues.push_back(p.MineValue);
    }
  }
  std::vector<std::string> names;
  for (int g = 1; g <= kGoodsCount; ++g) names.push_back(Utf8(GoodsName(s, g)));
  report.goods = CountRows(names, counts, expected);

  // Every value the generator table holds or a mine shows, ascending.
  std::vector<int> values(s.MineValueGenerator.begin(), s.MineValueGenerator.end());
  values.insert(values.end(), mineValues.begin(), mineValues.end());
  // Sorting and then erasing repeats leaves each value once. Example: table {1, 3, 3} and mines
  // {3, 5} give values 1, 3 and 5.
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  std::vector<std::string> valueNames;
  std::vector<int> valueCounts;
  std::vector<double> valueExpected;
  for (const int v : values) {
    valueNames.push_back(std::to_string(v));
    valueCounts.push_back(static_cast<int>(std::count(mineValues.begin(), mineValues.end(), v)));
    // The expected count is how often the value appears in the generator table, and CountRows
    // turns it into a share. With table {1, 3, 3}, value 3 is asked 2/3 and value 5 is asked 0.
    valueExpected.push_back(static_cast<double>(std::count(s.MineValueGenerator.begin(), s.MineValueGenerator.end(), v)));
  }
  report.mineValues = CountRows(valueNames, valueCounts, valueExpected);
  return report;
}

// --- Province economy -----------------------------------------------------------

ReportHistogram Histogram(std::string name, const std::vector<int>& values) {
  ReportHistogram h;
  h.name = std::move(name);
  h.total = static_cast<int>(values.size());
  // Empty input returns only the name and a total of 0, with no bins.
  if (values.empty()) return h;
  const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  h.minimum = *lo;
  h.maximum = *hi;
  // At most 20 bins, so a wide range such as native population stays readable.
  h.width = std::max(1, (h.maximum - h.minimum + 20) / 20);
  long long sum = 0;
  for (const int v : values) sum += v;
  h.mean = static_cast<double>(sum) / h.total;
  // Bins start at minimum and step by width. Example: values 0..100 give width (100 + 20) / 20 = 6
  // and 17 bins at 0, 6, ..., 96, and 100 falls in bin (100 - 0) / 6 = 16.
  for (int low = h.minimum; low <= h.maximum; low += h.width) {
    h.lows.push_back(low);
    h.counts.push_back(0);
  }
  // The index (v - minimum) / width is always below the bin count, because the loop above adds a
  // low at every step up to maximum.
  for (const int v : values) ++h.counts[static_cast<std::size_t>((v - h.minimum) / h.width)];
  return h;
}

// Gathers field(province) for ids 1..LandProvinceCount in id order and bins the values.
template <typename Field>
ReportHistogram ProvinceHistogram(const Session& session, std::string name, Field field) {
  std::vector<int> values;
  for (int id = 1; id <= LandProvinceCount(session.GenSettings); ++id) {
    values.push_back(field(session.world.Provinces[static_cast<std::size_t>(id)]));
  }
  return Histogram(std::move(name), values);
}

EconomyReport ReportEconomy(const Session& session) {
  const TGenSettings& s = session.GenSettings;
  EconomyReport report;
  report.asked = {{"IsRandomManpower", s.IsRandomManpower},
                  {"ManpowerModif", s.ManpowerModif},
                  {"IsRandomIncome", s.IsRandomIncome},
                  {"IncomeModif", s.IncomeModif},
                  {"IsRandomColonDiff", s.IsRandomColonDiff},
                  {"ColonDifficultyModif", s.ColonDifficultyModif},
                  {"IsRandomTradeNegotiation", s.IsRandomTradeNegotiation},
                  {"TradeNegotiationModif", s.TradeNegotiationModif},
                  {"IsRandomNativTolerance", s.IsRandomNativTolerance},
                  {"NativToleranceModif", s.NativToleranceModif},
                  {"IsRandomNativPopulation", s.IsRandomNativPopulation},
                  {"NativPopulationModif", s.NativPopulationModif},
                  {"IsRandomNativCombat", s.IsRandomNativCombat},
                  {"NativCombatModif", s.NativCombatModif}};
  // The braces in int{...} allow only non-narrowing conversions, so each field must convert to int
  // without loss.
  report.distributions = {
      ProvinceHistogram(session, "Manpower", [](const TProvince& p) { return int{p.Manpower}; }),
      ProvinceHistogram(session, "Income", [](const TProvince& p) { return int{p.Income}; }),
      ProvinceHistogram(session, "Colonisation difficulty", [](const TProvince& p) { return int{p.ColonDifficulty}; }),
      ProvinceHistogram(session, "Trade negotiation", [](const TProvince& p) { return int{p.TradeNegotiation}; }),
      ProvinceHistogram(session, "Native tolerance", [](const TProvince& p) { return int{p.NativTolerance}; }),
      ProvinceHistogram(session, "Native population", [](const TProvince& p) { return int{p.NativPopulation}; }),
      ProvinceHistogram(session, "Native combat", [](const TProvince& p) { return int{p.NativCombat}; }),
  };
  for (int id = 1; id <= LandProvinceCount(s); ++id) {
    if (session.world.Provinces[static_cast<std::size_t>(id)].NativPresent) ++report.nativeProvinces;
  }
  return report;
}

// --- Religions ------------------------------------------------------------------

ReligionReport ReportReligions(const Session& session, const std::vector<int>& scenarioNations) {
  const TGenSettings& s = session.GenSettings;
  const World& world = session.world;
  ReligionReport report;
  report.provincesRan = s.IsRandomReligProv;
  report.nationsRan = s.IsRandomReligNation;
  std::vector<std::string> names;
  for (int r = 1; r <= kNationReligionCount; ++r) names.push_back(Utf8(ReligionName(s, r)));

  std::vector<double> asked;
  // A negative probability counts as 0, so it does not lower the expected total.
  for (int r = 1; r <= kProvinceReligionCount; ++r) asked.push_back(std::max(0, int{s.ReligProb[static_cast<std::size_t>(r - 1)]}));
  // Province religions take the first kProvinceReligionCount names of the nation list.
  const std::vector<std::string> provinceNames(names.begin(), names.begin() + kProvinceReligionCount);
  struct Region {
    const char* name;
    bool (*holds)(const TGenSettings&, std::int16_t);
  };
  // A province counts in every region whose test accepts it; the last entry accepts all provinces.
  const Region regions[] = {
      {"Europe, Near East and North Africa", IsEuropeanProvince},
      {"Asia", IsAsianProvince},
      {"Elsewhere", IsOutsideEuropeAndAsia},
      {"All provinces", [](const TGenSettings&, std::int16_t) { return true; }},
  };
  for (const Region& region : regions) {
    std::vector<int> counts(kProvinceReligionCount, 0);
    ReligionRegion row;
    row.name = region.name;
    for (int id = 1; id <= LandProvinceCount(s); ++id) {
      if (!region.holds(s, static_cast<std::int16_t>(id))) continue;
      ++row.provinces;
      const int r = world.Provinces[static_cast<std::size_t>(id)].Religion;
      // A religion of 0 or out of range adds to row.provinces but to no religion count.
      if (r >= 1 && r <= kProvinceReligionCount) ++counts[static_cast<std::size_t>(r - 1)];
    }
    row.religions = CountRows(provinceNames, counts, report.provincesRan ? asked : std::vector<double>());
    report.regions.push_back(std::move(row));
  }

  // The nation draw's first tickets: pagans an eighth, orthodox and the
  // muslim religions two thirds of their weight.
  std::vector<double> nationAsked;
  for (int r = 1; r <= kNationReligionCount; ++r) {
    int weight = s.ReligProb[static_cast<std::size_t>(r - 1)];
    // Integer division, then truncation: a weight of 20 gives 2 for pagans and 13 (20 / 1.5 =
    // 13.33) for orthodox through shiite, before ReligionTickets turns it into tickets.
    if (r == ReligionPagan) weight /= 8;
    if (r >= ReligionOrthodox && r <= ReligionShiite) weight = static_cast<int>(weight / 1.5);
    nationAsked.push_back(ReligionTickets(weight));
  }
  std::vector<int> counts(kNationReligionCount, 0);
  for (const int n : scenarioNations) {
    // Indexes world.Nations directly by each listed number, so scenarioNations must hold valid
    // nation indexes.
    const int r = world.Nations[static_cast<std::size_t>(n)].Religion;
    if (r >= 1 && r <= kNationReligionCount) ++counts[static_cast<std::size_t>(r - 1)];
  }
  report.nations = CountRows(names, counts, report.nationsRan ? nationAsked : std::vector<double>());
  return report;
}

// --- Nations --------------------------------------------------------------------

// Border crossings between two provinces over the world's neighbour lists; -1
// when no path joins them.
int BorderCrossings(const Session& session, int from, int to) {
  // A breadth-first search, so the first time `to` is reached its distance is the fewest
  // crossings. Example: from 1, a neighbour 2 is at 1, and 2's neighbour 3 is at 2.
  if (from == to) return 0;
  const int provinces = LandProvinceCount(session.GenSettings);
  if (from < 1 || from > provinces || to < 1 || to > provinces) return -1;
  std::vector<int> distance(static_cast<std::size_t>(provinces) + 1, -1);
  std::vector<int> queue{from};
  distance[static_cast<std::size_t>(from)] = 0;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const int p = queue[next];
    for (const std::int16_t q : session.world.Provinces[static_cast<std::size_t>(p)].Adjacent) {
      // A 0 ends the neighbour list; ids outside the land provinces are skipped, so paths run only
      // through land provinces.
      if (q == 0) break;
      if (q < 1 || q > provinces || distance[static_cast<std::size_t>(q)] >= 0) continue;
      distance[static_cast<std::size_t>(q)] = distance[static_cast<std::size_t>(p)] + 1;
      if (q == to) return distance[static_cast<std::size_t>(q)];
      queue.push_back(q);
    }
  }
  return -1;
}

std::string ProvinceName(const World& world, int id) {
  // Any id up to kProvinceCapacity is accepted, not only land provinces; other ids give an empty
  // name.
  return id >= 1 && id <= kProvinceCapacity ? Windows1252ToUtf8(world.Provinces[static_cast<std::size_t>(id)].Name)
                                            : std::string();
}

// Counts whitespace-separated words and does not check that each one is a number.
int CountIds(const std::string& list) {
  std::istringstream words(list);
  return static_cast<int>(std::distance(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()));
}

NationsReport ReportNations(const Session& session, const RunStart& start, const std::vector<int>& scenarioNations) {
  const TGenSettings& s = session.GenSettings;
  const World& world = session.world;
  NationsReport report;
  report.asked = {{"NationCount", s.NationCount},
                  {"IsRandomMajor", s.IsRandomMajor},
                  {"MajorCount", s.MajorCount},
                  {"RandomStartLoc", s.RandomStartLoc},
                  {"StartingCountrySize", s.StartingCountrySize},
                  {"CoTCount", s.CoTCount}};
  for (const int n : scenarioNations) {
    const TNation& nation = world.Nations[static_cast<std::size_t>(n)];
    ReportNation row;
    row.number = n;
    row.tag = Utf8(nation.Tag);
    row.name = Utf8(nation.Name);
    row.religion = Utf8(ReligionName(s, nation.Religion));
    // Provinces are counted by visiting OwnedProvinces; a positive Colony adds one more.
    ForEachListed(nation.OwnedProvinces, [&](int, int) { ++row.provinces; });
    if (nation.Colony > 0) ++row.provinces;
    row.capital = nation.StartLoc();
    row.capitalName = ProvinceName(world, row.capital);
    row.major = world.IsMajor(n);
    // A nation beyond the snapshot uses its current capital as its start, so its distance is 0.
    row.historicalStart = static_cast<std::size_t>(n) < start.nationStarts.size()
                              ? start.nationStarts[static_cast<std::size_t>(n)]
                              : row.capital;
    // -1 means no border path joins the two provinces, or one of them is not a land province id.
    row.moved = BorderCrossings(session, row.historicalStart, row.capital);
    row.shortfall = nation.Shortfall;
    // In an explored world, a major nation is credited with the whole explored list; otherwise it
    // knows its own provinces plus those in KnownExtra.
    if (s.WorldIsExplored && row.major) {
      row.known = CountIds(world.ExploredList);
    } else {
      row.known = row.provinces;
      ForEachListed(nation.KnownExtra, [&](int, int) { ++row.known; });
    }
    report.nations.push_back(std::move(row));
  }
  report.worldExplored = s.WorldIsExplored;
  report.exploredIds = CountIds(world.ExploredList);
  return report;
}

// Returns nullopt without a message when the file cannot be opened; binary mode keeps line ends as
// written.
std::optional<std::string> ReadQuietly(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// An exact, case-sensitive match against the written fragments.
bool Holds(const std::vector<std::string>& written, const std::string& fragment) {
  return std::find(written.begin(), written.end(), fragment) != written.end();
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // Splits on '\n' and drops one trailing '\r', so both line-end styles give the same lines;
    // text ending in '\n' adds no empty last line.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    // Every ';' starts a new field, so "a;;b" gives three fields with an empty middle one, and a
    // trailing ';' gives an empty last field.
    const std::size_t end = line.find(';', start);
    fields.push_back(line.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

// A trimmed signed decimal; text that is not one reads as 0, as everywhere
// in the game's files.
int Number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // from_chars does not accept a leading '+', so it is removed first. Parsing stops at the first
  // non-digit, so "12abc" reads as 12, and a failed parse leaves 0.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The text of a game file the run made, by its fragment; none when the run
// did not make it.
using FileText = std::function<std::optional<std::string>(const std::string& fragment)>;

DiplomacyReport ReportDiplomacy(const Session& session, const FileText& fileText) {
  const TGenSettings& s = session.GenSettings;
  DiplomacyReport report;
  // The historical matrix takes precedence over RandomRelations when both are set.
  report.source = s.UseHistDiplMatrix ? "historical" : s.RandomRelations ? "random" : "fixed";
  std::vector<int> relations;
  // A matrix the run did not make leaves relations empty, which gives 0 pairs and an empty
  // histogram.
  if (const auto text = fileText(kDiplomaticMatrixFile)) relations = ReadRelations(*text);
  report.pairs = static_cast<int>(relations.size());
  report.relations = Histogram("Relations", relations);
  return report;
}

}  // namespace

std::vector<CentreOfTrade> ReadCentresOfTrade(const Session& session, const std::string& scenarioText) {
  // The pattern includes a tab after the brace, so a centre written with other spacing is not
  // found.
  static constexpr std::string_view kCentre = "cot = {\tlocation = ";
  static constexpr std::string_view kTag = "TAG = ";
  std::vector<CentreOfTrade> centres;
  const std::string_view text(scenarioText);
  // Only the centres' lines matter: jump from one to the next.
  for (std::size_t at = text.find(kCentre); at != std::string_view::npos; at = text.find(kCentre, at + 1)) {
    // A match that does not begin a line is skipped.
    if (at > 0 && text[at - 1] != '\n') continue;
    // The line ends at the next '\r'; when there is none, npos - at runs the view to the end of
    // the text.
    const std::string_view line = text.substr(at, text.find('\r', at) - at);
    CentreOfTrade centre;
    // The number right after "location = " is the province; Number gives 0 when it is not a
    // decimal.
    centre.province = Number(line.substr(kCentre.size()));
    centre.provinceName = ProvinceName(session.world, centre.province);
    const std::size_t tag = line.find(kTag);
    if (tag != std::string_view::npos) {
      const std::string_view rest = line.substr(tag + kTag.size());
      // The tag runs to the next space or to the end of the line.
      centre.tag = Windows1252ToUtf8(rest.substr(0, rest.find(' ')));
    }
    centres.push_back(std::move(centre));
  }
  return centres;
}

std::vector<int> ReadRelations(const std::string& matrixText) {
  const std::vector<std::string_view> lines = SplitLines(matrixText);
  std::vector<std::vector<std::string_view>> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].starts_with("END")) break;
    rows.push_back(SplitFields(lines[i]));
  }
  // Row i holds the tag and then the relation to nation j in field j.
  std::vector<int> relations;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      // Each pair i < j is read once, from row i, at field j + 1, because field 0 holds the tag.
      // Example: three rows give pairs (0,1), (0,2) and (1,2) from fields 2, 3 and 3. A short row
      // contributes fewer pairs.
      if (j + 1 < rows[i].size()) relations.push_back(Number(rows[i][j + 1]));
    }
  }
  return relations;
}

RunStart CaptureRunStart(const Session& session) {
  const World& world = session.world;
  RunStart start;
  const int provinces = LandProvinceCount(session.GenSettings);
  // Index 0 is captured too, so each vector is indexed directly by province id.
  for (int id = 0; id <= provinces; ++id) {
    const TProvince& p = world.Provinces[static_cast<std::size_t>(id)];
    start.climates.push_back(p.Climate);
    start.terrains.push_back(p.Terrain);
    start.goods.push_back(p.Goods);
  }
  // Nations 0..LoadedNations are captured, so nationStarts is indexed directly by nation number.
  for (int n = 0; n <= world.LoadedNations(); ++n) start.nationStarts.push_back(world.Nations[static_cast<std::size_t>(n)].StartLoc());
  return start;
}

namespace {

GenerationReport BuildReport(const Session& session, const RunStart& start, std::uint32_t seed,
                             const FileText& fileText) {
  const TGenSettings& s = session.GenSettings;
  GenerationReport report;
  report.mode = s.GeneratorMode;
  report.modeName = GeneratorModeName(report.mode);
  report.seed = seed;
  report.provinces = LandProvinceCount(s);
  report.seaZones = ClampInt(s.SeaCount, 0, kSeaZoneCapacity);
  report.changedSettings = ChangedSettings(session);
  // Map sections are built only when the mode runs map steps, and goods only when random goods is
  // set.
  if (RunsMapSteps(report.mode)) {
    report.climateTerrain = ReportClimateTerrain(session, start);
    report.economy = ReportEconomy(session);
    if (s.IsRandomGoods) report.goods = ReportGoods(session, start);
  }
  if (RunsScenarioSteps(report.mode)) {
    const std::vector<int> nations = ScenarioNations(session);
    report.religions = ReportReligions(session, nations);
    report.nations = ReportNations(session, start, nations);
    const std::string scenario = ScenarioFileFragment(s.ScenarioFileName);
    // Centres of trade are read only when fileText yields the scenario file.
    if (const auto text = fileText(scenario)) report.nations->centres = ReadCentresOfTrade(session, *text);
  }
  // Relations are reported only in mode 0.
  if (report.mode == 0) report.diplomacy = ReportDiplomacy(session, fileText);
  return report;
}

}  // namespace

GenerationReport BuildGenerationReport(const Session& session, const RunStart& start, std::uint32_t seed,
                                       const std::vector<std::string>& written) {
  return BuildReport(session, start, seed, [&](const std::string& fragment) -> std::optional<std::string> {
    // A file is read only if the run reported writing it, so a file on disk that this run did not
    // write is ignored.
    if (!Holds(written, fragment)) return std::nullopt;
    return ReadQuietly(GamePath(session.GameDir, fragment));
  });
}

GenerationReport BuildGenerationReport(const Session& session, const RunStart& start, std::uint32_t seed,
                                       const StagedTexts& staged) {
  return BuildReport(session, start, seed, [&](const std::string& fragment) -> std::optional<std::string> {
    // The first staged text whose name equals the fragment is copied out.
    for (const auto& [name, text] : staged) {
      if (name == fragment) return std::string(text);
    }
    return std::nullopt;
  });
}

ReportCollector::ReportCollector(const Session& session, RunObserver* next)
    : next_(next), start_(CaptureRunStart(session)) {}

void ReportCollector::Seeded(std::uint32_t seed) {
  // The stored seed is the one that Previewing and Generated put into their reports.
  seed_ = seed;
  if (next_) next_->Seeded(seed);
}

void ReportCollector::FileWritten(const std::string& fragment) {
  // Every fragment is kept, duplicates included; Holds only tests membership.
  written_.push_back(fragment);
  if (next_) next_->FileWritten(fragment);
}

void ReportCollector::Previewing(const Session& session, const StagedTexts& staged) {
  // The preview report reads from the staged texts, not from files on disk.
  previewed_ = BuildGenerationReport(session, start_, seed_, staged);
  if (next_) next_->Previewing(session, staged);
}

void ReportCollector::Generated(const Session& session) {
  report_ = BuildGenerationReport(session, start_, seed_, written_);
  if (next_) next_->Generated(session);
}

}  // namespace tarvex
