// The run behind "Run!": every step of a generation in its order, for the
// generator mode the settings give.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "session.h"

namespace tarvex {

enum class RunEnd {
  Quit,      // the user answered the closing question with OK
  Continue,  // Cancel: the world tables were reloaded for the next run
  Aborted,   // the preview closed without OK: reloaded, no file written
  Refused,   // an unknown generator mode, or a file or folder the run needs
             // is missing: nothing was done and no game file changed
};

struct RunReport {
  RunEnd end = RunEnd::Refused;
  std::uint32_t seed = 0;
  // Game files written or copied, as fragments of the game folder
  // ("\DB\Province.csv"), in run order; all were written together at the end.
  std::vector<std::string> files;
  // Game files the run could not make or write, in run order: then no game
  // file was written (`files` is empty).
  std::vector<std::string> failed;
};

// The game files a run has made and holds until the commit: fragment and
// content, valid while the call that passes them lasts.
using StagedTexts = std::vector<std::pair<std::string, std::string_view>>;

// What a run tells as it goes, for a caller that reports each step when it
// happens rather than after the closing question.
class RunObserver {
 public:
  virtual ~RunObserver() = default;
  // Told again for each world rolled in the preview.
  virtual void Seeded(std::uint32_t /*seed*/) {}
  // The preview is about to show a world (the first, or one rolled again);
  // its files are made but not written.
  virtual void Previewing(const Session& /*session*/, const StagedTexts& /*staged*/) {}
  // A game file was written or copied (a fragment, as in RunReport::files);
  // told for each once all are in place.
  virtual void FileWritten(const std::string& /*fragment*/) {}
  // The world is generated and its files written; called before the closing
  // question, whose Cancel reloads the tables.
  virtual void Generated(const Session& /*session*/) {}
};

// Problems that keep a run of the session's mode and settings from starting,
// one line each, from the run's plan: a file it reads or copies that is
// missing or cannot be read, a folder it writes into (or the game folder,
// which holds the commit's journal) that is missing or not writable, a target
// that is a folder or read-only and not one the run may replace. Empty when
// the run can go.
std::vector<std::string> FindRunProblems(const Session& session);

// Finishes a commit a killed run left behind, checks, then performs the plan
// of the session's mode and settings; every file it makes is written in one
// commit after the preview, or none.
RunReport RunGeneration(Session& session, RunObserver* observer = nullptr);

}  // namespace tarvex
