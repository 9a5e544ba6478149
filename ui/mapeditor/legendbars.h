// The legend bars under the map: one entry per value of a view, in the view's
// colour. A click picks the value; the picked entry shows pressed.
#pragma once

#include <vector>

#include <QLabel>
#include <QWidget>

#include "mapcolours.h"
#include "mapdrawing.h"

namespace tarvex::ui {

class LegendEntryPanel : public QLabel {
  Q_OBJECT

 public:
  LegendEntryPanel(const LegendEntry& entry, int value, QWidget* parent);
  int Value() const { return value_; }
  void SetPressed(bool pressed);
  bool IsPressed() const { return pressed_; }

 signals:
  void Clicked(int value);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int value_;
  bool pressed_ = false;
  bool dotted_;
};

class LegendBar : public QWidget {
  Q_OBJECT

 public:
  LegendBar(const LegendBarTable& table, QWidget* parent);

  PaintField Field() const { return field_; }
  MapView View() const { return view_; }
  // The chosen entry pressed, every other raised; -1 raises all.
  void Press(int value);
  const std::vector<LegendEntryPanel*>& Entries() const { return entries_; }

 signals:
  void Picked(PaintField field, int value);

 private:
  PaintField field_;
  MapView view_;
  std::vector<LegendEntryPanel*> entries_;
};

}  // namespace tarvex::ui
