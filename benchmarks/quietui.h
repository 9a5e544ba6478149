// A user interface for the benchmarks: every box and the preview are accepted
// with their first answer, so a timed run never waits.
#pragma once

#include "userinterface.h"

namespace tarvex {

class QuietUi : public UserInterface {
 public:
  Button ShowMessage(BoxKind, const std::string&, const std::vector<Button>& buttons) override {
    return buttons.front();
  }
  void Beep() override {}
  void SetProgress(int) override {}
  PreviewAnswer ShowPreview(Session&, const PreviewWorld&) override { return PreviewAnswer::Ok; }
};

}  // namespace tarvex
