// What the window tells a screen reader, read from the accessibility events
// it sends: a blind player hears each outcome (a state opened, another
// player, a save, a value brought into range), each field by its own name,
// the tab strip with its selected player, and the About text.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "editor_fixture.h"
#include "state/field_rules.h"
#include "ui/frm_about.h"

using namespace tessaril;

namespace {

// One event as a screen reader receives it, with what the object said of
// itself at that moment.
struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QObject* object;
    QString name;
    QString description;
};

QList<Heard> g_heard;

void Listen(QAccessibleEvent* event) {
    switch (event->type()) {
        case QAccessible::ObjectShow:
        case QAccessible::NameChanged:
        case QAccessible::DescriptionChanged:
        case QAccessible::Focus:
            break;
        default:
            // Others may come from objects half made or half gone.
            g_heard.append({event->type(), QAccessible::NoRole, event->object(), {}, {}});
            return;
    }
    QAccessibleInterface* face = event->accessibleInterface();
    if (face == nullptr) {
        return;
    }
    g_heard.append({event->type(), face->role(), event->object(), face->text(QAccessible::Name),
                    face->text(QAccessible::Description)});
}

// The messages said since the last call: notifications that appeared with
// something to say.
QStringList Announcements() {
    QStringList said;
    for (const Heard& heard : std::as_const(g_heard)) {
        if (heard.type == QAccessible::ObjectShow && heard.role == QAccessible::Notification &&
            !heard.name.isEmpty()) {
            said << heard.name;
        }
    }
    g_heard.clear();
    return said;
}

// The name a screen reader gives a control: the text of the label that
// labels it, without its colon, else its accessible name.
QString SpokenName(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    const auto labels = face->relations(QAccessible::Labelled);
    if (!labels.isEmpty()) {
        QString label = labels.constFirst().first->text(QAccessible::Name);
        if (label.endsWith(QLatin1Char(':'))) {
            label.chop(1);
        }
        return label;
    }
    return face->text(QAccessible::Name);
}

}  // namespace

class SpokenOutcomesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(&Listen);
        // As a screen reader's first question does; without one the window
        // sends no events at all.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    void init() {
        f_ = std::make_unique<testing::EditorFixture>();
        QApplication::setActiveWindow(&f_->window);
        QVERIFY(QTest::qWaitForWindowActive(&f_->window));
        g_heard.clear();
    }
    void cleanup() { f_.reset(); }

    void openingSaysTheFileItsKindAndThePlayer();
    void openingAtStartUpIsSaidAfterTheFocus();
    void nextPlayerIsSaidWithTheFocusedField_data();
    void nextPlayerIsSaidWithTheFocusedField();
    void nextPlayerOnTheTabStripIsLeftToTheStrip();
    void saveIsSaidWithTheBackupTheFirstTime();
    void tabStripIsNamedAndDescribedByItsSelectedPlayer();
    void everyFieldIsSpokenByItsOwnName();
    void valueBroughtIntoRangeIsSaid_data();
    void valueBroughtIntoRangeIsSaid();
    void aboutTextIsReadByKeyboard();

private:
    void loadCanonical() {
        f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 1, "example.zst"));
        QCOMPARE(f_->prompts.errors, QStringList());
    }
    void focus(QWidget* widget) {
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        g_heard.clear();
    }

    std::unique_ptr<testing::EditorFixture> f_;
};

void SpokenOutcomesTest::openingSaysTheFileItsKindAndThePlayer() {
    loadCanonical();
    QCOMPARE(Announcements(),
             QStringList{"Opened example.zst, a ZSNES state (V143). Showing Player #1."});

    // A state opened while Player #3 is shown says so.
    f_->clickTab(2);
    g_heard.clear();
    loadCanonical();
    QCOMPARE(Announcements(),
             QStringList{"Opened example.zst, a ZSNES state (V143). Showing Player #3."});
}

void SpokenOutcomesTest::openingAtStartUpIsSaidAfterTheFocus() {
    // As from the command line: loaded before the window is shown, when a
    // message would be lost or cut short by the window's own.
    testing::FakePrompts prompts;
    ui::FrmEditor window(&prompts);
    QVERIFY(window.loadFile(f_->stateFile(testing::CanonicalImage(), 1, "example.zst")));
    QCOMPARE(Announcements(), QStringList());

    window.show();
    QApplication::setActiveWindow(&window);
    const auto announced = [] {
        return std::find_if(g_heard.cbegin(), g_heard.cend(), [](const Heard& heard) {
            return heard.type == QAccessible::ObjectShow &&
                   heard.role == QAccessible::Notification && !heard.name.isEmpty();
        });
    };
    QTRY_VERIFY(announced() != g_heard.cend());
    QCOMPARE(announced()->name,
             QStringLiteral("Opened example.zst, a ZSNES state (V143). Showing Player #1."));
    const bool focusFirst = std::any_of(g_heard.cbegin(), announced(), [&](const Heard& heard) {
        auto* widget = qobject_cast<QWidget*>(heard.object);
        return heard.type == QAccessible::Focus && widget != nullptr && widget->window() == &window;
    });
    QVERIFY(focusFirst);
    QCOMPARE(Announcements().size(), 1);
}

void SpokenOutcomesTest::nextPlayerIsSaidWithTheFocusedField_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("said");
    QTest::newRow("Ctrl+Tab from Str")
        << "txtStr" << int(Qt::ControlModifier) << "Player #2. Str 21";
    QTest::newRow("Ctrl+Shift+Tab from Str")
        << "txtStr" << int(Qt::ControlModifier | Qt::ShiftModifier) << "Player #3. Str 31";
    QTest::newRow("Ctrl+Tab from the class list")
        << "cboClass" << int(Qt::ControlModifier) << "Player #2. Class 2-Thief";
    QTest::newRow("Ctrl+Tab from HP current")
        << "txtHPL" << int(Qt::ControlModifier) << "Player #2. HP current 300";
}

void SpokenOutcomesTest::nextPlayerIsSaidWithTheFocusedField() {
    QFETCH(QString, from);
    QFETCH(int, modifiers);
    QFETCH(QString, said);
    loadCanonical();
    QWidget* field = f_->control<QWidget>(from.toLatin1().constData());
    focus(field);
    QTest::keyClick(field, Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Announcements(), QStringList{said});
    QCOMPARE(QApplication::focusWidget(), field);
}

void SpokenOutcomesTest::nextPlayerOnTheTabStripIsLeftToTheStrip() {
    loadCanonical();
    QTabBar* bar = f_->control<QTabWidget>("tbsOptions")->tabBar();
    focus(bar);
    QTest::keyClick(bar, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(bar->currentIndex(), 1);
    // The strip tells its new tab as the focus; a message on top would say
    // the player twice.
    const bool tabFocused = std::any_of(g_heard.cbegin(), g_heard.cend(), [&](const Heard& h) {
        return h.type == QAccessible::Focus && h.object == bar &&
               h.name == QStringLiteral("Player #2");
    });
    QVERIFY(tabFocused);
    QCOMPARE(Announcements(), QStringList());
}

void SpokenOutcomesTest::saveIsSaidWithTheBackupTheFirstTime() {
    loadCanonical();
    QLineEdit* str = f_->control("txtStr");
    focus(str);
    f_->type("txtStr", QStringLiteral("20"));
    g_heard.clear();

    QTest::keyClick(str, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f_->finishWork());
    QStringList said = Announcements();
    QCOMPARE(said.size(), 1);
    const QRegularExpression first(QStringLiteral(
        R"(^Saved example\.zst at \d{1,2}:\d\d:\d\d.*; the original is kept as example\.zst\.bak$)"));
    QVERIFY2(first.match(said.constFirst()).hasMatch(), qPrintable(said.constFirst()));

    QTest::keyClick(str, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f_->finishWork());
    said = Announcements();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.constFirst().startsWith(QStringLiteral("Saved example.zst at ")),
             qPrintable(said.constFirst()));
    QVERIFY2(!said.constFirst().contains(QStringLiteral(".bak")), qPrintable(said.constFirst()));

    // A failed save says nothing of the kind: the error message tells.
    QVERIFY(QFile::remove(f_->currentFile()));
    QVERIFY(QDir().mkdir(f_->currentFile()));
    QTest::keyClick(str, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f_->finishWork());
    QCOMPARE(f_->prompts.errors.size(), 1);
    QCOMPARE(Announcements(), QStringList());
}

void SpokenOutcomesTest::tabStripIsNamedAndDescribedByItsSelectedPlayer() {
    loadCanonical();
    QTabBar* bar = f_->control<QTabWidget>("tbsOptions")->tabBar();
    focus(f_->control("txtStr"));
    QWidget::setTabOrder(bar, f_->control("txtLevel"));
    bar->setFocus();
    QTRY_VERIFY(bar->hasFocus());
    const auto focusOnBar = std::find_if(g_heard.cbegin(), g_heard.cend(), [&](const Heard& h) {
        return h.type == QAccessible::Focus && h.object == bar;
    });
    QVERIFY(focusOnBar != g_heard.cend());
    QCOMPARE(focusOnBar->name, QStringLiteral("Players"));
    QCOMPARE(focusOnBar->description, QStringLiteral("Player #1"));

    g_heard.clear();
    QTest::keyClick(bar, Qt::Key_Right);
    const auto described = std::find_if(g_heard.cbegin(), g_heard.cend(), [&](const Heard& h) {
        return h.type == QAccessible::DescriptionChanged && h.object == bar;
    });
    QVERIFY(described != g_heard.cend());
    QCOMPARE(described->description, QStringLiteral("Player #2"));
}

void SpokenOutcomesTest::everyFieldIsSpokenByItsOwnName() {
    for (const FieldRule& rule : kFieldRules) {
        const QByteArray control(rule.control.data(), qsizetype(rule.control.size()));
        QCOMPARE(SpokenName(f_->control<QWidget>(control.constData())),
                 QString::fromLatin1(rule.accessibleName.data(), rule.accessibleName.size()));
    }
}

void SpokenOutcomesTest::valueBroughtIntoRangeIsSaid_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("99 into Str") << "txtStr"
                                 << "99" << QStringList{"Str became 32, the most it can be."};
    QTest::newRow("-5 into Str") << "txtStr"
                                 << "-5" << QStringList{"Str became 0, the least it can be."};
    QTest::newRow("1000 into HP current")
        << "txtHPL"
        << "1000" << QStringList{"HP current became 999, the most it can be."};
    QTest::newRow("in range") << "txtStr"
                              << "31" << QStringList{};
    QTest::newRow("money") << "txtLuc"
                           << "99999999"
                           << QStringList{"Luc, party money became 9999999, the most it can be."};
}

void SpokenOutcomesTest::valueBroughtIntoRangeIsSaid() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QStringList, said);
    loadCanonical();
    focus(f_->control(control.toLatin1().constData()));
    f_->type(control.toLatin1().constData(), typed);
    QCOMPARE(Announcements(), said);
}

void SpokenOutcomesTest::aboutTextIsReadByKeyboard() {
    ui::FrmAbout about(&f_->window);
    about.show();
    QApplication::setActiveWindow(&about);
    QVERIFY(QTest::qWaitForWindowActive(&about));
    auto* text = about.findChild<QPlainTextEdit*>(QStringLiteral("txtAbout"));
    QTRY_COMPARE(QApplication::focusWidget(), text);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(text);
    QVERIFY(face->state().focusable);
    QVERIFY(face->state().readOnly);
    QAccessibleTextInterface* reader = face->textInterface();
    QVERIFY(reader != nullptr);
    const auto line = [&] {
        int start = 0;
        int end = 0;
        return reader
            ->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end)
            .trimmed();
    };
    QCOMPARE(line(), QStringLiteral("Tessaril Editor"));
    QTest::keyClick(text, Qt::Key_Down);
    QCOMPARE(line(), QString());
    QTest::keyClick(text, Qt::Key_Down);
    QCOMPARE(line(), QStringLiteral("Programming: The Tessaril Editor team"));
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Up);
    QCOMPARE(line(), QStringLiteral("https://tessaril.example/"));
    QCOMPARE(text->toPlainText(), ui::FrmAbout::aboutText().remove(QLatin1Char('\r')));
}

QTEST_MAIN(SpokenOutcomesTest)
#include "spoken_outcomes_test.moc"
