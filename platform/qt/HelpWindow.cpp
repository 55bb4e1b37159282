// One help window per program: a read-only Markdown browser that stays until closed or the program ends.
#include "platform/qt/HelpWindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>

#include "platform/port/WindowSystem.h"
#include "platform/qt/Translation.h"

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
    // Escape closes it, as it closes the program's other windows.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), g_helpWindow, g_helpWindow.data(), &QWidget::close);
    escape->setContext(Qt::WindowShortcut);
  }
  g_helpWindow->setWindowTitle(title);
  g_helpWindow->setMarkdown(markdown);
  // The text keeps about a line's height from the window's edges; Qt's own margin is a few pixels.
  g_helpWindow->document()->setDocumentMargin(QFontMetrics(g_helpWindow->font()).height());
  g_helpWindow->show();
  g_helpWindow->raise();
  g_helpWindow->activateWindow();
}

void ShowHelp(const std::string& programName, std::string_view markdown) {
  ShowHelpWindow(QCoreApplication::translate("HelpWindow", "%1 Help").arg(QString::fromStdString(programName)),
                 TranslatedParagraphs(markdown));
}

// Deleting null does nothing, so this may be called with no window open.
void CloseHelpWindow() { delete g_helpWindow.data(); }

QWidget* OpenHelpWindow() { return g_helpWindow && g_helpWindow->isVisible() ? g_helpWindow.data() : nullptr; }

QString HelpWindowText() { return OpenHelpWindow() != nullptr ? g_helpWindow->toPlainText() : QString(); }

}  // namespace platform
