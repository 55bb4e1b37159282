// The dialogs' style: a window keeps its look when it loses the focus, whatever inactive colours the desktop gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QMetaEnum>
#include <QPalette>
#include <QStyle>

namespace {

// A desktop palette whose inactive group differs from its active one in every role, as some desktops' do; the
// tests' own desktop (Fusion's palette) has the same colours in both, so it cannot show the style's part.
QPalette DesktopPaletteWithOtherInactiveColours() {
  QPalette palette;
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colorRole = static_cast<QPalette::ColorRole>(role);
    palette.setColor(QPalette::Active, colorRole, QColor::fromHsv(role * 15, 200, 200));
    palette.setColor(QPalette::Inactive, colorRole, QColor::fromHsv(role * 15, 40, 90));
  }
  return palette;
}

TEST(DialogStyleTest, InactiveWindowsTakeTheActiveColoursOfTheDesktopPalette) {
  const QPalette desktop = DesktopPaletteWithOtherInactiveColours();
  QPalette polished = desktop;
  // The application's style, as the layer set it when it created the application.
  QApplication::style()->polish(polished);
  const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
  const auto colour = [](const QPalette& palette, QPalette::ColorGroup group, int role) {
    return palette.color(group, static_cast<QPalette::ColorRole>(role)).name().toStdString();
  };
  // By key, not valueToKey(), whose argument's type differs between Qt releases.
  for (int key = 0; key < roles.keyCount(); ++key) {
    const int role = roles.value(key);
    if (role >= QPalette::NColorRoles) continue;
    EXPECT_EQ(colour(polished, QPalette::Active, role), colour(desktop, QPalette::Active, role)) << roles.key(key);
    EXPECT_EQ(colour(polished, QPalette::Inactive, role), colour(desktop, QPalette::Active, role)) << roles.key(key);
  }
}

}  // namespace
