// The dialog in the user's language: names on the accessibility bus, the About box, the menu, the messages and
// Qt's own texts; the same figures in every language, and every text fitting its place.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "MainDialogFixture.h"
#include "TextFitChecks.h"
#include "platform/qt/Translation.h"
#include "platform/testing/AccessibilityProbe.h"

namespace {

struct Expected {
  std::string title, useName, frameName, qualityName, allHours, hddSize, quality, rate;
  std::string aboutTitle, aboutOk, aboutItem, moveItem, message, qtOk, qtCopy;
  std::string numbersTip, sevenDigitsTip;
};

const Expected kGerman = {
    "Velmora", "Kamera 3 aktiv", "Kamera 3 Bildrate", "Kamera 3 Qualität", "Alle Aufnahmestunden", "HDD-Größe:",
    "Normal", "1 Monat(e) 18 Tag(e) 15.2 Stunde(n)", "Über Velmora", "OK", "&Über Velmora …", "Ver&schieben",
    "Bitte geben Sie die Festplattengröße ein.", "OK", "&Kopieren", "Hier können Sie nur eine Zahl eingeben.",
    "Hier können Sie höchstens 7 Ziffern eingeben."};

// German whose formats of the months and the hours, and of the daily size, convert otherwise than the originals:
// those parts keep their originals, 10.28 GBytes among them.
Expected WithConversionsChanged(Expected german) {
  german.rate = "1 month(s) 18 Tag(e) 15.2 hour(s)";
  return german;
}

// What each run's language shows; "original" is every run without a catalogue (C, POSIX, English).
const std::map<std::string, Expected> kLanguages = {
    {"original",
     {"Velmora", "Camera 3 in use", "Camera 3 frame rate", "Camera 3 quality", "All recording hours", "HDD Size :",
      "Normal", "1 month(s) 18 day(s) 15.2 hour(s)", "Velmora 정보", "확인", "Velmora 정보(&A)...", "&Move",
      "Please, insert Hdd Size.", "OK", "&Copy", "You can only type a number here.",
      "You can type at most 7 digits here."}},
    {"ko",
     {"Velmora", "카메라 3 사용", "카메라 3 프레임 속도", "카메라 3 화질", "전체 녹화 시간", "HDD 용량 :", "보통",
      "1개월 18일 15.2시간", "Velmora 정보", "확인", "Velmora 정보(&A)...", "이동(&M)",
      "HDD 용량을 입력하십시오.", "확인", "복사(&C)", "여기에는 숫자만 입력할 수 있습니다.",
      "여기에는 최대 7자리까지 입력할 수 있습니다."}},
    {"de", kGerman},
    {"de-conversions-changed", WithConversionsChanged(kGerman)},
};

// A run with catalogues of its own reads them instead of the program's.
const bool kCataloguesSet = [] {
  if (const char* folder = std::getenv("VELMORA_TEST_CATALOGUES")) {
    platform::SetTranslationFolder(QString::fromLocal8Bit(folder));
  }
  return true;
}();

const Expected& Language() {
  const char* name = std::getenv("VELMORA_TEST_LANGUAGE");
  return kLanguages.at(name != nullptr ? name : "original");
}

class LanguageTest : public MainDialogTest {
 protected:
  std::string Name(int id) { return platform::testing::DescribeAccessible(*m_dlg.GetDlgItem(id)).name; }
};

TEST_F(LanguageTest, ControlsAreNamedInTheUsersLanguage) {
  const Expected& language = Language();
  EXPECT_EQ(Driver().Text(0), language.title);
  EXPECT_EQ(Name(Row(IDC_USE_1, 3)), language.useName);
  EXPECT_EQ(Name(Row(IDC_FRAME_SLIDER_1, 3)), language.frameName);
  EXPECT_EQ(Name(Row(IDC_QUALITY_1, 3)), language.qualityName);
  EXPECT_EQ(Name(IDC_ALL_RECTIME), language.allHours);
  EXPECT_EQ(Name(IDC_HDD_SIZE), language.hddSize);
}

TEST_F(LanguageTest, WorkedExampleGivesTheSameFiguresInEveryLanguage) {
  SetUpWorkedExampleChannel();
  EXPECT_EQ(Driver().Text(IDC_QUALITY_1), Language().quality);
  CalculateRecTime("500");
  EXPECT_EQ(Driver().Text(IDC_RESULT_PER_DAY), "10.28 GBytes");
  EXPECT_EQ(Driver().Text(IDC_RESULT_RECTIME), Language().rate);
}

TEST_F(LanguageTest, MenuAboutBoxAndMessagesSpeakTheUsersLanguage) {
  const std::vector<std::string> items = Driver().SystemMenuTexts();
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items.front(), Language().moveItem);
  EXPECT_EQ(items.back(), Language().aboutItem);

  bool shown = false;
  OnNextModal([&](DialogDriver& about) {
    shown = true;
    EXPECT_EQ(about.Text(0), Language().aboutTitle);
    EXPECT_EQ(about.Text(IDOK), Language().aboutOk);
    ExpectTextsFitAndKeepClear(about);
    about.Click(IDOK);
  });
  ASSERT_TRUE(Driver().ChooseSystemMenuItem(IDM_ABOUTBOX));
  EXPECT_TRUE(shown);

  Driver().Click(IDC_MODE_RECTIME);
  Driver().Click(IDC_CALCULATE);
  ASSERT_EQ(m_boxes.entries.size(), 1u);
  EXPECT_EQ(m_boxes.entries[0].text, Language().message);
}

// The disk size takes seven digits: a letter and an eighth digit are refused with a tip that says why, whole on the
// screen.
TEST_F(LanguageTest, TheTipsOfARefusedInputSpeakTheUsersLanguage) {
  struct Case {
    const char* name;
    const char* typed;
    const std::string& tip;
  };
  const Case cases[] = {
      {"a letter", "5x", Language().numbersTip},
      {"an eighth digit", "12345678", Language().sevenDigitsTip},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Driver().TypeText(IDC_HDD_SIZE, c.typed));
    const DialogView::Tip tip = Driver().ShownTip();
    EXPECT_EQ(tip.text, c.tip);
    EXPECT_TRUE(Inside(tip.onScreen, Driver().WorkArea()));
  }
}

// In the program's language, so that no window mixes two: a message box's button and an edit's menu.
TEST_F(LanguageTest, QtsOwnTextsComeFromItsCatalogue) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK").toStdString(), Language().qtOk);
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy").toStdString(), Language().qtCopy);
}

TEST_F(LanguageTest, EveryTextFitsItsPlace) { ExpectTextsFitAndKeepClear(Driver()); }

}  // namespace
