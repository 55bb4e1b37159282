// How wide a dialog unit must be for the template's texts, and cutting texts too long for their place.
#include "platform/qt/TextFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "platform/WinTypes.h"
#include "platform/qt/ControlProc.h"
#include "platform/qt/controls/Static.h"
#include "platform/qt/Window.h"

namespace platform {
namespace {

bool IsTextStatic(const ControlTemplate& control) {
  if (!EqualsIgnoreCase(control.windowClass, "Static")) return false;
  const DWORD type = control.style & SS_TYPEMASK;
  return control.keyword != "ICON" && (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
}

// Pixels the control's caption needs on one line, 0 for a control whose caption is not fitted.
int NeededWidth(const ControlTemplate& control, const QFontMetrics& metrics, int lineHeight, BaseUnits base) {
  const QString text = QString::fromStdString(control.text);
  if (text.isEmpty()) return 0;
  if (IsTextStatic(control)) {
    // Multi-line places wrap their text instead.
    if (DluToPixelsY(control.cy, base) >= 2 * lineHeight) return 0;
    return metrics.horizontalAdvance(ShownText(text, control.style));
  }
  if (!EqualsIgnoreCase(control.windowClass, "Button")) return 0;
  const DWORD type = control.style & BS_TYPEMASK;
  const bool check = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
  const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
  if (!check && !radio) return 0;
  // As the check box and radio button widgets size themselves: indicator, spacing and the caption.
  QStyleOptionButton option;
  option.fontMetrics = metrics;
  option.text = text;
  const QSize textSize =
      QApplication::style()->itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, text).size();
  return QApplication::style()
      ->sizeFromContents(check ? QStyle::CT_CheckBox : QStyle::CT_RadioButton, &option, textSize, nullptr)
      .width();
}

}  // namespace

BaseUnits BaseUnitsFittingTexts(const DialogTemplate& dialogTemplate, const QFont& font) {
  BaseUnits base = BaseUnitsOf(font);
  const QFontMetrics metrics(font);
  for (const ControlTemplate& control : dialogTemplate.controls) {
    const int needed = NeededWidth(control, metrics, metrics.height(), base);
    if (needed <= 0 || control.cx <= 0) continue;
    // The smallest width of a unit at which MulDiv(cx, x, 4), rounded half up, reaches the needed pixels.
    const int x = (4 * needed - 2 + control.cx - 1) / control.cx;
    base.x = std::max(base.x, x);
  }
  return base;
}

bool IsOneLinePlace(const HWND__& window, const QLabel& label) {
  const QRect place = window.templateRect;
  return !place.isEmpty() && place.height() < 2 * label.fontMetrics().height();
}

void ShowOneLineText(QLabel& label, const QString& display, const QString& plain) {
  label.setWordWrap(false);
  const int room = label.contentsRect().width();
  const QFontMetrics metrics = label.fontMetrics();
  if (metrics.horizontalAdvance(plain) <= room) {
    label.setText(display);
    label.setToolTip(QString());
    label.setAccessibleName(QString());  // a screen reader reads the text itself
    return;
  }
  QString cut = metrics.elidedText(plain, Qt::ElideRight, room);
  // A label that names a control reads '&' as a mark.
  label.setText(label.buddy() != nullptr ? cut.replace(QLatin1Char('&'), QLatin1String("&&")) : cut);
  label.setToolTip(plain);
  label.setAccessibleName(plain);
}

}  // namespace platform
