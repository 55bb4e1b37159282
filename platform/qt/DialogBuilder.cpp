// Dialog construction from a template (CreateDialogWindow): window flags, font, geometry, controls with their styles.

#include <QButtonGroup>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <unordered_map>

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

QWidget* MakePushButton(const ControlTemplate& control, QWidget* parent) {
  auto* button = new PushButtonWidget(parent);
  button->setText(QString::fromStdString(control.text));
  button->setDefault((control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
  NotifyOnClick(button);
  return button;
}

QWidget* MakeCheckBox(const ControlTemplate& control, QWidget* parent) {
  const DWORD type = control.style & BS_TYPEMASK;
  auto* box = new CheckBoxWidget(type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE, parent);
  box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
  box->setText(QString::fromStdString(control.text));
  NotifyOnClick(box);
  return box;
}

QWidget* MakeRadioButton(const ControlTemplate& control, QWidget* parent) {
  auto* radio = new RadioButtonWidget((control.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON, parent);
  radio->setText(QString::fromStdString(control.text));
  NotifyOnClick(radio);
  return radio;
}

QWidget* MakeEdit(const ControlTemplate& control, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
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

QWidget* MakeComboBox(const ControlTemplate& control, QWidget* parent, int droppedHeight) {
  auto* combo = new ComboBoxWidget(parent);
  const DWORD type = control.style & CBS_DROPDOWNLIST;
  if (type == CBS_DROPDOWN || type == CBS_SIMPLE) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    QLineEdit* edit = combo->lineEdit();
    edit->setValidator(new EditValidator(edit, false));
    QObject::connect(edit, &QLineEdit::textEdited, combo, [combo](const QString& text) {
      HWND__* window = WindowOfWidget(combo);
      if (window == nullptr) return;
      SelectTypedItem(window, text);
      NotifyCommand(window, CBN_EDITCHANGE);
    });
  }
  combo->SetDroppedHeight(droppedHeight);
  QObject::connect(combo, &QComboBox::activated, combo,
                   [combo] { NotifyCommand(WindowOfWidget(combo), CBN_SELCHANGE); });
  return combo;
}

QWidget* MakeTrackbar(const ControlTemplate& control, QWidget* parent) {
  auto* trackbar = new TrackbarWidget(Has(control.style, TBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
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

QWidget* MakeStatic(const ControlTemplate& control, QWidget* parent) {
  auto* label = new QLabel(parent);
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

QWidget* MakeIcon(const ControlTemplate& control, QWidget* parent) {
  auto* label = new QLabel(parent);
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
      return MakePushButton(control, parent);
    case WindowKind::CheckBox:
      return MakeCheckBox(control, parent);
    case WindowKind::RadioButton:
      return MakeRadioButton(control, parent);
    case WindowKind::GroupBox:
      return new QGroupBox(QString::fromStdString(control.text), parent);
    case WindowKind::Edit:
      return MakeEdit(control, parent);
    case WindowKind::ComboBox:
      return MakeComboBox(control, parent, DluToPixelsY(control.cy, base));
    case WindowKind::Trackbar:
      return MakeTrackbar(control, parent);
    case WindowKind::Static:
      return MakeStatic(control, parent);
    case WindowKind::Icon:
      return MakeIcon(control, parent);
    case WindowKind::Dialog:
    case WindowKind::Other:
      break;
  }
  return new QWidget(parent);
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

// Qt reports a radio button as one only while it is auto-exclusive. Each WS_GROUP group's radio buttons
// join a non-exclusive button group, which keeps Qt from unchecking anything itself: checking within the
// group stays the layer's (CheckRadioInGroup), and the program may still leave a group with none checked.
void GroupRadioButtons(HWND__& dialog) {
  std::unordered_map<std::size_t, QButtonGroup*> groups;
  for (const auto& child : dialog.children) {
    auto* radio = qobject_cast<QRadioButton*>(child->widget.data());
    if (child->kind != WindowKind::RadioButton || radio == nullptr) continue;
    QButtonGroup*& group = groups[child->groupFirst];
    if (group == nullptr) {
      group = new QButtonGroup(dialog.widget);
      group->setExclusive(false);
    }
    group->addButton(radio);
    radio->setAutoExclusive(true);
  }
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

    QWidget* controlWidget = MakeWidget(*window, control, dialog.widget.data(), base);
    window->widget = controlWidget;
    TagWidget(controlWidget, window.get());
    SetFocusPolicy(*window, *controlWidget);
    window->templateRect = ControlPlace(*window, control, *controlWidget, base);
    controlWidget->setGeometry(window->templateRect);
    FitCaption(*window);
    controlWidget->setEnabled(!Has(control.style, WS_DISABLED));
    if (!Has(control.style, WS_VISIBLE)) controlWidget->setVisible(false);
    Register(window.get());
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
  GroupRadioButtons(*dialog);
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
