// The application, created the way the program's entry point creates it, for programs that drive
// dialogs without that entry point (the benchmarks).
#pragma once

#include <memory>

namespace platform::testing {

class ApplicationScope {
 public:
  ApplicationScope(int& argc, char** argv);
  ~ApplicationScope();
  ApplicationScope(const ApplicationScope&) = delete;
  ApplicationScope& operator=(const ApplicationScope&) = delete;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace platform::testing
