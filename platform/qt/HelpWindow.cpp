// One help window per program: a read-only Markdown browser that stays until closed or the program ends.
#include "platform/qt/HelpWindow.h"

#include <QPointer>
#include <QTextBrowser>

#include "platform/port/WindowSystem.h"

namespace platform {
namespace {

// Keeps one help window and reuses it: a second request replaces title and text in the open
// window. The window deletes itself when closed, which sets the QPointer to null, so the next
// request builds a new one.
QPointer<QTextBrowser> g_helpWindow;

}  // namespace

void ShowHelpWindow(const QString& title, const QString& markdown) {
  if (!g_helpWindow) {
    g_helpWindow = new QTextBrowser();
    g_helpWindow->setAttribute(Qt::WA_DeleteOnClose);
    g_helpWindow->setReadOnly(true);
    g_helpWindow->setOpenExternalLinks(true);
    g_helpWindow->resize(560, 480);
  }
  g_helpWindow->setWindowTitle(title);
  g_helpWindow->setMarkdown(markdown);
  g_helpWindow->show();
  g_helpWindow->raise();
  g_helpWindow->activateWindow();
}

void ShowHelp(const std::string& title, std::string_view markdown) {
  ShowHelpWindow(QString::fromStdString(title),
                 QString::fromUtf8(markdown.data(), static_cast<qsizetype>(markdown.size())));
}

// Deleting null does nothing, so this may be called with no window open.
void CloseHelpWindow() { delete g_helpWindow.data(); }

QString HelpWindowText() { return g_helpWindow && g_helpWindow->isVisible() ? g_helpWindow->toPlainText() : QString(); }

}  // namespace platform
