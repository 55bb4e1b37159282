// Window lifetime, in one place: which handles are live, who owns a dialog's windows, when destroyed windows
// and widgets are freed, and the depth of message dispatch and event delivery that decides it.
#pragma once

#include <QPointer>
#include <QVarLengthArray>
#include <memory>
#include <vector>

#include "platform/WinTypes.h"

class QWidget;

namespace platform {

class DialogWidget;

// The window behind a handle, or null once it has been destroyed (or never was one of ours).
HWND__* Live(HWND hwnd);
void Register(HWND__* window);
void Unregister(HWND__* window);

// Every dialog whose window is live.
std::vector<HWND__*> LiveDialogs();

// A dialog built from its template (its controls registered with it) becomes live and owned by the layer.
HWND AdoptDialog(std::unique_ptr<HWND__> dialog);
// Destroys the dialog's window and controls: handles die at once, members bound to them are detached; the
// structures wait until no message is being handled, the widgets until no event to them is being delivered.
void DestroyDialog(HWND dialog);

// What the layer is in the middle of, counted in one place: the others ask how deep they are in it.
enum class Nesting {
  Dispatch,        // a message sent to a window's object (SendMessage); destroyed windows are freed at zero
  ControlMessage,  // a message to a control's own procedure, from the program or from the layer
  Popup,           // an event delivered to a popup window (a combo's list, a menu)
};

// One level of a nesting, for the scope's whole life.
class NestingScope {
 public:
  explicit NestingScope(Nesting nesting) : m_nesting(nesting) { ++s_levels[Index(nesting)]; }
  ~NestingScope() {
    if (--s_levels[Index(m_nesting)] == 0 && m_nesting == Nesting::Dispatch) FreeDestroyed();
  }
  NestingScope(const NestingScope&) = delete;
  NestingScope& operator=(const NestingScope&) = delete;

  static int Depth(Nesting nesting) { return s_levels[Index(nesting)]; }

 private:
  static constexpr int Index(Nesting nesting) { return static_cast<int>(nesting); }
  // The windows destroyed while messages were being dispatched.
  static void FreeDestroyed();
  // Inline: every message and every event asks.
  inline static int s_levels[3] = {};
  Nesting m_nesting;
};

// Ends the dialog's modal loop if it runs one (its window is going).
void EndModalLoop(HWND__* dialog);

// While an event is delivered to a dialog, to a dialog it owns or to a popup of one, a handler that destroys
// the dialog only hides it; the widget is deleted when the last such delivery ends.
class DeliveryScope {
 public:
  explicit DeliveryScope(QWidget* receiver);
  ~DeliveryScope();
  DeliveryScope(const DeliveryScope&) = delete;
  DeliveryScope& operator=(const DeliveryScope&) = delete;

 private:
  QVarLengthArray<QPointer<DialogWidget>, 4> m_dialogs;  // an event's dialogs fit without a heap
};

}  // namespace platform
