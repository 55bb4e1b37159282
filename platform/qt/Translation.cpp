// Translators for the user's language; the program's texts keyed by their original, so a missing entry shows it.
#include "platform/qt/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

#include "platform/ProgramInfo.h"
#include "platform/port/Translation.h"
#include "platform/rc/TextParagraphs.h"

namespace platform {
namespace {

// A function's static, so that a test may set it from its own static initialisation.
QString& Folder() {
  static QString folder;
  return folder;
}
QTranslator* g_program = nullptr;  // owned by the application object
QStringList g_contexts;

// Built into the program (app/translations), so that no file on disk, damaged or of another version, stands in for
// them; there from the start, as there may be no application object yet.
QString ProgramFolder() { return Folder().isEmpty() ? QStringLiteral(":/translations") : Folder(); }

QString ProgramCatalogue() {
  const ProgramInfo* info = RegisteredProgramInfo();
  if (info == nullptr) return {};
  return QString::fromUtf8(info->catalogue.data(), static_cast<qsizetype>(info->catalogue.size()));
}

// A translator of the application object's for the language, if its catalogue exists; not yet installed.
QTranslator* Load(const QLocale& language, const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(language, name, QStringLiteral("_"), folder)) return nullptr;
  return translator.release();
}

QTranslator* Install(QTranslator* translator) {
  if (translator != nullptr) QCoreApplication::installTranslator(translator);
  return translator;
}

QTranslator* LoadQts(const QLocale& language) {
  return Load(language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// The conversions of a printf format in order, so that a translation passes the same arguments the same way.
QStringList Conversions(const QString& format) {
  QStringList found;
  for (qsizetype i = 0; i < format.size(); ++i) {
    if (format[i] != QLatin1Char('%')) continue;
    qsizetype end = i + 1;
    while (end < format.size() && QStringLiteral("-+ #0123456789.*hlLqjzt").contains(format[end])) ++end;
    if (end < format.size() && format[end] != QLatin1Char('%')) found << format.mid(i, end - i + 1);
    i = end;
  }
  return found;
}

}  // namespace

void SetTranslationFolder(const QString& folder) { Folder() = folder; }

void InstallTranslations() {
  if (QCoreApplication::instance() == nullptr) return;
  const ProgramInfo* info = RegisteredProgramInfo();
  if (info == nullptr || info->catalogue.empty()) {
    Install(LoadQts(QLocale()));
    return;
  }
  // The first of the user's languages that the program has a catalogue for gives Qt's texts too, so that no window
  // mixes two (LANGUAGE=fr:de is German throughout); where the program speaks none of them, every text is the
  // original. Qt's catalogue goes in first, so that the program's is asked first.
  QTranslator* program = nullptr;
  for (const QString& language : QLocale().uiLanguages()) {
    program = Load(QLocale(language), ProgramCatalogue(), ProgramFolder());
    if (program == nullptr) continue;
    Install(LoadQts(QLocale(language)));
    break;
  }
  g_program = Install(program);
  g_contexts = QString::fromUtf8(info->textContexts.data(), static_cast<qsizetype>(info->textContexts.size()))
                   .split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // The layer's own texts that reach the user through the API, such as its message when there is no help.
  g_contexts << QStringLiteral("CWinApp");
  if (g_program != nullptr) {
    QObject::connect(g_program, &QObject::destroyed, [] { g_program = nullptr; });
  }
}

QString TranslatedText(const QString& text) {
  if (g_program == nullptr || text.isEmpty()) return text;
  const QByteArray source = text.toUtf8();
  for (const QString& context : g_contexts) {
    const QString translation = g_program->translate(context.toUtf8().constData(), source.constData());
    if (!translation.isEmpty()) return translation;
  }
  return text;
}

std::string TranslatedText(const std::string& text) {
  if (g_program == nullptr) return text;
  return TranslatedText(QString::fromStdString(text)).toStdString();
}

std::string TranslatedFormat(const char* format) {
  if (g_program == nullptr || format == nullptr) return format != nullptr ? format : "";
  const QString original = QString::fromUtf8(format);
  const QString translation = TranslatedText(original);
  return Conversions(translation) == Conversions(original) ? translation.toStdString() : std::string(format);
}

DialogTemplate TranslatedTemplate(const DialogTemplate& dialogTemplate) {
  DialogTemplate translated = dialogTemplate;
  if (g_program == nullptr) return translated;
  translated.caption = TranslatedText(dialogTemplate.caption);
  for (ControlTemplate& control : translated.controls) {
    if (control.iconId == 0 && control.keyword != "ICON") control.text = TranslatedText(control.text);
  }
  return translated;
}

SpokenHeaders TranslatedSpokenHeaders(const SpokenHeaders& spokenHeaders, const DialogTemplate& original) {
  if (g_program == nullptr) return spokenHeaders;
  SpokenHeaders translated;
  for (const auto& [written, spoken] : spokenHeaders) {
    translated.emplace_back(TranslatedText(written), TranslatedText(spoken));
  }
  // A translated header is spoken as it is written: lowering its first letter suits English words only.
  for (const ControlTemplate& control : original.controls) {
    if (control.windowClass != "Static" || control.text.empty()) continue;
    const std::string text = TranslatedText(control.text);
    if (text == control.text) continue;
    bool known = false;
    for (const auto& pair : translated) known = known || pair.first == text;
    if (!known) translated.emplace_back(text, text);
  }
  return translated;
}

QString TerminalText(const char* context, const char* text, int arguments) {
  // Loaded apart from the application's translators: the first line is composed before the application exists.
  static QTranslator translator;
  static const bool loaded = !ProgramCatalogue().isEmpty() &&
                             translator.load(QLocale(), ProgramCatalogue(), QStringLiteral("_"), ProgramFolder());
  const QString original = QString::fromUtf8(text);
  const QString translation = loaded ? translator.translate(context, text) : QString();
  if (translation.isEmpty()) return original;
  // A translation that drops one of the arguments would leave QString::arg a placeholder short.
  for (int i = 1; i <= arguments; ++i) {
    if (!translation.contains(QLatin1Char('%') + QString::number(i))) return original;
  }
  return translation;
}

QString TranslatedParagraphs(std::string_view text) {
  const QString whole = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (g_program == nullptr) return whole;
  QStringList paragraphs;
  for (const std::string& paragraph : TextParagraphs(text)) {
    paragraphs << TranslatedText(QString::fromStdString(paragraph));
  }
  return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace platform
