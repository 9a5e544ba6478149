// The user interface of a run without windows: every message box becomes a
// line on the error stream, and questions are answered from the command line.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "userinterface.h"

namespace tarvex {

class ConsoleUi : public UserInterface {
 public:
  // Yes/No questions are answered Yes until told otherwise; any other question
  // takes its first button.
  explicit ConsoleUi(std::ostream& err);

  // The answer to every later question that offers exactly these buttons, in
  // this order.
  void SetAnswer(const std::vector<Button>& buttons, Button answer);
  // How the preview closes: Ok (go on, the default) or Abort.
  void SetPreviewAnswer(PreviewAnswer answer) { previewAnswer_ = answer; }

  // Prints "Title: text", with " -> Answer" after a question, and a newline.
  Button ShowMessage(BoxKind kind, const std::string& text,
                     const std::vector<Button>& buttons) override;
  // Silent: every beep comes right before an error box, which is printed, and
  // a BEL byte would only be noise in a captured log.
  void Beep() override {}
  // Silent: a batch run has no one watching a bar.
  void SetProgress(int /*position*/) override {}
  // There is no map to show: the preview closes at once with its answer.
  PreviewAnswer ShowPreview(Session& /*session*/, const PreviewWorld& /*world*/) override { return previewAnswer_; }

  int ErrorCount() const { return errorCount_; }

 private:
  Button AnswerFor(const std::vector<Button>& buttons) const;

  std::ostream& err_;
  std::vector<std::pair<std::vector<Button>, Button>> answers_;
  PreviewAnswer previewAnswer_ = PreviewAnswer::Ok;
  int errorCount_ = 0;
};

}  // namespace tarvex
