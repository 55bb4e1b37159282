// The combo box kind: made from a template entry, its dropped list, its text and its window procedure.
#include "platform/qt/controls/ComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScreen>
#include <limits>

#include "platform/Controls.h"
#include "platform/qt/ControlProc.h"
#include "platform/qt/Translation.h"
#include "platform/qt/accessible/AccessibleComboBox.h"
#include "platform/qt/controls/Edit.h"
#include "platform/qt/controls/WindowClass.h"

namespace platform {

// Qt documents a QStandardItemModel as the combo box's own store of entries; setting another one costs each
// combo box some 0.2 million instructions at start, so only a Qt that made some other kind would get one.
ComboBoxWidget::ComboBoxWidget(QWidget* parent)
    : QComboBox(parent), m_entries(qobject_cast<QStandardItemModel*>(model())) {
  if (m_entries == nullptr) {
    m_entries = new QStandardItemModel(this);
    setModel(m_entries);
  }
  connect(this, &QComboBox::activated, this, [this](int index) { TellPickedEntry(*this, index); });
}

// A list Qt closed without hidePopup (its window gone, say) shows no longer: it is not dropped either.
bool ComboBoxWidget::Dropped() const { return m_dropped && view()->isVisible(); }

void ComboBoxWidget::hidePopup() {
  QComboBox::hidePopup();
  m_dropped = false;
  // The list shows its current entry when it opens; closed, it has none, so no entry claims the focus. Not
  // before the pick that closed it has been read from the list, which happens after the list is hidden.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!view()->isVisible() && view()->selectionModel() != nullptr) view()->selectionModel()->clearCurrentIndex();
      },
      Qt::QueuedConnection);
}

void ComboBoxWidget::showPopup() {
  // The visual-styles combo box shows at least this many entries before its list scrolls.
  constexpr int kMinVisibleEntries = 30;
  m_list.Flush();
  QComboBox::showPopup();
  m_dropped = true;
  QWidget* popup = view()->window();
  if (popup == window()) return;
  const int rowHeight = qMax(1, view()->sizeHintForRow(0));
  const int frame = popup->height() - view()->viewport()->height();
  // The template's height covers the field and the list below it; the list shows whole entries only.
  const int templateRows = m_droppedHeight > 0 ? (m_droppedHeight - height() - frame) / rowHeight : 0;
  int rows = qBound(1, qMax(templateRows, qMin(count(), kMinVisibleEntries)), qMax(1, count()));

  const QPoint below = mapToGlobal(QPoint(0, height()));
  const QPoint above = mapToGlobal(QPoint(0, 0));
  int top = below.y();
  if (const QScreen* screen = this->screen()) {
    // Below the field if the list fits there, else on the side with more room, cut to whole entries.
    const QRect area = screen->availableGeometry();
    const int roomBelow = area.bottom() + 1 - below.y();
    const int roomAbove = above.y() - area.top();
    const int needed = rows * rowHeight + frame;
    if (needed > roomBelow) {
      const int room = roomAbove > roomBelow ? roomAbove : roomBelow;
      rows = qBound(1, (room - frame) / rowHeight, rows);
      if (roomAbove > roomBelow) top = above.y() - (rows * rowHeight + frame);
    }
  }
  popup->setGeometry(below.x(), top, qMax(popup->width(), width()), rows * rowHeight + frame);
  if (currentIndex() >= 0) view()->scrollTo(model()->index(currentIndex(), modelColumn()));
}

void SelectTypedItem(HWND__* combo, const QString& text) {
  auto* box = qobject_cast<QComboBox*>(combo->widget.data());
  if (box == nullptr || !box->isEditable()) return;
  const int match = box->findText(text, Qt::MatchFixedString);
  if (match == box->currentIndex()) return;
  QLineEdit* edit = box->lineEdit();
  const int cursor = edit->cursorPosition();
  box->setCurrentIndex(match);
  // Selecting puts the entry's text into the field; the user's own text (and cursor) stays.
  box->setEditText(text);
  edit->setCursorPosition(cursor);
}

namespace {

ComboBoxWidget* Combo(const HWND__& window) { return static_cast<ComboBoxWidget*>(window.widget.data()); }

QWidget* MakeComboBox(HWND__& window, const ControlTemplate& control, QWidget* parent, BaseUnits) {
  auto* combo = NewControl<ComboBoxWidget>(window, parent);
  const DWORD type = control.style & CBS_DROPDOWNLIST;
  if (type == CBS_DROPDOWN || type == CBS_SIMPLE) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    QLineEdit* edit = combo->lineEdit();
    edit->setValidator(new EditValidator(edit, false));
    QObject::connect(edit, &QLineEdit::textEdited, combo, [combo](const QString& text) {
      HWND__* self = WindowOfWidget(combo);
      if (self == nullptr) return;
      SelectTypedItem(self, text);
      NotifyCommand(self, CBN_EDITCHANGE);
    });
  }
  QObject::connect(combo, &QComboBox::activated, combo,
                   [combo] { NotifyCommand(WindowOfWidget(combo), CBN_SELCHANGE); });
  return combo;
}

// Replaces an editable combo's text or a list-only combo's selection, without any notification.
void SetComboText(HWND__& window, const QString& text) {
  ComboBoxWidget* combo = Combo(window);
  if (combo->isEditable()) {
    combo->setEditText(text);
    SelectTypedItem(&window, text);
    return;
  }
  ComboList& list = combo->List();
  for (int i = 0; i < list.Count(); ++i) {
    if (QString::compare(list.Text(i), text, Qt::CaseInsensitive) == 0) {
      list.Select(i);
      return;
    }
  }
}

bool ValidItem(const ComboList& list, INT_PTR index) { return index >= 0 && index < list.Count(); }

int SortedPosition(const ComboList& list, const QString& text) {
  int pos = 0;
  while (pos < list.Count() && QString::compare(list.Text(pos), text, Qt::CaseInsensitive) <= 0) ++pos;
  return pos;
}

int FindPrefix(const ComboList& list, INT_PTR after, const QString& prefix) {
  const int count = list.Count();
  for (int step = 1; step <= count; ++step) {
    const int i = static_cast<int>((after < 0 ? step - 1 : after + step) % count);
    if (list.Text(i).startsWith(prefix, Qt::CaseInsensitive)) return i;
  }
  return CB_ERR;
}

LRESULT ComboProc(HWND__* window, UINT message, WPARAM wParam, LPARAM lParam) {
  ComboBoxWidget* combo = Combo(*window);
  ComboList& list = combo->List();
  const auto index = static_cast<INT_PTR>(wParam);
  switch (message) {
    case CB_GETCOUNT:
      return list.Count();
    case CB_GETCURSEL:
      return list.Current();
    case CB_SETCURSEL:
      // Out of range, -1 included, leaves the combo blank.
      if (!ValidItem(list, index)) {
        list.Select(-1);
        return CB_ERR;
      }
      list.Select(static_cast<int>(index));
      return index;
    case CB_INSERTSTRING: {
      const INT_PTR at = index == -1 ? list.Count() : index;
      if (at < 0 || at > list.Count()) return CB_ERR;
      list.Insert(static_cast<int>(at), TranslatedText(FromUtf8(TextArgument(lParam))));
      return at;
    }
    case CB_ADDSTRING: {
      const QString text = TranslatedText(FromUtf8(TextArgument(lParam)));
      const int at = (window->style & CBS_SORT) != 0 ? SortedPosition(list, text) : list.Count();
      list.Insert(at, text);
      return at;
    }
    case CB_DELETESTRING:
      if (!ValidItem(list, index)) return CB_ERR;
      list.Remove(static_cast<int>(index));
      return list.Count();
    case CB_RESETCONTENT:
      list.Clear();
      return CB_OKAY;
    case CB_GETITEMDATA:
      if (!ValidItem(list, index)) return CB_ERR;
      return static_cast<LRESULT>(list.Data(static_cast<int>(index)));
    case CB_SETITEMDATA:
      if (!ValidItem(list, index)) return CB_ERR;
      list.SetData(static_cast<int>(index), static_cast<qlonglong>(lParam));
      return CB_OKAY;
    case CB_GETLBTEXT:
      if (!ValidItem(list, index)) return CB_ERR;
      return CopyOut(list.Text(static_cast<int>(index)), lParam, std::numeric_limits<std::size_t>::max());
    case CB_GETLBTEXTLEN:
      if (!ValidItem(list, index)) return CB_ERR;
      return Utf8Length(list.Text(static_cast<int>(index)));
    case CB_FINDSTRING:
      return list.Count() == 0 ? CB_ERR : FindPrefix(list, index, FromUtf8(TextArgument(lParam)));
    case CB_SELECTSTRING: {
      const int found = list.Count() == 0 ? CB_ERR : FindPrefix(list, index, FromUtf8(TextArgument(lParam)));
      if (found != CB_ERR) list.Select(found);
      return found;
    }
    case CB_SHOWDROPDOWN:
      if (wParam != 0) {
        combo->showPopup();
      } else {
        combo->hidePopup();
      }
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return combo->Dropped() ? TRUE : FALSE;
    case CB_LIMITTEXT:
      // As an edit's limit: the user's typing is held to it, text the program sets is left whole.
      if (EditValidator* validator = ValidatorOf(combo->lineEdit())) validator->SetLimit(TypingLimit(wParam));
      return TRUE;
    default:
      return 0;
  }
}

}  // namespace

const WindowClass& ComboBoxClass() {
  static constexpr WindowClass kClass{
      .kind = WindowKind::ComboBox,
      .accepts = [](const ControlTemplate& control) { return EqualsIgnoreCase(control.windowClass, "ComboBox"); },
      .make = MakeComboBox,
      // The template gives the height with the list dropped; the field itself is as high as its font needs.
      .place =
          [](const ControlTemplate&, const QWidget& widget, QRect rect) {
            rect.setHeight(widget.sizeHint().height());
            return rect;
          },
      // Its list as high as the template says, in this font's units.
      .placed = [](HWND__& window, const ControlTemplate& control,
                   BaseUnits base) { Combo(window)->SetDroppedHeight(DluToPixelsY(control.cy, base)); },
      .proc = ComboProc,
      .text = [](const HWND__& window) { return Combo(window)->List().CurrentText(); },
      .setText = SetComboText,
      .wrapper = []() -> std::unique_ptr<CWnd> { return std::make_unique<CComboBox>(); },
      .accessible = [](QWidget* widget,
                       const HWND__&) { return CreateAccessibleComboBox(static_cast<QComboBox*>(widget)); },
      .changeTold = ChangeTold::ValueText,
      .takesFocus = true,
  };
  return kClass;
}

}  // namespace platform
