// The folder chooser of "Backup scenario" and "Restore scenario". For a
// backup the user may type the name of a folder that does not exist yet; it
// is created when the user confirms.
#pragma once

#include <QFileDialog>

namespace tarvex::ui {

class FolderChooser : public QFileDialog {
  Q_OBJECT

 public:
  FolderChooser(QWidget* parent, const QString& title, const QString& start, bool mayCreate);

  // The folder confirmed, or empty after Cancel.
  QString Chosen() const { return chosen_; }

 public slots:
  void accept() override;

 private:
  void AllowTypedName();

  bool mayCreate_;
  QString chosen_;
};

// Runs the chooser modally; the folder confirmed, or empty.
QString ChooseFolder(QWidget* parent, const QString& start, bool mayCreate);

}  // namespace tarvex::ui
