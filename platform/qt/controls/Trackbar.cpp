// The trackbar kind: made from a template entry, its pointer, keys and wheel, and its window procedure.
#include "platform/qt/controls/Trackbar.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>

#include "platform/Controls.h"
#include "platform/Wnd.h"
#include "platform/qt/WindowLifetime.h"
#include "platform/qt/accessible/AccessibleSlider.h"
#include "platform/qt/controls/WindowClass.h"

namespace platform {

QPointer<TrackbarWidget> TrackbarWidget::s_pressed;

TrackbarWidget::TrackbarWidget(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

void TrackbarWidget::SetRangeKeepingPage(int minimum, int maximum) {
  setRange(minimum, maximum);
  if (!m_pageSizeSet) setPageStep(std::max(1, (this->maximum() - this->minimum()) / 5));
}

void TrackbarWidget::SetPageSize(int size) {
  m_pageSizeSet = true;
  setPageStep(std::max(1, size));
}

void TrackbarWidget::CancelPress() {
  if (s_pressed) s_pressed->EndPress();
}

bool TrackbarWidget::event(QEvent* event) {
  switch (event->type()) {
    // The pointer went elsewhere or the trackbar can no longer have it: the press is over.
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::EnabledChange:
      if (s_pressed == this) EndPress();
      break;
    default:
      break;
  }
  return QSlider::event(event);
}

void TrackbarWidget::mousePressEvent(QMouseEvent* event) {
  // A trackbar answers the left button only; Qt's slider would jump to a middle-click.
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  QSlider::mousePressEvent(event);
  // Any left press captures the pointer, also one Qt's slider has no use for.
  event->accept();
  s_pressed = this;
}

void TrackbarWidget::mouseMoveEvent(QMouseEvent* event) {
  // A move without the left button means its release went elsewhere.
  if (s_pressed == this && !event->buttons().testFlag(Qt::LeftButton)) {
    EndPress();
    return;
  }
  QSlider::mouseMoveEvent(event);
}

void TrackbarWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  QSlider::mouseReleaseEvent(event);
  if (s_pressed != this) return;
  s_pressed = nullptr;
  // Qt reports no release for a click on the channel; the capture ends on any release after a press.
  NotifyHeader(WindowOfWidget(this), NM_RELEASEDCAPTURE);
}

void TrackbarWidget::EndPress() {
  s_pressed = nullptr;
  // Qt's slider stops tracking and repeating as on a release where the pointer is now.
  const QPointF global = QCursor::pos();
  QMouseEvent release(QEvent::MouseButtonRelease, mapFromGlobal(global), global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QSlider::mouseReleaseEvent(&release);
  // The dialog hears of it once the loop turns: this may happen while a modal box is being opened.
  PostToWindow(this, [](HWND__* control) { NotifyHeader(control, NM_RELEASEDCAPTURE); });
}

void TrackbarWidget::keyPressEvent(QKeyEvent* event) {
  SliderAction action = SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      action = SliderSingleStepSub;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      action = SliderSingleStepAdd;
      break;
    case Qt::Key_PageUp:
      action = SliderPageStepSub;
      break;
    case Qt::Key_PageDown:
      action = SliderPageStepAdd;
      break;
    case Qt::Key_Home:
      action = SliderToMinimum;
      break;
    case Qt::Key_End:
      action = SliderToMaximum;
      break;
    default:
      QSlider::keyPressEvent(event);
      return;
  }
  triggerAction(action);
  event->accept();
}

void TrackbarWidget::keyReleaseEvent(QKeyEvent* event) {
  QSlider::keyReleaseEvent(event);
  if (event->isAutoRepeat()) return;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      SendEndTrack();
      break;
    default:
      break;
  }
}

void TrackbarWidget::wheelEvent(QWheelEvent* event) {
  QSlider::wheelEvent(event);
  if (event->isAccepted()) SendEndTrack();
}

void TrackbarWidget::SendEndTrack() {
  HWND__* control = WindowOfWidget(this);
  if (control == nullptr || Live(control->parent) == nullptr) return;
  const UINT message = orientation() == Qt::Horizontal ? WM_HSCROLL : WM_VSCROLL;
  ::SendMessage(control->parent, message, MAKEWPARAM(static_cast<WORD>(TB_ENDTRACK), 0),
                reinterpret_cast<LPARAM>(control));
}

namespace {

TrackbarWidget* Trackbar(const HWND__& window) { return static_cast<TrackbarWidget*>(window.widget.data()); }

QWidget* MakeTrackbar(HWND__& window, const ControlTemplate& control, QWidget* parent, BaseUnits) {
  auto* trackbar = NewControl<TrackbarWidget>(window, Has(control.style, TBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
  // A new trackbar runs from 0 to 100 and pages by a fifth of that.
  trackbar->setRange(0, 100);
  trackbar->setValue(0);
  trackbar->setSingleStep(1);
  trackbar->setPageStep(20);
  if (!Has(control.style, TBS_NOTICKS) && Has(control.style, TBS_AUTOTICKS)) {
    trackbar->setTickInterval(1);
    trackbar->setTickPosition(Has(control.style, TBS_BOTH)  ? QSlider::TicksBothSides
                              : Has(control.style, TBS_TOP) ? QSlider::TicksAbove
                                                            : QSlider::TicksBelow);
  } else {
    trackbar->setTickPosition(QSlider::NoTicks);
  }
  return trackbar;
}

LRESULT TrackbarProc(HWND__* window, UINT message, WPARAM, LPARAM lParam) {
  TrackbarWidget* trackbar = Trackbar(*window);
  const auto value = static_cast<int>(lParam);
  switch (message) {
    case TBM_GETPOS:
      return trackbar->value();
    case TBM_GETRANGEMIN:
      return trackbar->minimum();
    case TBM_GETRANGEMAX:
      return trackbar->maximum();
    case TBM_SETPOS:
      // QSlider clamps into the range, as the trackbar does.
      trackbar->setValue(value);
      return 0;
    case TBM_SETRANGE:
      trackbar->SetRangeKeepingPage(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                                    static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))));
      return 0;
    case TBM_SETRANGEMIN:
      trackbar->SetRangeKeepingPage(value, std::max(value, trackbar->maximum()));
      return 0;
    case TBM_SETRANGEMAX:
      trackbar->SetRangeKeepingPage(std::min(value, trackbar->minimum()), value);
      return 0;
    case TBM_GETPAGESIZE:
      return trackbar->pageStep();
    case TBM_SETPAGESIZE: {
      const int previous = trackbar->pageStep();
      trackbar->SetPageSize(value);
      return previous;
    }
    default:
      return 0;
  }
}

}  // namespace

const WindowClass& TrackbarClass() {
  static constexpr WindowClass kClass{
      .kind = WindowKind::Trackbar,
      .accepts =
          [](const ControlTemplate& control) { return EqualsIgnoreCase(control.windowClass, "msctls_trackbar32"); },
      .make = MakeTrackbar,
      .proc = TrackbarProc,
      .wrapper = []() -> std::unique_ptr<CWnd> { return std::make_unique<CSliderCtrl>(); },
      .accessible = [](QWidget* widget, const HWND__&) { return CreateAccessibleSlider(static_cast<QSlider*>(widget)); },
      .shownValue = [](const HWND__& window) { return QString::number(Trackbar(window)->value()); },
      .changeTold = ChangeTold::ValueNumber,
      .takesFocus = true,
  };
  return kClass;
}

}  // namespace platform
