// The edit kind: the validator that holds typing to its digits and its limit, also in a combo box's field.
#pragma once

#include <QLineEdit>
#include <QValidator>

#include "platform/WinTypes.h"

namespace platform {

struct WindowClass;

// What a user may type into an edit: digits only (ES_NUMBER), at most `limit` characters
// (EM_LIMITTEXT, and CB_LIMITTEXT in a combo box's field). Applies to typing and pasting, never to text set by the
// program. A text refused for a character other than a digit brings up the tip that says so; one refused for its length
// only does not.
class EditValidator : public QValidator {
 public:
  EditValidator(QLineEdit* edit, bool digitsOnly);
  State validate(QString& input, int& pos) const override;
  void SetLimit(int limit) { m_limit = limit; }
  int Limit() const { return m_limit; }

 private:
  bool m_digitsOnly;
  int m_limit;
  qsizetype m_shownLength = 0;
  mutable bool m_refusedCharacter = false;  // the last text validated held a character other than a digit
};

// The validator of an edit, or of a combo box's field, that holds the user's typing to the limit.
EditValidator* ValidatorOf(const QLineEdit* edit);
// EM_LIMITTEXT and CB_LIMITTEXT: how many characters the user may type; 0 lifts the limit as far as it goes.
int TypingLimit(WPARAM wParam);

const WindowClass& EditClass();

}  // namespace platform
