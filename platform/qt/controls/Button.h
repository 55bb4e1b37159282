// The button kinds (push button, check box, radio button): their widgets, with the behaviour Qt's lack.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace platform {

struct WindowClass;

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

const WindowClass& PushButtonClass();
const WindowClass& CheckBoxClass();
const WindowClass& RadioButtonClass();

}  // namespace platform
