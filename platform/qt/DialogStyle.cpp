// The dialogs' style: the desktop's, with plain drop-down lists and the same look in active and inactive windows.
#include "platform/qt/DialogStyle.h"

#include <QPalette>
#include <QProxyStyle>

namespace platform {
namespace {

class DialogStyle : public QProxyStyle {
 public:
  // A dialog's controls look the same whether its window is active or not, so activation repaints nothing. Done
  // to the palette the application starts from, which every widget then shares with its parent: the desktop
  // style then draws each look of a combo box or a trackbar once and copies it.
  void polish(QPalette& palette) override {
    QProxyStyle::polish(palette);
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto colorRole = static_cast<QPalette::ColorRole>(role);
      palette.setBrush(QPalette::Inactive, colorRole, palette.brush(QPalette::Active, colorRole));
    }
  }
  using QProxyStyle::polish;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // The dropped part is a plain list with a scroll bar below the field, not a menu over it.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

QStyle* CreateDialogStyle() { return new DialogStyle; }

}  // namespace platform
