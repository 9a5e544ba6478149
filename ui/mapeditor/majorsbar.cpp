/*
 * Builds the majors bar as one grid per slot, with a check box, an editable nation picker, a
 * read-only capital field and a checkable pick button, stacked in a column. The pick buttons share
 * an exclusive group with a hidden button 0. Each control's signal is passed on with its slot
 * number k, and eventFilter turns a picker's focus changes into PickerEntered and PickerLeft.
 * FillPickers fills every picker with "None" followed by each loaded nation and widens its
 * drop-down list to fit the longest item.
 */
#include "majorsbar.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "common/gametext.h"
#include "mapcolours.h"
#include "mapdrawing.h"

namespace tarvex::ui {
namespace {

// The picker's text: while it has no focus and the name is wider than the
// box, it ends in "..." instead of being cut mid-letter; typing shows the
// text as it is.
class ElidingLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  // The stock painting is used while the box has focus or the text fits. Only otherwise is the box
  // painted here: for example, a 90-pixel name in a 60-pixel area without focus is drawn elided.
  void paintEvent(QPaintEvent* event) override {
    const QRect area = TextArea();
    if (hasFocus() || fontMetrics().horizontalAdvance(text()) <= area.width()) {
      QLineEdit::paintEvent(event);
      return;
    }
    QPainter painter(this);
    // The base paint is skipped on this path, so the Base brush covers the whole box before the
    // text is drawn.
    painter.fillRect(rect(), palette().brush(QPalette::Base));
    // The Disabled colour group greys the text of a switched-off picker.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
  }

 private:
  // Where QLineEdit writes: inside its margins and its two-pixel padding.
  QRect TextArea() const {
    const QMargins margins = textMargins();
    return rect().marginsRemoved(margins).adjusted(2, 0, -2, 0);
  }
};

// The slot's marker colour on its button, so slot and marker are matched.
QIcon MarkerIcon(QColor colour) {
  QPixmap pixmap(13, 13);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::black);
  painter.setBrush(colour);
  // The half-pixel offset puts the antialiased one-pixel outline on pixel centres, inside the
  // 13-pixel square.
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
  // An exclusive group cannot be emptied by clicking. Checking this hidden button, id 0, is the
  // way to leave every pick button raised.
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
    slot.picker->setLineEdit(new ElidingLineEdit(slot.picker));
    // Typed text never becomes an item, so item indexes stay equal to nation indexes.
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
    slot.pick->setIcon(MarkerIcon(Rgb(MarkerColour(k))));
    slot.pick->setFixedSize(22, 22);
    // Each button's id in the group is its slot number.
    group_->addButton(slot.pick, k);
    grid->addWidget(slot.enabled, 0, 0);
    grid->addWidget(slot.picker, 0, 1, 1, 2);
    grid->addWidget(slot.capital, 1, 1);
    grid->addWidget(slot.pick, 1, 2);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    connect(slot.enabled, &QCheckBox::clicked, this, [this, k](bool checked) { emit EnabledClicked(k, checked); });
    connect(slot.pick, &QToolButton::clicked, this, [this, k] { emit PickClicked(k); });
    // activated comes only from a user's choice, not from an index set in code. Its index is the
    // nation's, with 0 meaning None.
    connect(slot.picker, &QComboBox::activated, this, [this, k](int index) { emit NationPicked(k, index); });
    // The picker's focus changes reach eventFilter below.
    slot.picker->installEventFilter(this);
  }
  column->addStretch(1);
}

void MajorsBar::FillPickers(const World& world) {
  for (SlotControls& slot : slots_) {
    // The picker stays silent while it is cleared and refilled.
    const QSignalBlocker block(slot.picker);
    slot.picker->clear();
    slot.picker->addItem("None");
    // Item n is nation n. With no loaded nations, only None remains.
    for (int n = 1; n <= world.LoadedNations(); ++n) {
      const TNation& nation = world.Nations[static_cast<std::size_t>(n)];
      slot.picker->addItem(FromGameText(nation.Tag + ": " + nation.Name));
    }
    // Each item names itself whole on hover; the box keeps its own hint.
    int widest = 0;
    for (int i = 0; i < slot.picker->count(); ++i) {
      const QString text = slot.picker->itemText(i);
      slot.picker->setItemData(i, text, Qt::ToolTipRole);
      // The text is measured with the list's font, since the list is what shows the items.
      widest = std::max(widest, slot.picker->view()->fontMetrics().horizontalAdvance(text));
    }
    // The drop-down as wide as its longest item, not as narrow as the box.
    QAbstractItemView* list = slot.picker->view();
    // The width adds two focus-frame margins, the scroll bar and 16 pixels: a 150-pixel name with
    // 2-pixel margins and a 17-pixel bar gives 187.
    const int margins = 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) +
                        list->verticalScrollBar()->sizeHint().width() + 16;
    list->setMinimumWidth(widest + margins);
  }
}

bool MajorsBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    for (int k = 1; k <= kMajorSlots; ++k) {
      // Only the pickers are matched; focus changes of anything else pass through.
      if (watched != Slot(k).picker) continue;
      if (event->type() == QEvent::FocusIn) emit PickerEntered(k);
      // Its own list popping up is no leaving.
      else if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) emit PickerLeft(k);
    }
  }
  // The event is never consumed here, so the picker still handles its own focus.
  return QWidget::eventFilter(watched, event);
}

}  // namespace tarvex::ui
