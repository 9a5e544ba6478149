// The engine's user interface in the windows: modal message boxes over the
// main window, the main window's progress bar, the map editor as preview.
#pragma once

#include <functional>

#include <QPointer>
#include <QProgressBar>
#include <QWidget>

#include "userinterface.h"

namespace tarvex::ui {

class QtUserInterface : public UserInterface {
 public:
  // Boxes are modal over `parent` once it is set.
  void SetParent(QWidget* parent) { parent_ = parent; }
  void SetProgressBar(QProgressBar* bar) { progress_ = bar; }
  // Shows the preview; without one the preview counts as accepted.
  void SetPreview(std::function<PreviewAnswer(Session&, const PreviewWorld&)> preview) { preview_ = std::move(preview); }

  Button ShowMessage(BoxKind kind, const std::string& text, const std::vector<Button>& buttons) override;
  void Beep() override;
  void SetProgress(int position) override;
  PreviewAnswer ShowPreview(Session& session, const PreviewWorld& world) override;

 private:
  QPointer<QWidget> parent_;
  QPointer<QProgressBar> progress_;
  std::function<PreviewAnswer(Session&, const PreviewWorld&)> preview_;
};

}  // namespace tarvex::ui
