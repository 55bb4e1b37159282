// Reads a window's icon from its widget, as the window system gets it.
#include "platform/testing/WindowIcon.h"

#include <QIcon>
#include <QWidget>
#include <algorithm>

#include "platform/testing/DriverSupport.h"

namespace platform::testing {
namespace {

// A window without a widget gives a null icon, which the callers turn into an empty size list and
// colour 0.
QIcon IconOf(const CWnd& window) {
  const QWidget* widget = detail::WidgetOf(window);
  return widget != nullptr ? widget->windowIcon() : QIcon();
}

}  // namespace

std::vector<int> WindowIconSizes(const CWnd& window) {
  std::vector<int> sizes;
  for (const QSize& size : IconOf(window).availableSizes()) {
    if (size.width() == size.height()) sizes.push_back(size.width());
  }
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

unsigned WindowIconCentre(const CWnd& window, int size) {
  const QIcon icon = IconOf(window);
  if (icon.isNull()) return 0;
  // The pixmap may come out smaller than asked for, so the middle is taken from the image's own
  // width and height. The mask then drops alpha: 0xFF102030 becomes 0x102030.
  const QImage image = icon.pixmap(size, size).toImage();
  return static_cast<unsigned>(image.pixel(image.width() / 2, image.height() / 2)) & 0xFFFFFFu;
}

}  // namespace platform::testing
