// The dialog and its group boxes as containers for assistive technology, and Qt's interfaces re-parented into them.
#include "platform/qt/accessible/AccessibleTree.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "platform/qt/Window.h"

namespace platform {
namespace {

bool g_makingQtInterface = false;

bool Holds(const HWND__& box, const HWND__& control) {
  return box.templateRect.contains(control.templateRect.center()) && box.templateRect != control.templateRect;
}

QAccessibleInterface* InterfaceOf(const HWND__* window) {
  return window != nullptr ? QAccessible::queryAccessibleInterface(window->widget.data()) : nullptr;
}

// A dialog's or group box's members as the children of its interface.
int MemberCount(const QWidget* container) {
  const HWND__* window = OwnWindowOfWidget(container);
  return window != nullptr ? static_cast<int>(GroupMembers(*window).size()) : 0;
}

QAccessibleInterface* Member(const QWidget* container, int index) {
  const HWND__* window = OwnWindowOfWidget(container);
  if (window == nullptr || index < 0) return nullptr;
  const std::vector<HWND__*> members = GroupMembers(*window);
  return index < static_cast<int>(members.size()) ? InterfaceOf(members[static_cast<std::size_t>(index)]) : nullptr;
}

int IndexOfMember(const QWidget* container, const QAccessibleInterface* child) {
  const HWND__* window = OwnWindowOfWidget(container);
  if (window == nullptr || child == nullptr) return -1;
  const std::vector<HWND__*> members = GroupMembers(*window);
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i]->widget == child->object()) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* MemberAt(const QWidget* container, int x, int y) {
  const HWND__* window = OwnWindowOfWidget(container);
  if (window == nullptr) return nullptr;
  for (HWND__* member : GroupMembers(*window)) {
    QAccessibleInterface* child = InterfaceOf(member);
    if (child != nullptr && child->rect().contains(x, y)) return child;
  }
  return nullptr;
}

class AccessibleDialog : public QAccessibleWidget, public LayerInterface {
 public:
  explicit AccessibleDialog(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  int childCount() const override { return MemberCount(widget()); }
  QAccessibleInterface* child(int index) const override { return Member(widget(), index); }
  int indexOfChild(const QAccessibleInterface* child) const override { return IndexOfMember(widget(), child); }
  QAccessibleInterface* childAt(int x, int y) const override { return MemberAt(widget(), x, y); }
};

// Qt's own interface of a control, moved into the control's group; a group box also holds what it frames.
class RegroupedInterface : public QAccessibleInterface, public LayerInterface {
 public:
  explicit RegroupedInterface(QAccessibleInterface* qt) : m_qt(qt) {}

  QAccessibleInterface* parent() const override { return AccessibleParentOf(Widget()); }
  int childCount() const override { return IsGroupBox() ? MemberCount(Widget()) : m_qt->childCount(); }
  QAccessibleInterface* child(int index) const override {
    return IsGroupBox() ? Member(Widget(), index) : m_qt->child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return IsGroupBox() ? IndexOfMember(Widget(), child) : m_qt->indexOfChild(child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return IsGroupBox() ? MemberAt(Widget(), x, y) : m_qt->childAt(x, y);
  }

  // The rest is Qt's. Qt's interface lives as long as this one: both go when the widget goes.
  bool isValid() const override { return m_qt->isValid(); }
  QObject* object() const override { return m_qt->object(); }
  QWindow* window() const override { return m_qt->window(); }
  // A column's header labels the column, which a screen reader then does not read as loose text of the dialog;
  // the controls keep the names they were given.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto relations = m_qt->relations(match);
    const HWND__* window = OwnWindowOfWidget(Widget());
    if (window != nullptr && window->heads != nullptr && (match & QAccessible::Labelled) != 0) {
      if (QAccessibleInterface* column = InterfaceOf(Live(window->heads)))
        relations.append({column, QAccessible::Labelled});
    }
    return relations;
  }
  QAccessibleInterface* focusChild() const override { return m_qt->focusChild(); }
  QString text(QAccessible::Text t) const override { return m_qt->text(t); }
  void setText(QAccessible::Text t, const QString& text) override { m_qt->setText(t, text); }
  QRect rect() const override { return m_qt->rect(); }
  QAccessible::Role role() const override { return m_qt->role(); }
  QAccessible::State state() const override { return m_qt->state(); }
  QColor foregroundColor() const override { return m_qt->foregroundColor(); }
  QColor backgroundColor() const override { return m_qt->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType type) override { return m_qt->interface_cast(type); }

 private:
  QWidget* Widget() const { return qobject_cast<QWidget*>(m_qt->object()); }
  bool IsGroupBox() const {
    const HWND__* window = OwnWindowOfWidget(Widget());
    return window != nullptr && window->kind == WindowKind::GroupBox;
  }

  QAccessibleInterface* m_qt;
};

}  // namespace

void GroupControls(HWND__& dialog) {
  for (const auto& control : dialog.children) {
    HWND__* innermost = nullptr;
    for (const auto& box : dialog.children) {
      if (box->kind != WindowKind::GroupBox || box.get() == control.get() || !Holds(*box, *control)) continue;
      if (innermost == nullptr || Holds(*innermost, *box)) innermost = box.get();
    }
    control->group = innermost;
  }
}

std::vector<HWND__*> GroupMembers(const HWND__& container) {
  const HWND__* dialog = container.kind == WindowKind::Dialog ? &container : container.parent;
  const HWND__* group = container.kind == WindowKind::Dialog ? nullptr : &container;
  std::vector<HWND__*> members;
  if (dialog == nullptr) return members;
  for (const auto& child : dialog->children) {
    if (child->group == group && child->widget != nullptr) members.push_back(child.get());
  }
  return members;
}

QAccessibleInterface* AccessibleParentOf(const QWidget* control) {
  const HWND__* window = OwnWindowOfWidget(control);
  if (window == nullptr) {
    return control != nullptr ? QAccessible::queryAccessibleInterface(control->parentWidget()) : nullptr;
  }
  return InterfaceOf(window->group != nullptr ? window->group : window->parent);
}

QAccessibleInterface* CreateAccessibleDialog(QWidget* dialog) { return new AccessibleDialog(dialog); }

QAccessibleInterface* CreateRegroupedInterface(QObject* control) {
  // Qt's interface is made and cached for the widget first; the one made here is cached after it, which Qt's
  // cache then finds first for the widget (its entries for one object are kept newest first).
  g_makingQtInterface = true;
  QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(control);
  g_makingQtInterface = false;
  return qt != nullptr ? new RegroupedInterface(qt) : nullptr;
}

bool MakingQtInterface() { return g_makingQtInterface; }

}  // namespace platform
