// The program with its windows.
#pragma once

#include "commandline.h"

namespace tarvex {

// Start-up as the main window's creation does it (first-run backup, full
// load, the settings put into the controls), then the event loop until the
// main window closes.
int RunWindows(int& argc, char** argv, const WindowStart& start);

}  // namespace tarvex
