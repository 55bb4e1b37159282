// MessageBoxRecorder: while it lives, AfxMessageBox records what it would show and answers without showing it.
#pragma once

#include <string>
#include <vector>

#include "platform/WinTypes.h"
#include "platform/port/TestHooks.h"

namespace platform::testing {

class MessageBoxRecorder {
 public:
  struct Entry {
    std::string text;
    std::string caption;
    UINT type = 0;
  };

  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  // Every box AfxMessageBox was asked for, in order.
  std::vector<Entry> entries;
  // What AfxMessageBox returns, as if this button had been pressed.
  int answer = IDOK;

 private:
  MessageBoxHook m_previous;
};

}  // namespace platform::testing

using platform::testing::MessageBoxRecorder;
