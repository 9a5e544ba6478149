// Damaged configuration files: whatever a file holds, loading it shows a
// message, never crashes and leaves tables that later steps can trust.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <regex>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "gamefolder.h"
#include "gamepaths.h"
#include "generationrun.h"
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

TEST(DamagedFiles, LfOnlyLineEndsAreNamedAsTheCause) {
  struct Case {
    const char* file;
    const char* message;  // the message the file causes
  };
  const Case cases[] = {
      {"Config/TarvexGener.csv", "lacks "},
      {"Config/TarvexGenerNations.csv", "holds no nation."},
      {"Config/TarvexGenerProvince.csv", "ends after 0 of the 11 province records expected."},
      {"Config/TarvexGenerSea.csv", "ends after 0 of the 2 sea zone records expected."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    GameFolder folder;
    folder.Write(c.file, std::regex_replace(folder.Read(c.file), std::regex("\r\n"), "\n"));
    TestSession t(folder.Dir());
    LoadSettings(*t, true);
    bool named = false;
    for (const std::string& error : t.ui.Errors()) {
      if (error.find(c.message) == std::string::npos) continue;
      named = true;
      EXPECT_NE(error.find("Its lines end with LF only; the tool reads CR LF line ends."), std::string::npos)
          << error;
    }
    EXPECT_TRUE(named) << ::testing::PrintToString(t.ui.Errors());
    ExpectTrustworthyTables(*t);
  }
  // A file with CR LF line ends gets no such note.
  GameFolder folder;
  folder.WriteLines("Config/TarvexGenerSea.csv", {"Name;Climate;Ice;Storm;Galleys;Coldness"});
  TestSession t(folder.Dir());
  LoadSettings(*t, true);
  ASSERT_EQ(t.ui.Errors().size(), 1u);
  EXPECT_EQ(t.ui.Errors()[0].find("LF only"), std::string::npos);
}

#ifndef _WIN32
// A named pipe in place of a file: opening it for reading blocks until a
// writer comes, so a reader that opened it would hang the program for ever.
class PipeInPlace {
 public:
  explicit PipeInPlace(std::filesystem::path path) : path_(std::move(path)) {
    std::filesystem::remove(path_);
    EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0);
  }
  // Lets a reader blocked on the pipe go on (it reads an empty file), so a
  // failing test ends instead of hanging.
  void Release() const {
    const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) close(fd);
  }

 private:
  std::filesystem::path path_;
};

// Runs `work` and fails when it has not ended within a few seconds.
template <typename Work>
void ExpectNoBlock(const PipeInPlace& pipe, Work work) {
  auto done = std::async(std::launch::async, work);
  if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "blocked on the pipe";
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) pipe.Release();
  }
}

TEST(DamagedFiles, APipeInPlaceOfAConfigurationFileIsRefusedWithoutWaiting) {
  for (const char* file : kConfigFiles) {
    SCOPED_TRACE(file);
    GameFolder folder;
    const PipeInPlace pipe(folder.Path(file));
    TestSession t(folder.Dir());
    ExpectNoBlock(pipe, [&] { LoadSettings(*t, true); });
    const std::string expected = "Cannot open file: \"" + DisplayPath(folder.Path(file)) + "\" !";
    const auto errors = t.ui.Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), expected), 1) << ::testing::PrintToString(errors);
  }
}

TEST(DamagedFiles, APipeAmongTheFilesARunReadsStopsTheRunBeforeItStarts) {
  for (const char* file : {"Config/TarvexGenerProvinceAdjData.tbl", "Config/TarvexGenerFixedProvince.csv",
                           "Config/TarvexGenerRevolt.csv"}) {
    SCOPED_TRACE(file);
    GameFolder folder;
    TestSession t(folder.Dir());
    LoadSettings(*t, true);
    ASSERT_TRUE(t.ui.Errors().empty());
    const PipeInPlace pipe(folder.Path(file));
    RunReport report;
    ExpectNoBlock(pipe, [&] { report = RunGeneration(*t); });
    EXPECT_EQ(report.end, RunEnd::Refused);
    ASSERT_EQ(t.ui.Errors().size(), 1u);
    EXPECT_NE(t.ui.Errors()[0].find(DisplayPath(folder.Path(file)) + " is not a regular file"), std::string::npos)
        << t.ui.Errors()[0];
  }
}
#endif

}  // namespace
}  // namespace tarvex
