// The window manager owns the title-bar menu on Linux, so the layer shows the system menu as a popup.
#include "platform/internal/SystemMenu.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

#include "platform/CString.h"
#include "platform/Menu.h"
#include "platform/Wnd.h"
#include "platform/internal/Window.h"

namespace platform {
namespace {

// Keeps a dialog's system menu as a CMenu and shows it as a Qt popup. SystemMenuOf creates the
// CMenu on first request, with entries chosen by the dialog's style bits, and stores it in the
// dialog. ShowSystemMenu copies its current items into a new popup each time, so later changes to
// the CMenu appear, and sends the chosen item back as WM_SYSCOMMAND. The keyboard variant only
// picks the position.
void FillDefault(CMenu& menu, DWORD style) {
  if ((style & WS_MINIMIZEBOX) != 0) menu.AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
  if ((style & WS_MAXIMIZEBOX) != 0) menu.AppendMenu(MF_STRING, SC_MAXIMIZE, "Ma&ximize");
  menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}

}  // namespace

CMenu* SystemMenuOf(HWND__* dialog, bool revert) {
  if (dialog == nullptr || dialog->kind != WindowKind::Dialog || (dialog->style & WS_SYSMENU) == 0) return nullptr;
  // A revert destroys the old CMenu, so pointers handed out earlier become invalid; the caller
  // gets null and must ask again without revert.
  if (revert || !dialog->systemMenu) {
    dialog->systemMenu = std::make_unique<CMenu>();
    FillDefault(*dialog->systemMenu, dialog->style);
  }
  return revert ? nullptr : dialog->systemMenu.get();
}

void ShowSystemMenu(HWND__* dialog, const QPoint& globalPos) {
  CMenu* menu = SystemMenuOf(dialog, false);
  // A null dialog already gave a null menu, so the widget is read only from a real dialog.
  if (menu == nullptr || dialog->widget == nullptr) return;

  auto* popup = new QMenu(dialog->widget);
  popup->setObjectName(QStringLiteral("velmoraSystemMenu"));
  for (int pos = 0; pos < menu->GetMenuItemCount(); ++pos) {
    const UINT state = menu->GetMenuState(static_cast<UINT>(pos), MF_BYPOSITION);
    if ((state & MF_SEPARATOR) != 0) {
      popup->addSeparator();
      continue;
    }
    CString text;
    menu->GetMenuString(static_cast<UINT>(pos), text, MF_BYPOSITION);
    QAction* action = popup->addAction(FromUtf8(text));
    // The command number travels with the action, as the CMenu may have changed or gone by the
    // time it is chosen.
    action->setData(menu->GetMenuItemID(pos));
    action->setEnabled((state & (MF_GRAYED | MF_DISABLED)) == 0);
  }
  // The menu goes once it closes; an item chosen reaches the dialog only if it still exists.
  QObject::connect(popup, &QMenu::aboutToHide, popup, &QObject::deleteLater);
  QPointer<QWidget> owner = dialog->widget;
  QObject::connect(popup, &QMenu::triggered, popup, [owner](QAction* action) {
    if (HWND__* target = WindowOfWidget(owner.data())) {
      ::SendMessage(target, WM_SYSCOMMAND, action->data().toUInt(), 0);
    }
  });
  // Returns at once, before a choice is made, which is why the handler above captures its guarded
  // pointer by value.
  popup->popup(globalPos);
}

void ShowSystemMenuFromKeyboard(HWND__* dialog) {
  if (dialog == nullptr || dialog->widget == nullptr) return;
  QWidget* focus = dialog->widget->focusWidget();
  // Opens at the lower left corner of the focused control, (0, 24) in a control 24 pixels high,
  // else at the dialog's top left.
  const QPoint at = focus != nullptr && focus != dialog->widget ? focus->mapToGlobal(QPoint(0, focus->height()))
                                                                 : dialog->widget->mapToGlobal(QPoint(0, 0));
  ShowSystemMenu(dialog, at);
}

}  // namespace platform
