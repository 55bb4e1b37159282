// The window manager owns the title-bar menu on Linux, so the layer shows the system menu as a popup.
#include "platform/qt/SystemMenu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <memory>

#include "platform/CString.h"
#include "platform/Menu.h"
#include "platform/Wnd.h"
#include "platform/qt/accessible/Accessibility.h"
#include "platform/qt/Window.h"

namespace platform {
namespace {

CString Tr(const char* text) { return CString(QCoreApplication::translate("SystemMenu", text).toUtf8().constData()); }

// The items a window's system menu starts with, as its styles allow: a fixed dialog has Move and Close.
void FillDefault(CMenu& menu, DWORD style) {
  const bool sizable = (style & WS_THICKFRAME) != 0;
  const bool boxes = (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0;
  if (boxes) menu.AppendMenu(MF_STRING, SC_RESTORE, Tr(QT_TRANSLATE_NOOP("SystemMenu", "&Restore")));
  menu.AppendMenu(MF_STRING, SC_MOVE, Tr(QT_TRANSLATE_NOOP("SystemMenu", "&Move")));
  if (sizable) menu.AppendMenu(MF_STRING, SC_SIZE, Tr(QT_TRANSLATE_NOOP("SystemMenu", "&Size")));
  if ((style & WS_MINIMIZEBOX) != 0) {
    menu.AppendMenu(MF_STRING, SC_MINIMIZE, Tr(QT_TRANSLATE_NOOP("SystemMenu", "Mi&nimize")));
  }
  if ((style & WS_MAXIMIZEBOX) != 0) {
    menu.AppendMenu(MF_STRING, SC_MAXIMIZE, Tr(QT_TRANSLATE_NOOP("SystemMenu", "Ma&ximize")));
  }
  if (boxes || sizable) menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, SC_CLOSE, Tr(QT_TRANSLATE_NOOP("SystemMenu", "&Close\tAlt+F4")));
}

}  // namespace

CMenu* GetSystemMenu(HWND hwnd, bool revert) {
  HWND__* dialog = Live(hwnd);
  if (dialog == nullptr || !dialog->IsDialog() || (dialog->style & WS_SYSMENU) == 0) return nullptr;
  if (revert || !dialog->Dialog().systemMenu) {
    dialog->Dialog().systemMenu = std::make_unique<CMenu>();
    FillDefault(*dialog->Dialog().systemMenu, dialog->style);
  }
  return revert ? nullptr : dialog->Dialog().systemMenu.get();
}

void ShowSystemMenu(HWND__* dialog, const QPoint& globalPos, bool fromKeyboard) {
  CMenu* menu = GetSystemMenu(dialog, false);
  if (menu == nullptr || dialog->widget == nullptr) return;

  auto* popup = new QMenu(dialog->widget);
  popup->setObjectName(QStringLiteral("velmoraSystemMenu"));
  QAction* first = nullptr;
  for (int pos = 0; pos < menu->GetMenuItemCount(); ++pos) {
    const UINT state = menu->GetMenuState(static_cast<UINT>(pos), MF_BYPOSITION);
    if ((state & MF_SEPARATOR) != 0) {
      popup->addSeparator();
      continue;
    }
    CString text;
    menu->GetMenuString(static_cast<UINT>(pos), text, MF_BYPOSITION);
    QAction* action = popup->addAction(FromUtf8(text));
    action->setData(menu->GetMenuItemID(pos));
    action->setEnabled((state & (MF_GRAYED | MF_DISABLED)) == 0);
    if (first == nullptr && action->isEnabled()) first = action;
  }
  // Closed without a command, the menu leaves the focus where it was, which a screen reader is told again (a
  // command chosen tells of itself). The choice is made before the loop turns.
  auto chosen = std::make_shared<bool>(false);
  QObject::connect(popup, &QMenu::aboutToHide, popup, [popup, chosen, owner = dialog->widget] {
    popup->deleteLater();
    PostToWindow(owner.data(), [chosen](HWND__* target) {
      if (!*chosen) AnnounceFocus(target);
    });
  });
  // The command reaches the dialog once the menu has closed and finished with the click or key, as the
  // menu's own loop would have ended first: a handler may run a modal loop, in which the menu goes.
  QObject::connect(popup, &QMenu::triggered, popup, [owner = dialog->widget, chosen](QAction* action) {
    *chosen = true;
    const UINT command = action->data().toUInt();
    PostToWindow(owner.data(), [command](HWND__* target) { ::SendMessage(target, WM_SYSCOMMAND, command, 0); });
  });
  popup->popup(globalPos);
  // From the keyboard the first item is highlighted, so that Enter runs it.
  if (fromKeyboard && first != nullptr) popup->setActiveAction(first);
}

void ShowSystemMenuFromKeyboard(HWND hwnd) {
  HWND__* dialog = Live(hwnd);
  if (dialog == nullptr || dialog->widget == nullptr) return;
  QWidget* focus = dialog->widget->focusWidget();
  const QPoint at = focus != nullptr && focus != dialog->widget ? focus->mapToGlobal(QPoint(0, focus->height()))
                                                                : dialog->widget->mapToGlobal(QPoint(0, 0));
  ShowSystemMenu(dialog, at, true);
}

}  // namespace platform
