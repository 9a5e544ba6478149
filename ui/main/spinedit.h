// A number box that behaves as the settings' boxes must: while the user types
// it stores what it holds, even outside its range (text that is no whole
// number counts as the minimum); leaving it brings the value into range.
#pragma once

#include <functional>

#include <QSpinBox>

namespace tarvex::ui {

class SpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  SpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  // Shows a value, at the nearest end of the range when outside it, without
  // reporting a change.
  void ShowValue(int value);

 signals:
  // The value to store, after each change by the user.
  void ValueStored(int value);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void stepBy(int steps) override;

 private:
  void StoreTyped(const QString& text);

  int minimum_;
  int maximum_;
};

}  // namespace tarvex::ui
