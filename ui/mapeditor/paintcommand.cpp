/*
 * Records a repaint of provinces as before-and-after field snapshots and plays them back.
 * PaintProvinces paints each province and snapshots its fields on either side of the paint.
 * PaintCommand then replays one side of every snapshot on undo or redo and passes the ids it
 * touched to the redraw callback.
 */
#include "paintcommand.h"

namespace tarvex::ui {

PaintCommand::PaintCommand(Session& session, std::vector<ProvinceChange> changes,
                           std::function<void(const std::vector<int>&)> redraw, const QString& text)
    : QUndoCommand(text), session_(session), changes_(std::move(changes)), redraw_(std::move(redraw)) {}

void PaintCommand::undo() { Apply(false); }
void PaintCommand::redo() { Apply(true); }

// `after` selects which snapshot of each change is written back; the ids are gathered in the order
// of changes_ for the single redraw call.
void PaintCommand::Apply(bool after) {
  std::vector<int> ids;
  ids.reserve(changes_.size());
  for (const ProvinceChange& change : changes_) {
    RestoreFields(session_.world.Provinces[static_cast<std::size_t>(change.id)], after ? change.after : change.before);
    ids.push_back(change.id);
  }
  // An empty redraw function is skipped, so the fields still change but nothing is drawn.
  if (redraw_) redraw_(ids);
}

std::vector<ProvinceChange> PaintProvinces(Session& session, const std::vector<int>& ids, PaintField field,
                                           int value) {
  std::vector<ProvinceChange> changes;
  for (const int id : ids) {
    TProvince& province = session.world.Provinces[static_cast<std::size_t>(id)];
    // The before snapshot is taken ahead of PaintProvince, so it holds the fields exactly as they
    // were before this paint.
    ProvinceChange change{id, FieldsOf(province), {}};
    PaintProvince(session, id, field, value);
    change.after = FieldsOf(province);
    changes.push_back(change);
  }
  return changes;
}

}  // namespace tarvex::ui
