// Reads a screenshot of one window on a plain background and checks its title bar's right end: a button is drawn
// there (the close button), and no other button beside it (neither maximize nor minimize). Says where the close
// button is, for a click on it. Given the place of a window (as the compositor tells it), checks that window's title
// bar, over whatever lies under it.
// Usage: velmora_title_bar_check SCREENSHOT BACKGROUND_RGB_HEX [LEFT TOP RIGHT BOTTOM]
// Exit status: 0 as it should be, 1 another button or no close button, 2 no window with a title bar drawn yet.
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

// A title bar is at most this high, and its buttons keep clear of the window's outer border.
constexpr int kTitleBand = 48;
constexpr int kBorderClearance = 4;
// How far a pixel's colour must lie from its row's own to be part of a drawing (red, green and blue apart, summed).
constexpr int kInk = 60;
// A button's drawing: its size, and how near the right end the right-most one stands.
constexpr int kSmallestButton = 6;
constexpr int kLargestButton = 40;
// A window's edge is a line at least this long; the pointer's drawing is shorter.
constexpr int kLeastWindowLine = 4 * kLargestButton;

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The window: the rows and columns that hold a line of it, so that the pointer, which the screenshot shows too, is
// not taken for part of it. Empty while the compositor draws no background around it (fading in, say).
QRect WindowOn(const QImage& image, QRgb background) {
  std::vector<int> rows(static_cast<std::size_t>(image.height()));
  std::vector<int> columns(static_cast<std::size_t>(image.width()));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == background) continue;
      ++rows[static_cast<std::size_t>(y)];
      ++columns[static_cast<std::size_t>(x)];
    }
  }
  const auto span = [](const std::vector<int>& counts) {
    const auto line = [](int count) { return count >= kLeastWindowLine; };
    const auto first = std::find_if(counts.begin(), counts.end(), line);
    const auto last = std::find_if(counts.rbegin(), counts.rend(), line);
    return std::pair{static_cast<int>(first - counts.begin()), static_cast<int>(counts.rend() - last) - 1};
  };
  const auto [top, bottom] = span(rows);
  const auto [left, right] = span(columns);
  const QRect window(QPoint(left, top), QPoint(right, bottom));
  if (window.isEmpty() || window == image.rect()) return {};
  return window;
}

// The colour that most pixels of the row have from `left` on: the title bar's own.
QRgb RowColour(const QImage& image, int y, int left, int right) {
  std::map<QRgb, int> counts;
  for (int x = left; x <= right; ++x) ++counts[image.pixel(x, y)];
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// The rows in which each column of the band holds a drawing: top and bottom, or an empty range.
struct Ink {
  int top = 0;
  int bottom = -1;
  bool any() const { return bottom >= top; }
};

std::vector<Ink> InkByColumn(const QImage& image, const QRect& band) {
  std::vector<Ink> columns(static_cast<std::size_t>(band.width()));
  for (int y = band.top(); y <= band.bottom(); ++y) {
    const QRgb own = RowColour(image, y, band.center().x(), band.right());
    for (int x = band.left(); x <= band.right(); ++x) {
      if (Distance(image.pixel(x, y), own) <= kInk) continue;
      Ink& ink = columns[static_cast<std::size_t>(x - band.left())];
      if (!ink.any()) ink.top = y;
      ink.bottom = y;
    }
  }
  return columns;
}

int Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 7) {
    std::fputs("usage: velmora_title_bar_check SCREENSHOT BACKGROUND_RGB_HEX [LEFT TOP RIGHT BOTTOM]\n", stderr);
    return 64;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return Fail("the screenshot cannot be read");
  const QRgb background = QColor(QLatin1Char('#') + QString::fromLatin1(argv[2])).rgb();
  const auto number = [argv](int place) { return std::atoi(argv[place]); };
  // The compositor's right and bottom lie just outside the window.
  const QRect window = argc == 7 ? QRect(QPoint(number(3), number(4)), QPoint(number(5) - 1, number(6) - 1))
                                 : WindowOn(image, background);
  if (window.width() < 4 * kLargestButton || window.height() < kTitleBand) return 2;

  QRect band = QRect(window.topLeft(), QSize(window.width(), kTitleBand))
                   .adjusted(kBorderClearance, kBorderClearance, -kBorderClearance, 0);
  // The title bar ends where the rows' own colour changes: the window's content starts there.
  const QRgb bar = RowColour(image, band.top(), band.center().x(), band.right());
  for (int y = band.top(); y <= band.bottom(); ++y) {
    if (RowColour(image, y, band.center().x(), band.right()) != bar) {
      band.setBottom(y - 1);
      break;
    }
  }
  const std::vector<Ink> columns = InkByColumn(image, band);
  const auto inked = [&columns](int column) { return columns[static_cast<std::size_t>(column)].any(); };

  // The right-most drawing, gaps of a pixel within it: the close button, columns closeLeft to closeRight.
  int closeRight = band.width() - 1;
  while (closeRight >= 0 && !inked(closeRight)) --closeRight;
  if (closeRight < 0) return 2;
  int closeLeft = closeRight;
  while (closeLeft > 0 && (inked(closeLeft - 1) || (closeLeft > 1 && inked(closeLeft - 2)))) --closeLeft;
  int top = band.bottom();
  int bottom = band.top();
  for (int column = closeLeft; column <= closeRight; ++column) {
    const Ink& ink = columns[static_cast<std::size_t>(column)];
    if (!ink.any()) continue;
    top = std::min(top, ink.top);
    bottom = std::max(bottom, ink.bottom);
  }
  const int width = closeRight - closeLeft + 1;
  const int height = bottom - top + 1;
  const int fromRight = band.width() - 1 - closeRight;
  std::printf("window %dx%d at %d,%d; right-most drawing of the title bar %dx%d, %d pixels from its right end\n",
              window.width(), window.height(), window.left(), window.top(), width, height, fromRight);
  const auto buttonSized = [](int size) { return size >= kSmallestButton && size <= kLargestButton; };
  if (!buttonSized(width) || !buttonSized(height) || fromRight > kLargestButton) {
    return Fail("no close button at the title bar's right end");
  }
  // Where a maximize or a minimize button would stand: within three button widths left of the close button.
  for (int column = std::max(0, closeLeft - 3 * width); column < closeLeft - 1; ++column) {
    if (inked(column)) {
      std::printf("another drawing %d pixels left of the close button\n", closeLeft - column);
      return Fail("the title bar shows another button beside the close button");
    }
  }
  std::printf("the title bar shows the close button alone, at %d,%d\n", band.left() + (closeLeft + closeRight) / 2,
              (top + bottom) / 2);
  return 0;
}
