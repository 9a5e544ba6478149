/*
 * Wraps one PaintEdit as an undo step. Redo and undo apply or revert it on the document and emit
 * the changed province ids. Edits of the same nonzero run merge into one step.
 */
#include "editcommand.h"

namespace tarvex::ui {
namespace {

constexpr int kClickRunId = 1;

}  // namespace

EditCommand::EditCommand(MapDocument& document, DocumentSignals& changes, PaintEdit edit, int run)
    : QUndoCommand(QString::fromStdString(edit.Text())),
      document_(document),
      signals_(changes),
      edit_(std::move(edit)),
      run_(run) {}

void EditCommand::redo() { emit signals_.ProvincesChanged(document_.Apply(edit_)); }

void EditCommand::undo() { emit signals_.ProvincesChanged(document_.Revert(edit_)); }

// Every run edit shares one id so QUndoStack tries to merge it; -1 keeps a standalone edit apart.
int EditCommand::id() const { return run_ != 0 ? kClickRunId : -1; }

bool EditCommand::mergeWith(const QUndoCommand* other) {
  const auto* later = dynamic_cast<const EditCommand*>(other);
  // Only a later edit of the same nonzero run is absorbed; anything else becomes its own step.
  if (later == nullptr || later->run_ != run_ || run_ == 0) return false;
  edit_.Absorb(later->edit_);
  setText(QString::fromStdString(edit_.Text()));
  return true;
}

}  // namespace tarvex::ui
