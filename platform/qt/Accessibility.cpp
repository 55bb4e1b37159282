// The layer's accessibility factory, and the filter that turns the program's batches of changes into one report each.
#include "platform/qt/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/qt/AccessibleComboBox.h"
#include "platform/qt/AccessibleNames.h"
#include "platform/qt/AccessibleOutput.h"
#include "platform/qt/ControlProc.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowLifetime.h"

namespace platform {
namespace {

// Which of a dialog's widgets the layer describes itself; Qt describes the rest.
enum class Described { ByQt, Dialog, ComboBox, Output, Regrouped };

// Reads the window's present state at each call, so the answer for one widget changes once
// PrepareAccessibility has set `accessible`, the groups and the heads. The first match wins: an
// output static inside a group box is Output, not Regrouped.
Described DescriberOf(QWidget* widget) {
  const HWND__* window = OwnWindowOfWidget(widget);
  // Until its dialog is prepared, Qt's own interface will do; preparing replaces it.
  if (window == nullptr) return Described::ByQt;
  if (window->kind == WindowKind::Dialog) return window->accessible ? Described::Dialog : Described::ByQt;
  if (window->parent == nullptr || !window->parent->accessible) return Described::ByQt;
  if (dynamic_cast<ComboBoxWidget*>(widget) != nullptr) return Described::ComboBox;
  if (qobject_cast<QLabel*>(widget) != nullptr && IsOutput(*window)) return Described::Output;
  if (window->group != nullptr || window->kind == WindowKind::GroupBox || window->heads != nullptr) {
    return Described::Regrouped;
  }
  return Described::ByQt;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  // CreateRegroupedInterface queries the very widget it was called for. Null here sends Qt on to
  // its own interface; without this the query would come back to this factory and recurse without
  // end.
  if (MakingQtInterface()) return nullptr;
  if (!object->isWidgetType()) return CreateAccessibleAnnouncement(object);
  auto* widget = static_cast<QWidget*>(object);
  switch (DescriberOf(widget)) {
    case Described::Dialog:
      return CreateAccessibleDialog(widget);
    case Described::ComboBox:
      // DescriberOf has already checked the widget's class, which this static_cast and the one for
      // outputs rely on.
      return CreateAccessibleComboBox(static_cast<QComboBox*>(widget));
    case Described::Output:
      return CreateAccessibleOutput(static_cast<QLabel*>(widget));
    case Described::Regrouped:
      return CreateRegroupedInterface(object);
    case Described::ByQt:
      break;
  }
  return nullptr;
}

void Refresh(QWidget* widget) {
  if (widget == nullptr || DescriberOf(widget) == Described::ByQt) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  // An interface without the layer's mark was cached before the dialog was prepared. Deleting it
  // makes the next query go through Factory again, which now picks the layer's own.
  if (iface != nullptr && dynamic_cast<LayerInterface*>(iface) == nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  }
}

// A control changed by the batch: what it showed before the batch's first message to it.
struct Touched {
  // Turns null if the widget is destroyed before the queued EndBatch runs, which then finds no
  // window for it.
  QPointer<QWidget> widget;
  QString before;
  // Kept apart from `before`: an output written again with the same text has no change to report
  // but is still announced.
  bool outputWritten = false;
};

// Counts the ProgramChange objects alive, since handling one message may send others; Filter holds
// reports back while it is above zero.
int g_depth = 0;
// One entry per widget, in the order of their first messages. While it is empty no EndBatch is
// pending for it, which the ProgramChange constructor relies on to queue just one.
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
  // With Filter still installed this call would come straight back to it and on to Forward,
  // without end.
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
      // changedStates marks the bits that changed, not their new values. A control merely disabled
      // during a batch has neither bit set, so that event passes at once.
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
  // Held events are dropped, not stored: EndBatch works out its report from the values before and
  // after. Other kinds, such as Focus, pass even during a batch.
  if (g_depth > 0 && ReportsAChange(event)) return;
  Forward(event);
}

// What a control shows, as far as assistive technology reads it: its value or check beside its text.
QString ShownValue(const HWND__& window) {
  if (window.kind == WindowKind::Trackbar) return QString::number(static_cast<QSlider*>(window.widget.data())->value());
  if (window.kind == WindowKind::CheckBox || window.kind == WindowKind::RadioButton) {
    // The check comes first as one digit, so a checked "Fast" gives "1Fast"; TellChange compares
    // that first character to tell a new check from a new caption.
    return QString::number(static_cast<QAbstractButton*>(window.widget.data())->isChecked()) + TextOf(&window);
  }
  return TextOf(&window);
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
  switch (window.kind) {
    case WindowKind::ComboBox: {
      QAccessibleValueChangeEvent event(widget, now);
      Forward(&event);
      return;
    }
    case WindowKind::Trackbar: {
      // Turns the decimal text from ShownValue back into a number, so that the event carries an
      // integer.
      QAccessibleValueChangeEvent event(widget, now.toInt());
      Forward(&event);
      return;
    }
    case WindowKind::Edit:
      TellTextChange(widget, before, now);
      return;
    case WindowKind::Static:
      if (IsOutput(window)) {
        // Reports the text as AccessibleOutput gives it, which also passes through ShownText, so
        // event and interface agree.
        TellTextChange(widget, ShownText(before, window.style), ShownText(now, window.style));
        return;
      }
      break;
    case WindowKind::CheckBox:
    case WindowKind::RadioButton:
      // "0Fast" to "1Fast" is a state change; "1Fast" to "1Slow" keeps its digit and falls through
      // to NameChanged.
      if (before.left(1) != now.left(1)) {
        QAccessible::State checked;
        // Names the bit that changed, so it is set for unchecking too; the new state is read from
        // the interface.
        checked.checked = true;
        QAccessibleStateChangeEvent event(widget, checked);
        Forward(&event);
        return;
      }
      break;
    default:
      break;
  }
  QAccessibleEvent event(widget, QAccessible::NameChanged);
  Forward(&event);
}

void EndBatch() {
  std::vector<Touched> batch;
  // Emptied before anything is reported: a message sent meanwhile starts a new batch with its own
  // queued call, and the loop below never sees its vector change.
  batch.swap(g_batch);
  std::vector<HWND__*> written;
  for (const Touched& touched : batch) {
    HWND__* window = OwnWindowOfWidget(touched.widget.data());
    if (window == nullptr) continue;
    const QString now = ShownValue(*window);
    // Only the net change counts: a slider moved from 3 to 5 and back to 3 reports nothing.
    if (now != touched.before) TellChange(*window, touched.before, now);
    if (touched.outputWritten) written.push_back(window);
  }
  AnnounceOutputs(written);
}

// A static that labels a control becomes its buddy, which Qt reports as the label.
void Relabel(HWND__& dialog) {
  for (const auto& child : dialog.children) {
    if (child->kind == WindowKind::Static && child->labels != nullptr) SetStaticText(child.get(), child->text);
  }
}

class ListeningObserver : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    // Dialogs prepared earlier return at once, so repeated activation does no harm to their names
    // and groups.
    for (HWND__* dialog : LiveDialogs()) PrepareAccessibility(*dialog);
  }
};

}  // namespace

void PrepareAccessibility(HWND__& dialog) {
  if (dialog.accessible || dialog.kind != WindowKind::Dialog) return;
  // Must precede Refresh, because DescriberOf answers ByQt for the dialog and its controls until
  // this is set.
  dialog.accessible = true;
  GroupControls(dialog);
  // Fills in `labels`, which Relabel reads, and `heads`, which together with the groups decides in
  // Refresh which controls are Regrouped. Hence the order of these steps.
  NameControls(dialog, dialog.spokenHeaders);
  Relabel(dialog);
  Refresh(dialog.widget.data());
  for (const auto& control : dialog.children) Refresh(control->widget.data());
}

void PrepareAccessibilityIfListened(HWND__& dialog) {
  if (QAccessible::isActive()) PrepareAccessibility(dialog);
}

void AnnounceFocus(HWND__* dialog) {
  if (!QAccessible::isActive() || dialog == nullptr || dialog->widget == nullptr) return;
  QWidget* focus = dialog->widget->focusWidget();
  // focusWidget also names the control that would get the focus in an inactive window; hasFocus
  // makes sure it holds the keyboard now.
  if (focus == nullptr || !focus->hasFocus()) return;
  QAccessibleEvent event(focus, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void InstallAccessibility() {
  QAccessible::installFactory(Factory);
  g_next = QAccessible::installUpdateHandler(Filter);
  // Static because Qt keeps the pointer after this function returns.
  static ListeningObserver observer;
  QAccessible::installActivationObserver(&observer);
}

ProgramChange::ProgramChange(HWND__* control, UINT message) {
  // Comes before the early return, since the destructor lowers the count in every case.
  ++g_depth;
  // Changes to a dialog not shown yet need no telling: a screen reader reads it afresh when it appears.
  if (!QAccessible::isActive() || control == nullptr || control->parent == nullptr ||
      control->parent->widget == nullptr || !control->parent->widget->isVisible()) {
    return;
  }
  auto found = std::find_if(g_batch.begin(), g_batch.end(),
                            [control](const Touched& touched) { return touched.widget == control->widget; });
  if (found == g_batch.end()) {
    // Tested before the push, so only a batch's first entry queues the call; being queued, it runs
    // after the current handling has returned to the event loop.
    if (g_batch.empty()) QMetaObject::invokeMethod(QCoreApplication::instance(), EndBatch, Qt::QueuedConnection);
    g_batch.push_back(Touched{control->widget, ShownValue(*control)});
    // push_back may move the vector's storage, so the iterator is taken anew.
    found = std::prev(g_batch.end());
  }
  if (message == WM_SETTEXT && IsOutput(*control)) found->outputWritten = true;
}

ProgramChange::~ProgramChange() { --g_depth; }

}  // namespace platform
