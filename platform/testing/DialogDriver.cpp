// DialogDriver: real mouse, wheel and key events delivered at the controls' places, and state read from the widgets.
#include "platform/testing/DialogDriver.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <deque>

#include "platform/qt/HelpWindow.h"
#include "platform/qt/Hooks.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/ControlProc.h"
#include "platform/qt/Window.h"

namespace platform::testing {
namespace {

std::deque<std::function<void(DialogDriver&)>>& PendingModalActions() {
  static std::deque<std::function<void(DialogDriver&)>> actions;
  return actions;
}

HWND__* DialogWindow(const CDialog& dialog) { return Live(dialog.GetSafeHwnd()); }

QWidget* DialogWidgetOf(const CDialog& dialog) {
  HWND__* window = DialogWindow(dialog);
  return window != nullptr ? window->widget.data() : nullptr;
}

HWND__* ControlWindow(const CDialog& dialog, int id) {
  HWND__* window = DialogWindow(dialog);
  if (window == nullptr) {
    ADD_FAILURE() << "the dialog has no window";
    return nullptr;
  }
  for (const auto& child : window->children) {
    if (child->id == id) return child.get();
  }
  ADD_FAILURE() << "the dialog has no control " << id;
  return nullptr;
}

QWidget* ControlWidget(const CDialog& dialog, int id) {
  HWND__* window = ControlWindow(dialog, id);
  return window != nullptr ? window->widget.data() : nullptr;
}

template <class Widget>
Widget* ControlAs(const CDialog& dialog, int id) {
  auto* widget = qobject_cast<Widget*>(ControlWidget(dialog, id));
  if (widget == nullptr) ADD_FAILURE() << "control " << id << " is not of the kind asked for";
  return widget;
}

// Runs `then` once the event loop has delivered every event posted before it, and those that posted, in turn.
void AfterPendingEvents(std::function<void()> then, int hops = 2) {
  QMetaObject::invokeMethod(
      qApp,
      [then = std::move(then), hops]() mutable {
        if (hops > 1) {
          AfterPendingEvents(std::move(then), hops - 1);
        } else {
          then();
        }
      },
      Qt::QueuedConnection);
}

// What the event loop does before a user's next input can arrive: it delivers what is pending (posted
// messages, choices made in popups, deferred deletions). Some of that may run a modal loop of its own.
void LetTheLoopTurn() {
  bool turned = false;
  AfterPendingEvents([&turned] { turned = true; });
  for (int round = 0; round < 100 && !turned; ++round) QApplication::processEvents();
}

QWindow* WindowOf(QWidget* widget) { return widget->window()->windowHandle(); }

QPoint InWindow(QWidget* widget, QPoint local) { return widget->mapTo(widget->window(), local); }

void MouseClick(QWidget* widget, QPoint local, Qt::MouseButton button) {
  QTest::mouseClick(WindowOf(widget), button, Qt::NoModifier, InWindow(widget, local));
  LetTheLoopTurn();
}

Qt::KeyboardModifiers QtModifiers(unsigned modifiers) {
  Qt::KeyboardModifiers result;
  if ((modifiers & DialogDriver::kShift) != 0) result |= Qt::ShiftModifier;
  if ((modifiers & DialogDriver::kControl) != 0) result |= Qt::ControlModifier;
  if ((modifiers & DialogDriver::kAlt) != 0) result |= Qt::AltModifier;
  if ((modifiers & DialogDriver::kKeypad) != 0) result |= Qt::KeypadModifier;
  return result;
}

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
  option.upsideDown = slider->orientation() == Qt::Horizontal ? slider->invertedAppearance()
                                                               : !slider->invertedAppearance();
  option.direction = Qt::LeftToRight;
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  option.singleStep = slider->singleStep();
  option.pageStep = slider->pageStep();
  if (slider->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  return option;
}

QRect SliderPart(const QSlider* slider, QStyle::SubControl part) {
  const QStyleOptionSlider option = SliderOption(slider);
  return slider->style()->subControlRect(QStyle::CC_Slider, &option, part, slider);
}

// Centre of the handle when the trackbar stands at `value` (horizontal trackbars).
QPoint HandleCentreAt(const QSlider* slider, int value) {
  const QRect groove = SliderPart(slider, QStyle::SC_SliderGroove);
  const QRect handle = SliderPart(slider, QStyle::SC_SliderHandle);
  if (slider->orientation() == Qt::Horizontal) {
    const int span = groove.width() - handle.width();
    const int offset = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span);
    return QPoint(groove.x() + offset + handle.width() / 2, handle.center().y());
  }
  const int span = groove.height() - handle.height();
  const int offset = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span, true);
  return QPoint(handle.center().x(), groove.y() + offset + handle.height() / 2);
}

// A point of the channel beside the handle, on the side of the maximum or of the minimum.
QPoint ChannelPoint(const QSlider* slider, bool towardsMax) {
  const QRect groove = SliderPart(slider, QStyle::SC_SliderGroove);
  const QRect handle = SliderPart(slider, QStyle::SC_SliderHandle);
  QPoint at = handle.center();
  if (slider->orientation() == Qt::Horizontal) {
    at.setX(towardsMax ? (handle.right() + groove.right()) / 2 + 1 : (groove.left() + handle.left()) / 2);
  } else {
    at.setY(towardsMax ? (groove.top() + handle.top()) / 2 : (handle.bottom() + groove.bottom()) / 2 + 1);
  }
  return at;
}

QMenu* OpenSystemMenuPopup() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  return menu != nullptr && menu->objectName() == QLatin1String("velmoraSystemMenu") ? menu : nullptr;
}

QMenu* OpenSystemMenu(DialogDriver& driver) {
  driver.RightClick(0);
  QMenu* menu = OpenSystemMenuPopup();
  if (menu == nullptr) {
    ADD_FAILURE() << "no system menu came up on a right-click on the dialog's background";
    return nullptr;
  }
  return menu;
}

void CloseMenu(QMenu* menu) { QTest::keyClick(menu->windowHandle(), Qt::Key_Escape); }

bool ChooseAction(QMenu* menu, QAction* action) {
  if (action == nullptr) {
    CloseMenu(menu);
    return false;
  }
  const QPoint at = menu->actionGeometry(action).center();
  QTest::mouseMove(menu->windowHandle(), at);
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  LetTheLoopTurn();
  return true;
}

// Where the keyboard's keys go: an open popup (a combo's list, a menu) has them all, as it does on a desktop.
QWindow* KeyboardWindow(QWidget* widget) {
  QWidget* popup = QApplication::activePopupWidget();
  return popup != nullptr ? popup->windowHandle() : WindowOf(widget);
}

bool HasFocusIn(QWidget* widget) {
  QWidget* focus = widget->window()->focusWidget();
  return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

RECT ToRect(const QRect& rect) { return RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()}; }

}  // namespace

DialogDriver::DialogDriver(CDialog& dialog) : m_dialog(dialog) {
  QWidget* widget = DialogWidgetOf(dialog);
  if (widget == nullptr) {
    ADD_FAILURE() << "DialogDriver on a dialog that has no window";
    return;
  }
  if (!widget->isVisible()) widget->show();
  widget->raise();
  widget->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(widget, 2000)) << "the dialog was never shown";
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
  QWidget* dialog = DialogWidgetOf(m_dialog);
  if (dialog == nullptr) return;
  // A point of the background that no control covers (frames and texts let clicks through).
  for (int y = 2; y < dialog->height(); y += 3) {
    for (int x = 2; x < dialog->width(); x += 3) {
      if (dialog->childAt(x, y) == nullptr) {
        MouseClick(dialog, QPoint(x, y), Qt::RightButton);
        return;
      }
    }
  }
  ADD_FAILURE() << "the dialog shows no background to click on";
}

bool DialogDriver::SelectItem(int id, int index) {
  auto* combo = ControlAs<QComboBox>(m_dialog, id);
  if (combo == nullptr || !combo->isVisible() || !combo->isEnabled()) return false;
  // The arrow at the right end opens the list, editable field or not.
  MouseClick(combo, QPoint(combo->width() - 6, combo->height() / 2), Qt::LeftButton);
  QAbstractItemView* view = combo->view();
  QWidget* popup = view->window();
  if (!popup->isVisible()) return false;
  if (index < 0 || index >= combo->count()) {
    QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
    return false;
  }
  const QModelIndex item = combo->model()->index(index, combo->modelColumn());
  // Scrolling may show the list's scroll arrows and move it: look again until the entry is under the point.
  QPoint inView;
  for (int attempt = 0; attempt < 3; ++attempt) {
    view->scrollTo(item, attempt == 0 ? QAbstractItemView::PositionAtCenter : QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    const QRect rect = view->visualRect(item);
    inView = rect.center();
    // Fully shown, or the hover would scroll the list under the pointer.
    if (view->indexAt(inView) == item && view->viewport()->rect().contains(rect)) break;
  }
  const QPoint at = view->viewport()->mapTo(popup, inView);
  // The pick's handler may destroy the dialog, list and all.
  const QPointer<QWidget> list = popup;
  QTest::mouseMove(popup->windowHandle(), at);
  QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  const bool closed = list == nullptr || !list->isVisible();
  LetTheLoopTurn();
  return closed;
}

void DialogDriver::DragSlider(int id, int position) {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  if (slider == nullptr) return;
  QWindow* window = WindowOf(slider);
  const QPoint from = InWindow(slider, SliderPart(slider, QStyle::SC_SliderHandle).center());
  const QPoint to = InWindow(slider, HandleCentreAt(slider, position));
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
  constexpr int kSteps = 4;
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

void DialogDriver::PressSliderChannel(int id, bool towardsMax) {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  if (slider == nullptr) return;
  QTest::mousePress(WindowOf(slider), Qt::LeftButton, Qt::NoModifier, InWindow(slider, ChannelPoint(slider, towardsMax)));
  LetTheLoopTurn();
}

void DialogDriver::ReleaseMouse(int id) {
  QWidget* widget = ControlWidget(m_dialog, id);
  if (widget == nullptr) return;
  QTest::mouseRelease(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, InWindow(widget, widget->rect().center()));
  LetTheLoopTurn();
}

void DialogDriver::WheelSlider(int id, int steps) {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  if (slider == nullptr) return;
  const QPointF local = slider->rect().center();
  // A wheel reports each notch as an event of its own, as a user's turn arrives.
  for (int notch = 0; notch < std::abs(steps); ++notch) {
    QWheelEvent wheel(local, slider->mapToGlobal(local), QPoint(), QPoint(0, steps > 0 ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    LetTheLoopTurn();
  }
}

void DialogDriver::ClickCloseBox() {
  QWidget* dialog = DialogWidgetOf(m_dialog);
  if (dialog == nullptr) return;
  dialog->windowHandle()->close();
  LetTheLoopTurn();
}

bool DialogDriver::ChooseSystemMenuItem(const std::string& text) {
  QMenu* menu = OpenSystemMenu(*this);
  if (menu == nullptr) return false;
  const QString wanted = QString::fromStdString(text);
  QAction* chosen = nullptr;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator() && (action->text() == wanted || action->text().section(QLatin1Char('\t'), 0, 0) == wanted)) {
      chosen = action;
      break;
    }
  }
  return ChooseAction(menu, chosen);
}

bool DialogDriver::ChooseSystemMenuItem(UINT command) {
  QMenu* menu = OpenSystemMenu(*this);
  if (menu == nullptr) return false;
  QAction* chosen = nullptr;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator() && action->data().toUInt() == command) {
      chosen = action;
      break;
    }
  }
  return ChooseAction(menu, chosen);
}

std::vector<std::string> DialogDriver::SystemMenuTexts() {
  std::vector<std::string> texts;
  QMenu* menu = OpenSystemMenu(*this);
  if (menu == nullptr) return texts;
  for (QAction* action : menu->actions()) texts.push_back(action->isSeparator() ? std::string() : ToUtf8(action->text()));
  CloseMenu(menu);
  return texts;
}

bool DialogDriver::IsSystemMenuOpen() { return OpenSystemMenuPopup() != nullptr; }

void DialogDriver::CloseSystemMenu() {
  if (QMenu* menu = OpenSystemMenuPopup()) CloseMenu(menu);
  LetTheLoopTurn();
}

bool DialogDriver::IsListOpen() {
  const QWidgetList widgets = QApplication::allWidgets();
  return std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
    auto* combo = qobject_cast<QComboBox*>(widget);
    return combo != nullptr && combo->view()->isVisible();
  });
}

bool DialogDriver::SystemMenuExists() {
  const QWidgetList widgets = QApplication::allWidgets();
  return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* widget) {
    return qobject_cast<const QMenu*>(widget) != nullptr && widget->objectName() == QLatin1String("velmoraSystemMenu");
  });
}

std::string DialogDriver::HighlightedSystemMenuItem() {
  QMenu* menu = OpenSystemMenuPopup();
  return menu != nullptr && menu->activeAction() != nullptr ? ToUtf8(menu->activeAction()->text()) : std::string();
}

DialogDriver::DroppedList DialogDriver::DropList(int id) {
  DroppedList dropped;
  auto* combo = ControlAs<QComboBox>(m_dialog, id);
  if (combo == nullptr) return dropped;
  MouseClick(combo, QPoint(combo->width() - 6, combo->height() / 2), Qt::LeftButton);
  QAbstractItemView* view = combo->view();
  QWidget* popup = view->window();
  if (!popup->isVisible()) {
    ADD_FAILURE() << "the list of combo " << id << " did not open";
    return dropped;
  }
  QWidget* dialog = combo->window();
  dropped.rect = ToRect(QRect(dialog->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->size()));
  for (int row = 0; row < combo->count(); ++row) {
    if (view->viewport()->rect().contains(view->visualRect(combo->model()->index(row, combo->modelColumn())))) {
      ++dropped.wholeEntries;
    }
  }
  const QScreen* screen = combo->screen();
  dropped.onScreen = screen != nullptr && screen->availableGeometry().contains(popup->geometry());
  QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
  LetTheLoopTurn();
  return dropped;
}

void DialogDriver::KeySelect(int id, int virtualKey) {
  auto* combo = ControlAs<QComboBox>(m_dialog, id);
  if (combo == nullptr) return;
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
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  // Nothing to type: the selected text is deleted, as a user empties a field.
  if (text.empty()) QTest::keyClick(window, Qt::Key_Delete);
  for (const QChar c : QString::fromStdString(text)) {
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
  QApplication::clipboard()->setText(QString::fromStdString(text));
  QWindow* window = WindowOf(widget);
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
  LetTheLoopTurn();
  return true;
}

void DialogDriver::PressKey(int id, int virtualKey, unsigned modifiers) {
  QWidget* dialog = DialogWidgetOf(m_dialog);
  if (dialog == nullptr) return;
  if (id != 0) {
    QWidget* widget = ControlWidget(m_dialog, id);
    if (widget == nullptr) return;
    widget->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(HasFocusIn(widget)) << "control " << id << " does not take the focus";
  }
  Qt::Key key = QtKeyOf(virtualKey);
  // Shift+Tab arrives from the keyboard as Backtab, the keypad's Enter as Enter rather than Return.
  if (key == Qt::Key_Tab && (modifiers & kShift) != 0) key = Qt::Key_Backtab;
  if (key == Qt::Key_Return && (modifiers & kKeypad) != 0) key = Qt::Key_Enter;
  QTest::keyClick(KeyboardWindow(dialog), key, QtModifiers(modifiers));
  LetTheLoopTurn();
}

void DialogDriver::Minimize() {
  if (QWidget* dialog = DialogWidgetOf(m_dialog)) {
    dialog->windowHandle()->showMinimized();
    QApplication::processEvents();
  }
}

void DialogDriver::Restore() {
  if (QWidget* dialog = DialogWidgetOf(m_dialog)) {
    dialog->windowHandle()->showNormal();
    QApplication::processEvents();
  }
}

void DialogDriver::OnNextModal(std::function<void(DialogDriver&)> action) {
  PendingModalActions().push_back(std::move(action));
}

bool DialogDriver::IsChecked(int id) const { return CheckState(id) == BST_CHECKED; }

int DialogDriver::CheckState(int id) const {
  auto* button = ControlAs<QAbstractButton>(m_dialog, id);
  if (button == nullptr) return BST_UNCHECKED;
  if (auto* box = qobject_cast<QCheckBox*>(button)) {
    return box->checkState() == Qt::Checked ? BST_CHECKED
           : box->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                       : BST_UNCHECKED;
  }
  return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

bool DialogDriver::IsEnabled(int id) const {
  QWidget* widget = ControlWidget(m_dialog, id);
  return widget != nullptr && widget->isEnabled();
}

bool DialogDriver::IsVisible(int id) const {
  QWidget* widget = ControlWidget(m_dialog, id);
  return widget != nullptr && widget->isVisible();
}

std::string DialogDriver::Text(int id) const {
  if (id == 0) {
    QWidget* dialog = DialogWidgetOf(m_dialog);
    return dialog != nullptr ? ToUtf8(dialog->windowTitle()) : std::string();
  }
  HWND__* control = ControlWindow(m_dialog, id);
  if (control == nullptr) return std::string();
  const LRESULT length = ControlProc(control, WM_GETTEXTLENGTH, 0, 0);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  ControlProc(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::vector<std::string> DialogDriver::StaticTexts() const {
  std::vector<std::string> texts;
  if (HWND__* dialog = DialogWindow(m_dialog)) {
    for (const auto& child : dialog->children) {
      if (child->kind == WindowKind::Static) texts.push_back(ToUtf8(child->text));
    }
  }
  return texts;
}

int DialogDriver::CurSel(int id) const {
  auto* combo = ControlAs<QComboBox>(m_dialog, id);
  return combo != nullptr ? combo->currentIndex() : -1;
}

std::vector<std::string> DialogDriver::Items(int id) const {
  std::vector<std::string> items;
  if (auto* combo = ControlAs<QComboBox>(m_dialog, id)) {
    for (int i = 0; i < combo->count(); ++i) items.push_back(ToUtf8(combo->itemText(i)));
  }
  return items;
}

long long DialogDriver::ItemData(int id, int index) const {
  auto* combo = ControlAs<QComboBox>(m_dialog, id);
  if (combo == nullptr || index < 0 || index >= combo->count()) return CB_ERR;
  return combo->itemData(index, Qt::UserRole).toLongLong();
}

int DialogDriver::SliderPos(int id) const {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  return slider != nullptr ? slider->value() : 0;
}

int DialogDriver::SliderMin(int id) const {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  return slider != nullptr ? slider->minimum() : 0;
}

int DialogDriver::SliderMax(int id) const {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  return slider != nullptr ? slider->maximum() : 0;
}

namespace {

// Where a label draws its text within its contents, by its alignment: as wide as the text advances.
QRect LabelInk(const QLabel* label) {
  const QRect contents = label->contentsRect();
  const QFontMetrics metrics = label->fontMetrics();
  const QSize text(metrics.horizontalAdvance(label->text()), metrics.size(Qt::TextSingleLine, label->text()).height());
  return QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text, contents);
}

// A check box's or radio button's indicator and caption, as the style lays them out from its left edge.
QRect ButtonInk(const QAbstractButton* button) {
  return QRect(QPoint(0, 0), QSize(std::min(button->sizeHint().width(), button->width()), button->height()));
}

}  // namespace

std::vector<DialogDriver::TextPlace> DialogDriver::TextPlaces() const {
  std::vector<TextPlace> places;
  HWND__* dialog = DialogWindow(m_dialog);
  if (dialog == nullptr) return places;
  for (const auto& child : dialog->children) {
    QWidget* widget = child->widget.data();
    if (widget == nullptr || !widget->isVisible()) continue;
    TextPlace place;
    place.id = child->id;
    place.place = ToRect(widget->geometry());
    place.toolTip = ToUtf8(widget->toolTip());
    QRect ink;
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && child->kind == WindowKind::Static) {
      if (label->text().isEmpty()) continue;
      place.kind = "static";
      place.shown = ToUtf8(label->text());
      ink = LabelInk(label);
      place.cut = !label->toolTip().isEmpty();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (button->text().isEmpty()) continue;
      place.kind = child->kind == WindowKind::CheckBox      ? "check"
                   : child->kind == WindowKind::RadioButton ? "radio"
                                                            : "button";
      place.shown = ToUtf8(button->text());
      ink = child->kind == WindowKind::PushButton
                ? QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                      button->fontMetrics().size(Qt::TextShowMnemonic, button->text()), button->rect())
                : ButtonInk(button);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      place.kind = "group";
      place.shown = ToUtf8(group->title());
      ink = QRect(QPoint(0, 0), QSize(group->fontMetrics().horizontalAdvance(group->title()), group->fontMetrics().height()));
    } else {
      continue;
    }
    place.ink = ToRect(ink.translated(widget->pos()));
    places.push_back(place);
  }
  return places;
}

std::vector<RECT> DialogDriver::ControlPlaces() const {
  std::vector<RECT> places;
  if (HWND__* dialog = DialogWindow(m_dialog)) {
    for (const auto& child : dialog->children) {
      if (child->widget == nullptr || !child->widget->isVisible() || child->kind == WindowKind::GroupBox) continue;
      if (child->kind == WindowKind::Static && child->text.isEmpty()) continue;
      places.push_back(ToRect(child->widget->geometry()));
    }
  }
  return places;
}

int DialogDriver::FocusId() const {
  HWND__* dialog = DialogWindow(m_dialog);
  if (dialog == nullptr || dialog->widget == nullptr) return 0;
  HWND__* focus = WindowOfWidget(dialog->widget->focusWidget());
  return focus != nullptr && focus->parent == dialog ? focus->id : 0;
}

RECT DialogDriver::ControlRect(int id) const {
  QWidget* widget = ControlWidget(m_dialog, id);
  return widget != nullptr ? ToRect(widget->geometry()) : RECT{};
}

RECT DialogDriver::ClientRect() const {
  QWidget* dialog = DialogWidgetOf(m_dialog);
  return dialog != nullptr ? ToRect(dialog->rect()) : RECT{};
}

bool DialogDriver::IsResizable() const {
  QWidget* dialog = DialogWidgetOf(m_dialog);
  return dialog != nullptr && dialog->minimumSize() != dialog->maximumSize();
}

bool DialogDriver::IsOpen() const {
  QWidget* dialog = DialogWidgetOf(m_dialog);
  return dialog != nullptr && dialog->isVisible();
}

bool DialogDriver::Ended() const {
  HWND__* dialog = DialogWindow(m_dialog);
  return dialog == nullptr || dialog->ended;
}

INT_PTR DialogDriver::EndCode() const {
  HWND__* dialog = DialogWindow(m_dialog);
  return dialog != nullptr ? dialog->endCode : 0;
}

bool DialogDriver::Screenshot(const std::string& path) const {
  QWidget* dialog = DialogWidgetOf(m_dialog);
  return dialog != nullptr && dialog->grab().save(QString::fromStdString(path), "PNG");
}

unsigned DialogDriver::PixelColor(int x, int y) const {
  QWidget* dialog = DialogWidgetOf(m_dialog);
  if (dialog == nullptr) return 0;
  const QImage image = dialog->grab().toImage();
  return image.valid(x, y) ? static_cast<unsigned>(image.pixel(x, y)) & 0xFFFFFFu : 0;
}

bool DialogDriver::HasWindowIcon() const {
  QWidget* dialog = DialogWidgetOf(m_dialog);
  return dialog != nullptr && !dialog->windowIcon().isNull();
}

DialogDriver::MessageBoxSeen DialogDriver::WatchRealMessageBox(const std::function<int()>& open) {
  MessageBoxSeen seen;
  MessageBoxHook previous = SetMessageBoxHook({});
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box->buttons().isEmpty()) return;
    watch.stop();
    seen.shown = true;
    seen.modal = box->isModal();
    seen.text = ToUtf8(box->text());
    seen.caption = ToUtf8(box->windowTitle());
    switch (box->icon()) {
      case QMessageBox::Warning:
        seen.icon = "warning";
        break;
      case QMessageBox::Information:
        seen.icon = "information";
        break;
      case QMessageBox::Question:
        seen.icon = "question";
        break;
      case QMessageBox::Critical:
        seen.icon = "critical";
        break;
      default:
        seen.icon = "none";
        break;
    }
    for (QAbstractButton* button : box->buttons()) seen.buttons.push_back(ToUtf8(button->text()));
    QAbstractButton* first = box->buttons().front();
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, first->mapTo(box, first->rect().center()));
    if (box->isVisible()) {
      ADD_FAILURE() << "the message box did not close on a click of its button";
      box->reject();
    }
  });
  watch.start();
  seen.result = open();
  watch.stop();
  SetMessageBoxHook(std::move(previous));
  return seen;
}

std::string DialogDriver::HelpWindowText() { return ToUtf8(platform::HelpWindowText()); }

void DialogDriver::CloseHelpWindow() { platform::CloseHelpWindow(); }

void DialogDriver::LetTimePass(int milliseconds) { QTest::qWait(milliseconds); }

void DialogDriver::ProcessEvents() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// The action waiting for the next modal dialog, run on the dialog behind `widget` if it is still up.
void RunModalAction(const QPointer<QWidget>& widget) {
  HWND__* window = WindowOfWidget(widget.data());
  auto& pending = PendingModalActions();
  if (window == nullptr || window->ended || pending.empty()) return;
  auto& dialog = *static_cast<CDialog*>(window->object);
  const std::function<void(DialogDriver&)> action = std::move(pending.front());
  pending.pop_front();
  {
    DialogDriver driver(dialog);
    action(driver);
  }
  window = WindowOfWidget(widget.data());
  if (window != nullptr && !window->ended) {
    ADD_FAILURE() << "the modal dialog was left open by the test";
    dialog.EndDialog(IDCANCEL);
  }
}

}  // namespace

void InstallTestFallbacks() {
  SetModalShownHook([](CDialog& dialog) {
    if (PendingModalActions().empty()) {
      ADD_FAILURE() << "a modal dialog came up that the test did not expect";
      dialog.EndDialog(IDCANCEL);
      return;
    }
    // The action arrives as a user's input does: from inside the dialog's running loop, once that loop has
    // delivered what was pending (posted messages, deferred deletions).
    QPointer<QWidget> widget = DialogWidgetOf(dialog);
    AfterPendingEvents([widget] { RunModalAction(widget); });
  });
  SetMessageBoxHook([](const std::string& text, const std::string&, UINT) {
    ADD_FAILURE() << "a message box came up that the test did not expect: " << text;
    return IDOK;
  });
}

}  // namespace platform::testing
