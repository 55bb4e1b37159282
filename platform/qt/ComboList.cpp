// Combo box entries: the light model, the changes kept aside during the program's messages, and their flush.
#include "platform/qt/ComboList.h"

#include <QStandardItemModel>
#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/qt/controls/ComboBox.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowLifetime.h"
#include "platform/qt/accessible/ProgramChange.h"

namespace platform {
namespace {

// Plain pointers to the lists holding deferred changes, in the order they began deferring. A list
// must take itself off before it dies; its destructor and Flush both do.
std::vector<ComboList*>& PendingLists() {
  static std::vector<ComboList*> lists;
  return lists;
}

}  // namespace

ComboList::ComboList(ComboBoxWidget& combo) : m_combo(combo) {}

// Changes still pending are dropped with the list, not written to the widget.
ComboList::~ComboList() { std::erase(PendingLists(), this); }

int ComboList::Count() const { return m_pending ? static_cast<int>(m_pending->entries.size()) : m_combo.count(); }

int ComboList::Current() const { return m_pending ? m_pending->current : m_combo.currentIndex(); }

QString ComboList::Text(int index) const {
  return m_pending ? m_pending->entries[static_cast<std::size_t>(index)].text : m_combo.itemText(index);
}

qlonglong ComboList::Data(int index) const {
  return m_pending ? m_pending->entries[static_cast<std::size_t>(index)].data
                   : m_combo.itemData(index, Qt::UserRole).toLongLong();
}

QString ComboList::CurrentText() const {
  if (!m_pending) return m_combo.currentText();
  return m_pending->current >= 0 ? Text(m_pending->current) : QString();
}

// Decides where a change goes: true means the caller edits m_pending, false that it must change
// the widget itself. The first deferral copies the widget's entries and selection; later ones go
// on with that copy until Flush, without testing the conditions again.
bool ComboList::Defer() {
  if (m_pending) return true;
  if (m_combo.isEditable() || m_combo.Dropped() || NestingScope::Depth(Nesting::Dispatch) == 0) return false;
  Pending pending;
  pending.entries.reserve(static_cast<std::size_t>(m_combo.count()));
  // Data(i) still reads the widget here, because m_pending is set only after the copy is complete.
  for (int i = 0; i < m_combo.count(); ++i) pending.entries.push_back(ComboEntry{m_combo.itemText(i), Data(i)});
  pending.current = m_combo.currentIndex();
  m_pending = std::move(pending);
  PendingLists().push_back(this);
  return true;
}

// Undoes a selection Qt may make by itself when entries come or go. Clearing the index also
// empties the edit field, so the typed text goes back afterwards.
void ComboList::KeepSelectionNone(bool none, const QString& typed) {
  if (!none) return;
  m_combo.setCurrentIndex(-1);
  if (m_combo.isEditable()) m_combo.setEditText(typed);
}

void ComboList::Insert(int at, const QString& text) {
  if (Defer()) {
    m_pending->entries.insert(m_pending->entries.begin() + at, ComboEntry{text});
    // The selection follows its entry: with entry 2 selected, inserting at 2 makes it 3, inserting
    // at 3 leaves it. No selection (-1) stays -1.
    if (m_pending->current >= at) ++m_pending->current;
    return;
  }
  const bool none = m_combo.currentIndex() < 0;
  const QString typed = m_combo.isEditable() ? m_combo.currentText() : QString();
  m_combo.insertItem(at, text);
  KeepSelectionNone(none, typed);
}

void ComboList::Remove(int at) {
  if (Defer()) {
    m_pending->entries.erase(m_pending->entries.begin() + at);
    // Removing the selected entry leaves none selected; with entry 3 selected, removing entry 1
    // makes it 2.
    if (m_pending->current == at) {
      m_pending->current = -1;
    } else if (m_pending->current > at) {
      --m_pending->current;
    }
    return;
  }
  const bool selected = m_combo.currentIndex() == at;
  const QString typed = m_combo.isEditable() ? m_combo.currentText() : QString();
  m_combo.removeItem(at);
  KeepSelectionNone(selected, typed);
}

void ComboList::Clear() {
  if (Defer()) {
    m_pending->entries.clear();
    m_pending->current = -1;
    return;
  }
  m_combo.clear();
}

void ComboList::SetData(int index, qlonglong data) {
  if (Defer()) {
    m_pending->entries[static_cast<std::size_t>(index)].data = data;
    return;
  }
  m_combo.setItemData(index, QVariant::fromValue(data), Qt::UserRole);
}

void ComboList::Select(int index) {
  if (Defer()) {
    m_pending->current = index;
    return;
  }
  m_combo.setCurrentIndex(index);
}

void ComboList::Flush() {
  if (!m_pending) return;
  // Taken out and reset before the widget is touched, so whatever asks this list during the
  // rebuild reads the widget and not the old copy.
  Pending pending = std::move(*m_pending);
  m_pending.reset();
  std::erase(PendingLists(), this);
  // What the widget reports of the change is the program's, told once with the rest of its batch.
  const ProgramChange change(WindowOfWidget(&m_combo), WM_NULL);
  QStandardItemModel& model = m_combo.Entries();
  if (model.rowCount() > 0) model.removeRows(0, model.rowCount());
  // The entries go in together: the items get their data before they join the model, so it reports them once.
  QList<QStandardItem*> items;
  items.reserve(static_cast<qsizetype>(pending.entries.size()));
  for (ComboEntry& entry : pending.entries) {
    auto* item = new QStandardItem(entry.text);
    item->setData(QVariant::fromValue(entry.data), Qt::UserRole);
    items.append(item);
  }
  if (!items.isEmpty()) model.invisibleRootItem()->insertRows(0, items);
  // Set last, since emptying and refilling the model can move the selection; -1 restores none.
  m_combo.setCurrentIndex(pending.current);
}

// The front is looked up afresh each time because Flush erases from this vector, which would
// invalidate an iterator.
void FlushPendingLists() {
  // Flushing takes a list off; what is pending now is flushed in the order it came.
  while (!PendingLists().empty()) PendingLists().front()->Flush();
}

}  // namespace platform
