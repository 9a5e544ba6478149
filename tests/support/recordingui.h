// A UserInterface that records every box, beep and progress step and answers
// questions from a script, so tests can assert the exact texts.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "userinterface.h"

namespace tarvex::testing {

struct RecordedBox {
  BoxKind kind;
  std::string text;
  std::vector<Button> buttons;
};

class RecordingUi : public UserInterface {
 public:
  Button ShowMessage(BoxKind kind, const std::string& text, const std::vector<Button>& buttons) override;
  void Beep() override { ++beeps; }
  void SetProgress(int position) override { progress.push_back(position); }
  PreviewAnswer ShowPreview(Session&, const PreviewWorld& world) override {
    ++previews;
    shownWorlds.push_back(world);
    if (whilePreviewShown) whilePreviewShown();
    if (previewAnswers.empty()) return previewAnswer;
    const PreviewAnswer answer = previewAnswers.front();
    previewAnswers.pop_front();
    return answer;
  }
  // Answers for the next previews, in order; then `previewAnswer` for all.
  std::deque<PreviewAnswer> previewAnswers;
  PreviewAnswer previewAnswer = PreviewAnswer::Ok;
  // The worlds the previews showed, in order.
  std::vector<PreviewWorld> shownWorlds;
  // What happens while the preview is open (another program at work on the
  // game folder).
  std::function<void()> whilePreviewShown;
  int previews = 0;

  // Answers for the next questions, in order; without one a question gets its
  // first button.
  std::deque<Button> answers;

  std::vector<RecordedBox> boxes;
  int beeps = 0;
  std::vector<int> progress;

  std::vector<std::string> Texts() const;
  std::vector<std::string> Errors() const;
  void Clear();
};

}  // namespace tarvex::testing
