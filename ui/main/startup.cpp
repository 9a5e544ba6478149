#include "main/startup.h"

#include "backup.h"
#include "readers.h"
#include "recovery.h"

namespace tarvex::ui {

std::unique_ptr<FormGener> StartMainWindow(Session& session, QtUserInterface& boxes) {
  RecoverInterruptedCommit(session);
  RunFirstRunBackup(session);
  LoadSettings(session, true);
  auto form = std::make_unique<FormGener>(session);
  boxes.SetParent(form.get());
  boxes.SetProgressBar(form->progressBar());
  form->ShowSettings();
  // Compact and fixed, at the size its layouts need with this font and scale.
  form->setFixedSize(form->sizeHint());
  form->show();
  return form;
}

}  // namespace tarvex::ui
