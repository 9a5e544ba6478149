/*
 * Turns the control declarations into Qt widgets one tab at a time and ties each widget to a field
 * of session_.GenSettings. Each Bound entry has a show closure, which reads the field into the
 * widget with signals blocked, and an optional effects closure, which enables, shows or hides
 * other widgets. The widget's signal handler writes the user's change back and then runs effects.
 * Tabs place widgets through the name lookups, Wire then builds the show and hide effects, and
 * ShowSettings loads every value. Handlers keep references to their Bound entry and its
 * declaration, so both must stay in place while the widgets live.
 */
#include "settingbinder.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "common/gametext.h"

namespace tarvex::ui {
namespace {

// A negative item reads a plain field and any other item reads an element of an array field; an
// empty result reads as 0.
int ReadNumber(const TGenSettings& s, const char* key, int item) {
  const auto value = item < 0 ? GetSettingNumber(s, key) : GetSettingItem(s, key, static_cast<std::size_t>(item));
  return value ? static_cast<int>(*value) : 0;
}

// The declarations keep every value within its field's width.
void StoreNumber(TGenSettings& s, const char* key, int item, int value) {
  if (item < 0) {
    SetSettingNumber(s, key, value);
  } else {
    SetSettingItem(s, key, static_cast<std::size_t>(item), value);
  }
}

// A null text gives an empty string, so declarations may leave captions and hints null.
QString Text(const char* text) { return text == nullptr ? QString() : QString::fromUtf8(text); }

// A decimal point outside Latin-1 becomes 0 under toLatin1, and that falls back to '.', as an
// empty point does.
char DecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  const char separator = point.isEmpty() ? '.' : point.at(0).toLatin1();
  return separator != 0 ? separator : '.';
}

// Equals and Above compare a plain field, read as ReadNumber reads it; a test value without a case
// counts as holding.
bool ChoiceHolds(const ChoiceTest& test, const TGenSettings& s) {
  switch (test.test) {
    case ChoiceTest::Test::Always: return true;
    case ChoiceTest::Test::Equals: return ReadNumber(s, test.key, -1) == test.value;
    case ChoiceTest::Test::Above: return ReadNumber(s, test.key, -1) > test.value;
  }
  return true;
}

// What a caption or scale restates: the slider's hint prefix or static hint.
QString LabelHint(const ControlDeclaration& c) { return Text(c.hintPrefix != nullptr ? c.hintPrefix : c.hint); }

}  // namespace

// A '|' splits the words only there, so a label may hold spaces: "Very low|High" gives two labels,
// and "Cold Mild Hot" gives three. Each word is shown at 85 percent of the label font size.
QWidget* ScaleWords(const QString& words, const QString& hint) {
  // The words spread from the slider's left end to its right end, so that
  // they stand under the ticks whatever the font.
  const QStringList list = words.contains('|') ? words.split('|') : words.split(' ', Qt::SkipEmptyParts);
  auto* row = new QWidget;
  row->setToolTip(hint);
  auto* layout = new QHBoxLayout(row);
  constexpr int kHandleHalf = 4;
  layout->setContentsMargins(kHandleHalf, 0, kHandleHalf, 0);
  layout->setSpacing(0);
  for (int i = 0; i < list.size(); ++i) {
    if (i > 0) layout->addStretch(1);
    auto* label = new QLabel(list[i], row);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    layout->addWidget(label);
  }
  return row;
}

SettingBinder::SettingBinder(Session& session, QObject* parent) : QObject(parent), session_(session) {}

void SettingBinder::BuildTab(SettingsTab tab) {
  for (const ControlDeclaration& control : ControlDeclarations()) {
    if (control.tab == tab) Build(control);
  }
}

// A choice returns no widget, because its radio buttons register under their own names with their
// own hints. Only its labels and its Bound entry come from here.
void SettingBinder::Build(const ControlDeclaration& control) {
  Bound& bound = bound_.emplace_back(Bound{&control, nullptr, {}, {}});
  QWidget* widget = nullptr;
  switch (control.kind) {
    case ControlKind::CheckBox:
    case ControlKind::InvertedCheckBox: widget = BuildCheckBox(bound); break;
    case ControlKind::Slider:
    case ControlKind::DisplaySlider: widget = BuildSlider(bound); break;
    case ControlKind::NumberBox: widget = BuildNumberBox(bound); break;
    case ControlKind::Choice: widget = BuildChoice(bound); break;
    case ControlKind::Text: widget = BuildText(bound); break;
  }
  bound.widget = widget;
  if (widget != nullptr && control.kind != ControlKind::Choice) {
    widget->setObjectName(Text(control.name));
    widget->setEnabled(control.enabled);
    if (control.hint != nullptr) widget->setToolTip(Text(control.hint));
    widgets_[control.name] = widget;
  }
  AddLabels(control);
}

// Check boxes carry their caption as their own text, so only other kinds get a caption label. The
// value label is at least four digits wide, so changing numbers do not shift the grid.
void SettingBinder::AddLabels(const ControlDeclaration& control) {
  const QString name = Text(control.name);
  if (control.caption != nullptr && control.kind != ControlKind::CheckBox &&
      control.kind != ControlKind::InvertedCheckBox) {
    auto* caption = new QLabel(Text(control.caption));
    caption->setObjectName("Label" + name);
    caption->setToolTip(LabelHint(control));
    captions_[control.name] = caption;
  }
  if (control.scaleWords != nullptr) {
    QWidget* scale = ScaleWords(Text(control.scaleWords), LabelHint(control));
    scale->setObjectName("Scale" + name);
    scales_[control.name] = scale;
  }
  if (control.valueText) {
    auto* value = new QLabel;
    value->setObjectName("Value" + name);
    value->setToolTip(LabelHint(control));
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance("0000"));
    valueTexts_[control.name] = value;
  }
}

// An inverted box shows checked while the field is 0, and it stores 0 when checked. For the
// DoubleSize rule, the value stored before the change goes to SwitchSizeDoubling, which acts only
// when the state really changes.
QWidget* SettingBinder::BuildCheckBox(Bound& bound) {
  const ControlDeclaration& c = *bound.declaration;
  auto* box = new QCheckBox(Text(c.caption));
  const bool inverted = c.kind == ControlKind::InvertedCheckBox;
  // Blocking signals keeps a shown value from being written back through the toggled handler.
  bound.show = [this, box, &c, inverted] {
    const QSignalBlocker block(box);
    box->setChecked((ReadNumber(session_.GenSettings, c.key, -1) != 0) != inverted);
  };
  connect(box, &QCheckBox::toggled, this, [this, &bound, inverted](bool checked) {
    const ControlDeclaration& control = *bound.declaration;
    const bool wasOn = ReadNumber(session_.GenSettings, control.key, -1) != 0;
    StoreNumber(session_.GenSettings, control.key, -1, checked != inverted ? 1 : 0);
    if (control.rule == ControlRule::DoubleSize) SwitchSizeDoubling(session_.world, wasOn, checked != inverted);
    if (bound.effects) bound.effects();
  });
  return box;
}

// The field holds the position times c.scale. With scale 10, a field of 55 shows at 5 by integer
// division, and moving the slider to 6 stores 60. Under the NationsLoadedEnd rule, the maximum
// follows the loaded nation count once at least one nation is loaded.
QWidget* SettingBinder::BuildSlider(Bound& bound) {
  const ControlDeclaration& c = *bound.declaration;
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setRange(c.minimum, c.maximum);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(c.tick);
  slider->setSingleStep(1);
  slider->setPageStep(c.tick);
  // A value outside the range shows at the nearest end; the field keeps it
  // until the user moves the slider.
  bound.show = [this, slider, &c] {
    const QSignalBlocker block(slider);
    if (c.rule == ControlRule::NationsLoadedEnd && session_.world.NationsLoaded >= 1) {
      slider->setMaximum(session_.world.NationsLoaded);
    }
    slider->setValue(ReadNumber(session_.GenSettings, c.key, c.item) / c.scale);
    RefreshHint(c, slider->value(), true);
    if (auto* text = static_cast<QLabel*>(ValueText(c.name))) text->setText(QString::number(slider->value()));
  };
  // The controls named in enables are usable only while the slider is above 0.
  if (!c.enables.empty()) {
    bound.effects = [this, slider, &c] {
      for (const char* name : c.enables) {
        if (QWidget* w = Control(name)) w->setEnabled(slider->value() > 0);
      }
    };
  }
  // A display slider gets no handler; it only shows its field, and the balancing path below
  // refreshes it.
  if (c.kind == ControlKind::DisplaySlider) return slider;
  connect(slider, &QSlider::valueChanged, this, [this, slider, &bound](int position) {
    const ControlDeclaration& control = *bound.declaration;
    // BalanceReligions stores both this slider's value and the pagan slot. The slider takes the
    // kept value with signals blocked, so this handler does not run again.
    if (control.rule == ControlRule::BalanceReligion) {
      const int kept = BalanceReligions(session_.GenSettings, control.item, position);
      {
        const QSignalBlocker block(slider);
        slider->setValue(kept);
      }
      // The display sliders show what the balancing left.
      for (const Bound& other : bound_) {
        if (other.declaration->kind == ControlKind::DisplaySlider && other.show) other.show();
      }
    } else {
      StoreNumber(session_.GenSettings, control.key, control.item, position * control.scale);
    }
    RefreshHint(control, slider->value(), false);
    if (bound.effects) bound.effects();
  });
  return slider;
}

QWidget* SettingBinder::BuildNumberBox(Bound& bound) {
  const ControlDeclaration& c = *bound.declaration;
  auto* spin = new SpinEdit(c.minimum, c.maximum);
  bound.show = [this, spin, &c] { spin->ShowValue(ReadNumber(session_.GenSettings, c.key, -1)); };
  connect(spin, &SpinEdit::ValueStored, this,
          [this, &c](int value) { StoreNumber(session_.GenSettings, c.key, -1, value); });
  return spin;
}

// The first button whose checkedWhen test holds is shown checked, or the last button when none
// holds. Only the button turning checked stores, since toggled also fires for the button turning
// off. A store takes its fixed value, or the value of the named control when that control is a
// SpinEdit.
QWidget* SettingBinder::BuildChoice(Bound& bound) {
  const ControlDeclaration& c = *bound.declaration;
  auto buttons = std::make_shared<std::vector<QRadioButton*>>();
  for (const ChoiceButton& b : c.buttons) {
    auto* button = new QRadioButton(Text(b.caption));
    button->setObjectName(Text(b.name));
    button->setToolTip(Text(b.hint));
    widgets_[b.name] = button;
    buttons->push_back(button);
  }
  bound.show = [this, buttons, &c] {
    std::size_t checked = c.buttons.size() - 1;
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
      if (ChoiceHolds(c.buttons[i].checkedWhen, session_.GenSettings)) {
        checked = i;
        break;
      }
    }
    for (std::size_t i = 0; i < buttons->size(); ++i) {
      const QSignalBlocker block((*buttons)[i]);
      (*buttons)[i]->setChecked(i == checked);
    }
  };
  for (std::size_t i = 0; i < buttons->size(); ++i) {
    connect((*buttons)[i], &QRadioButton::toggled, this, [this, &bound, i](bool checked) {
      if (!checked) return;
      for (const ChoiceStore& store : bound.declaration->buttons[i].stores) {
        int value = store.value;
        if (store.fromControl != nullptr) {
          if (auto* from = qobject_cast<SpinEdit*>(Control(store.fromControl))) value = from->value();
        }
        StoreNumber(session_.GenSettings, store.key, -1, value);
      }
      if (bound.effects) bound.effects();
    });
  }
  return nullptr;
}

// Text goes through the game encoding both ways. For the majors edit, each change also resets the
// world's MajorSet and marks the edit again.
QWidget* SettingBinder::BuildText(Bound& bound) {
  const ControlDeclaration& c = *bound.declaration;
  auto* edit = new QLineEdit;
  bound.show = [this, edit, &c] {
    {
      const QSignalBlocker block(edit);
      edit->setText(FromGameText(GetSettingText(session_.GenSettings, c.key).value_or(std::string())));
    }
    if (c.rule == ControlRule::MajorsText) MarkMajors(edit);
  };
  connect(edit, &QLineEdit::textChanged, this, [this, edit, &c](const QString& text) {
    if (c.rule == ControlRule::MajorsText) session_.world.MajorSet.reset();
    SetSettingText(session_.GenSettings, c.key, ToGameText(text));
    if (c.rule == ControlRule::MajorsText) MarkMajors(edit);
  });
  return edit;
}

// The edit gets the marked property and a pink background when a tag will go unused, or when the
// text holds nothing but ';' (the empty text included); the tool tip adds the reason. "ABC;;" with
// ABC loaded leaves the edit unmarked.
void SettingBinder::MarkMajors(QWidget* box) {
  const ControlDeclaration* c = FindControl("EditMajors");
  const std::string& text = session_.GenSettings.SpecifiedMajors;
  const auto unused = UnusedMajorTags(text, session_.world);
  QString hint = Text(c != nullptr ? c->hint : nullptr);
  bool marked = true;
  if (!unused.empty()) {
    QStringList tags;
    for (const std::string& tag : unused) tags << FromGameText(tag);
    hint += "\nNot used by the run (no such nation, or more than eight tags): " + tags.join(", ");
  } else if (text.find_first_not_of(';') == std::string::npos) {
    hint += "\nThe list is empty: the run chooses no majors.";
  } else {
    marked = false;
  }
  box->setToolTip(hint);
  box->setProperty("marked", marked);
  box->setStyleSheet(marked ? "QLineEdit { background: #ffd7d7; }" : QString());
}

// Only controls with a hint rule get a tool tip that depends on the value; atStart tells whether
// the value was just shown or moved by the user.
void SettingBinder::RefreshHint(const ControlDeclaration& control, int value, bool atStart) {
  if (control.hintRule == HintRule::None) return;
  if (QWidget* widget = Control(control.name)) {
    widget->setToolTip(QString::fromUtf8(ValueHint(control, value, atStart, DecimalSeparator()).c_str()));
  }
}

QWidget* SettingBinder::Control(const char* name) const {
  const auto found = widgets_.find(std::string_view(name));
  return found == widgets_.end() ? nullptr : found->second;
}
QWidget* SettingBinder::Caption(const char* name) const {
  const auto found = captions_.find(std::string_view(name));
  return found == captions_.end() ? nullptr : found->second;
}
QWidget* SettingBinder::Scale(const char* name) const {
  const auto found = scales_.find(std::string_view(name));
  return found == scales_.end() ? nullptr : found->second;
}
QWidget* SettingBinder::ValueText(const char* name) const {
  const auto found = valueTexts_.find(std::string_view(name));
  return found == valueTexts_.end() ? nullptr : found->second;
}

// A name the binder did not build is looked up among root's children by object name, so group
// boxes can be targets. A name found nowhere goes to missing and yields no targets. A control's
// caption, scale words and value label show and hide with it.
std::vector<QWidget*> SettingBinder::Targets(QWidget* root, const char* name, std::vector<std::string>& missing) const {
  std::vector<QWidget*> targets;
  QWidget* widget = Control(name);
  if (widget == nullptr) widget = root->findChild<QWidget*>(Text(name));
  if (widget == nullptr) {
    missing.emplace_back(name);
    return targets;
  }
  targets.push_back(widget);
  for (QWidget* extra : {Caption(name), Scale(name), ValueText(name)}) {
    if (extra != nullptr) targets.push_back(extra);
  }
  // A hidden control keeps its place: nothing around it moves.
  for (QWidget* target : targets) {
    QSizePolicy policy = target->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    target->setSizePolicy(policy);
  }
  return targets;
}

// Needs every tab built and placed under root. For a choice, a target is shown while any checked
// button lists it, so a target listed under several buttons hides only when none of them is
// checked. Other declarations tie their shows and hides to their check box. The names that
// resolved to nothing are returned.
std::vector<std::string> SettingBinder::Wire(QWidget* root) {
  std::vector<std::string> missing;
  for (Bound& bound : bound_) {
    const ControlDeclaration& c = *bound.declaration;
    if (c.kind == ControlKind::Choice) {
      // A target is shown while the checked button shows it.
      std::vector<std::pair<QAbstractButton*, std::vector<QWidget*>>> shows;
      for (const ChoiceButton& b : c.buttons) {
        auto* button = qobject_cast<QAbstractButton*>(Control(b.name));
        std::vector<QWidget*> targets;
        for (const char* name : b.shows) {
          for (QWidget* w : Targets(root, name, missing)) targets.push_back(w);
        }
        shows.emplace_back(button, std::move(targets));
      }
      bound.effects = [shows] {
        std::vector<QWidget*> shown;
        for (const auto& [button, targets] : shows) {
          if (button->isChecked()) shown.insert(shown.end(), targets.begin(), targets.end());
        }
        for (const auto& [button, targets] : shows) {
          for (QWidget* w : targets) w->setVisible(std::find(shown.begin(), shown.end(), w) != shown.end());
        }
      };
      continue;
    }
    // Without shows or hides, only the enables names are checked here; the slider's own effects
    // apply them.
    if (c.shows.empty() && c.hides.empty()) {
      for (const char* name : c.enables) {
        if (Control(name) == nullptr) missing.emplace_back(name);
      }
      continue;
    }
    std::vector<QWidget*> shows;
    std::vector<QWidget*> hides;
    for (const char* name : c.shows) {
      for (QWidget* w : Targets(root, name, missing)) shows.push_back(w);
    }
    for (const char* name : c.hides) {
      for (QWidget* w : Targets(root, name, missing)) hides.push_back(w);
    }
    auto* button = qobject_cast<QAbstractButton*>(bound.widget);
    // A declaration with shows or hides whose widget is not a button gets no effects.
    if (button == nullptr) continue;
    // "Checked" is the box as the user sees it, also for an inverted box.
    bound.effects = [button, shows, hides] {
      for (QWidget* w : shows) w->setVisible(button->isChecked());
      for (QWidget* w : hides) w->setVisible(!button->isChecked());
    };
  }
  return missing;
}

// Every value is shown before any effects run, so showing and hiding follow the loaded settings,
// not half-updated ones.
void SettingBinder::ShowSettings() {
  for (const Bound& bound : bound_) {
    if (bound.show) bound.show();
  }
  for (const Bound& bound : bound_) {
    if (bound.effects) bound.effects();
  }
}

// Refreshes only the declaration of that name; a choice answers to its declaration's name, not to
// the names of its buttons.
void SettingBinder::ShowControl(const char* name) {
  for (const Bound& bound : bound_) {
    if (std::string_view(bound.declaration->name) != name) continue;
    if (bound.show) bound.show();
    if (bound.effects) bound.effects();
  }
}

}  // namespace tarvex::ui
