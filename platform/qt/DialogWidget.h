// The Qt widget behind a dialog window.
#pragma once

#include <QWidget>

namespace platform {

// The dialog window. Counts the events being delivered to it, so that a dialog destroyed by one of
// its own handlers is deleted only once the event is over.
class DialogWidget : public QWidget {
 public:
  DialogWidget(QWidget* parent, Qt::WindowFlags flags);
  int deliveries = 0;
  bool destroyPending = false;  // destroyed while an event to it was being delivered

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace platform
