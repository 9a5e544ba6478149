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
  Refused,   // a generator mode the run does not know: nothing was done
};

struct RunReport {
  RunEnd end = RunEnd::Refused;
  std::uint32_t seed = 0;
  // Game files written or copied, as fragments of the game folder
  // ("\DB\Province.csv"), in the order they were written.
  std::vector<std::string> files;
};

RunReport RunGeneration(Session& session);

}  // namespace tarvex
