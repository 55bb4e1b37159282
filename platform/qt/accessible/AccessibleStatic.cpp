// Accessible interface of the layer's statics: a caption named by its text and labelling its buddy, or an icon.
#include "platform/qt/accessible/AccessibleStatic.h"

#include <QLabel>
#include <QPixmap>

#include "platform/qt/controls/Static.h"
#include "platform/qt/accessible/AccessibleTree.h"

namespace platform {
namespace {

// Role, name and image data are worked out from the QLabel at each query, so a label that gains or
// loses its pixmap changes between graphic and static text without needing a new interface. A
// label with a buddy also adds that control to the relations of its base, which is how a caption
// and the control it names are tied together.
QAccessible::Role RoleOf(const QLabel* label) {
  return label->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
}

class AccessibleStatic : public AccessibleControl, public QAccessibleImageInterface {
 public:
  explicit AccessibleStatic(QLabel* label) : AccessibleControl(label, RoleOf(label)) {}

  QAccessible::Role role() const override { return RoleOf(Label()); }
  QAccessible::State state() const override {
    QAccessible::State state = AccessibleControl::state();
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
    return AccessibleControl::interface_cast(type);
  }

  // Named by what it shows; a caption that names a control shows its mnemonic as a mark, not as a character.
  QString text(QAccessible::Text kind) const override {
    QString text;
    if (kind == QAccessible::Name) {
      text = widget()->accessibleName();
      // An accessible name set on the widget wins over the shown text. Only with a buddy is the
      // ampersand a mnemonic mark, so "&Width" is then read as "Width"; without one the text is
      // passed on unchanged.
      if (text.isEmpty()) text = Label()->buddy() != nullptr ? StripMnemonics(Label()->text()) : Label()->text();
    }
    // Kinds other than the name, and a label with no text such as an icon, are left to the base.
    return text.isEmpty() ? AccessibleControl::text(kind) : text;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto relations = AccessibleControl::relations(match);
    // The match is a set of flags, so it is tested by bit. The relation describes the other
    // object: the buddy is labelled by this one.
    if ((match & QAccessible::Labelled) != 0 && Label()->buddy() != nullptr) {
      if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(Label()->buddy())) {
        relations.append({buddy, QAccessible::Labelled});
      }
    }
    return relations;
  }

  QString imageDescription() const override { return widget()->toolTip(); }
  // Sizes are reported in layout units: a pixmap of 64 by 64 pixels with a device pixel ratio of 2
  // gives 32 by 32.
  QSize imageSize() const override { return Label()->pixmap().deviceIndependentSize().toSize(); }
  QPoint imagePosition() const override { return rect().topLeft(); }

 private:
  QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

}  // namespace

QAccessibleInterface* CreateAccessibleStatic(QLabel* label) { return new AccessibleStatic(label); }

}  // namespace platform
