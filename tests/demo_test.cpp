// The delivered demo game folder, loaded through the real readers: it must
// load without a message and hold the world the generation relies on.
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "gamefolder.h"
#include "gamepaths.h"
#include "steps.h"
#include "readers.h"
#include "recordingui.h"
#include "regions.h"

namespace tarvex {
namespace {

using testing::ReadBytes;

using testing::RecordingUi;

// The raw neighbour list of a province, sea zones included, as the tables
// store it before the reader filters it.
std::vector<int> RawNeighbours(int province, const std::string& index, const std::string& data) {
  // entry reads record i of a table as four bytes and takes only its first two, low byte first, as
  // a signed 16-bit value; the bytes 0x2C 0x01 give 300, and 0xFF 0xFF gives -1 after the int16
  // cast.
  auto entry = [](const std::string& table, std::size_t i) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(table[4 * i]) |
                                     (static_cast<unsigned char>(table[4 * i + 1]) << 8));
  };
  std::vector<int> ids;
  // The index table marks where each province's run begins in the data table: record province-1 is
  // its first data record and record province is one past its last. If those records hold 10 and
  // 14, data records 10 to 13 are returned; equal values give an empty list.
  for (int i = entry(index, static_cast<std::size_t>(province - 1)); i < entry(index, static_cast<std::size_t>(province)); ++i) {
    ids.push_back(entry(data, static_cast<std::size_t>(i)));
  }
  return ids;
}

// The demo folder is loaded once for the whole suite, and every TEST_F reads the same Session
// through S() and W(), so no test may change it. Tests that need other settings build a Session of
// their own.
class DemoFolder : public ::testing::Test {
 protected:
  // The Session takes the RecordingUi by reference, so the UI is created first and, in
  // TearDownTestSuite, deleted after the session.
  static void SetUpTestSuite() {
    ui_ = new RecordingUi;
    session_ = new Session(*ui_);
    session_->GameDir = TARVEX_DEMO_DIR;
    LoadSettings(*session_, true);
  }
  static void TearDownTestSuite() {
    delete session_;
    delete ui_;
  }
  // Read-only views of the shared session's settings and world.
  const TGenSettings& S() const { return session_->GenSettings; }
  const World& W() const { return session_->world; }
  // Fragments are written in the game's backslash form and joined to the demo folder by GamePath.
  std::filesystem::path Path(const char* fragment) const { return GamePath(TARVEX_DEMO_DIR, fragment); }

  static RecordingUi* ui_;
  static Session* session_;
};
RecordingUi* DemoFolder::ui_ = nullptr;
Session* DemoFolder::session_ = nullptr;

TEST_F(DemoFolder, LoadsWithoutAnyMessage) {
  // gtest evaluates the streamed message only when the check fails, so Texts()[0] is read only
  // when there is at least one box.
  EXPECT_TRUE(ui_->boxes.empty()) << ui_->Texts()[0];
  // Exact counts and names that later tests rely on; the sea count and the number of loaded
  // nations only need to fall within a range.
  EXPECT_EQ(S().ProvinceCount, 824);
  EXPECT_GE(S().SeaCount, 173);
  EXPECT_LE(S().SeaCount, 600);
  EXPECT_GE(W().NationsLoaded, 80);
  EXPECT_LE(W().NationsLoaded, 100);
  EXPECT_EQ(S().GoodsNames[4], "Gold");
  EXPECT_EQ(S().ReligNames[0], "pagan");
  EXPECT_EQ(S().ReligNames[6], "shiite");
}

TEST_F(DemoFolder, SettingsFileHoldsEveryKeyOnce) {
  const std::string text = ReadBytes(Path("\\Config\\TarvexGener.csv"));
  for (const SettingKey& key : SettingKeys()) {
    // The needle includes the CRLF before the key and the semicolon after it, so it matches only a
    // key that starts a line and has nothing extra after its name. A key on the file's very first
    // line has no CRLF before it and would not be found.
    const std::string needle = "\r\n" + key.name + ";";
    const auto first = text.find(needle);
    ASSERT_NE(first, std::string::npos) << key.name;
    // Searching again from first + 1 finds a second line with the same key.
    EXPECT_EQ(text.find(needle, first + 1), std::string::npos) << key.name << " appears twice";
  }
}

TEST_F(DemoFolder, RegionsAreContiguousWithIslandsLast) {
  const std::vector<std::pair<int, int>> ranges = {
      {S().AmericaRangeMin, S().AmericaRangeMax},     {S().EuropeRangeMin, S().EuropeRangeMax},
      {S().NearEastRangeMin, S().NearEastRangeMax},   {S().NorthAfricaRangeMin, S().NorthAfricaRangeMax},
      {S().AsiaRangeMin, S().AsiaRangeMax},           {S().AfricaRangeMin, S().AfricaRangeMax},
      {S().OceaniaRangeMin, S().OceaniaRangeMax},     {S().IslandsRangeMin, S().IslandsRangeMax}};
  // owner has one slot per province id, so ids index it directly and slot 0 is unused. It records
  // which range (r + 1) claimed each id, with 0 meaning none yet, which shows both overlaps and
  // gaps.
  std::vector<int> owner(static_cast<std::size_t>(S().ProvinceCount + 1), 0);
  for (std::size_t r = 0; r < ranges.size(); ++r) {
    ASSERT_LE(ranges[r].first, ranges[r].second);
    for (int id = ranges[r].first; id <= ranges[r].second; ++id) {
      ASSERT_GE(id, 1);
      ASSERT_LE(id, S().ProvinceCount);
      EXPECT_EQ(owner[static_cast<std::size_t>(id)], 0) << "id " << id << " lies in two regions";
      owner[static_cast<std::size_t>(id)] = static_cast<int>(r) + 1;
    }
  }
  for (int id = 1; id <= S().ProvinceCount; ++id) EXPECT_NE(owner[static_cast<std::size_t>(id)], 0) << id;
  // Islands must be the last range: it ends at ProvinceCount, and every other range ends below its
  // start.
  EXPECT_EQ(S().IslandsRangeMax, S().ProvinceCount);
  for (std::size_t r = 0; r + 1 < ranges.size(); ++r) EXPECT_LT(ranges[r].second, S().IslandsRangeMin);
  // The Mediterranean range lies among the sea zone ids, which follow the provinces: ProvinceCount
  // + 1 up to ProvinceCount + SeaCount.
  EXPECT_GT(S().MediterraneanRangeMin, S().ProvinceCount);
  EXPECT_LE(S().MediterraneanRangeMax, S().ProvinceCount + S().SeaCount);
}

TEST_F(DemoFolder, FixedIdsAreWhereTheGenerationNeedsThem) {
  auto isCold = [&](int id) { return W().Provinces[id].Climate == ClimateTundra || W().Provinces[id].Climate == ClimateCalmCold; };
  // Each id in these three fixed ranges must be European or Asian, tundra or calm cold, and have
  // MapY below 7210 / 3, which is 2403 in integer division.
  for (const auto& [first, last] : {std::pair{262, 287}, std::pair{446, 465}, std::pair{578, 642}}) {
    for (int id = first; id <= last; ++id) {
      SCOPED_TRACE(id);
      EXPECT_TRUE(IsEuropeanProvince(S(), static_cast<std::int16_t>(id)) || IsAsianProvince(S(), static_cast<std::int16_t>(id)));
      EXPECT_TRUE(isCold(id));
      EXPECT_LT(W().Provinces[id].MapY, 7210 / 3) << "not in the north";
    }
  }
  // Never entered by a start-location walk, so no nation starts there.
  std::set<int> never = {398};
  // The last ten province ids; with 824 provinces these are 815 to 824, added to 398.
  for (int id = S().ProvinceCount - 9; id <= S().ProvinceCount; ++id) never.insert(id);
  for (int n = 1; n <= W().NationsLoaded; ++n) EXPECT_FALSE(never.count(W().Nations[n].StartLoc())) << W().Nations[n].Tag;
}

TEST_F(DemoFolder, MapAdjacencyIsSymmetricWithOneToEightLandNeighbours) {
  for (int p = 1; p <= S().ProvinceCount; ++p) {
    int land = 0;
    // Adjacent ends at its first 0. Ids above ProvinceCount are sea zones: they are skipped, not
    // counted, and not checked for symmetry.
    for (const std::int16_t q : W().Provinces[p].Adjacent) {
      if (q == 0) break;
      if (q > S().ProvinceCount) continue;
      ++land;
      const auto& back = W().Provinces[q].Adjacent;
      // Each land neighbour q must list p back.
      EXPECT_NE(std::find(back.begin(), back.end(), p), back.end()) << p << " -> " << q << " is one-sided";
    }
    EXPECT_GE(land, 1) << p;
    EXPECT_LE(land, 8) << p;
  }
}

TEST_F(DemoFolder, TablesExerciseTheReadersFiltering) {
  // Both data tables are read through the one index table, so a province's runs start and end at
  // the same records in each.
  const std::string index = ReadBytes(Path("\\Config\\TarvexGenerProvinceAdjIndex.tbl"));
  const std::string orig = ReadBytes(Path("\\Config\\TarvexGenerProvinceAdjDataOrig.tbl"));
  const std::string gen = ReadBytes(Path("\\Config\\TarvexGenerProvinceAdjData.tbl"));
  int seaEntries = 0;
  int specialEntries = 0;
  int straits = 0;
  for (int p = 1; p <= S().ProvinceCount; ++p) {
    const auto mapList = RawNeighbours(p, index, orig);
    const auto genList = RawNeighbours(p, index, gen);
    for (int id : mapList) {
      // seaEntries and specialEntries are counted from the map's table only. The thresholds at the
      // end require that the demo tables really contain sea zones, special ids and straits, so the
      // reader's filtering gets used.
      seaEntries += id > S().ProvinceCount && id <= S().ProvinceCount + S().SeaCount;
      specialEntries += id >= kFirstSpecialId && id <= kLastSpecialId;
    }
    // The generation table is the map's own without the links across straits.
    for (int id : genList) {
      // Only land ids are checked for being in the map list; sea and special ids in the generation
      // list are not compared.
      if (id >= 1 && id <= S().ProvinceCount) {
        EXPECT_NE(std::find(mapList.begin(), mapList.end(), id), mapList.end()) << p << " -> " << id;
      }
    }
    for (int id : mapList) {
      // straits counts land links in the map's list that are missing from the generation list.
      if (id >= 1 && id <= S().ProvinceCount) straits += std::find(genList.begin(), genList.end(), id) == genList.end();
    }
    const TProvince& province = W().Provinces[p];
    if (province.IsCoastal) {
      SCOPED_TRACE(p);
      EXPECT_GT(province.PortSeaZone, S().ProvinceCount);
      EXPECT_LE(province.PortSeaZone, S().ProvinceCount + S().SeaCount);
      // The port must be a sea zone that appears in the province's raw map list.
      EXPECT_NE(std::find(mapList.begin(), mapList.end(), province.PortSeaZone), mapList.end())
          << "port " << province.PortSeaZone << " does not border the province";
    }
  }
  EXPECT_GT(seaEntries, 100);
  EXPECT_GT(specialEntries, 0);
  EXPECT_GT(straits, 0);
}

TEST_F(DemoFolder, ProvincesAreClickableAndCarryMatchedWords) {
  // Coordinates and spacing are checked over the extra records as well as the provinces. Every
  // pair of records must lie at least 60 apart in Manhattan distance, so the inner loop runs over
  // all later records.
  const int records = S().ProvinceCount + kExtraProvinceRecords;
  for (int p = 1; p <= records; ++p) {
    const TProvince& a = W().Provinces[p];
    EXPECT_GE(a.MapX, 0);
    EXPECT_LE(a.MapX, 17919);
    EXPECT_GE(a.MapY, 0);
    EXPECT_LE(a.MapY, 7209);
    for (int q = p + 1; q <= records; ++q) {
      const TProvince& b = W().Provinces[q];
      EXPECT_GE(std::abs(a.MapX - b.MapX) + std::abs(a.MapY - b.MapY), 60) << p << " and " << q;
    }
    // Religion, goods, climate and terrain are checked only for real provinces.
    if (p > S().ProvinceCount) continue;
    EXPECT_GE(a.Religion, 1) << p;
    EXPECT_LE(a.Religion, 7) << p;
    EXPECT_GE(a.Goods, 1) << p;
    EXPECT_LE(a.Goods, kGoodsCount) << p;
    EXPECT_GE(a.Climate, 0);
    EXPECT_LT(a.Climate, kClimateCount);
    EXPECT_GE(a.Terrain, 0);
    EXPECT_LT(a.Terrain, kTerrainCount);
  }
}

TEST_F(DemoFolder, NationsStartAloneAndUseEverySpecific) {
  std::set<int> starts;
  std::uint32_t used = 0;
  for (int n = 1; n <= W().NationsLoaded; ++n) {
    const TNation& nation = W().Nations[n];
    EXPECT_EQ(nation.Tag.size(), 3u);
    for (char c : nation.Tag) EXPECT_TRUE(c >= 'A' && c <= 'Z') << nation.Tag;
    // insert returns false in .second when the start location is already taken, so two nations
    // starting on one province fail here.
    EXPECT_TRUE(starts.insert(nation.StartLoc()).second) << nation.Tag;
    EXPECT_GE(nation.Size, 1);
    EXPECT_LE(nation.Size, 10);
    EXPECT_GE(nation.Religion, 1);
    EXPECT_LE(nation.Religion, 8);
    // used gathers the Specifics bits of all nations, so that each keyword's bit can be checked on
    // at least one nation.
    used |= nation.Specifics;
  }
  for (const SpecificKeyword& k : kSpecificKeywords) EXPECT_TRUE(used & k.bit) << k.keyword << " is used by no nation";
}

TEST_F(DemoFolder, ZudNationsAreTheSameNationsInTheSameOrder) {
  RecordingUi ui;
  Session zud(ui);
  zud.GameDir = TARVEX_DEMO_DIR;
  // This session loads the nations with NationStats set to "1". It must read the same tags in the
  // same order, while Gold or Size differs for more than half of them: with 90 nations, 90 / 2 =
  // 45, so at least 46 must differ.
  zud.OverrideSetting("NationStats", "1");
  LoadSettings(zud, true);
  EXPECT_TRUE(ui.boxes.empty());
  ASSERT_EQ(zud.world.NationsLoaded, W().NationsLoaded);
  int differing = 0;
  std::uint32_t used = 0;
  for (int n = 1; n <= W().NationsLoaded; ++n) {
    EXPECT_EQ(zud.world.Nations[n].Tag, W().Nations[n].Tag);
    differing += zud.world.Nations[n].Gold != W().Nations[n].Gold || zud.world.Nations[n].Size != W().Nations[n].Size;
    used |= zud.world.Nations[n].Specifics;
  }
  EXPECT_GT(differing, W().NationsLoaded / 2);
  for (const SpecificKeyword& k : kSpecificKeywords) EXPECT_TRUE(used & k.bit) << k.keyword;
}

TEST_F(DemoFolder, EveryTextFileEndsItsLinesWithCrLf) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TARVEX_DEMO_DIR)) {
    // Binary .tbl tables and README.md are skipped; every other file must be non-empty, end in
    // CRLF, have no LF without a CR before it, and hold no NUL byte.
    if (!entry.is_regular_file() || entry.path().extension() == ".tbl" || entry.path().filename() == "README.md") continue;
    SCOPED_TRACE(entry.path().string());
    const std::string text = ReadBytes(entry.path());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') {
        // Guards the text[i - 1] read for a file that begins with an LF.
        ASSERT_GT(i, 0u);
        ASSERT_EQ(text[i - 1], '\r') << "lone LF at byte " << i;
      }
      ASSERT_NE(text[i], '\0');
    }
  }
}

// The sliders mean what their hints say, on the demo's own tables.
TEST_F(DemoFolder, SlidersMoveTheWorldTheWayTheirHintsSay) {
  struct Outcome {
    int cold = 0, tropical = 0, dry = 0, wet = 0, frozenSeas = 0, stormySeas = 0, mountains = 0;
  };
  // Each call loads a fresh Session with random climate, climate on seas and random terrain turned
  // on. It seeds the generator with 2024 after loading, so two outcomes differ only by the sliders
  // passed in.
  auto generate = [&](int temperature, int humidity, int age) {
    RecordingUi ui;
    Session s(ui);
    s.GameDir = TARVEX_DEMO_DIR;
    for (const char* flag : {"IsRandomClimate", "ClimateAffectsSeas", "IsRandomTerain"}) s.OverrideSetting(flag, "1");
    s.OverrideSetting("Temperature", std::to_string(temperature));
    s.OverrideSetting("Humidity", std::to_string(humidity));
    s.OverrideSetting("Age", std::to_string(age));
    LoadSettings(s, true);
    s.rng.SetSeed(2024);
    GenerateClimate(s);
    GenerateTerrain(s);
    Outcome o;
    for (int p = 1; p <= s.GenSettings.ProvinceCount; ++p) {
      const int c = s.world.Provinces[p].Climate;
      o.cold += c == ClimateTundra || c == ClimateCalmCold;
      o.tropical += c == ClimateTropicalDry || c == ClimateTropicalWet || c == ClimateTropicalHot;
      // A province is counted in dry or wet by either its tropical or its calm climate, so
      // tropical provinces also count here.
      o.dry += c == ClimateTropicalDry || c == ClimateCalmDry;
      o.wet += c == ClimateTropicalWet || c == ClimateCalmWet;
      o.mountains += s.world.Provinces[p].Terrain == TerrainMountain;
    }
    for (int i = 1; i <= s.GenSettings.SeaCount; ++i) {
      o.frozenSeas += s.world.SeaZones[i].HasIce;
      o.stormySeas += s.world.SeaZones[i].HasStorm;
    }
    return o;
  };
  // Each slider is moved to -4 and to 4 while the other two stay at 0; provinces must differ by
  // more than 100 and stormy seas by more than 20.
  const Outcome cold = generate(-4, 0, 0);
  const Outcome mild = generate(0, 0, 0);
  const Outcome hot = generate(4, 0, 0);
  EXPECT_GT(cold.cold, mild.cold + 100);
  EXPECT_GT(hot.tropical, mild.tropical + 100);
  EXPECT_GT(cold.frozenSeas, mild.frozenSeas);
  // Frozen seas may stay equal between mild and hot; they must grow only from mild to cold.
  EXPECT_GE(mild.frozenSeas, hot.frozenSeas);
  const Outcome dry = generate(0, -4, 0);
  const Outcome wet = generate(0, 4, 0);
  EXPECT_GT(dry.dry, wet.dry + 100);
  EXPECT_GT(wet.wet, dry.wet + 100);
  EXPECT_GT(wet.stormySeas, dry.stormySeas + 20);
  const Outcome young = generate(0, 0, -4);
  const Outcome old = generate(0, 0, 4);
  // A young world (age -4) must have more than twice the mountains of an old one (age 4).
  EXPECT_GT(young.mountains, 2 * old.mountains);
}

}  // namespace
}  // namespace tarvex
