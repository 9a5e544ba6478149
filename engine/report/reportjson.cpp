/*
 * Turns a finished GenerationReport into one ordered JSON object. ReportToJson writes the run's
 * header fields and changed settings, then hands each section to its own builder. Optional turns a
 * section the run did not fill into null. The section builders share three smaller ones (Counts
 * for outcome rows, Asked for the user's values, HistogramJson for distributions), so these shapes
 * look the same in every section. ordered_json keeps keys in insertion order, so the key order in
 * the output is the order written here.
 */
#include "reportjson.h"

namespace tarvex {
namespace {

using Json = nlohmann::ordered_json;

// Every row gets the same four keys. A missing expected share is written as an explicit null, not
// left out, so readers can index "asked" on any row.
Json Counts(const std::vector<ReportCount>& rows) {
  Json list = Json::array();
  for (const ReportCount& row : rows) {
    list.push_back({{"name", row.name},
                    {"count", row.count},
                    {"share", row.share},
                    {"asked", row.asked ? Json(*row.asked) : Json(nullptr)}});
  }
  return list;
}

Json Asked(const std::vector<ReportAsked>& asked) {
  Json object = Json::object();
  // Each key becomes an object member. If a key appears twice, the later value overwrites the
  // earlier one, so the object can have fewer members than the vector has entries.
  for (const ReportAsked& a : asked) object[a.key] = a.value;
  return object;
}

Json HistogramJson(const ReportHistogram& h) {
  Json bins = Json::array();
  for (std::size_t i = 0; i < h.lows.size(); ++i) {
    // Bins are written with an inclusive upper bound of low + width - 1. For example, low 10 with
    // width 5 gives 10..14, and width 1 gives low == high. counts[i] is read for every low, so
    // counts must be at least as long as lows.
    bins.push_back({{"low", h.lows[i]}, {"high", h.lows[i] + h.width - 1}, {"count", h.counts[i]}});
  }
  return {{"name", h.name}, {"total", h.total},   {"minimum", h.minimum},
          {"maximum", h.maximum}, {"mean", h.mean}, {"bins", bins}};
}

// fill runs only when the section holds a value. It receives the section by reference and returns
// that section's JSON object.
template <typename Section, typename Fill>
Json Optional(const std::optional<Section>& section, Fill fill) {
  return section ? fill(*section) : Json(nullptr);
}

Json ClimateTerrainJson(const ClimateTerrainReport& r) {
  Json byClimate = Json::array();
  // The loop is bounded by both vectors, so any extra terrain rows beyond the climate rows are
  // dropped, and the reverse. Each row is labelled with the name of the climate at the same index.
  for (std::size_t c = 0; c < r.terrainByClimate.size() && c < r.climates.size(); ++c) {
    byClimate.push_back({{"climate", r.climates[c].name}, {"terrains", Counts(r.terrainByClimate[c])}});
  }
  return {{"climateRan", r.climateRan}, {"terrainRan", r.terrainRan}, {"asked", Asked(r.asked)},
          {"climates", Counts(r.climates)}, {"terrains", Counts(r.terrains)}, {"terrainByClimate", byClimate}};
}

Json GoodsJson(const GoodsReport& r) {
  Json mines = Json::array();
  for (const GoldMine& m : r.mines) mines.push_back({{"province", m.province}, {"name", m.name}, {"value", m.value}});
  return {{"goods", Counts(r.goods)}, {"goldMines", mines}, {"mineValues", Counts(r.mineValues)}};
}

Json EconomyJson(const EconomyReport& r) {
  Json distributions = Json::array();
  for (const ReportHistogram& h : r.distributions) distributions.push_back(HistogramJson(h));
  return {{"asked", Asked(r.asked)}, {"nativeProvinces", r.nativeProvinces}, {"distributions", distributions}};
}

Json ReligionsJson(const ReligionReport& r) {
  Json regions = Json::array();
  for (const ReligionRegion& region : r.regions) {
    regions.push_back({{"name", region.name}, {"provinces", region.provinces}, {"religions", Counts(region.religions)}});
  }
  return {{"provincesRan", r.provincesRan}, {"nationsRan", r.nationsRan}, {"regions", regions},
          {"nations", Counts(r.nations)}};
}

Json NationsJson(const NationsReport& r) {
  Json nations = Json::array();
  for (const ReportNation& n : r.nations) {
    nations.push_back({{"number", n.number},
                       {"tag", n.tag},
                       {"name", n.name},
                       {"religion", n.religion},
                       {"provinces", n.provinces},
                       {"capital", n.capital},
                       {"capitalName", n.capitalName},
                       {"major", n.major},
                       {"historicalStart", n.historicalStart},
                       {"moved", n.moved},
                       {"shortfall", n.shortfall},
                       {"known", n.known}});
  }
  Json centres = Json::array();
  for (const CentreOfTrade& c : r.centres) {
    // The province's name goes under the shorter key "name", beside the numeric "province".
    centres.push_back({{"province", c.province}, {"name", c.provinceName}, {"tag", c.tag}});
  }
  return {{"asked", Asked(r.asked)},      {"nations", nations},
          {"centresOfTrade", centres},    {"worldExplored", r.worldExplored},
          {"exploredIds", r.exploredIds}};
}

Json DiplomacyJson(const DiplomacyReport& r) {
  return {{"source", r.source}, {"pairs", r.pairs}, {"relations", HistogramJson(r.relations)}};
}

}  // namespace

// The "schema" string comes first and marks the format version. Every section key is always
// present, holding either an object or null, so a reader can tell a step that did not run from a
// missing key.
Json ReportToJson(const GenerationReport& report) {
  Json changed = Json::array();
  for (const ReportSetting& s : report.changedSettings) {
    changed.push_back({{"key", s.key}, {"loaded", s.loaded}, {"used", s.used}});
  }
  return {{"schema", "tarvex-generation-report/1"},
          {"mode", report.mode},
          {"modeName", report.modeName},
          {"seed", report.seed},
          {"provinces", report.provinces},
          {"seaZones", report.seaZones},
          {"changedSettings", changed},
          {"climateTerrain", Optional(report.climateTerrain, ClimateTerrainJson)},
          {"economy", Optional(report.economy, EconomyJson)},
          {"goods", Optional(report.goods, GoodsJson)},
          {"religions", Optional(report.religions, ReligionsJson)},
          {"nations", Optional(report.nations, NationsJson)},
          {"diplomacy", Optional(report.diplomacy, DiplomacyJson)}};
}

}  // namespace tarvex
