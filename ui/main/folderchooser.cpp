/*
 * A folder dialog for backing up and restoring a scenario. ChooseFolder runs a FolderChooser
 * modally and returns the folder taken, or an empty string when cancelled. With mayCreate set,
 * Choose is re-enabled whenever a name is typed or a folder entered, and accept creates a typed
 * folder that does not exist yet. Without it the dialog is read-only and takes the selection Qt
 * gives.
 */
#include "folderchooser.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace tarvex::ui {

FolderChooser::FolderChooser(QWidget* parent, const QString& title, const QString& start, bool mayCreate)
    : QFileDialog(parent, title, start), mayCreate_(mayCreate) {
  setObjectName("FolderChooser");
  setFileMode(QFileDialog::Directory);
  setOption(QFileDialog::ShowDirsOnly, true);
  // Qt's own dialog, so that a typed name can be taken; it also offers
  // "Create New Folder" for a backup.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setOption(QFileDialog::ReadOnly, !mayCreate);
  if (mayCreate) {
    // Qt greys "Choose" while the typed name is no existing folder.
    if (auto* name = findChild<QLineEdit*>("fileNameEdit")) {
      // Queued, so this runs after the dialog has finished reacting to the same change, and that
      // reaction cannot grey the button again.
      connect(name, &QLineEdit::textChanged, this, &FolderChooser::AllowTypedName, Qt::QueuedConnection);
    }
    connect(this, &QFileDialog::directoryEntered, this, &FolderChooser::AllowTypedName, Qt::QueuedConnection);
  }
}

void FolderChooser::AllowTypedName() {
  auto* buttons = findChild<QDialogButtonBox*>("buttonBox");
  auto* name = findChild<QLineEdit*>("fileNameEdit");
  if (buttons == nullptr || name == nullptr) return;
  if (QPushButton* choose = buttons->button(QDialogButtonBox::Open)) {
    // This only enables the button; an empty name leaves Qt's own state.
    if (!name->text().trimmed().isEmpty()) choose->setEnabled(true);
  }
}

void FolderChooser::accept() {
  const auto* name = findChild<QLineEdit*>("fileNameEdit");
  const QString typed = name != nullptr ? name->text().trimmed() : QString();
  if (mayCreate_ && !typed.isEmpty()) {
    // A relative name joins the current folder, e.g. "save1" in /home/x/backups gives
    // /home/x/backups/save1. An absolute name is kept as typed.
    const QString path = QDir(directory()).absoluteFilePath(typed);
    const QFileInfo info(path);
    if (!info.exists()) {
      // mkpath also makes any missing parents, so a name like "a/b" works.
      if (!QDir().mkpath(path)) {
        QMessageBox::critical(this, "Error", "The folder " + QDir::toNativeSeparators(path) + " could not be created.");
        return;
      }
      chosen_ = path;
      // QDialog::accept is called directly because chosen_ already holds the new path.
      QDialog::accept();
      return;
    }
    // An existing file of that name is refused, and the dialog stays open.
    if (!info.isDir()) {
      QMessageBox::critical(this, "Error", QDir::toNativeSeparators(path) + " is a file, not a folder.");
      return;
    }
  }
  const QStringList files = selectedFiles();
  // With nothing selected, the folder being shown is taken.
  chosen_ = files.isEmpty() ? directory().absolutePath() : files.front();
  QFileDialog::accept();
}

QString ChooseFolder(QWidget* parent, const QString& start, bool mayCreate) {
  FolderChooser chooser(parent, mayCreate ? "Backup scenario" : "Restore scenario", start, mayCreate);
  // A cancel gives an empty QString, which callers can test for.
  if (chooser.exec() != QDialog::Accepted) return {};
  return chooser.Chosen();
}

}  // namespace tarvex::ui
