// The process-wide test seams: the modal-dialog hook's queue of actions, real message boxes, popups, the loop.
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <deque>

#include "platform/port/TestHooks.h"
#include "platform/qt/Application.h"
#include "platform/qt/HelpWindow.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/Window.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/DriverSupport.h"

namespace platform::testing {
namespace {

// Holds the process's queue of actions for modal dialogs, and reads or drives popups, message
// boxes and the help window through Qt's application-wide state. OnNextModal adds an action at the
// back; the hook that InstallTestFallbacks sets notices a dialog coming up and posts
// RunModalAction into its loop, which takes the action at the front. The hook must therefore be
// set before the dialog opens. An action that no dialog took stays queued for a later one, even in
// another test.
std::deque<std::function<void(DialogDriver&)>>& PendingModalActions() {
  static std::deque<std::function<void(DialogDriver&)>> actions;
  return actions;
}

}  // namespace

using namespace detail;

bool IsSystemMenuOpen() { return OpenSystemMenuPopup() != nullptr; }

void CloseSystemMenu() {
  if (QMenu* menu = OpenSystemMenuPopup()) CloseMenu(menu);
  LetTheLoopTurn();
}

bool IsListOpen() {
  const QWidgetList widgets = QApplication::allWidgets();
  return std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
    auto* combo = qobject_cast<QComboBox*>(widget);
    return combo != nullptr && combo->view()->isVisible();
  });
}

bool PopupHandlingEvent() { return NestingScope::Depth(Nesting::Popup) > 0; }

namespace {

// Notes, at each event that reaches a widget of a popup window, whether PopupHandlingEvent says so.
class PopupEventFilter : public QObject {
 public:
  bool saw = false;

  // Only observes: the base class returns false, so the event goes on to its receiver. Once set,
  // `saw` stays set.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && widget->window()->windowType() == Qt::Popup && PopupHandlingEvent()) saw = true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

PopupEventWatch::PopupEventWatch() : m_filter(std::make_unique<PopupEventFilter>()) {
  QApplication::instance()->installEventFilter(m_filter.get());
}

PopupEventWatch::~PopupEventWatch() { QApplication::instance()->removeEventFilter(m_filter.get()); }

// The header knows the filter only as a QObject; the constructor makes it a PopupEventFilter,
// which is what this cast relies on.
bool PopupEventWatch::SawPopupHandlingEvent() const { return static_cast<PopupEventFilter*>(m_filter.get())->saw; }

bool SystemMenuExists() {
  const QWidgetList widgets = QApplication::allWidgets();
  // Hidden widgets are in this list too, so a menu that was closed but not yet deleted still
  // counts.
  return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* widget) {
    return qobject_cast<const QMenu*>(widget) != nullptr && widget->objectName() == QLatin1String("velmoraSystemMenu");
  });
}

std::string HighlightedSystemMenuItem() {
  QMenu* menu = OpenSystemMenuPopup();
  return menu != nullptr && menu->activeAction() != nullptr ? ToUtf8(menu->activeAction()->text()) : std::string();
}

void OnNextModal(std::function<void(DialogDriver&)> action) { PendingModalActions().push_back(std::move(action)); }

// `open` blocks in the message box's own event loop, so a timer firing inside that loop has to
// read the box and close it. The lambda may hold references to the locals here because `open`
// returns before they go.
MessageBoxSeen WatchRealMessageBox(const std::function<int()>& open) {
  MessageBoxSeen seen;
  MessageBoxHook previous = SetMessageBoxHook({});
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Ticks pass without effect until a message box is the active modal widget, shown and with its
    // buttons.
    if (box == nullptr || !box->isVisible() || box->buttons().isEmpty()) return;
    // Stopped before anything is read, so a later tick cannot add a second set of buttons and
    // labels to `seen`.
    watch.stop();
    seen.shown = true;
    seen.modal = box->isModal();
    seen.text = ToUtf8(box->text());
    seen.caption = ToUtf8(box->windowTitle());
    switch (box->icon()) {
      case QMessageBox::Warning:
        seen.icon = "warning";
        break;
      case QMessageBox::Information:
        seen.icon = "information";
        break;
      case QMessageBox::Question:
        seen.icon = "question";
        break;
      case QMessageBox::Critical:
        seen.icon = "critical";
        break;
      default:
        seen.icon = "none";
        break;
    }
    for (QAbstractButton* button : box->buttons()) seen.buttons.push_back(ToUtf8(button->text()));
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box)) {
      seen.description = ToUtf8(iface->text(QAccessible::Description));
      for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child == nullptr || child->role() != QAccessible::StaticText || child->state().focusable) continue;
        const QString name = child->text(QAccessible::Name);
        if (!name.isEmpty()) seen.labelsTakingNoFocus.push_back(ToUtf8(name));
      }
    }
    QAbstractButton* first = box->buttons().front();
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, first->mapTo(box, first->rect().center()));
    // A box left up would keep `open` from returning, so after the failure is noted it is
    // rejected.
    if (box->isVisible()) {
      ADD_FAILURE() << "the message box did not close on a click of its button";
      box->reject();
    }
  });
  watch.start();
  seen.result = open();
  // Still running if no box came up; then `shown` stays false and only `result` is filled in.
  watch.stop();
  SetMessageBoxHook(std::move(previous));
  return seen;
}

std::string HelpWindowText() { return ToUtf8(platform::HelpWindowText()); }

void CloseHelpWindow() { platform::CloseHelpWindow(); }

void PressKeyInHelpWindow(int virtualKey) {
  QWidget* help = platform::OpenHelpWindow();
  if (help == nullptr) {
    ADD_FAILURE() << "no help window to press a key in";
    return;
  }
  QTest::keyClick(help->windowHandle(), QtKeyOf(virtualKey));
  LetTheLoopTurn();
}

HelpTextOffset HelpWindowTextOffset() {
  auto* help = qobject_cast<QTextBrowser*>(platform::OpenHelpWindow());
  // The cast gives null for a closed window as well, and the default offset is -1 on both sides.
  if (help == nullptr) return {};
  QTextCursor start(help->document());
  start.movePosition(QTextCursor::Start);
  const QRect first = help->cursorRect(start);
  // cursorRect answers in the viewport's coordinates; mapping adds the viewport's own offset in
  // the window. A character at (4, 4) in a viewport placed at (1, 1) gives (5, 5).
  const QPoint inWindow = help->viewport()->mapTo(help, first.topLeft());
  return {inWindow.x(), inWindow.y()};
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) { return QTest::qWaitFor(condition, timeoutMs); }

void ProcessEvents() {
  QApplication::processEvents();
  // processEvents can leave deleteLater's events waiting for an outer loop to resume, so they are
  // delivered explicitly.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// The action waiting for the next modal dialog, run on the dialog behind `widget` if it is still up.
void RunModalAction(const QPointer<QWidget>& widget) {
  HWND__* window = WindowOfWidget(widget.data());
  auto& pending = PendingModalActions();
  // If the dialog went away before its turn came, the action is not used up and waits for the next
  // one.
  if (window == nullptr || window->Dialog().ended || pending.empty()) return;
  auto& dialog = *static_cast<CDialog*>(window->object);
  const std::function<void(DialogDriver&)> action = std::move(pending.front());
  // Taken off the queue before it runs, because the action may itself open a modal dialog. With A
  // and B queued, a dialog opened by A must find B at the front, not A again.
  pending.pop_front();
  {
    DialogDriver driver(dialog);
    action(driver);
  }
  // The action may have closed or destroyed the dialog, so the window is looked up afresh and
  // `dialog` is touched only if it is still there and not ended.
  window = WindowOfWidget(widget.data());
  if (window != nullptr && !window->Dialog().ended) {
    ADD_FAILURE() << "the modal dialog was left open by the test";
    dialog.EndDialog(IDCANCEL);
  }
}

}  // namespace

void InstallTestFallbacks() {
  SetModalShownHook([](CDialog& dialog) {
    if (PendingModalActions().empty()) {
      ADD_FAILURE() << "a modal dialog came up that the test did not expect";
      dialog.EndDialog(IDCANCEL);
      return;
    }
    // The action arrives as a user's input does: from inside the dialog's running loop, once that loop has
    // delivered what was pending (posted messages, deferred deletions).
    QPointer<QWidget> widget = WidgetOf(dialog);
    // The QPointer is captured by value: it turns null if the widget is destroyed before the
    // posted call runs.
    AfterPendingEvents([widget] { RunModalAction(widget); });
  });
  // Answers IDOK whatever buttons were asked for. WatchRealMessageBox and MessageBoxRecorder
  // displace this hook for a while and then put it back.
  SetMessageBoxHook([](const std::string& text, const std::string&, UINT) {
    ADD_FAILURE() << "a message box came up that the test did not expect: " << text;
    return IDOK;
  });
}

}  // namespace platform::testing
