// The application for programs without the program's entry point: created and shut down as it does.
#include "platform/testing/ApplicationScope.h"

#include <QApplication>

#include "platform/qt/Application.h"

namespace platform::testing {

struct ApplicationScope::State {
  std::unique_ptr<QApplication> application;
};

ApplicationScope::ApplicationScope(int& argc, char** argv)
    : m_state(std::make_unique<State>(State{CreateApplication(argc, argv)})) {}

ApplicationScope::~ApplicationScope() { ShutDownApplication(); }

}  // namespace platform::testing
