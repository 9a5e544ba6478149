#include "legendbars.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

namespace tarvex::ui {
namespace {

QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

// Black writing on light colours, white on dark ones.
QColor TextColourOn(QColor background) { return background.lightness() > 110 ? Qt::black : Qt::white; }

}  // namespace

LegendEntryPanel::LegendEntryPanel(const LegendEntry& entry, int value, QWidget* parent)
    : QLabel(QString::fromUtf8(entry.name), parent), value_(value), dotted_(std::string_view(entry.name) == "Ivory") {
  setObjectName(QString::fromUtf8(entry.panel));
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  const QColor background = Rgb(entry.rgb);
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, TextColourOn(background));
  setPalette(palette);
  setFrameShape(QFrame::Panel);
  setLineWidth(2);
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
  QLabel::paintEvent(event);
  if (!dotted_) return;
  // Ivory's black dot, as its squares on the map carry it.
  QPainter painter(this);
  painter.fillRect(4, height() / 2 - 1, 3, 3, Qt::black);
}

LegendBar::LegendBar(const char* name, PaintField field, const std::vector<LegendEntry>& table, int first,
                     int columns, QWidget* parent)
    : QWidget(parent), field_(field) {
  setObjectName(QString::fromUtf8(name));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(1);
  for (std::size_t i = 0; i < table.size(); ++i) {
    auto* entry = new LegendEntryPanel(table[i], first + static_cast<int>(i), this);
    entries_.push_back(entry);
    const int at = static_cast<int>(i);
    grid->addWidget(entry, at / columns, at % columns);
    connect(entry, &LegendEntryPanel::Clicked, this, [this](int value) { emit Picked(field_, value); });
  }
}

void LegendBar::Press(int value) {
  for (LegendEntryPanel* entry : entries_) entry->SetPressed(entry->Value() == value);
}

}  // namespace tarvex::ui
