// Dialog construction from a template (CreateDialogWindow): window flags, font, geometry, controls with their styles.

#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <utility>

#include "platform/Gdi.h"
#include "platform/WinApp.h"
#include "platform/qt/DialogKeys.h"
#include "platform/port/WindowSystem.h"
#include "platform/qt/Application.h"
#include "platform/qt/ControlProc.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/DialogFit.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/Icons.h"
#include "platform/qt/TextFit.h"
#include "platform/qt/Translation.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowLifetime.h"
#include "platform/qt/accessible/Accessibility.h"

namespace platform {
namespace {

bool Has(DWORD style, DWORD flag) { return (style & flag) == flag; }

WindowKind KindOf(const ControlTemplate& control) {
  const std::string& windowClass = control.windowClass;
  if (control.keyword == "ICON") return WindowKind::Icon;
  if (EqualsIgnoreCase(windowClass, "Button")) {
    switch (control.style & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE:
        return WindowKind::CheckBox;
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        return WindowKind::RadioButton;
      case BS_GROUPBOX:
        return WindowKind::GroupBox;
      default:
        return WindowKind::PushButton;
    }
  }
  if (EqualsIgnoreCase(windowClass, "Edit")) return WindowKind::Edit;
  if (EqualsIgnoreCase(windowClass, "ComboBox")) return WindowKind::ComboBox;
  if (EqualsIgnoreCase(windowClass, "msctls_trackbar32")) return WindowKind::Trackbar;
  if (EqualsIgnoreCase(windowClass, "Static")) {
    return (control.style & SS_TYPEMASK) == SS_ICON ? WindowKind::Icon : WindowKind::Static;
  }
  return WindowKind::Other;
}

// The control's widget, its window's as soon as it exists: assistive technology may ask for its interface while
// it is being set up, and the layer's interfaces know it by its window.
template <class Widget, class... Args>
Widget* NewControl(HWND__& window, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)...);
  window.widget = widget;
  TagWidget(widget, &window);
  return widget;
}

// Connections look the control up through its widget each time, so a destroyed control stays silent.
template <class Widget>
void NotifyOnClick(Widget* button) {
  QObject::connect(button, &QAbstractButton::clicked, button, [button] {
    HWND__* control = WindowOfWidget(button);
    if (control == nullptr) return;
    if (control->kind == WindowKind::RadioButton && (control->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
      CheckRadioInGroup(control);
    }
    NotifyCommand(control, BN_CLICKED);
  });
}

QWidget* MakePushButton(HWND__& window, const ControlTemplate& control, QWidget* parent) {
  auto* button = NewControl<PushButtonWidget>(window, parent);
  button->setText(QString::fromStdString(control.text));
  button->setDefault((control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
  NotifyOnClick(button);
  return button;
}

QWidget* MakeCheckBox(HWND__& window, const ControlTemplate& control, QWidget* parent) {
  const DWORD type = control.style & BS_TYPEMASK;
  auto* box = NewControl<CheckBoxWidget>(window, type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE, parent);
  box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
  box->setText(QString::fromStdString(control.text));
  NotifyOnClick(box);
  return box;
}

QWidget* MakeRadioButton(HWND__& window, const ControlTemplate& control, QWidget* parent) {
  auto* radio = NewControl<RadioButtonWidget>(window, (control.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON, parent);
  radio->setText(QString::fromStdString(control.text));
  NotifyOnClick(radio);
  return radio;
}

QWidget* MakeEdit(HWND__& window, const ControlTemplate& control, QWidget* parent) {
  auto* edit = NewControl<QLineEdit>(window, parent);
  edit->setValidator(new EditValidator(edit, Has(control.style, ES_NUMBER)));
  edit->setFrame(Has(control.style, WS_BORDER));
  edit->setReadOnly(Has(control.style, ES_READONLY));
  if (Has(control.style, ES_PASSWORD)) edit->setEchoMode(QLineEdit::Password);
  const DWORD align = control.style & (ES_CENTER | ES_RIGHT);
  edit->setAlignment(align == ES_CENTER ? Qt::AlignHCenter : align == ES_RIGHT ? Qt::AlignRight : Qt::AlignLeft);
  edit->setText(QString::fromStdString(control.text));
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { NotifyCommand(WindowOfWidget(edit), EN_CHANGE); });
  return edit;
}

QWidget* MakeComboBox(HWND__& window, const ControlTemplate& control, QWidget* parent, int droppedHeight) {
  auto* combo = NewControl<ComboBoxWidget>(window, parent);
  const DWORD type = control.style & CBS_DROPDOWNLIST;
  if (type == CBS_DROPDOWN || type == CBS_SIMPLE) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    QLineEdit* edit = combo->lineEdit();
    edit->setValidator(new EditValidator(edit, false));
    QObject::connect(edit, &QLineEdit::textEdited, combo, [combo](const QString& text) {
      HWND__* self = WindowOfWidget(combo);
      if (self == nullptr) return;
      SelectTypedItem(self, text);
      NotifyCommand(self, CBN_EDITCHANGE);
    });
  }
  combo->SetDroppedHeight(droppedHeight);
  QObject::connect(combo, &QComboBox::activated, combo,
                   [combo] { NotifyCommand(WindowOfWidget(combo), CBN_SELCHANGE); });
  return combo;
}

QWidget* MakeTrackbar(HWND__& window, const ControlTemplate& control, QWidget* parent) {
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

QWidget* MakeStatic(HWND__& window, const ControlTemplate& control, QWidget* parent) {
  auto* label = NewControl<QLabel>(window, parent);
  label->setTextFormat(Qt::PlainText);
  const DWORD type = control.style & SS_TYPEMASK;
  label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
  const Qt::Alignment horizontal = type == SS_CENTER  ? Qt::AlignHCenter
                                   : type == SS_RIGHT ? Qt::AlignRight
                                                      : Qt::AlignLeft;
  label->setAlignment(horizontal | Qt::AlignTop);
  if (Has(control.style, WS_BORDER)) label->setFrameStyle(QFrame::Box | QFrame::Plain);
  if (Has(control.style, SS_SUNKEN)) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

QWidget* MakeIcon(HWND__& window, const ControlTemplate& control, QWidget* parent) {
  auto* label = NewControl<QLabel>(window, parent);
  int iconId = control.iconId;
  if (iconId == 0) iconId = QString::fromStdString(control.text).toInt();
  if (HICON icon = LoadIconResource(static_cast<UINT>(iconId))) {
    label->setPixmap(WholeIcon(*icon).pixmap(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CXICON)));
  }
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QWidget* MakeWidget(HWND__& window, const ControlTemplate& control, QWidget* parent, BaseUnits base) {
  switch (window.kind) {
    case WindowKind::PushButton:
      return MakePushButton(window, control, parent);
    case WindowKind::CheckBox:
      return MakeCheckBox(window, control, parent);
    case WindowKind::RadioButton:
      return MakeRadioButton(window, control, parent);
    case WindowKind::GroupBox: {
      auto* box = NewControl<QGroupBox>(window, parent);
      box->setTitle(QString::fromStdString(control.text));
      return box;
    }
    case WindowKind::Edit:
      return MakeEdit(window, control, parent);
    case WindowKind::ComboBox:
      return MakeComboBox(window, control, parent, DluToPixelsY(control.cy, base));
    case WindowKind::Trackbar:
      return MakeTrackbar(window, control, parent);
    case WindowKind::Static:
      return MakeStatic(window, control, parent);
    case WindowKind::Icon:
      return MakeIcon(window, control, parent);
    case WindowKind::Dialog:
    case WindowKind::Other:
      break;
  }
  return NewControl<QWidget>(window, parent);
}

void SetFocusPolicy(HWND__& window, QWidget& widget) {
  if (!TakesFocus(window.kind)) {
    widget.setFocusPolicy(Qt::NoFocus);
    return;
  }
  // A control without WS_TABSTOP is skipped by Tab but still takes the focus when clicked.
  widget.setFocusPolicy(Has(window.style, WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
}

Qt::WindowFlags FlagsOf(const DialogTemplate& dialogTemplate) {
  // WS_EX_APPWINDOW: a window of its own with a task-bar entry; otherwise a dialog of its owner.
  Qt::WindowFlags flags = Has(dialogTemplate.exStyle, WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog;
  flags |= Qt::CustomizeWindowHint;
  if (Has(dialogTemplate.style, WS_CAPTION)) flags |= Qt::WindowTitleHint;
  if (Has(dialogTemplate.style, WS_SYSMENU)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (!Has(dialogTemplate.style, DS_MODALFRAME)) {
    if (Has(dialogTemplate.style, WS_MINIMIZEBOX)) flags |= Qt::WindowMinimizeButtonHint;
    if (Has(dialogTemplate.style, WS_MAXIMIZEBOX)) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (!Has(dialogTemplate.style, WS_CAPTION)) flags |= Qt::FramelessWindowHint;
  return flags;
}

void PlaceDialog(QWidget& widget, const QWidget* owner) {
  const QRect area = owner != nullptr             ? owner->frameGeometry()
                     : widget.screen() != nullptr ? widget.screen()->availableGeometry()
                                                  : QRect();
  if (!area.isValid()) return;
  QRect frame(QPoint(0, 0), widget.size());
  frame.moveCenter(area.center());
  widget.move(frame.topLeft());
}

// The dialog window: its frame, caption and font, sized in dialog units of the font.
std::unique_ptr<HWND__> MakeDialogWindow(CWnd& object, const DialogTemplate& dialogTemplate, QWidget* parent,
                                         bool modal) {
  auto dialog = std::make_unique<HWND__>();
  dialog->kind = WindowKind::Dialog;
  dialog->style = dialogTemplate.style;
  dialog->object = &object;
  dialog->modal = modal;

  auto* widget = new DialogWidget(parent, FlagsOf(dialogTemplate));
  dialog->widget = widget;
  TagWidget(widget, dialog.get());
  // Live from the start, as its controls are: the layer's interfaces know a widget by its live window.
  Register(dialog.get());
  widget->setWindowTitle(QString::fromStdString(dialogTemplate.caption));

  const QFont font = DialogFont(dialogTemplate);
  widget->setFont(font);
  const BaseUnits base = BaseUnitsFittingTexts(dialogTemplate, font);
  dialog->baseUnitX = base.x;
  dialog->baseUnitY = base.y;
  const QSize client(DluToPixelsX(dialogTemplate.cx, base), DluToPixelsY(dialogTemplate.cy, base));
  if (Has(dialogTemplate.style, WS_THICKFRAME) && !Has(dialogTemplate.style, DS_MODALFRAME)) {
    widget->resize(client);
  } else {
    widget->setFixedSize(client);
  }
  return dialog;
}

// Every control of the template, in creation order, at its place, with its group and focus policy.
void AddControls(HWND__& dialog, const DialogTemplate& dialogTemplate) {
  const BaseUnits base{dialog.baseUnitX, dialog.baseUnitY};
  std::size_t groupFirst = 0;
  for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
    const ControlTemplate& control = dialogTemplate.controls[i];
    auto window = std::make_unique<HWND__>();
    window->kind = KindOf(control);
    window->id = control.id;
    window->style = control.style;
    window->parent = &dialog;
    window->index = i;
    if (i == 0 || Has(control.style, WS_GROUP)) groupFirst = i;
    window->groupFirst = groupFirst;

    Register(window.get());
    QWidget* controlWidget = MakeWidget(*window, control, dialog.widget.data(), base);
    SetFocusPolicy(*window, *controlWidget);
    window->templateRect = ControlPlace(*window, control, *controlWidget, base);
    controlWidget->setGeometry(window->templateRect);
    FitCaption(*window);
    controlWidget->setEnabled(!Has(control.style, WS_DISABLED));
    if (!Has(control.style, WS_VISIBLE)) controlWidget->setVisible(false);
    dialog.controlsById.try_emplace(window->id, window.get());
    dialog.children.push_back(std::move(window));
  }
}

// Texts of statics once every control exists: a mnemonic moves the focus to the control after it.
void SetStaticTexts(HWND__& dialog, const DialogTemplate& dialogTemplate) {
  for (std::size_t i = 0; i < dialog.children.size(); ++i) {
    HWND__* window = dialog.children[i].get();
    if (window->kind == WindowKind::Static) {
      window->caption = QString::fromStdString(dialogTemplate.controls[i].text);
      ControlProc(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(dialogTemplate.controls[i].text.c_str()));
    }
  }
}

// Frames and texts lie under the controls and let every click through, whatever their creation order;
// but a static the program addresses by number shows its output, which the user may select and copy.
void StackFramesAndTexts(HWND__& dialog) {
  for (auto it = dialog.children.rbegin(); it != dialog.children.rend(); ++it) {
    HWND__& window = **it;
    if (window.kind == WindowKind::Static && window.id != -1) {
      if (auto* label = qobject_cast<QLabel*>(window.widget.data())) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setFocusPolicy(Qt::ClickFocus);
      }
      window.widget->lower();
    } else if (window.kind == WindowKind::Static || window.kind == WindowKind::GroupBox ||
               window.kind == WindowKind::Icon) {
      window.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
      window.widget->lower();
    }
  }
}

// Tab visits the WS_TABSTOP controls in creation order.
void SetTabOrder(const HWND__& dialog) {
  QWidget* previous = nullptr;
  for (const auto& window : dialog.children) {
    if (window->widget->focusPolicy() != Qt::StrongFocus) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, window->widget);
    previous = window->widget;
  }
}

}  // namespace

HWND CreateDialogWindow(CWnd& object, const DialogTemplate& originalTemplate, HWND owner, bool modal,
                        const SpokenHeaders& spokenHeaders) {
  // Built, laid out and fitted in the user's language.
  const DialogTemplate dialogTemplate = TranslatedTemplate(originalTemplate);
  HWND__* ownerWindow = Live(owner);
  QWidget* ownerWidget = ownerWindow != nullptr ? ownerWindow->widget.data() : nullptr;
  // WS_EX_APPWINDOW: a window of its own, with a task-bar entry; otherwise a window of its owner's.
  QWidget* parent = Has(dialogTemplate.exStyle, WS_EX_APPWINDOW) ? nullptr : ownerWidget;

  std::unique_ptr<HWND__> dialog = MakeDialogWindow(object, dialogTemplate, parent, modal);
  AddControls(*dialog, dialogTemplate);
  dialog->spokenHeaders = TranslatedSpokenHeaders(spokenHeaders, originalTemplate);
  SetStaticTexts(*dialog, dialogTemplate);
  StackFramesAndTexts(*dialog);
  SetTabOrder(*dialog);
  KeepDialogOnScreen(*dialog, dialogTemplate);
  PlaceDialog(*dialog->widget, parent);
  const HWND hwnd = AdoptDialog(std::move(dialog));
  PrepareAccessibilityIfListened(*hwnd);
  return hwnd;
}

}  // namespace platform
