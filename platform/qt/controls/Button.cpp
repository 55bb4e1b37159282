// The button kinds: made from a template entry, their clicks, checks and captions, and their window procedure.
#include "platform/qt/controls/Button.h"

#include "platform/Controls.h"
#include "platform/qt/ControlProc.h"
#include "platform/qt/DialogFit.h"
#include "platform/qt/DialogKeys.h"
#include "platform/qt/accessible/AccessibleButton.h"
#include "platform/qt/controls/WindowClass.h"

namespace platform {

CheckBoxWidget::CheckBoxWidget(bool automatic, QWidget* parent) : QCheckBox(parent), m_automatic(automatic) {}

void CheckBoxWidget::nextCheckState() {
  if (!m_automatic) return;
  if (!isTristate()) {
    setChecked(!isChecked());
    return;
  }
  // Unchecked, checked, indeterminate, and round again.
  switch (checkState()) {
    case Qt::Unchecked:
      setCheckState(Qt::Checked);
      break;
    case Qt::Checked:
      setCheckState(Qt::PartiallyChecked);
      break;
    case Qt::PartiallyChecked:
      setCheckState(Qt::Unchecked);
      break;
  }
}

bool CheckBoxWidget::hitButton(const QPoint& pos) const { return rect().contains(pos); }

RadioButtonWidget::RadioButtonWidget(bool automatic, QWidget* parent) : QRadioButton(parent), m_automatic(automatic) {
  // Qt unchecks nothing itself: checking within the group is the layer's, and a group may be left with none.
  setAutoExclusive(false);
}

void RadioButtonWidget::nextCheckState() {
  if (m_automatic) setChecked(true);
}

bool RadioButtonWidget::hitButton(const QPoint& pos) const { return rect().contains(pos); }

PushButtonWidget::PushButtonWidget(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

bool PushButtonWidget::hitButton(const QPoint& pos) const { return rect().contains(pos); }

namespace {

DWORD TypeOf(DWORD style) { return style & BS_TYPEMASK; }

bool IsButtonClass(const ControlTemplate& control) { return EqualsIgnoreCase(control.windowClass, "Button"); }

bool IsAutoRadio(const HWND__& window) {
  return ClassOf(window).radio && TypeOf(window.style) == BS_AUTORADIOBUTTON;
}

// Checks an automatic radio button and unchecks the other automatic ones of its group.
void CheckRadioInGroup(HWND__& radio) {
  const auto [first, last] = GetControlGroup(&radio);
  for (std::size_t i = first; i < last; ++i) {
    HWND__* other = radio.parent->Dialog().children[i].get();
    if (other != &radio && IsAutoRadio(*other)) ControlProc(other, BM_SETCHECK, BST_UNCHECKED, 0);
  }
  ControlProc(&radio, BM_SETCHECK, BST_CHECKED, 0);
}

// Tab into a radio group comes to its checked radio button, where that one can take the focus.
HWND__* CheckedRadioOfGroup(HWND__& radio) {
  const auto [first, last] = GetControlGroup(&radio);
  for (std::size_t i = first; i < last; ++i) {
    HWND__* other = radio.parent->Dialog().children[i].get();
    if (!ClassOf(*other).radio || other->widget == nullptr) continue;
    if (static_cast<const QAbstractButton*>(other->widget.data())->isChecked() && CanFocus(other)) return other;
  }
  return &radio;
}

// An arrow key that comes to a radio button checks it and tells the dialog, as a click would.
void CheckOnArrow(HWND__& radio) {
  if (IsAutoRadio(radio)) CheckRadioInGroup(radio);
  NotifyCommand(&radio, BN_CLICKED);
}

// Connections look the control up through its widget each time, so a destroyed control stays silent.
void NotifyOnClick(QAbstractButton* button) {
  QObject::connect(button, &QAbstractButton::clicked, button, [button] {
    HWND__* control = WindowOfWidget(button);
    if (control == nullptr) return;
    if (IsAutoRadio(*control)) CheckRadioInGroup(*control);
    NotifyCommand(control, BN_CLICKED);
  });
}

QWidget* MakePushButton(HWND__& window, const ControlTemplate& control, QWidget* parent, BaseUnits) {
  auto* button = NewControl<PushButtonWidget>(window, parent);
  button->setText(QString::fromStdString(control.text));
  button->setDefault(TypeOf(control.style) == BS_DEFPUSHBUTTON);
  NotifyOnClick(button);
  return button;
}

QWidget* MakeCheckBox(HWND__& window, const ControlTemplate& control, QWidget* parent, BaseUnits) {
  const DWORD type = TypeOf(control.style);
  auto* box = NewControl<CheckBoxWidget>(window, type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE, parent);
  box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
  box->setText(QString::fromStdString(control.text));
  NotifyOnClick(box);
  return box;
}

QWidget* MakeRadioButton(HWND__& window, const ControlTemplate& control, QWidget* parent, BaseUnits) {
  auto* radio = NewControl<RadioButtonWidget>(window, TypeOf(control.style) == BS_AUTORADIOBUTTON, parent);
  radio->setText(QString::fromStdString(control.text));
  NotifyOnClick(radio);
  return radio;
}

// A check box's or radio button's caption that does not fit its place widens it.
void FitCaption(HWND__& window) {
  auto* button = static_cast<QAbstractButton*>(window.widget.data());
  if (button == nullptr || button->text().isEmpty() || window.templateRect.isEmpty()) return;
  // A caption wider than its place, in this font, makes the box wider rather than cut off.
  QRect place = ShownPlace(window, window.templateRect);
  place.setWidth(qMax(place.width(), button->sizeHint().width()));
  button->setGeometry(place);
}

void FitPlacedCaption(HWND__& window, const ControlTemplate&, BaseUnits) { FitCaption(window); }

QString ButtonText(const HWND__& window) { return static_cast<QAbstractButton*>(window.widget.data())->text(); }

void SetPushButtonText(HWND__& window, const QString& text) {
  static_cast<QAbstractButton*>(window.widget.data())->setText(text);
}

void SetCheckText(HWND__& window, const QString& text) {
  SetPushButtonText(window, text);
  FitCaption(window);
}

// A check or radio button's value as assistive technology reads it: its check beside its caption.
QString CheckAndText(const HWND__& window) {
  return QString::number(static_cast<QAbstractButton*>(window.widget.data())->isChecked()) + ButtonText(window);
}

LRESULT ButtonProc(HWND__* window, UINT message, WPARAM wParam, LPARAM) {
  auto* button = static_cast<QAbstractButton*>(window->widget.data());
  auto* box = qobject_cast<QCheckBox*>(button);
  const bool radio = ClassOf(*window).radio;
  if (message == BM_GETCHECK) {
    if (box != nullptr) {
      const Qt::CheckState state = box->checkState();
      return state == Qt::Checked ? BST_CHECKED : state == Qt::PartiallyChecked ? BST_INDETERMINATE : BST_UNCHECKED;
    }
    return radio && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
  }
  if (message == BM_SETCHECK) {
    const auto check = static_cast<int>(wParam);
    if (box != nullptr) {
      box->setCheckState(check == BST_UNCHECKED                            ? Qt::Unchecked
                         : check == BST_INDETERMINATE && box->isTristate() ? Qt::PartiallyChecked
                                                                           : Qt::Checked);
    } else if (radio) {
      button->setChecked(check != BST_UNCHECKED);
    }
    return 0;
  }
  if (message == BM_CLICK) {
    button->click();
    return 0;
  }
  if (message == BM_GETSTATE) {
    LRESULT state = ButtonProc(window, BM_GETCHECK, 0, 0);
    if (button->isDown()) state |= BST_PUSHED;
    if (button->hasFocus()) state |= BST_FOCUS;
    return state;
  }
  return 0;
}

std::unique_ptr<CWnd> MakeButtonObject() { return std::make_unique<CButton>(); }

QAccessibleInterface* ButtonInterface(QWidget* widget, const HWND__&) {
  return CreateAccessibleButton(static_cast<QAbstractButton*>(widget));
}

// The check box and the radio button differ in which entries they are made from, how, and in the radio's group.
constexpr WindowClass CheckingButton(WindowKind kind, bool (*accepts)(const ControlTemplate&),
                                     QWidget* (*make)(HWND__&, const ControlTemplate&, QWidget*, BaseUnits),
                                     bool radio) {
  return WindowClass{
      .kind = kind,
      .accepts = accepts,
      .make = make,
      .placed = FitPlacedCaption,
      .proc = ButtonProc,
      .text = ButtonText,
      .setText = SetCheckText,
      .wrapper = MakeButtonObject,
      .accessible = ButtonInterface,
      .shownValue = CheckAndText,
      .changeTold = ChangeTold::Check,
      .tabbedInto = radio ? CheckedRadioOfGroup : nullptr,
      .arrowedTo = radio ? CheckOnArrow : nullptr,
      .takesFocus = true,
      .button = true,
      .radio = radio,
  };
}

}  // namespace

const WindowClass& PushButtonClass() {
  static constexpr WindowClass kClass{
      .kind = WindowKind::PushButton,
      .accepts = IsButtonClass,
      .make = MakePushButton,
      .proc = ButtonProc,
      .text = ButtonText,
      .setText = SetPushButtonText,
      .wrapper = MakeButtonObject,
      .accessible = ButtonInterface,
      .takesFocus = true,
      .button = true,
      .pushButton = true,
  };
  return kClass;
}

const WindowClass& CheckBoxClass() {
  static constexpr WindowClass kClass = CheckingButton(
      WindowKind::CheckBox,
      [](const ControlTemplate& control) {
        const DWORD type = TypeOf(control.style);
        return IsButtonClass(control) &&
               (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE);
      },
      MakeCheckBox, false);
  return kClass;
}

const WindowClass& RadioButtonClass() {
  static constexpr WindowClass kClass = CheckingButton(
      WindowKind::RadioButton,
      [](const ControlTemplate& control) {
        const DWORD type = TypeOf(control.style);
        return IsButtonClass(control) && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
      },
      MakeRadioButton, true);
  return kClass;
}

}  // namespace platform
