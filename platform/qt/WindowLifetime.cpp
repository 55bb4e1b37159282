// Live handles, the dialogs the layer owns, the graveyard of destroyed ones and the deferred deletion of widgets.
#include "platform/qt/WindowLifetime.h"

#include <QWidget>
#include <unordered_map>
#include <unordered_set>

#include "platform/WinApp.h"
#include "platform/qt/Application.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/Window.h"

namespace platform {
namespace {

std::unordered_set<const HWND__*>& LiveWindows() {
  static std::unordered_set<const HWND__*> live;
  return live;
}

std::unordered_map<HWND__*, std::unique_ptr<HWND__>>& OwnedDialogs() {
  static std::unordered_map<HWND__*, std::unique_ptr<HWND__>> dialogs;
  return dialogs;
}

// Destroyed windows wait here while a message is being handled, so that no handle in use is reused.
std::vector<std::unique_ptr<HWND__>>& Graveyard() {
  static std::vector<std::unique_ptr<HWND__>> graveyard;
  return graveyard;
}

void DetachControls(HWND__* dialog) {
  for (auto& child : dialog->Dialog().children) {
    if (child->bound != nullptr) child->bound->m_hWnd = nullptr;
    child->bound = nullptr;
    if (child->wrapper) child->wrapper->m_hWnd = nullptr;
    Unregister(child.get());
    if (child->widget != nullptr) {
      UntagWidget(child->widget);
      child->widget->blockSignals(true);
    }
  }
}

void DeleteDialogWidget(DialogWidget* widget) {
  UntagWidget(widget);
  widget->hide();
  // A dialog destroyed by one of its own handlers goes once that event has been delivered (a deleteLater
  // could be carried out by a modal loop that the handler runs, under the event's own code).
  if (widget->deliveries > 0) {
    widget->destroyPending = true;
  } else {
    delete widget;
  }
}

}  // namespace

std::vector<HWND__*> LiveDialogs() {
  std::vector<HWND__*> dialogs;
  for (const HWND__* window : LiveWindows()) {
    if (window->IsDialog()) dialogs.push_back(const_cast<HWND__*>(window));
  }
  return dialogs;
}

HWND__* Live(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  return LiveWindows().count(hwnd) != 0 ? hwnd : nullptr;
}

void Register(HWND__* window) { LiveWindows().insert(window); }

void Unregister(HWND__* window) { LiveWindows().erase(window); }

HWND AdoptDialog(std::unique_ptr<HWND__> dialog) {
  HWND__* handle = dialog.get();
  Register(handle);
  OwnedDialogs()[handle] = std::move(dialog);
  return handle;
}

void DestroyDialog(HWND hwnd) {
  HWND__* dialog = Live(hwnd);
  if (dialog == nullptr || !dialog->IsDialog()) return;

  DetachControls(dialog);
  if (dialog->object != nullptr) dialog->object->m_hWnd = nullptr;
  EndModalLoop(dialog);
  Unregister(dialog);

  if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == dialog->object) {
    app->m_pMainWnd = nullptr;
    MainWindowDestroyed();
  }
  // A dialog window's widget is always its DialogWidget (DialogBuilder makes it so).
  if (QWidget* widget = dialog->widget.data()) DeleteDialogWidget(static_cast<DialogWidget*>(widget));

  auto& owned = OwnedDialogs();
  if (auto found = owned.find(dialog); found != owned.end()) {
    Graveyard().push_back(std::move(found->second));
    owned.erase(found);
  }
  if (NestingScope::Depth(Nesting::Dispatch) == 0) Graveyard().clear();
}

void NestingScope::FreeDestroyed() { Graveyard().clear(); }

DeliveryScope::DeliveryScope(QWidget* receiver) {
  // Its own window and the windows that own it; a popup's owner is the dialog it was opened from.
  for (QWidget* w = receiver->window(); w != nullptr;
       w = w->parentWidget() != nullptr ? w->parentWidget()->window() : nullptr) {
    // By the widget's class, not its window's kind: a destroyed dialog's widget has no window, yet its
    // deliveries still decide when it may go.
    if (auto* dialog = dynamic_cast<DialogWidget*>(w)) {
      ++dialog->deliveries;
      m_dialogs.append(dialog);
    }
  }
}

DeliveryScope::~DeliveryScope() {
  for (const auto& dialog : m_dialogs) {
    if (dialog && --dialog->deliveries == 0 && dialog->destroyPending) delete dialog.data();
  }
}

}  // namespace platform
