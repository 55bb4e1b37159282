// The combo box kind: its widget, whose list is the layer's (ComboList), with the behaviour Qt's lacks.
#pragma once

#include <QComboBox>
#include <QStandardItemModel>

#include "platform/WinTypes.h"
#include "platform/qt/ComboList.h"

namespace platform {

struct WindowClass;

// Combo box whose dropped list opens below the field, as high as the template says but showing at least
// every entry up to 30 (the screen permitting). An entry the user picks on the closed list (with the arrow keys
// or the wheel) reaches assistive technology as new text in the field, which Qt's own combo box leaves unsaid;
// the closed list keeps no entry as its current one.
class ComboBoxWidget : public QComboBox {
 public:
  explicit ComboBoxWidget(QWidget* parent);
  void SetDroppedHeight(int pixels) { m_droppedHeight = pixels; }
  ComboList& List() { return m_list; }
  // The entries: the combo box's own model, known to be a QStandardItemModel.
  QStandardItemModel& Entries() const { return *m_entries; }
  // Whether its list is dropped: from showPopup until hidePopup.
  bool Dropped() const;
  void showPopup() override;
  void hidePopup() override;

 private:
  int m_droppedHeight = 0;
  bool m_dropped = false;
  QStandardItemModel* m_entries;
  ComboList m_list{*this};
};

// An editable combo's selection follows the typed text: the entry it equals, or none.
void SelectTypedItem(HWND__* combo, const QString& text);

const WindowClass& ComboBoxClass();

}  // namespace platform
