// What the map editor edits, without any window: the world it repaints, the
// eight major slots and their rules, the current tool, the selection
// rectangle and the province last clicked. The window shows this state and
// forwards the user's actions to it; repaints come out as edit values that
// the window's undo history applies and reverts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "majorslots.h"
#include "mapedits.h"
#include "mapgeometry.h"
#include "maptools.h"

namespace tarvex {

class MapDocument {
 public:
  explicit MapDocument(Session& session);

  Session& session() { return session_; }
  const Session& session() const { return session_; }

  // Each showing: the mode, the slots read again from SpecifiedMajors when
  // asked, view-only mode, no rectangle, no province clicked, no edit made.
  void Prepare(bool preview, bool reloadSlots);
  bool Preview() const { return preview_; }
  // Repainting is offered in the preview of a run that writes the edited
  // map; "Generate scenario only" writes the backed-up province table and
  // would drop every edit.
  bool PaintingAllowed() const;
  bool KeepsOriginalMap() const;

  // The tool.
  const MapTool& Tool() const { return *tool_; }
  int ToolCode() const { return tool_->Code(); }
  void SetViewOnly();
  void SetCapitalTool(int k);
  // A legend entry: paints the shown rectangle's land provinces at once (the
  // edit returned, already applied) and makes the entry the tool. Nothing
  // when painting is not offered.
  std::optional<PaintEdit> PickLegend(PaintField field, int value);
  // A run of painting clicks with one tool is one edit: the number grows
  // whenever the tool is set again or an edit is applied or reverted.
  int Run() const { return run_; }

  // The selection rectangle in image pixels.
  void Press(MapPixel at);
  void DragTo(MapPixel at);
  void Release() { dragging_ = false; }
  bool Dragging() const { return dragging_; }
  void SelectAround(MapPixel centre, int side);
  const MapRectangle& Selection() const { return selection_; }
  bool SelectionShown() const { return selectionShown_; }

  // A left click at image pixel `at`: the tool acts on the province found
  // there. The edit of a painting click comes back (already applied).
  struct ClickResult {
    int province = 0;  // shown and ringed; 0: none
    std::optional<PaintEdit> edit;
  };
  ClickResult Click(MapPixel at);
  int ClickedProvince() const { return clicked_; }
  // Called back by the painting tool.
  void PaintClicked(PaintField field, int value, int p);

  // The undo history's way back and forth; the provinces changed.
  std::vector<int> Apply(const PaintEdit& edit);
  std::vector<int> Revert(const PaintEdit& edit);

  // The major slots (items 1..8).
  const MajorSlots& Slots() const { return slots_; }
  const MajorSlot& Slot(int k) const { return slots_[static_cast<std::size_t>(k)]; }
  // The check box: enabling takes the slot's capital tool; disabling drops
  // the capital and, when the slot's tool was on, returns to view only.
  void EnableSlot(int k, bool enabled);
  // A nation chosen in the picker (its item index); takes the slot's tool.
  void PickSlotNation(int k, int nation);
  // The picker left with `text`: the nation of its first three characters,
  // or 0; the nation is returned.
  int LeaveSlotPicker(int k, const std::string& text);
  // The capital rule: false when p is 0 or already any slot's capital.
  bool ChooseCapital(int k, int p);
  // A slot's marker shows while the slot is enabled with a capital its
  // nation holds fixed (since an OK of an earlier showing, or a new pick).
  bool MarkerShown(int k) const;
  // OK of the selection; the duplicate message, empty when it went through.
  std::string AcceptSlots();

 private:
  void SetTool(std::unique_ptr<MapTool> tool);
  bool SlotCapitalValid(int k) const;

  Session& session_;
  bool preview_ = true;
  std::unique_ptr<MapTool> tool_;
  int run_ = 0;
  MajorSlots slots_{};
  // Capitals picked in this showing, shown by their markers before OK.
  std::array<bool, kMajorSlots + 1> picked_{};
  MapRectangle selection_{0, 0, 1, 1};
  bool selectionShown_ = false;
  bool dragging_ = false;
  int clicked_ = 0;
  std::optional<PaintEdit> lastClickEdit_;
};

}  // namespace tarvex
