// Builds the main window's settings controls from their declarations and
// binds them to the settings through the key table: each control shows its
// field when the settings are shown and stores its value into the field at
// each change by the user; check boxes and choice buttons show or hide what
// depends on them. One path for every control; the few rules of their own
// (religion balancing, size doubling, majors text) are declared, not coded
// per tab. No tab touches the settings record.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>

#include "controldeclarations.h"
#include "session.h"
#include "spinedit.h"

namespace tarvex::ui {

class SettingBinder : public QObject {
  Q_OBJECT

 public:
  explicit SettingBinder(Session& session, QObject* parent = nullptr);

  Session& session() const { return session_; }

  // Builds the controls of one tab (and their captions, scales and value
  // texts); the tab places them by name.
  void BuildTab(SettingsTab tab);
  QWidget* Control(const char* name) const;
  // The caption, scale and value text of a control, or nullptr.
  QWidget* Caption(const char* name) const;
  QWidget* Scale(const char* name) const;
  QWidget* ValueText(const char* name) const;

  // Ties the show/hide and enable effects to the widgets under `root` once
  // every tab is built; returns the names that could not be found.
  std::vector<std::string> Wire(QWidget* root);

  // Puts every field into its control, applies every effect and rebuilds
  // every value hint. Changes no setting.
  void ShowSettings();
  // The same for one control.
  void ShowControl(const char* name);

 private:
  struct Bound {
    const ControlDeclaration* declaration;
    QWidget* widget;
    std::function<void()> show;
    std::function<void()> effects;  // applies the show/hide and enable effects
  };
  QWidget* BuildCheckBox(Bound& bound);
  QWidget* BuildSlider(Bound& bound);
  QWidget* BuildNumberBox(Bound& bound);
  QWidget* BuildChoice(Bound& bound);
  QWidget* BuildText(Bound& bound);
  void Build(const ControlDeclaration& control);
  void AddLabels(const ControlDeclaration& control);
  void RefreshHint(const ControlDeclaration& control, int value, bool atStart);
  void MarkMajors(QWidget* box);
  // A declared name and what goes with it (caption, scale, value text), or
  // any other widget of that name under `root`.
  std::vector<QWidget*> Targets(QWidget* root, const char* name, std::vector<std::string>& missing) const;

  Session& session_;
  std::deque<Bound> bound_;  // stable: the handlers hold their entry
  std::map<std::string, QWidget*, std::less<>> widgets_;
  std::map<std::string, QWidget*, std::less<>> captions_;
  std::map<std::string, QWidget*, std::less<>> scales_;
  std::map<std::string, QWidget*, std::less<>> valueTexts_;
};

// The scale under a slider: its words spread from the left end to the right
// ('|' separates words of more than one word, else blanks do).
QWidget* ScaleWords(const QString& words, const QString& hint = {});

}  // namespace tarvex::ui
