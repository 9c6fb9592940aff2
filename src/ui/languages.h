// The languages the editor speaks, which one it starts in, and the
// catalogues (its own and Qt's) that it loads for it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tessaril {
namespace ui {

struct Language {
    QString code;  // as the catalogues are named: "de", "pt_BR"
    // The language's name in itself, as its speakers look for it in a menu:
    // "Deutsch", "Português (Brasil)".
    QString ownName;
};

// English first (the language the texts are written in), then every
// language whose catalogue is built into the program, by code.
const QList<Language>& Languages();

// The language to start in: the remembered choice when it is one the editor
// has, else the first of the system's languages (most preferred first, as
// QLocale::uiLanguages() gives them: "de-AT", "pt-BR", "ja") that it has,
// else English. A region the editor has no catalogue of takes its
// language's ("pt-PT" takes "pt_BR", "de-CH" takes "de").
QString StartLanguage(const QString& remembered, const QStringList& systemLanguages);

// Loads the catalogues of code into app (replacing any loaded before) and
// makes its locale the default for numbers and dates. English loads none.
void UseLanguage(QCoreApplication& app, const QString& code);
// The language UseLanguage() last made current ("en" before).
QString CurrentLanguage();

// The language chosen in View > Language, remembered for the next start.
QString RememberedLanguage();
void RememberLanguage(const QString& code);

}  // namespace ui
}  // namespace tessaril
