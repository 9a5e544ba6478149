/*
 * Answers message boxes without a user: each question is looked up by its exact list of buttons in
 * a table that SetAnswer replaces entry by entry. Each box is printed to the error stream with its
 * answer, and error boxes are counted for the exit status.
 */
#include "consoleui.h"

#include <algorithm>

namespace tarvex {

ConsoleUi::ConsoleUi(std::ostream& err) : err_(err) {
  // A headless run never changes the game's files without a backup first.
  SetAnswer({Button::Yes, Button::No}, Button::Yes);
}

void ConsoleUi::SetAnswer(const std::vector<Button>& buttons, Button answer) {
  auto same = [&](const auto& entry) { return entry.first == buttons; };
  std::erase_if(answers_, same);
  answers_.emplace_back(buttons, answer);
}

// A button list with no set answer takes its first button, and an empty list answers Ok.
Button ConsoleUi::AnswerFor(const std::vector<Button>& buttons) const {
  for (const auto& [offered, answer] : answers_) {
    if (offered == buttons) return answer;
  }
  return buttons.empty() ? Button::Ok : buttons.front();
}

Button ConsoleUi::ShowMessage(BoxKind kind, const std::string& text,
                              const std::vector<Button>& buttons) {
  if (kind == BoxKind::Error) ++errorCount_;
  const Button answer = AnswerFor(buttons);
  err_ << BoxTitle(kind) << ": " << text;
  if (buttons.size() > 1) err_ << " -> " << ButtonName(answer);
  err_ << '\n';
  err_.flush();
  return answer;
}

}  // namespace tarvex
