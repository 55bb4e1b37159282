// Accessible interface of the layer's edits: the text a user can read and change, its caret, selection and places.
#include "platform/qt/accessible/AccessibleEdit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>
#include <limits>

#include "platform/qt/accessible/AccessibleTree.h"

namespace platform {
namespace {

class AccessibleEdit : public AccessibleControl,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleEdit(QLineEdit* edit) : AccessibleControl(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return AccessibleControl::interface_cast(type);
  }

  // The value is the text as it shows: a password as its mask, nothing where nothing is echoed.
  QString text(QAccessible::Text kind) const override {
    QString text;
    if (kind == QAccessible::Value) {
      switch (Edit()->echoMode()) {
        case QLineEdit::Normal:
          text = Edit()->text();
          break;
        case QLineEdit::NoEcho:
          break;
        default:
          text = QString(Edit()->text().size(), QLatin1Char('*'));
          break;
      }
    }
    if (text.isEmpty()) text = AccessibleControl::text(kind);
    if (text.isEmpty() && kind == QAccessible::Description) text = Edit()->placeholderText();
    return text;
  }
  // A value set from outside is what typing it would have given, or nothing.
  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind != QAccessible::Value) {
      AccessibleControl::setText(kind, text);
      return;
    }
    if (!Accepts(text)) return;
    Edit()->setText(text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = AccessibleControl::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !Edit()->isReadOnly();
    state.selectableText = true;
    state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
    state.selected = Edit()->hasSelectedText();
    return state;
  }

  // Text interface; a password reads as no text.
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  // The text is plain: one run without attributes.
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  QRect characterRect(int offset) const override {
    const QString shown = text(offset, offset + 1);
    if (shown.isEmpty()) return QRect();
    const QFontMetrics metrics(Edit()->font());
    const int left = TextLeft() + metrics.horizontalAdvance(Edit()->text().left(offset));
    const QRect line(left, (Edit()->height() - metrics.height()) / 2, metrics.horizontalAdvance(shown), metrics.height());
    return QRect(Edit()->mapToGlobal(line.topLeft()), line.size());
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  int offsetAtPoint(const QPoint& point) const override { return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point)); }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0) return;
    *startOffset = Edit()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(Edit()->selectedText().size());
  }
  // An end before the start, -1 as assistive technology sends it, reads to the end.
  QString text(int startOffset, int endOffset) const override {
    if (Edit()->echoMode() != QLineEdit::Normal) return QString();
    return Edit()->text().mid(startOffset, endOffset < startOffset ? -1 : endOffset - startOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    if (!Echoed(startOffset, endOffset)) return QString();
    return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundary, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    if (!Echoed(startOffset, endOffset)) return QString();
    return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundary, startOffset, endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    if (!Echoed(startOffset, endOffset)) return QString();
    return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundary, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Edit()->deselect();
  }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
  void scrollToSubstring(int startIndex, int endIndex) override {
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
  }

  // Editable text interface: a change is made as typing it would be, and only where typing is allowed.
  void deleteText(int startOffset, int endOffset) override {
    Change(Edit()->text().remove(startOffset, endOffset - startOffset));
  }
  void insertText(int offset, const QString& text) override { Change(Edit()->text().insert(offset, text)); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Change(Edit()->text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

  bool Accepts(QString text) const {
    if (Edit()->isReadOnly()) return false;
    int position = 0;
    return Edit()->validator() == nullptr || Edit()->validator()->validate(text, position) == QValidator::Acceptable;
  }
  void Change(const QString& text) {
    if (Accepts(text)) Edit()->setText(text);
  }
  bool Echoed(int* startOffset, int* endOffset) const {
    if (Edit()->echoMode() == QLineEdit::Normal) return true;
    *startOffset = *endOffset = -1;
    return false;
  }
  // -2 stands for the caret's place.
  int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }

  // Where the text starts in the widget, scrolled and aligned as it shows: the edit tells only which caret place
  // is nearest a point, so the first character's middle, where that place turns from 0 to 1, is searched for.
  int TextLeft() const {
    const QString text = Edit()->text();
    if (text.isEmpty()) return 0;
    const int y = Edit()->height() / 2;
    int low = -std::numeric_limits<short>::max();
    int high = std::numeric_limits<short>::max();
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (Edit()->cursorPositionAt(QPoint(middle, y)) >= 1) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return low - QFontMetrics(Edit()->font()).horizontalAdvance(text.left(1)) / 2;
  }
};

}  // namespace

QAccessibleInterface* CreateAccessibleEdit(QLineEdit* edit) { return new AccessibleEdit(edit); }

}  // namespace platform
