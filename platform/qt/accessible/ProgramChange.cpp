// The filter that holds back what Qt reports of the program's messages to controls, and tells each control's change
// once when the batch is over.
#include "platform/qt/accessible/ProgramChange.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/qt/ControlProc.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowLifetime.h"
#include "platform/qt/accessible/AccessibleOutput.h"
#include "platform/qt/controls/Static.h"
#include "platform/qt/controls/WindowClass.h"

namespace platform {
namespace {

// A control changed by the batch: what it showed before the batch's first message to it.
struct Touched {
  QPointer<QWidget> widget;
  QString before;
  bool outputWritten = false;
};

std::vector<Touched> g_batch;
QAccessible::UpdateHandler g_next = nullptr;

void Filter(QAccessibleEvent* event);

void Forward(QAccessibleEvent* event) {
  if (g_next != nullptr) {
    g_next(event);
    return;
  }
  // Qt hands an event to the platform's bridge only while no handler is installed.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(Filter);
}

bool ReportsAChange(QAccessibleEvent* event) {
  switch (event->type()) {
    case QAccessible::ValueChanged:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
    case QAccessible::SelectionWithin:
    case QAccessible::ObjectReorder:
      return true;
    case QAccessible::StateChanged: {
      const QAccessible::State changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
      return changed.checked || changed.checkStateMixed;
    }
    default:
      return false;
  }
}

void Filter(QAccessibleEvent* event) {
  // Qt has already brought the interface up to date with a model change, and the bridge passes none on.
  if (event->type() == QAccessible::TableModelChanged) return;
  if (NestingScope::Depth(Nesting::ControlMessage) > 0 && ReportsAChange(event)) return;
  Forward(event);
}

// What a control shows, as far as assistive technology reads it: its value or check beside its text.
QString ShownValue(const HWND__& window) {
  const WindowClass& windowClass = ClassOf(window);
  return windowClass.shownValue != nullptr ? windowClass.shownValue(window) : TextOf(&window);
}

void TellTextChange(QWidget* widget, const QString& before, const QString& now) {
  if (before.isEmpty()) {
    QAccessibleTextInsertEvent event(widget, 0, now);
    Forward(&event);
  } else if (now.isEmpty()) {
    QAccessibleTextRemoveEvent event(widget, 0, before);
    Forward(&event);
  } else {
    QAccessibleTextUpdateEvent event(widget, 0, before, now);
    Forward(&event);
  }
}

// One report of what the batch changed in a control.
void TellChange(const HWND__& window, const QString& before, const QString& now) {
  QWidget* widget = window.widget.data();
  switch (ClassOf(window).changeTold) {
    case ChangeTold::ValueText: {
      QAccessibleValueChangeEvent event(widget, now);
      Forward(&event);
      return;
    }
    case ChangeTold::ValueNumber: {
      QAccessibleValueChangeEvent event(widget, now.toInt());
      Forward(&event);
      return;
    }
    case ChangeTold::Text:
      TellTextChange(widget, before, now);
      return;
    case ChangeTold::OutputText:
      if (IsOutput(window)) {
        TellTextChange(widget, ShownText(before, window.style), ShownText(now, window.style));
        return;
      }
      break;
    case ChangeTold::Check:
      if (before.left(1) != now.left(1)) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(widget, checked);
        Forward(&event);
        return;
      }
      break;
    case ChangeTold::Name:
      break;
  }
  QAccessibleEvent event(widget, QAccessible::NameChanged);
  Forward(&event);
}

void EndBatch() {
  std::vector<Touched> batch;
  batch.swap(g_batch);
  std::vector<HWND__*> written;
  for (const Touched& touched : batch) {
    HWND__* window = OwnWindowOfWidget(touched.widget.data());
    if (window == nullptr) continue;
    const QString now = ShownValue(*window);
    if (now != touched.before) TellChange(*window, touched.before, now);
    if (touched.outputWritten) written.push_back(window);
  }
  AnnounceOutputs(written);
}

}  // namespace

void InstallChangeFilter() { g_next = QAccessible::installUpdateHandler(Filter); }

ProgramChange::ProgramChange(HWND__* control, UINT message) : m_nesting(Nesting::ControlMessage) {
  // Changes to a dialog not shown yet need no telling: a screen reader reads it afresh when it appears.
  if (!QAccessible::isActive() || control == nullptr || control->parent == nullptr ||
      control->parent->widget == nullptr || !control->parent->widget->isVisible()) {
    return;
  }
  auto found = std::find_if(g_batch.begin(), g_batch.end(),
                            [control](const Touched& touched) { return touched.widget == control->widget; });
  if (found == g_batch.end()) {
    if (g_batch.empty()) QMetaObject::invokeMethod(QCoreApplication::instance(), EndBatch, Qt::QueuedConnection);
    g_batch.push_back(Touched{control->widget, ShownValue(*control)});
    found = std::prev(g_batch.end());
  }
  if (message == WM_SETTEXT && IsOutput(*control)) found->outputWritten = true;
}


}  // namespace platform
