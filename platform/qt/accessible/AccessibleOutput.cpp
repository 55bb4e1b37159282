// Output statics as read-only texts, and the notification that announces what they say once written.
#include "platform/qt/accessible/AccessibleOutput.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <algorithm>

#include "platform/qt/controls/Static.h"
#include "platform/qt/controls/WindowClass.h"
#include "platform/qt/Window.h"
#include "platform/qt/accessible/AccessiblePart.h"
#include "platform/qt/accessible/ReadOnlyTextWidget.h"

namespace platform {
namespace {

QString OutputText(const HWND__& output) { return ShownText(output.text, output.style).trimmed(); }

class AccessibleOutput : public ReadOnlyTextWidget {
 public:
  explicit AccessibleOutput(QLabel* label) : ReadOnlyTextWidget(label, QAccessible::EditableText) {}

  // Its caption labels it; a name of its own would read the caption twice, or an old result.
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? QString() : QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }

 protected:
  // The whole text, also where the label shows it cut to its place.
  QString Shown() const override {
    const HWND__* window = WindowOfWidget(widget());
    return window != nullptr ? ShownText(window->text, window->style) : QString();
  }
  QRect TextArea() const override {
    const int margin = Label()->margin();
    return Label()->contentsRect().adjusted(margin, margin, -margin, -margin);
  }
  Qt::Alignment TextAlignment() const override { return Label()->alignment(); }

 private:
  QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

// Carries the announcements of one dialog: a notification that shows itself each time with a new message. It
// belongs to the application, not the dialog, so that a screen reader reads the message alone, not the dialog's
// name and groups before it.
class Announcement : public QObject {
 public:
  explicit Announcement(QObject* dialog) : QObject(dialog) {}
  QString message;
};

class AccessibleAnnouncement : public QAccessibleObject {
 public:
  explicit AccessibleAnnouncement(Announcement* announcement) : QAccessibleObject(announcement) {}

  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Description ? static_cast<Announcement*>(object())->message : QString();
  }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

Announcement* AnnouncementOf(QWidget* dialog) {
  for (QObject* child : dialog->children()) {
    if (auto* announcement = dynamic_cast<Announcement*>(child)) return announcement;
  }
  return new Announcement(dialog);
}

const HWND__* CaptionOf(const HWND__& output) {
  for (const auto& sibling : output.parent->Dialog().children) {
    if (AccessiblePartOf(*sibling).labels == &output) return sibling.get();
  }
  return nullptr;
}

}  // namespace


QAccessibleInterface* CreateAccessibleOutput(QLabel* label) { return new AccessibleOutput(label); }

void AnnounceOutputs(const std::vector<HWND__*>& written) {
  if (written.empty() || !QAccessible::isActive()) return;
  HWND__* dialog = Live(written.front()->parent);
  if (dialog == nullptr || dialog->widget == nullptr) return;
  QStringList parts;
  for (const auto& control : dialog->Dialog().children) {
    if (std::find(written.begin(), written.end(), control.get()) == written.end()) continue;
    const QString text = OutputText(*control);
    if (text.isEmpty()) continue;
    const HWND__* caption = CaptionOf(*control);
    parts << (caption != nullptr ? ShownText(caption->text, caption->style).trimmed() + QLatin1Char(' ') + text : text);
  }
  if (!parts.isEmpty()) Announce(dialog->widget.data(), parts.join(QLatin1String(". ")));
}

void Announce(QWidget* dialog, const QString& message) {
  if (dialog == nullptr || message.isEmpty() || !QAccessible::isActive()) return;
  Announcement* announcement = AnnouncementOf(dialog);
  if (announcement->message != message) {
    announcement->message = message;
    // A screen reader keeps the description it read (Orca 48 through libatspi's cache) until it is told that it
    // changed; shown again without that, the notification would be read with the last message.
    QAccessibleEvent described(announcement, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
  }
  QAccessibleEvent event(announcement, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* CreateAccessibleAnnouncement(QObject* object) {
  auto* announcement = dynamic_cast<Announcement*>(object);
  return announcement != nullptr ? new AccessibleAnnouncement(announcement) : nullptr;
}

}  // namespace platform
