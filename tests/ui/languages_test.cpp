// The window in another language: which language it starts in, and a
// pseudo-language (every text marked and made 40 % longer) run over the
// windows and the messages of a session, which must leave no English behind
// and cut no text.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGlyphRun>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <memory>

#include "editor_fixture.h"
#include "state/versions.h"
#include "ui/announcer.h"
#include "ui/frm_about.h"
#include "ui/frm_versions.h"
#include "ui/languages.h"
#include "ui/messages.h"
#include "ui/path_text.h"
#include "ui/status_line.h"

using namespace tessaril;

namespace {

const QChar kOpen(0x27E6);   // ⟦
const QChar kClose(0x27E7);  // ⟧

// Marks every text, swaps its vowels for accented ones and makes it 40 %
// longer, keeping placeholders ("%1") and access keys ("&F") working.
class PseudoLanguage : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        if (source == nullptr || *source == '\0') {
            return {};
        }
        QString text = QString::fromUtf8(source);
        static const QString kPlain = QStringLiteral("aeiouAEIOU");
        static const QString kAccented = QStringLiteral(
            "\u00E4\u00EB\u00EF\u00F6\u00FC"
            "\u00C4\u00CB\u00CF\u00D6\u00DC");
        for (QChar& c : text) {
            const qsizetype at = kPlain.indexOf(c);
            if (at >= 0) {
                c = kAccented[at];
            }
        }
        const qsizetype padding = (text.size() * 4 + 9) / 10;
        return kOpen + text + QString(padding, QLatin1Char('~')) + kClose;
    }
    bool isEmpty() const override { return false; }
};

// A text that is data, not words: numbers, punctuation, a path.
bool IsData(const QString& text, const QString& folder) {
    if (text.contains(folder) || text.contains(QDir::toNativeSeparators(folder))) {
        return true;
    }
    for (const QChar c : text) {
        if (c.isLetter()) {
            return false;
        }
    }
    return true;
}

// File > Versions… of the state at path beside the party of window.
ui::VersionsRequest VersionsOf(const QString& path, const ui::FrmEditor& window,
                               std::uint32_t money) {
    const auto state = ui::PathFromQt(path);
    return {state, VersionNames(state), window.image(), money, {}};
}

// Shows the Versions window and waits until every copy is read.
bool ShownAndRead(ui::FrmVersions& versions) {
    QSignalSpy read(&versions, &ui::FrmVersions::allRead);
    versions.show();
    return QTest::qWaitForWindowExposed(&versions) &&
           (!read.isEmpty() || read.wait(testing::EditorFixture::kWorkBound));
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void theStartLanguageFollowsTheChoiceThenTheSystem_data();
    void theStartLanguageFollowsTheChoiceThenTheSystem();
    void aPseudoLanguageLeavesNoEnglishAndCutsNoText();
    void everyLanguageFitsItsControls_data();
    void everyLanguageFitsItsControls();
    void theWindowSpeaksGerman();
    void japaneseShowsInTheWindow();

private:
    // Every visible text of window and its children, with where it is.
    QStringList english(QWidget* window, const QString& folder) const;
    // Texts wider than their control, and controls of the panel that overlap.
    QStringList cut(QWidget* window) const;
};

void LanguagesTest::theStartLanguageFollowsTheChoiceThenTheSystem_data() {
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("expected");
    QTest::newRow("chosen over the system") << "ja" << QStringList{"de-DE"} << "ja";
    QTest::newRow("the system's region") << "" << QStringList{"de-AT", "en-US"} << "de";
    QTest::newRow("Brazil") << "" << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("another Portuguese") << "" << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("the first the editor has") << "" << QStringList{"nl-NL", "fr-BE"} << "fr";
    QTest::newRow("none it has") << "" << QStringList{"nl-NL", "sv"} << "en";
    QTest::newRow("a choice it no longer has") << "xx" << QStringList{"it-IT"} << "it";
    QTest::newRow("nothing at all") << "" << QStringList{} << "en";
}

void LanguagesTest::theStartLanguageFollowsTheChoiceThenTheSystem() {
    QFETCH(QString, remembered);
    QFETCH(QStringList, system);
    QFETCH(QString, expected);
    QCOMPARE(ui::StartLanguage(remembered, system), expected);
}

QStringList LanguagesTest::english(QWidget* window, const QString& folder) const {
    QStringList found;
    const auto check = [&](const QString& text, const QString& where) {
        if (!text.isEmpty() && !text.contains(kOpen) && !IsData(text, folder)) {
            found << where + QStringLiteral(": \"") + text + '"';
        }
    };
    check(window->windowTitle().remove(QStringLiteral("[*]")), window->objectName());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible()) {
            continue;
        }
        const QString where = widget->objectName().isEmpty()
                                  ? QString::fromLatin1(widget->metaObject()->className())
                                  : widget->objectName();
        check(widget->accessibleName(), where + QStringLiteral(" (accessible name)"));
        check(widget->accessibleDescription(), where + QStringLiteral(" (description)"));
        check(widget->toolTip(), where + QStringLiteral(" (tooltip)"));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            check(label->text(), where);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            check(button->text(), where);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                check(tabs->tabText(tab), where);
            }
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int entry = 0; entry < list->count(); ++entry) {
                check(list->itemText(entry), where);
            }
        } else if (auto* rows = qobject_cast<QListWidget*>(widget)) {
            for (int row = 0; row < rows->count(); ++row) {
                check(rows->item(row)->text(), where);
            }
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            for (const QString& line : text->toPlainText().split(QLatin1Char('\n'))) {
                // The maker's addresses are addresses in every language.
                if (!line.contains(QLatin1Char('@')) && !line.startsWith(QLatin1String("https:"))) {
                    check(line, where);
                }
            }
        }
    }
    // The menus, and what each item says; only the languages are named in
    // themselves.
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        QList<QAction*> actions = bar->actions();
        while (!actions.isEmpty()) {
            QAction* action = actions.takeFirst();
            if (action->objectName().startsWith(QLatin1String("mnuViewLanguage_"))) {
                continue;
            }
            check(action->text(), action->objectName());
            if (action->menu() != nullptr) {
                actions << action->menu()->actions();
            }
        }
    }
    return found;
}

QStringList LanguagesTest::cut(QWidget* window) const {
    QStringList found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // The status line wraps, as its own tests show; what the announcer
        // holds is for screen readers, never shown.
        if (!widget->isVisible() || qobject_cast<ui::StatusLine*>(widget) != nullptr ||
            qobject_cast<ui::Announcer*>(widget) != nullptr ||
            qobject_cast<ui::Announcer*>(widget->parentWidget()) != nullptr) {
            continue;
        }
        const QString name = widget->objectName();
        const auto narrower = [&](int needs) {
            if (needs > widget->width()) {
                found << QStringLiteral("%1 is %2 px wide for a text of %3 px")
                             .arg(name)
                             .arg(widget->width())
                             .arg(needs);
            }
        };
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->wordWrap()) {
            narrower(label->sizeHint().width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            narrower(button->sizeHint().width());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)) >
                    tabs->tabRect(tab).width()) {
                    found << QStringLiteral("tab %1 of %2 is cut").arg(tab).arg(name);
                }
            }
        }
        if (QWidget* parent = widget->parentWidget();
            parent != nullptr && !widget->isWindow() && qobject_cast<QFrame*>(widget) == nullptr &&
            !parent->rect().contains(widget->geometry())) {
            found << QStringLiteral("%1 runs out of %2").arg(name, parent->objectName());
        }
    }
    // On the panel, nothing lies over its neighbour.
    if (QWidget* panel = window->findChild<QWidget*>(QStringLiteral("picOptions"))) {
        QList<QWidget*> placed;
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QFrame*>(child) == nullptr ||
                qobject_cast<QLabel*>(child) != nullptr) {
                placed << child;
            }
        }
        // A label takes the room of its text (its own box runs a little
        // past it, in English too).
        const auto taken = [](QWidget* widget) {
            auto* label = qobject_cast<QLabel*>(widget);
            return label == nullptr
                       ? widget->geometry()
                       : QRect(label->pos(),
                               QSize(label->fontMetrics().horizontalAdvance(label->text()),
                                     label->height()));
        };
        for (qsizetype a = 0; a < placed.size(); ++a) {
            for (qsizetype b = a + 1; b < placed.size(); ++b) {
                if (taken(placed[a]).intersects(taken(placed[b]))) {
                    QString geometry;
                    QDebug(&geometry) << placed[a]->geometry() << placed[b]->geometry();
                    found << placed[a]->objectName() + QStringLiteral(" lies over ") +
                                 placed[b]->objectName() + QLatin1Char(' ') + geometry;
                }
            }
        }
    }
    return found;
}

void LanguagesTest::aPseudoLanguageLeavesNoEnglishAndCutsNoText() {
    PseudoLanguage pseudo;
    QCoreApplication::installTranslator(&pseudo);
    testing::EditorFixture f;
    const QString folder = f.dir.path();
    const QString path = f.stateFile(testing::CanonicalImage(), 1200);
    f.loadThroughMenu(path);
    QVERIFY(f.control<QWidget>("picOptions")->isEnabled());
    // English keeps its size; the longer language moves and widens.
    QVERIFY2(f.window.centralWidget()->width() > 378,
             qPrintable(QString::number(f.window.centralWidget()->width())));

    auto* announcer = f.window.findChild<ui::Announcer*>(QStringLiteral("announcer"));
    QStringList said;
    f.control("txtStr")->setFocus();  // a correction is said in the box one types in
    QTRY_VERIFY(f.control("txtStr")->hasFocus());
    f.type("txtStr", QStringLiteral("99"));  // brought to the most
    said << announcer->told();
    QTest::keyClick(f.control("txtStr"), Qt::Key_Z, Qt::ControlModifier);
    said << announcer->told();
    f.save();
    said << f.control<ui::StatusLine>("lblStatus")->text();
    QFile junk(f.dir.filePath(QStringLiteral("junk.zs1")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a state at all");
    junk.close();
    f.loadThroughMenu(junk.fileName());
    said << f.prompts.errors;
    for (const QString& text : said) {
        QVERIFY2(text.contains(kOpen), qPrintable(text));
    }

    QStringList english = this->english(&f.window, folder);
    QStringList cut = this->cut(&f.window);

    ui::FrmAbout about(&f.window);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    english << this->english(&about, folder);
    cut << this->cut(&about);
    auto* aboutText = about.findChild<QPlainTextEdit*>(QStringLiteral("txtAbout"));
    if (aboutText->lineWrapMode() == QPlainTextEdit::NoWrap) {
        for (const QString& line : aboutText->toPlainText().split(QLatin1Char('\n'))) {
            if (aboutText->fontMetrics().horizontalAdvance(line) > aboutText->viewport()->width()) {
                cut << QStringLiteral("About cuts \"%1\"").arg(line);
            }
        }
    }
    about.close();

    ui::FrmVersions versions(VersionsOf(path, f.window, 1200), &f.window);
    QVERIFY(ShownAndRead(versions));
    english << this->english(&versions, folder);
    cut << this->cut(&versions);

    // The editor's own reasons for refusing a file are worded in the
    // language too, inside the sentence of the step that failed.
    for (const FileRefusal refusal : {FileRefusal::SymbolicLink, FileRefusal::NotARegularFile,
                                      FileRefusal::Folder, FileRefusal::AnotherSave}) {
        Failure failure{Failure::Kind::File, "open", ui::PathFromQt(path),
                        std::string(RefusalName(refusal))};
        failure.refusal = refusal;
        const QString text = ui::FailedStep(failure);
        if (text.count(kOpen) != 2) {
            english << text;
        }
    }

    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QCoreApplication::removeTranslator(&pseudo);
}

void LanguagesTest::everyLanguageFitsItsControls_data() {
    QTest::addColumn<QString>("language");
    for (const ui::Language& language : ui::Languages()) {
        QTest::newRow(qPrintable(language.code)) << language.code;
    }
}

// The real catalogues, not only the pseudo-language: each one's window,
// About and Versions cut no text.
void LanguagesTest::everyLanguageFitsItsControls() {
    QFETCH(QString, language);
    ui::UseLanguage(*QCoreApplication::instance(), language);
    const auto english =
        qScopeGuard([] { ui::UseLanguage(*QCoreApplication::instance(), QStringLiteral("en")); });
    testing::EditorFixture f;
    const QString path = f.stateFile(testing::CanonicalImage(), 1200);
    f.loadThroughMenu(path);
    f.type("txtLevel", QStringLiteral("42"));
    f.save();
    QStringList cut = this->cut(&f.window);
    ui::FrmAbout about(&f.window);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    cut << this->cut(&about);
    about.close();
    ui::FrmVersions versions(VersionsOf(path, f.window, 1200), &f.window);
    QVERIFY(ShownAndRead(versions));
    cut << this->cut(&versions);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// What the player sees and a screen reader is told, in German: the window,
// a correction, an undo, a save, a refused file, a sum grouped the German
// way, and Qt's own texts from its catalogue.
void LanguagesTest::theWindowSpeaksGerman() {
    ui::UseLanguage(*QCoreApplication::instance(), QStringLiteral("de"));
    const auto english =
        qScopeGuard([] { ui::UseLanguage(*QCoreApplication::instance(), QStringLiteral("en")); });
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

    testing::EditorFixture f;
    const QString path = f.stateFile(testing::CanonicalImage(), 1200);
    f.loadThroughMenu(path);
    QCOMPARE(f.control<QMenu>("mnuFile")->title(), QStringLiteral("&Datei"));
    QCOMPARE(f.control<QTabWidget>("tbsOptions")->tabText(0), QStringLiteral("Spieler 1"));
    QCOMPARE(f.control<QLabel>("Label1_0")->text(), QStringLiteral("Stufe:"));
    QCOMPARE(f.control("txtStr")->accessibleName(), QStringLiteral("St\u00E4rke"));

    auto* announcer = f.window.findChild<ui::Announcer*>(QStringLiteral("announcer"));
    const QString strength = f.control("txtStr")->text();
    f.control("txtStr")->setFocus();  // a correction is said in the box one types in
    QTRY_VERIFY(f.control("txtStr")->hasFocus());
    f.type("txtStr", QStringLiteral("99"));
    QCOMPARE(announcer->told(),
             QStringLiteral("St\u00E4rke ist jetzt 32, der h\u00F6chstm\u00F6gliche Wert."));
    QTest::keyClick(f.control("txtStr"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(announcer->told(),
             QStringLiteral("St\u00E4rke von Spieler 1 zur\u00FCck auf %1").arg(strength));

    f.type("txtLuc", QStringLiteral("5000"));
    f.save();
    const QString status = f.control<ui::StatusLine>("lblStatus")->accessibleName();
    QVERIFY2(status.startsWith(QStringLiteral("a.zs1 um ")) &&
                 status.endsWith(
                     QStringLiteral(" gespeichert; das Original bleibt als a.zs1.bak erhalten")),
             qPrintable(status));

    // Restoring the original would bring the money back: said in German
    // figures.
    ui::FrmVersions versions(VersionsOf(path, f.window, 5000), &f.window);
    QVERIFY(ShownAndRead(versions));
    auto* rows = versions.findChild<QListWidget*>(QStringLiteral("lstVersions"));
    QStringList texts;
    for (int row = 0; row < rows->count(); ++row) {
        texts << rows->item(row)->text();
    }
    QVERIFY2(texts.join(QLatin1Char('\n')).contains(QStringLiteral("Geld: 5.000 \u2192 1.200")),
             qPrintable(texts.join(QLatin1Char('\n'))));
    versions.close();

    QFile junk(f.dir.filePath(QStringLiteral("junk.zs1")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a state at all");
    junk.close();
    f.loadThroughMenu(junk.fileName());
    QCOMPARE(f.prompts.errors.size(), 1);
    QVERIFY2(f.prompts.errors[0].contains(
                 QStringLiteral(" ist kein Spielstand, den dieser Editor bearbeiten kann: ")),
             qPrintable(f.prompts.errors[0]));
}

// Japanese texts have their glyphs on this system: no character of the
// window's labels and menus falls to the font's empty box.
void LanguagesTest::japaneseShowsInTheWindow() {
#ifdef Q_OS_WIN
    // Windows brings its own Japanese fonts; the Wine this runs under here
    // has none that Qt's Windows font fallback looks for.
    QSKIP("Japanese glyphs come from Windows' own fonts, which Wine lacks");
#endif
    ui::UseLanguage(*QCoreApplication::instance(), QStringLiteral("ja"));
    const auto english =
        qScopeGuard([] { ui::UseLanguage(*QCoreApplication::instance(), QStringLiteral("en")); });
    testing::EditorFixture f;
    QStringList texts{f.control<QMenu>("mnuFile")->title()};
    for (QLabel* label : f.window.findChildren<QLabel*>()) {
        texts << label->text();
    }
    QVERIFY(texts.join(QString()).contains(QStringLiteral("\u30EC\u30D9\u30EB")));  // レベル
    for (const QString& text : texts) {
        QTextLayout layout(text, f.window.font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes()) {
                QVERIFY2(glyph != 0, qPrintable(QStringLiteral("no glyph in \"%1\"").arg(text)));
            }
        }
    }
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
