// Damaged configuration files: whatever a file holds, loading it shows a
// message, never crashes and leaves tables that later steps can trust.
#include <gtest/gtest.h>

#include "gamefolder.h"
#include "random.h"
#include "readers.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::TestSession;

const char* const kConfigFiles[] = {
    "Config/TarvexGener.csv",          "Config/TarvexGenerNations.csv",
    "Config/TarvexGenerProvince.csv",  "Config/TarvexGenerSea.csv",
    "Config/TarvexGenerProvinceAdjIndex.tbl", "Config/TarvexGenerProvinceAdjDataOrig.tbl",
};

std::string Garbage(std::uint32_t seed, std::size_t size) {
  // Separators, line ends, digits and bytes that no text file should hold.
  static const std::string kAlphabet = std::string(";;;;\r\n\r\n0123456789-ENDabc \t\xff\x80", 30) + '\0';
  RandomGenerator rng;
  rng.SetSeed(seed);
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) {
    bytes.push_back(kAlphabet[static_cast<std::size_t>(rng.Random(static_cast<int>(kAlphabet.size())))]);
  }
  return bytes;
}

// What every later step relies on, whatever the files held.
void ExpectTrustworthyTables(Session& s) {
  const TGenSettings& settings = s.GenSettings;
  const World& world = s.world;
  ASSERT_GE(settings.ProvinceCount, 0);
  ASSERT_LE(settings.ProvinceCount, kMaxProvinceCount);
  ASSERT_GE(settings.SeaCount, 0);
  ASSERT_LE(settings.SeaCount, kSeaZoneCapacity);
  ASSERT_GE(world.NationsLoaded, 0);
  ASSERT_LE(world.NationsLoaded, kNationCapacity);
  for (int n = 1; n <= world.NationsLoaded; ++n) {
    const int start = world.Nations[n].StartLoc();
    ASSERT_GE(start, 1) << n;
    ASSERT_LE(start, settings.ProvinceCount) << n;
    EXPECT_EQ(world.Provinces[start].Owner, n);
  }
  for (int p = 1; p <= settings.ProvinceCount; ++p) {
    const TProvince& province = world.Provinces[p];
    EXPECT_GE(province.Owner, 0);
    EXPECT_LE(province.Owner, world.NationsLoaded);
    bool ended = false;
    for (const std::int16_t id : province.Adjacent) {
      if (id == 0) {
        ended = true;
        continue;
      }
      EXPECT_FALSE(ended) << "an id after the list's end in province " << p;
      EXPECT_TRUE((id >= 1 && id <= settings.ProvinceCount) || (id >= kFirstSpecialId && id <= kLastSpecialId))
          << id;
    }
  }
}

TEST(DamagedFiles, GarbageIsReportedAndLeavesTrustworthyTables) {
  for (const char* file : kConfigFiles) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(std::string(file) + " seed " + std::to_string(seed));
      GameFolder folder;
      folder.Write(file, Garbage(seed, 64 + 700 * seed));
      TestSession t(folder.Dir());
      LoadSettings(*t, true);
      // Ids in the border data are filtered one by one: garbage there shows
      // only when the index points past it.
      if (std::string(file) != "Config/TarvexGenerProvinceAdjDataOrig.tbl") {
        EXPECT_FALSE(t.ui.Errors().empty());
      }
      ExpectTrustworthyTables(*t);
      // A second full load over what the first one left must hold as well.
      LoadSettings(*t, true);
      ExpectTrustworthyTables(*t);
    }
  }
}

TEST(DamagedFiles, TruncationIsReported) {
  for (const char* file : kConfigFiles) {
    for (const double part : {0.0, 0.33, 0.67}) {
      SCOPED_TRACE(std::string(file) + " cut at " + std::to_string(part));
      GameFolder folder;
      const std::string whole = folder.Read(file);
      folder.Write(file, whole.substr(0, static_cast<std::size_t>(static_cast<double>(whole.size()) * part)));
      TestSession t(folder.Dir());
      LoadSettings(*t, true);
      EXPECT_FALSE(t.ui.Errors().empty());
      ExpectTrustworthyTables(*t);
    }
  }
}

TEST(DamagedFiles, EveryCutOfEveryFileLoadsSafely) {
  for (const char* file : kConfigFiles) {
    GameFolder folder;
    const std::string whole = folder.Read(file);
    for (std::size_t cut = 0; cut < whole.size(); cut += 7) {
      SCOPED_TRACE(std::string(file) + " cut at byte " + std::to_string(cut));
      folder.Write(file, whole.substr(0, cut));
      TestSession t(folder.Dir());
      LoadSettings(*t, true);
      ExpectTrustworthyTables(*t);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace tarvex
