// The majors bar of the selection mode: eight slots, each with its check box,
// nation picker, capital field and the button that picks the capital on the
// map; the hidden button 0 stands for "no slot picking".
#pragma once

#include <array>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include "mapeditor.h"

namespace tarvex::ui {

struct SlotControls {
  QCheckBox* enabled = nullptr;
  QComboBox* picker = nullptr;
  QLineEdit* capital = nullptr;
  QToolButton* pick = nullptr;
};

class MajorsBar : public QWidget {
  Q_OBJECT

 public:
  explicit MajorsBar(QWidget* parent);

  // Slot k = 1..8.
  const SlotControls& Slot(int k) const { return slots_[static_cast<std::size_t>(k - 1)]; }
  QToolButton* NoSlotButton() const { return noSlot_; }
  // "None", then "TAG: Name" of every loaded nation, so an item's index is
  // the nation's.
  void FillPickers(const World& world);

 signals:
  void EnabledClicked(int k, bool enabled);
  void PickClicked(int k);
  void NationPicked(int k, int index);
  void PickerEntered(int k);
  void PickerLeft(int k);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<SlotControls, kMajorSlots> slots_{};
  QToolButton* noSlot_;
  QButtonGroup* group_;
};

}  // namespace tarvex::ui
