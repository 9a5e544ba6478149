#include "majorsbar.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "gametext.h"

namespace tarvex::ui {
namespace {

constexpr std::array<Qt::GlobalColor, kMajorSlots> kSlotColours = {
    Qt::blue, Qt::red, Qt::darkRed, Qt::darkGreen, Qt::darkMagenta, Qt::darkCyan, Qt::darkBlue, Qt::darkYellow};

// The slot's marker colour on its button, so slot and marker are matched.
QIcon MarkerIcon(Qt::GlobalColor colour) {
  QPixmap pixmap(13, 13);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::black);
  painter.setBrush(QColor(colour));
  painter.drawEllipse(QRectF(0.5, 0.5, 12, 12));
  return QIcon(pixmap);
}

}  // namespace

MajorsBar::MajorsBar(QWidget* parent) : QWidget(parent) {
  setObjectName("Panel1");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  column->setSpacing(2);
  auto* caption = new QLabel("Majors:", this);
  column->addWidget(caption);
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  noSlot_ = new QToolButton(this);
  noSlot_->setObjectName("SpeedButtonM0");
  noSlot_->setCheckable(true);
  noSlot_->hide();
  group_->addButton(noSlot_, 0);
  for (int k = 1; k <= kMajorSlots; ++k) {
    SlotControls& slot = slots_[static_cast<std::size_t>(k - 1)];
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    slot.enabled = new QCheckBox(QString::number(k), this);
    slot.enabled->setObjectName(QString("CheckBoxM%1").arg(k));
    slot.enabled->setToolTip("Enable/Disable major");
    slot.picker = new QComboBox(this);
    slot.picker->setObjectName(QString("ComboBoxM%1").arg(k));
    slot.picker->setToolTip("Select Major");
    slot.picker->setEditable(true);
    slot.picker->setInsertPolicy(QComboBox::NoInsert);
    // What is typed is what the leaving rule reads: no completion.
    slot.picker->setCompleter(nullptr);
    slot.picker->setMinimumContentsLength(6);
    slot.picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    slot.capital = new QLineEdit("Unknown", this);
    slot.capital->setObjectName(QString("EditM%1").arg(k));
    slot.capital->setToolTip("Capital province");
    slot.capital->setReadOnly(true);
    slot.pick = new QToolButton(this);
    slot.pick->setObjectName(QString("SpeedButtonM%1").arg(k));
    slot.pick->setToolTip("Press to select starting province on map");
    slot.pick->setCheckable(true);
    slot.pick->setIcon(MarkerIcon(kSlotColours[static_cast<std::size_t>(k - 1)]));
    slot.pick->setFixedSize(22, 22);
    group_->addButton(slot.pick, k);
    grid->addWidget(slot.enabled, 0, 0);
    grid->addWidget(slot.picker, 0, 1, 1, 2);
    grid->addWidget(slot.capital, 1, 1);
    grid->addWidget(slot.pick, 1, 2);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    connect(slot.enabled, &QCheckBox::clicked, this, [this, k](bool checked) { emit EnabledClicked(k, checked); });
    connect(slot.pick, &QToolButton::clicked, this, [this, k] { emit PickClicked(k); });
    connect(slot.picker, &QComboBox::activated, this, [this, k](int index) { emit NationPicked(k, index); });
    slot.picker->installEventFilter(this);
  }
  column->addStretch(1);
}

void MajorsBar::FillPickers(const World& world) {
  for (SlotControls& slot : slots_) {
    const QSignalBlocker block(slot.picker);
    slot.picker->clear();
    slot.picker->addItem("None");
    for (int n = 1; n <= world.LoadedNations(); ++n) {
      const TNation& nation = world.Nations[static_cast<std::size_t>(n)];
      slot.picker->addItem(FromGameText(nation.Tag + ": " + nation.Name));
    }
  }
}

bool MajorsBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    for (int k = 1; k <= kMajorSlots; ++k) {
      if (watched != Slot(k).picker) continue;
      if (event->type() == QEvent::FocusIn) emit PickerEntered(k);
      // Its own list popping up is no leaving.
      else if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) emit PickerLeft(k);
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tarvex::ui
