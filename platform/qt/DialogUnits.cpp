// Dialog font choice and the conversion of dialog units to pixels (MapDialogUnits among them).
#include "platform/qt/DialogUnits.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <cstdint>

#include "platform/port/WindowSystem.h"
#include "platform/qt/Window.h"

namespace platform {

QFont DialogFont(const DialogTemplate& dialogTemplate) {
  const std::string& name = dialogTemplate.fontName;
  const bool shellFont =
      name.empty() || EqualsIgnoreCase(name, "MS Shell Dlg") || EqualsIgnoreCase(name, "MS Shell Dlg 2");
  QFont font = shellFont ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(QString::fromStdString(name));
  if (dialogTemplate.fontPointSize > 0) font.setPointSize(dialogTemplate.fontPointSize);
  if (dialogTemplate.fontWeight >= 700) font.setBold(true);
  font.setItalic(dialogTemplate.fontItalic);
  return font;
}

BaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int width = metrics.horizontalAdvance(letters);
  // The average over 52 letters, rounded to the nearest pixel; the height a line of them takes, which at
  // some sizes is a pixel more than the font's rounded height.
  const int height = std::max(metrics.height(), metrics.size(Qt::TextSingleLine, letters).height());
  return BaseUnits{(width / 26 + 1) / 2, height};
}

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t half = (c > 0 ? c : -c) / 2;
  const bool negative = (product < 0) != (c < 0);
  const std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c > 0 ? c : -c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

QRect DluRectToPixels(int x, int y, int cx, int cy, BaseUnits base) {
  return QRect(DluToPixelsX(x, base), DluToPixelsY(y, base), DluToPixelsX(cx, base), DluToPixelsY(cy, base));
}

void MapDialogUnits(HWND hwnd, RECT& rect) {
  HWND__* dialog = Live(hwnd);
  if (dialog == nullptr) return;
  const BaseUnits base{dialog->Dialog().baseUnitX, dialog->Dialog().baseUnitY};
  rect.left = DluToPixelsX(rect.left, base);
  rect.right = DluToPixelsX(rect.right, base);
  rect.top = DluToPixelsY(rect.top, base);
  rect.bottom = DluToPixelsY(rect.bottom, base);
}

}  // namespace platform
