// The one write every writer ends with, and what it tells the run.
#include "fileio.h"
#include "gamepaths.h"
#include "writers.h"

namespace tarvex {

WrittenFile WriteGameFile(Session& session, std::string fragment, const std::string& text) {
  const bool written = WriteWholeFile(session.ui, GamePath(session.GameDir, fragment), text, false);
  return {std::move(fragment), written};
}

}  // namespace tarvex
