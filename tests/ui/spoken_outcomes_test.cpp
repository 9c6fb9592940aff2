// What the window tells a screen reader, read from the accessibility events
// it sends: a blind player hears each outcome (a state opened, another
// player, a save, a value brought into range, a connect), each field by its
// own name, the tab strip with its selected player, and the About text.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>

#include "editor_fixture.h"
#include "fake_retroarch.h"
#include "state/field_rules.h"
#include "state/state_image.h"
#include "ui/announcer.h"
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

// The notifications that appeared, in order, each with what it said then.
QList<Heard> NotificationsShown() {
    QList<Heard> shown;
    for (const Heard& heard : std::as_const(g_heard)) {
        if (heard.type == QAccessible::ObjectShow && heard.role == QAccessible::Notification) {
            shown << heard;
        }
    }
    return shown;
}

// Whether an event tells a new text, selection or value of its object.
bool ChangesAValue(QAccessible::Event type) {
    switch (type) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::ValueChanged:
            return true;
        default:
            return false;
    }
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
    void quickSwitchesAreEachToldByANotificationOfTheirOwn();
    void messagesWhileADialogClosesAreAllToldInOrder();
    void aMessageAfterADialogLeftNoFocusIsToldOnceTheWindowHasIt();
    void showingAPlayerTellsOnlyTheFocusedFieldsChange_data();
    void showingAPlayerTellsOnlyTheFocusedFieldsChange();
    void everyFieldIsReadWholeAsOneText();
    void tabSelectsAValueOnlyAfterTheFocusIsTold();
    void classListTellsItsEntryAndItsChanges();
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

// Orca drops a notification's appearing as a repeat when a newer appearing of
// the same object waits behind it, and reads the text an object has when it
// gets to it: on a busy machine it is several switches behind.
void SpokenOutcomesTest::quickSwitchesAreEachToldByANotificationOfTheirOwn() {
    loadCanonical();
    QLineEdit* str = f_->control("txtStr");
    focus(str);
    const QStringList strength{"10", "21", "31"};
    QStringList expected;
    for (int press = 1; press <= 10; ++press) {
        QTest::keyClick(str, Qt::Key_Tab, Qt::ControlModifier);
        expected
            << QStringLiteral("Player #%1. Str %2").arg(press % 3 + 1).arg(strength[press % 3]);
    }
    const QList<Heard> shown = NotificationsShown();
    QStringList said;
    for (const Heard& heard : shown) {
        said << heard.name;
    }
    QCOMPARE(said, expected);

    // A screen reader this many messages behind gets to each of them now.
    constexpr qsizetype kBehind = 4;
    for (qsizetype i = shown.size() - kBehind; i < shown.size(); ++i) {
        for (qsizetype later = i + 1; later < shown.size(); ++later) {
            QVERIFY2(shown[i].object != shown[later].object,
                     qPrintable(QStringLiteral("%1 and %2 by one object").arg(i).arg(later)));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(shown[i].object)->text(QAccessible::Name),
                 shown[i].name);
    }
    QCOMPARE(QApplication::focusWidget(), str);
}

// As when the port question closes: the window is not active again yet when
// the connect starts, nor, against a game that answers at once, when the
// party has been read. Both messages are told once it is, in order.
void SpokenOutcomesTest::messagesWhileADialogClosesAreAllToldInOrder() {
    testing::FakeRetroArch game;
    const RegionBytes regions = RegionsFromImage(testing::CanonicalImage(), 1234);
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        game.setWram(kRegions[r].wramOffset, regions[r]);
    }
    QWidget dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    g_heard.clear();

    f_->prompts.nextPort = game.port();
    f_->action("mnuFileConnect")->trigger();
    QVERIFY(f_->finishWork());
    QCOMPARE(f_->prompts.errors, QStringList());
    QCOMPARE(Announcements(), QStringList());

    dialog.hide();
    QApplication::setActiveWindow(&f_->window);
    QTRY_COMPARE(NotificationsShown().size(), 2);
    QCOMPARE(
        Announcements(),
        (QStringList{QStringLiteral("Connecting to RetroArch on port %1\u2026").arg(game.port()),
                     QStringLiteral("Live: RetroArch 1.14.0 \u2014 Tessaril (Europe). "
                                    "Showing Player #1.")}));
    QCOMPARE(f_->window.findChild<ui::Announcer*>(QStringLiteral("announcer"))->told(),
             QStringLiteral("Live: RetroArch 1.14.0 \u2014 Tessaril (Europe). Showing Player #1."));
}

// A window manager may give the focus back to no window when a dialog closes
// (Openbox, when a question and the dialog that asked it close together):
// the window takes it back, and then tells the message.
void SpokenOutcomesTest::aMessageAfterADialogLeftNoFocusIsToldOnceTheWindowHasIt() {
    QWidget dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.hide();
    QVERIFY(!f_->window.isActiveWindow());
    g_heard.clear();

    loadCanonical();
    QTRY_VERIFY(f_->window.isActiveWindow());
    QTRY_COMPARE(NotificationsShown().size(), 1);
    QCOMPARE(Announcements(),
             QStringList{"Opened example.zst, a ZSNES state (V143). Showing Player #1."});
}

void SpokenOutcomesTest::showingAPlayerTellsOnlyTheFocusedFieldsChange_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("step");
    QTest::newRow("Ctrl+Tab in Str") << "txtStr"
                                     << "next";
    QTest::newRow("Ctrl+Tab in the class list") << "cboClass"
                                                << "next";
    QTest::newRow("a state opened again, in Level") << "txtLevel"
                                                    << "open";
}

void SpokenOutcomesTest::showingAPlayerTellsOnlyTheFocusedFieldsChange() {
    QFETCH(QString, from);
    QFETCH(QString, step);
    // Player #2 differs from Player #1 in every field the rows start from, and
    // so does Player #1 of the state opened again.
    StateImage party = testing::CanonicalImage();
    testing::SetFields(party.records[1], {{Field::Level, 7}, {Field::Class, 4}});
    f_->loadThroughMenu(f_->stateFile(party, 1, "party.zst"));
    StateImage other = party;
    testing::SetFields(other.records[0], {{Field::Level, 7}, {Field::Class, 4}});
    QWidget* field = f_->control<QWidget>(from.toLatin1().constData());
    focus(field);
    if (step == QLatin1String("next")) {
        QTest::keyClick(field, Qt::Key_Tab, Qt::ControlModifier);
    } else {
        f_->loadThroughMenu(f_->stateFile(other, 5, "other.zst"));
    }
    QCOMPARE(f_->prompts.errors, QStringList());
    QSet<QString> told;
    for (const Heard& heard : std::as_const(g_heard)) {
        if (ChangesAValue(heard.type) && heard.object != nullptr) {
            told.insert(heard.object->objectName());
        }
    }
    // The focused field's change is told, and no other: a screen reader
    // flooded with one event per field drops the message that follows them.
    QCOMPARE(told, QSet<QString>{from});
    QVERIFY2(g_heard.size() < 20, qPrintable(QString::number(g_heard.size())));
    QCOMPARE(Announcements().size(), 1);
}

void SpokenOutcomesTest::everyFieldIsReadWholeAsOneText() {
    loadCanonical();
    f_->type("txtStr", QStringLiteral("7"));  // a value of one character
    f_->type("txtName", QString());           // and none
    for (const FieldRule& rule : kFieldRules) {
        const QByteArray name(rule.control.data(), qsizetype(rule.control.size()));
        QWidget* field = f_->control<QWidget>(name.constData());
        const auto* list = qobject_cast<QComboBox*>(field);
        const QString shown =
            list != nullptr ? list->currentText() : static_cast<QLineEdit*>(field)->text();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
        QCOMPARE(face->text(QAccessible::Value), shown);
        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY2(text != nullptr, name.constData());
        QCOMPARE(text->characterCount(), int(shown.size()));
        QCOMPARE(text->text(0, text->characterCount()), shown);
        // Screen readers read a text run by run (Orca splits it by the runs'
        // language): one run covers all of it, from any offset in it.
        for (int offset = 0; offset < shown.size(); ++offset) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QVERIFY2(start == 0 && end == shown.size(),
                     qPrintable(QStringLiteral("%1 at %2: %3..%4")
                                    .arg(QString::fromLatin1(name))
                                    .arg(offset)
                                    .arg(start)
                                    .arg(end)));
        }
    }
}

void SpokenOutcomesTest::tabSelectsAValueOnlyAfterTheFocusIsTold() {
    loadCanonical();
    QLineEdit* exp = f_->control("txtExp");
    QLineEdit* str = f_->control("txtStr");
    focus(exp);
    exp->selectAll();
    g_heard.clear();
    QTest::keyClick(exp, Qt::Key_Tab);
    QTRY_COMPARE(str->selectedText(), QStringLiteral("10"));
    const auto told = [&](QAccessible::Event type, QObject* object) {
        return std::find_if(g_heard.cbegin(), g_heard.cend(), [&](const Heard& heard) {
            return heard.type == type && heard.object == object;
        });
    };
    const auto focused = told(QAccessible::Focus, str);
    const auto selected = told(QAccessible::TextSelectionChanged, str);
    QVERIFY(focused != g_heard.cend());
    QVERIFY(selected != g_heard.cend());
    // Told the other way round, a screen reader reads the value, then the
    // name and the value again.
    QVERIFY(focused < selected);
    // The box left drops its selection without a word ("Text unselected").
    QVERIFY(!exp->hasSelectedText());
    QVERIFY(told(QAccessible::TextSelectionChanged, exp) == g_heard.cend());

    // A key typed at once, before the selection, replaces the value all the same.
    QTest::keyClick(str, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), exp);
    QTest::keyClick(exp, Qt::Key_5);
    QCOMPARE(exp->text(), QStringLiteral("5"));
}

void SpokenOutcomesTest::classListTellsItsEntryAndItsChanges() {
    loadCanonical();
    auto* list = f_->control<QComboBox>("cboClass");
    focus(list);
    // Orca reads a drop-down list's value from its text.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(face->role(), QAccessible::ComboBox);
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("2-Thief"));
    QVERIFY(face->textInterface() != nullptr);
    QCOMPARE(face->textInterface()->text(0, face->textInterface()->characterCount()),
             QStringLiteral("2-Thief"));
    QVERIFY(face->state().expandable);
    QVERIFY(!face->state().expanded);
    QCOMPARE(face->childCount(), 1);
    QCOMPARE(face->child(0)->object(), list->view());

    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(Announcements(), QStringList{"3-Magician"});
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(Announcements(), QStringList{"2-Thief"});
    QCOMPARE(f_->record(1).Get(Field::Class), 2);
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
    // The money is not "Luc" alone, which sounds like Luck; a pair's boxes
    // say which of the two they are.
    const std::pair<const char*, const char*> names[] = {
        {"txtName", "Name"},
        {"txtExp", "Exp"},
        {"txtHPL", "HP current"},
        {"txtMPL", "MP current"},
        {"txtStr", "Str"},
        {"txtAgl", "Agl"},
        {"txtVit", "Vit"},
        {"txtInt", "Int"},
        {"txtSpirit", "Spirit"},
        {"txtLuck", "Luck"},
        {"txtHPR", "HP maximum"},
        {"txtMPR", "MP maximum"},
        {"txtLevel", "Level"},
        {"cboClass", "Class"},
        {"txtATKL", "Attack left"},
        {"txtEvdRateL", "Evd Rate left"},
        {"txtDefL", "Defense left"},
        {"txtMagDefL", "Mag Def left"},
        {"txtATKR", "Attack right"},
        {"txtEvdRateR", "Evd Rate right"},
        {"txtDefR", "Defense right"},
        {"txtMagDefR", "Mag Def right"},
        {"txtLuc", "Luc, party money"},
    };
    QCOMPARE(std::size(names), kFieldRules.size());
    for (const auto& [control, name] : names) {
        QCOMPARE(SpokenName(f_->control<QWidget>(control)), QString::fromLatin1(name));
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
