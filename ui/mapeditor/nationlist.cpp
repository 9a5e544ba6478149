/*
 * Shows the nations as labelled rows in a list that scrolls sideways. Each row is a NationLabel
 * with a colour swatch and a "Tag: Name" caption. The labels let the mouse through, and the
 * panel's event filter turns press and tooltip positions into a nation number through
 * NationAtListPixel, emitting NationClicked for a hit. Fill must run to size the panel and show
 * the loaded nations, and labels past the loaded count stay hidden.
 */
#include "nationlist.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "common/gametext.h"
#include "mapcolours.h"
#include "mapdrawing.h"

namespace tarvex::ui {
namespace {

constexpr int kSwatch = 9;
constexpr int kSwatchLeft = 3;
// The caption's two leading spaces begin after the swatch.
constexpr int kTextIndent = kSwatchLeft + kSwatch;

}  // namespace

// Silver background, text colour per nation, and hidden until Show places the label.
NationLabel::NationLabel(int nation, QWidget* parent) : QLabel(parent), nation_(nation) {
  setObjectName(QString("LabelNation%1").arg(nation));
  setAutoFillBackground(true);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setIndent(kTextIndent);
  // The list answers clicks by position.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Rgb(kSilver));
  palette.setColor(QPalette::WindowText, Rgb(NationTextColour(nation)));
  setPalette(palette);
  hide();
}

void NationLabel::Show(const TNation& nation) {
  setGeometry(QRect(QPoint(NationListLabelCorner(nation_).x, NationListLabelCorner(nation_).y),
                    QSize(kNationListLabelWidth, kNationListRowHeight)));
  // The columns are 104 pixels whatever the font: a long name ends in "..."
  // rather than being cut mid-letter, and the tooltip gives it whole.
  const QString text = FromGameText("  " + nation.Tag + ": " + nation.Name);
  // The width left for the text is the contents width less the indent taken by the swatch.
  setText(fontMetrics().elidedText(text, Qt::ElideRight, contentsRect().width() - kTextIndent));
  show();
}

void NationLabel::paintEvent(QPaintEvent* event) {
  // The swatch is painted after QLabel's own painting, so it lies over the indent area.
  QLabel::paintEvent(event);
  QPainter painter(this);
  const QRect swatch(kSwatchLeft, (height() - kSwatch) / 2, kSwatch, kSwatch);
  painter.fillRect(swatch, Rgb(NationColour(nation_)));
  painter.setPen(Qt::black);
  // Shrinking by one keeps the 1-pixel outline inside the 9 x 9 swatch.
  painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}

NationList::NationList(const Session& session, QWidget* parent) : QScrollArea(parent), session_(session) {
  setObjectName("ScrollBoxNations");
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Rows go down a fixed number of rows and then on into further columns, so only the horizontal
  // bar is needed.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A long list scrolls; it never widens the window.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  panel_ = new QWidget;
  panel_->setObjectName("PanelNations");
  // The filter on the panel handles clicks and tooltips, since the labels ignore the mouse.
  panel_->installEventFilter(this);
  panel_->setCursor(Qt::PointingHandCursor);
  // A label is made for every nation slot up front. Fill only shows or hides them.
  for (int i = 1; i <= kNationCapacity; ++i) labels_[static_cast<std::size_t>(i - 1)] = new NationLabel(i, panel_);
  setWidget(panel_);
}

void NationList::Fill() {
  const World& world = session_.world;
  const int count = world.LoadedNations();
  // The panel's width comes from the world, and its height is fixed at kNationListRows rows.
  panel_->setFixedSize(NationListWidth(world), kNationListRows * kNationListRowHeight);
  for (int i = 1; i <= kNationCapacity; ++i) {
    NationLabel* label = labels_[static_cast<std::size_t>(i - 1)];
    if (i > count) {
      label->hide();
    } else {
      label->Show(world.Nations[static_cast<std::size_t>(i)]);
    }
  }
}

QString NationList::Hint(QPoint at) const {
  const World& world = session_.world;
  const int n = NationAtListPixel(world, at.x(), at.y());
  // An empty hint means no nation, and the filter then hides any open tooltip.
  if (n == 0) return {};
  const TNation& nation = world.Nations[static_cast<std::size_t>(n)];
  return FromGameText(nation.Tag + ": " + nation.Name);
}

bool NationList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_ && event->type() == QEvent::MouseButtonPress) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const int n = NationAtListPixel(session_.world, at.x(), at.y());
    if (n != 0) emit NationClicked(n);
    // The press is consumed even when it hits no nation.
    return true;
  }
  if (watched == panel_ && event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = Hint(help->pos());
    if (text.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), text, panel_);
    }
    return true;
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace tarvex::ui
