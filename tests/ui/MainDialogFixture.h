// Test fixture: the real main dialog, created from its template and driven through real input events.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/testing/DialogDriver.h"
#include "platform/testing/MessageBoxRecorder.h"
#include "ui/VelmoraDlg.h"
#include "ui/resource.h"

// Lets a test look at the settings table the dialog owns, to show what reached the model and when.
class TestableVelmoraDlg : public CVelmoraDlg {
 public:
  const CCameraTable* Table() const { return m_pCameraTable; }
};

// A main dialog of a test's own, for tables of cases that each need a fresh one or end it.
struct StandaloneMainDialog {
  StandaloneMainDialog() : created(dlg.Create(IDD_MAIN_DIALOG)) {
    dlg.ShowWindow(SW_SHOW);
    driver = std::make_unique<DialogDriver>(dlg);
  }
  ~StandaloneMainDialog() { dlg.DestroyWindow(); }
  StandaloneMainDialog(const StandaloneMainDialog&) = delete;
  StandaloneMainDialog& operator=(const StandaloneMainDialog&) = delete;

  TestableVelmoraDlg dlg;
  bool created;
  MessageBoxRecorder boxes;
  std::unique_ptr<DialogDriver> driver;
};

class MainDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dlg.Create(IDD_MAIN_DIALOG));
    m_dlg.ShowWindow(SW_SHOW);
    m_driver = std::make_unique<DialogDriver>(m_dlg);
  }

  DialogDriver& Driver() { return *m_driver; }
  const CCameraTable& Table() const { return *m_dlg.Table(); }

  static int Row(int base, int row) { return base + row - 1; }

  // Leaves only the given row in use, whichever rows were in use before.
  void UseOnlyRow(int row) {
    for (int n = 1; n <= 16; ++n) {
      if (Driver().IsChecked(Row(IDC_USE_1, n)) != (n == row)) Driver().Click(Row(IDC_USE_1, n));
    }
  }

  // The row's rate as the user sees it and as the calculation will take it: slider, edit and table agree.
  void ExpectRow(int row, int rate) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(Driver().SliderPos(Row(IDC_FRAME_SLIDER_1, row)), rate);
    EXPECT_EQ(Driver().Text(Row(IDC_FRAME_EDIT_1, row)), std::to_string(rate));
    EXPECT_EQ(Table().GetFrameRate(row - 1), rate);
  }

  // Every row at 704x240 but Camera 1 at 704x480, then the All slider to the top: the groups are
  // {1, 2, 3, 4}, weighing 4 + 2 + 2 + 2 = 10, and three groups of four at 704x240, weighing 8. So the
  // edge rows stand at different shares: Camera 1 at 120 / 10 = 12 and Camera 16 at 120 / 8 = 15 under
  // NTSC, 100 / 10 = 10 and 100 / 8 = 12 under PAL.
  void SetUpEdgeRowsAtDifferentShares() {
    Driver().SelectItem(IDC_ALL_RESOLUTION, 1);
    Driver().SelectItem(IDC_RESOLUTION_1, 2);
    Driver().DragSlider(IDC_ALL_FRAME_SLIDER, Driver().SliderMax(IDC_ALL_FRAME_SLIDER));
  }

  // Only `row` in use, "High", 2H, at 25 fps on 352x240 (NTSC) or 5 fps on 704x576 (PAL): either way
  // 139 KB/s and 2 x 139 x 3600 / 1000 = 1000 MB, exactly 1.00 GBytes a day. Call it in the format wanted.
  void SetUpOneGigabyteADay(int row) {
    const bool pal = Driver().IsChecked(IDC_PAL);
    UseOnlyRow(row);
    Driver().SelectItem(Row(IDC_QUALITY_1, row), 1);
    Driver().SelectItem(Row(IDC_RECTIME_1, row), 1);
    if (pal) Driver().SelectItem(Row(IDC_RESOLUTION_1, row), 2);
    Driver().DragSlider(Row(IDC_FRAME_SLIDER_1, row), pal ? 5 : 25);
  }

  // One channel at 352x240, "Normal", 30 fps, 24H: 10.281 GBytes a day.
  void SetUpWorkedExampleChannel() {
    UseOnlyRow(1);
    Driver().SelectItem(IDC_QUALITY_1, 2);
    Driver().SelectItem(IDC_RECTIME_1, 23);
    Driver().DragSlider(IDC_FRAME_SLIDER_1, 30);
  }

  void CalculateRecTime(const std::string& diskGb) {
    Driver().Click(IDC_MODE_RECTIME);
    Driver().TypeText(IDC_HDD_SIZE, diskGb);
    Driver().Click(IDC_CALCULATE);
  }

  TestableVelmoraDlg m_dlg;
  MessageBoxRecorder m_boxes;
  std::unique_ptr<DialogDriver> m_driver;
};
