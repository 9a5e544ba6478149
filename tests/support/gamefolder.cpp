/*
 * Builds throw-away game folders for the tests. Each one is a fresh temporary directory holding a
 * small, complete set of settings, province, sea, nation, adjacency, fixed-province and database
 * files, all written with CRLF line ends and removed again when the GameFolder is destroyed. The
 * static *Lines and Borders functions return the default contents, so a test can take one, change
 * a line and write it back with WriteLines before opening a TestSession on Dir(). Byte helpers
 * read files whole and encode the binary adjacency tables.
 */
#include "gamefolder.h"

#include <chrono>
#include <random>
#include <stdexcept>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace tarvex::testing {

// The database files the constructor writes under DB, each holding one recognisable line.
const std::vector<std::string> kDatabaseFiles = {"Province.csv", "DiplomaticMatrix.csv", "Colonists.csv",
                                                 "Traders.csv",  "Revolt.csv",           "Revolt.txt",
                                                 "Goods.csv",    "tax_stab.csv"};

std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Reverses CrLf, except that text after the last CRLF is kept with a '<no line end>' marker:
// "a\r\nb" gives {"a", "b<no line end>"}, so a missing final line end shows up in a comparison.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start) + "<no line end>");
  return lines;
}

// Copies the demo game recursively into game and keeps a copy of DB/Province.csv under Backup.
void CopyDemoWithBackedUpMap(const std::filesystem::path& game) {
  namespace fs = std::filesystem;
  fs::copy(TARVEX_DEMO_DIR, game, fs::copy_options::recursive);
  fs::create_directories(game / "Backup");
  fs::copy_file(game / "DB" / "Province.csv", game / "Backup" / "Province.csv");
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Each entry becomes 4 bytes, least significant first; for example, 258 gives 02 01 00 00 and -1
// gives FF FF FF FF.
std::string Table(const std::vector<std::int32_t>& entries) {
  std::string bytes;
  for (std::int32_t e : entries) {
    const auto u = static_cast<std::uint32_t>(e);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((u >> shift) & 0xFF));
  }
  return bytes;
}

std::filesystem::path MakeFreshTempDir(const std::string& prefix) {
  // The generator is static and seeded once from random_device mixed with the clock, so successive
  // calls draw from one stream.
  static std::mt19937_64 random{std::random_device{}() ^
                                static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  // After 100 names that already exist, it gives up with an exception.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::ostringstream name;
    name << prefix << "-" << std::hex << random();
    const std::filesystem::path dir = base / name.str();
    // create_directory is false when the folder exists: then try another name.
    if (std::filesystem::create_directory(dir)) return dir;
  }
  throw std::runtime_error("no fresh temporary folder for " + prefix);
}

TempDir::~TempDir() {
  // The error_code overload keeps remove_all from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

GameFolder::GameFolder() {
  // current_test_info is null outside a running test, which leaves the plain prefix.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "tarvex";
  if (test) name += "-" + std::string(test->test_suite_name()) + "-" + test->name();
  // Parameterised test names contain '/', which would otherwise turn the folder name into a path.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  dir_ = MakeFreshTempDir(name);
  std::filesystem::create_directories(dir_ / "Config");
  std::filesystem::create_directories(dir_ / "DB");
  std::filesystem::create_directories(dir_ / "Scenarios");
  WriteLines("Config/TarvexGener.csv", SettingsLines());
  WriteLines("Config/TarvexGenerProvince.csv", ProvinceLines());
  WriteLines("Config/TarvexGenerSea.csv", SeaLines());
  WriteLines("Config/TarvexGenerNations.csv", NationLines());
  WriteLines("Config/TarvexGenerNationsZUD.csv", NationLines());
  // Both calls write the same index file, so the second rewrites it with the same offsets and adds
  // the data under its second name.
  WriteAdjacency(Borders());
  WriteAdjacency(Borders(), "Config/TarvexGenerProvinceAdjData.tbl");
  WriteLines("Config/TarvexGenerFixedProvince.csv",
             {"Id;Name;Coast;Religion;...;Suffix", "header two", "p1;", "p2;", "p3;", "p4;", "p5;", "p6;", "s1;", "s2;",
              "trailer"});
  // These config files only need to exist, so each holds a line naming itself.
  for (const char* config : {"TarvexGenerTraders.csv", "HistDiplomaticMatrix.csv", "HistDiplomaticMatrixZUD.csv",
                             "TarvexGenerRevolt.csv"}) {
    Write(std::string("Config/") + config, std::string("config ") + config + "\r\n");
  }
  for (const std::string& db : kDatabaseFiles) Write("DB/" + db, "original " + db + "\r\n");
}

GameFolder::~GameFolder() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void GameFolder::Write(const std::string& relative, const std::string& bytes) const {
  // Parent folders are created first so a test can write into a subfolder the constructor did not
  // make.
  std::filesystem::create_directories(Path(relative).parent_path());
  std::ofstream out(Path(relative), std::ios::binary | std::ios::trunc);
  out << bytes;
}

void GameFolder::WriteLines(const std::string& relative, const std::vector<std::string>& lines) const {
  Write(relative, CrLf(lines));
}

std::string GameFolder::Read(const std::string& relative) const { return ReadBytes(Path(relative)); }

void GameFolder::Remove(const std::string& relative) const { std::filesystem::remove_all(Path(relative)); }

std::vector<std::string> GameFolder::SettingsLines() {
  std::vector<std::string> lines = {
      "Key;Value;Comment",
      "ScenarioFileName;testworld",
      "ScenarioName;Test World",
      "StartYear;1492",
      "EndYear;1792",
      "GeneratorMode;0",
      "ProvinceCount;6",
      "SeaCount;2",
      "Temperature;0;mild",
      "IsRandomClimate;1",
      "GoodsNames;Grain;Wine;Wool;Cloth;Gold;Fish;Furs;Salt;Naval;Metal;Spices;Tea;Sugar;Tobacco;Cotton;Ivory;Slaves;Copper",
      "ReligNames;pagan;catholic;protestant;reformed;orthodox;sunni;shiite;sunworship",
      "TechGroupNames;latin;eastern;southern;steppe",
      "NationStats;0",
      "IndivSizeDoubled;0",
      "SpecifiedMajors;AAA;BBB",
      "EuropeRangeMin;1",
      "EuropeRangeMax;2",
      "NearEastRangeMin;3",
      "NearEastRangeMax;3",
      "AsiaRangeMin;4",
      "AsiaRangeMax;5",
      "AmericaRangeMin;6",
      "AmericaRangeMax;6",
      "MediterraneanRangeMin;7",
      "MediterraneanRangeMax;7",
      "TerainProbs;30;20;15;10;5",
  };
  // Every other key with the value 0, so the file is complete.
  const std::string text = CrLf(lines);
  // A key counts as present only at the start of a line: the search includes the preceding CRLF
  // and the following ';', so EuropeRangeMin would not hide a key named RangeMin.
  for (const SettingKey& key : SettingKeys()) {
    if (text.find("\r\n" + key.name + ";") == std::string::npos) lines.push_back(key.name + ";0");
  }
  return lines;
}

std::vector<std::string> GameFolder::ProvinceLines() {
  std::vector<std::string> lines = {"Name;Coast;Religion;V1;Climate;Manpower;Income;Terrain;Mine;Goods;Port;"
                                    "Flag;V2;Colon;NatPop;NatCombat;NatPresent;Trade;Tolerance;Muslim;X;Y"};
  const char* names[] = {"Northmark", "Eastvale", "Sandreach", "Steppegate", "Jadecoast",
                         "Verdant Shore", "Special One", "Special Two", "Special Three",
                         "Special Four", "Special Five"};
  // Odd k is coastal with port 7; the others are inland with port 0. Climate is k % 9, terrain k %
  // 5, native population 100k and the map position (1000 + 200k, 500 + 100k); for example, k = 6
  // gives an inland province with climate 6 and terrain 1 at (2200, 1100).
  for (int k = 1; k <= 11; ++k) {
    const bool coastal = k % 2 == 1;
    lines.push_back(std::string(names[k - 1]) + ";" + (coastal ? "coastal" : "inland") + ";catholic;" +
                    std::to_string(k) + ";" + std::to_string(k % 9) + ";3;4;" + std::to_string(k % 5) +
                    ";0;Grain;" + (coastal ? "7" : "0") + ";1;0;2;" + std::to_string(100 * k) +
                    ";1;0;3;1;0;" + std::to_string(1000 + 200 * k) + ";" + std::to_string(500 + 100 * k));
  }
  return lines;
}

std::vector<std::string> GameFolder::SeaLines() {
  return {"Name;Climate;Ice;Storm;Galleys;Coldness", "Grey Sea;1;1;0;0;40", "Warm Bay;4;0;1;1;5"};
}

std::vector<std::string> GameFolder::NationLines() {
  return {
      "Tag;Name;Religion;Start;Size;Dynamism;Gold;TechGroup;Land;Naval;Trade;Infra;Stability;Inf;Cav;Art;"
      "War;Gal;Tra;AI;Specifics",
      "AAA;Aland;catholic;1;3;150;200;eastern;2;2;2;2;1;20;5;10;10;5;5;;Port;Shipyard",
      "BBB;Borovia;orthodox;4;6;100;50;steppe;1;1;1;1;0;10;10;2;0;0;0;borovia.ai;StartSiberia",
      "CCC;Calmar;sunworship;6;0;120;0;nomads;1;0;1;0;-1;5;2;1;1;1;1;;",
      "END;;;",
  };
}

// One list of neighbours per province, starting with province 1.
std::vector<std::vector<std::int32_t>> GameFolder::Borders() {
  return {{2, 3}, {1, 3, 4}, {1, 2, 5}, {2, 5, 1466}, {3, 4, 6}, {5}};
}

// The index holds one offset per list into the flat data, plus a final end offset, so list k spans
// index[k] to index[k+1]. Borders() gives the index 0, 2, 5, 8, 11, 14, 15.
void GameFolder::WriteAdjacency(const std::vector<std::vector<std::int32_t>>& borders,
                                const std::string& dataFile) const {
  std::vector<std::int32_t> index;
  std::vector<std::int32_t> data;
  for (const auto& list : borders) {
    index.push_back(static_cast<std::int32_t>(data.size()));
    data.insert(data.end(), list.begin(), list.end());
  }
  index.push_back(static_cast<std::int32_t>(data.size()));
  Write("Config/TarvexGenerProvinceAdjIndex.tbl", Table(index));
  Write(dataFile, Table(data));
}

// The session is built around ui, and GameDir points it at the test folder.
TestSession::TestSession(const std::filesystem::path& gameDir) : session(std::make_unique<Session>(ui)) {
  session->GameDir = gameDir;
}

}  // namespace tarvex::testing
