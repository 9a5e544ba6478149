// What the mouse does on the map, the minimap and the nation list, the
// repainting of provinces and the province information box.
#include <algorithm>

#include <QLineEdit>

#include "formmap.h"
#include "gametext.h"
#include "paintcommand.h"

namespace tarvex::ui {
namespace {

constexpr int kDragLimit = 1000;

const char* TerrainWord(int terrain) {
  static constexpr const char* kWords[] = {"plains", "forest", "mountain", "desert", "marsh"};
  return terrain >= 0 && terrain < 5 ? kWords[terrain] : nullptr;
}

QString PaintText(PaintField field, std::size_t count) {
  static constexpr const char* kFields[] = {"terrain", "climate", "religion", "goods"};
  return QString("Paint %1 of %2 province(s)").arg(kFields[static_cast<int>(field)]).arg(count);
}

}  // namespace

void FormMap::SetToolCode(int code) {
  toolCode_ = code;
  if (code == 0) {
    image_->setCursor(Qt::ArrowCursor);
  } else if (code <= kMajorSlots) {
    image_->setCursor(Qt::PointingHandCursor);
  } else {
    image_->setCursor(Qt::CrossCursor);
  }
}

void FormMap::ClearCursor() {
  majors_->NoSlotButton()->setChecked(true);
  SetToolCode(0);
  for (LegendBar* bar : legends_) bar->Press(-1);
}

void FormMap::PickLegend(PaintField field, int value) {
  for (LegendBar* bar : legends_) {
    if (bar->Field() == field) bar->Press(value);
  }
  if (image_->SelectionShown()) {
    const QRect s = image_->Selection();
    const std::vector<int> ids = ProvincesInRectangle(session_, s.left(), s.top(), s.width(), s.height());
    if (!ids.empty()) {
      undo_->push(new PaintCommand(session_, PaintProvinces(session_, ids, field, value),
                                   [this](const std::vector<int>& changed) { RedrawProvinces(changed); },
                                   PaintText(field, ids.size())));
    }
  }
  SetToolCode(tarvex::ToolCode(field, value));
}

void FormMap::MapPressed(QPoint at, Qt::MouseButton) {
  dragging_ = true;
  image_->SetSelection(QRect(at, QSize(1, 1)));
  image_->ShowSelection(false);
}

void FormMap::MapMoved(QPoint at) {
  if (!previewMode_ || !dragging_) return;
  // It grows to the right and down only.
  const QRect s = image_->Selection();
  image_->SetSelection(QRect(s.topLeft(), QSize(std::clamp(at.x() - s.left(), 1, kDragLimit),
                                                std::clamp(at.y() - s.top(), 1, kDragLimit))));
  image_->ShowSelection(true);
}

void FormMap::MapReleased(QPoint at, Qt::MouseButton button) {
  dragging_ = false;
  if (button == Qt::RightButton) {
    CentreOn(at);
    return;
  }
  int p = ProvinceAtPixel(session_, at.x(), at.y());
  PaintField field{};
  int value = 0;
  if (toolCode_ >= 1 && toolCode_ <= kMajorSlots) {
    const int k = toolCode_;
    // A province that already is a slot's capital is not taken again.
    if (ChooseSlotCapital(slots_, k, p)) {
      const TProvince& capital = session_.world.Provinces[static_cast<std::size_t>(p)];
      const MapPixel pixel = ImagePixel(capital);
      image_->PlaceMarker(k, {pixel.x, pixel.y});
      image_->ShowMarker(k, true);
      majors_->Slot(k).capital->setText(FromGameText(capital.Name));
    } else {
      p = 0;
    }
  } else if (p != 0 && PaintOfToolCode(toolCode_, field, value)) {
    undo_->push(new PaintCommand(session_, PaintProvinces(session_, {p}, field, value),
                                 [this](const std::vector<int>& changed) { RedrawProvinces(changed); },
                                 PaintText(field, 1)));
  }
  ShowProvinceInfo(p);
}

void FormMap::MinimapClicked(QPoint at) {
  const int width = static_cast<int>(AreaSize().width() / Zoom());
  const int height = static_cast<int>(AreaSize().height() / Zoom());
  ScrollTo({at.x() * 15 - width / 2, at.y() * 100 / 7 - height / 2});
}

void FormMap::NationListClicked(QPoint at) {
  const int n = NationAtListPixel(session_.world, at.x(), at.y());
  if (n == 0) return;
  const int capital = session_.world.Nations[static_cast<std::size_t>(n)].StartLoc();
  // A nation that was never placed has no capital to show.
  if (capital < 1 || capital > DrawnProvinceCount(session_.GenSettings)) return;
  const MapPixel pixel = ImagePixel(session_.world.Provinces[static_cast<std::size_t>(capital)]);
  CentreOn({pixel.x, pixel.y});
  image_->SetSelection(QRect(pixel.x - 12, pixel.y - 12, 24, 24));
  image_->ShowSelection(true);
  ShowProvinceInfo(capital);
}

void FormMap::ShowProvinceInfo(int id) {
  if (id < 1 || id > DrawnProvinceCount(session_.GenSettings)) return;
  const TProvince& p = session_.world.Provinces[static_cast<std::size_t>(id)];
  const TGenSettings& s = session_.GenSettings;
  auto number = [](int value) { return QString::number(value); };
  infoValues_[0]->setText(FromGameText(p.Name));
  infoValues_[1]->setText(QString("%1 %2").arg(id).arg(FromGameText(ReligionName(s, p.Religion))));
  infoValues_[2]->setText(p.IsCoastal ? "coast" : "inland");
  // A terrain outside the table leaves the line as it was.
  if (const char* word = TerrainWord(p.Terrain)) infoValues_[3]->setText(word);
  infoValues_[4]->setText(QString("%1 %2").arg(p.Climate).arg(FromGameText(GoodsName(s, p.Goods))));
  infoValues_[5]->setText(number(p.Manpower));
  infoValues_[6]->setText(number(p.Income));
  infoValues_[7]->setText(number(p.ColonDifficulty));
  infoValues_[8]->setText(number(p.TradeNegotiation));
  infoValues_[9]->setText(number(p.NativTolerance));
  infoValues_[10]->setText(number(p.NativPopulation));
  infoValues_[11]->setText(FromGameText(OwnerText(session_.world, p.Owner)));
}

// Selection mode.

void FormMap::ConnectSelection() {
  connect(majors_, &MajorsBar::EnabledClicked, this, &FormMap::SlotEnabledClicked);
  connect(majors_, &MajorsBar::PickClicked, this, &FormMap::SlotPickClicked);
  connect(majors_, &MajorsBar::NationPicked, this, &FormMap::SlotNationPicked);
  connect(majors_, &MajorsBar::PickerEntered, this, [this](int k) {
    majors_->Slot(k).pick->setChecked(true);
    SetToolCode(k);
  });
  connect(majors_, &MajorsBar::PickerLeft, this, &FormMap::SlotPickerLeft);
}

void FormMap::ShowSlots() {
  for (int k = 1; k <= kMajorSlots; ++k) {
    const MajorSlot& slot = slots_[static_cast<std::size_t>(k)];
    const SlotControls& c = majors_->Slot(k);
    {
      const QSignalBlocker block(c.picker);
      c.picker->setCurrentIndex(std::clamp(slot.nation, 0, c.picker->count() - 1));
      // The tag first, should the name not fit.
      c.picker->lineEdit()->setCursorPosition(0);
    }
    c.enabled->setChecked(slot.enabled);
    const bool hasCapital = slot.capital >= 1 && slot.capital <= DrawnProvinceCount(session_.GenSettings);
    c.capital->setText(hasCapital ? FromGameText(session_.world.Provinces[static_cast<std::size_t>(slot.capital)].Name)
                                  : QString("Unknown"));
    for (QWidget* w : {static_cast<QWidget*>(c.picker), static_cast<QWidget*>(c.capital),
                       static_cast<QWidget*>(c.pick)}) {
      w->setVisible(slot.enabled);
    }
    // A marker shows a capital the nation holds since an earlier OK.
    const bool fixed = slot.nation >= 1 && slot.nation <= session_.world.LoadedNations() &&
                       session_.world.Nations[static_cast<std::size_t>(slot.nation)].Has(SpecificFixedStartLoc);
    if (hasCapital) {
      const MapPixel pixel = ImagePixel(session_.world.Provinces[static_cast<std::size_t>(slot.capital)]);
      image_->PlaceMarker(k, {pixel.x, pixel.y});
    }
    image_->ShowMarker(k, slot.enabled && hasCapital && fixed);
  }
}

void FormMap::SlotEnabledClicked(int k, bool enabled) {
  MajorSlot& slot = slots_[static_cast<std::size_t>(k)];
  const SlotControls& c = majors_->Slot(k);
  slot.enabled = enabled;
  c.picker->setVisible(enabled);
  c.capital->setVisible(enabled);
  c.pick->setVisible(enabled);
  if (enabled) {
    c.pick->setChecked(true);
    SetToolCode(k);
    return;
  }
  image_->ShowMarker(k, false);
  c.capital->setText("Unknown");
  slot.capital = 0;
  if (c.pick->isChecked()) {
    majors_->NoSlotButton()->setChecked(true);
    SetToolCode(0);
  }
}

void FormMap::SlotPickClicked(int k) {
  SetToolCode(k);
  TuckViewBar(false);
}

void FormMap::SlotNationPicked(int k, int index) {
  slots_[static_cast<std::size_t>(k)].nation = index;
  majors_->Slot(k).pick->setChecked(true);
  SetToolCode(k);
}

void FormMap::SlotPickerLeft(int k) {
  QComboBox* picker = majors_->Slot(k).picker;
  const int n = NationByTypedText(session_.world, ToGameText(picker->currentText()));
  const QSignalBlocker block(picker);
  picker->setCurrentIndex(n);
  // The item's text, also when the typed text differed from it.
  picker->setEditText(picker->itemText(n));
  picker->lineEdit()->setCursorPosition(0);
  slots_[static_cast<std::size_t>(k)].nation = n;
}

void FormMap::SelectionOk() {
  const std::string message = ApplyMajorSlots(session_, slots_);
  if (!message.empty()) {
    ShowError(session_.ui, message);
    return;
  }
  done(ResultOk);
}

}  // namespace tarvex::ui
