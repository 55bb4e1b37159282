// The test seams' state: one modal-dialog hook and one message-box hook for the process.
#include "platform/port/TestHooks.h"

#include <utility>

namespace platform {
namespace {

ModalShownHook& ModalHook() {
  static ModalShownHook hook;
  return hook;
}

MessageBoxHook& BoxHook() {
  static MessageBoxHook hook;
  return hook;
}

}  // namespace

void SetModalShownHook(ModalShownHook hook) { ModalHook() = std::move(hook); }

void NotifyModalDialogShown(CDialog& dialog) {
  // A copy: the hook may replace itself while it runs.
  const ModalShownHook hook = ModalHook();
  if (hook) hook(dialog);
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) { return std::exchange(BoxHook(), std::move(hook)); }

const MessageBoxHook& GetMessageBoxHook() { return BoxHook(); }

}  // namespace platform
