#include "ui/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <utility>

#include "ui/editor_settings.h"

namespace tessaril {
namespace ui {
namespace {

// How a language's speakers name it in a menu, where Qt's own name is a
// regional or lower-case form ("American English", "español de España").
constexpr std::pair<const char*, const char16_t*> kOwnNames[] = {
    {"en", u"English"},
    {"es", u"Espa\u00F1ol"},
    {"fr", u"Fran\u00E7ais"},
    {"pt_BR", u"Portugu\u00EAs (Brasil)"},
};

Language Named(const QString& code) {
    for (const auto& [known, name] : kOwnNames) {
        if (code == QLatin1String(known)) {
            return {code, QString::fromUtf16(name)};
        }
    }
    // A language added since: Qt's name for it, as a menu item starts.
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    if (code.contains(QLatin1Char('_'))) {
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    }
    return {code, name};
}

constexpr auto kLanguageKey = "view/language";

bool Known(const QString& code) {
    for (const Language& language : Languages()) {
        if (code == language.code) {
            return true;
        }
    }
    return false;
}

// "de-AT" → "de"; "pt-BR" → "pt_BR"; "pt-PT" → "pt_BR"; "" when none.
QString CatalogueOf(const QString& systemLanguage) {
    QString name = systemLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (Known(name)) {
        return name;
    }
    const QString base = name.section(QLatin1Char('_'), 0, 0).toLower();
    if (Known(base)) {
        return base;
    }
    for (const Language& language : Languages()) {
        if (language.code.section(QLatin1Char('_'), 0, 0) == base) {
            return language.code;
        }
    }
    return {};
}

struct Loaded {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

}  // namespace

const QList<Language>& Languages() {
    static const QList<Language> languages = [] {
        QList<Language> found{Named(QStringLiteral("en"))};
        const QStringList catalogues =
            QDir(QStringLiteral(":/i18n"))
                .entryList({QStringLiteral("tessaril_*.qm")}, QDir::Files, QDir::Name);
        for (const QString& catalogue : catalogues) {
            found << Named(catalogue.mid(9).chopped(3));  // tessaril_<code>.qm
        }
        return found;
    }();
    return languages;
}

QString StartLanguage(const QString& remembered, const QStringList& systemLanguages) {
    if (Known(remembered)) {
        return remembered;
    }
    for (const QString& system : systemLanguages) {
        const QString code = CatalogueOf(system);
        if (!code.isEmpty()) {
            return code;
        }
    }
    return QStringLiteral("en");
}

void UseLanguage(QCoreApplication& app, const QString& code) {
    Loaded& loaded = Current();
    for (std::unique_ptr<QTranslator>* translator : {&loaded.own, &loaded.qt}) {
        if (*translator) {
            app.removeTranslator(translator->get());
            translator->reset();
        }
    }
    loaded.code = Known(code) ? code : QStringLiteral("en");
    // Numbers and times as the language writes them, in the system's own
    // region when the system speaks that language ("en" in Britain); a
    // system without a language (the C locale) keeps its plain forms in
    // English, the texts' own language.
    const QLocale system = QLocale::system();
    const bool systemSpeaksIt =
        system.language() == QLocale(loaded.code).language() &&
        (loaded.code != QLatin1String("pt_BR") || system.territory() == QLocale::Brazil);
    const bool plainEnglish = loaded.code == QLatin1String("en") && system.language() == QLocale::C;
    QLocale::setDefault(systemSpeaksIt || plainEnglish ? system : QLocale(loaded.code));
    if (loaded.code == QLatin1String("en")) {
        return;
    }
    // Both catalogues are built into the program: it is one file on Windows.
    const std::pair<std::unique_ptr<QTranslator>*, QString> catalogues[] = {
        {&loaded.own, QStringLiteral(":/i18n/tessaril_%1.qm").arg(loaded.code)},
        {&loaded.qt, QStringLiteral(":/i18n/qtbase_%1.qm").arg(loaded.code)},
    };
    for (const auto& [translator, file] : catalogues) {
        auto candidate = std::make_unique<QTranslator>();
        if (candidate->load(file)) {
            app.installTranslator(candidate.get());
            *translator = std::move(candidate);
        }
    }
}

QString CurrentLanguage() {
    return Current().code;
}

QString RememberedLanguage() {
    return EditorSettings().value(QLatin1String(kLanguageKey)).toString();
}

void RememberLanguage(const QString& code) {
    QSettings settings = EditorSettings();
    if (settings.value(QLatin1String(kLanguageKey)).toString() != code) {
        settings.setValue(QLatin1String(kLanguageKey), code);
    }
}

}  // namespace ui
}  // namespace tessaril
