// The user's language: Qt's and the program's catalogues, loaded at start, and the texts of resources translated.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/SpokenHeaders.h"
#include "platform/qt/TerminalEncoding.h"
#include "platform/rc/ResourceTemplate.h"

namespace platform {

// Loads Qt's own catalogue and the program's for the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as
// Qt reads them) into the running core application. Without a catalogue for them every text stays the original.
void InstallTranslations();

// The program's catalogues are looked for in this folder instead of among those built into it (a test's own).
void SetTranslationFolder(const QString& folder);

// The program's text in the user's language, or the text itself.
QString TranslatedText(const QString& text);

// A dialog template with its caption and texts in the user's language, and the headers a screen reader speaks
// for it: the written header as the dialog shows it, and the words for it in the same language.
DialogTemplate TranslatedTemplate(const DialogTemplate& dialogTemplate);
SpokenHeaders TranslatedSpokenHeaders(const SpokenHeaders& spokenHeaders, const DialogTemplate& original);

// A long text (the help) translated paragraph by paragraph; an untranslated paragraph stays as it is.
QString TranslatedParagraphs(std::string_view text);

// A line for the terminal in the user's language and its locale's encoding, with its newline: text (marked with
// QT_TRANSLATE_NOOP in context) with %1, %2... replaced by the arguments. It may be asked for before the application
// object exists.
QString TerminalText(const char* context, const char* text, int arguments);
template <typename... Arguments>
std::string TerminalLine(const char* context, const char* text, const Arguments&... arguments) {
  return InTerminalEncoding(TerminalText(context, text, sizeof...(arguments)).arg(QString::fromStdString(arguments)...)) +
         "\n";
}

}  // namespace platform
