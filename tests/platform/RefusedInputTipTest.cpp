// An edit that refuses what the user typed or pasted says why: a tip beside it, which takes no focus and goes again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <chrono>
#include <string>

#include "LayerTestFixture.h"
#include "platform/qt/RefusedInputTip.h"
#include "platform/qt/controls/Edit.h"
#include "platform/testing/DialogDriver.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

const std::string kTip = platform::kNumbersOnlyTip;

// When a window of the tooltip kind, as the tip's is, was last shown and then hidden: the moments its Show and Hide
// events came, so that a test times the tip from its showing, not from whenever TypeText returned.
class TipWindowEvents : public QObject {
 public:
  TipWindowEvents() { qApp->installEventFilter(this); }
  ~TipWindowEvents() override { qApp->removeEventFilter(this); }
  TipWindowEvents(const TipWindowEvents&) = delete;
  TipWindowEvents& operator=(const TipWindowEvents&) = delete;

  QWidget* window = nullptr;
  steady_clock::time_point shown{};
  steady_clock::time_point hidden{};

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || widget->windowType() != Qt::ToolTip) return false;
    if (event->type() == QEvent::Show) {
      window = widget;
      shown = steady_clock::now();
    } else if (event->type() == QEvent::Hide && widget == window) {
      hidden = steady_clock::now();
    }
    return false;
  }
};

class RefusedInputTipTest : public LayerTest {
 protected:
  void SetUp() override { Open(); }
  bool TipShown() const { return !driver->ShownTip().text.empty(); }
};

TEST_F(RefusedInputTipTest, ARefusedCharacterBringsTheTipBesideTheEditAndLeavesTheDigits) {
  struct Case {
    const char* name;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"decimal point", "0.", "0"},
      {"decimal comma", "0,", "0"},
      {"exponent", "1e", "1"},
      {"minus sign", "-", ""},
      {"space", "25 ", "25"},
  };
  for (const Case& c : cases) {
    Open();
    ASSERT_TRUE(driver->TypeText(IDC_NUMBER, c.typed)) << c.name;
    EXPECT_EQ(driver->Text(IDC_NUMBER), c.shown) << c.name;
    const DialogView::Tip tip = driver->ShownTip();
    EXPECT_EQ(tip.text, kTip) << c.name;
    // Just below the edit, overlapping it sideways.
    const RECT edit = driver->ControlRect(IDC_NUMBER);
    EXPECT_GE(tip.place.top, edit.bottom - 1) << c.name;
    EXPECT_LE(tip.place.top, edit.bottom + 4) << c.name;
    EXPECT_LT(tip.place.left, edit.right) << c.name;
    EXPECT_GT(tip.place.right, edit.left) << c.name;
  }
}

TEST_F(RefusedInputTipTest, TheTipTakesNeitherTheFocusNorTheActiveWindow) {
  ASSERT_TRUE(driver->TypeText(IDC_NUMBER, "7x"));
  const DialogView::Tip tip = driver->ShownTip();
  ASSERT_EQ(tip.text, kTip);
  EXPECT_FALSE(tip.active);
  EXPECT_EQ(driver->FocusId(), IDC_NUMBER);
  // Typing goes on into the edit.
  driver->PressKey(0, '8');
  EXPECT_EQ(driver->Text(IDC_NUMBER), "78");
}

TEST_F(RefusedInputTipTest, TheNextKeyTakesTheTipAwayAndStillDoesWhatItDoes) {
  struct Case {
    const char* name;
    int key;
    const char* shown;
    int focus;
  };
  const Case cases[] = {
      {"a digit", '5', "405", IDC_NUMBER},
      {"backspace", VK_BACK, "4", IDC_NUMBER},
      {"tab", VK_TAB, "40", IDC_TEXT},
  };
  for (const Case& c : cases) {
    Open();
    ASSERT_TRUE(driver->TypeText(IDC_NUMBER, "40."));
    ASSERT_TRUE(TipShown()) << c.name;
    driver->PressKey(0, c.key);
    EXPECT_FALSE(TipShown()) << c.name;
    EXPECT_EQ(driver->Text(IDC_NUMBER), c.shown) << c.name;
    EXPECT_EQ(driver->FocusId(), c.focus) << c.name;
  }
}

TEST_F(RefusedInputTipTest, EachRefusedCharacterBringsTheTipAgain) {
  ASSERT_TRUE(driver->TypeText(IDC_NUMBER, "1e3."));
  EXPECT_EQ(driver->Text(IDC_NUMBER), "13");
  EXPECT_TRUE(TipShown());
}

TEST_F(RefusedInputTipTest, AClickTakesTheTipAway) {
  ASSERT_TRUE(driver->TypeText(IDC_NUMBER, "3."));
  ASSERT_TRUE(TipShown());
  driver->Click(IDC_CHECK);
  EXPECT_FALSE(TipShown());
}

TEST_F(RefusedInputTipTest, TheTipGoesByItselfOnceItsTimeIsUp) {
  TipWindowEvents tipEvents;
  ASSERT_TRUE(driver->TypeText(IDC_NUMBER, "9,"));
  ASSERT_TRUE(TipShown());
  ASSERT_EQ(tipEvents.window, platform::ShownRefusedInputTip());
  const milliseconds time = platform::kRefusedInputTipTime;
  // The wait's deadline counts from the tip's showing too, however late TypeText came back.
  const auto deadline = tipEvents.shown + time + std::chrono::seconds(5);
  const auto left = std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now());
  ASSERT_TRUE(WaitFor([this] { return !TipShown(); }, static_cast<int>(left.count())));
  ASSERT_GT(tipEvents.hidden, tipEvents.shown);
  // Qt lets a coarse timer, as a QTimer is unless told otherwise, fire up to 5% early; its rounding to whole
  // milliseconds, how it works inside, may take one more.
  EXPECT_GE(tipEvents.hidden - tipEvents.shown, time - time / 20 - milliseconds(1));
  EXPECT_EQ(driver->FocusId(), IDC_NUMBER);
}

TEST_F(RefusedInputTipTest, APasteWithAnythingButDigitsIsRefusedWholeWithTheTip) {
  struct Case {
    const char* name;
    const char* pasted;
    const char* shown;
    bool tip;
  };
  const Case cases[] = {
      {"a decimal number", "250.5", "55", true},
      {"a number in exponent form", "1e3", "55", true},
      {"digits", "2505", "2505", false},
  };
  for (const Case& c : cases) {
    Open();
    dlg->GetDlgItem(IDC_NUMBER)->SetWindowText("55");
    ASSERT_TRUE(driver->PasteText(IDC_NUMBER, c.pasted)) << c.name;
    EXPECT_EQ(driver->Text(IDC_NUMBER), c.shown) << c.name;
    EXPECT_EQ(driver->ShownTip().text, c.tip ? kTip : "") << c.name;
  }
}

// A key or a paste that would take the text past the edit's limit is refused with the tip that gives the limit; one
// that keeps within it (over a selection, say) is taken without a tip.
TEST_F(RefusedInputTipTest, AKeyOrPastePastTheLimitIsRefusedWithTheTipThatGivesTheLimit) {
  enum Action { kTypeWhole, kPasteWhole, kKeyAtSelection, kPasteAtSelection };
  struct Case {
    const char* name;
    int id;
    UINT limitMessage;
    int limit;
    const char* text;  // set by the program first
    int selStart, selEnd;
    Action action;
    const char* input;  // typed or pasted; a key's character
    const char* shown;
    const char* tip;
  };
  const char* const kSevenDigits = "You can type at most 7 digits here.";
  const Case cases[] = {
      {"an eighth digit typed", IDC_NUMBER, EM_LIMITTEXT, 7, "1234567", 7, 7, kKeyAtSelection, "8", "1234567",
       kSevenDigits},
      {"eight digits typed", IDC_NUMBER, EM_LIMITTEXT, 7, "", 0, 0, kTypeWhole, "12345678", "1234567", kSevenDigits},
      {"eight digits pasted", IDC_NUMBER, EM_LIMITTEXT, 7, "55", 0, 0, kPasteWhole, "12345678", "55", kSevenDigits},
      {"digits pasted after the text, past the limit", IDC_NUMBER, EM_LIMITTEXT, 7, "12345", 5, 5, kPasteAtSelection,
       "678", "12345", kSevenDigits},
      {"a fourth digit typed at a limit of three", IDC_NUMBER, EM_LIMITTEXT, 3, "123", 3, 3, kKeyAtSelection, "4",
       "123", "You can type at most 3 digits here."},
      {"a letter at the limit is refused as a letter", IDC_NUMBER, EM_LIMITTEXT, 7, "1234567", 7, 7, kKeyAtSelection,
       "a", "1234567", platform::kNumbersOnlyTip},
      {"a pasted text that fits", IDC_NUMBER, EM_LIMITTEXT, 7, "55", 0, 0, kPasteWhole, "1234567", "1234567", ""},
      {"a digit typed over a selection at the limit", IDC_NUMBER, EM_LIMITTEXT, 7, "1234567", 6, 7, kKeyAtSelection,
       "9", "1234569", ""},
      {"digits pasted over a selection at the limit", IDC_NUMBER, EM_LIMITTEXT, 7, "1234567", 0, 2,
       kPasteAtSelection, "98", "9834567", ""},
      {"a character past the limit of an edit of any text", IDC_TEXT, EM_LIMITTEXT, 3, "abc", 3, 3, kKeyAtSelection,
       "d", "abc", "You can type at most 3 characters here."},
      {"a character past the limit of a combo box's field", IDC_EDITABLE, CB_LIMITTEXT, 3, "", 0, 0, kTypeWhole,
       "abcd", "abc", "You can type at most 3 characters here."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    CWnd* control = dlg->GetDlgItem(c.id);
    control->SendMessage(c.limitMessage, static_cast<WPARAM>(c.limit));
    control->SetWindowText(c.text);
    switch (c.action) {
      case kTypeWhole:
        ASSERT_TRUE(driver->TypeText(c.id, c.input));
        break;
      case kPasteWhole:
        ASSERT_TRUE(driver->PasteText(c.id, c.input));
        break;
      case kKeyAtSelection:
      case kPasteAtSelection:
        control->SendMessage(EM_SETSEL, static_cast<WPARAM>(c.selStart), c.selEnd);
        if (c.action == kKeyAtSelection) {
          driver->PressKey(c.id, c.input[0] >= 'a' ? c.input[0] - 'a' + 'A' : c.input[0]);
        } else {
          QGuiApplication::clipboard()->setText(QString::fromLatin1(c.input));
          driver->PressKey(c.id, 'V', DialogDriver::kControl);
        }
        break;
    }
    EXPECT_EQ(driver->Text(c.id), c.shown);
    EXPECT_EQ(driver->ShownTip().text, c.tip);
  }
}

// Relies on Qt's line edit inside: it tells of a refusal while the user's change is still in it, marked modified,
// and text the program sets is never so marked; this test and the first one fail the day that stops.
TEST_F(RefusedInputTipTest, NoTipWhereNothingTheUserDidWasRefused) {
  // The program's own text is never refused, neither for a character nor for its length.
  dlg->GetDlgItem(IDC_NUMBER)->SetWindowText("1e3");
  ProcessEvents();
  EXPECT_EQ(driver->Text(IDC_NUMBER), "1e3");
  EXPECT_FALSE(TipShown());
  static_cast<CEdit*>(dlg->GetDlgItem(IDC_NUMBER))->LimitText(2);
  dlg->GetDlgItem(IDC_NUMBER)->SetWindowText("12345");
  ProcessEvents();
  EXPECT_EQ(driver->Text(IDC_NUMBER), "12345");
  EXPECT_FALSE(TipShown());
  // An edit without the digits-only style takes any character.
  ASSERT_TRUE(driver->TypeText(IDC_TEXT, "0.5"));
  EXPECT_EQ(driver->Text(IDC_TEXT), "0.5");
  EXPECT_FALSE(TipShown());
}

}  // namespace
