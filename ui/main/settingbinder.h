// Binds the main window's controls to their settings through the engine's key
// table: each control shows its field when the settings are shown and stores
// its value into the field at each change by the user; check boxes and radio
// buttons show or hide the controls that depend on them. One generic path for
// every key; the few controls with rules of their own add them on top.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QRadioButton>
#include <QSlider>

#include "session.h"
#include "spinedit.h"

namespace tarvex::ui {

struct SliderSpec {
  const char* name;
  const char* key;
  int item = -1;  // an item of a list key, or -1
  int minimum = 0;
  int maximum = 0;
  int tick = 1;
  const char* hintPrefix = nullptr;  // value hint: prefix + position; else the static hint
  const char* staticHint = nullptr;
  int scale = 1;  // stored = position x scale; shown = stored / scale, truncated
};

class SettingBinder : public QObject {
  Q_OBJECT

 public:
  explicit SettingBinder(Session& session, QObject* parent = nullptr);

  Session& session() const { return session_; }
  TGenSettings& settings() const { return session_.GenSettings; }

  QCheckBox* CheckBox(const char* name, const char* caption, const char* key, const char* hint);
  // A check box whose field holds 1 when it is not checked.
  QCheckBox* InvertedCheckBox(const char* name, const char* caption, const char* key, const char* hint);
  QSlider* Slider(const SliderSpec& spec);
  SpinEdit* Spin(const char* name, const char* key, int minimum, int maximum, const char* hint);
  // Two radio buttons for one flag: the flag holds 1 while `onButton` (0 or 1)
  // is checked.
  std::pair<QRadioButton*, QRadioButton*> RadioPair(const char* firstName, const char* firstCaption,
                                                    const char* firstHint, const char* secondName,
                                                    const char* secondCaption, const char* secondHint,
                                                    const char* key, int onButton);
  // A caption or scale label; no binding.
  static QLabel* Label(const QString& text, const char* hint = nullptr, QWidget* parent = nullptr);

  // `button` shows `widgets` while it is checked (or, with whenChecked false,
  // while it is not) and hides them otherwise.
  void Shows(QAbstractButton* button, std::vector<QWidget*> widgets, bool whenChecked = true);
  // Replaces a slider's value hint (prefix + position by default).
  void SetHint(QSlider* slider, std::function<QString(int)> hint);
  void RefreshHint(QSlider* slider);
  // Shows a control bound by the caller, with the bound controls (before the
  // effects and hints are applied).
  void AddShow(std::function<void()> show) { show_.push_back(std::move(show)); }
  // A step of ShowSettings of its own, run last (after the hints).
  void AddShowStep(std::function<void()> step) { showSteps_.push_back(std::move(step)); }
  // Called after every stored change (the window's hook, e.g. for tests).
  void AfterChange(std::function<void()> hook) { afterChange_ = std::move(hook); }

  // Puts every field into its control, applies every show/hide effect,
  // rebuilds every value hint and runs the steps of its own. Changes no setting.
  void ShowSettings();
  void ApplyEffects();

 private:
  struct Effect {
    QAbstractButton* button;
    std::vector<QWidget*> widgets;
    bool whenChecked;
  };
  void Changed();
  void ApplyEffectsOf(QAbstractButton* button);

  Session& session_;
  std::vector<std::function<void()>> show_;
  std::vector<std::function<void()>> showSteps_;
  std::vector<Effect> effects_;
  std::map<QSlider*, std::function<QString(int)>> hints_;
  std::function<void()> afterChange_;
};

}  // namespace tarvex::ui
