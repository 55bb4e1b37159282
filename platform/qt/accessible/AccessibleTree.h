// The dialog and its group boxes as containers for assistive technology, and the base of the controls placed in them.
#pragma once

#include <QAccessibleWidget>
#include <vector>

#include "platform/WinTypes.h"

class QGroupBox;

namespace platform {

// Gives each control of the dialog its group: the innermost group box whose frame holds the control's centre.
// The windows stay children of the dialog; only assistive technology sees the groups. Run once the controls exist.
void GroupControls(HWND__& dialog);

// What a dialog or a group box holds for assistive technology, in creation order.
std::vector<HWND__*> GroupMembers(const HWND__& container);

// A control's parent for assistive technology: its group box, else its dialog.
QAccessibleInterface* AccessibleParentOf(const QWidget* control);

// The interface of a dialog's control as the layer describes it: Qt's public widget interface, placed in the
// control's group, and for the static that heads a grid column, labelling that column.
class AccessibleControl : public QAccessibleWidget {
 public:
  AccessibleControl(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}
  QAccessibleInterface* parent() const override { return AccessibleParentOf(widget()); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;
};

// The interface of a dialog: a dialog to assistive technology, holding its ungrouped controls and its groups.
QAccessibleInterface* CreateAccessibleDialog(QWidget* dialog);

// The interface of a group box: a grouping named by its title, holding the controls its frame holds.
QAccessibleInterface* CreateAccessibleGroupBox(QGroupBox* box);

// The interface of a control of no kind of its own: a plain client area in its group.
QAccessibleInterface* CreateAccessibleClient(QWidget* control);

}  // namespace platform
