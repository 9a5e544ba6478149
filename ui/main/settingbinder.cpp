#include "settingbinder.h"

#include <QSignalBlocker>

namespace tarvex::ui {
namespace {

int ReadNumber(const TGenSettings& s, const char* key, int item) {
  const auto value = item < 0 ? GetSettingNumber(s, key) : GetSettingItem(s, key, static_cast<std::size_t>(item));
  return value ? static_cast<int>(*value) : 0;
}

// Stores what fits the field; the controls' ranges keep to the fields' widths.
void StoreNumber(TGenSettings& s, const char* key, int item, int value) {
  if (item < 0) {
    SetSettingNumber(s, key, value);
  } else {
    SetSettingItem(s, key, static_cast<std::size_t>(item), value);
  }
}

}  // namespace

SettingBinder::SettingBinder(Session& session, QObject* parent) : QObject(parent), session_(session) {}

QLabel* SettingBinder::Label(const QString& text, const char* hint, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  if (hint != nullptr) label->setToolTip(QString::fromUtf8(hint));
  return label;
}

QCheckBox* SettingBinder::CheckBox(const char* name, const char* caption, const char* key, const char* hint) {
  auto* box = new QCheckBox(QString::fromUtf8(caption));
  box->setObjectName(QString::fromUtf8(name));
  if (hint != nullptr) box->setToolTip(QString::fromUtf8(hint));
  show_.push_back([this, box, key] {
    const QSignalBlocker block(box);
    box->setChecked(ReadNumber(settings(), key, -1) != 0);
  });
  connect(box, &QCheckBox::toggled, this, [this, box, key](bool checked) {
    StoreNumber(settings(), key, -1, checked ? 1 : 0);
    ApplyEffectsOf(box);
    Changed();
  });
  return box;
}

QCheckBox* SettingBinder::InvertedCheckBox(const char* name, const char* caption, const char* key, const char* hint) {
  auto* box = new QCheckBox(QString::fromUtf8(caption));
  box->setObjectName(QString::fromUtf8(name));
  if (hint != nullptr) box->setToolTip(QString::fromUtf8(hint));
  show_.push_back([this, box, key] {
    const QSignalBlocker block(box);
    box->setChecked(ReadNumber(settings(), key, -1) == 0);
  });
  connect(box, &QCheckBox::toggled, this, [this, box, key](bool checked) {
    StoreNumber(settings(), key, -1, checked ? 0 : 1);
    ApplyEffectsOf(box);
    Changed();
  });
  return box;
}

QSlider* SettingBinder::Slider(const SliderSpec& spec) {
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setObjectName(QString::fromUtf8(spec.name));
  slider->setRange(spec.minimum, spec.maximum);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(spec.tick);
  slider->setSingleStep(1);
  slider->setPageStep(spec.tick);
  if (spec.staticHint != nullptr) slider->setToolTip(QString::fromUtf8(spec.staticHint));
  if (spec.hintPrefix != nullptr) {
    const QString prefix = QString::fromUtf8(spec.hintPrefix);
    hints_[slider] = [prefix](int position) { return prefix + QString::number(position); };
  }
  const SliderSpec s = spec;
  // A value outside the range shows at the nearest end; the field keeps it
  // until the user moves the slider.
  show_.push_back([this, slider, s] {
    const QSignalBlocker block(slider);
    slider->setValue(ReadNumber(settings(), s.key, s.item) / s.scale);
  });
  connect(slider, &QSlider::valueChanged, this, [this, slider, s](int position) {
    StoreNumber(settings(), s.key, s.item, position * s.scale);
    RefreshHint(slider);
    Changed();
  });
  return slider;
}

SpinEdit* SettingBinder::Spin(const char* name, const char* key, int minimum, int maximum, const char* hint) {
  auto* spin = new SpinEdit(minimum, maximum);
  spin->setObjectName(QString::fromUtf8(name));
  if (hint != nullptr) spin->setToolTip(QString::fromUtf8(hint));
  show_.push_back([this, spin, key] { spin->ShowValue(ReadNumber(settings(), key, -1)); });
  connect(spin, &SpinEdit::ValueStored, this, [this, key](int value) {
    StoreNumber(settings(), key, -1, value);
    Changed();
  });
  return spin;
}

std::pair<QRadioButton*, QRadioButton*> SettingBinder::RadioPair(const char* firstName, const char* firstCaption,
                                                                 const char* firstHint, const char* secondName,
                                                                 const char* secondCaption, const char* secondHint,
                                                                 const char* key, int onButton) {
  auto* first = new QRadioButton(QString::fromUtf8(firstCaption));
  auto* second = new QRadioButton(QString::fromUtf8(secondCaption));
  first->setObjectName(QString::fromUtf8(firstName));
  second->setObjectName(QString::fromUtf8(secondName));
  if (firstHint != nullptr) first->setToolTip(QString::fromUtf8(firstHint));
  if (secondHint != nullptr) second->setToolTip(QString::fromUtf8(secondHint));
  QRadioButton* on = onButton == 0 ? first : second;
  QRadioButton* off = onButton == 0 ? second : first;
  show_.push_back([this, on, off, key] {
    const QSignalBlocker blockOn(on);
    const QSignalBlocker blockOff(off);
    const bool set = ReadNumber(settings(), key, -1) != 0;
    on->setChecked(set);
    off->setChecked(!set);
  });
  // One handler for the pair: it reads whether the flag's button is checked.
  auto store = [this, on, first, key] {
    StoreNumber(settings(), key, -1, on->isChecked() ? 1 : 0);
    ApplyEffectsOf(first);
    Changed();
  };
  connect(first, &QRadioButton::toggled, this, [store](bool checked) {
    if (checked) store();
  });
  connect(second, &QRadioButton::toggled, this, [store](bool checked) {
    if (checked) store();
  });
  return {first, second};
}

void SettingBinder::Shows(QAbstractButton* button, std::vector<QWidget*> widgets, bool whenChecked) {
  effects_.push_back({button, std::move(widgets), whenChecked});
}

void SettingBinder::SetHint(QSlider* slider, std::function<QString(int)> hint) { hints_[slider] = std::move(hint); }

void SettingBinder::RefreshHint(QSlider* slider) {
  const auto hint = hints_.find(slider);
  if (hint != hints_.end()) slider->setToolTip(hint->second(slider->value()));
}

void SettingBinder::ApplyEffectsOf(QAbstractButton* button) {
  for (const Effect& effect : effects_) {
    if (effect.button != button) continue;
    const bool shown = effect.button->isChecked() == effect.whenChecked;
    for (QWidget* widget : effect.widgets) widget->setVisible(shown);
  }
}

void SettingBinder::ApplyEffects() {
  for (const Effect& effect : effects_) ApplyEffectsOf(effect.button);
}

void SettingBinder::ShowSettings() {
  for (const auto& show : show_) show();
  ApplyEffects();
  for (const auto& [slider, hint] : hints_) slider->setToolTip(hint(slider->value()));
  for (const auto& step : showSteps_) step();
}

void SettingBinder::Changed() {
  if (afterChange_) afterChange_();
}

}  // namespace tarvex::ui
