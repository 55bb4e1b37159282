// A control that assistive technology reads as text it cannot change: a shown string behind Qt's text interface.
#pragma once

#include <QAccessibleWidget>
#include <QRect>
#include <QString>

#include "platform/qt/accessible/AccessibleTree.h"

namespace platform {

// The interface of a layer's control whose shown string is its text: a combo box's entry, an output's result.
class ReadOnlyTextWidget : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessibleInterface* parent() const override { return AccessibleParentOf(widget()); }

  // The caret stays at the start: the text is read, not edited. It is selected whole or not at all.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = ShownSelected() ? characterCount() : 0;
  }
  int selectionCount() const override { return ShownSelected() ? 1 : 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    const QString shown = Shown();
    if (endOffset < 0 || endOffset > shown.size()) endOffset = static_cast<int>(shown.size());
    return startOffset < 0 || startOffset >= endOffset ? QString() : shown.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  // On the screen as the widget draws the string: one line in its font, placed in its text area.
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
  }
  using QAccessibleWidget::text;

 protected:
  ReadOnlyTextWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
  virtual QString Shown() const = 0;
  virtual bool ShownSelected() const { return false; }
  // Where, in the widget, the string is drawn, and how it is aligned there.
  virtual QRect TextArea() const = 0;
  virtual Qt::Alignment TextAlignment() const = 0;

 private:
  // The drawn line of the string, in the widget's coordinates.
  QRect LineRect(const QString& shown) const;
};

}  // namespace platform
