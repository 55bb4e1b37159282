// The window procedures of the controls and the default one of dialogs: what each message does.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/Wnd.h"
#include "platform/qt/ControlProc.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/DialogFit.h"
#include "platform/qt/Icons.h"
#include "platform/qt/Paint.h"
#include "platform/qt/SystemMenu.h"
#include "platform/qt/TextFit.h"
#include "platform/qt/Translation.h"
#include "platform/qt/Window.h"
#include "platform/qt/accessible/ProgramChange.h"

namespace platform {
namespace {

constexpr int kDefaultEditLimit = 32767;

const char* TextArgument(LPARAM lParam) { return reinterpret_cast<const char*>(lParam); }

// EM_LIMITTEXT and CB_LIMITTEXT: how many characters the user may type; 0 lifts the limit as far as it goes.
int TypingLimit(WPARAM wParam) {
  return wParam == 0 ? std::numeric_limits<int>::max()
                     : static_cast<int>(std::min<WPARAM>(wParam, std::numeric_limits<int>::max()));
}

// The validator of an edit, or of a combo box's field, that holds the user's typing to the limit.
EditValidator* ValidatorOf(const QLineEdit* edit) {
  return edit == nullptr ? nullptr : const_cast<EditValidator*>(dynamic_cast<const EditValidator*>(edit->validator()));
}

// WM_GETTEXT and CB_GETLBTEXT: the UTF-8 bytes and a terminating NUL, cut to the buffer if it has a size.
LRESULT CopyOut(const QString& text, LPARAM buffer, std::size_t capacity) {
  auto* out = reinterpret_cast<char*>(buffer);
  if (out == nullptr || capacity == 0) return 0;
  const QByteArray bytes = text.toUtf8();
  const std::size_t length = std::min(static_cast<std::size_t>(bytes.size()), capacity - 1);
  std::memcpy(out, bytes.constData(), length);
  out[length] = '\0';
  return static_cast<LRESULT>(length);
}

LRESULT Utf8Length(const QString& text) { return static_cast<LRESULT>(text.toUtf8().size()); }

bool HasMnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return true;
    ++i;
  }
  return false;
}

// A static's mnemonic moves the focus to the next control after it that can take the focus.
QWidget* MnemonicTarget(const HWND__* label) {
  const auto& children = label->parent->children;
  for (std::size_t i = label->index + 1; i < children.size(); ++i) {
    const QWidget* widget = children[i]->widget.data();
    if (widget != nullptr && widget->focusPolicy() != Qt::NoFocus) return children[i]->widget.data();
  }
  return nullptr;
}

}  // namespace

void SetStaticText(HWND__* window, const QString& text) {
  window->text = text;
  auto* label = qobject_cast<QLabel*>(window->widget.data());
  if (label == nullptr) return;
  const bool literal = (window->style & SS_NOPREFIX) != 0;
  QWidget* mnemonicTarget = !literal && HasMnemonic(text) ? MnemonicTarget(window) : nullptr;
  // Without a mnemonic the label is still the buddy of the control it names, so that the control reports
  // it as its label; Qt then reads '&' as a mark, so a text shown as it stands has its '&' doubled.
  HWND__* named = Live(window->labels);
  QWidget* buddy = mnemonicTarget != nullptr ? mnemonicTarget : named != nullptr ? named->widget.data() : nullptr;
  const QString plain = ShownText(text, window->style);
  label->setBuddy(buddy);
  const QString display = buddy == nullptr            ? plain
                          : mnemonicTarget != nullptr ? text
                                                      : QString(plain).replace(QLatin1Char('&'), QLatin1String("&&"));
  if (IsOneLinePlace(*window, *label)) {
    ShowOneLineText(*label, display, plain);
  } else {
    label->setText(display);
  }
}

QString TextOf(const HWND__* window) {
  QWidget* widget = window->widget.data();
  switch (window->kind) {
    case WindowKind::Dialog:
      return widget->windowTitle();
    case WindowKind::PushButton:
    case WindowKind::CheckBox:
    case WindowKind::RadioButton:
      return static_cast<QAbstractButton*>(widget)->text();
    case WindowKind::GroupBox:
      return static_cast<QGroupBox*>(widget)->title();
    case WindowKind::Edit:
      return static_cast<QLineEdit*>(widget)->text();
    case WindowKind::ComboBox:
      return static_cast<ComboBoxWidget*>(widget)->List().CurrentText();
    case WindowKind::Static:
    case WindowKind::Icon:
      return window->text;
    case WindowKind::Trackbar:
    case WindowKind::Other:
      break;
  }
  return QString();
}

namespace {

// Replaces an editable combo's text or a list-only combo's selection, without any notification.
void SetComboText(HWND__* window, ComboBoxWidget* combo, const QString& text) {
  if (combo->isEditable()) {
    combo->setEditText(text);
    SelectTypedItem(window, text);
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

LRESULT SetText(HWND__* window, const QString& text) {
  QWidget* widget = window->widget.data();
  switch (window->kind) {
    case WindowKind::Dialog:
      widget->setWindowTitle(text);
      break;
    case WindowKind::PushButton:
    case WindowKind::CheckBox:
    case WindowKind::RadioButton:
      static_cast<QAbstractButton*>(widget)->setText(text);
      FitCaption(*window);
      break;
    case WindowKind::GroupBox:
      static_cast<QGroupBox*>(widget)->setTitle(text);
      break;
    case WindowKind::Edit:
      static_cast<QLineEdit*>(widget)->setText(text);
      break;
    case WindowKind::ComboBox:
      SetComboText(window, static_cast<ComboBoxWidget*>(widget), text);
      break;
    case WindowKind::Static:
      SetStaticText(window, text);
      break;
    case WindowKind::Icon:
      window->text = text;
      break;
    case WindowKind::Trackbar:
    case WindowKind::Other:
      break;
  }
  return TRUE;
}

bool TextMessage(HWND__* window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_SETTEXT) {
    result = SetText(window, FromUtf8(TextArgument(lParam)));
  } else if (message == WM_GETTEXT) {
    result = CopyOut(TextOf(window), lParam, static_cast<std::size_t>(wParam));
  } else if (message == WM_GETTEXTLENGTH) {
    result = Utf8Length(TextOf(window));
  } else {
    return false;
  }
  return true;
}

LRESULT ButtonProc(HWND__* window, UINT message, WPARAM wParam) {
  auto* button = static_cast<QAbstractButton*>(window->widget.data());
  auto* box = qobject_cast<QCheckBox*>(button);
  if (message == BM_GETCHECK) {
    if (box != nullptr) {
      const Qt::CheckState state = box->checkState();
      return state == Qt::Checked ? BST_CHECKED : state == Qt::PartiallyChecked ? BST_INDETERMINATE : BST_UNCHECKED;
    }
    return window->kind == WindowKind::RadioButton && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
  }
  if (message == BM_SETCHECK) {
    const auto check = static_cast<int>(wParam);
    if (box != nullptr) {
      box->setCheckState(check == BST_UNCHECKED                            ? Qt::Unchecked
                         : check == BST_INDETERMINATE && box->isTristate() ? Qt::PartiallyChecked
                                                                           : Qt::Checked);
    } else if (window->kind == WindowKind::RadioButton) {
      button->setChecked(check != BST_UNCHECKED);
    }
    return 0;
  }
  if (message == BM_CLICK) {
    button->click();
    return 0;
  }
  if (message == BM_GETSTATE) {
    LRESULT state = ButtonProc(window, BM_GETCHECK, 0);
    if (button->isDown()) state |= BST_PUSHED;
    if (button->hasFocus()) state |= BST_FOCUS;
    return state;
  }
  return 0;
}

LRESULT EditProc(HWND__* window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* edit = static_cast<QLineEdit*>(window->widget.data());
  EditValidator* validator = ValidatorOf(edit);
  if (message == EM_LIMITTEXT) {
    if (validator != nullptr) validator->SetLimit(TypingLimit(wParam));
    return 0;
  }
  if (message == EM_GETLIMITTEXT) {
    return validator != nullptr && validator->Limit() != std::numeric_limits<int>::max() ? validator->Limit()
                                                                                         : kDefaultEditLimit;
  }
  if (message == EM_SETSEL) {
    const auto start = static_cast<int>(static_cast<INT_PTR>(wParam));
    const auto end = static_cast<int>(lParam);
    if (start < 0) {
      edit->deselect();
    } else {
      const int last = end < 0 ? static_cast<int>(edit->text().size()) : end;
      edit->setSelection(start, last - start);
    }
    return 0;
  }
  return 0;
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
  auto* combo = static_cast<ComboBoxWidget*>(window->widget.data());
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

LRESULT TrackbarProc(HWND__* window, UINT message, LPARAM lParam) {
  auto* trackbar = static_cast<TrackbarWidget*>(window->widget.data());
  const auto value = static_cast<int>(lParam);
  switch (message) {
    case TBM_GETPOS:
      return trackbar->value();
    case TBM_GETRANGEMIN:
      return trackbar->minimum();
    case TBM_GETRANGEMAX:
      return trackbar->maximum();
    case TBM_SETPOS:
      // QSlider clamps into the range, as the trackbar does.
      trackbar->setValue(value);
      return 0;
    case TBM_SETRANGE:
      trackbar->SetRangeKeepingPage(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                                    static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))));
      return 0;
    case TBM_SETRANGEMIN:
      trackbar->SetRangeKeepingPage(value, std::max(value, trackbar->maximum()));
      return 0;
    case TBM_SETRANGEMAX:
      trackbar->SetRangeKeepingPage(std::min(value, trackbar->minimum()), value);
      return 0;
    case TBM_GETPAGESIZE:
      return trackbar->pageStep();
    case TBM_SETPAGESIZE: {
      const int previous = trackbar->pageStep();
      trackbar->SetPageSize(value);
      return previous;
    }
    default:
      return 0;
  }
}

}  // namespace

QString StripMnemonics(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

void FitCaption(HWND__& window) {
  if (window.kind != WindowKind::CheckBox && window.kind != WindowKind::RadioButton) return;
  auto* button = static_cast<QAbstractButton*>(window.widget.data());
  if (button == nullptr || button->text().isEmpty() || window.templateRect.isEmpty()) return;
  // A caption wider than its place, in this font, makes the box wider rather than cut off.
  QRect place = ShownPlace(window, window.templateRect);
  place.setWidth(qMax(place.width(), button->sizeHint().width()));
  button->setGeometry(place);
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

LRESULT ControlProc(HWND__* window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window == nullptr || window->widget == nullptr) return 0;
  const ProgramChange change(window, message);
  LRESULT result = 0;
  if (TextMessage(window, message, wParam, lParam, result)) return result;
  switch (window->kind) {
    case WindowKind::PushButton:
    case WindowKind::CheckBox:
    case WindowKind::RadioButton:
      return ButtonProc(window, message, wParam);
    case WindowKind::Edit:
      return EditProc(window, message, wParam, lParam);
    case WindowKind::ComboBox:
      return ComboProc(window, message, wParam, lParam);
    case WindowKind::Trackbar:
      return TrackbarProc(window, message, lParam);
    case WindowKind::Dialog:
      return DialogProc(window, message, wParam, lParam);
    case WindowKind::GroupBox:
    case WindowKind::Static:
    case WindowKind::Icon:
    case WindowKind::Other:
      break;
  }
  return 0;
}

QString ShownText(const QString& text, DWORD style) { return (style & SS_NOPREFIX) != 0 ? text : StripMnemonics(text); }

LRESULT DialogProc(HWND__* dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (dialog == nullptr || dialog->widget == nullptr) return 0;
  QWidget* widget = dialog->widget.data();
  LRESULT result = 0;
  if (TextMessage(dialog, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_SETICON: {
      HICON& slot = wParam == ICON_BIG ? dialog->bigIcon : dialog->smallIcon;
      HICON previous = slot;
      slot = reinterpret_cast<HICON>(lParam);
      ApplyWindowIcons(*dialog);
      return reinterpret_cast<LRESULT>(previous);
    }
    case WM_SYSCOMMAND:
      switch (static_cast<UINT>(wParam) & 0xFFF0u) {
        case SC_CLOSE:
          return ::SendMessage(dialog, WM_CLOSE, 0, 0);
        case SC_MOVE:
          // The window manager moves the window; it follows the pointer or the arrow keys from here.
          if (QWindow* handle = widget->windowHandle()) handle->startSystemMove();
          break;
        case SC_SIZE:
          if (QWindow* handle = widget->windowHandle()) handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
          break;
        case SC_MINIMIZE:
          widget->showMinimized();
          break;
        case SC_MAXIMIZE:
          widget->showMaximized();
          break;
        case SC_RESTORE:
          widget->showNormal();
          break;
        case SC_KEYMENU:
          ShowSystemMenuFromKeyboard(dialog);
          break;
        default:
          break;
      }
      return 0;
    case WM_CLOSE: {
      // A dialog closes as its Cancel command; a disabled Cancel button keeps it open.
      HWND__* cancel = nullptr;
      for (const auto& child : dialog->children) {
        if (child->id == IDCANCEL) cancel = child.get();
      }
      if (cancel != nullptr && !cancel->widget->isEnabled()) return 0;
      ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), static_cast<WORD>(BN_CLICKED)),
                    reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case WM_ICONERASEBKGND:
      EraseBackground(reinterpret_cast<HDC>(wParam));
      return TRUE;
    default:
      return 0;
  }
}

}  // namespace platform
