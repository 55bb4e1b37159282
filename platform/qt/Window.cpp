// Widget tags, the objects answering for a window, and notifications to dialogs.
#include "platform/qt/Window.h"

#include <QCoreApplication>
#include <unordered_map>
#include <utility>

#include "platform/Wnd.h"
#include "platform/qt/Application.h"
#include "platform/qt/accessible/AccessiblePart.h"
#include "platform/qt/controls/WindowClass.h"

HWND__::HWND__(platform::WindowKind windowKind) : kind(windowKind), windowClass(platform::ClassOf(windowKind)) {}
HWND__::~HWND__() = default;

namespace platform {
namespace {

// Which window each widget stands for: looked up for every event and notification, so a table, not a property.
std::unordered_map<const QWidget*, HWND__*>& Tags() {
  static std::unordered_map<const QWidget*, HWND__*> tags;
  return tags;
}

// Out of ObjectOf's line, which every message takes: made once per control, at its first message.
[[gnu::noinline]] void MakeWrapper(HWND__& window) {
  window.wrapper = ClassOf(window).wrapper();
  window.wrapper->m_hWnd = &window;
}

}  // namespace

void TagWidget(QWidget* widget, HWND__* window) { Tags()[widget] = window; }

void UntagWidget(QWidget* widget) { Tags().erase(widget); }

HWND__* OwnWindowOfWidget(const QWidget* widget) {
  const auto tag = Tags().find(widget);
  if (tag == Tags().end()) return nullptr;
  // A live window whose widget this still is: an address a deleted widget left is no tag.
  HWND__* window = Live(tag->second);
  return window != nullptr && window->widget == widget ? window : nullptr;
}

HWND__* WindowOfWidget(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (Tags().contains(w)) return OwnWindowOfWidget(w);
  }
  return nullptr;
}

CWnd* ObjectOf(HWND__* window) {
  if (window == nullptr) return nullptr;
  if (window->bound != nullptr) return window->bound;
  if (window->object != nullptr) return window->object;
  if (!window->wrapper) MakeWrapper(*window);
  return window->wrapper.get();
}

namespace {

// A handler may run a modal loop or destroy the dialog; neither may happen under a popup's own code (a combo's
// list, a menu), so what a control reports while a popup handles an event reaches the dialog once it has finished.
bool DeferredFromPopup(HWND__* control, void (*notify)(HWND__*, UINT), UINT code) {
  if (NestingScope::Depth(Nesting::Popup) == 0) return false;
  PostToWindow(control->widget.data(), [notify, code](HWND__* window) { notify(window, code); });
  return true;
}

}  // namespace

void NotifyCommand(HWND__* control, UINT code) {
  if (control == nullptr || Live(control->parent) == nullptr) return;
  if (DeferredFromPopup(control, NotifyCommand, code)) return;
  ::SendMessage(control->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control->id), static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(control));
}

void NotifyHeader(HWND__* control, UINT code) {
  if (control == nullptr || Live(control->parent) == nullptr) return;
  if (DeferredFromPopup(control, NotifyHeader, code)) return;
  NMHDR header;
  header.hwndFrom = control;
  header.idFrom = static_cast<UINT_PTR>(control->id);
  header.code = code;
  ::SendMessage(control->parent, WM_NOTIFY, static_cast<WPARAM>(control->id), reinterpret_cast<LPARAM>(&header));
}

void PostToWindow(QWidget* widget, std::function<void(HWND__* window)> deliver) {
  QPointer<QWidget> target = widget;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [target, deliver = std::move(deliver)] {
        if (HWND__* window = WindowOfWidget(target.data())) deliver(window);
      },
      Qt::QueuedConnection);
}

QString FromUtf8(const char* text) { return text == nullptr ? QString() : QString::fromUtf8(text); }

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace platform
