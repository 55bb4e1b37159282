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

bool IsDialogEnded(HWND hwnd) {
  HWND__* dialog = Live(hwnd);
  return dialog == nullptr || dialog->ended;
}

void ShowCreatedDialog(HWND hwnd) {
  HWND__* dialog = Live(hwnd);
  if (dialog != nullptr && !dialog->ended && (dialog->style & WS_VISIBLE) != 0) dialog->widget->show();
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
    ++owner->disabledByModal;
  }
  QPointer<QWidget> ownerWidget = owner != nullptr ? owner->widget : nullptr;
  self->widget->show();
  self->widget->activateWindow();

  QEventLoop loop;
  self->modalLoop = &loop;
  QPointer<QWidget> widget = self->widget;
  QTimer::singleShot(0, &loop, [widget] {
    HWND__* shown = WindowOfWidget(widget.data());
    if (shown != nullptr && !shown->ended) NotifyModalDialogShown(*static_cast<CDialog*>(shown->object));
  });
  loop.exec();
  if (Live(self) != nullptr) self->modalLoop = nullptr;
  if (HWND__* stillOwner = WindowOfWidget(ownerWidget.data())) --stillOwner->disabledByModal;
}

void EndModalLoop(HWND__* dialog) {
  if (dialog->modalLoop != nullptr) dialog->modalLoop->exit(0);
}

void EndDialogWindow(HWND hwnd, int result) {
  HWND__* dialog = Live(hwnd);
  if (dialog == nullptr) return;
  dialog->ended = true;
  dialog->endCode = result;
  if (dialog->modalLoop != nullptr) {
    EndModalLoop(dialog);
  } else if (!dialog->modal) {
    dialog->widget->hide();
  }
}

}  // namespace platform
