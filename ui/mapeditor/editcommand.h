// The undo history's step: a thin adapter over one edit of the map
// document. Applying or reverting it tells the window which provinces
// changed through a signal; the command never calls the window.
#pragma once

#include <vector>

#include <QObject>
#include <QUndoCommand>

#include "mapdocument.h"

namespace tarvex::ui {

// The document's changes as the window hears of them.
class DocumentSignals : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  void ProvincesChanged(const std::vector<int>& ids);
};

class EditCommand : public QUndoCommand {
 public:
  // `run` is the document's run of clicks the edit belongs to; 0 for an edit
  // that stands alone (a legend pick over the rectangle).
  EditCommand(MapDocument& document, DocumentSignals& changes, PaintEdit edit, int run);

  void redo() override;
  void undo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

  const PaintEdit& Edit() const { return edit_; }

 private:
  MapDocument& document_;
  DocumentSignals& signals_;
  PaintEdit edit_;
  int run_;
};

}  // namespace tarvex::ui
