// DialogView: what a shown dialog shows, read from its widgets.
#include "platform/testing/DialogView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/qt/ControlProc.h"
#include "platform/qt/controls/Trackbar.h"
#include "platform/qt/RefusedInputTip.h"
#include "platform/qt/Window.h"
#include "platform/qt/controls/WindowClass.h"
#include "platform/testing/DriverSupport.h"

namespace platform::testing {

using namespace detail;

namespace {

// Where a label draws its text within its contents, by its alignment: as wide as the text advances.
QRect LabelInk(const QLabel* label) {
  // The text is taken as a single line and may be larger than the contents. Aligned right and
  // centred vertically, a text of 40 by 14 in contents of 100 by 20 starts at (60, 3); one 120
  // wide starts at x -20, so the ink shows the overhang.
  const QRect contents = label->contentsRect();
  const QFontMetrics metrics = label->fontMetrics();
  const QSize text(metrics.horizontalAdvance(label->text()), metrics.size(Qt::TextSingleLine, label->text()).height());
  return QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text, contents);
}

// A check box's or radio button's indicator and caption, as the style lays them out from its left edge.
QRect ButtonInk(const QAbstractButton* button) {
  // Bounded by the button's width: a hint of 80 in a button 200 wide gives 80, a hint of 250 gives
  // 200.
  return QRect(QPoint(0, 0), QSize(std::min(button->sizeHint().width(), button->width()), button->height()));
}

}  // namespace

// A three-state box in its indeterminate state is not checked; CheckState tells the states apart.
bool DialogView::IsChecked(int id) const { return CheckState(id) == BST_CHECKED; }

int DialogView::CheckState(int id) const {
  HWND__* control = ControlWindow(m_dialog, id);
  // Asks with the same message a program would send. A missing control reads as unchecked.
  return control != nullptr ? static_cast<int>(ControlProc(control, BM_GETCHECK, 0, 0)) : BST_UNCHECKED;
}

bool DialogView::IsEnabled(int id) const {
  QWidget* widget = ControlWidget(m_dialog, id);
  // Also false when the control is missing or when a parent is disabled.
  return widget != nullptr && widget->isEnabled();
}

bool DialogView::IsVisible(int id) const {
  QWidget* widget = ControlWidget(m_dialog, id);
  return widget != nullptr && widget->isVisible();
}

std::string DialogView::Text(int id) const {
  if (id == 0) {
    QWidget* dialog = WidgetOf(m_dialog);
    return dialog != nullptr ? ToUtf8(dialog->windowTitle()) : std::string();
  }
  HWND__* control = ControlWindow(m_dialog, id);
  if (control == nullptr) return std::string();
  // The length excludes the terminating null, but the buffer must have room for it: "Fast" has
  // length 4, is read into 5 bytes and is then cut back to 4.
  const LRESULT length = ControlProc(control, WM_GETTEXTLENGTH, 0, 0);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  ControlProc(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::vector<std::string> DialogView::StaticTexts() const {
  std::vector<std::string> texts;
  if (HWND__* dialog = DialogWindow(m_dialog)) {
    for (const auto& child : dialog->Dialog().children) {
      // Chosen by window class alone, so hidden and empty statics are listed too, in the order of
      // the dialog's children.
      if (ClassOf(*child).labelText) texts.push_back(ToUtf8(child->text));
    }
  }
  return texts;
}

int DialogView::CurSel(int id) const {
  auto* combo = ControlAs<QComboBox>(m_dialog, id);
  // -1 stands both for no selection and for a missing combo.
  return combo != nullptr ? combo->currentIndex() : -1;
}

std::vector<std::string> DialogView::Items(int id) const {
  std::vector<std::string> items;
  if (auto* combo = ControlAs<QComboBox>(m_dialog, id)) {
    for (int i = 0; i < combo->count(); ++i) items.push_back(ToUtf8(combo->itemText(i)));
  }
  return items;
}

long long DialogView::ItemData(int id, int index) const {
  auto* combo = ControlAs<QComboBox>(m_dialog, id);
  // CB_ERR is -1, so an entry whose data is -1 looks the same as a bad index. An entry without
  // data gives 0.
  if (combo == nullptr || index < 0 || index >= combo->count()) return CB_ERR;
  return combo->itemData(index, Qt::UserRole).toLongLong();
}

int DialogView::SliderPos(int id) const {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  return slider != nullptr ? slider->value() : 0;
}

bool DialogView::SliderHeld(int id) const {
  auto* trackbar = dynamic_cast<TrackbarWidget*>(ControlAs<QSlider>(m_dialog, id));
  // Held means either the handle is being dragged or the channel is paging. The cast of a null
  // slider stays null, so a missing trackbar reads as not held.
  return trackbar != nullptr && (trackbar->isSliderDown() || trackbar->Paging());
}

int DialogView::SliderMin(int id) const {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  return slider != nullptr ? slider->minimum() : 0;
}

int DialogView::SliderMax(int id) const {
  auto* slider = ControlAs<QSlider>(m_dialog, id);
  return slider != nullptr ? slider->maximum() : 0;
}

// Goes through the visible children and gives each kind of control its own estimate of where its
// text is drawn. Statics and buttons without text are left out, while a group box is listed even
// with an empty title.
std::vector<DialogView::TextPlace> DialogView::TextPlaces() const {
  std::vector<TextPlace> places;
  HWND__* dialog = DialogWindow(m_dialog);
  if (dialog == nullptr) return places;
  for (const auto& child : dialog->Dialog().children) {
    QWidget* widget = child->widget.data();
    if (widget == nullptr || !widget->isVisible()) continue;
    TextPlace place;
    place.id = child->id;
    place.place = ToRect(widget->geometry());
    place.toolTip = ToUtf8(widget->toolTip());
    QRect ink;
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && ClassOf(*child).labelText) {
      if (label->text().isEmpty()) continue;
      place.kind = "static";
      place.shown = ToUtf8(label->text());
      ink = LabelInk(label);
      // The cut is not measured here: a static counts as cut when its label carries a tooltip.
      place.cut = !label->toolTip().isEmpty();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (button->text().isEmpty()) continue;
      // Whatever is neither a check box nor a radio button is reported as a plain button.
      place.kind = qobject_cast<QCheckBox*>(button)      ? "check"
                   : qobject_cast<QRadioButton*>(button) ? "radio"
                                                         : "button";
      place.shown = ToUtf8(button->text());
      // A push button centres its caption, measured without the '&' of its mnemonic. The other
      // buttons draw from their left edge.
      ink = qobject_cast<QPushButton*>(button) != nullptr
                ? QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                      button->fontMetrics().size(Qt::TextShowMnemonic, button->text()), button->rect())
                : ButtonInk(button);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      place.kind = "group";
      place.shown = ToUtf8(group->title());
      ink = QRect(QPoint(0, 0),
                  QSize(group->fontMetrics().horizontalAdvance(group->title()), group->fontMetrics().height()));
    } else {
      continue;
    }
    // The ink so far is relative to the widget. Adding the widget's place brings it into the
    // dialog's coordinates, like `place`: ink at (60, 3) in a widget at (10, 50) becomes (70, 53).
    place.ink = ToRect(ink.translated(widget->pos()));
    places.push_back(place);
  }
  return places;
}

std::vector<RECT> DialogView::ControlPlaces() const {
  std::vector<RECT> places;
  if (HWND__* dialog = DialogWindow(m_dialog)) {
    for (const auto& child : dialog->Dialog().children) {
      // Group frames are left out because they enclose other controls, and would overlap them in a
      // comparison of places.
      if (child->widget == nullptr || !child->widget->isVisible() || ClassOf(*child).framesGroup) continue;
      // A static without text shows nothing, so its rectangle is no place that another control
      // could cover.
      if (ClassOf(*child).labelText && child->text.isEmpty()) continue;
      places.push_back(ToRect(child->widget->geometry()));
    }
  }
  return places;
}

int DialogView::FocusId() const {
  HWND__* dialog = DialogWindow(m_dialog);
  if (dialog == nullptr || dialog->widget == nullptr) return 0;
  HWND__* focus = WindowOfWidget(dialog->widget->focusWidget());
  // Only a direct child of the dialog is reported; no focus, or the focus elsewhere, gives 0.
  return focus != nullptr && focus->parent == dialog ? focus->id : 0;
}

RECT DialogView::ControlRect(int id) const {
  QWidget* widget = ControlWidget(m_dialog, id);
  return widget != nullptr ? ToRect(widget->geometry()) : RECT{};
}

DialogView::Tip DialogView::ShownTip() const {
  auto* tip = qobject_cast<QLabel*>(ShownRefusedInputTip());
  QWidget* dialog = WidgetOf(m_dialog);
  if (tip == nullptr || dialog == nullptr) return {};
  // The tip is a window of its own, so its position is on the screen. It is returned twice, in the
  // dialog's coordinates and in the screen's.
  const QRect place(dialog->mapFromGlobal(tip->pos()), tip->size());
  return {tip->text().toStdString(), ToRect(place), ToRect(tip->geometry()), tip->isActiveWindow()};
}

RECT DialogView::ClientRect() const {
  QWidget* dialog = WidgetOf(m_dialog);
  // Includes the strips under any scroll bars; VisibleRect leaves them out.
  return dialog != nullptr ? ToRect(dialog->rect()) : RECT{};
}

RECT DialogView::VisibleRect() const {
  QWidget* dialog = WidgetOf(m_dialog);
  if (dialog == nullptr) return RECT{};
  QRect shown = dialog->rect();
  for (const QScrollBar* bar : dialog->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
    // A bar that is hidden takes no room. Only the dialog's direct children are searched, so bars
    // inside its controls do not count.
    if (bar->isHidden()) continue;
    if (bar->orientation() == Qt::Vertical) {
      // QRect's right edge is inclusive, hence the - 1: in a dialog 300 wide, a bar starting at x
      // 284 moves the edge from 299 to 283 and leaves 284 pixels.
      shown.setRight(std::min(shown.right(), bar->geometry().left() - 1));
    } else {
      shown.setBottom(std::min(shown.bottom(), bar->geometry().top() - 1));
    }
  }
  return ToRect(shown);
}

RECT DialogView::FrameOnScreen() const {
  QWidget* dialog = WidgetOf(m_dialog);
  // The frame includes the title bar and borders, unlike ClientRect, and is in screen coordinates.
  return dialog != nullptr ? ToRect(dialog->frameGeometry()) : RECT{};
}

RECT DialogView::WorkArea() const {
  QWidget* dialog = WidgetOf(m_dialog);
  return dialog != nullptr && dialog->screen() != nullptr ? ToRect(dialog->screen()->availableGeometry()) : RECT{};
}

double DialogView::FontPoints() const {
  QWidget* dialog = WidgetOf(m_dialog);
  // Qt gives -1 here for a font whose size was set in pixels.
  return dialog != nullptr ? dialog->font().pointSizeF() : 0.0;
}

bool DialogView::IsResizable() const {
  QWidget* dialog = WidgetOf(m_dialog);
  // A window of fixed size has equal minimum and maximum sizes; a difference in either direction
  // makes it resizable.
  return dialog != nullptr && dialog->minimumSize() != dialog->maximumSize();
}

bool DialogView::IsOpen() const {
  QWidget* dialog = WidgetOf(m_dialog);
  return dialog != nullptr && dialog->isVisible();
}

bool DialogView::Ended() const {
  HWND__* dialog = DialogWindow(m_dialog);
  // A dialog whose window is gone counts as ended, so this can be asked after its destruction.
  return dialog == nullptr || dialog->Dialog().ended;
}

INT_PTR DialogView::EndCode() const {
  HWND__* dialog = DialogWindow(m_dialog);
  // The code is kept with the window, so it must be read while that exists; afterwards this gives
  // 0, which may also be a real end code.
  return dialog != nullptr ? dialog->Dialog().endCode : 0;
}

bool DialogView::Screenshot(const std::string& path) const {
  QWidget* dialog = WidgetOf(m_dialog);
  // Renders the dialog with its children but without the window frame. False also when the file
  // could not be written.
  return dialog != nullptr && dialog->grab().save(QString::fromStdString(path), "PNG");
}

unsigned DialogView::PixelColor(int x, int y) const {
  QWidget* dialog = WidgetOf(m_dialog);
  if (dialog == nullptr) return 0;
  const QImage image = dialog->grab().toImage();
  // The mask drops the alpha byte and leaves 0xRRGGBB, so opaque red 0xFFFF0000 gives 0xFF0000. A
  // point outside the image gives 0, the same as black.
  return image.valid(x, y) ? static_cast<unsigned>(image.pixel(x, y)) & 0xFFFFFFu : 0;
}

bool DialogView::HasWindowIcon() const {
  QWidget* dialog = WidgetOf(m_dialog);
  return dialog != nullptr && !dialog->windowIcon().isNull();
}

}  // namespace platform::testing
