// The read-only help window that CWinApp::OnHelp opens.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// Shows (or brings forward) the one help window with the Markdown text.
void ShowHelpWindow(const QString& title, const QString& markdown);
void CloseHelpWindow();
// The help window if it is open, else null.
QWidget* OpenHelpWindow();
// The help window's text as shown, or an empty string if it is not open.
QString HelpWindowText();

}  // namespace platform
