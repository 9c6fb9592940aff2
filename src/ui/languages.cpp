#include "ui/languages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <memory>

#include "ui/editor_settings.h"

namespace tessaril {
namespace ui {
namespace {

constexpr std::array kLanguages{
    Language{"en", u"English"},
    Language{"de", u"Deutsch"},
    Language{"fr", u"Fran\u00E7ais"},
    Language{"es", u"Espa\u00F1ol"},
    Language{"it", u"Italiano"},
    Language{"pt_BR", u"Portugu\u00EAs (Brasil)"},
    Language{"ja", u"\u65E5\u672C\u8A9E"},
};

constexpr auto kLanguageKey = "view/language";

bool Known(const QString& code) {
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code)) {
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
    for (const Language& language : kLanguages) {
        if (QString::fromLatin1(language.code).section(QLatin1Char('_'), 0, 0) == base) {
            return QString::fromLatin1(language.code);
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

std::span<const Language> Languages() {
    return kLanguages;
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
    // region when the system speaks that language ("en" in Britain).
    const QLocale system = QLocale::system();
    QLocale::setDefault(
        system.language() == QLocale(loaded.code).language() &&
                (loaded.code != QLatin1String("pt_BR") || system.territory() == QLocale::Brazil)
            ? system
            : QLocale(loaded.code));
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
