#include "generationrun.h"

#include <algorithm>
#include <optional>

#include "filecommit.h"
#include "gamefiles.h"
#include "gamepaths.h"
#include "readers.h"
#include "recovery.h"
#include "runplan.h"
#include "steps.h"
#include "writers.h"

namespace tarvex {
namespace {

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

// Text files end at their first NUL, as every file the tool writes.
std::string UpToNul(std::string text) {
  text.resize(std::string_view(text).substr(0, text.find('\0')).size());
  return text;
}

class Run {
 public:
  Run(Session& session, RunObserver* observer)
      : s_(session), observer_(observer), mode_(session.GenSettings.GeneratorMode) {}

  RunReport Execute();

 private:
  // Performs one step of the plan; a step that ends the run says how.
  std::optional<RunEnd> Perform(const PlannedStep& step);
  void Progress(int position) { s_.ui.SetProgress(position); }

  // The run's seed comes from the clock unless one was given, or from the
  // world the preview asked for; the second seeding derives from it, so the
  // seed the report shows repeats the run.
  void SeedFirst();
  // Shows the world in the preview; a world rolled again or gone back to is
  // set up for the next pass over the plan.
  std::optional<RunEnd> Preview();
  // Forgets the shown world, its files and the edits made on it, so that
  // the plan can run again from fresh world tables.
  bool DiscardShownWorld();
  std::uint32_t NewSeed();
  void SeedSecond() { s_.rng.SetSeed(report_.seed ^ 0x9E3779B9u); }

  bool Refuse(const std::vector<std::string>& problems);
  // The new content of a game file, held until the commit; nothing when it
  // could not be made.
  void Stage(const std::string& fragment, std::optional<std::string> bytes);
  void StageCopy(const PlannedStep& step);
  std::optional<std::string> Make(const PlannedStep& step);
  void Commit();
  RunEnd AskClosingQuestion();
  void RestoreProtectedRegions();
  void PlaceNations();
  RunReport Reload(RunEnd end) {
    Progress(0);
    if (!reloadFailed_) LoadSettings(s_, false);
    report_.end = end;
    return report_;
  }

  Session& s_;
  RunObserver* observer_;
  const int mode_;
  RunReport report_;
  std::vector<NewFile> staged_;
  std::vector<std::string> stagedFragments_;
  bool leftForNextStart_ = false;
  // The seeds of the worlds rolled in the preview, in the order rolled, and
  // the one shown; the plan runs again while `again_` is set.
  std::vector<std::uint32_t> rolled_;
  std::size_t shown_ = 0;
  bool again_ = false;
  bool reloadFailed_ = false;
};

void Run::SeedFirst() {
  if (!rolled_.empty()) {
    s_.rng.SetSeed(rolled_[shown_]);
  } else if (s_.FixedSeed) {
    s_.rng.SetSeed(*s_.FixedSeed);
  } else {
    s_.rng.Randomize();
  }
  report_.seed = s_.rng.Seed();
  if (rolled_.empty()) rolled_.push_back(report_.seed);
  if (observer_) observer_->Seeded(report_.seed);
}

// From the clock, as a run without a given seed; never one rolled already in
// this preview, which would show the same world again.
std::uint32_t Run::NewSeed() {
  s_.rng.Randomize();
  std::uint32_t seed = s_.rng.Seed();
  while (std::find(rolled_.begin(), rolled_.end(), seed) != rolled_.end()) ++seed;
  return seed;
}

std::optional<RunEnd> Run::Preview() {
  if (observer_) {
    StagedTexts staged;
    for (std::size_t i = 0; i < staged_.size(); ++i) staged.emplace_back(stagedFragments_[i], staged_[i].bytes);
    observer_->Previewing(s_, staged);
  }
  switch (s_.ui.ShowPreview(s_, {report_.seed, shown_ > 0})) {
    case PreviewAnswer::Ok: return std::nullopt;
    case PreviewAnswer::RollAgain:
      rolled_.push_back(NewSeed());
      shown_ = rolled_.size() - 1;
      break;
    case PreviewAnswer::Previous:
      // Nothing before the first world: it stays shown, edits and all.
      if (shown_ == 0) return Preview();
      --shown_;
      break;
    // A preview closed by any means but OK ends the run before anything is
    // written: the user saw nothing to accept.
    case PreviewAnswer::Abort: return RunEnd::Aborted;
  }
  if (!DiscardShownWorld()) return RunEnd::Aborted;
  again_ = true;
  return std::nullopt;
}

bool Run::DiscardShownWorld() {
  staged_.clear();
  stagedFragments_.clear();
  report_.failed.clear();
  // A settings or world file that went missing meanwhile: its error box was
  // shown, and there is no world to show; the run ends without another try.
  reloadFailed_ = !LoadSettings(s_, false);
  return !reloadFailed_;
}

bool Run::Refuse(const std::vector<std::string>& problems) {
  if (problems.empty()) return false;
  ShowError(s_.ui, "The run needs these files and folders of the game folder:" + Lines(s_, problems, false) +
                       "\r\nNothing was generated and no game file was changed.");
  return true;
}

void Run::Stage(const std::string& fragment, std::optional<std::string> bytes) {
  if (!bytes) {
    report_.failed.push_back(fragment);
    return;
  }
  staged_.push_back({GamePath(s_.GameDir, fragment), std::move(*bytes), IsReplacedEvenIfReadOnly(fragment)});
  stagedFragments_.push_back(fragment);
}

void Run::StageCopy(const PlannedStep& step) {
  CopySource source = ReadCopySource(GamePath(s_.GameDir, step.reads.front()));
  Stage(step.target, source.state == SourceState::Read ? std::optional(std::move(source.bytes)) : std::nullopt);
}

std::optional<std::string> Run::Make(const PlannedStep& step) {
  switch (step.step) {
    case RunStep::MakeGoodsTable: return BuildGoodsTable(s_);
    case RunStep::MakeTaxStabilityTable: return BuildTaxStabilityTable(s_.GenSettings);
    case RunStep::MakeColonistsTable: return BuildColonistsTable(s_);
    case RunStep::MakeDiplomaticMatrix: return BuildDiplomaticMatrix(s_);
    case RunStep::MakeScenarioFile:
      // The check before the run refuses such a name; a caller that skipped
      // it still gets no file outside the Scenarios folder.
      if (const std::string problem = ScenarioFileNameProblem(s_.GenSettings.ScenarioFileName); !problem.empty()) {
        ShowError(s_.ui, problem);
        return std::nullopt;
      }
      GiveColonies(s_);
      return BuildScenarioFile(s_);
    case RunStep::MakeRevoltDefinitions: return BuildRevoltDefinitions(s_.world, s_.GenSettings);
    case RunStep::MakeProvinceTable: return BuildProvinceDatabase(s_);
    default: return std::nullopt;
  }
}

// All the run's files at once, or none: a file that could not be made, or a
// commit that failed, leaves the game folder as it was.
void Run::Commit() {
  if (!report_.failed.empty()) return;
  const CommitResult result = CommitFiles(s_.GameDir, staged_);
  if (!result.committed) {
    leftForNextStart_ = result.leftForNextStart;
    for (const auto& path : result.failed) {
      std::string fragment = "\\" + path.filename().string();
      for (std::size_t i = 0; i < staged_.size(); ++i) {
        if (staged_[i].target == path) fragment = stagedFragments_[i];
      }
      report_.failed.push_back(fragment);
    }
    return;
  }
  report_.files = stagedFragments_;
  if (observer_) {
    for (const std::string& fragment : report_.files) observer_->FileWritten(fragment);
  }
}

// The success text only when every file was written.
RunEnd Run::AskClosingQuestion() {
  Button answer;
  if (report_.failed.empty()) {
    answer = ShowBox(s_.ui, BoxKind::Confirm, ClosingQuestion(mode_), {Button::Ok, Button::Cancel});
  } else {
    const char* outcome = leftForNextStart_
                              ? "\r\nThe game's files could not all be replaced nor put back; the next start of "
                                "this program finishes replacing them."
                              : "\r\nNo game file was changed.";
    answer = ShowBox(s_.ui, BoxKind::Error,
                     "The run could not write these files:" + Lines(s_, report_.failed, true) + outcome +
                         "\r\nDo you want to quit ?",
                     {Button::Ok, Button::Cancel});
  }
  return answer == Button::Ok ? RunEnd::Quit : RunEnd::Continue;
}

void Run::RestoreProtectedRegions() {
  const bool europe = s_.GenSettings.DontChangeEurope;
  const bool asia = s_.GenSettings.DontChangeAsia;
  if (europe || asia) ReadProvinceStats(s_, europe, asia);
}

void Run::PlaceNations() {
  ReadAdjacency(s_, false);
  if (s_.GenSettings.RandomStartLoc > 0) PlaceStartLocations(s_);
  GrowStartingTerritories(s_);
  ReadAdjacency(s_, true);
}

std::optional<RunEnd> Run::Perform(const PlannedStep& step) {
  switch (step.step) {
    case RunStep::Progress: Progress(step.progress); break;
    case RunStep::SeedFirst: SeedFirst(); break;
    case RunStep::SeedSecond: SeedSecond(); break;
    case RunStep::GenerateClimate: GenerateClimate(s_); break;
    case RunStep::GenerateTerrainAndValues:
      GenerateTerrain(s_);
      GenerateProvinceValues(s_);
      break;
    case RunStep::GenerateGoods: GenerateGoods(s_); break;
    case RunStep::GenerateReligions: GenerateReligions(s_); break;
    case RunStep::BuildExploredList: BuildExploredList(s_); break;
    case RunStep::SelectMajors: SelectMajors(s_); break;
    case RunStep::PlaceNations: PlaceNations(); break;
    case RunStep::ApplyNationReligions: ApplyNationReligions(s_); break;
    case RunStep::GenerateManpowerAndIncome: GenerateManpowerAndIncome(s_); break;
    case RunStep::RestoreProtectedRegions: RestoreProtectedRegions(); break;
    case RunStep::Preview: return Preview();
    case RunStep::CopyFile: StageCopy(step); break;
    case RunStep::Commit: Commit(); break;
    case RunStep::ClosingQuestion:
      // The report reads back what the run wrote: only a committed run has it.
      if (observer_ && report_.failed.empty()) observer_->Generated(s_);
      return AskClosingQuestion();
    default: {
      std::optional<std::string> bytes = Make(step);
      Stage(step.target, bytes ? std::optional(UpToNul(std::move(*bytes))) : std::nullopt);
      break;
    }
  }
  return std::nullopt;
}

RunReport Run::Execute() {
  if (mode_ < 0 || mode_ > 2) {
    ShowError(s_.ui, "GeneratorMode " + std::to_string(mode_) + " is not a generator mode (0, 1 or 2): nothing was generated.");
    return report_;
  }
  // A run killed while it replaced the game's files is finished first, so
  // that this run starts from one whole set.
  if (!RecoverInterruptedCommit(s_)) return report_;
  if (Refuse(FindRunProblems(s_))) return report_;
  const RunPlan plan = PlanRun(s_.GenSettings);
  std::size_t next = 0;
  while (next < plan.steps.size()) {
    const std::optional<RunEnd> end = Perform(plan.steps[next++]);
    if (again_) {
      // Another world for the preview: the same plan from its start.
      again_ = false;
      next = 0;
      continue;
    }
    if (!end) continue;
    if (*end == RunEnd::Quit) {
      report_.end = RunEnd::Quit;
      return report_;
    }
    return Reload(*end);
  }
  return report_;
}

}  // namespace

RunReport RunGeneration(Session& session, RunObserver* observer) { return Run(session, observer).Execute(); }

}  // namespace tarvex
