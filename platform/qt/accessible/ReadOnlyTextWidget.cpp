// Where the characters of a read-only text lie on the screen, for a screen reader's review of what is shown.
#include "platform/qt/accessible/ReadOnlyTextWidget.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace platform {

// Character positions are measured afresh from the shown string, the font and the text area.
// LineRect places the whole line in widget coordinates, and the two queries add prefix widths to
// it, one mapping to the screen and the other from it, so they agree on where a character lies.
QRect ReadOnlyTextWidget::LineRect(const QString& shown) const {
  const QFontMetrics metrics(widget()->font());
  const QSize size(metrics.horizontalAdvance(shown), metrics.height());
  return QStyle::alignedRect(widget()->layoutDirection(), TextAlignment(), size, TextArea());
}

QRect ReadOnlyTextWidget::characterRect(int offset) const {
  const QString shown = Shown();
  if (offset < 0 || offset >= shown.size()) return QRect();
  const QFontMetrics metrics(widget()->font());
  const QRect line = LineRect(shown);
  const int left = metrics.horizontalAdvance(shown.left(offset));
  const int right = metrics.horizontalAdvance(shown.left(offset + 1));
  const QPoint topLeft = widget()->mapToGlobal(QPoint(line.left() + left, line.top()));
  // Prefix widths of 7 and 15 give a character 8 wide, starting 7 into the line. The minimum of 1
  // keeps a character without advance from getting an empty rectangle.
  return QRect(topLeft, QSize(std::max(1, right - left), line.height()));
}

int ReadOnlyTextWidget::offsetAtPoint(const QPoint& point) const {
  const QString shown = Shown();
  const QRect line = LineRect(shown);
  const QPoint local = widget()->mapFromGlobal(point);
  if (!line.contains(local)) return -1;
  const QFontMetrics metrics(widget()->font());
  for (int offset = 0; offset < shown.size(); ++offset) {
    // The first character whose right edge lies beyond the point is the hit: with edges at 7, 15
    // and 21, a point 10 into the line gives offset 1.
    if (local.x() < line.left() + metrics.horizontalAdvance(shown.left(offset + 1))) return offset;
  }
  return -1;
}

}  // namespace platform
