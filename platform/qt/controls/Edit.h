// The edit kind: the validator that holds typing to its digits and its limit, also in a combo box's field, and the
// tips of what it refuses.
#pragma once

#include <QLineEdit>
#include <QValidator>
#include <QtGlobal>

#include "platform/WinTypes.h"

namespace platform {

struct WindowClass;

// What the tip of a refused input says: a character other than a digit in a digits-only edit, or a key or paste
// that would take the text past the edit's limit (%n, the limit).
inline constexpr char kNumbersOnlyTip[] = QT_TRANSLATE_NOOP("RefusedInputTip", "You can only type a number here.");
inline constexpr char kDigitLimitTip[] = QT_TRANSLATE_N_NOOP("RefusedInputTip", "You can type at most %n digits here.");
inline constexpr char kCharacterLimitTip[] =
    QT_TRANSLATE_N_NOOP("RefusedInputTip", "You can type at most %n characters here.");

// What a user may type into an edit: digits only (ES_NUMBER), at most `limit` characters
// (EM_LIMITTEXT, and CB_LIMITTEXT in a combo box's field). Applies to typing and pasting, never to text set by the
// program. A refused key or paste brings up the tip that says why, with the warning sound.
class EditValidator : public QValidator {
 public:
  EditValidator(QLineEdit* edit, bool digitsOnly);
  State validate(QString& input, int& pos) const override;
  void SetLimit(int limit) { m_limit = limit; }
  int Limit() const { return m_limit; }

 private:
  enum class Refusal { None, Character, Limit };
  QString TipText(Refusal refusal) const;

  bool m_digitsOnly;
  int m_limit;
  qsizetype m_shownLength = 0;
  mutable Refusal m_refusal = Refusal::None;  // why the last text validated was refused
};

// The validator of an edit, or of a combo box's field, that holds the user's typing to the limit.
EditValidator* ValidatorOf(const QLineEdit* edit);
// EM_LIMITTEXT and CB_LIMITTEXT: how many characters the user may type; 0 lifts the limit as far as it goes.
int TypingLimit(WPARAM wParam);

const WindowClass& EditClass();

}  // namespace platform
