// AccessibilityProbe: reads QAccessible's interface of a control and copies a text through real input events.
#include "platform/testing/AccessibilityProbe.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/qt/Window.h"
#include "platform/testing/DriverSupport.h"

namespace platform::testing {
namespace {

std::string RoleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::CheckBox:
      return "check box";
    case QAccessible::RadioButton:
      return "radio button";
    case QAccessible::Slider:
      return "slider";
    case QAccessible::EditableText:
      return "text";
    case QAccessible::ComboBox:
      return "combo box";
    case QAccessible::StaticText:
      return "label";
    case QAccessible::Button:
      return "push button";
    case QAccessible::Grouping:
      return "grouping";
    default:
      return "role " + std::to_string(static_cast<int>(role));
  }
}

}  // namespace

AccessibleFacts DescribeAccessible(const CWnd& control) {
  AccessibleFacts facts;
  QWidget* widget = detail::WidgetOf(control);
  QAccessibleInterface* iface = widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  if (iface == nullptr) return facts;
  facts.name = ToUtf8(iface->text(QAccessible::Name));
  facts.description = ToUtf8(iface->text(QAccessible::Description));
  facts.role = RoleName(iface->role());
  for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
    facts.labelledBy.push_back(ToUtf8(label->text(QAccessible::Name)));
  }
  return facts;
}

std::string SelectAndCopy(const CWnd& control) {
  QWidget* widget = detail::WidgetOf(control);
  if (widget == nullptr || widget->window()->windowHandle() == nullptr) return {};
  QWindow* window = widget->window()->windowHandle();
  const auto at = [&](int x) { return widget->mapTo(widget->window(), QPoint(x, widget->height() / 2)); };
  QApplication::clipboard()->clear();
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(0));
  QTest::mouseMove(window, at(widget->width() / 2));
  QTest::mouseMove(window, at(widget->width() - 1));
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(widget->width() - 1));
  QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
  return ToUtf8(QApplication::clipboard()->text());
}

}  // namespace platform::testing
