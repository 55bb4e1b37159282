// Statics the program writes its output into, for assistive technology: read-only texts labelled by their
// captions, whose new contents are announced once the program has written them.
#pragma once

#include <vector>

class QAccessibleInterface;
class QLabel;
class QObject;
class QString;
class QWidget;
struct HWND__;

namespace platform {

// The interface of an output: a read-only text with no name of its own, labelled by its caption.
QAccessibleInterface* CreateAccessibleOutput(QLabel* label);

// Tells a screen reader, without moving the focus, what the outputs just written now say: each non-empty one
// after its caption, in the dialog's order ("Area: 12.50 m2. Volume: 3.00 m3").
void AnnounceOutputs(const std::vector<HWND__*>& written);

// Tells a screen reader the message as the dialog's announcement, without moving the focus.
void Announce(QWidget* dialog, const QString& message);

// The interface of the object that carries announcements, or null if the object is not one.
QAccessibleInterface* CreateAccessibleAnnouncement(QObject* object);

}  // namespace platform
