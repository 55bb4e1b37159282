// MessageBoxRecorder: replaces the message box for as long as it lives, then puts the previous one back.
#include "platform/testing/MessageBoxRecorder.h"

#include <utility>

namespace platform::testing {

MessageBoxRecorder::MessageBoxRecorder()
    : m_previous(SetMessageBoxHook([this](const std::string& text, const std::string& caption, UINT type) {
        entries.push_back(Entry{text, caption, type});
        return answer;
      })) {}

MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxHook(std::move(m_previous)); }

}  // namespace platform::testing
