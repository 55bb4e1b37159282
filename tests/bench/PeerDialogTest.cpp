// Tests that the start-up benchmarks' plain-Qt peer (bench/ui/SameControlsDialog.cpp) is the main dialog as the
// layer builds it: the same window size and font, and the same controls at the same places showing the same.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/ui/SameControlsDialog.h"
#include "platform/testing/DriverSupport.h"
#include "platform/testing/MessageBoxRecorder.h"
#include "ui/VelmoraDlg.h"
#include "ui/resource.h"

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

// The kind of control as the user tells it, whatever class makes it.
std::string Kind(const QWidget& control) {
  // The casts also accept derived classes, so a subclass on one side and the plain Qt class on the
  // other give the same word.
  if (qobject_cast<const QComboBox*>(&control) != nullptr) return "combo";
  if (qobject_cast<const QSlider*>(&control) != nullptr) return "slider";
  if (qobject_cast<const QPushButton*>(&control) != nullptr) return "button";
  if (qobject_cast<const QCheckBox*>(&control) != nullptr) return "check";
  if (qobject_cast<const QRadioButton*>(&control) != nullptr) return "radio";
  if (qobject_cast<const QLineEdit*>(&control) != nullptr) return "edit";
  if (qobject_cast<const QGroupBox*>(&control) != nullptr) return "group";
  if (qobject_cast<const QLabel*>(&control) != nullptr) return "label";
  // A control of no listed kind goes by its class name, which the test's table of expected counts
  // does not hold, so it fails there instead of passing unnoticed.
  return control.metaObject()->className();
}

// What the control shows: its text, entries, choice, position or state.
std::string Shown(const QWidget& control) {
  // Three entries with the second chosen read "[A|B|C] at 1"; a list without a choice ends in "at
  // -1".
  if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
    std::string entries;
    for (int i = 0; i < combo->count(); ++i) entries += (i > 0 ? "|" : "") + Utf8(combo->itemText(i));
    return "[" + entries + "] at " + std::to_string(combo->currentIndex());
  }
  if (const auto* slider = qobject_cast<const QSlider*>(&control)) {
    return std::to_string(slider->minimum()) + ".." + std::to_string(slider->maximum()) + " at " +
           std::to_string(slider->value()) + (slider->orientation() == Qt::Horizontal ? " across" : " upright");
  }
  // Push buttons must come before the QAbstractButton case below, which would match them too and
  // report the checked state instead of which button is the default.
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
    return "\"" + Utf8(button->text()) + "\"" + (button->isDefault() ? " default" : "");
  }
  // Check boxes and radio buttons land here, through the base class they share.
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    return "\"" + Utf8(button->text()) + "\"" + (button->isChecked() ? " checked" : "");
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return "\"" + Utf8(edit->text()) + "\"";
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return "\"" + Utf8(group->title()) + "\"";
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return "\"" + Utf8(label->text()) + "\"";
  return "";
}

// Gives one line such as 10,20 80x24 button "OK" default. Two controls are equal to the test only
// if this whole text is, so a shift of one pixel counts as a difference.
std::string Describe(const QWidget& control) {
  const QRect place = control.geometry();
  return std::to_string(place.x()) + "," + std::to_string(place.y()) + " " + std::to_string(place.width()) + "x" +
         std::to_string(place.height()) + " " + Kind(control) + " " + Shown(control);
}

// The window's controls, in one order whatever the order of creation and stacking.
std::vector<const QWidget*> Children(const QWidget& window) {
  std::vector<const QWidget*> children;
  // Only direct children count, so the inner widgets of a combo box are not taken for controls.
  // isVisibleTo asks whether a child would show if the window did; the peer is never shown here,
  // and isVisible would be false for its every child.
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisibleTo(&window)) children.push_back(child);
  }
  return children;
}

std::vector<std::string> Controls(const QWidget& window) {
  std::vector<std::string> controls;
  for (const QWidget* child : Children(window)) controls.push_back(Describe(*child));
  // set_difference needs both lists sorted the same way. The order is that of text, not of
  // position: "10,5" comes before "9,5".
  std::sort(controls.begin(), controls.end());
  return controls;
}

std::string Size(const QWidget& window) {
  return std::to_string(window.width()) + "x" + std::to_string(window.height());
}

// Each entry starts with a line break, so the list begins below the heading that the failure
// message prints.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// A font sized in pixels has no point size and reads "-1pt".
std::string Font(const QWidget& window) {
  return Utf8(window.font().family()) + " " + std::to_string(window.font().pointSize()) + "pt";
}

TEST(PeerDialog, HasTheMainDialogsSizeFontAndControls) {
  MessageBoxRecorder boxes;
  CVelmoraDlg dlg;
  // Create opens the dialog without a modal loop, so the test goes on and can read the widgets
  // while the window exists.
  ASSERT_TRUE(dlg.Create(IDD_MAIN_DIALOG));
  dlg.ShowWindow(SW_SHOW);
  const QWidget* layer = platform::testing::detail::WidgetOf(dlg);
  ASSERT_NE(layer, nullptr);

  const std::unique_ptr<QDialog> peer = MakeSameControlsDialog();
  EXPECT_EQ(Utf8(peer->windowTitle()), Utf8(layer->windowTitle()));
  EXPECT_EQ(Size(*peer), Size(*layer));
  EXPECT_EQ(Font(*peer), Font(*layer));

  const std::vector<std::string> peerControls = Controls(*peer);
  const std::vector<std::string> layerControls = Controls(*layer);
  // The differences first, so that a failure shows what to mend rather than two lists of 150.
  std::vector<std::string> onlyInPeer;
  std::vector<std::string> onlyInLayer;
  // Equal lines are matched one for one: two in the peer against one in the layer's dialog leave
  // one here. A control that merely moved appears in both results, once with each place.
  std::set_difference(peerControls.begin(), peerControls.end(), layerControls.begin(), layerControls.end(),
                      std::back_inserter(onlyInPeer));
  std::set_difference(layerControls.begin(), layerControls.end(), peerControls.begin(), peerControls.end(),
                      std::back_inserter(onlyInLayer));
  EXPECT_TRUE(onlyInPeer.empty()) << "only in the peer:" << Lines(onlyInPeer);
  EXPECT_TRUE(onlyInLayer.empty()) << "only in the layer's dialog:" << Lines(onlyInLayer);

  // The controls the comparison rests on, counted on the layer's dialog.
  std::map<std::string, int> kinds;
  for (const QWidget* control : Children(*layer)) ++kinds[Kind(*control)];
  // Two empty or equally incomplete lists would also compare equal; these counts, 150 controls in
  // all, rule that out. The maps must match entirely, so an additional kind fails as well.
  const std::map<std::string, int> expected = {{"button", 2}, {"check", 16}, {"combo", 51}, {"edit", 20},
                                               {"group", 5},  {"label", 35}, {"radio", 4},  {"slider", 17}};
  EXPECT_EQ(kinds, expected);
  // Comes last because the checks above still read the dialog's widgets.
  dlg.DestroyWindow();
}

}  // namespace
