// The entries of a combo box as the program's messages see them: the changes made to a closed list are kept aside,
// a text and a number each, until the program's batch of messages ends, so that the widget updates once.
#pragma once

#include <QString>
#include <optional>
#include <vector>


namespace platform {

class ComboBoxWidget;

struct ComboEntry {
  QString text;
  qlonglong data = 0;  // CB_SETITEMDATA's value
};

class ComboList {
 public:
  explicit ComboList(ComboBoxWidget& combo);
  ~ComboList();
  ComboList(const ComboList&) = delete;
  ComboList& operator=(const ComboList&) = delete;

  int Count() const;
  int Current() const;  // -1: none
  QString Text(int index) const;
  qlonglong Data(int index) const;
  // The current entry's text; for an editable combo, its field's.
  QString CurrentText() const;

  // A combo without a selection stays without one as entries come and go (Qt would select a neighbour).
  void Insert(int at, const QString& text);
  void Remove(int at);
  void Clear();
  void SetData(int index, qlonglong data);
  void Select(int index);

  // Gives the widget what was kept aside: its entries replaced in one change and the selection set.
  void Flush();

 private:
  struct Pending {
    std::vector<ComboEntry> entries;
    int current = -1;
  };
  // Whether a change now is kept aside: on a closed list that shows no field of its own, while the program's
  // messages are being handled. The first such change opens the batch.
  bool Defer();
  void KeepSelectionNone(bool none, const QString& typed);

  ComboBoxWidget& m_combo;
  std::optional<Pending> m_pending;
};

// Flushes every combo box's list: when the program's outermost message ends, before a modal loop runs.
void FlushPendingLists();

}  // namespace platform
