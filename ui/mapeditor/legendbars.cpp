/*
 * Builds each legend bar from its table as a grid of framed, clickable labels in the entries'
 * colours, entry i being worth table.first + i. A left click on an entry emits Clicked with its
 * value, and the bar passes that on as Picked together with its field. A click does not press the
 * entry, so the pressed look changes only through Press, which sinks each entry whose value
 * matches and raises the rest.
 */
#include "legendbars.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

namespace tarvex::ui {

// The dot goes by caption, so any entry captioned Ivory gets it, in whatever bar it sits.
LegendEntryPanel::LegendEntryPanel(const LegendEntry& entry, int value, QWidget* parent)
    : QLabel(QString::fromUtf8(entry.name), parent), value_(value), dotted_(std::string_view(entry.name) == "Ivory") {
  setObjectName(QString::fromUtf8(entry.panel));
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Rgb(entry.rgb));
  // Black or white by the colour's luminance: readable on navy and on yellow.
  palette.setColor(QPalette::WindowText, Rgb(TextColourOn(entry.rgb)));
  setPalette(palette);
  setFrameShape(QFrame::Panel);
  setLineWidth(2);
  // This gives the frame its raised shadow from the start.
  SetPressed(false);
  setCursor(Qt::PointingHandCursor);
}

void LegendEntryPanel::SetPressed(bool pressed) {
  pressed_ = pressed;
  setFrameShadow(pressed ? QFrame::Sunken : QFrame::Raised);
}

void LegendEntryPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Clicked(value_);
}

void LegendEntryPanel::paintEvent(QPaintEvent* event) {
  // The overlays come after the base paint, so the fade covers the caption too.
  QLabel::paintEvent(event);
  QPainter painter(this);
  // Ivory's black dot, as its squares on the map carry it.
  if (dotted_) painter.fillRect(4, height() / 2 - 1, 3, 3, Qt::black);
  // Switched off, the entry fades, so it does not look like a live button.
  if (!isEnabled()) painter.fillRect(rect(), QColor(255, 255, 255, 150));
}

void LegendEntryPanel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

LegendBar::LegendBar(const LegendBarTable& table, QWidget* parent)
    : QWidget(parent), field_(table.field), view_(table.view) {
  setObjectName(QString::fromUtf8(table.name));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(1);
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    // With first 1, Pagan in the religion bar is worth 1 and Shiite 7; terrain starts at 0.
    auto* entry = new LegendEntryPanel(table.entries[i], table.first + static_cast<int>(i), this);
    entries_.push_back(entry);
    const int at = static_cast<int>(i);
    // Entries fill row by row: in the nine-column goods bar, entry 9 lands at row 1, column 0.
    grid->addWidget(entry, at / table.columns, at % table.columns);
    connect(entry, &LegendEntryPanel::Clicked, this, [this](int value) { emit Picked(field_, value); });
  }
}

void LegendBar::Press(int value) {
  for (LegendEntryPanel* entry : entries_) entry->SetPressed(entry->Value() == value);
}

}  // namespace tarvex::ui
