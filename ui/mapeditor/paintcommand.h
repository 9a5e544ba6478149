// One repaint of provinces as an undo step: the fields of every province it
// changed, before and after, so undo and redo give back exactly what was
// there, the drawn mine values included.
#pragma once

#include <functional>
#include <vector>

#include <QUndoCommand>

#include "mapeditor.h"

namespace tarvex::ui {

struct ProvinceChange {
  int id = 0;
  PaintedFields before;
  PaintedFields after;
};

class PaintCommand : public QUndoCommand {
 public:
  // `redraw` draws the provinces named after their fields were set. The
  // changes are already in the world when the command is pushed.
  PaintCommand(Session& session, std::vector<ProvinceChange> changes, std::function<void(const std::vector<int>&)> redraw,
               const QString& text);

  void undo() override;
  void redo() override;

 private:
  void Apply(bool after);

  Session& session_;
  std::vector<ProvinceChange> changes_;
  std::function<void(const std::vector<int>&)> redraw_;
};

// Paints the provinces with the field's value and returns what changed; the
// mine rule draws a mine value for each province painted with gold.
std::vector<ProvinceChange> PaintProvinces(Session& session, const std::vector<int>& ids, PaintField field, int value);

}  // namespace tarvex::ui
