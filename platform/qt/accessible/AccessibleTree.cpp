// The dialog and its group boxes as containers for assistive technology, and the base of the controls placed in them.
#include "platform/qt/accessible/AccessibleTree.h"

#include <QAccessible>
#include <QGroupBox>
#include <QWidget>

#include "platform/qt/controls/Static.h"
#include "platform/qt/controls/WindowClass.h"
#include "platform/qt/Window.h"
#include "platform/qt/accessible/AccessiblePart.h"

namespace platform {
namespace {

// Builds a tree for assistive technology that differs from the widget tree. GroupControls compares
// template rectangles and stores a group in each control's accessible part, and later queries only
// read it: a container collects the controls whose stored group it is, and a control climbs to
// that same group or else to its parent window. Until GroupControls has run, each group reads as
// null and the controls appear directly under the dialog. Member lists are rebuilt for each query,
// so an index holds only while the controls stay the same.
bool Holds(const HWND__& box, const HWND__& control) {
  // The centre decides, so a control that sticks out over the frame still belongs: a box spanning
  // x 0 to 100 holds a control spanning 70 to 110, centred near 90, if the heights agree too.
  // Without the inequality, two boxes with the same rectangle would each hold the other.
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
    // Compares the underlying widget, not the interface pointer.
    if (members[i]->widget == child->object()) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* MemberAt(const QWidget* container, int x, int y) {
  const HWND__* window = OwnWindowOfWidget(container);
  if (window == nullptr) return nullptr;
  // The first member in creation order that contains the screen point wins. Over a grouped control
  // this yields its group box, since the control is a member of the box, and the box can then be
  // asked in turn.
  for (HWND__* member : GroupMembers(*window)) {
    QAccessibleInterface* child = InterfaceOf(member);
    if (child != nullptr && child->rect().contains(x, y)) return child;
  }
  return nullptr;
}

// A container's children for assistive technology are its members, whichever widget their windows are children of.
template <class Base>
class MembersAsChildren : public Base {
 public:
  using Base::Base;
  int childCount() const override { return MemberCount(this->widget()); }
  QAccessibleInterface* child(int index) const override { return Member(this->widget(), index); }
  int indexOfChild(const QAccessibleInterface* child) const override { return IndexOfMember(this->widget(), child); }
  QAccessibleInterface* childAt(int x, int y) const override { return MemberAt(this->widget(), x, y); }
};

// Built on Qt's plain widget interface, so the dialog keeps the parent Qt gives it, while a group
// box is built on AccessibleControl because it can itself lie in another group.
class AccessibleDialog : public MembersAsChildren<QAccessibleWidget> {
 public:
  explicit AccessibleDialog(QWidget* dialog) : MembersAsChildren(dialog, QAccessible::Dialog) {}
};

class AccessibleGroupBox : public MembersAsChildren<AccessibleControl> {
 public:
  explicit AccessibleGroupBox(QGroupBox* box) : MembersAsChildren(box, QAccessible::Grouping) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return StripMnemonics(static_cast<QGroupBox*>(widget())->title());
    }
    return AccessibleControl::text(kind);
  }
};

}  // namespace

void GroupControls(HWND__& dialog) {
  for (const auto& control : dialog.Dialog().children) {
    HWND__* innermost = nullptr;
    for (const auto& box : dialog.Dialog().children) {
      if (!ClassOf(*box).framesGroup || box.get() == control.get() || !Holds(*box, *control)) continue;
      // A box replaces the current choice only if that choice holds it. With an outer box spanning
      // x 0 to 200, an inner one 10 to 90 and a control centred at 30, the inner box is chosen
      // whichever comes first: the outer holds its centre at 50, but the inner does not hold the
      // outer's at 100.
      if (innermost == nullptr || Holds(*innermost, *box)) innermost = box.get();
    }
    // Written even when no box was found, so a second run clears a group that no longer applies.
    AccessiblePartFor(*control).group = innermost;
  }
}

std::vector<HWND__*> GroupMembers(const HWND__& container) {
  const HWND__* dialog = container.IsDialog() ? &container : container.parent;
  // For a dialog the group sought is null, which selects the controls and group boxes that lie in
  // no box.
  const HWND__* group = container.IsDialog() ? nullptr : &container;
  std::vector<HWND__*> members;
  if (dialog == nullptr) return members;
  for (const auto& child : dialog->Dialog().children) {
    // Controls whose widget is gone are left out, so the count and the indices cover only those
    // that can have an interface.
    if (AccessiblePartOf(*child).group == group && child->widget != nullptr) members.push_back(child.get());
  }
  return members;
}

QAccessibleInterface* AccessibleParentOf(const QWidget* control) {
  const HWND__* window = OwnWindowOfWidget(control);
  // A widget without a window record of its own has no stored group, so it hangs under its Qt
  // parent widget.
  if (window == nullptr) {
    return control != nullptr ? QAccessible::queryAccessibleInterface(control->parentWidget()) : nullptr;
  }
  const HWND__* group = AccessiblePartOf(*window).group;
  return InterfaceOf(group != nullptr ? group : window->parent);
}

QAccessibleInterface* CreateAccessibleDialog(QWidget* dialog) { return new AccessibleDialog(dialog); }

// A column's header labels the column, which a screen reader then does not read as loose text of the dialog; the
// controls keep the names they were given.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleControl::relations(
    QAccessible::Relation match) const {
  auto relations = QAccessibleWidget::relations(match);
  const HWND__* window = OwnWindowOfWidget(widget());
  if (window != nullptr && AccessiblePartOf(*window).heads != nullptr && (match & QAccessible::Labelled) != 0) {
    // The relation is added only if the headed control still yields an interface, so callers get
    // no null entry.
    if (QAccessibleInterface* column = InterfaceOf(Live(AccessiblePartOf(*window).heads))) relations.append({column, QAccessible::Labelled});
  }
  return relations;
}

QAccessibleInterface* CreateAccessibleGroupBox(QGroupBox* box) { return new AccessibleGroupBox(box); }

QAccessibleInterface* CreateAccessibleClient(QWidget* control) {
  return new AccessibleControl(control, QAccessible::Client);
}

}  // namespace platform
