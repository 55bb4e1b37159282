// Dialog construction from a template (CreateDialogWindow): window flags, font, geometry, controls with their styles.

#include <QEventLoop>
#include <QLabel>
#include <QScreen>
#include <utility>

#include "platform/WinApp.h"
#include "platform/port/WindowSystem.h"
#include "platform/qt/Application.h"
#include "platform/qt/ControlProc.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/DialogFit.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/TextFit.h"
#include "platform/qt/Translation.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowLifetime.h"
#include "platform/qt/accessible/Accessibility.h"
#include "platform/qt/controls/WindowClass.h"

namespace platform {
namespace {

void SetFocusPolicy(HWND__& window, QWidget& widget) {
  if (!ClassOf(window).takesFocus) {
    widget.setFocusPolicy(Qt::NoFocus);
    return;
  }
  // A control without WS_TABSTOP is skipped by Tab but still takes the focus when clicked.
  widget.setFocusPolicy(Has(window.style, WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
}

Qt::WindowFlags FlagsOf(const DialogTemplate& dialogTemplate) {
  // WS_EX_APPWINDOW: a window of its own with a task-bar entry; otherwise a dialog of its owner.
  Qt::WindowFlags flags = Has(dialogTemplate.exStyle, WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog;
  // Turns off Qt's default title bar hints, so each part of the frame appears only if the styles
  // below ask for it.
  flags |= Qt::CustomizeWindowHint;
  if (Has(dialogTemplate.style, WS_CAPTION)) flags |= Qt::WindowTitleHint;
  if (Has(dialogTemplate.style, WS_SYSMENU)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  // A DS_MODALFRAME dialog gets neither button, even if its style names them.
  if (!Has(dialogTemplate.style, DS_MODALFRAME)) {
    if (Has(dialogTemplate.style, WS_MINIMIZEBOX)) flags |= Qt::WindowMinimizeButtonHint;
    if (Has(dialogTemplate.style, WS_MAXIMIZEBOX)) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (!Has(dialogTemplate.style, WS_CAPTION)) flags |= Qt::FramelessWindowHint;
  return flags;
}

// Example: an owner's frame at (100, 100) of 800 x 600 has its centre at (499, 399), so a 400 x
// 300 dialog goes to (300, 250). Without an owner the screen's available area is used, and without
// a valid area the dialog is not moved.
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
  auto dialog = std::make_unique<HWND__>(WindowKind::Dialog);
  dialog->dialogPart = std::make_unique<DialogPart>();
  dialog->style = dialogTemplate.style;
  dialog->object = &object;
  dialog->Dialog().modal = modal;

  auto* widget = new DialogWidget(nullptr, FlagsOf(dialogTemplate));
  dialog->widget = widget;
  TagWidget(widget, dialog.get());
  // Live from the start, as its controls are: the layer's interfaces know a widget by its live window.
  Register(dialog.get());
  // Given its owner only once tagged: the change is told to a listening bridge, and an interface asked for an
  // untagged widget would be Qt's plain one, kept for good.
  if (parent != nullptr) widget->setParent(parent, widget->windowFlags());
  widget->setWindowTitle(QString::fromStdString(dialogTemplate.caption));

  const QFont font = DialogFont(dialogTemplate);
  widget->setFont(font);
  const BaseUnits base = BaseUnitsFittingTexts(dialogTemplate, font);
  dialog->Dialog().baseUnitX = base.x;
  dialog->Dialog().baseUnitY = base.y;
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
  const BaseUnits base{dialog.Dialog().baseUnitX, dialog.Dialog().baseUnitY};
  std::size_t groupFirst = 0;
  for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
    const ControlTemplate& control = dialogTemplate.controls[i];
    auto window = std::make_unique<HWND__>(KindOf(control));
    window->id = control.id;
    window->style = control.style;
    window->parent = &dialog;
    window->index = i;
    if (i == 0 || Has(control.style, WS_GROUP)) groupFirst = i;
    window->groupFirst = groupFirst;

    Register(window.get());
    const WindowClass& windowClass = ClassOf(*window);
    QWidget* controlWidget = windowClass.make(*window, control, dialog.widget.data(), base);
    SetFocusPolicy(*window, *controlWidget);
    window->templateRect = ControlPlace(*window, control, *controlWidget, base);
    controlWidget->setGeometry(window->templateRect);
    if (windowClass.placed != nullptr) windowClass.placed(*window, control, base);
    controlWidget->setEnabled(!Has(control.style, WS_DISABLED));
    if (!Has(control.style, WS_VISIBLE)) controlWidget->setVisible(false);
    dialog.Dialog().controlsById.try_emplace(window->id, window.get());
    dialog.Dialog().children.push_back(std::move(window));
  }
}

// Texts of statics once every control exists: a mnemonic moves the focus to the control after it.
void SetStaticTexts(HWND__& dialog, const DialogTemplate& dialogTemplate) {
  for (std::size_t i = 0; i < dialog.Dialog().children.size(); ++i) {
    HWND__* window = dialog.Dialog().children[i].get();
    if (ClassOf(*window).labelText) {
      window->caption = QString::fromStdString(dialogTemplate.controls[i].text);
      ControlProc(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(dialogTemplate.controls[i].text.c_str()));
    }
  }
}

// Frames and texts lie under the controls and let every click through, whatever their creation order;
// but a static the program addresses by number shows its output, which the user may select and copy.
void StackFramesAndTexts(HWND__& dialog) {
  for (auto it = dialog.Dialog().children.rbegin(); it != dialog.Dialog().children.rend(); ++it) {
    HWND__& window = **it;
    if (IsOutput(window)) {
      if (auto* label = qobject_cast<QLabel*>(window.widget.data())) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setFocusPolicy(Qt::ClickFocus);
      }
      window.widget->lower();
    } else if (ClassOf(window).liesUnder) {
      window.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
      window.widget->lower();
    }
  }
}

// Tab visits the WS_TABSTOP controls in creation order.
void SetTabOrder(const HWND__& dialog) {
  QWidget* previous = nullptr;
  for (const auto& window : dialog.Dialog().children) {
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
  dialog->Dialog().spokenHeaders = TranslatedSpokenHeaders(spokenHeaders, originalTemplate);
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
