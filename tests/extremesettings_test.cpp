// Settings the window would never produce but a hand-edited settings file can:
// every number and list at the ends of its width. A run must never read or
// write past a table; under the sanitizers any such access fails the test.
#include <gtest/gtest.h>

#include "gamefolder.h"
#include "generationrun.h"
#include "readers.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::TestSession;

// The values a key of that kind is tried with.
std::vector<std::string> ExtremeValues(SettingKind kind) {
  switch (kind) {
    case SettingKind::Number8:
      return {"-128", "-1", "127"};
    case SettingKind::Number16:
      return {"-32768", "-1", "32767"};
    case SettingKind::Int8List:
      return {"-128;-128;-128;-128;-128;-128;-128;-128;-128;-128;-128;-128;-128;-128;-128;-128;-128;-128",
              "127;127;127;127;127;127;127;127;127;127;127;127;127;127;127;127;127;127"};
    case SettingKind::Int16List:
      return {"-32768;-32768;-32768;-32768;-32768;-32768;-32768;-32768;-32768",
              "32767;32767;32767;32767;32767;32767;32767;32767;32767;32767;32767;32767;32767;32767;32767;32767;"
              "32767;32767"};
    default:
      return {};
  }
}

// Keys whose extreme value only makes the run stop early or the load refuse
// the world; they are tried like the others, but the run is not expected to
// reach the province table.
bool StopsTheRun(const std::string& key) {
  return key == "GeneratorMode" || key == "ProvinceCount" || key == "SeaCount";
}

TEST(ExtremeSettings, EveryNumberAndListAtItsLimitsRunsSafely) {
  GameFolder folder;
  folder.Write("Backup/Province.csv", "backed up\r\n");
  int runs = 0;
  for (const SettingKey& key : SettingKeys()) {
    for (const std::string& value : ExtremeValues(key.kind)) {
      SCOPED_TRACE(key.name + "=" + value.substr(0, 12));
      TestSession t(folder.Dir());
      for (const char* flag : {"IsRandomClimate", "ClimateAffectsSeas", "IsRandomTerain", "IsRandomManpower",
                               "IsRandomIncome", "IsRandomColonDiff", "IsRandomNativTolerance", "IsRandomNativCombat",
                               "IsRandomTradeNegotiation", "IsRandomNativPopulation", "IsRandomGoods",
                               "IsGoodsTerrainDependency", "IsContinentSpecifs", "IsRandomReligProv",
                               "IsRandomReligNation", "RandomRelations", "RandomizeGoodsValues", "RandomizeDynamism",
                               "IsRandomMajor", "IsNationSpecifics", "GetConquistador", "ForceCoTtoMajor"}) {
        t->OverrideSetting(flag, "1");
      }
      t->OverrideSetting("RandomStartLoc", "6");
      t->OverrideSetting("MajorCount", "2");
      t->OverrideSetting("NationCount", "3");
      t->OverrideSetting("CoTCount", "3");
      t->OverrideSetting("GoodsProb", "50;50;50;50;50;50;50;50;50;50;50;50;50;50;50;50;50;50");
      t->OverrideSetting("ReligProb", "20;20;20;20;20;20;20;20");
      t->OverrideSetting(key.name, value);
      t->FixedSeed = 3;
      LoadSettings(*t, true);
      const RunReport report = RunGeneration(*t);
      ++runs;
      if (!StopsTheRun(key.name)) {
        EXPECT_EQ(report.end, RunEnd::Quit);
      }
      // Owners point at loaded nations, colonies or nobody.
      for (int p = 1; p <= t.settings().ProvinceCount; ++p) {
        EXPECT_GE(t.world().Provinces[p].Owner, -1);
        EXPECT_LE(t.world().Provinces[p].Owner, t.world().NationsLoaded);
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_GT(runs, 200);
}

}  // namespace
}  // namespace tarvex
