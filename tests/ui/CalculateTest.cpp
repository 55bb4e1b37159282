// The Calculate command: its checks and messages in their order, both modes and the results display.
#include <string>
#include <vector>

#include "MainDialogFixture.h"

TEST_F(MainDialogTest, RecordingTimeOfTheWorkedExample) {
  SetUpWorkedExampleChannel();
  struct Case {
    const char* disk;
    const char* recTime;  // both blanks stay, also beside empty parts
  };
  const Case cases[] = {
      {"500", "1 month(s) 18 day(s) 15.2 hour(s)"},
      {"250", " 24 day(s) 7.6 hour(s)"},
      {"5", "  11.7 hour(s)"},
      {"0", "  "},
      {"1000", "3 month(s) 7 day(s) 6.4 hour(s)"},
      {"11", " 1 day(s) 1.7 hour(s)"},             // 1.07 days: the days part is the whole of it
      {"20", " 1 day(s) 22.7 hour(s)"},            // 1.95 days: truncated, not rounded
      {"320", "1 month(s) 1 day(s) 3.0 hour(s)"},  // 31 days and 1.289 GB: exactly one day after the month
      {"360", "1 month(s) 5 day(s) 0.4 hour(s)"},  // 35 days and 0.165 GB: under an hour, still shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.disk);
    CalculateRecTime(c.disk);
    EXPECT_EQ(Driver().Text(IDC_RESULT_PER_DAY), "10.28 GBytes");
    EXPECT_EQ(Driver().Text(IDC_RESULT_RECTIME), c.recTime);
    EXPECT_EQ(Driver().Text(IDC_RESULT_HDDSIZE), "");
  }
  EXPECT_TRUE(m_boxes.entries.empty());
}

// Exactly 1.00 GBytes a day on the last camera, under NTSC and then under PAL: whole days leave a zero hour
// part, which is not shown, and months and days below one are not shown either.
TEST_F(MainDialogTest, RecordingTimeWithAZeroHourPart) {
  struct Case {
    const char* disk;
    const char* recTime;
  };
  const Case cases[] = {
      {"1", " 1 day(s) "},
      {"30", " 30 day(s) "},  // 30.0 days are not yet a month
      {"31", "1 month(s) 1 day(s) "},
      {"59", "1 month(s) 29 day(s) "},
      {"60", "2 month(s)  "},
  };
  for (const int format : {IDC_NTSC, IDC_PAL}) {
    SCOPED_TRACE(format == IDC_PAL ? "PAL" : "NTSC");
    Driver().Click(format);
    SetUpOneGigabyteADay(16);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.disk);
      CalculateRecTime(c.disk);
      EXPECT_EQ(Driver().Text(IDC_RESULT_PER_DAY), "1.00 GBytes");
      EXPECT_EQ(Driver().Text(IDC_RESULT_RECTIME), c.recTime);
    }
  }
  EXPECT_TRUE(m_boxes.entries.empty());
}

// All sixteen at the largest picture, "Highest", 24H, at their share: under NTSC 7 fps, 50323 x 7 / 1000 =
// 352 KB/s, 24 x 352 x 3600 / 1000 = 30412 MB, 486.592 GBytes for sixteen; under PAL 6 fps, 64817 x 6 / 1000 =
// 388 KB/s, 33523 MB, 536.368 GBytes. A disk of less than a day shows hours only, also under one hour, and
// down to 0.0 hours: only exactly 0 hides them.
TEST_F(MainDialogTest, RecordingTimeUnderOneHour) {
  struct Case {
    const char* disk;
    const char* recTime;
  };
  struct Format {
    const char* name;
    int radio;
    const char* perDay;
    std::vector<Case> cases;
  };
  const Format formats[] = {
      {"NTSC", IDC_NTSC, "486.59 GBytes", {{"1", "  0.0 hour(s)"}, {"12", "  0.6 hour(s)"}}},  // 0.049, 0.592
      {"PAL", IDC_PAL, "536.37 GBytes", {{"1", "  0.0 hour(s)"}, {"10", "  0.4 hour(s)"}}},    // 0.045, 0.447
  };
  for (const Format& f : formats) {
    SCOPED_TRACE(f.name);
    Driver().Click(f.radio);
    Driver().SelectItem(IDC_ALL_RESOLUTION, 2);
    Driver().SelectItem(IDC_ALL_RECTIME, 23);
    Driver().DragSlider(IDC_ALL_FRAME_SLIDER, Driver().SliderMax(IDC_ALL_FRAME_SLIDER));
    for (const Case& c : f.cases) {
      SCOPED_TRACE(c.disk);
      CalculateRecTime(c.disk);
      EXPECT_EQ(Driver().Text(IDC_RESULT_PER_DAY), f.perDay);
      EXPECT_EQ(Driver().Text(IDC_RESULT_RECTIME), c.recTime);
    }
  }
  EXPECT_TRUE(m_boxes.entries.empty());
}

TEST_F(MainDialogTest, RequiredSizeOfTheWorkedExample) {
  SetUpWorkedExampleChannel();
  Driver().Click(IDC_MODE_HDDSIZE);
  struct Case {
    const char* months;
    const char* days;
    const char* required;
  };
  const Case cases[] = {
      {"1", "15", "462.65 GBytes"},  // 462.64500000000004
      {"", "10", "102.81 GBytes"},
      {"2", "", "616.86 GBytes"},
      {"0", "0", "0.00 GBytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.months) + "/" + c.days);
    Driver().TypeText(IDC_MONTHS, c.months);
    Driver().TypeText(IDC_DAYS, c.days);
    Driver().Click(IDC_CALCULATE);
    EXPECT_EQ(Driver().Text(IDC_RESULT_PER_DAY), "10.28 GBytes");
    EXPECT_EQ(Driver().Text(IDC_RESULT_RECTIME), "");
    EXPECT_EQ(Driver().Text(IDC_RESULT_HDDSIZE), c.required);
  }
  EXPECT_TRUE(m_boxes.entries.empty());
}

TEST_F(MainDialogTest, EachModeEmptiesTheOthersResult) {
  SetUpWorkedExampleChannel();
  CalculateRecTime("500");
  Driver().Click(IDC_MODE_HDDSIZE);
  Driver().TypeText(IDC_DAYS, "3");
  Driver().Click(IDC_CALCULATE);
  EXPECT_EQ(Driver().Text(IDC_RESULT_RECTIME), "");
  EXPECT_EQ(Driver().Text(IDC_RESULT_HDDSIZE), "30.84 GBytes");

  Driver().Click(IDC_MODE_RECTIME);
  Driver().Click(IDC_CALCULATE);
  EXPECT_EQ(Driver().Text(IDC_RESULT_RECTIME), "1 month(s) 18 day(s) 15.2 hour(s)");
  EXPECT_EQ(Driver().Text(IDC_RESULT_HDDSIZE), "");
}

TEST_F(MainDialogTest, ModeButtonsEnableTheirEditsOnly) {
  Driver().Click(IDC_MODE_HDDSIZE);
  EXPECT_FALSE(Driver().IsEnabled(IDC_HDD_SIZE));
  EXPECT_TRUE(Driver().IsEnabled(IDC_MONTHS));
  EXPECT_TRUE(Driver().IsEnabled(IDC_DAYS));
  EXPECT_FALSE(Driver().IsChecked(IDC_MODE_RECTIME));

  Driver().Click(IDC_MODE_RECTIME);
  EXPECT_TRUE(Driver().IsEnabled(IDC_HDD_SIZE));
  EXPECT_FALSE(Driver().IsEnabled(IDC_MONTHS));
  EXPECT_FALSE(Driver().IsEnabled(IDC_DAYS));
  EXPECT_FALSE(Driver().IsChecked(IDC_MODE_HDDSIZE));
  EXPECT_TRUE(Driver().IsChecked(IDC_NTSC));  // each radio group is its own set
}

TEST_F(MainDialogTest, CalculateRefusesMissingInputInItsOrder) {
  struct Case {
    const char* name;
    bool noCamera;
    int mode;  // 0 none
    const char* disk;
    const char* expected;
  };
  const Case cases[] = {
      {"no camera, no mode", true, 0, "", "Please, Select at least one camera!!!"},
      {"no camera, mode and size", true, IDC_MODE_RECTIME, "500", "Please, Select at least one camera!!!"},
      {"no mode, whatever the edits hold", false, 0, "500", "Please, select calculation mode."},
      {"rec time without a size", false, IDC_MODE_RECTIME, "", "Please, insert Hdd Size."},
      {"hdd size without a period", false, IDC_MODE_HDDSIZE, "500", "Please, insert month or day."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandaloneMainDialog main;
    ASSERT_TRUE(main.created);
    DialogDriver& driver = *main.driver;
    if (c.noCamera) {
      for (int n = 1; n <= 16; ++n) driver.Click(Row(IDC_USE_1, n));
    }
    if (c.mode != 0) driver.Click(c.mode);
    driver.TypeText(IDC_HDD_SIZE, c.disk);

    driver.Click(IDC_CALCULATE);

    ASSERT_EQ(main.boxes.entries.size(), 1u);
    EXPECT_EQ(main.boxes.entries[0].text, c.expected);
    EXPECT_EQ(main.boxes.entries[0].caption, "Velmora");
    EXPECT_EQ(main.boxes.entries[0].type, MB_OK);
    for (const int id : {IDC_RESULT_PER_DAY, IDC_RESULT_RECTIME, IDC_RESULT_HDDSIZE}) EXPECT_EQ(driver.Text(id), "");
  }
}

TEST_F(MainDialogTest, ARefusedCalculationLeavesTheResults) {
  SetUpWorkedExampleChannel();
  CalculateRecTime("500");
  Driver().TypeText(IDC_HDD_SIZE, "");
  Driver().PressKey(IDC_HDD_SIZE, VK_BACK);
  Driver().Click(IDC_CALCULATE);
  ASSERT_EQ(m_boxes.entries.size(), 1u);
  EXPECT_EQ(m_boxes.entries[0].text, "Please, insert Hdd Size.");
  EXPECT_EQ(Driver().Text(IDC_RESULT_PER_DAY), "10.28 GBytes");
  EXPECT_EQ(Driver().Text(IDC_RESULT_RECTIME), "1 month(s) 18 day(s) 15.2 hour(s)");
}

TEST_F(MainDialogTest, EnterRunsTheCalculation) {
  SetUpWorkedExampleChannel();
  Driver().Click(IDC_MODE_RECTIME);
  Driver().TypeText(IDC_HDD_SIZE, "500");
  Driver().PressKey(IDC_HDD_SIZE, VK_RETURN);
  EXPECT_EQ(Driver().Text(IDC_RESULT_PER_DAY), "10.28 GBytes");
  EXPECT_EQ(Driver().Text(IDC_RESULT_RECTIME), "1 month(s) 18 day(s) 15.2 hour(s)");
}
