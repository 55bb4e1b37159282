// Message boxes on Qt: the type's buttons and icon, modal over the active window (or the main window).
#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include "platform/WinApp.h"
#include "platform/port/WindowSystem.h"
#include "platform/qt/ComboList.h"
#include "platform/qt/Window.h"

namespace platform {
namespace {

QMessageBox::Icon IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    default:
      // The class library shows the exclamation mark when the caller names no icon.
      return QMessageBox::Warning;
  }
}

QMessageBox::StandardButtons ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_ABORTRETRYIGNORE:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MB_YESNOCANCEL:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
      return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL:
      return QMessageBox::Retry | QMessageBox::Cancel;
    default:
      return QMessageBox::Ok;
  }
}

int CommandOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Cancel:
      return IDCANCEL;
    case QMessageBox::Abort:
      return IDABORT;
    case QMessageBox::Retry:
      return IDRETRY;
    case QMessageBox::Ignore:
      return IDIGNORE;
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    default:
      return IDOK;
  }
}

}  // namespace

int ShowMessageBox(const std::string& text, const std::string& caption, UINT type) {
  // The box's loop paints the dialogs under it: their lists show what the program put into them so far.
  FlushPendingLists();
  QWidget* parent = QApplication::activeWindow();
  if (parent == nullptr && AfxGetMainWnd() != nullptr) {
    if (HWND__* main = Live(AfxGetMainWnd()->GetSafeHwnd())) parent = main->widget.data();
  }
  QMessageBox box(IconOf(type), QString::fromStdString(caption), QString::fromStdString(text), ButtonsOf(type), parent);
  box.setTextFormat(Qt::PlainText);
  // Orca 51 reads a box's text from its labels that cannot take the focus; Qt's takes a click's, for copying a
  // selection with Ctrl+C (its menu's Copy stays). A description instead, Orca 43 reads besides the label.
  for (QLabel* label : box.findChildren<QLabel*>()) label->setFocusPolicy(Qt::NoFocus);
  // Window-modal as a dialog, not the sheet QMessageBox makes of it: Qt's Wayland client frames no sheet.
  if (parent != nullptr) box.QWidget::setWindowModality(Qt::WindowModal);
  box.exec();
  return CommandOf(box.standardButton(box.clickedButton()));
}

}  // namespace platform
