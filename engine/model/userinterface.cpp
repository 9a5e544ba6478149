/*
 * Names for the box titles and buttons, and the helpers the engine uses to show boxes. Each helper
 * goes through ShowBox, which raises the interface's private error counter for error boxes and
 * then hands the box to the implementation's ShowMessage, so ErrorBoxesShown counts every error
 * box shown this way.
 */
#include "userinterface.h"

namespace tarvex {

const char* BoxTitle(BoxKind kind) {
  switch (kind) {
    case BoxKind::Error: return "Error";
    case BoxKind::Confirm: return "Confirm";
    case BoxKind::Information: return "Information";
  }
  return "";
}

const char* ButtonName(Button button) {
  switch (button) {
    case Button::Ok: return "OK";
    case Button::Cancel: return "Cancel";
    case Button::Yes: return "Yes";
    case Button::No: return "No";
    case Button::Abort: return "Abort";
  }
  return "";
}

Button ShowBox(UserInterface& ui, BoxKind kind, const std::string& text, const std::vector<Button>& buttons) {
  // The count rises before the box is shown, so it counts the error even while the box is still
  // open.
  if (kind == BoxKind::Error) ++ui.errorBoxes_;
  return ui.ShowMessage(kind, text, buttons);
}

void ShowError(UserInterface& ui, const std::string& text) { ShowBox(ui, BoxKind::Error, text, {Button::Ok}); }

void ShowInformation(UserInterface& ui, const std::string& text) {
  ShowBox(ui, BoxKind::Information, text, {Button::Ok});
}

bool AskYesNo(UserInterface& ui, const std::string& text) {
  // A box closed without an answer returns No, the last button, so it reads as false here.
  return ShowBox(ui, BoxKind::Confirm, text, {Button::Yes, Button::No}) == Button::Yes;
}

}  // namespace tarvex
