// DialogDriver: real mouse, wheel and key events delivered at the controls' places.
#include "platform/testing/DialogDriver.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "platform/qt/KeyCodes.h"
#include "platform/qt/Window.h"
#include "platform/testing/DriverSupport.h"

namespace platform::testing {

using namespace detail;

namespace {

// The modifiers are independent bits, so kShift | kControl (3) yields both Qt flags, and a bit
// without a counterpart here is dropped.
Qt::KeyboardModifiers QtModifiers(unsigned modifiers) {
  Qt::KeyboardModifiers result;
  if ((modifiers & DialogDriver::kShift) != 0) result |= Qt::ShiftModifier;
  if ((modifiers & DialogDriver::kControl) != 0) result |= Qt::ControlModifier;
  if ((modifiers & DialogDriver::kAlt) != 0) result |= Qt::AltModifier;
  if ((modifiers & DialogDriver::kKeypad) != 0) result |= Qt::KeypadModifier;
  return result;
}

// QSlider keeps its own initStyleOption protected, so the option is rebuilt from public getters.
// The style computes groove and handle from these fields; one that differs from what the slider
// paints with would put the mouse events beside the handle.
QStyleOptionSlider SliderOption(const QSlider* slider) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.subControls = QStyle::SC_None;
  option.activeSubControls = QStyle::SC_None;
  option.orientation = slider->orientation();
  option.maximum = slider->maximum();
  option.minimum = slider->minimum();
  option.tickPosition = slider->tickPosition();
  option.tickInterval = slider->tickInterval();
  // A vertical slider has its maximum at the top unless its appearance is inverted, which the
  // style calls upside down; hence the negation for vertical ones.
  option.upsideDown =
      slider->orientation() == Qt::Horizontal ? slider->invertedAppearance() : !slider->invertedAppearance();
  option.direction = Qt::LeftToRight;
  // The position is where the handle stands, and it can differ from the value during a drag when
  // tracking is off.
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  option.singleStep = slider->singleStep();
  option.pageStep = slider->pageStep();
  if (slider->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  return option;
}

// The rectangle is in the slider's own coordinates; InWindow or MouseClick takes it from there.
QRect SliderPart(const QSlider* slider, QStyle::SubControl part) {
  const QStyleOptionSlider option = SliderOption(slider);
  return slider->style()->subControlRect(QStyle::CC_Slider, &option, part, slider);
}

// Centre of the handle when the trackbar stands at `value` (horizontal trackbars).
QPoint HandleCentreAt(const QSlider* slider, int value) {
  const QRect groove = SliderPart(slider, QStyle::SC_SliderGroove);
  const QRect handle = SliderPart(slider, QStyle::SC_SliderHandle);
  if (slider->orientation() == Qt::Horizontal) {
    // The handle's leading edge travels only the groove less the handle's own length. With a range
    // of 0 to 100, a groove 110 wide at x 0 and a handle 10 wide, the span is 100, so value 30
    // gives offset 30 and centre x 35. A value outside the range lands at the nearer end.
    const int span = groove.width() - handle.width();
    const int offset = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span);
    return QPoint(groove.x() + offset + handle.width() / 2, handle.center().y());
  }
  const int span = groove.height() - handle.height();
  // The final true counts from the bottom, as the maximum is at the top: with the same numbers,
  // value 30 gives offset 70 and centre y 75.
  const int offset = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span, true);
  return QPoint(handle.center().x(), groove.y() + offset + handle.height() / 2);
}

// A point of the channel beside the handle, on the side of the maximum or of the minimum.
QPoint ChannelPoint(const QSlider* slider, bool towardsMax) {
  const QRect groove = SliderPart(slider, QStyle::SC_SliderGroove);
  const QRect handle = SliderPart(slider, QStyle::SC_SliderHandle);
  QPoint at = handle.center();
  if (slider->orientation() == Qt::Horizontal) {
    // Halfway between the handle's edge and the groove's end on the wanted side. With a groove
    // from 0 to 109 and a handle from 35 to 44, the maximum's side gives 153 / 2 + 1 = 77 and the
    // minimum's 35 / 2 = 17. The handle must not already stand at that end, or there is no channel
    // left to hit.
    at.setX(towardsMax ? (handle.right() + groove.right()) / 2 + 1 : (groove.left() + handle.left()) / 2);
  } else {
    // Vertically the maximum's side is above the handle, so the two halves swap.
    at.setY(towardsMax ? (groove.top() + handle.top()) / 2 : (handle.bottom() + groove.bottom()) / 2 + 1);
  }
  return at;
}

// A missing menu is recorded as a test failure here, so callers only have to return on null.
QMenu* OpenSystemMenu(DialogDriver& driver) {
  driver.RightClick(0);
  QMenu* menu = OpenSystemMenuPopup();
  if (menu == nullptr) {
    ADD_FAILURE() << "no system menu came up on a right-click on the dialog's background";
    return nullptr;
  }
  return menu;
}

// Takes a null action as "nothing found" and closes the menu, so that a failed search does not
// leave a popup open over the next events. True means that the click was sent, not that the action
// was enabled.
bool ChooseAction(QMenu* menu, QAction* action) {
  if (action == nullptr) {
    CloseMenu(menu);
    return false;
  }
  const QPoint at = menu->actionGeometry(action).center();
  // The move comes first so that the menu has the action under the pointer as its current one, as
  // with a real mouse.
  QTest::mouseMove(menu->windowHandle(), at);
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  LetTheLoopTurn();
  return true;
}

// Asks the window for its focus widget rather than the application, so the answer holds even while
// the window is not active. A child with the focus counts too, as with a control that hands it to
// an inner editor.
bool HasFocusIn(QWidget* widget) {
  QWidget* focus = widget->window()->focusWidget();
  return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

}  // namespace

// Without a window the constructor records a failure and leaves the driver inert. Otherwise it
// returns only after waiting for the window to be exposed, since the input methods send their
// events to a native window that must exist by then.
DialogDriver::DialogDriver(CDialog& dialog) : DialogView(dialog) {
  QWidget* widget = WidgetOf(dialog);
  if (widget == nullptr) {
    ADD_FAILURE() << "DialogDriver on a dialog that has no window";
    return;
  }
  if (!widget->isVisible()) widget->show();
  widget->raise();
  widget->activateWindow();
  // On an X server the window manager maps the frame first, which two loaded cores can hold back for seconds.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(widget, 10000)) << "the dialog was never shown";
  // Events go to the window whether it is active or not; activation only makes the run look like a desktop's.
  if (!widget->isActiveWindow()) static_cast<void>(QTest::qWaitForWindowActive(widget, 500));
}

void DialogDriver::Click(int id) {
  if (QWidget* widget = ControlWidget(m_dialog, id)) MouseClick(widget, widget->rect().center(), Qt::LeftButton);
}

void DialogDriver::RightClick(int id) {
  if (id != 0) {
    if (QWidget* widget = ControlWidget(m_dialog, id)) MouseClick(widget, widget->rect().center(), Qt::RightButton);
    return;
  }
  QWidget* dialog = WidgetOf(m_dialog);
  if (dialog == nullptr) return;
  // A point of the background that no control covers (frames and texts let clicks through).
  for (int y = 2; y < dialog->height(); y += 3) {
    // The grid starts at 2 and steps by 3, row by row, and stops at the first free point. A dialog
    // of 300 by 200 needs at most 100 * 66 = 6600 probes; a strip of background thinner than the
    // step can be missed.
    for (int x = 2; x < dialog->width(); x += 3) {
      if (dialog->childAt(x, y) == nullptr) {
        MouseClick(dialog, QPoint(x, y), Qt::RightButton);
        return;
      }
    }
  }
  ADD_FAILURE() << "the dialog shows no background to click on";
}

// Works as a user would: opens the list, scrolls the entry into view and clicks it. The result
// tells whether the list was closed by the click; a hidden or disabled combo is refused before any
// event is sent.
bool DialogDriver::SelectItem(int id, int index) {
  auto* combo = ControlAs<QComboBox>(m_dialog, id);
  if (combo == nullptr || !combo->isVisible() || !combo->isEnabled()) return false;
  QWidget* popup = OpenListWithTheMouse(combo);
  if (popup == nullptr) return false;
  QAbstractItemView* view = combo->view();
  // The range is checked only once the list is open, so Escape has to close it again without a
  // choice.
  if (index < 0 || index >= combo->count()) {
    QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
    return false;
  }
  const QModelIndex item = combo->model()->index(index, combo->modelColumn());
  // Scrolling may show the list's scroll arrows and move it: look again until the entry is under the point.
  QPoint inView;
  for (int attempt = 0; attempt < 3; ++attempt) {
    view->scrollTo(item, attempt == 0 ? QAbstractItemView::PositionAtCenter : QAbstractItemView::PositionAtTop);
    // Pending layout and scroll events must run before the entry's rectangle is read, or it would
    // be the place from before the scroll.
    QApplication::processEvents();
    const QRect rect = view->visualRect(item);
    inView = rect.center();
    // Fully shown, or the hover would scroll the list under the pointer.
    if (view->indexAt(inView) == item && view->viewport()->rect().contains(rect)) break;
  }
  // The entry's place is in the viewport's coordinates, but the events go to the popup's window,
  // so it is mapped up to the popup.
  const QPoint at = view->viewport()->mapTo(popup, inView);
  // The pick's handler may destroy the dialog, list and all.
  const QPointer<QWidget> list = popup;
  QTest::mouseMove(popup->windowHandle(), at);
  QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  // Read right after the click, before the loop turns. A list that was destroyed with its dialog
  // counts as closed, and the guarded pointer turns null in that case.
  const bool closed = list == nullptr || !list->isVisible();
  LetTheLoopTurn();
  return closed;
}

// Both end points are computed before the press, because the handle's rectangle moves with the
// drag.
void DialogDriver::DragSlider(int id, int position) {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  if (slider == nullptr) return;
  QWindow* window = WindowOf(slider);
  const QPoint from = InWindow(slider, SliderPart(slider, QStyle::SC_SliderHandle).center());
  const QPoint to = InWindow(slider, HandleCentreAt(slider, position));
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
  constexpr int kSteps = 4;
  // Moves in four equal parts, so the slider sees a drag and not a jump: from x 35 to x 75 it
  // passes 45, 55 and 65 and ends on 75, where the release follows.
  for (int step = 1; step <= kSteps; ++step) QTest::mouseMove(window, from + (to - from) * step / kSteps);
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
  LetTheLoopTurn();
}

void DialogDriver::ClickSliderChannel(int id, bool towardsMax) {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  if (slider != nullptr) MouseClick(slider, ChannelPoint(slider, towardsMax), Qt::LeftButton);
}

void DialogDriver::ClickSliderAt(int id, int position, Button button) {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  if (slider == nullptr) return;
  const Qt::MouseButton qtButton = button == Button::kLeft     ? Qt::LeftButton
                                   : button == Button::kMiddle ? Qt::MiddleButton
                                                               : Qt::RightButton;
  MouseClick(slider, HandleCentreAt(slider, position), qtButton);
}

// Leaves the button down on return, so a ReleaseMouse must follow before other mouse input.
// Meanwhile DialogView::SliderHeld can observe the paging.
void DialogDriver::PressSliderChannel(int id, bool towardsMax) {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  if (slider == nullptr) return;
  QTest::mousePress(WindowOf(slider), Qt::LeftButton, Qt::NoModifier,
                    InWindow(slider, ChannelPoint(slider, towardsMax)));
  LetTheLoopTurn();
}

// Releases the left button at the control's centre, wherever it was pressed.
void DialogDriver::ReleaseMouse(int id) {
  QWidget* widget = ControlWidget(m_dialog, id);
  if (widget == nullptr) return;
  QTest::mouseRelease(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, InWindow(widget, widget->rect().center()));
  LetTheLoopTurn();
}

void DialogDriver::WheelSlider(int id, int steps) {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  if (slider == nullptr) return;
  // The events are sent straight to the slider, so the centre serves only as a plausible pointer
  // place.
  const QPointF local = slider->rect().center();
  // A wheel reports each notch as an event of its own, as a user's turn arrives.
  for (int notch = 0; notch < std::abs(steps); ++notch) {
    // 120 is Qt's angle delta for one notch of an ordinary wheel. Steps of -3 send three events of
    // -120 each, and 0 sends none. The pixel delta stays empty and there is no scroll phase, as
    // with a plain mouse.
    QWheelEvent wheel(local, slider->mapToGlobal(local), QPoint(), QPoint(0, steps > 0 ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    LetTheLoopTurn();
  }
}

void DialogDriver::ClickCloseBox() {
  QWidget* dialog = WidgetOf(m_dialog);
  if (dialog == nullptr) return;
  // Closing the native window lets the dialog's close event decide what happens, so the dialog may
  // still be open afterwards or may be gone; it is not touched again here.
  dialog->windowHandle()->close();
  LetTheLoopTurn();
}

bool DialogDriver::ChooseSystemMenuItem(const std::string& text) {
  const QString wanted = QString::fromStdString(text);
  return ChooseFromSystemMenu([&wanted](const QAction* action) {
    // A menu text may carry its shortcut after a tab: "&Close\tAlt+F4" is found both by the whole
    // text and by "&Close", but not by "Close".
    return action->text() == wanted || action->text().section(QLatin1Char('\t'), 0, 0) == wanted;
  });
}

bool DialogDriver::ChooseSystemMenuItem(UINT command) {
  // The command is the number kept in the action's data; an action without data reads as 0.
  return ChooseFromSystemMenu([command](const QAction* action) { return action->data().toUInt() == command; });
}

bool DialogDriver::ChooseFromSystemMenu(const std::function<bool(const QAction*)>& wanted) {
  QMenu* menu = OpenSystemMenu(*this);
  if (menu == nullptr) return false;
  const QList<QAction*> actions = menu->actions();
  // The first match in menu order wins. Separators are skipped before the predicate sees them, as
  // they have neither a text nor a command to choose.
  const auto chosen = std::find_if(actions.begin(), actions.end(), [&wanted](const QAction* action) {
    return !action->isSeparator() && wanted(action);
  });
  return ChooseAction(menu, chosen != actions.end() ? *chosen : nullptr);
}

std::vector<std::string> DialogDriver::SystemMenuTexts() {
  std::vector<std::string> texts;
  QMenu* menu = OpenSystemMenu(*this);
  if (menu == nullptr) return texts;
  for (QAction* action : menu->actions())
    texts.push_back(action->isSeparator() ? std::string() : ToUtf8(action->text()));
  // The texts are taken first and the menu closed afterwards, so the next call starts without a
  // popup.
  CloseMenu(menu);
  return texts;
}

DialogDriver::DroppedList DialogDriver::DropList(int id) {
  DroppedList dropped;
  auto* combo = ControlAs<QComboBox>(m_dialog, id);
  if (combo == nullptr) return dropped;
  QWidget* popup = OpenListWithTheMouse(combo);
  if (popup == nullptr) {
    ADD_FAILURE() << "the list of combo " << id << " did not open";
    return dropped;
  }
  QAbstractItemView* view = combo->view();
  QWidget* dialog = combo->window();
  // The popup is a window of its own, so its origin goes through screen coordinates to reach the
  // dialog's.
  dropped.rect = ToRect(QRect(dialog->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->size()));
  for (int row = 0; row < combo->count(); ++row) {
    // An entry counts only if its whole rectangle lies in the viewport; one that is half cut off
    // at the lower edge does not.
    if (view->viewport()->rect().contains(view->visualRect(combo->model()->index(row, combo->modelColumn())))) {
      ++dropped.wholeEntries;
    }
  }
  const QScreen* screen = combo->screen();
  // A top-level window's geometry is in screen coordinates, so it compares directly with the
  // available area.
  dropped.onScreen = screen != nullptr && screen->availableGeometry().contains(popup->geometry());
  // Escape closes the list without changing the selection, and only after everything has been
  // measured.
  QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
  LetTheLoopTurn();
  return dropped;
}

void DialogDriver::KeySelect(int id, int virtualKey) {
  auto* combo = ControlAs<QComboBox>(m_dialog, id);
  if (combo == nullptr) return;
  // The focus is set directly and not by a click, which would open the list and send the key
  // there.
  combo->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(KeyboardWindow(combo), QtKeyOf(virtualKey));
  LetTheLoopTurn();
}

bool DialogDriver::TypeText(int id, const std::string& text) {
  QWidget* widget = ControlWidget(m_dialog, id);
  if (widget == nullptr) return false;
  MouseClick(widget, QPoint(widget->width() / 4, widget->height() / 2), Qt::LeftButton);
  if (!HasFocusIn(widget)) return false;
  QWindow* window = WindowOf(widget);
  // Selecting everything makes the first typed character replace the old text.
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  // Nothing to type: the selected text is deleted, as a user empties a field.
  if (text.empty()) QTest::keyClick(window, Qt::Key_Delete);
  for (const QChar c : QString::fromStdString(text)) {
    // Printable ASCII, 0x20 to 0x7E, goes out as real key clicks. Another character, such as 'é'
    // (0xE9), is sent with an unknown key and carries its text in the event.
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
      QTest::keyClick(window, static_cast<char>(c.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
  LetTheLoopTurn();
  return true;
}

bool DialogDriver::PasteText(int id, const std::string& text) {
  QWidget* widget = ControlWidget(m_dialog, id);
  if (widget == nullptr) return false;
  MouseClick(widget, QPoint(widget->width() / 4, widget->height() / 2), Qt::LeftButton);
  if (!HasFocusIn(widget)) return false;
  // Replaces what the clipboard held and does not restore it. It must be filled before Ctrl+V is
  // sent.
  QApplication::clipboard()->setText(QString::fromStdString(text));
  QWindow* window = WindowOf(widget);
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
  LetTheLoopTurn();
  return true;
}

void DialogDriver::PressKey(int id, int virtualKey, unsigned modifiers) {
  QWidget* dialog = WidgetOf(m_dialog);
  if (dialog == nullptr) return;
  if (id != 0) {
    QWidget* widget = ControlWidget(m_dialog, id);
    if (widget == nullptr) return;
    widget->setFocus(Qt::OtherFocusReason);
    // The check does not stop the method: the key is still sent, to whatever has the focus.
    EXPECT_TRUE(HasFocusIn(widget)) << "control " << id << " does not take the focus";
  }
  Qt::Key key = QtKeyOf(virtualKey);
  // Shift+Tab arrives from the keyboard as Backtab, the keypad's Enter as Enter rather than Return.
  if (key == Qt::Key_Tab && (modifiers & kShift) != 0) key = Qt::Key_Backtab;
  if (key == Qt::Key_Return && (modifiers & kKeypad) != 0) key = Qt::Key_Enter;
  // The modifiers go along even after the key was exchanged, so Shift+Tab arrives as Backtab with
  // Shift still set.
  QTest::keyClick(KeyboardWindow(dialog), key, QtModifiers(modifiers));
  LetTheLoopTurn();
}

void DialogDriver::Minimize() {
  if (QWidget* dialog = WidgetOf(m_dialog)) {
    // Goes through the native window; the events are then processed so that the dialog learns of
    // its new state before the caller reads it.
    dialog->windowHandle()->showMinimized();
    QApplication::processEvents();
  }
}

void DialogDriver::Restore() {
  if (QWidget* dialog = WidgetOf(m_dialog)) {
    dialog->windowHandle()->showNormal();
    QApplication::processEvents();
  }
}

}  // namespace platform::testing
