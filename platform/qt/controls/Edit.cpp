// The edit kind: made from a template entry, what the user may type, and its window procedure.
#include "platform/qt/controls/Edit.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <utility>

#include "platform/Controls.h"
#include "platform/qt/RefusedInputTip.h"
#include "platform/qt/accessible/AccessibleEdit.h"
#include "platform/qt/controls/WindowClass.h"

namespace platform {

// Limits what the user types or pastes into a QLineEdit, and makes and drives the edit control
// built on one. Qt hands each proposed text to validate, which leaves its reason in m_refusal;
// when the line edit then reports the rejection, the slot connected here takes that reason and
// picks the tip. MakeEdit attaches the validator, and EditProc finds it again through ValidatorOf
// to change or report the limit. INT_MAX stands for "no limit" throughout.
EditValidator::EditValidator(QLineEdit* edit, bool digitsOnly)
    : QValidator(edit), m_digitsOnly(digitsOnly), m_limit(std::numeric_limits<int>::max()) {
  // The edit already holds the proposed text while it is validated, so the last text it showed is kept here.
  QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_shownLength = text.size(); });
  // The edit tells of a refusal while the user's refused change is still in it and marked modified; text the
  // program sets is never marked so.
  QObject::connect(edit, &QLineEdit::inputRejected, this, [this, edit] {
    // Taking the reason also clears it, so a rejection that validate did not cause shows no tip.
    const Refusal refusal = std::exchange(m_refusal, Refusal::None);
    if (refusal != Refusal::None && edit->isModified()) ShowRefusedInputTip(*edit, TipText(refusal));
  });
}

// Never returns Intermediate: a text is either refused at once or fully acceptable, the empty one
// included.
QValidator::State EditValidator::validate(QString& input, int&) const {
  m_refusal = Refusal::None;
  if (m_digitsOnly) {
    for (const QChar c : input) {
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
        m_refusal = Refusal::Character;
        return Invalid;
      }
    }
  }
  // A text longer than the limit (set by the program) may still be shortened by the user.
  if (input.size() > m_limit && input.size() > m_shownLength) {
    // With a limit of 5 and 8 characters shown, deleting one passes (7 is not above 8), but typing
    // a ninth is refused.
    m_refusal = Refusal::Limit;
    return Invalid;
  }
  return Acceptable;
}

// The context must match the one the texts are marked with in the header, or no translation is
// found. The limit fills in %n.
QString EditValidator::TipText(Refusal refusal) const {
  if (refusal == Refusal::Character) return QCoreApplication::translate("RefusedInputTip", kNumbersOnlyTip);
  return QCoreApplication::translate("RefusedInputTip", m_digitsOnly ? kDigitLimitTip : kCharacterLimitTip, nullptr,
                                     m_limit);
}

// Null for no edit, no validator or one of another type. QLineEdit gives out its validator as
// const, so the cast is needed to call SetLimit.
EditValidator* ValidatorOf(const QLineEdit* edit) {
  return edit == nullptr ? nullptr : const_cast<EditValidator*>(dynamic_cast<const EditValidator*>(edit->validator()));
}

// Clamped before narrowing, so 3000000000 becomes INT_MAX and not a negative limit.
int TypingLimit(WPARAM wParam) {
  return wParam == 0 ? std::numeric_limits<int>::max()
                     : static_cast<int>(std::min<WPARAM>(wParam, std::numeric_limits<int>::max()));
}

namespace {

// Only reported by EM_GETLIMITTEXT while no limit is set; typing is not held to it.
constexpr int kDefaultEditLimit = 32767;

QWidget* MakeEdit(HWND__& window, const ControlTemplate& control, QWidget* parent, BaseUnits) {
  auto* edit = NewControl<QLineEdit>(window, parent);
  // Set before the first text, so that m_shownLength counts that text too.
  edit->setValidator(new EditValidator(edit, Has(control.style, ES_NUMBER)));
  edit->setFrame(Has(control.style, WS_BORDER));
  edit->setReadOnly(Has(control.style, ES_READONLY));
  if (Has(control.style, ES_PASSWORD)) edit->setEchoMode(QLineEdit::Password);
  const DWORD align = control.style & (ES_CENTER | ES_RIGHT);
  // With both alignment bits set neither comparison holds, and the text goes left.
  edit->setAlignment(align == ES_CENTER ? Qt::AlignHCenter : align == ES_RIGHT ? Qt::AlignRight : Qt::AlignLeft);
  edit->setText(QString::fromStdString(control.text));
  // textEdited is not emitted by setText, so only the user's changes send EN_CHANGE.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { NotifyCommand(WindowOfWidget(edit), EN_CHANGE); });
  return edit;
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
      // A negative end means the end of the text: 0 and -1 on "hello" give setSelection(0, 5). An
      // end before the start gives a negative length, which selects backwards.
      const int last = end < 0 ? static_cast<int>(edit->text().size()) : end;
      edit->setSelection(start, last - start);
    }
    return 0;
  }
  return 0;
}

}  // namespace

const WindowClass& EditClass() {
  static constexpr WindowClass kClass{
      .kind = WindowKind::Edit,
      .accepts = [](const ControlTemplate& control) { return EqualsIgnoreCase(control.windowClass, "Edit"); },
      .make = MakeEdit,
      .proc = EditProc,
      .text = [](const HWND__& window) { return static_cast<QLineEdit*>(window.widget.data())->text(); },
      .setText = [](HWND__& window, const QString& text) { static_cast<QLineEdit*>(window.widget.data())->setText(text); },
      .wrapper = []() -> std::unique_ptr<CWnd> { return std::make_unique<CEdit>(); },
      .accessible = [](QWidget* widget, const HWND__&) { return CreateAccessibleEdit(static_cast<QLineEdit*>(widget)); },
      .changeTold = ChangeTold::Text,
      .takesFocus = true,
      .hasUnit = true,
  };
  return kClass;
}

}  // namespace platform
