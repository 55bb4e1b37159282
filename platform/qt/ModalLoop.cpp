// Dialogs on Qt: showing one modelessly, the modal loop on a QEventLoop, ending.
#include "platform/qt/WindowLifetime.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "platform/Dialog.h"
#include "platform/port/TestHooks.h"
#include "platform/port/WindowSystem.h"
#include "platform/qt/ComboList.h"
#include "platform/qt/Window.h"

namespace platform {

// A handle whose window is gone counts as ended too.
bool IsDialogEnded(HWND hwnd) {
  HWND__* dialog = Live(hwnd);
  return dialog == nullptr || dialog->Dialog().ended;
}

// A dialog that ended before this call, or that lacks WS_VISIBLE, stays hidden.
void ShowCreatedDialog(HWND hwnd) {
  HWND__* dialog = Live(hwnd);
  if (dialog != nullptr && !dialog->Dialog().ended && (dialog->style & WS_VISIBLE) != 0) dialog->widget->show();
}

void RunModalLoop(CDialog& object, HWND ownerHandle) {
  HWND__* self = Live(object.GetSafeHwnd());
  if (self == nullptr) return;
  // The loop paints: the lists show what the program put into them so far.
  FlushPendingLists();
  HWND__* owner = Live(ownerHandle);
  if (owner != nullptr) {
    // Input to the owner is blocked while this dialog is up.
    self->widget->setWindowModality(Qt::WindowModal);
    // A count, not a flag: with two modal dialogs over one owner it reaches 2, and drops to 0 only
    // after both loops return.
    if (owner->IsDialog()) ++owner->Dialog().disabledByModal;
  }
  // Handlers run by the loop may destroy the owner; this pointer then turns null and the count is
  // left alone.
  QPointer<QWidget> ownerWidget = owner != nullptr ? owner->widget : nullptr;
  self->widget->show();
  self->widget->activateWindow();

  QEventLoop loop;
  self->Dialog().modalLoop = &loop;
  QPointer<QWidget> widget = self->widget;
  // Fires only once the loop runs, so a dialog ended from the notification finds a loop to exit.
  QTimer::singleShot(0, &loop, [widget] {
    HWND__* shown = WindowOfWidget(widget.data());
    if (shown != nullptr && !shown->Dialog().ended) NotifyModalDialogShown(*static_cast<CDialog*>(shown->object));
  });
  loop.exec();
  // The loop is a local: a dialog that outlives it must not keep its address.
  if (Live(self) != nullptr) self->Dialog().modalLoop = nullptr;
  HWND__* stillOwner = WindowOfWidget(ownerWidget.data());
  if (stillOwner != nullptr && stillOwner->IsDialog()) --stillOwner->Dialog().disabledByModal;
}

void EndModalLoop(HWND__* dialog) {
  if (dialog->Dialog().modalLoop != nullptr) dialog->Dialog().modalLoop->exit(0);
}

void EndDialogWindow(HWND hwnd, int result) {
  HWND__* dialog = Live(hwnd);
  if (dialog == nullptr) return;
  dialog->Dialog().ended = true;
  dialog->Dialog().endCode = result;
  // A modal dialog whose loop has not started is only marked as ended; a modeless one is hidden,
  // not destroyed.
  if (dialog->Dialog().modalLoop != nullptr) {
    EndModalLoop(dialog);
  } else if (!dialog->Dialog().modal) {
    dialog->widget->hide();
  }
}

}  // namespace platform
