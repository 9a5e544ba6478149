// The first-run backup of the game's own database files.
#pragma once

#include "session.h"

namespace tarvex {

// With GameDir\Backup present, silently adds the three files a backup may lack;
// without GameDir\DB (not the game's folder) makes nothing and says so;
// otherwise asks whether to back up the eight database files. A backup file is
// never replaced.
void RunFirstRunBackup(Session& session);

}  // namespace tarvex
