// AccessibilityProbe: reads QAccessible's interface of a control and copies a text through real input events.
#include "platform/testing/AccessibilityProbe.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <map>

#include "platform/qt/accessible/Accessibility.h"
#include "platform/qt/accessible/AccessiblePart.h"
#include "platform/qt/Window.h"
#include "platform/testing/DriverSupport.h"

namespace platform::testing {
namespace {

// Roles outside the list keep their number in the result, so two unlisted roles can still be told
// apart.
std::string RoleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::CheckBox:
      return "check box";
    case QAccessible::RadioButton:
      return "radio button";
    case QAccessible::Slider:
      return "slider";
    case QAccessible::EditableText:
      return "text";
    case QAccessible::ComboBox:
      return "combo box";
    case QAccessible::StaticText:
      return "label";
    case QAccessible::Button:
      return "push button";
    case QAccessible::Grouping:
      return "panel";
    case QAccessible::Dialog:
      return "dialog";
    default:
      return "role " + std::to_string(static_cast<int>(role));
  }
}

// The interface a screen reader would get for the window: its dialog prepared as when one listens.
QAccessibleInterface* InterfaceOf(const CWnd& window) {
  QWidget* widget = detail::WidgetOf(window);
  HWND__* handle = WindowOfWidget(widget);
  if (handle == nullptr) return nullptr;
  // Preparation works on a whole dialog, so a control goes through its parent and must have one.
  // It comes before the query so that the interface returned belongs to a prepared dialog.
  PrepareAccessibility(handle->IsDialog() ? *handle : *handle->parent);
  return QAccessible::queryAccessibleInterface(widget);
}

}  // namespace

// Without an interface the facts stay at their defaults. The text, action and parent parts are
// optional in Qt and are filled in only when the interface offers them.
AccessibleFacts DescribeAccessible(const CWnd& control) {
  AccessibleFacts facts;
  QAccessibleInterface* iface = InterfaceOf(control);
  if (iface == nullptr) return facts;
  facts.name = ToUtf8(iface->text(QAccessible::Name));
  facts.description = ToUtf8(iface->text(QAccessible::Description));
  facts.role = RoleName(iface->role());
  facts.value = ToUtf8(iface->text(QAccessible::Value));
  if (QAccessibleTextInterface* text = iface->textInterface())
    facts.text = ToUtf8(text->text(0, text->characterCount()));
  facts.readOnly = iface->state().readOnly;
  // Each related interface is a label of this control, and its own name is what gets recorded.
  for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
    facts.labelledBy.push_back(ToUtf8(label->text(QAccessible::Name)));
  }
  facts.checkable = iface->state().checkable;
  facts.checked = iface->state().checked;
  if (QAccessibleActionInterface* actions = iface->actionInterface()) {
    for (const QString& action : actions->actionNames()) facts.actions.push_back(ToUtf8(action));
  }
  if (QAccessibleInterface* parent = iface->parent()) {
    facts.parentRole = RoleName(parent->role());
    facts.parentName = ToUtf8(parent->text(QAccessible::Name));
  }
  return facts;
}

// Checks the text geometry both ways: each character's rectangle is read, then its centre is
// turned back into an offset. The two lists run in parallel, one element per character. Rectangles
// and points are in screen coordinates, as Qt's accessibility interfaces use them.
TextPlaces DescribeTextPlaces(const CWnd& control) {
  TextPlaces places;
  QAccessibleInterface* iface = InterfaceOf(control);
  if (iface == nullptr) return places;
  const QRect own = iface->rect();
  places.control = {own.x(), own.y(), own.width(), own.height()};
  QAccessibleTextInterface* text = iface->textInterface();
  if (text == nullptr) return places;
  for (int offset = 0; offset < text->characterCount(); ++offset) {
    const QRect box = text->characterRect(offset);
    places.characters.push_back({box.x(), box.y(), box.width(), box.height()});
    places.offsetsAtCentres.push_back(text->offsetAtPoint(box.center()));
  }
  // A point one pixel outside the control at mid-height: with a left edge at 100, x is 99.
  places.offsetLeftOfControl = text->offsetAtPoint(QPoint(own.left() - 1, own.center().y()));
  return places;
}

std::vector<CharacterPlace> CharacterPlaces(const CWnd& edit) {
  std::vector<CharacterPlace> places;
  QAccessibleInterface* iface = InterfaceOf(edit);
  QAccessibleTextInterface* text = iface != nullptr ? iface->textInterface() : nullptr;
  if (text == nullptr) return places;
  for (int i = 0; i < text->characterCount(); ++i) {
    const QRect character = text->characterRect(i);
    // A quarter of the way in keeps the point in the character's left half, away from the middle
    // where hit testing may round to the next offset. A character at x 40 and 8 wide is probed at
    // 42.
    const QPoint quarter(character.left() + character.width() / 4, character.center().y());
    // The second value is true only when the character has an area and lies wholly inside the
    // control, so a partly scrolled-out character counts as not shown.
    places.push_back({text->offsetAtPoint(quarter), !character.isEmpty() && iface->rect().contains(character)});
  }
  return places;
}

// The action is one of the names the interface lists. A control with no interface or no actions is
// left untouched, without any report.
void DoAccessibleAction(const CWnd& control, const std::string& action) {
  QAccessibleInterface* iface = InterfaceOf(control);
  if (QAccessibleActionInterface* actions = iface != nullptr ? iface->actionInterface() : nullptr) {
    actions->doAction(FromUtf8(action.c_str()));
  }
}

void ScreenReaderStartsListening() { QAccessible::setActive(true); }

namespace {

// The factory is a plain function with no object of its own, so the counts live in one shared map.
// Overlapping InterfaceCount objects would clear each other's counts. The keys serve as identities
// only and are never dereferenced.
std::map<const QObject*, int>& MadeFor() {
  static std::map<const QObject*, int> made;
  return made;
}

// Installed last, so asked first; an interface being made asks it once for the object's own class. Only what is
// asked once the widget is a window counts: Qt 6.11 also asks while the widget is still being constructed, a plain
// QWidget then, and drops that interface once the widget's class is complete.
QAccessibleInterface* CountingFactory(const QString& className, QObject* object) {
  // Qt asks again for each base class until some factory answers. For a QPushButton the names run
  // QPushButton, QAbstractButton, QWidget, and only the first equals the object's own class, so
  // one creation adds one. The widget type test must precede the cast.
  if (className == QLatin1String(object->metaObject()->className()) && object->isWidgetType() &&
      OwnWindowOfWidget(static_cast<QWidget*>(object)) != nullptr) {
    ++MadeFor()[object];
  }
  // Null passes the request on to the next factory, so counting does not change which interface is
  // made.
  return nullptr;
}

// Asking the event for its interface creates it if needed, as a listening screen reader would, so
// creations caused by updates are counted too.
void AskForInterface(QAccessibleEvent* event) { event->accessibleInterface(); }

}  // namespace

// The map is emptied and both hooks are in place before accessibility is switched on, so
// interfaces made in response to that are already counted.
InterfaceCount::InterfaceCount() {
  MadeFor().clear();
  QAccessible::installFactory(CountingFactory);
  QAccessible::installUpdateHandler(AskForInterface);
  QAccessible::setActive(true);
}

// Takes out both hooks and drops the counts, whose keys may outlive their widgets. Accessibility
// itself stays active.
InterfaceCount::~InterfaceCount() {
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::removeFactory(CountingFactory);
  MadeFor().clear();
}

namespace {

// Looks up with find, since operator[] would add an entry for a widget that was merely asked
// about.
int MadeForWidget(const QObject* widget) {
  const auto found = MadeFor().find(widget);
  return found != MadeFor().end() ? found->second : 0;
}

// Visits the tree depth first for its side effect: asking for a child makes its interface. Null
// children are skipped.
void Walk(QAccessibleInterface* iface) {
  if (iface == nullptr) return;
  for (int i = 0; i < iface->childCount(); ++i) Walk(iface->child(i));
}

}  // namespace

int InterfaceCount::Made(const CWnd& window) const { return MadeForWidget(detail::WidgetOf(window)); }

// The first element is the dialog's own count, then one per child in the order the dialog holds
// them. An unknown window gives an empty list.
std::vector<int> InterfaceCount::MadeForEveryWindow(const CWnd& dialog) const {
  std::vector<int> made;
  const HWND__* handle = WindowOfWidget(detail::WidgetOf(dialog));
  if (handle == nullptr) return made;
  // The walk must come before the counts are read, or children nobody had asked for yet would show
  // 0.
  Walk(InterfaceOf(dialog));
  made.push_back(MadeForWidget(handle->widget.data()));
  for (const auto& child : handle->Dialog().children) made.push_back(MadeForWidget(child->widget.data()));
  return made;
}

// Reads the flag directly instead of going through InterfaceOf, which would prepare the dialog and
// so change the answer.
bool PreparedForScreenReaders(const CWnd& dialog) {
  const HWND__* handle = WindowOfWidget(detail::WidgetOf(dialog));
  return handle != nullptr && AccessiblePartOf(*handle).prepared;
}

std::vector<std::string> FocusedListEntries(const CWnd& combo) {
  std::vector<std::string> focused;
  QAccessibleInterface* iface = InterfaceOf(combo);
  // Qt's combo box interface has its drop-down list as child 0, and the entries are that list's
  // children.
  QAccessibleInterface* list = iface != nullptr ? iface->child(0) : nullptr;
  if (list == nullptr) return focused;
  for (int i = 0; i < list->childCount(); ++i) {
    QAccessibleInterface* entry = list->child(i);
    // Every focused entry is collected rather than the first, so a list reporting two at once is
    // visible to the caller.
    if (entry != nullptr && entry->state().focused) focused.push_back(ToUtf8(entry->text(QAccessible::Name)));
  }
  return focused;
}

std::vector<std::string> AccessibleChildNames(const CWnd& window) {
  std::vector<std::string> names;
  QAccessibleInterface* iface = InterfaceOf(window);
  if (iface == nullptr) return names;
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    // The placeholder keeps positions aligned with child indexes when a child has no interface.
    names.push_back(child != nullptr ? ToUtf8(child->text(QAccessible::Name)) : "(none)");
  }
  return names;
}

// Events go to the top-level native window, so Qt's own dispatch finds the control under the
// mouse. Without such a window the result is empty.
std::string SelectAndCopy(const CWnd& control) {
  QWidget* widget = detail::WidgetOf(control);
  if (widget == nullptr || widget->window()->windowHandle() == nullptr) return {};
  QWindow* window = widget->window()->windowHandle();
  const auto at = [&](int x) { return widget->mapTo(widget->window(), QPoint(x, widget->height() / 2)); };
  // Emptied first, so that older clipboard contents cannot pass for a successful copy.
  QApplication::clipboard()->clear();
  // The drag runs along the control's mid-height: for a width of 100 it presses at 0, moves to 50
  // and 99, and releases at 99. Ctrl+C goes to whatever has the focus, so it must follow the
  // click.
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(0));
  QTest::mouseMove(window, at(widget->width() / 2));
  QTest::mouseMove(window, at(widget->width() - 1));
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(widget->width() - 1));
  QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
  return ToUtf8(QApplication::clipboard()->text());
}

}  // namespace platform::testing
