// Start-up with windows, as the main window's creation does it: the first-run
// backup, the full load, then the main window filled and shown. The program
// and the start-up benchmark share it.
#pragma once

#include <memory>

#include "main/formgener.h"
#include "main/qtuserinterface.h"
#include "session.h"

namespace tarvex::ui {

// `session` reaches the user through `boxes`, which then open over the window.
// Nothing (after an error box) when the window's controls do not fit the
// settings keys.
std::unique_ptr<FormGener> StartMainWindow(Session& session, QtUserInterface& boxes);

}  // namespace tarvex::ui
