// The nation list under the nations view: "  TAG: Name" labels in the
// nation's colour on silver, two to a column, answering clicks by position
// and naming each nation whole in its tooltip.
#pragma once

#include <array>

#include <QLabel>
#include <QScrollArea>

#include "session.h"

namespace tarvex::ui {

// One label: a swatch of the nation's colour before the name, so a nation
// whose colour cannot be read on silver still shows it.
class NationLabel : public QLabel {
 public:
  NationLabel(int nation, QWidget* parent);
  void Show(const TNation& nation);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int nation_;
};

class NationList : public QScrollArea {
  Q_OBJECT

 public:
  explicit NationList(const Session& session, QWidget* parent);
  // Lays the labels out for the loaded nations.
  void Fill();
  QWidget* Panel() const { return panel_; }

 signals:
  void NationClicked(int nation);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString Hint(QPoint at) const;

  const Session& session_;
  QWidget* panel_;
  std::array<NationLabel*, kNationCapacity> labels_{};
};

}  // namespace tarvex::ui
