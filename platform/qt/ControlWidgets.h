// The Qt widgets behind the dialog and its controls, with the Windows behaviour Qt lacks.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QValidator>
#include <QWidget>

#include "platform/qt/ComboList.h"

namespace platform {

// The dialog window. Counts the events being delivered to it, so that a dialog destroyed by one of
// its own handlers is deleted only once the event is over.
class DialogWidget : public QWidget {
 public:
  DialogWidget(QWidget* parent, Qt::WindowFlags flags);
  int deliveries = 0;
  bool destroyPending = false;  // destroyed while an event to it was being delivered

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

// Check box whose click follows its style: automatic ones toggle (or cycle through three states),
// plain ones leave the check to the program. The whole control is clickable.
class CheckBoxWidget : public QCheckBox {
 public:
  CheckBoxWidget(bool automatic, QWidget* parent);

 protected:
  void nextCheckState() override;
  bool hitButton(const QPoint& pos) const override;

 private:
  bool m_automatic;
};

// Radio button: an automatic one checks itself on a click (its group is unchecked by the layer),
// a plain one leaves the check to the program. Never unchecks itself on a click.
class RadioButtonWidget : public QRadioButton {
 public:
  RadioButtonWidget(bool automatic, QWidget* parent);

 protected:
  void nextCheckState() override;
  bool hitButton(const QPoint& pos) const override;

 private:
  bool m_automatic;
};

class PushButtonWidget : public QPushButton {
 public:
  explicit PushButtonWidget(QWidget* parent);

 protected:
  bool hitButton(const QPoint& pos) const override;
};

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

// What a user may type into an edit: digits only (ES_NUMBER), at most `limit` characters
// (EM_LIMITTEXT, and CB_LIMITTEXT in a combo box's field). Applies to typing and pasting, never to text set by the
// program. A text refused for a character other than a digit brings up the tip that says so; one refused for its length
// only does not.
class EditValidator : public QValidator {
 public:
  EditValidator(QLineEdit* edit, bool digitsOnly);
  State validate(QString& input, int& pos) const override;
  void SetLimit(int limit) { m_limit = limit; }
  int Limit() const { return m_limit; }

 private:
  bool m_digitsOnly;
  int m_limit;
  qsizetype m_shownLength = 0;
  mutable bool m_refusedCharacter = false;  // the last text validated held a character other than a digit
};

// Combo box whose dropped list opens below the field, as high as the template says but showing at least
// every entry up to 30 (the screen permitting). An entry the user picks on the closed list (with the arrow keys
// or the wheel) reaches assistive technology as new text in the field, which Qt's own combo box leaves unsaid;
// the closed list keeps no entry as its current one.
class ComboBoxWidget : public QComboBox {
 public:
  explicit ComboBoxWidget(QWidget* parent);
  void SetDroppedHeight(int pixels) { m_droppedHeight = pixels; }
  ComboList& List() { return m_list; }
  // The entries: a model the combo box set itself and owns.
  QStandardItemModel& Entries() const { return *m_entries; }
  // Whether its list is dropped: from showPopup until hidePopup.
  bool Dropped() const;
  void showPopup() override;
  void hidePopup() override;

 private:
  int m_droppedHeight = 0;
  bool m_dropped = false;
  QStandardItemModel* m_entries;
  ComboList m_list{*this};
};

}  // namespace platform
