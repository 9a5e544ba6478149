#include "generationrun.h"

#include "gamefiles.h"
#include "gamepaths.h"
#include "steps.h"
#include "readers.h"
#include "writers.h"

namespace tarvex {
namespace {

// The database files a run may write, made writable before it starts.
constexpr const char* kWritableFiles[] = {kProvinceTableFile,     kColonistsFile,         kTradersFile,
                                          kDiplomaticMatrixFile,  kRevoltDefinitionsFile, kGoodsTableFile,
                                          kTaxStabilityFile};

const char* ClosingQuestion(int mode) {
  switch (mode) {
    case 0: return "Scenario created succesfuly!\r\nDo you want to quit ?";
    case 1: return "Map created succesfuly!\r\nDo you want to quit ?";
    default: return "Scenario created succesfuly! (Original map is restored)\r\nDo you want to quit ?";
  }
}

std::string Lines(const Session& session, const std::vector<std::string>& items, bool fragments) {
  std::string text;
  for (const std::string& item : items) {
    text += "\r\n";
    text += fragments ? DisplayPath(GamePath(session.GameDir, item)) : item;
  }
  return text;
}

class Run {
 public:
  Run(Session& session, RunObserver* observer)
      : s_(session), observer_(observer), mode_(session.GenSettings.GeneratorMode) {}

  RunReport Execute();

 private:
  bool MapSteps() const { return mode_ == 0 || mode_ == 1; }
  bool ScenarioSteps() const { return mode_ == 0 || mode_ == 2; }
  void Progress(int position) { s_.ui.SetProgress(position); }

  // The run's seed comes from the clock unless one was given; the second
  // seeding derives from it, so the seed the report shows repeats the run.
  void SeedFirst();
  void SeedSecond() { s_.rng.SetSeed(report_.seed ^ 0x9E3779B9u); }

  bool Refuse(const std::vector<std::string>& problems);
  void Record(const WrittenFile& file) {
    (file.written ? report_.files : report_.failed).push_back(file.fragment);
    if (file.written && observer_) observer_->FileWritten(file.fragment);
  }
  void Copy(const char* from, const char* to) {
    Record({to, CopyGameFile(GamePath(s_.GameDir, from), GamePath(s_.GameDir, to))});
  }
  RunEnd AskClosingQuestion();
  void RestoreProtectedRegions();
  void WriteDiplomacy();
  RunReport Reload(RunEnd end) {
    Progress(0);
    LoadSettings(s_, false);
    report_.end = end;
    return report_;
  }

  Session& s_;
  RunObserver* observer_;
  const int mode_;
  RunReport report_;
};

void Run::SeedFirst() {
  if (s_.FixedSeed) {
    s_.rng.SetSeed(*s_.FixedSeed);
  } else {
    s_.rng.Randomize();
  }
  report_.seed = s_.rng.Seed();
  if (observer_) observer_->Seeded(report_.seed);
}

bool Run::Refuse(const std::vector<std::string>& problems) {
  if (problems.empty()) return false;
  ShowError(s_.ui, "The run needs these files and folders of the game folder:" + Lines(s_, problems, false) +
                       "\r\nNothing was generated and no game file was changed.");
  return true;
}

// The success text only when every file was written: a run that could not
// write some of them left the game's files out of step.
RunEnd Run::AskClosingQuestion() {
  Button answer;
  if (report_.failed.empty()) {
    answer = ShowBox(s_.ui, BoxKind::Confirm, ClosingQuestion(mode_), {Button::Ok, Button::Cancel});
  } else {
    answer = ShowBox(s_.ui, BoxKind::Error,
                               "The run could not write these files:" + Lines(s_, report_.failed, true) +
                                   "\r\nThe game's files may not match each other; restore them before "
                                   "playing.\r\nDo you want to quit ?",
                               {Button::Ok, Button::Cancel});
  }
  return answer == Button::Ok ? RunEnd::Quit : RunEnd::Continue;
}

void Run::RestoreProtectedRegions() {
  const bool europe = s_.GenSettings.DontChangeEurope;
  const bool asia = s_.GenSettings.DontChangeAsia;
  if (europe || asia) ReadProvinceStats(s_, europe, asia);
}

void Run::WriteDiplomacy() {
  if (!s_.GenSettings.UseHistDiplMatrix) {
    Record(WriteDiplomaticMatrix(s_));
  } else {
    Copy(s_.GenSettings.NationStats == 0 ? "\\Config\\HistDiplomaticMatrix.csv" : "\\Config\\HistDiplomaticMatrixZUD.csv",
         kDiplomaticMatrixFile);
  }
}

RunReport Run::Execute() {
  if (mode_ < 0 || mode_ > 2) {
    ShowError(s_.ui, "GeneratorMode " + std::to_string(mode_) + " is not a generator mode (0, 1 or 2): nothing was generated.");
    return report_;
  }
  if (Refuse(FindRunProblems(s_))) return report_;
  Progress(0);
  for (const char* fragment : kWritableFiles) ClearReadOnly(GamePath(s_.GameDir, fragment));
  SeedFirst();
  if (MapSteps()) GenerateClimate(s_);
  Progress(1);
  if (MapSteps()) {
    GenerateTerrain(s_);
    GenerateProvinceValues(s_);
  }
  Progress(2);
  if (MapSteps()) GenerateGoods(s_);
  if (mode_ == 0) {
    Record(WriteGoodsTable(s_));
    Record(WriteTaxStabilityTable(s_));
  }
  Progress(3);
  if (ScenarioSteps()) {
    GenerateReligions(s_);
    BuildExploredList(s_);
    SelectMajors(s_);
    if (!s_.GenSettings.FantasyMode) {
      Record(WriteColonistsTable(s_));
      Copy("\\Config\\TarvexGenerTraders.csv", kTradersFile);
    }
    SeedSecond();
    Progress(4);
    ReadAdjacency(s_, false);
    if (s_.GenSettings.RandomStartLoc > 0) PlaceStartLocations(s_);
    GrowStartingTerritories(s_);
    ReadAdjacency(s_, true);
    ApplyNationReligions(s_);
  }
  if (MapSteps()) {
    GenerateManpowerAndIncome(s_);
    RestoreProtectedRegions();
  }
  if (mode_ == 0) WriteDiplomacy();
  Progress(5);
  if (ScenarioSteps()) {
    GiveColonies(s_);
    Record(WriteScenarioFile(s_));
    Progress(6);
    Copy("\\Config\\TarvexGenerRevolt.csv", kRevoltTableFile);
    Record(WriteRevoltDefinitions(s_));
  }
  Progress(7);
  if (s_.GenSettings.EditorEnabled && s_.ui.ShowPreview(s_) == Button::Abort) return Reload(RunEnd::Aborted);
  if (MapSteps()) {
    Record(WriteProvinceDatabase(s_));
  } else {
    Copy("\\Backup\\Province.csv", kProvinceTableFile);
  }
  Progress(10);
  if (observer_) observer_->Generated(s_);
  if (AskClosingQuestion() == RunEnd::Continue) return Reload(RunEnd::Continue);
  report_.end = RunEnd::Quit;
  return report_;
}

}  // namespace

RunReport RunGeneration(Session& session, RunObserver* observer) { return Run(session, observer).Execute(); }

}  // namespace tarvex
