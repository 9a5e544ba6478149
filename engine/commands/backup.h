// The first-run backup of the game's own database files.
#pragma once

#include "session.h"

namespace tarvex {

// With GameDir\Backup present, silently adds the three files a backup may lack;
// without GameDir\DB (not the game's folder) makes nothing and says so;
// otherwise asks whether to back up the eight database files. A backup file is
// never replaced. The files of one call are copied together: when a copy
// fails none is made and an error box names the files (after Yes, the new
// Backup folder is removed again, so the question comes at the next start).
void RunFirstRunBackup(Session& session);

}  // namespace tarvex
