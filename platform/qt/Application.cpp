// The application object: every key press in a dialog reaches the dialog's PreTranslateMessage first.
#include "platform/qt/Application.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <clocale>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/Wnd.h"
#include "platform/qt/controls/Trackbar.h"
#include "platform/qt/DesktopChecks.h"
#include "platform/qt/DialogStyle.h"
#include "platform/qt/DisplayLoss.h"
#include "platform/qt/HelpWindow.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/ProgramIdentity.h"
#include "platform/qt/Translation.h"
#include "platform/qt/WaylandTitleBars.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowLifetime.h"
#include "platform/qt/WindowSystemStart.h"
#include "platform/qt/accessible/Accessibility.h"

namespace platform {
namespace {

std::string g_argv0;
// Where the pointer was at the last pointer event the program was given. A key's message carries this place:
// asking the window system (QCursor::pos) would wait for the X server's answer on every key, and nothing needs a
// place fresher than the events seen so far.
QPoint g_lastPointer;
Qt::KeyboardModifiers g_keyModifiers;
bool g_inKey = false;
bool g_loopRunning = false;

// Builds the MSG of a key press and offers it to the control's own object (if the program bound one)
// and then to the dialog; true if either took it.
bool PreTranslateKey(QWidget* receiver, QKeyEvent* event) {
  HWND__* dialog = OwnWindowOfWidget(receiver->window());
  if (dialog == nullptr || !dialog->IsDialog() || dialog->object == nullptr) return false;

  HWND__* focus = WindowOfWidget(receiver);
  const bool alt = event->modifiers().testFlag(Qt::AltModifier);
  MSG msg;
  msg.hwnd = focus != nullptr ? focus : dialog;
  msg.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
  msg.wParam = static_cast<WPARAM>(VirtualKeyOf(event->key()));
  // Repeat count 1; bit 29 says Alt was down, bit 30 that the key was down already.
  msg.lParam = 1 | (alt ? (1L << 29) : 0) | (event->isAutoRepeat() ? (1L << 30) : 0);
  msg.time = static_cast<DWORD>(event->timestamp());
  msg.pt.x = g_lastPointer.x();
  msg.pt.y = g_lastPointer.y();

  const Qt::KeyboardModifiers savedModifiers = g_keyModifiers;
  const bool savedInKey = g_inKey;
  g_keyModifiers = event->modifiers();
  g_inKey = true;
  bool taken = false;
  if (focus != nullptr && focus != dialog && focus->bound != nullptr) taken = focus->bound->PreTranslateMessage(&msg);
  if (!taken && Live(dialog) != nullptr && dialog->object != nullptr) taken = dialog->object->PreTranslateMessage(&msg);
  g_keyModifiers = savedModifiers;
  g_inKey = savedInKey;
  return taken;
}

bool IsPopup(const QWidget* widget) { return widget->window()->windowType() == Qt::Popup; }

class Application : public QApplication {
 public:
  Application(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override {
    // Mouse, wheel, enter and tablet events from the window system, to the window or to a widget in it.
    if (event->spontaneous() && event->isSinglePointEvent()) {
      g_lastPointer = static_cast<QSinglePointEvent*>(event)->globalPosition().toPoint();
    }
    if (!receiver->isWidgetType()) return QApplication::notify(receiver, event);
    auto* widget = static_cast<QWidget*>(receiver);
    const bool popup = IsPopup(widget);
    // A popup takes the pointer for itself: a trackbar being dragged never sees its release.
    if (popup && event->type() == QEvent::Show && widget->isWindow()) TrackbarWidget::CancelPress();

    const DeliveryScope delivery(widget);
    std::optional<NestingScope> toPopup;
    if (popup) toPopup.emplace(Nesting::Popup);
    return (event->type() == QEvent::KeyPress && PreTranslateKey(widget, static_cast<QKeyEvent*>(event))) ||
           QApplication::notify(receiver, event);
  }
};

}  // namespace

std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv) {
  g_argv0 = argc > 0 && argv[0] != nullptr ? argv[0] : "";
  std::unique_ptr<Application> app;
  WatchForDisplayLoss(argc, argv);
  {
    const WindowSystemStart start(argc, argv);
    app = std::make_unique<Application>(argc, argv);
    // Before Qt's messages of the start are passed on: on a connection that broke they would be its last words.
    EndIfDisplayLost();
  }
  WatchDisplayConnection();
  EndUnlessScreenCanBeDrawn();
  WarnIfNoFont();
  // Qt takes the locale from the environment; numbers are printed and read the "C" way.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QString::fromStdString(GetExecutableName()));
  UseLayerTitleBars(*app);
  ApplyProgramInfo();
  InstallTranslations();
  // Modal loops are the program's own; closing a window never ends the application by itself.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setStyle(CreateDialogStyle());
  InstallAccessibility();
  return app;
}

std::string GetExecutableName() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || path.empty()) path = g_argv0;
  return path.stem().string();
}

int RunMessageLoop() {
  g_loopRunning = true;
  const int code = QApplication::exec();
  g_loopRunning = false;
  return code;
}

void MainWindowDestroyed() {
  if (g_loopRunning) QApplication::quit();
}

void ShutDownApplication() {
  CloseHelpWindow();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int RunWithApplication(int& argc, char** argv, const std::function<int()>& run) {
  const std::unique_ptr<QApplication> application = CreateApplication(argc, argv);
  const int code = run();
  ShutDownApplication();
  return code;
}

Qt::KeyboardModifiers CurrentKeyModifiers() { return g_inKey ? g_keyModifiers : QGuiApplication::keyboardModifiers(); }

}  // namespace platform
