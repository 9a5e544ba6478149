/*
 * Records every message box and answers it: a box with more than one button takes the next
 * scripted answer while any remain, any other box returns its first button, or Ok when it has
 * none.
 */
#include "recordingui.h"

namespace tarvex::testing {

Button RecordingUi::ShowMessage(BoxKind kind, const std::string& text, const std::vector<Button>& buttons) {
  boxes.push_back({kind, text, buttons});
  // A box with a single button never uses up a scripted answer, so the queue is kept for real
  // questions.
  if (buttons.size() > 1 && !answers.empty()) {
    const Button answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return buttons.empty() ? Button::Ok : buttons.front();
}

std::vector<std::string> RecordingUi::Texts() const {
  std::vector<std::string> texts;
  for (const auto& box : boxes) texts.push_back(box.text);
  return texts;
}

std::vector<std::string> RecordingUi::Errors() const {
  std::vector<std::string> texts;
  for (const auto& box : boxes) {
    if (box.kind == BoxKind::Error) texts.push_back(box.text);
  }
  return texts;
}

void RecordingUi::Clear() {
  boxes.clear();
  beeps = 0;
  progress.clear();
}

}  // namespace tarvex::testing
