// The run behind "Run!": every step of a generation in its order, for the
// generator mode the settings give.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session.h"

namespace tarvex {

enum class RunEnd {
  Quit,      // the user answered the closing question with OK
  Continue,  // Cancel: the world tables were reloaded for the next run
  Aborted,   // Abort in the preview: reloaded, Province.csv not written
  Refused,   // an unknown generator mode, or a file or folder the run needs
             // is missing: nothing was done and no game file changed
};

struct RunReport {
  RunEnd end = RunEnd::Refused;
  std::uint32_t seed = 0;
  // Game files written or copied, as fragments of the game folder
  // ("\DB\Province.csv"), in the order they were written.
  std::vector<std::string> files;
  // Game files the run meant to write or copy and could not, in run order.
  std::vector<std::string> failed;
};

// What a run tells as it goes, for a caller that reports each step when it
// happens rather than after the closing question.
class RunObserver {
 public:
  virtual ~RunObserver() = default;
  virtual void Seeded(std::uint32_t /*seed*/) {}
  // A game file was written or copied (a fragment, as in RunReport::files).
  virtual void FileWritten(const std::string& /*fragment*/) {}
  // The world is generated and its files written; called before the closing
  // question, whose Cancel reloads the tables.
  virtual void Generated(const Session& /*session*/) {}
};

// Problems that keep a run of the session's mode and settings from starting,
// one line each: a file it reads or copies that is missing or cannot be read,
// a folder it writes into that is missing or not writable, a target that is a
// folder. Empty when the run can go.
std::vector<std::string> FindRunProblems(const Session& session);

RunReport RunGeneration(Session& session, RunObserver* observer = nullptr);

}  // namespace tarvex
