// What the mouse does on the map, the minimap and the nation list, the
// province information box and the majors bar: each action goes to the
// document, and the controls then show the document's state.
#include <algorithm>

#include <QLineEdit>

#include "common/gametext.h"
#include "formmap.h"

namespace tarvex::ui {
namespace {

// Terrain values 0 to 4 map to words. Any other value gives nullptr, which ShowProvinceInfo uses
// to leave the terrain line unchanged.
const char* TerrainWord(int terrain) {
  static constexpr const char* kWords[] = {"plains", "forest", "mountain", "desert", "marsh"};
  return terrain >= 0 && terrain < 5 ? kWords[terrain] : nullptr;
}

Qt::CursorShape CursorOf(PointerShape shape) {
  switch (shape) {
    case PointerShape::Arrow: return Qt::ArrowCursor;
    case PointerShape::Hand: return Qt::PointingHandCursor;
    case PointerShape::Cross: return Qt::CrossCursor;
  }
  // Reached only for a value outside the enum.
  return Qt::ArrowCursor;
}

// The square the nation list marks round a capital.
constexpr int kNationListSelection = 24;

QRect QtRect(const MapRectangle& r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace

// Brings the cursor, legend bars and majors bar into line with the document's current tool.
void FormMap::ShowTool() {
  const MapTool& tool = document_.Tool();
  image_->setCursor(CursorOf(tool.Pointer()));
  const auto* paint = dynamic_cast<const PaintTool*>(&tool);
  // Only the bar whose field matches the paint tool's field shows a pressed value. Every other
  // bar, and every bar when a non-paint tool is active, gets -1.
  for (LegendBar* bar : legends_) bar->Press(paint != nullptr && bar->Field() == paint->Field() ? paint->Value() : -1);
  const auto* capital = dynamic_cast<const CapitalTool*>(&tool);
  // The capital tool checks its own slot's pick button, and any other tool checks the bar's
  // no-slot button.
  if (capital != nullptr) {
    majors_->Slot(capital->Slot()).pick->setChecked(true);
  } else {
    majors_->NoSlotButton()->setChecked(true);
  }
}

void FormMap::ShowSelection() { image_->SetSelection(QtRect(document_.Selection()), document_.SelectionShown()); }

void FormMap::PushEdit(PaintEdit edit, int run) {
  // The edit is in the world already; pushing applies it once more, which
  // changes nothing, and redraws what it touched.
  undo_->push(new EditCommand(document_, *documentSignals_, std::move(edit), run));
}

void FormMap::ClearCursor() {
  // The document drops to view-only first, so ShowTool then shows the cleared state.
  document_.SetViewOnly();
  ShowTool();
}

void FormMap::PickLegend(PaintField field, int value) {
  // Picking a legend can produce an edit. The edit is pushed with run 0, and the tool display is
  // refreshed in either case.
  std::optional<PaintEdit> edit = document_.PickLegend(field, value);
  if (edit) PushEdit(std::move(*edit), 0);
  ShowTool();
}

// The press is passed on in image pixels, whatever the zoom, and the mouse button is not used.
void FormMap::MapPressed(QPoint at, Qt::MouseButton) {
  document_.Press({at.x(), at.y()});
  ShowSelection();
}

void FormMap::MapMoved(QPoint at) {
  document_.DragTo({at.x(), at.y()});
  ShowSelection();
}

void FormMap::MapReleased(QPoint at, Qt::MouseButton button) {
  // A right release ends the drag and recentres the map at that point; it never counts as a click
  // on a province.
  if (button == Qt::RightButton) {
    document_.Release();
    CentreOn(at);
    return;
  }
  // The run is read before Click, so the pushed edit carries the value the document held before
  // this click.
  const int run = document_.Run();
  MapDocument::ClickResult result = document_.Click({at.x(), at.y()});
  if (result.edit) PushEdit(std::move(*result.edit), run);
  // While the capital tool is active, a click can set that slot's capital, so the slot's row and
  // marker are shown again.
  if (dynamic_cast<const CapitalTool*>(&document_.Tool()) != nullptr) ShowSlot(document_.ToolCode());
  image_->RingProvince(document_.ClickedProvince());
  ShowProvinceInfo(result.province);
}

void FormMap::MinimapClicked(QPoint at) {
  const MapPixel scroll = image_->Geometry().MinimapClickScroll({at.x(), at.y()}, AreaMapSize());
  ScrollTo({scroll.x, scroll.y});
}

void FormMap::NationListClicked(int nation) {
  const int capital = session_.world.Nations[static_cast<std::size_t>(nation)].StartLoc();
  // A nation that was never placed has no capital to show.
  if (capital < 1 || capital > DrawnProvinceCount(session_.GenSettings)) return;
  const MapPixel pixel = ImagePixel(session_.world.Provinces[static_cast<std::size_t>(capital)]);
  CentreOn({pixel.x, pixel.y});
  // Marks a 24-pixel square round the capital, centred on its image pixel.
  document_.SelectAround(pixel, kNationListSelection);
  ShowSelection();
  ShowProvinceInfo(capital);
}

void FormMap::ShowProvinceInfo(int id) {
  // An out-of-range id leaves the information box showing what it showed before.
  if (id < 1 || id > DrawnProvinceCount(session_.GenSettings)) return;
  const TProvince& p = session_.world.Provinces[static_cast<std::size_t>(id)];
  const TGenSettings& s = session_.GenSettings;
  auto number = [](int value) { return QString::number(value); };
  infoValues_[0]->setText(FromGameText(p.Name));
  // The id and the religion's name share one line, as do the climate number and the goods' name
  // below it.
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
  // Entering a slot's nation picker arms the capital tool for that slot, just as pressing its pick
  // button does.
  connect(majors_, &MajorsBar::PickerEntered, this, [this](int k) {
    document_.SetCapitalTool(k);
    ShowTool();
  });
  connect(majors_, &MajorsBar::PickerLeft, this, &FormMap::SlotPickerLeft);
}

void FormMap::ShowSlot(int k) {
  const MajorSlot& slot = document_.Slot(k);
  const SlotControls& c = majors_->Slot(k);
  {
    // The blocker stops the picker from emitting signals while the document's values are put into
    // it.
    const QSignalBlocker block(c.picker);
    // The stored nation is clamped into the picker's item range before it is shown.
    c.picker->setCurrentIndex(std::clamp(slot.nation, 0, c.picker->count() - 1));
    // The tag first, should the name not fit.
    c.picker->lineEdit()->setCursorPosition(0);
  }
  c.enabled->setChecked(slot.enabled);
  const bool hasCapital = slot.capital >= 1 && slot.capital <= DrawnProvinceCount(session_.GenSettings);
  c.capital->setText(hasCapital ? FromGameText(session_.world.Provinces[static_cast<std::size_t>(slot.capital)].Name)
                                : QString("Unknown"));
  // The picker, capital label and pick button are shown only while the slot is enabled.
  for (QWidget* w : {static_cast<QWidget*>(c.picker), static_cast<QWidget*>(c.capital), static_cast<QWidget*>(c.pick)}) {
    w->setVisible(slot.enabled);
  }
  // The marker is moved only for a valid capital, so otherwise it keeps its last position. Whether
  // it is shown is still taken from the document.
  if (hasCapital) {
    const MapPixel pixel = ImagePixel(session_.world.Provinces[static_cast<std::size_t>(slot.capital)]);
    image_->PlaceMarker(k, {pixel.x, pixel.y});
  }
  image_->ShowMarker(k, document_.MarkerShown(k));
}

void FormMap::ShowSlots() {
  for (int k = 1; k <= kMajorSlots; ++k) ShowSlot(k);
}

void FormMap::SlotEnabledClicked(int k, bool enabled) {
  // The document decides the new state, and the slot and the tool are then shown again from it.
  document_.EnableSlot(k, enabled);
  ShowSlot(k);
  ShowTool();
}

void FormMap::SlotPickClicked(int k) {
  document_.SetCapitalTool(k);
  ShowTool();
  TuckViewBar(false);
}

void FormMap::SlotNationPicked(int k, int index) {
  document_.PickSlotNation(k, index);
  ShowTool();
}

void FormMap::SlotPickerLeft(int k) {
  QComboBox* picker = majors_->Slot(k).picker;
  // The document turns the typed text into an item index n, and the picker is then set to that
  // item with its signals blocked.
  const int n = document_.LeaveSlotPicker(k, ToGameText(picker->currentText()));
  const QSignalBlocker block(picker);
  picker->setCurrentIndex(n);
  // The item's text, also when the typed text differed from it.
  picker->setEditText(picker->itemText(n));
  picker->lineEdit()->setCursorPosition(0);
}

void FormMap::SelectionOk() {
  // A non-empty message shows the error and keeps the dialog open, while an empty one closes it
  // with ResultOk.
  const std::string message = document_.AcceptSlots();
  if (!message.empty()) {
    ShowError(session_.ui, message);
    return;
  }
  done(ResultOk);
}

}  // namespace tarvex::ui
