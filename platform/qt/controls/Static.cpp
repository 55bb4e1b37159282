// The static kinds: a text made from a template entry, its mnemonic and its buddy; an icon.
#include "platform/qt/controls/Static.h"

#include <QLabel>

#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "platform/qt/Icons.h"
#include "platform/qt/TextFit.h"
#include "platform/qt/accessible/AccessibleOutput.h"
#include "platform/qt/accessible/AccessiblePart.h"
#include "platform/qt/accessible/AccessibleStatic.h"
#include "platform/qt/controls/WindowClass.h"
#include "platform/qt/WindowLifetime.h"

namespace platform {
namespace {

bool HasMnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return true;
    ++i;
  }
  return false;
}

// A static's mnemonic moves the focus to the next control after it that can take the focus.
QWidget* MnemonicTarget(const HWND__* label) {
  const auto& children = label->parent->Dialog().children;
  for (std::size_t i = label->index + 1; i < children.size(); ++i) {
    const QWidget* widget = children[i]->widget.data();
    if (widget != nullptr && widget->focusPolicy() != Qt::NoFocus) return children[i]->widget.data();
  }
  return nullptr;
}

bool IsStaticClass(const ControlTemplate& control) { return EqualsIgnoreCase(control.windowClass, "Static"); }

QWidget* MakeStatic(HWND__& window, const ControlTemplate& control, QWidget* parent, BaseUnits) {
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

QWidget* MakeIcon(HWND__& window, const ControlTemplate& control, QWidget* parent, BaseUnits) {
  auto* label = NewControl<QLabel>(window, parent);
  int iconId = control.iconId;
  if (iconId == 0) iconId = QString::fromStdString(control.text).toInt();
  if (HICON icon = LoadIconResource(static_cast<UINT>(iconId))) {
    label->setPixmap(WholeIcon(*icon).pixmap(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CXICON)));
  }
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QString TextAsSet(const HWND__& window) { return window.text; }

std::unique_ptr<CWnd> MakeStaticObject() { return std::make_unique<CStatic>(); }

QAccessibleInterface* StaticInterface(QWidget* widget, const HWND__& window) {
  auto* label = static_cast<QLabel*>(widget);
  return IsOutput(window) ? CreateAccessibleOutput(label) : CreateAccessibleStatic(label);
}

}  // namespace

void SetStaticText(HWND__* window, const QString& text) {
  window->text = text;
  auto* label = qobject_cast<QLabel*>(window->widget.data());
  if (label == nullptr) return;
  const bool literal = (window->style & SS_NOPREFIX) != 0;
  QWidget* mnemonicTarget = !literal && HasMnemonic(text) ? MnemonicTarget(window) : nullptr;
  // Without a mnemonic the label is still the buddy of the control it names, so that the control reports
  // it as its label; Qt then reads '&' as a mark, so a text shown as it stands has its '&' doubled.
  HWND__* named = Live(AccessiblePartOf(*window).labels);
  QWidget* buddy = mnemonicTarget != nullptr ? mnemonicTarget : named != nullptr ? named->widget.data() : nullptr;
  const QString plain = ShownText(text, window->style);
  label->setBuddy(buddy);
  const QString display = buddy == nullptr            ? plain
                          : mnemonicTarget != nullptr ? text
                                                      : QString(plain).replace(QLatin1Char('&'), QLatin1String("&&"));
  if (IsOneLinePlace(*window, *label)) {
    ShowOneLineText(*label, display, plain);
  } else {
    label->setText(display);
  }
}

QString StripMnemonics(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

QString ShownText(const QString& text, DWORD style) { return (style & SS_NOPREFIX) != 0 ? text : StripMnemonics(text); }

const WindowClass& StaticClass() {
  static constexpr WindowClass kClass{
      .kind = WindowKind::Static,
      .accepts = IsStaticClass,
      .make = MakeStatic,
      .text = TextAsSet,
      .setText = [](HWND__& window, const QString& text) { SetStaticText(&window, text); },
      .wrapper = MakeStaticObject,
      .accessible = StaticInterface,
      .changeTold = ChangeTold::OutputText,
      .liesUnder = true,
      .labelText = true,
  };
  return kClass;
}

// Before the static texts in the table: an ICON entry, or a static of the icon style.
const WindowClass& IconClass() {
  static constexpr WindowClass kClass{
      .kind = WindowKind::Icon,
      .accepts =
          [](const ControlTemplate& control) {
            return control.keyword == "ICON" || (IsStaticClass(control) && (control.style & SS_TYPEMASK) == SS_ICON);
          },
      .make = MakeIcon,
      // The icon's own size, unless the template asks for it centred in its place or as large as it is.
      .place =
          [](const ControlTemplate& control, const QWidget&, QRect rect) {
            if ((control.style & (SS_CENTERIMAGE | SS_REALSIZEIMAGE)) == 0) {
              rect.setSize(QSize(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CXICON)));
            }
            return rect;
          },
      .text = TextAsSet,
      .setText = [](HWND__& window, const QString& text) { window.text = text; },
      .wrapper = MakeStaticObject,
      .accessible = StaticInterface,
      .liesUnder = true,
  };
  return kClass;
}

}  // namespace platform
