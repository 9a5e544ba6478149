// What start-up and every run do first: a change of the game's files that a
// killed process left half done is finished or undone, so the game never
// reads a folder that is half one set of files and half another.
#pragma once

#include "session.h"

namespace tarvex {

// Finishes (or undoes) a commit left behind in the game folder and says so
// when it changed the game's files. False, after an error box, when it could
// do neither: every later change of the folder would make things worse.
bool RecoverInterruptedCommit(Session& session);

}  // namespace tarvex
