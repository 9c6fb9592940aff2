/*
 * Drives the real editor window through a fresh testing::EditorFixture for each test, created in
 * init and destroyed in cleanup, so no window, prompts or files carry over from one test to the
 * next. Each test writes a state file with the fixture's helpers and loads it through the menu,
 * whose dialog the fixture's FakePrompts answers. It then types into boxes, clicks tabs or
 * triggers actions, and checks three things: the widget text, the window's StateImage, and the
 * bytes the save left on disk. The window shows character slot tab index + 1, and 0 before any
 * load, so record(1) is the first character, the one tab 0 shows.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "editor_fixture.h"
#include "state_builder.h"
#include "ui/frm_editor.h"

using namespace tessaril;
using testing::FakePrompts;

namespace {

// std::string::at throws std::out_of_range when the offset lies past the end, so a short saved
// file fails loudly rather than reading beyond it.
std::uint8_t Byte(const std::string& bytes, std::uint32_t offset) {
    return static_cast<std::uint8_t>(bytes.at(offset));
}

}  // namespace

class FrmEditorTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmptyAndDisabled();
    void layoutMatchesTheForm();
    void focusOrderFollowsTheForm();
    void tabClickBeforeLoadOnlyMovesTheSelection();

    void typingClampsAndStoresAtEveryKeystroke_data();
    void typingClampsAndStoresAtEveryKeystroke();
    void pastedTextIsClampedAndCutAtZero();
    void rightHpAndMpBoxesKeepTheirCopies();
    void firstFillNormalisesOutOfRangeValues();
    void showingACharacterTwiceChangesNothing();
    void editsReachOnlyTheCurrentCharacter();
    void reclickingTheSelectedTabRefills_data();
    void reclickingTheSelectedTabRefills();

    void experienceBox();
    void nameBox();
    void nameBoxRefusesSeventhAndNonLatin1Characters();
    void classList();
    void unknownClassIsKeptUntilPicked();
    void moneyBox();

    void loadEditSaveWritesExactlyTheEditedBytes();
    void saveShortcutOnlyWorksAfterLoad();
    void dialogOffersTheCurrentFile();
    void cancelledLoadChangesNothing();
    void failedLoadIsReportedAndChangesNothing();
    void failedSaveIsReportedAndKeepsEdits();

    void aboutOpensAndClosesRepeatedly();
    void exitClosesWithoutAQuestion();

private:
    // Held by pointer, so that cleanup can destroy the window, prompts and directory before the
    // next test builds new ones.
    std::unique_ptr<testing::EditorFixture> f_;
};

void FrmEditorTest::init() {
    f_ = std::make_unique<testing::EditorFixture>();
}

void FrmEditorTest::cleanup() {
    f_.reset();
}

// Before a load, the panel and Save are disabled and Load is enabled. No class is picked, every
// box is empty, the slot is 0 and the image is a default StateImage.
void FrmEditorTest::startsEmptyAndDisabled() {
    // The caption the window manager shows: no unsaved edits yet.
    QCOMPARE(f_->window.windowHandle()->title(), QStringLiteral("Tessaril Editor v1.0"));
    QVERIFY(!f_->control<QWidget>("picOptions")->isEnabled());
    QVERIFY(!f_->action("mnuFileSave")->isEnabled());
    QVERIFY(f_->action("mnuFileLoad")->isEnabled());
    QCOMPARE(f_->control<QTabWidget>("tbsOptions")->currentIndex(), 0);
    QCOMPARE(f_->control<QComboBox>("cboClass")->currentIndex(), -1);
    // findChildren walks the whole panel. QVERIFY2 names the box that holds text when the check
    // fails.
    for (QLineEdit* box : f_->control<QWidget>("picOptions")->findChildren<QLineEdit*>()) {
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    }
    QCOMPARE(f_->window.currentSlot(), 0);
    QCOMPARE(f_->window.image(), StateImage{});
}

// Checks pixel geometry against the form's sizes. The panel sits inside the tab widget, at (16,40)
// and 337 wide.
void FrmEditorTest::layoutMatchesTheForm() {
    // Client area 5670 x 5070 twips at 15 twips a pixel.
    QCOMPARE(f_->window.centralWidget()->size(), QSize(378, 338));
    QCOMPARE(f_->control<QTabWidget>("tbsOptions")->geometry(), QRect(8, 8, 361, 321));
    QCOMPARE(f_->control<QWidget>("picOptions")->geometry(), QRect(16, 40, 337, 281));
    // The right-hand column ends flush with the panel's right edge.
    for (const char* name : {"txtName", "txtMPR", "txtInt", "txtExp", "txtDefR", "txtMagDefR"}) {
        // right() is left + width − 1, so adding 1 gives the column's outer edge. That must equal
        // 337, the panel's width.
        QCOMPARE(f_->control<QWidget>(name)->geometry().right() + 1, 337);
    }
    QCOMPARE(f_->control("txtLuc")->geometry(), QRect(32, 256, 121, 17));
    QCOMPARE(f_->control<QComboBox>("cboClass")->geometry(), QRect(128, 0, 89, 22));

    QTabWidget* tabs = f_->control<QTabWidget>("tbsOptions");
    QCOMPARE(tabs->count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(tabs->tabText(i), QStringLiteral("Player #%1").arg(i + 1));
    }
    QComboBox* classes = f_->control<QComboBox>("cboClass");
    QVERIFY(!classes->isEditable());
    // Entries are in index order with the class number as prefix, so a combo index equals the
    // stored class value, as classList relies on.
    const QStringList entries{"0-Fighter",  "1-Grappler", "2-Thief",
                              "3-Magician", "4-Cleric",   "5-Amazoness"};
    QCOMPARE(classes->count(), entries.size());
    for (int i = 0; i < classes->count(); ++i) {
        QCOMPARE(classes->itemText(i), entries.at(i));
    }
    // Six characters, one per two-byte slot of the 12-byte name field that nameBox examines.
    QCOMPARE(f_->control("txtName")->maxLength(), 6);
    QCOMPARE(f_->control<QLabel>("Label1_10")->text(), QStringLiteral("Evd Rate:"));
    QCOMPARE(f_->control<QWidget>("Line1_2")->geometry().top(), 240);
    // Arial, or where the system has none, a family it has with Arial's metrics.
    const QString family = f_->window.font().family();
    QVERIFY2(QStringList({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Arimo")})
                 .contains(family),
             qPrintable(family));
    // Checks that the chosen family is really installed, not just asked for.
    QVERIFY(QFontDatabase::hasFamily(family));
    QCOMPARE(f_->window.font().pointSizeF(), 8.25);

    QMenu* file = f_->window.findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(file != nullptr);
    QCOMPARE(file->title(), QStringLiteral("&File"));
    const QList<QAction*> items = file->actions();
    // The checks below index the actions by position, so the count and the order of the File menu
    // are both fixed.
    QCOMPARE(items.size(), 7);
    QCOMPARE(items[0]->text(), QStringLiteral("&Load"));
    QCOMPARE(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(items[1]->text(), QStringLiteral("&Save"));
    QCOMPARE(items[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(items[2]->objectName(), QStringLiteral("mnuFileSaveAs"));
    QCOMPARE(items[2]->text(), QStringLiteral("Save &As\u2026"));
    QCOMPARE(items[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // Save As and Versions start disabled, like Save, until a state is loaded.
    QVERIFY(!items[2]->isEnabled());
    QCOMPARE(items[3]->objectName(), QStringLiteral("mnuFileVersions"));
    QCOMPARE(items[3]->text(), QStringLiteral("&Versions\u2026"));
    QVERIFY(!items[3]->isEnabled());
    QCOMPARE(items[4]->objectName(), QStringLiteral("mnuFileConnect"));
    QCOMPARE(items[4]->text(), QStringLiteral("&Connect to RetroArch\u2026"));
    QVERIFY(items[5]->isSeparator());
    QCOMPARE(items[6]->text(), QStringLiteral("&Exit"));
    // The bar's four entries are File, Edit, View and About; the File menu was found above by its
    // object name.
    const QList<QAction*> bar = f_->window.menuBar()->actions();
    QCOMPARE(bar.size(), 4);
    QCOMPARE(bar[1]->text(), QStringLiteral("&Edit"));
    const QList<QAction*> edit = bar[1]->menu()->actions();
    QCOMPARE(edit.size(), 2);
    QCOMPARE(edit[0]->objectName(), QStringLiteral("mnuEditUndo"));
    QCOMPARE(edit[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(edit[1]->objectName(), QStringLiteral("mnuEditRedo"));
    // Redo has two shortcuts. Comparing lists checks their order as well, Ctrl+Shift+Z first.
    QCOMPARE(edit[1]->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                  QKeySequence(QStringLiteral("Ctrl+Y"))}));
    // View > Language: every language named in itself, the one in use
    // checked, and the menu says when a choice takes effect.
    QCOMPARE(bar[2]->text(), QStringLiteral("&View"));
    // findChild searches the View menu's children, so the Language submenu is found by name
    // wherever it sits in that menu.
    const QMenu* languages = bar[2]->menu()->findChild<QMenu*>(QStringLiteral("mnuViewLanguage"));
    QVERIFY(languages != nullptr);
    QCOMPARE(languages->title(), QStringLiteral("&Language (from the next start)"));
    QStringList names;
    QStringList checked;
    for (const QAction* item : languages->actions()) {
        names << item->text();
        if (item->isChecked()) {
            checked << item->objectName();
        }
    }
    QCOMPARE(names, (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch"),
                                 QStringLiteral("Espa\u00F1ol"), QStringLiteral("Fran\u00E7ais"),
                                 QStringLiteral("Italiano"), QStringLiteral("\u65E5\u672C\u8A9E"),
                                 QStringLiteral("Portugu\u00EAs (Brasil)")}));
    // Exactly one language is checked, English, the one in use under the tests.
    QCOMPARE(checked, QStringList{QStringLiteral("mnuViewLanguage_en")});
    QCOMPARE(bar[3]->text(), QStringLiteral("&About"));
    // About is a bare action on the bar, with no menu under it.
    QVERIFY(bar[3]->menu() == nullptr);
}

// Walks the focus chain from the tab bar, skipping each widget whose name is not listed, such as
// labels, and records each listed name it meets. A listed widget reached out of turn is recorded
// in the wrong place, so the comparison catches it.
void FrmEditorTest::focusOrderFollowsTheForm() {
    const QStringList expected{"tbsOptions", "txtLevel",   "cboClass",    "txtExp",      "txtStr",
                               "txtAgl",     "txtVit",     "txtInt",      "txtSpirit",   "txtLuck",
                               "txtATKL",    "txtATKR",    "txtEvdRateL", "txtEvdRateR", "txtDefL",
                               "txtDefR",    "txtMagDefL", "txtMagDefR",  "txtName",     "txtLuc",
                               "txtHPL",     "txtHPR",     "txtMPL",      "txtMPR"};
    QStringList seen;
    // The tab widget passes focus to its tab bar, which is where the chain starts; seen is seeded
    // with the tab widget's name in its place.
    QWidget* widget = f_->control<QTabWidget>("tbsOptions")->tabBar();
    seen << "tbsOptions";
    for (int i = 1; i < expected.size(); ++i) {
        // do-while always steps at least once, so the widget just recorded is never recorded
        // again.
        do {
            widget = widget->nextInFocusChain();
        } while (!expected.contains(widget->objectName()));
        seen << widget->objectName();
    }
    QCOMPARE(seen, expected);
}

// Before a load, a tab click only moves the selection: the slot stays 0 and the boxes stay empty.
// The load then shows the tab already picked, slot 2, with Bram's Str of 21.
void FrmEditorTest::tabClickBeforeLoadOnlyMovesTheSelection() {
    f_->clickTab(1);
    QCOMPARE(f_->control<QTabWidget>("tbsOptions")->currentIndex(), 1);
    QCOMPARE(f_->window.currentSlot(), 0);
    QVERIFY(f_->control("txtStr")->text().isEmpty());

    f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 100));
    QCOMPARE(f_->window.currentSlot(), 2);
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("21"));
    QCOMPARE(f_->control("txtName")->text(), QStringLiteral("Bram"));
}

// Each row gives the keys to type, one expected box text and one stored value per keystroke, and
// the field to read back. The field is passed as an int and cast back in the test.
void FrmEditorTest::typingClampsAndStoresAtEveryKeystroke_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("shown");  // after each keystroke
    QTest::addColumn<QList<int>>("stored");  // after each keystroke
    QTest::addColumn<int>("field");

    // Adds one named row. The texts are Latin-1, since every key typed is a single Latin-1
    // character.
    auto row = [](const char* name, const char* box, const char* keys, QStringList shown,
                  QList<int> stored, Field field) {
        QTest::newRow(name) << QString::fromLatin1(box) << QString::fromLatin1(keys) << shown
                            << stored << static_cast<int>(field);
    };
    // "4" stores 4. "40" is above Str's top of 32, so at that keystroke the box is rewritten to
    // "32" and 32 is stored.
    row("40 in Str", "txtStr", "40", {"4", "32"}, {4, 32}, Field::Str);
    // A lone "-" stays in the box and stores 0. "-5" is below 0, so the box becomes "0".
    row("-5 in HP", "txtHPL", "-5", {"-", "0"}, {0, 0}, Field::HP);
    // Halves round to the even neighbour: 12.5 stores 12, while 13.5 stores 14. "12." stays as
    // typed and stores 12.
    row("12.5 rounds to even", "txtStr", "12.5", {"1", "12", "12.", "12.5"}, {1, 12, 12, 12},
        Field::Str);
    row("13.5 rounds to even", "txtStr", "13.5", {"1", "13", "13.", "13.5"}, {1, 13, 13, 14},
        Field::Str);
    // 32.4 would round to 32, yet the box is rewritten to "32": the clamp looks at the value
    // before rounding, and that value is above 32.
    row("32.4 is above 32", "txtStr", "32.4", {"3", "32", "32.", "32"}, {3, 32, 32, 32},
        Field::Str);
    // &H reads hex: &H21 is 33, above 32, so it is clamped. &H20 is 32, at the limit, so the text
    // stays as typed. "&" and "&H" alone store 0.
    row("&H21 is above 32", "txtStr", "&H21", {"&", "&H", "&H2", "32"}, {0, 0, 2, 32}, Field::Str);
    row("&H20 stays as typed", "txtStr", "&H20", {"&", "&H", "&H2", "&H20"}, {0, 0, 2, 32},
        Field::Str);
    // "1e" stores 1, and "1e3" reads as 1000, above HP's 999.
    row("1e3 is above 999", "txtHPL", "1e3", {"1", "1e", "999"}, {1, 1, 999}, Field::HP);
    // Evade rate tops out at 255.
    row("256 evade rate", "txtEvdRateL", "256", {"2", "25", "255"}, {2, 25, 255}, Field::EvdRateL);
    // Level tops out at 98, so "99" is rewritten.
    row("99 level", "txtLevel", "99", {"9", "98"}, {9, 98}, Field::Level);
    // Text that reads as no number stays in the box but stores 0.
    row("letters store 0", "txtVit", "abc", {"a", "ab", "abc"}, {0, 0, 0}, Field::Vit);
}

// Loads the canonical party, clears the box, then types one key at a time, checking the box and
// record(1) after each keystroke.
void FrmEditorTest::typingClampsAndStoresAtEveryKeystroke() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, stored);
    QFETCH(int, field);

    f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 0));
    QLineEdit* edit = f_->control(qPrintable(box));
    edit->clear();
    for (int i = 0; i < keys.size(); ++i) {
        // toLatin1 turns each character into the key that keyClick sends to the box.
        QTest::keyClick(edit, keys.at(i).toLatin1());
        QCOMPARE(edit->text(), shown.at(i));
        QCOMPARE(f_->record(1).Get(static_cast<Field>(field)), stored.at(i));
    }
}

// insert replaces the selection in one edit, the way a paste does, so the whole text is read at
// once.
void FrmEditorTest::pastedTextIsClampedAndCutAtZero() {
    f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 0));
    QLineEdit* def = f_->control("txtDefL");
    def->selectAll();
    def->insert(QStringLiteral("&HFFFF"));  // reads -1
    QCOMPARE(def->text(), QStringLiteral("0"));
    QCOMPARE(f_->record(1).Get(Field::DefL), 0);

    QLineEdit* str = f_->control("txtStr");
    str->selectAll();
    // The NUL character ends the text: "25\09" keeps "25", and the 9 after it is dropped.
    str->insert(QStringLiteral("25") + QChar(u'\0') + QStringLiteral("9"));
    QCOMPARE(str->text(), QStringLiteral("25"));
    QCOMPARE(f_->record(1).Get(Field::Str), 25);
}

// The right HP and MP boxes write both the maximum and its copy. The left HP box writes HP alone,
// leaving HPMaxCopy at 500.
void FrmEditorTest::rightHpAndMpBoxesKeepTheirCopies() {
    f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 0));
    f_->type("txtHPR", QStringLiteral("500"));
    QCOMPARE(f_->record(1).Get(Field::HPMax), 500);
    QCOMPARE(f_->record(1).Get(Field::HPMaxCopy), 500);
    f_->type("txtMPR", QStringLiteral("77"));
    QCOMPARE(f_->record(1).Get(Field::MPMax), 77);
    QCOMPARE(f_->record(1).Get(Field::MPMaxCopy), 77);
    f_->type("txtHPL", QStringLiteral("123"));
    QCOMPARE(f_->record(1).Get(Field::HP), 123);
    QCOMPARE(f_->record(1).Get(Field::HPMaxCopy), 500);
}

// Out-of-range values are clamped on first show, in the box and the record alike: HP 1200 and
// HPMax 1500 become 999, and HPMaxCopy 7 becomes 999 as well. MP −1 becomes 0, Str 200 and Agl 33
// become 32, and Level 99 becomes 98. Evade 255 is at its limit and stays.
void FrmEditorTest::firstFillNormalisesOutOfRangeValues() {
    StateImage image = testing::CanonicalImage();
    testing::SetFields(image.records[0], {{Field::HP, 1200},
                                          {Field::HPMax, 1500},
                                          {Field::HPMaxCopy, 7},
                                          {Field::MP, -1},  // pattern FFFF
                                          {Field::Str, 200},
                                          {Field::Agl, 33},
                                          {Field::Level, 99},
                                          {Field::EvdRateL, 255},
                                          {Field::EvdRateR, 255}});
    f_->loadThroughMenu(f_->stateFile(image, 0));

    QCOMPARE(f_->control("txtHPL")->text(), QStringLiteral("999"));
    QCOMPARE(f_->control("txtHPR")->text(), QStringLiteral("999"));
    QCOMPARE(f_->control("txtMPL")->text(), QStringLiteral("0"));
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("32"));
    QCOMPARE(f_->control("txtAgl")->text(), QStringLiteral("32"));
    QCOMPARE(f_->control("txtLevel")->text(), QStringLiteral("98"));
    QCOMPARE(f_->control("txtEvdRateL")->text(), QStringLiteral("255"));
    const CharRecord& r = f_->record(1);
    QCOMPARE(r.Get(Field::HP), 999);
    QCOMPARE(r.Get(Field::HPMax), 999);
    QCOMPARE(r.Get(Field::HPMaxCopy), 999);
    QCOMPARE(r.Get(Field::MP), 0);
    QCOMPARE(r.Get(Field::Str), 32);
    QCOMPARE(r.Get(Field::Agl), 32);
    QCOMPARE(r.Get(Field::Level), 98);
    QCOMPARE(r.Get(Field::EvdRateL), 255);
    QCOMPARE(r.Get(Field::EvdRateR), 255);
    // Only the character shown is normalised.
    QCOMPARE(f_->record(2), image.records[1]);
}

// The first show clamps Str 200 to 32. Leaving the tab and coming back must give the same box
// texts and the same image, so showing a character again changes nothing more.
void FrmEditorTest::showingACharacterTwiceChangesNothing() {
    StateImage image = testing::CanonicalImage();
    image.records[0].Set(Field::Str, 200);
    f_->loadThroughMenu(f_->stateFile(image, 0));
    // Taken after the first normalisation, so only a change made by the second show would differ.
    const StateImage afterFirst = f_->window.image();
    QStringList texts;
    for (QLineEdit* box : f_->control<QWidget>("picOptions")->findChildren<QLineEdit*>()) {
        texts << box->text();
    }
    f_->clickTab(1);
    f_->clickTab(0);
    QStringList again;
    for (QLineEdit* box : f_->control<QWidget>("picOptions")->findChildren<QLineEdit*>()) {
        again << box->text();
    }
    QCOMPARE(again, texts);
    QCOMPARE(f_->window.image(), afterFirst);
}

// Edits to the second character, Str 7 and name Zed, land only in its record and its name slot;
// the other records and names stay as loaded. Each tab then shows its own character's stored
// values.
void FrmEditorTest::editsReachOnlyTheCurrentCharacter() {
    const StateImage image = testing::CanonicalImage();
    f_->loadThroughMenu(f_->stateFile(image, 5000));
    f_->clickTab(1);
    QCOMPARE(f_->window.currentSlot(), 2);
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("21"));
    f_->type("txtStr", QStringLiteral("7"));
    f_->type("txtName", QStringLiteral("Zed"));
    QCOMPARE(f_->record(2).Get(Field::Str), 7);
    QCOMPARE(f_->window.image().names[1], NameFieldFromText("Zed"));
    QCOMPARE(f_->record(1), image.records[0]);
    QCOMPARE(f_->record(3), image.records[2]);
    QCOMPARE(f_->window.image().names[0], image.names[0]);
    // The money box shows the same 5000 on every tab: money is not kept per character.
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("5000"));

    f_->clickTab(2);
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("31"));
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("5000"));
    f_->clickTab(1);
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("7"));
    QCOMPARE(f_->control("txtName")->text(), QStringLiteral("Zed"));
}

// Each row gives a mouse button and what the Str box should show after that button clicks the
// already selected tab.
void FrmEditorTest::reclickingTheSelectedTabRefills_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("shown");
    QTest::newRow("left click refills") << Qt::LeftButton << QStringLiteral("0");
    // Other buttons do not select a tab, so they do not refill it either.
    QTest::newRow("right click does not") << Qt::RightButton << QStringLiteral("abc");
    QTest::newRow("middle click does not") << Qt::MiddleButton << QStringLiteral("abc");
}

// "abc" stores 0 but stays in the box. A left click on the selected tab refills the box from the
// record, showing "0"; other buttons leave "abc". A left click on tab 1 moves to slot 2, other
// buttons stay on 1.
void FrmEditorTest::reclickingTheSelectedTabRefills() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, shown);
    f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 0));
    f_->type("txtStr", QStringLiteral("abc"));
    QCOMPARE(f_->record(1).Get(Field::Str), 0);
    f_->clickTab(0, button);
    QCOMPARE(f_->control("txtStr")->text(), shown);
    f_->clickTab(1, button);
    QCOMPARE(f_->window.currentSlot(), button == Qt::LeftButton ? 2 : 1);
    f_->clickTab(0);
    // Keyboard changes of the tab refill as well.
    f_->control<QTabWidget>("tbsOptions")->tabBar()->setFocus();
    // With focus on the tab bar, Right moves from tab 0 to tab 1, and that change refills the
    // boxes from slot 2.
    QTest::keyClick(f_->control<QTabWidget>("tbsOptions")->tabBar(), Qt::Key_Right);
    QCOMPARE(f_->window.currentSlot(), 2);
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("21"));
}

// Experience is shown as ExpHigh × 50000 + ExpLow, and is clamped to 0 … 99999999. For example
// 65535 is stored as high 1 and low 15535.
void FrmEditorTest::experienceBox() {
    StateImage image = testing::CanonicalImage();
    // High 0 with low 0xFFFF reads as 65535.
    testing::SetFields(image.records[0], {{Field::ExpHigh, 0}, {Field::ExpLow, 0xFFFF}});
    testing::SetFields(image.records[1], {{Field::ExpHigh, -32768}, {Field::ExpLow, 0}});
    // 2000 × 50000 = 100,000,000, one above the largest value shown.
    testing::SetFields(image.records[2], {{Field::ExpHigh, 2000}, {Field::ExpLow, 0}});
    f_->loadThroughMenu(f_->stateFile(image, 0));

    // A low word above 49999 counts in full and is rewritten in the game's form.
    QCOMPARE(f_->control("txtExp")->text(), QStringLiteral("65535"));
    QCOMPARE(f_->record(1).Get(Field::ExpHigh), 1);
    QCOMPARE(f_->record(1).Get(Field::ExpLow), 15535);

    // The box becomes 99999999, stored as 1999 × 50000 + 49999.
    f_->type("txtExp", QStringLiteral("100000000"));
    QCOMPARE(f_->control("txtExp")->text(), QStringLiteral("99999999"));
    QCOMPARE(f_->record(1).Get(Field::ExpHigh), 1999);
    QCOMPARE(f_->record(1).Get(Field::ExpLow), 49999);

    // 49999.6 rounds to 50000, which stays in the low word with the high word 0.
    f_->type("txtExp", QStringLiteral("49999.6"));
    QCOMPARE(f_->record(1).Get(Field::ExpHigh), 0);
    QCOMPARE(f_->record(1).Get(Field::ExpLow), 50000);

    // Unreadable text stays in the box and stores 0 in both words.
    f_->type("txtExp", QStringLiteral("abc"));
    QCOMPARE(f_->control("txtExp")->text(), QStringLiteral("abc"));
    QCOMPARE(f_->record(1).Get(Field::ExpHigh), 0);
    QCOMPARE(f_->record(1).Get(Field::ExpLow), 0);

    f_->clickTab(1);  // ExpHigh 0x8000 reads negative and is brought to 0
    QCOMPARE(f_->control("txtExp")->text(), QStringLiteral("0"));
    QCOMPARE(f_->record(2).Get(Field::ExpHigh), 0);
    QCOMPARE(f_->record(2).Get(Field::ExpLow), 0);
    f_->clickTab(2);  // 100000000 is brought down to the maximum
    QCOMPARE(f_->control("txtExp")->text(), QStringLiteral("99999999"));
    QCOMPARE(f_->record(3).Get(Field::ExpHigh), 1999);
    QCOMPARE(f_->record(3).Get(Field::ExpLow), 49999);
}

// The name is 12 bytes, with one character in the first byte of each pair. The rows show the
// layout written back: for n characters, 2n bytes of text, then 6 − n zero bytes, then 6 − n
// spaces. "ABC" gives 6 bytes of text, 3 zeros and 3 spaces, and six characters leave no padding.
void FrmEditorTest::nameBox() {
    StateImage image = testing::CanonicalImage();
    image.names[0] = {0x41, 0xFF, 0x42, 0xFF, 0x43, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF};
    image.names[1] = {0xC9, 0x00, 0x20, 0x00, 0x7E, 0x00, 0x41, 0x00, 0x42, 0x00, 0x43, 0x00};
    image.names[2] = {0x00, 0x00, 0x41, 0x00, 0x42, 0x00, 0x43, 0x00, 0x00, 0x00, 0x00, 0x00};
    f_->loadThroughMenu(f_->stateFile(image, 0));

    // Second bytes are ignored on reading; the rule rewrites the field.
    QCOMPARE(f_->control("txtName")->text(), QStringLiteral("ABC"));
    // The 0xFF second bytes from the file are gone: the field is rewritten to the three-character
    // layout.
    const NameField abc{0x41, 0, 0x42, 0, 0x43, 0, 0, 0, 0, 0x20, 0x20, 0x20};
    QCOMPARE(f_->window.image().names[0], abc);

    f_->type("txtName", QStringLiteral("Sixchr"));
    const NameField six{'S', 0, 'i', 0, 'x', 0, 'c', 0, 'h', 0, 'r', 0};
    QCOMPARE(f_->window.image().names[0], six);
    f_->type("txtName", QString());
    // No characters: six zeros, then six spaces.
    const NameField empty{0, 0, 0, 0, 0, 0, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
    QCOMPARE(f_->window.image().names[0], empty);

    f_->clickTab(1);  // six characters, one of them above 0x7F
    // Each first byte is read as Latin-1, so 0xC9 shows as É. The field stays as loaded, since
    // showing these six characters changes nothing.
    QCOMPARE(f_->control("txtName")->text(), QString::fromUtf8("\xC3\x89 ~ABC"));
    QCOMPARE(f_->window.image().names[1], image.names[1]);
    f_->clickTab(2);  // a first byte of 0 shows an empty box
    QCOMPARE(f_->control("txtName")->text(), QString());
    // Shown as an empty box is, at start-up, given an empty name: nothing
    // changes, so nothing is written over the bytes after that zero.
    QCOMPARE(f_->window.image().names[2], image.names[2]);
}

// The box keeps at most six characters and only Latin-1 ones. The euro sign is dropped, and é is
// stored as the single byte 0xE9.
void FrmEditorTest::nameBoxRefusesSeventhAndNonLatin1Characters() {
    f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 0));
    f_->type("txtName", QStringLiteral("Seventh"));
    QCOMPARE(f_->control("txtName")->text(), QStringLiteral("Sevent"));
    f_->type("txtName", QString::fromUtf8("A\xE2\x82\xAC\xC3\xA9"));  // A, euro sign, e acute
    QCOMPARE(f_->control("txtName")->text(), QString::fromUtf8("A\xC3\xA9"));
    // Two characters: 4 bytes of text, 4 zeros and 4 spaces.
    const NameField stored{'A', 0, 0xE9, 0, 0, 0, 0, 0, 0x20, 0x20, 0x20, 0x20};
    QCOMPARE(f_->window.image().names[0], stored);
}

// The class is stored as the index picked; picking 0 stores 0 as well.
void FrmEditorTest::classList() {
    StateImage image = testing::CanonicalImage();
    image.records[0].Set(Field::Class, 3);
    f_->loadThroughMenu(f_->stateFile(image, 0));
    QComboBox* classes = f_->control<QComboBox>("cboClass");
    QCOMPARE(classes->currentText(), QStringLiteral("3-Magician"));
    QCOMPARE(f_->record(1).Get(Field::Class), 3);
    classes->setCurrentIndex(5);
    QCOMPARE(f_->record(1).Get(Field::Class), 5);
    classes->setCurrentIndex(0);
    QCOMPARE(f_->record(1).Get(Field::Class), 0);
}

// Class values with no entry (7 and 255) show no selection and are kept in the record. Picking an
// entry on the second character writes only that record, leaving the first at 7.
void FrmEditorTest::unknownClassIsKeptUntilPicked() {
    StateImage image = testing::CanonicalImage();
    image.records[0].Set(Field::Class, 7);
    image.records[1].Set(Field::Class, 255);
    f_->loadThroughMenu(f_->stateFile(image, 0));
    QComboBox* classes = f_->control<QComboBox>("cboClass");
    QCOMPARE(classes->currentIndex(), -1);
    QCOMPARE(f_->record(1).Get(Field::Class), 7);
    f_->clickTab(1);
    QCOMPARE(classes->currentIndex(), -1);
    QCOMPARE(f_->record(2).Get(Field::Class), 255);
    classes->setCurrentIndex(4);
    QCOMPARE(f_->record(2).Get(Field::Class), 4);
    QCOMPARE(f_->record(1).Get(Field::Class), 7);
}

void FrmEditorTest::moneyBox() {
    // 0xFFFFFF is 16,777,215, above the box's top of 9999999, so the box shows 9999999.
    f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 0xFFFFFF));
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("9999999"));
    const StateImage before = f_->window.image();
    f_->type("txtLuc", QStringLiteral("10000000"));
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("9999999"));
    f_->type("txtLuc", QStringLiteral("-3"));
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("0"));
    // The money edits leave window.image() unchanged: money is kept apart from the image compared
    // here.
    QCOMPARE(f_->window.image(), before);
}

// After a set of edits and a save, the file must equal the loaded bytes with only the listed bytes
// changed; any other differing byte fails at its offset.
void FrmEditorTest::loadEditSaveWritesExactlyTheEditedBytes() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 40000);
    const std::string original = testing::ReadAll(path);
    f_->loadThroughMenu(path);
    f_->type("txtStr", QStringLiteral("20"));
    f_->type("txtName", QStringLiteral("Zed"));
    f_->type("txtExp", QStringLiteral("123457"));
    f_->type("txtHPR", QStringLiteral("500"));
    f_->control<QComboBox>("cboClass")->setCurrentIndex(5);
    f_->type("txtLuc", QStringLiteral("12.5"));
    f_->save();
    QVERIFY(f_->prompts.errors.isEmpty());

    std::string expected = original;
    // Writes the bytes in order from the offset onward into the copy of the original.
    auto put = [&](std::uint32_t offset, std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) {
            expected[offset++] = static_cast<char>(b);
        }
    };
    // The first character's record starts at kRecordsOffset; the offsets below are relative to it.
    const std::uint32_t rec = kRecordsOffset;
    put(rec + 0x04, {20});                      // Str
    // 123457 = 2 × 50000 + 23457. 23457 is 0x5BA1, stored low byte first as A1 5B, after the high
    // word 02 00.
    put(rec + 0x0B, {0x02, 0x00, 0xA1, 0x5B});  // ExpHigh 2, ExpLow 23457
    put(rec + 0x10, {0xF4, 0x01});              // HPMax 500
    put(rec + 0xD5, {0xF4, 0x01});              // HPMaxCopy 500
    put(rec + 0x21, {5});                       // Class
    put(kNamesOffset, {'Z', 0, 'e', 0, 'd', 0, 0, 0, 0, ' ', ' ', ' '});
    // The money is three bytes, low byte first. 12.5 rounds to even, giving 12 (0x0C).
    put(kMoneyOffset, {0x0C, 0x00, 0x00});  // 12.5 rounds to 12
    const std::string saved = testing::ReadAll(path);
    // The sizes must match first, so the byte loop can index both strings.
    QCOMPARE(saved.size(), original.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i] != expected[i]) {
            QFAIL(qPrintable(QStringLiteral("byte 0x%1 differs").arg(i, 0, 16)));
        }
    }
    // The fields keep their text; the money follows the file.
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("20"));
    // After the save, the money box shows the 12 written to the file, not the 12.5 typed.
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("12"));
    QCOMPARE(f_->window.image(), fixture::ImageIn(ui::PathFromQt(path)));
}

// Ctrl+S does nothing before a load: no error and no file. After loadFile, which bypasses the
// dialog, a money of 200 set in the box reaches the file at kMoneyOffset.
void FrmEditorTest::saveShortcutOnlyWorksAfterLoad() {
    // The shortcut reaches the window only while it is the active window, so the test waits for
    // that first.
    QApplication::setActiveWindow(&f_->window);
    QVERIFY(QTest::qWaitForWindowActive(&f_->window));
    const QString path = f_->stateFile(testing::CanonicalImage(), 100);
    QTest::keyClick(&f_->window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f_->finishWork());
    QVERIFY(f_->prompts.errors.isEmpty());

    // Loads directly, without the menu and without the fake dialog.
    f_->window.loadFile(path);
    f_->control("txtLuc")->setText(QStringLiteral("200"));
    QTest::keyClick(&f_->window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f_->finishWork());
    const std::string saved = testing::ReadAll(path);
    QCOMPARE(Byte(saved, kMoneyOffset), 200);
}

// The first open dialog starts in the home folder. After a file has been loaded and saved, the
// next dialog starts at that file.
void FrmEditorTest::dialogOffersTheCurrentFile() {
    const QString first = f_->stateFile(testing::CanonicalImage(), 1, "first.zs1");
    const QString second = f_->stateFile(testing::CanonicalImage(), 2, "second.zs2");
    f_->loadThroughMenu(first);
    f_->save();
    f_->loadThroughMenu(second);
    // The first time: home, as nothing is remembered and no emulator folder exists.
    QCOMPARE(f_->prompts.offeredFiles, QStringList({QDir::homePath(), first}));
    // The second load replaced the first as the current file; its money of 2 is shown.
    QCOMPARE(f_->currentFile(), second);
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("2"));
}

void FrmEditorTest::cancelledLoadChangesNothing() {
    // An empty pick is how FakePrompts answers Cancel.
    f_->prompts.nextPick.clear();
    f_->action("mnuFileLoad")->trigger();
    QVERIFY(!f_->action("mnuFileSave")->isEnabled());
    QVERIFY(!f_->control<QWidget>("picOptions")->isEnabled());
    QVERIFY(f_->prompts.errors.isEmpty());
}

// A failed load reports the path in native separators and the system's reason. Before any load,
// the window stays empty; after a good load, a failed one keeps the image, boxes, money, current
// file and Save as they were.
void FrmEditorTest::failedLoadIsReportedAndChangesNothing() {
    // Before any load: the window stays empty and disabled.
    const QString missing = f_->dir.filePath(QStringLiteral("missing.zs1"));
    f_->loadThroughMenu(missing);
    QCOMPARE(f_->prompts.errors.size(), 1);
    QVERIFY(f_->prompts.errors[0].contains(QDir::toNativeSeparators(missing)));
    QVERIFY(f_->prompts.errors[0].contains(
        testing::SystemReason(std::errc::no_such_file_or_directory)));
    QVERIFY(!QFile::exists(missing));
    QVERIFY(!f_->action("mnuFileSave")->isEnabled());
    QVERIFY(!f_->control<QWidget>("picOptions")->isEnabled());
    QVERIFY(f_->currentFile().isEmpty());

    // After a load: image, fields, money and current file all stay.
    const QString good = f_->stateFile(testing::CanonicalImage(), 777);
    f_->loadThroughMenu(good);
    f_->type("txtStr", QStringLiteral("5"));
    f_->type("txtLuc", QStringLiteral("888"));
    const StateImage edited = f_->window.image();
    // Opening a directory fails with is_a_directory rather than loading anything.
    f_->loadThroughMenu(f_->dir.path());  // a directory
    QCOMPARE(f_->prompts.errors.size(), 2);
    QVERIFY(f_->prompts.errors[1].contains(testing::SystemReason(std::errc::is_a_directory)));
    QCOMPARE(f_->window.image(), edited);
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("5"));
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("888"));
    QCOMPARE(f_->currentFile(), good);
    QVERIFY(f_->action("mnuFileSave")->isEnabled());
    // No override cursor is left set once the failure has been reported.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

// A save whose file has vanished reports the missing file without creating it, keeps the window
// open and keeps the edits. Once the file is back it counts as a different file, so the next save
// asks first, and a yes writes the edits.
void FrmEditorTest::failedSaveIsReportedAndKeepsEdits() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    f_->type("txtStr", QStringLiteral("9"));
    f_->type("txtLuc", QStringLiteral("55"));
    const StateImage edited = f_->window.image();
    // Removing the loaded file makes the next save fail.
    QVERIFY(QFile::remove(path));

    f_->save();
    QCOMPARE(f_->prompts.errors.size(), 1);
    QVERIFY(f_->prompts.errors[0].contains(QDir::toNativeSeparators(path)));
    QVERIFY(f_->prompts.errors[0].contains(
        testing::SystemReason(std::errc::no_such_file_or_directory)));
    QVERIFY(!QFile::exists(path));
    QVERIFY(f_->window.isVisible());
    QCOMPARE(f_->window.image(), edited);
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("9"));
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("55"));
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // The player can put the file back and save again; it is a different
    // file now, so the editor asks first.
    testing::WriteStateFile(path, testing::CanonicalImage(), 10);
    // Answers yes to the question the second save asks.
    f_->prompts.confirmAnswer = true;
    f_->save();
    QCOMPARE(f_->prompts.errors.size(), 1);
    // No new error; one question was asked; the file now holds Str 9.
    QCOMPARE(f_->prompts.questions.size(), 1);
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).records[0].Get(Field::Str), 9);
}

// Two rounds show the About dialog can be opened again after it is closed.
void FrmEditorTest::aboutOpensAndClosesRepeatedly() {
    for (int round = 0; round < 2; ++round) {
        bool checked = false;
        // trigger blocks while the modal dialog runs, so this zero-delay timer fires inside the
        // dialog's own event loop, checks the dialog and closes it. A failed check returns from
        // the lambda before checked is set, so the outer QVERIFY(checked) fails instead.
        QTimer::singleShot(0, this, [&] {
            QWidget* about = QApplication::activeModalWidget();
            QVERIFY(about != nullptr);
            QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
            QCOMPARE(about->windowTitle(), QStringLiteral("Tessaril Editor"));
            const QStringList lines = about->findChild<QPlainTextEdit*>(QStringLiteral("txtAbout"))
                                          ->toPlainText()
                                          .split(QLatin1Char('\n'));
            QCOMPARE(lines.value(0), QStringLiteral("Tessaril Editor"));
            // QStringList::value gives an empty string past the end, so a short text fails the
            // comparison instead of indexing out of range.
            QCOMPARE(lines.value(11),
                     QStringLiteral("- ZSNES, Snes9x and RetroArch states supported"));
            QVERIFY(lines.value(8).startsWith(QString::fromUtf8("way I\xC2\xB4ve ever seen.")));
            QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblAbout"))->text(),
                     QStringLiteral("Tessaril Editor"));
            checked = true;
            about->close();
        });
        f_->window.findChild<QAction*>(QStringLiteral("mnuFileAbout"))->trigger();
        // The timer ran and the dialog is gone once trigger returns.
        QVERIFY(checked);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
}

// Exit closes the window without asking, even with an unsaved edit, and writes nothing.
void FrmEditorTest::exitClosesWithoutAQuestion() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    const std::string before = testing::ReadAll(path);
    f_->loadThroughMenu(path);
    f_->type("txtStr", QStringLiteral("1"));
    f_->action("mnuFileExit")->trigger();
    QVERIFY(!f_->window.isVisible());
    QVERIFY(f_->prompts.questions.isEmpty());
    QCOMPARE(testing::ReadAll(path), before);  // unsaved edits are not written
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(FrmEditorTest)
#include "frm_editor_test.moc"
