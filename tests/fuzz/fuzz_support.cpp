/*
 * Shared support for the fuzz targets. It reads the demo's configuration files once and loads the
 * demo world through LoadSettings twice, with NationStats 0 and 1, keeping both. Each input starts
 * by copying one of them into a single static working session. LoadDemoWith and ReloadWith replay
 * the table part of a load from the demo texts, rereading only the tables whose reader settings
 * changed and caching a few recent outcomes. The checks walk counts, nation starts, owners and
 * neighbour lists, and Fail aborts so libFuzzer keeps the input.
 */
#include "fuzz_support.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "readers.h"
#include "bounds.h"

namespace tarvex::fuzz {
namespace {

// Binary mode passes every byte of the tables through unchanged. A missing demo file aborts the
// whole process, since no input can run without it.
std::string ReadDemoFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read the demo file " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The readers drop text after a NUL; the demo has none, but say so if that
// changes rather than fuzz on top of a different world than LoadSettings sees.
std::string DemoText(const std::filesystem::path& path) {
  std::string text = ReadDemoFile(path);
  if (text.find('\0') != std::string::npos) Fail("the demo file " + path.string() + " holds a NUL byte");
  return text;
}

DemoFiles ReadDemo() {
  DemoFiles d;
  // Made absolute and normalised so every path built from it, and every path shown in a message,
  // is absolute.
  d.dir = std::filesystem::absolute(TARVEX_DEMO_DIR).lexically_normal();
  const std::filesystem::path config = d.dir / "Config";
  d.settingsPath = config / "TarvexGener.csv";
  d.provincePath = config / "TarvexGenerProvince.csv";
  d.seaPath = config / "TarvexGenerSea.csv";
  d.adjIndexPath = config / "TarvexGenerProvinceAdjIndex.tbl";
  d.adjDataOrigPath = config / "TarvexGenerProvinceAdjDataOrig.tbl";
  d.adjDataPath = config / "TarvexGenerProvinceAdjData.tbl";
  d.nationsPath[0] = config / "TarvexGenerNations.csv";
  d.nationsPath[1] = config / "TarvexGenerNationsZUD.csv";
  d.settings = DemoText(d.settingsPath);
  d.province = DemoText(d.provincePath);
  d.sea = DemoText(d.seaPath);
  // The three tables are read raw, without the NUL check that the text files get.
  d.adjIndex = ReadDemoFile(d.adjIndexPath);
  d.adjDataOrig = ReadDemoFile(d.adjDataOrigPath);
  d.adjData = ReadDemoFile(d.adjDataPath);
  d.nations[0] = DemoText(d.nationsPath[0]);
  d.nations[1] = DemoText(d.nationsPath[1]);
  return d;
}

// The demo as the program loads it, from its files: fuzz inputs start from a
// world that LoadSettings itself built, not from this file's imitation of it.
std::unique_ptr<Session> LoadDemo(int nationStats) {
  // The override sets NationStats before LoadSettings reads the settings, and the error count is
  // zeroed so only this load's boxes count. Overrides are cleared at the end so the kept session
  // holds none.
  auto session = std::make_unique<Session>(Ui());
  session->GameDir = Demo().dir;
  if (nationStats != 0) session->OverrideSetting("NationStats", "1");
  Ui().errors = 0;
  LoadSettings(*session, true);
  if (Ui().errors != 0) Fail("the demo folder " + Demo().dir.string() + " does not load without an error box");
  if (session->GenSettings.NationStats != nationStats) Fail("the demo did not load with the NationStats asked for");
  CheckLoadedTables(*session, "loading the demo");
  session->SettingOverrides.clear();
  return session;
}

const Session& LoadedDemo(int nationStats) {
  // A function-local static: both worlds load on the first call, once per process. Any nonzero
  // nationStats selects the NationStats 1 world.
  static const std::unique_ptr<Session> loaded[2] = {LoadDemo(0), LoadDemo(1)};
  return *loaded[nationStats != 0 ? 1 : 0];
}

std::string Where(const char* when, const std::string& what) { return std::string(when) + ": " + what; }

// These bounds must hold before the other checks run, because those checks index Provinces and
// Nations with these counts.
void CheckCounts(const Session& session, const char* when) {
  const TGenSettings& s = session.GenSettings;
  if (s.ProvinceCount < 0 || s.ProvinceCount > kMaxProvinceCount) {
    Fail(Where(when, "ProvinceCount " + std::to_string(s.ProvinceCount) + " is outside 0.." +
                         std::to_string(kMaxProvinceCount)));
  }
  if (s.SeaCount < 0 || s.SeaCount > kSeaZoneCapacity) {
    Fail(Where(when, "SeaCount " + std::to_string(s.SeaCount) + " is outside 0.." + std::to_string(kSeaZoneCapacity)));
  }
  const int loaded = session.world.NationsLoaded;
  if (loaded < 0 || loaded > kNationCapacity) {
    Fail(Where(when, "NationsLoaded " + std::to_string(loaded) + " is outside 0.." + std::to_string(kNationCapacity)));
  }
}

// Neighbour lists: land ids or the special ids, and nothing after the 0 that
// ends a list.
void CheckBorders(const Session& session, const char* when) {
  const int provinces = session.GenSettings.ProvinceCount;
  for (int p = 1; p <= provinces; ++p) {
    bool ended = false;
    // Adjacent is walked to its full length, not just to the first 0, so a nonzero id after the
    // terminator is caught.
    for (const std::int16_t id : session.world.Provinces[p].Adjacent) {
      if (id == 0) {
        ended = true;
        continue;
      }
      if (ended) Fail(Where(when, "province " + std::to_string(p) + " has the neighbour " + std::to_string(id) +
                                      " after the 0 that ends its list"));
      if (!((id >= 1 && id <= provinces) || (id >= kFirstSpecialId && id <= kLastSpecialId))) {
        Fail(Where(when, "province " + std::to_string(p) + " has the neighbour " + std::to_string(id) +
                             ", neither a land province 1.." + std::to_string(provinces) + " nor a special id"));
      }
    }
  }
}

// lowest is 0 after a load, where 0 means unowned, and -1 after a run.
void CheckOwners(const Session& session, const char* when, int lowest) {
  const World& world = session.world;
  for (int p = 1; p <= session.GenSettings.ProvinceCount; ++p) {
    const int owner = world.Provinces[p].Owner;
    if (owner < lowest || owner > world.NationsLoaded) {
      Fail(Where(when, "province " + std::to_string(p) + " has the owner " + std::to_string(owner) + ", outside " +
                           std::to_string(lowest) + ".." + std::to_string(world.NationsLoaded)));
    }
  }
}

// Every loaded nation must start in a land province; with owned set, it must also own that
// province.
void CheckStarts(const Session& session, const char* when, bool owned) {
  const World& world = session.world;
  for (int n = 1; n <= world.NationsLoaded; ++n) {
    const int start = world.Nations[n].StartLoc();
    if (start < 1 || start > session.GenSettings.ProvinceCount) {
      Fail(Where(when, "nation " + std::to_string(n) + " starts in " + std::to_string(start) +
                           ", outside the land provinces 1.." + std::to_string(session.GenSettings.ProvinceCount)));
    }
    if (owned && world.Provinces[start].Owner != n) {
      Fail(Where(when, "nation " + std::to_string(n) + " starts in province " + std::to_string(start) +
                           ", which is owned by " + std::to_string(world.Provinces[start].Owner)));
    }
  }
}

// What the table readers of a load take from the settings: tables read from
// the same texts over the same world with equal ones come out the same.
struct TableSettings {
  std::int16_t provinceCount = 0;  // adjacency, province records, owners, nations
  std::int16_t seaCount = 0;       // sea records
  int nationsFile = 0;             // NationStats: which nations file
  bool sizesDoubled = false;       // IndivSizeDoubled
  std::array<std::string, kNationReligionCount> religions{};  // provinces, nations
  std::array<std::string, kGoodsCount> goods{};               // provinces
  std::array<std::string, kTechGroupCount> techGroups{};      // nations
  // Defaulted memberwise comparison, used both to choose the tables to reread and to look up
  // cached outcomes.
  bool operator==(const TableSettings&) const = default;
};

// nationsFile folds any nonzero NationStats to 1, so it can index nationsPath and nations.
TableSettings TableSettingsOf(const TGenSettings& s) {
  return {s.ProvinceCount, s.SeaCount, s.NationStats != 0 ? 1 : 0, s.IndivSizeDoubled,
          s.ReligNames,    s.GoodsNames, s.TechGroupNames};
}

// The table part of LoadSettings from the demo's texts. With `was` (the
// settings the tables were last read with) a table is read only when its
// reader's settings changed.
void ReadTables(Session& session, const std::optional<TableSettings>& was, bool fullLoad) {
  const DemoFiles& demo = Demo();
  const TableSettings now = TableSettingsOf(session.GenSettings);
  // When `was` is empty, all is true and short-circuits every comparison below, so `was` is never
  // dereferenced. Example: if only GoodsNames changed, only the province records are reread.
  const bool all = !was.has_value();
  const bool count = all || now.provinceCount != was->provinceCount;
  const bool religions = all || now.religions != was->religions;
  // Adjacency is reread only on a full load with a changed province count, so ReloadWith never
  // rereads it.
  if (fullLoad && count) {
    ParseAdjacency(session, demo.adjIndex, demo.adjDataOrig, demo.adjIndexPath, demo.adjDataOrigPath);
  }
  if (count || religions || now.goods != was->goods) {
    ParseProvinceRecords(session, demo.provincePath, demo.province, false, false);
  }
  if (all || now.seaCount != was->seaCount) ParseSeaRecords(session, demo.seaPath, demo.sea, false);
  if (count || religions || now.nationsFile != was->nationsFile || now.techGroups != was->techGroups ||
      now.sizesDoubled != was->sizesDoubled) {
    // The statistics reader clears the owners after its records, the nations
    // reader before its own: one clearing, right before the nations, does both.
    const int provinces = ClampInt(now.provinceCount, 0, kMaxProvinceCount);
    for (int p = 1; p <= provinces; ++p) session.world.Provinces[p].Owner = 0;
    LoadNations(session, demo.nationsPath[now.nationsFile], demo.nations[now.nationsFile]);
  }
}

struct LoadOutcome {
  bool used = false;
  TableSettings settings;
  World world;
};

bool FullLoads() {
  // Read once per process; only the exact value "1" turns full loads on.
  static const bool full = [] {
    const char* value = std::getenv("TARVEX_FUZZ_FULL_LOADS");
    return value != nullptr && std::string_view(value) == "1";
  }();
  return full;
}

}  // namespace

Button AnsweringUi::ShowMessage(BoxKind kind, const std::string& text, const std::vector<Button>& buttons) {
  // A box without buttons has no answer to give, so it aborts. Only Error boxes are counted.
  if (buttons.empty()) Fail("a message box without a button: " + text);
  if (kind == BoxKind::Error) ++errors;
  return buttons.front();
}

AnsweringUi& Ui() {
  static AnsweringUi ui;
  return ui;
}

const DemoFiles& Demo() {
  static const DemoFiles demo = ReadDemo();
  return demo;
}

Session& FreshSession(int nationStats) {
  // One static session is reused for every input, assigned over rather than rebuilt. The seed and
  // error count are reset so nothing carries over from the previous input.
  static Session work(Ui());
  const Session& loaded = LoadedDemo(nationStats);
  work.GameDir = loaded.GameDir;
  work.GenSettings = loaded.GenSettings;
  work.SettingsText = loaded.SettingsText;
  work.SettingOverrides.clear();
  work.world = loaded.world;
  work.FixedSeed.reset();
  Ui().errors = 0;
  return work;
}

void LoadNations(Session& session, const std::filesystem::path& path, std::string_view text) {
  ParseNations(session, path, text);
  if (session.GenSettings.IndivSizeDoubled) {
    World& world = session.world;
    for (int n = 1; n <= world.NationsLoaded; ++n) {
      TNation& nation = world.Nations[n];
      // Doubled and clamped to 1..10: size 3 becomes 6, 7 becomes 10, and 0 becomes 1.
      nation.Size = static_cast<std::int8_t>(ClampInt(2 * nation.Size, 1, 10));
    }
  }
}

Session& LoadDemoWith(std::string settingsText) {
  Session& session = FreshSession(0);
  ReadSettingsText(session, std::move(settingsText), true);
  const TableSettings demo = TableSettingsOf(LoadedDemo(0).GenSettings);
  const TableSettings now = TableSettingsOf(session.GenSettings);
  if (FullLoads()) {
    ReadTables(session, std::nullopt, true);
  } else if (now != demo) {
    // A four-slot ring: next cycles 0, 1, 2, 3, 0, so a miss overwrites the oldest outcome. The
    // key is the reader settings alone, since the tables always come from the same demo texts.
    static std::array<LoadOutcome, 4> outcomes;
    static std::size_t next = 0;
    const auto found = std::find_if(outcomes.begin(), outcomes.end(),
                                    [&](const LoadOutcome& o) { return o.used && o.settings == now; });
    if (found != outcomes.end()) {
      session.world = found->world;
    } else {
      // Passing the demo's settings as `was` rereads only the tables whose settings differ from
      // those the copied world was built with.
      ReadTables(session, demo, true);
      LoadOutcome& kept = outcomes[next];
      next = (next + 1) % outcomes.size();
      kept.used = true;
      kept.settings = now;
      kept.world = session.world;
    }
  }
  return session;
}

void ReloadWith(Session& session, std::string settingsText) {
  // Taken before ReadSettingsText changes the settings, so it describes the tables the session
  // holds now.
  const TableSettings before = TableSettingsOf(session.GenSettings);
  ReadSettingsText(session, std::move(settingsText), false);
  ReadTables(session, FullLoads() ? std::nullopt : std::optional<TableSettings>(before), false);
}

void CheckLoadedTables(const Session& session, const char* when) {
  // CheckCounts comes first because the later checks use ProvinceCount and NationsLoaded as loop
  // bounds into the tables.
  CheckCounts(session, when);
  CheckStarts(session, when, true);
  CheckOwners(session, when, 0);
  CheckBorders(session, when);
}

void CheckTablesAfterRun(const Session& session, const char* when) {
  CheckCounts(session, when);
  CheckStarts(session, when, false);
  CheckOwners(session, when, -1);
  CheckBorders(session, when);
}

void Fail(const std::string& message) {
  // The message is flushed before abort ends the process; the abort is what libFuzzer reports as a
  // crash, keeping the input.
  std::fprintf(stderr, "\n*** tarvex fuzz check failed: %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // find gives npos when there is no NUL, and substr(0, npos) keeps the whole input.
  return bytes.substr(0, bytes.find('\0'));
}

}  // namespace tarvex::fuzz
