// The engine's only way to reach the user. The command line and the windows
// implement it; tests replace it with a recorder.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

struct Session;

enum class BoxKind { Error, Confirm, Information };
enum class Button { Ok, Cancel, Yes, No, Abort };

// How the preview of a run closed: go on with the world shown, end the run,
// or show another world instead: a new one, or the one rolled before it.
enum class PreviewAnswer { Ok, Abort, RollAgain, Previous };

// The world the preview shows.
struct PreviewWorld {
  std::uint32_t seed = 0;
  // Worlds were rolled before this one in the same preview: Previous goes
  // back to them.
  bool hasPrevious = false;
};

// The title of a message box of that kind: "Error", "Confirm", "Information".
const char* BoxTitle(BoxKind kind);
const char* ButtonName(Button button);

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // Shows a modal box with a title given by its kind, the text and the buttons;
  // returns the button pressed. A box closed without an answer returns the last
  // button (No, Cancel).
  virtual Button ShowMessage(BoxKind kind, const std::string& text,
                             const std::vector<Button>& buttons) = 0;
  virtual void Beep() = 0;
  // Position of the run's progress bar, 0..10.
  virtual void SetProgress(int position) = 0;
  // Shows the generated world as a modal preview in which the user may edit
  // provinces; the answer says whether the run goes on with it, ends, or
  // generates another world to show.
  virtual PreviewAnswer ShowPreview(Session& session, const PreviewWorld& world) = 0;

  // The error boxes the engine has shown so far: a caller compares the count
  // before and after a step to learn whether it went cleanly.
  int ErrorBoxesShown() const { return errorBoxes_; }

 private:
  friend Button ShowBox(UserInterface& ui, BoxKind kind, const std::string& text,
                        const std::vector<Button>& buttons);
  int errorBoxes_ = 0;
};

// Every box of the engine goes through here, so that error boxes are counted.
Button ShowBox(UserInterface& ui, BoxKind kind, const std::string& text, const std::vector<Button>& buttons);

// An error box with one OK button.
void ShowError(UserInterface& ui, const std::string& text);
// An information box with one OK button.
void ShowInformation(UserInterface& ui, const std::string& text);
// A confirmation box with Yes and No; true on Yes.
bool AskYesNo(UserInterface& ui, const std::string& text);

}  // namespace tarvex
