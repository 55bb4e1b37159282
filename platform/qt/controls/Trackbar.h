// The trackbar kind: its widget, a slider that moves and notifies as a trackbar does.
#pragma once

#include <QPointer>
#include <QSlider>

namespace platform {

struct WindowClass;

// Trackbar: moved with the left button only; NM_RELEASEDCAPTURE when the press ends, by a release or
// because something else took the pointer (a modal box, a popup), TB_ENDTRACK when a keyboard or wheel
// move ends. Keys move it as a trackbar's do: Left, Up and Page Up toward the minimum.
class TrackbarWidget : public QSlider {
 public:
  TrackbarWidget(Qt::Orientation orientation, QWidget* parent);

  // The page step follows the range (a fifth of it) until the program sets one.
  void SetRangeKeepingPage(int minimum, int maximum);
  void SetPageSize(int size);

  // Ends the press of whichever trackbar is held down, as if its button had been released there.
  static void CancelPress();
  // Whether a press on the channel still pages toward it.
  bool Paging() const { return repeatAction() != SliderNoAction; }

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void EndPress();
  void SendEndTrack();
  bool m_pageSizeSet = false;
  static QPointer<TrackbarWidget> s_pressed;
};

const WindowClass& TrackbarClass();

}  // namespace platform
