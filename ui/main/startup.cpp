#include "main/startup.h"

#include "backup.h"
#include "main/gamefoldermenu.h"
#include "pathcase.h"
#include "readers.h"
#include "recovery.h"

namespace tarvex::ui {

std::unique_ptr<FormGener> StartMainWindow(Session& session, QtUserInterface& boxes) {
  // A run killed while it replaced the game's files is finished first, so the
  // backup and the load see one whole set. A folder whose names clash gets no
  // backup; a run refuses it.
  RecoverInterruptedCommit(session);
  if (CheckGameFolderCase(session.ui, session.GameDir)) RunFirstRunBackup(session);
  LoadSettings(session, true);
  auto form = std::make_unique<FormGener>(session);
  // A control bound to no settings key would show and store nothing.
  if (!form->Problems().empty()) {
    std::string text = "The settings window does not fit the settings keys:";
    for (const std::string& problem : form->Problems()) text += "\r\n" + problem;
    ShowError(session.ui, text);
    return nullptr;
  }
  boxes.SetParent(form.get());
  boxes.SetProgressBar(form->progressBar());
  form->ShowSettings();
  form->setWindowTitle(GameFolderTitle(session.GameDir));
  // Compact and fixed, at the size its layouts need with this font and scale.
  form->setFixedSize(form->sizeHint());
  form->show();
  return form;
}

}  // namespace tarvex::ui
