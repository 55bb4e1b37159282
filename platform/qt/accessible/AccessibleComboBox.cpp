// Accessible interface of the layer's combo boxes: role, name, shown entry, list child and the action that opens it.
#include "platform/qt/accessible/AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "platform/qt/accessible/ReadOnlyTextWidget.h"

namespace platform {
namespace {

class AccessibleComboBox : public ReadOnlyTextWidget {
 public:
  explicit AccessibleComboBox(QComboBox* combo) : ReadOnlyTextWidget(combo, QAccessible::ComboBox) {}

  // The shown entry is the value and the text; the name stays the one the combo was given.
  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name: {
        const QString name = QAccessibleWidget::text(kind);
        return name.isEmpty() ? Shown() : name;
      }
      case QAccessible::Value:
        return Shown();
      default:
        return QAccessibleWidget::text(kind);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Combo()->view()->isVisible();
    state.editable = Combo()->isEditable();
    return state;
  }

  // The list, then the field of an editable one.
  int childCount() const override { return Combo()->isEditable() ? 2 : 1; }

  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(Combo()->view());
    if (index == 1 && Combo()->isEditable()) return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    return nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    if (child->object() == Combo()->view()) return 0;
    if (Combo()->isEditable() && child->object() == Combo()->lineEdit()) return 1;
    return -1;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      if (Combo()->view()->isVisible()) {
        Combo()->hidePopup();
      } else {
        Combo()->showPopup();
      }
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 protected:
  QString Shown() const override { return Combo()->currentText(); }
  // A closed list's field shows its entry highlighted while it has the focus.
  bool ShownSelected() const override {
    return !Combo()->isEditable() && Combo()->hasFocus() && !Combo()->view()->isVisible();
  }
  // The style's field of the entry; the entry is drawn at its left, centred in height.
  QRect TextArea() const override {
    QStyleOptionComboBox option;
    option.initFrom(Combo());
    option.editable = Combo()->isEditable();
    option.frame = Combo()->hasFrame();
    option.subControls = QStyle::SC_All;
    return Combo()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Combo());
  }
  Qt::Alignment TextAlignment() const override { return Qt::AlignLeft | Qt::AlignVCenter; }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

}  // namespace

QAccessibleInterface* CreateAccessibleComboBox(QComboBox* combo) { return new AccessibleComboBox(combo); }

void TellPickedEntry(QComboBox& combo, int index) {
  if (!QAccessible::isActive() || !combo.hasFocus() || combo.view()->isVisible()) return;
  const QString entry = combo.itemText(index);
  QAccessibleTextInsertEvent inserted(&combo, 0, entry);
  QAccessible::updateAccessibility(&inserted);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announced(&combo, entry);
  QAccessible::updateAccessibility(&announced);
#endif
}

}  // namespace platform
