/*
 * Keeps the spin box's own range wide so typed text is never rejected, and applies the declared
 * range itself: each edit reports the typed number as it is, while leaving the box or stepping
 * clamps, shows and reports the value.
 */
#include "spinedit.h"

#include <QLineEdit>

namespace tarvex::ui {

namespace {
// Wide enough for anything a user types into a box of two or three digits,
// narrow enough for a 16-bit field.
constexpr int kTypingMinimum = -32768;
constexpr int kTypingMaximum = 32767;
}  // namespace

SpinEdit::SpinEdit(int minimum, int maximum, QWidget* parent)
    : QSpinBox(parent), minimum_(minimum), maximum_(maximum) {
  // The box's own range is only the typing range; minimum_ and maximum_ are the declared range,
  // applied in ShowValue, stepBy and focusOutEvent.
  setRange(kTypingMinimum, kTypingMaximum);
  setValue(minimum);
  setKeyboardTracking(true);
  connect(lineEdit(), &QLineEdit::textEdited, this, &SpinEdit::StoreTyped);
}

void SpinEdit::ShowValue(int value) {
  const QSignalBlocker block(this);
  setValue(std::clamp(value, minimum_, maximum_));
}

void SpinEdit::StoreTyped(const QString& text) {
  bool ok = false;
  // Text that is no whole number, such as an empty box or a lone minus, reports minimum_.
  const int value = text.trimmed().toInt(&ok);
  emit ValueStored(ok ? value : minimum_);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  QSpinBox::focusOutEvent(event);
  bool ok = false;
  const int typed = lineEdit()->text().trimmed().toInt(&ok);
  const int value = std::clamp(ok ? typed : minimum_, minimum_, maximum_);
  {
    const QSignalBlocker block(this);
    setValue(value);
  }
  emit ValueStored(value);
}

void SpinEdit::stepBy(int steps) {
  // Steps from what the box shows, which may be an out-of-range typed value: 7 typed into a box of
  // 0 to 4, then one step up, shows and stores 4.
  const int value = std::clamp(this->value() + steps, minimum_, maximum_);
  {
    const QSignalBlocker block(this);
    setValue(value);
  }
  emit ValueStored(value);
}

}  // namespace tarvex::ui
