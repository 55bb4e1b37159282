// Test fixture: the layer tests' dialog, created from one of its templates and driven through real input events.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LayerTestDialog.h"
#include "platform/testing/DialogDriver.h"

class LayerTest : public ::testing::Test {
 protected:
  // A fresh dialog from the template, shown, with what its creation logged forgotten.
  void Open(UINT templateId = IDD_CONTROLS) {
    driver.reset();
    dlg = std::make_unique<CLayerTestDlg>(templateId);
    ASSERT_TRUE(dlg->Create(templateId));
    driver = std::make_unique<DialogDriver>(*dlg);
    dlg->log.clear();
  }

  // What the dialog's code saw, paints left out; the OnCommand trace too unless asked for.
  std::vector<std::string> Handled(bool withOnCommand = false) const {
    std::vector<std::string> handled;
    for (const std::string& entry : dlg->log) {
      if (entry == "paint" || (!withOnCommand && entry.rfind("OnCommand", 0) == 0)) continue;
      handled.push_back(entry);
    }
    return handled;
  }

  std::unique_ptr<CLayerTestDlg> dlg;
  std::unique_ptr<DialogDriver> driver;
};
