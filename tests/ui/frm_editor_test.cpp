#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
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

#include "fake_prompts.h"
#include "state/state_file.h"
#include "state_builder.h"
#include "ui/frm_editor.h"

using namespace tessaril;
using testing::FakePrompts;

namespace {

// A record whose shown fields are all in range and in the form the rules
// write, so that showing it changes nothing.
void SetCanonical(CharRecord& record) {
    testing::SetFields(record,
                       {{Field::HP, 300},       {Field::HPMax, 400},   {Field::HPMaxCopy, 400},
                        {Field::MP, 50},        {Field::MPMax, 60},    {Field::MPMaxCopy, 60},
                        {Field::Str, 10},       {Field::Agl, 11},      {Field::Vit, 12},
                        {Field::Int, 13},       {Field::Spirit, 14},   {Field::Luck, 15},
                        {Field::Level, 20},     {Field::Class, 2},     {Field::ExpHigh, 2},
                        {Field::ExpLow, 23456}, {Field::ATKL, 100},    {Field::ATKR, 90},
                        {Field::EvdRateL, 30},  {Field::EvdRateR, 31}, {Field::DefL, 80},
                        {Field::DefR, 81},      {Field::MagDefL, 70},  {Field::MagDefR, 71}});
}

void SetName(StateImage& image, std::size_t slot, const char* name) {
    image.names[slot] = NameFieldFromText(name);
}

StateImage CanonicalImage() {
    StateImage image = testing::RandomImage(42);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        SetCanonical(image.records[slot]);
    }
    SetName(image, 0, "Aria");
    SetName(image, 1, "Bram");
    SetName(image, 2, "Cato");
    image.records[1].Set(Field::Str, 21);
    image.records[2].Set(Field::Str, 31);
    return image;
}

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

private:
    template <typename T = QLineEdit>
    T* control(const char* name) const {
        T* widget = window_->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no control %s", name);
        }
        return widget;
    }
    QAction* action(const char* name) const {
        return window_->findChild<QAction*>(QString::fromLatin1(name));
    }
    const CharRecord& record(int slot) const { return window_->image().records[slot - 1]; }
    QString stateFile(const StateImage& image, std::uint32_t money, const char* name = "a.zs1");
    void loadThroughMenu(const QString& path);
    void clickTab(int index);
    void type(const char* name, const QString& text);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FakePrompts> prompts_;
    std::unique_ptr<ui::FrmEditor> window_;
};

void FrmEditorTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    prompts_ = std::make_unique<FakePrompts>();
    window_ = std::make_unique<ui::FrmEditor>(prompts_.get());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void FrmEditorTest::cleanup() {
    window_.reset();
    prompts_.reset();
    dir_.reset();
}

QString FrmEditorTest::stateFile(const StateImage& image, std::uint32_t money, const char* name) {
    const QString path = dir_->filePath(QString::fromLatin1(name));
    testing::WriteStateFile(path, image, money);
    return path;
}

void FrmEditorTest::loadThroughMenu(const QString& path) {
    prompts_->nextPick = path;
    action("mnuFileLoad")->trigger();
}

void FrmEditorTest::clickTab(int index) {
    QTabBar* bar = control<QTabWidget>("tbsOptions")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void FrmEditorTest::type(const char* name, const QString& text) {
    QLineEdit* box = control(name);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // Key by key, also for characters that have no key code of their own.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void FrmEditorTest::startsEmptyAndDisabled() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tessaril Editor v1.0"));
    QVERIFY(!control<QWidget>("picOptions")->isEnabled());
    QVERIFY(!action("mnuFileSave")->isEnabled());
    QVERIFY(action("mnuFileLoad")->isEnabled());
    QCOMPARE(control<QTabWidget>("tbsOptions")->currentIndex(), 0);
    QCOMPARE(control<QComboBox>("cboClass")->currentIndex(), -1);
    for (QLineEdit* box : control<QWidget>("picOptions")->findChildren<QLineEdit*>()) {
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    }
    QCOMPARE(window_->currentSlot(), 0);
    QCOMPARE(window_->image(), StateImage{});
}

void FrmEditorTest::layoutMatchesTheForm() {
    // Client area 5670 x 5070 twips at 15 twips a pixel.
    QCOMPARE(window_->centralWidget()->size(), QSize(378, 338));
    QCOMPARE(control<QTabWidget>("tbsOptions")->geometry(), QRect(8, 8, 361, 321));
    QCOMPARE(control<QWidget>("picOptions")->geometry(), QRect(16, 40, 337, 281));
    // The right-hand column ends flush with the panel's right edge.
    for (const char* name : {"txtName", "txtMPR", "txtInt", "txtExp", "txtDefR", "txtMagDefR"}) {
        QCOMPARE(control<QWidget>(name)->geometry().right() + 1, 337);
    }
    QCOMPARE(control("txtLuc")->geometry(), QRect(32, 256, 121, 17));
    QCOMPARE(control<QComboBox>("cboClass")->geometry(), QRect(128, 0, 89, 22));

    QTabWidget* tabs = control<QTabWidget>("tbsOptions");
    QCOMPARE(tabs->count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(tabs->tabText(i), QStringLiteral("Player #%1").arg(i + 1));
    }
    QComboBox* classes = control<QComboBox>("cboClass");
    QVERIFY(!classes->isEditable());
    const QStringList entries{"0-Fighter",  "1-Grappler", "2-Thief",
                              "3-Magician", "4-Cleric",   "5-Amazoness"};
    QCOMPARE(classes->count(), entries.size());
    for (int i = 0; i < classes->count(); ++i) {
        QCOMPARE(classes->itemText(i), entries.at(i));
    }
    QCOMPARE(control("txtName")->maxLength(), 6);
    QCOMPARE(control<QLabel>("Label1_10")->text(), QStringLiteral("Evd Rate:"));
    QCOMPARE(control<QWidget>("Line1_2")->geometry().top(), 240);
    QCOMPARE(window_->font().family(), QStringLiteral("Arial"));
    QCOMPARE(window_->font().pointSizeF(), 8.25);

    QMenu* file = window_->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(file != nullptr);
    QCOMPARE(file->title(), QStringLiteral("&File"));
    const QList<QAction*> items = file->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0]->text(), QStringLiteral("&Load"));
    QCOMPARE(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(items[1]->text(), QStringLiteral("&Save"));
    QCOMPARE(items[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QVERIFY(items[2]->isSeparator());
    QCOMPARE(items[3]->text(), QStringLiteral("&Exit"));
    const QList<QAction*> bar = window_->menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[1]->text(), QStringLiteral("&About"));
    QVERIFY(bar[1]->menu() == nullptr);
}

void FrmEditorTest::focusOrderFollowsTheForm() {
    const QStringList expected{"tbsOptions", "txtLevel",   "cboClass",    "txtExp",      "txtStr",
                               "txtAgl",     "txtVit",     "txtInt",      "txtSpirit",   "txtLuck",
                               "txtATKL",    "txtATKR",    "txtEvdRateL", "txtEvdRateR", "txtDefL",
                               "txtDefR",    "txtMagDefL", "txtMagDefR",  "txtName",     "txtLuc",
                               "txtHPL",     "txtHPR",     "txtMPL",      "txtMPR"};
    QStringList seen;
    QWidget* widget = control<QTabWidget>("tbsOptions")->tabBar();
    seen << "tbsOptions";
    for (int i = 1; i < expected.size(); ++i) {
        do {
            widget = widget->nextInFocusChain();
        } while (!expected.contains(widget->objectName()));
        seen << widget->objectName();
    }
    QCOMPARE(seen, expected);
}

void FrmEditorTest::tabClickBeforeLoadOnlyMovesTheSelection() {
    clickTab(1);
    QCOMPARE(control<QTabWidget>("tbsOptions")->currentIndex(), 1);
    QCOMPARE(window_->currentSlot(), 0);
    QVERIFY(control("txtStr")->text().isEmpty());

    loadThroughMenu(stateFile(CanonicalImage(), 100));
    QCOMPARE(window_->currentSlot(), 2);
    QCOMPARE(control("txtStr")->text(), QStringLiteral("21"));
    QCOMPARE(control("txtName")->text(), QStringLiteral("Bram"));
}

void FrmEditorTest::typingClampsAndStoresAtEveryKeystroke_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("shown");  // after each keystroke
    QTest::addColumn<QList<int>>("stored");  // after each keystroke
    QTest::addColumn<int>("field");

    auto row = [](const char* name, const char* box, const char* keys, QStringList shown,
                  QList<int> stored, Field field) {
        QTest::newRow(name) << QString::fromLatin1(box) << QString::fromLatin1(keys) << shown
                            << stored << static_cast<int>(field);
    };
    row("40 in Str", "txtStr", "40", {"4", "32"}, {4, 32}, Field::Str);
    row("-5 in HP", "txtHPL", "-5", {"-", "0"}, {0, 0}, Field::HP);
    row("12.5 rounds to even", "txtStr", "12.5", {"1", "12", "12.", "12.5"}, {1, 12, 12, 12},
        Field::Str);
    row("13.5 rounds to even", "txtStr", "13.5", {"1", "13", "13.", "13.5"}, {1, 13, 13, 14},
        Field::Str);
    row("32.4 is above 32", "txtStr", "32.4", {"3", "32", "32.", "32"}, {3, 32, 32, 32},
        Field::Str);
    row("&H21 is above 32", "txtStr", "&H21", {"&", "&H", "&H2", "32"}, {0, 0, 2, 32}, Field::Str);
    row("&H20 stays as typed", "txtStr", "&H20", {"&", "&H", "&H2", "&H20"}, {0, 0, 2, 32},
        Field::Str);
    row("1e3 is above 999", "txtHPL", "1e3", {"1", "1e", "999"}, {1, 1, 999}, Field::HP);
    row("256 evade rate", "txtEvdRateL", "256", {"2", "25", "255"}, {2, 25, 255}, Field::EvdRateL);
    row("99 level", "txtLevel", "99", {"9", "98"}, {9, 98}, Field::Level);
    row("letters store 0", "txtVit", "abc", {"a", "ab", "abc"}, {0, 0, 0}, Field::Vit);
}

void FrmEditorTest::typingClampsAndStoresAtEveryKeystroke() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, stored);
    QFETCH(int, field);

    loadThroughMenu(stateFile(CanonicalImage(), 0));
    QLineEdit* edit = control(qPrintable(box));
    edit->clear();
    for (int i = 0; i < keys.size(); ++i) {
        QTest::keyClick(edit, keys.at(i).toLatin1());
        QCOMPARE(edit->text(), shown.at(i));
        QCOMPARE(record(1).Get(static_cast<Field>(field)), stored.at(i));
    }
}

void FrmEditorTest::pastedTextIsClampedAndCutAtZero() {
    loadThroughMenu(stateFile(CanonicalImage(), 0));
    QLineEdit* def = control("txtDefL");
    def->selectAll();
    def->insert(QStringLiteral("&HFFFF"));  // reads -1
    QCOMPARE(def->text(), QStringLiteral("0"));
    QCOMPARE(record(1).Get(Field::DefL), 0);

    QLineEdit* str = control("txtStr");
    str->selectAll();
    str->insert(QStringLiteral("25") + QChar(u'\0') + QStringLiteral("9"));
    QCOMPARE(str->text(), QStringLiteral("25"));
    QCOMPARE(record(1).Get(Field::Str), 25);
}

void FrmEditorTest::rightHpAndMpBoxesKeepTheirCopies() {
    loadThroughMenu(stateFile(CanonicalImage(), 0));
    type("txtHPR", QStringLiteral("500"));
    QCOMPARE(record(1).Get(Field::HPMax), 500);
    QCOMPARE(record(1).Get(Field::HPMaxCopy), 500);
    type("txtMPR", QStringLiteral("77"));
    QCOMPARE(record(1).Get(Field::MPMax), 77);
    QCOMPARE(record(1).Get(Field::MPMaxCopy), 77);
    type("txtHPL", QStringLiteral("123"));
    QCOMPARE(record(1).Get(Field::HP), 123);
    QCOMPARE(record(1).Get(Field::HPMaxCopy), 500);
}

void FrmEditorTest::firstFillNormalisesOutOfRangeValues() {
    StateImage image = CanonicalImage();
    testing::SetFields(image.records[0], {{Field::HP, 1200},
                                          {Field::HPMax, 1500},
                                          {Field::HPMaxCopy, 7},
                                          {Field::MP, -1},  // pattern FFFF
                                          {Field::Str, 200},
                                          {Field::Agl, 33},
                                          {Field::Level, 99},
                                          {Field::EvdRateL, 255},
                                          {Field::EvdRateR, 255}});
    loadThroughMenu(stateFile(image, 0));

    QCOMPARE(control("txtHPL")->text(), QStringLiteral("999"));
    QCOMPARE(control("txtHPR")->text(), QStringLiteral("999"));
    QCOMPARE(control("txtMPL")->text(), QStringLiteral("0"));
    QCOMPARE(control("txtStr")->text(), QStringLiteral("32"));
    QCOMPARE(control("txtAgl")->text(), QStringLiteral("32"));
    QCOMPARE(control("txtLevel")->text(), QStringLiteral("98"));
    QCOMPARE(control("txtEvdRateL")->text(), QStringLiteral("255"));
    const CharRecord& r = record(1);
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
    QCOMPARE(record(2), image.records[1]);
}

void FrmEditorTest::showingACharacterTwiceChangesNothing() {
    StateImage image = CanonicalImage();
    image.records[0].Set(Field::Str, 200);
    loadThroughMenu(stateFile(image, 0));
    const StateImage afterFirst = window_->image();
    QStringList texts;
    for (QLineEdit* box : control<QWidget>("picOptions")->findChildren<QLineEdit*>()) {
        texts << box->text();
    }
    clickTab(1);
    clickTab(0);
    QStringList again;
    for (QLineEdit* box : control<QWidget>("picOptions")->findChildren<QLineEdit*>()) {
        again << box->text();
    }
    QCOMPARE(again, texts);
    QCOMPARE(window_->image(), afterFirst);
}

void FrmEditorTest::editsReachOnlyTheCurrentCharacter() {
    const StateImage image = CanonicalImage();
    loadThroughMenu(stateFile(image, 5000));
    clickTab(1);
    QCOMPARE(window_->currentSlot(), 2);
    QCOMPARE(control("txtStr")->text(), QStringLiteral("21"));
    type("txtStr", QStringLiteral("7"));
    type("txtName", QStringLiteral("Zed"));
    QCOMPARE(record(2).Get(Field::Str), 7);
    QCOMPARE(window_->image().names[1], NameFieldFromText("Zed"));
    QCOMPARE(record(1), image.records[0]);
    QCOMPARE(record(3), image.records[2]);
    QCOMPARE(window_->image().names[0], image.names[0]);
    QCOMPARE(control("txtLuc")->text(), QStringLiteral("5000"));

    clickTab(2);
    QCOMPARE(control("txtStr")->text(), QStringLiteral("31"));
    QCOMPARE(control("txtLuc")->text(), QStringLiteral("5000"));
    clickTab(1);
    QCOMPARE(control("txtStr")->text(), QStringLiteral("7"));
    QCOMPARE(control("txtName")->text(), QStringLiteral("Zed"));
}

void FrmEditorTest::reclickingTheSelectedTabRefills() {
    loadThroughMenu(stateFile(CanonicalImage(), 0));
    type("txtStr", QStringLiteral("abc"));
    QCOMPARE(record(1).Get(Field::Str), 0);
    clickTab(0);
    QCOMPARE(control("txtStr")->text(), QStringLiteral("0"));
    // Keyboard changes of the tab refill as well.
    control<QTabWidget>("tbsOptions")->tabBar()->setFocus();
    QTest::keyClick(control<QTabWidget>("tbsOptions")->tabBar(), Qt::Key_Right);
    QCOMPARE(window_->currentSlot(), 2);
    QCOMPARE(control("txtStr")->text(), QStringLiteral("21"));
}

void FrmEditorTest::experienceBox() {
    StateImage image = CanonicalImage();
    testing::SetFields(image.records[0], {{Field::ExpHigh, 0}, {Field::ExpLow, 0xFFFF}});
    testing::SetFields(image.records[1], {{Field::ExpHigh, -32768}, {Field::ExpLow, 0}});
    testing::SetFields(image.records[2], {{Field::ExpHigh, 2000}, {Field::ExpLow, 0}});
    loadThroughMenu(stateFile(image, 0));

    // A low word above 49999 counts in full and is rewritten in the game's form.
    QCOMPARE(control("txtExp")->text(), QStringLiteral("65535"));
    QCOMPARE(record(1).Get(Field::ExpHigh), 1);
    QCOMPARE(record(1).Get(Field::ExpLow), 15535);

    type("txtExp", QStringLiteral("100000000"));
    QCOMPARE(control("txtExp")->text(), QStringLiteral("99999999"));
    QCOMPARE(record(1).Get(Field::ExpHigh), 1999);
    QCOMPARE(record(1).Get(Field::ExpLow), 49999);

    type("txtExp", QStringLiteral("49999.6"));
    QCOMPARE(record(1).Get(Field::ExpHigh), 0);
    QCOMPARE(record(1).Get(Field::ExpLow), 50000);

    type("txtExp", QStringLiteral("abc"));
    QCOMPARE(control("txtExp")->text(), QStringLiteral("abc"));
    QCOMPARE(record(1).Get(Field::ExpHigh), 0);
    QCOMPARE(record(1).Get(Field::ExpLow), 0);

    clickTab(1);  // ExpHigh 0x8000 reads negative and is brought to 0
    QCOMPARE(control("txtExp")->text(), QStringLiteral("0"));
    QCOMPARE(record(2).Get(Field::ExpHigh), 0);
    QCOMPARE(record(2).Get(Field::ExpLow), 0);
    clickTab(2);  // 100000000 is brought down to the maximum
    QCOMPARE(control("txtExp")->text(), QStringLiteral("99999999"));
    QCOMPARE(record(3).Get(Field::ExpHigh), 1999);
    QCOMPARE(record(3).Get(Field::ExpLow), 49999);
}

void FrmEditorTest::nameBox() {
    StateImage image = CanonicalImage();
    image.names[0] = {0x41, 0xFF, 0x42, 0xFF, 0x43, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF};
    image.names[1] = {0xC9, 0x00, 0x20, 0x00, 0x7E, 0x00, 0x41, 0x00, 0x42, 0x00, 0x43, 0x00};
    image.names[2] = {0x00, 0x00, 0x41, 0x00, 0x42, 0x00, 0x43, 0x00, 0x00, 0x00, 0x00, 0x00};
    loadThroughMenu(stateFile(image, 0));

    // Second bytes are ignored on reading; the rule rewrites the field.
    QCOMPARE(control("txtName")->text(), QStringLiteral("ABC"));
    const NameField abc{0x41, 0, 0x42, 0, 0x43, 0, 0, 0, 0, 0x20, 0x20, 0x20};
    QCOMPARE(window_->image().names[0], abc);

    type("txtName", QStringLiteral("Sixchr"));
    const NameField six{'S', 0, 'i', 0, 'x', 0, 'c', 0, 'h', 0, 'r', 0};
    QCOMPARE(window_->image().names[0], six);
    type("txtName", QString());
    const NameField empty{0, 0, 0, 0, 0, 0, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
    QCOMPARE(window_->image().names[0], empty);

    clickTab(1);  // six characters, one of them above 0x7F
    QCOMPARE(control("txtName")->text(), QString::fromUtf8("\xC3\x89 ~ABC"));
    QCOMPARE(window_->image().names[1], image.names[1]);
    clickTab(2);  // a first byte of 0 shows an empty box
    QCOMPARE(control("txtName")->text(), QString());
    QCOMPARE(window_->image().names[2], empty);
}

void FrmEditorTest::nameBoxRefusesSeventhAndNonLatin1Characters() {
    loadThroughMenu(stateFile(CanonicalImage(), 0));
    type("txtName", QStringLiteral("Seventh"));
    QCOMPARE(control("txtName")->text(), QStringLiteral("Sevent"));
    type("txtName", QString::fromUtf8("A\xE2\x82\xAC\xC3\xA9"));  // A, euro sign, e acute
    QCOMPARE(control("txtName")->text(), QString::fromUtf8("A\xC3\xA9"));
    const NameField stored{'A', 0, 0xE9, 0, 0, 0, 0, 0, 0x20, 0x20, 0x20, 0x20};
    QCOMPARE(window_->image().names[0], stored);
}

void FrmEditorTest::classList() {
    StateImage image = CanonicalImage();
    image.records[0].Set(Field::Class, 3);
    loadThroughMenu(stateFile(image, 0));
    QComboBox* classes = control<QComboBox>("cboClass");
    QCOMPARE(classes->currentText(), QStringLiteral("3-Magician"));
    QCOMPARE(record(1).Get(Field::Class), 3);
    classes->setCurrentIndex(5);
    QCOMPARE(record(1).Get(Field::Class), 5);
    classes->setCurrentIndex(0);
    QCOMPARE(record(1).Get(Field::Class), 0);
}

void FrmEditorTest::unknownClassIsKeptUntilPicked() {
    StateImage image = CanonicalImage();
    image.records[0].Set(Field::Class, 7);
    image.records[1].Set(Field::Class, 255);
    loadThroughMenu(stateFile(image, 0));
    QComboBox* classes = control<QComboBox>("cboClass");
    QCOMPARE(classes->currentIndex(), -1);
    QCOMPARE(record(1).Get(Field::Class), 7);
    clickTab(1);
    QCOMPARE(classes->currentIndex(), -1);
    QCOMPARE(record(2).Get(Field::Class), 255);
    classes->setCurrentIndex(4);
    QCOMPARE(record(2).Get(Field::Class), 4);
    QCOMPARE(record(1).Get(Field::Class), 7);
}

void FrmEditorTest::moneyBox() {
    loadThroughMenu(stateFile(CanonicalImage(), 0xFFFFFF));
    QCOMPARE(control("txtLuc")->text(), QStringLiteral("9999999"));
    const StateImage before = window_->image();
    type("txtLuc", QStringLiteral("10000000"));
    QCOMPARE(control("txtLuc")->text(), QStringLiteral("9999999"));
    type("txtLuc", QStringLiteral("-3"));
    QCOMPARE(control("txtLuc")->text(), QStringLiteral("0"));
    QCOMPARE(window_->image(), before);
}

void FrmEditorTest::loadEditSaveWritesExactlyTheEditedBytes() {
    const QString path = stateFile(CanonicalImage(), 40000);
    const std::string original = testing::ReadAll(path);
    loadThroughMenu(path);
    type("txtStr", QStringLiteral("20"));
    type("txtName", QStringLiteral("Zed"));
    type("txtExp", QStringLiteral("123457"));
    type("txtHPR", QStringLiteral("500"));
    control<QComboBox>("cboClass")->setCurrentIndex(5);
    type("txtLuc", QStringLiteral("12.5"));
    action("mnuFileSave")->trigger();
    QVERIFY(prompts_->errors.isEmpty());

    std::string expected = original;
    auto put = [&](std::uint32_t offset, std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) {
            expected[offset++] = static_cast<char>(b);
        }
    };
    const std::uint32_t rec = kRecordsOffset;
    put(rec + 0x04, {20});                      // Str
    put(rec + 0x0B, {0x02, 0x00, 0xA1, 0x5B});  // ExpHigh 2, ExpLow 23457
    put(rec + 0x10, {0xF4, 0x01});              // HPMax 500
    put(rec + 0xD5, {0xF4, 0x01});              // HPMaxCopy 500
    put(rec + 0x21, {5});                       // Class
    put(kNamesOffset, {'Z', 0, 'e', 0, 'd', 0, 0, 0, 0, ' ', ' ', ' '});
    put(kMoneyOffset, {0x0C, 0x00, 0x00});  // 12.5 rounds to 12
    const std::string saved = testing::ReadAll(path);
    QCOMPARE(saved.size(), original.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i] != expected[i]) {
            QFAIL(qPrintable(QStringLiteral("byte 0x%1 differs").arg(i, 0, 16)));
        }
    }
    // The fields keep their text; the money follows the file.
    QCOMPARE(control("txtStr")->text(), QStringLiteral("20"));
    QCOMPARE(control("txtLuc")->text(), QStringLiteral("12"));
    QCOMPARE(window_->image(), LoadState(path.toStdString()));
}

void FrmEditorTest::saveShortcutOnlyWorksAfterLoad() {
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    const QString path = stateFile(CanonicalImage(), 100);
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(prompts_->errors.isEmpty());

    window_->loadFile(path);
    control("txtLuc")->setText(QStringLiteral("200"));
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    const std::string saved = testing::ReadAll(path);
    QCOMPARE(Byte(saved, kMoneyOffset), 200);
}

void FrmEditorTest::dialogOffersTheCurrentFile() {
    const QString first = stateFile(CanonicalImage(), 1, "first.zs1");
    const QString second = stateFile(CanonicalImage(), 2, "second.zs2");
    loadThroughMenu(first);
    action("mnuFileSave")->trigger();
    loadThroughMenu(second);
    QCOMPARE(prompts_->offeredFiles, QStringList({QString(), first}));
    QCOMPARE(window_->currentFile(), second);
    QCOMPARE(control("txtLuc")->text(), QStringLiteral("2"));
}

void FrmEditorTest::cancelledLoadChangesNothing() {
    prompts_->nextPick.clear();
    action("mnuFileLoad")->trigger();
    QVERIFY(!action("mnuFileSave")->isEnabled());
    QVERIFY(!control<QWidget>("picOptions")->isEnabled());
    QVERIFY(prompts_->errors.isEmpty());
}

void FrmEditorTest::failedLoadIsReportedAndChangesNothing() {
    // Before any load: the window stays empty and disabled.
    const QString missing = dir_->filePath(QStringLiteral("missing.zs1"));
    loadThroughMenu(missing);
    QCOMPARE(prompts_->errors.size(), 1);
    QVERIFY(prompts_->errors[0].contains(QDir::toNativeSeparators(missing)));
    QVERIFY(prompts_->errors[0].contains(QStringLiteral("No such file or directory")));
    QVERIFY(!QFile::exists(missing));
    QVERIFY(!action("mnuFileSave")->isEnabled());
    QVERIFY(!control<QWidget>("picOptions")->isEnabled());
    QVERIFY(window_->currentFile().isEmpty());

    // After a load: image, fields, money and current file all stay.
    const QString good = stateFile(CanonicalImage(), 777);
    loadThroughMenu(good);
    type("txtStr", QStringLiteral("5"));
    type("txtLuc", QStringLiteral("888"));
    const StateImage edited = window_->image();
    loadThroughMenu(dir_->path());  // a directory
    QCOMPARE(prompts_->errors.size(), 2);
    QVERIFY(prompts_->errors[1].contains(QStringLiteral("Is a directory")));
    QCOMPARE(window_->image(), edited);
    QCOMPARE(control("txtStr")->text(), QStringLiteral("5"));
    QCOMPARE(control("txtLuc")->text(), QStringLiteral("888"));
    QCOMPARE(window_->currentFile(), good);
    QVERIFY(action("mnuFileSave")->isEnabled());
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void FrmEditorTest::failedSaveIsReportedAndKeepsEdits() {
    const QString path = stateFile(CanonicalImage(), 10);
    loadThroughMenu(path);
    type("txtStr", QStringLiteral("9"));
    type("txtLuc", QStringLiteral("55"));
    const StateImage edited = window_->image();
    QVERIFY(QFile::remove(path));

    action("mnuFileSave")->trigger();
    QCOMPARE(prompts_->errors.size(), 1);
    QVERIFY(prompts_->errors[0].contains(QDir::toNativeSeparators(path)));
    QVERIFY(prompts_->errors[0].contains(QStringLiteral("No such file or directory")));
    QVERIFY(!QFile::exists(path));
    QVERIFY(window_->isVisible());
    QCOMPARE(window_->image(), edited);
    QCOMPARE(control("txtStr")->text(), QStringLiteral("9"));
    QCOMPARE(control("txtLuc")->text(), QStringLiteral("55"));
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // The player can put the file back and save again.
    testing::WriteStateFile(path, CanonicalImage(), 10);
    action("mnuFileSave")->trigger();
    QCOMPARE(prompts_->errors.size(), 1);
    QCOMPARE(LoadState(path.toStdString()).records[0].Get(Field::Str), 9);
}

void FrmEditorTest::aboutOpensAndClosesRepeatedly() {
    for (int round = 0; round < 2; ++round) {
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* about = QApplication::activeModalWidget();
            QVERIFY(about != nullptr);
            QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
            QCOMPARE(about->windowTitle(), QStringLiteral("Tessaril Editor"));
            const QStringList lines = about->findChild<QPlainTextEdit*>(QStringLiteral("txtAbout"))
                                          ->toPlainText()
                                          .split(QLatin1Char('\n'));
            QCOMPARE(lines.value(0), QStringLiteral("Tessaril Editor"));
            QCOMPARE(lines.value(11), QStringLiteral("- ZST files supported (only)"));
            QVERIFY(lines.value(8).startsWith(QString::fromUtf8("way I\xC2\xB4ve ever seen.")));
            QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblAbout"))->text(),
                     QStringLiteral("Tessaril Editor"));
            checked = true;
            about->close();
        });
        window_->findChild<QAction*>(QStringLiteral("mnuFileAbout"))->trigger();
        QVERIFY(checked);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
}

QTEST_MAIN(FrmEditorTest)
#include "frm_editor_test.moc"
