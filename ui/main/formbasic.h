// "General settings": the scenario's file name, display name and years, and
// the seed every run uses (empty: a new one from the clock at every run).
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "session.h"

namespace tarvex::ui {

class FormBasic : public QDialog {
  Q_OBJECT

 public:
  explicit FormBasic(QWidget* parent = nullptr);

  // Fills the boxes from the session, shows the dialog modally and, when it
  // closes with OK, stores what the boxes hold.
  void Edit(Session& session);

  // The steps of Edit around the modal showing, for the windows' tests.
  void Fill(const Session& session);
  void Store(Session& session) const;

 private:
  void CheckSeed();

  QLineEdit* fileName_;
  QLineEdit* scenarioName_;
  QLineEdit* startYear_;
  QLineEdit* endYear_;
  QLineEdit* seed_;
  QPushButton* ok_;
};

}  // namespace tarvex::ui
