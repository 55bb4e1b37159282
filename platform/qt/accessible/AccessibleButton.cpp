// Accessible interface of the layer's push buttons, check boxes and radio buttons: role, checks, actions, name.
#include "platform/qt/accessible/AccessibleButton.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/controls/Static.h"
#include "platform/qt/accessible/AccessibleTree.h"

namespace platform {
namespace {

// A radio button is one by its class: its checks within the group are the layer's, so it is never auto-exclusive.
QAccessible::Role RoleOf(const QAbstractButton* button) {
  if (qobject_cast<const QRadioButton*>(button) != nullptr) return QAccessible::RadioButton;
  if (button->isCheckable()) return QAccessible::CheckBox;
  return QAccessible::Button;
}

class AccessibleButton : public AccessibleControl {
 public:
  explicit AccessibleButton(QAbstractButton* button) : AccessibleControl(button, RoleOf(button)) {
    if (button->isCheckable()) addControllingSignal(QStringLiteral("toggled(bool)"));
  }

  QAccessible::Role role() const override { return RoleOf(Button()); }

  QAccessible::State state() const override {
    QAccessible::State state = AccessibleControl::state();
    const QAbstractButton* button = Button();
    state.checkable = button->isCheckable();
    state.checked = button->isChecked();
    const auto* box = qobject_cast<const QCheckBox*>(button);
    state.checkStateMixed = box != nullptr && box->checkState() == Qt::PartiallyChecked;
    state.pressed = button->isDown();
    if (const auto* push = qobject_cast<const QPushButton*>(button)) state.defaultButton = push->isDefault();
    return state;
  }

  // Named by its caption unless given a name; its mnemonic, or Enter for the default button, is its accelerator.
  QString text(QAccessible::Text kind) const override {
    QString text;
    if (kind == QAccessible::Name) {
      text = widget()->accessibleName();
      if (text.isEmpty()) text = StripMnemonics(Button()->text());
    } else if (kind == QAccessible::Accelerator) {
      const auto* push = qobject_cast<const QPushButton*>(Button());
      text = push != nullptr && push->isDefault() ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                                                  : QKeySequence::mnemonic(Button()->text()).toString(
                                                        QKeySequence::NativeText);
    }
    return text.isEmpty() ? AccessibleControl::text(kind) : text;
  }

  // A checkable button toggles, a push button presses; a disabled one does neither.
  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << (Button()->isCheckable() ? toggleAction() : pressAction());
    return names + AccessibleControl::actionNames();
  }
  void doAction(const QString& action) override {
    if (!widget()->isEnabled()) return;
    if (action == pressAction()) {
      Button()->animateClick();
    } else if (action == toggleAction()) {
      Button()->toggle();
    } else {
      AccessibleControl::doAction(action);
    }
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction()) return {Button()->shortcut().toString(QKeySequence::NativeText)};
    return {};
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

}  // namespace

QAccessibleInterface* CreateAccessibleButton(QAbstractButton* button) { return new AccessibleButton(button); }

}  // namespace platform
