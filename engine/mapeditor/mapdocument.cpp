/*
 * Holds the editor state behind the map window and carries each user action through it. Prepare
 * resets that state for a showing. The selection calls build the rectangle that a legend pick
 * paints. Click hands the province found under the pointer to the current tool, which may call
 * back PaintClicked or ChooseCapital. Paint edits change the session's world at once and go back
 * to the caller, and Apply and Revert replay them later. The slot calls change only the document's
 * own copy of the major slots, and AcceptSlots alone writes that copy into the session.
 */
#include "mapdocument.h"

#include <algorithm>

#include "bounds.h"

namespace tarvex {
namespace {

// DragTo keeps the selection's width and height within 1..1000 image pixels.
constexpr int kDragLimit = 1000;
// The GeneratorMode for which KeepsOriginalMap holds in the preview.
constexpr std::int8_t kScenarioOnlyMode = 2;

}  // namespace

// Starting in view-only mode means tool_ holds a tool from construction on, which Tool() and Click
// need because they dereference it.
MapDocument::MapDocument(Session& session) : session_(session), tool_(std::make_unique<ViewTool>()) {}

void MapDocument::Prepare(bool preview, bool reloadSlots) {
  preview_ = preview;
  // Without reloadSlots, the slots keep whatever the previous showing left in them, accepted or
  // not.
  if (reloadSlots) slots_ = SlotsFromSpecifiedMajors(session_);
  // Clearing picked_ means a marker shows only for a capital its nation already holds fixed, until
  // a new pick is made.
  picked_ = {};
  selection_ = {0, 0, 1, 1};
  selectionShown_ = false;
  dragging_ = false;
  clicked_ = 0;
  // SetViewOnly also bumps run_, so the first paint of a showing never joins an edit from an
  // earlier showing.
  SetViewOnly();
}

// KeepsOriginalMap already requires preview. So in the preview with GeneratorMode 2, painting is
// refused.
bool MapDocument::PaintingAllowed() const { return preview_ && !KeepsOriginalMap(); }

bool MapDocument::KeepsOriginalMap() const {
  return preview_ && session_.GenSettings.GeneratorMode == kScenarioOnlyMode;
}

void MapDocument::SetTool(std::unique_ptr<MapTool> tool) {
  tool_ = std::move(tool);
  ++run_;
}

void MapDocument::SetViewOnly() { SetTool(std::make_unique<ViewTool>()); }

void MapDocument::SetCapitalTool(int k) {
  if (k >= 1 && k <= kMajorSlots) SetTool(std::make_unique<CapitalTool>(k));
}

std::optional<PaintEdit> MapDocument::PickLegend(PaintField field, int value) {
  if (!PaintingAllowed()) return std::nullopt;
  std::optional<PaintEdit> edit;
  // A rectangle with no land province inside gives an empty edit, so nullopt comes back, but the
  // legend entry still becomes the tool.
  if (selectionShown_) {
    const MapRectangle& s = selection_;
    PaintEdit painted =
        PaintEdit::Paint(session_, ProvincesInRectangle(session_, s.left, s.top, s.width, s.height), field, value);
    if (!painted.Empty()) edit = std::move(painted);
  }
  // Setting the tool bumps run_. The rectangle's edit therefore stays a step of its own, apart
  // from the clicks that follow.
  SetTool(std::make_unique<PaintTool>(field, value));
  return edit;
}

void MapDocument::Press(MapPixel at) {
  dragging_ = true;
  selection_ = {at.x, at.y, 1, 1};
  selectionShown_ = false;
}

// Without a Press first, nothing grows. A drag left of or above the press clamps to 1: a press at
// x 100 dragged to x 40 gives width 1.
void MapDocument::DragTo(MapPixel at) {
  if (!dragging_ || !PaintingAllowed()) return;
  // It grows to the right and down only.
  selection_.width = std::clamp(at.x - selection_.left, 1, kDragLimit);
  selection_.height = std::clamp(at.y - selection_.top, 1, kDragLimit);
  selectionShown_ = true;
}

void MapDocument::SelectAround(MapPixel centre, int side) {
  // Example: centre (50, 40) with side 9 gives left 46 and top 36, since 9 / 2 is 4. Unlike
  // DragTo, this does not check PaintingAllowed.
  selection_ = {centre.x - side / 2, centre.y - side / 2, side, side};
  selectionShown_ = true;
}

MapDocument::ClickResult MapDocument::Click(MapPixel at) {
  dragging_ = false;
  // Cleared before the tool runs, so only an edit that this click's PaintClicked makes comes back.
  lastClickEdit_.reset();
  const int p = ProvinceAtPixel(session_, at.x, at.y);
  ClickResult result;
  result.province = tool_->Click(*this, p);
  result.edit = std::move(lastClickEdit_);
  // An optional that has been moved from stays engaged, so it is reset again to leave nothing for
  // the next click.
  lastClickEdit_.reset();
  // A click that finds nothing leaves the ring where it was.
  if (result.province != 0) clicked_ = result.province;
  return result;
}

void MapDocument::PaintClicked(PaintField field, int value, int p) {
  if (!PaintingAllowed()) return;
  PaintEdit edit = PaintEdit::Paint(session_, {p}, field, value);
  // A province outside the land range gives an empty edit, and then the click returns no edit.
  if (!edit.Empty()) lastClickEdit_ = std::move(edit);
}

// Puts the after fields back; unlike Revert, it leaves run_ as it is.
std::vector<int> MapDocument::Apply(const PaintEdit& edit) { return edit.Apply(session_.world); }

std::vector<int> MapDocument::Revert(const PaintEdit& edit) {
  // A click after an undo starts a new step.
  ++run_;
  return edit.Revert(session_.world);
}

// ToolCode equals k only for slot k's capital tool, because painting codes start at 10. Disabling
// therefore leaves any other tool on.
void MapDocument::EnableSlot(int k, bool enabled) {
  if (k < 1 || k > kMajorSlots) return;
  MajorSlot& slot = slots_[static_cast<std::size_t>(k)];
  slot.enabled = enabled;
  if (enabled) {
    SetCapitalTool(k);
    return;
  }
  slot.capital = 0;
  picked_[static_cast<std::size_t>(k)] = false;
  if (ToolCode() == k) SetViewOnly();
}

void MapDocument::PickSlotNation(int k, int nation) {
  if (k < 1 || k > kMajorSlots) return;
  slots_[static_cast<std::size_t>(k)].nation = nation;
  SetCapitalTool(k);
}

// A text that matches no nation clears the slot's nation to 0. The tool is left as it is.
int MapDocument::LeaveSlotPicker(int k, const std::string& text) {
  if (k < 1 || k > kMajorSlots) return 0;
  const int n = NationByTypedText(session_.world, text);
  slots_[static_cast<std::size_t>(k)].nation = n;
  return n;
}

bool MapDocument::ChooseCapital(int k, int p) {
  if (!ChooseSlotCapital(slots_, k, p)) return false;
  // The flag is set only on success, so a refused province leaves the marker state unchanged.
  picked_[static_cast<std::size_t>(k)] = true;
  return true;
}

bool MapDocument::SlotCapitalValid(int k) const {
  const int capital = Slot(k).capital;
  // A capital of 0 ("not chosen") fails here, as does any id above the province record count.
  return capital >= 1 && capital <= ProvinceRecordCount(session_.GenSettings);
}

bool MapDocument::MarkerShown(int k) const {
  const MajorSlot& slot = Slot(k);
  if (!slot.enabled || !SlotCapitalValid(k)) return false;
  if (picked_[static_cast<std::size_t>(k)]) return true;
  const World& world = session_.world;
  // Nation 0 fails the range check, so a slot without a nation shows its marker only for a capital
  // picked in this showing.
  return slot.nation >= 1 && slot.nation <= world.LoadedNations() &&
         world.Nations[static_cast<std::size_t>(slot.nation)].Has(SpecificFixedStartLoc);
}

// slots_ itself is not changed. After a duplicate message, the user's selection is still there to
// correct.
std::string MapDocument::AcceptSlots() { return ApplyMajorSlots(session_, slots_); }

}  // namespace tarvex
