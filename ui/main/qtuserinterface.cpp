/*
 * Implements the engine's UserInterface with Qt. Engine buttons and box kinds map to QMessageBox
 * buttons and icons, engine text is converted for display, progress goes to a progress bar, and
 * the preview goes to a callback.
 */
#include "qtuserinterface.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "common/gametext.h"

namespace tarvex::ui {
namespace {

// A button value without a case maps to NoButton.
QMessageBox::StandardButton StandardButtonOf(Button button) {
  switch (button) {
    case Button::Ok: return QMessageBox::Ok;
    case Button::Cancel: return QMessageBox::Cancel;
    case Button::Yes: return QMessageBox::Yes;
    case Button::No: return QMessageBox::No;
    case Button::Abort: return QMessageBox::Abort;
  }
  return QMessageBox::NoButton;
}

// A kind without a case shows no icon.
QMessageBox::Icon IconOf(BoxKind kind) {
  switch (kind) {
    case BoxKind::Error: return QMessageBox::Critical;
    case BoxKind::Confirm: return QMessageBox::Question;
    case BoxKind::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// The engine's texts are Windows-1252 with CR LF line ends.
QString DisplayText(const std::string& text) {
  QString shown = FromGameText(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

}  // namespace

// The answer is the engine button whose Qt button was clicked. When none matches, the last button
// is returned, or Ok when there were no buttons.
Button QtUserInterface::ShowMessage(BoxKind kind, const std::string& text, const std::vector<Button>& buttons) {
  QMessageBox box(IconOf(kind), QString::fromLatin1(BoxTitle(kind)), DisplayText(text), QMessageBox::NoButton,
                  parent_);
  for (const Button button : buttons) box.addButton(StandardButtonOf(button));
  // Closing the box without an answer counts as its last button (No, Cancel).
  if (!buttons.empty()) box.setEscapeButton(box.button(StandardButtonOf(buttons.back())));
  box.exec();
  for (const Button button : buttons) {
    if (box.clickedButton() == box.button(StandardButtonOf(button))) return button;
  }
  return buttons.empty() ? Button::Ok : buttons.back();
}

void QtUserInterface::Beep() { QApplication::beep(); }

// The QPointer turns null when the bar is destroyed, so progress then goes nowhere.
void QtUserInterface::SetProgress(int position) {
  if (!progress_) return;
  progress_->setValue(position);
  // The run holds the event loop: paint the bar now.
  progress_->repaint();
}

PreviewAnswer QtUserInterface::ShowPreview(Session& session, const PreviewWorld& world) {
  return preview_ ? preview_(session, world) : PreviewAnswer::Ok;
}

}  // namespace tarvex::ui
