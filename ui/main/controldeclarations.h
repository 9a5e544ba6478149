// Every settings control of the main window, declared once: its name, its
// caption, the settings key it shows and stores, its kind, range, scale
// words, hint and what it shows or hides. The tabs are built from these, the
// window's round-trip test walks them, and the command line takes the
// controls' ranges from them. Plain C++: no widget lives here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "presentation.h"

namespace tarvex::ui {

enum class ControlKind {
  CheckBox,          // stores 1 when checked
  InvertedCheckBox,  // stores 1 when not checked
  Slider,            // stores position x scale
  DisplaySlider,     // shows its field; set by a rule, never by the user
  NumberBox,         // a number box with the range; clamps when left
  Choice,            // radio buttons, each storing fixed values
  Text,              // a one-line text
};

// How a slider's hint follows its value; None keeps the static hint.
enum class HintRule { None, Prefix, GoldMines, ArmyStrength, StartLocation };

// What a control does beyond storing its value.
enum class ControlRule {
  None,
  BalanceReligion,    // the religion sliders keep their sum through the pagan one
  DoubleSize,         // doubles or halves every nation's size
  NationsLoadedEnd,   // the upper end follows the nations loaded
  EnablesPlacement,   // a value above 0 enables the placement boxes
  MajorsText,         // clears the map's choice; marks tags the run will not use
};

// A value a choice button stores: a number, or the value a number box holds.
struct ChoiceStore {
  const char* key;
  int value = 0;
  const char* fromControl = nullptr;
};

// When a choice button is the one checked: the first button whose test holds.
struct ChoiceTest {
  enum class Test { Always, Equals, Above } test = Test::Always;
  const char* key = nullptr;
  int value = 0;
};

struct ChoiceButton {
  const char* name;
  const char* caption;
  const char* hint;
  ChoiceTest checkedWhen;
  std::vector<ChoiceStore> stores;
  std::vector<const char*> shows;  // shown while this button is checked
};

struct ControlDeclaration {
  const char* name;
  ControlKind kind;
  SettingsTab tab;
  const char* caption = nullptr;  // check box text, or the label of a slider or box
  const char* key = nullptr;
  int item = -1;  // an item of a list key, or -1
  int minimum = 0;
  int maximum = 1;
  int tick = 1;
  int scale = 1;                      // stored = position x scale
  const char* scaleWords = nullptr;   // the scale under a slider
  const char* hint = nullptr;         // the static hint
  HintRule hintRule = HintRule::None;
  const char* hintPrefix = nullptr;   // the value hint's prefix (HintRule::Prefix)
  std::vector<const char*> shows{};   // shown while checked, hidden otherwise
  std::vector<const char*> hides{};   // hidden while checked, shown otherwise
  std::vector<ChoiceButton> buttons{};  // ControlKind::Choice
  ControlRule rule = ControlRule::None;
  std::vector<const char*> enables{};  // enabled while the value is above 0 (EnablesPlacement)
  bool enabled = true;
  bool valueText = false;  // the shown value as text beside the slider
};

// The window's controls, tab by tab in the order they are built.
const std::vector<ControlDeclaration>& ControlDeclarations();
const ControlDeclaration* FindControl(std::string_view name);

// What is wrong with the declarations against the settings key table (an
// unknown key, a kind the field cannot hold, a range its width cannot hold);
// empty when nothing is.
std::vector<std::string> CheckDeclarations(const std::vector<ControlDeclaration>& declarations);

// The values the window's controls can give a number key, as stored (a
// slider's range times its scale, the values the choice buttons store);
// nothing when no control stores the key as a number.
struct ControlRange {
  int minimum;
  int maximum;
  std::string controls;  // the names of the controls, for messages
};
std::optional<ControlRange> RangeOfKey(std::string_view key);

// The hint a slider shows for a value. `atStart`: the value was put there by
// showing the settings, not moved by the user.
std::string ValueHint(const ControlDeclaration& control, int value, bool atStart, char decimalSeparator);

}  // namespace tarvex::ui
