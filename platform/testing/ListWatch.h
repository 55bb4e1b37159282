// ListWatch: what a combo box's widget is told of its entries while it is watched, change by change.
#pragma once

#include <memory>

class CWnd;

namespace platform::testing {

// Counts the changes the widget's list model reports (entries inserted, removed or changed, the list reset), from
// construction on.
class ListWatch {
 public:
  explicit ListWatch(const CWnd& combo);
  ~ListWatch();
  ListWatch(const ListWatch&) = delete;
  ListWatch& operator=(const ListWatch&) = delete;

  int ModelChanges() const;

 private:
  struct Counts;
  std::unique_ptr<Counts> m_counts;
};

}  // namespace platform::testing
