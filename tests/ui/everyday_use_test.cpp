// A player's everyday use: the status bar names the file and says when a save
// happened, the open dialog starts where the states are, and the player tabs
// answer the keyboard from anywhere in the window.
#include <QAccessible>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <string_view>

#include "container_fixture.h"
#include "editor_fixture.h"
#include "state/open_state.h"
#include "ui/editor_settings.h"
#include "ui/status_line.h"
#include "ui/user_prompts.h"

using namespace tessaril;

// init builds a new fixture for each test first, because its IsolatedEnvironment points the
// settings store at one folder for the whole run; clearing the settings after that drops what an
// earlier test remembered.
class EverydayUseTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::EditorFixture>();
        ui::EditorSettings().clear();
    }
    // The window is destroyed after each test, before the next init makes a new one.
    void cleanup() { f_.reset(); }

    void statusBarSitsBelowTheUnchangedClientArea();
    void statusBarNamesTheFileWholeAndWrapsALongLine();
    void saveIsAnnouncedForAWhileThenTheKindReturns();
    void failedSaveIsNeverAnnouncedAsSaved();
    void realBsnesMercuryStatesOpenAndSave();

    void tabShortcutsWorkFromAnyField_data();
    void tabShortcutsWorkFromAnyField();
    void tabShortcutsBeforeALoadOnlyMoveTheSelection();
    void tabStripTellsAssistiveTechnologyWhichTabIsSelected();

    void rememberedFolderSurvivesARestart();
    void settingsAreWrittenOnlyWhenTheFolderChanges();
    void emulatorFoldersAreOfferedWhenNothingIsRemembered();
    void openDialogOffersTheFiltersAndTheEmulatorFolders();

private:
    QLabel* status() const { return f_->control<QLabel>("lblStatus"); }
    std::unique_ptr<testing::EditorFixture> f_;
};

// Opening a file must move or resize neither the central widget nor the picOptions panel, and the
// client stays 378 by 338. QRect::bottom is top plus height minus one, so a bar right below the
// client passes.
void EverydayUseTest::statusBarSitsBelowTheUnchangedClientArea() {
    QWidget* client = f_->window.centralWidget();
    const QRect clientBefore = client->geometry();
    const QRect panelBefore = f_->control<QWidget>("picOptions")->geometry();
    f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 1));
    QCOMPARE(client->geometry(), clientBefore);
    QCOMPARE(client->size(), QSize(378, 338));
    QCOMPARE(f_->control<QWidget>("picOptions")->geometry(), panelBefore);
    const QStatusBar* bar = f_->window.statusBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->geometry().top() >= client->geometry().bottom());
    QCOMPARE(bar->width(), client->width());
}

// Before any load the label is empty. After a load it reads "name — kind", with the whole native
// path as its tooltip and the text as its accessible name.
void EverydayUseTest::statusBarNamesTheFileWholeAndWrapsALongLine() {
    QVERIFY(status()->text().isEmpty());
    const QString path = f_->stateFile(testing::CanonicalImage(), 1, "party.zs1");
    f_->loadThroughMenu(path);
    QCOMPARE(status()->text(), QStringLiteral("party.zs1 \u2014 ZSNES state (V143)"));
    QCOMPARE(status()->toolTip(), QDir::toNativeSeparators(path));
    QCOMPARE(status()->accessibleName(), status()->text());

    const int width = f_->window.width();
    const int barHeight = f_->window.statusBar()->height();
    const QString longName = QStringLiteral(
        "a-very-long-name-for-a-state-that-goes-on-and-on-and-on-beyond-the-"
        "width-of-the-window-party.zs1");
    const QString longPath = f_->stateFile(testing::CanonicalImage(), 1, longName.toLatin1());
    f_->loadThroughMenu(longPath);
    // After a restore the line names two files and where the replaced
    // version went: every word of it is there to read.
    f_->type("txtLevel", QStringLiteral("33"));
    f_->save();
    f_->prompts.nextVersion = ui::PathFromQt(longPath + QStringLiteral(".bak"));
    f_->prompts.confirmAnswer = true;
    f_->action("mnuFileVersions")->trigger();
    QVERIFY(f_->finishWork());
    // The layouts the taller line asked for, one posted by the other: the
    // label's, the bar's, then the window's.
    for (int level = 0; level < 3; ++level) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    // The accessible name holds the sentence unwrapped. The shown text is compared with all
    // whitespace removed, because the wrapping adds line breaks between the words.
    const QString full = status()->accessibleName();
    QVERIFY2(full.startsWith(QStringLiteral("Restored %1.bak as %1 at ").arg(longName)) &&
                 full.endsWith(
                     QStringLiteral("; the version it replaced is kept as %1.bak2").arg(longName)),
             qPrintable(full));
    const QStringList lines = status()->text().split(QLatin1Char('\n'));
    QVERIFY2(lines.size() > 1, qPrintable(status()->text()));
    const auto squashed = [](QString text) {
        return text.remove(QRegularExpression(QStringLiteral("\\s")));
    };
    QCOMPARE(squashed(status()->text()), squashed(full));
    // Each wrapped line has to fit the label's contents width.
    for (const QString& line : lines) {
        QVERIFY2(
            status()->fontMetrics().horizontalAdvance(line) <= status()->contentsRect().width(),
            qPrintable(line));
    }
    // U+2026 is the ellipsis an elided text would show.
    QVERIFY(!status()->text().contains(QChar(0x2026)));  // nothing left out
    QCOMPARE(f_->window.width(), width);                 // the window does not widen for it
    const QStatusBar* bar = f_->window.statusBar();
    QVERIFY(bar->height() > barHeight);  // it grows by the lines needed
    // The label must be at least as tall as its lines at the font's line spacing.
    QVERIFY(status()->height() >= status()->fontMetrics().lineSpacing() * int(lines.size()));
    QVERIFY(f_->window.rect().contains(bar->geometry()));
}

// The first save makes the .bak, so its line names the backup. The timer, running with the
// interval kSavedMessageMs, is what brings the file's line back.
void EverydayUseTest::saveIsAnnouncedForAWhileThenTheKindReturns() {
    f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 1, "party.zs1"));
    const QString stateLine = status()->text();
    auto* timer = f_->window.findChild<QTimer*>(QStringLiteral("tmrSavedMessage"));
    QVERIFY(timer != nullptr);

    f_->save();
    const QRegularExpression first(
        QStringLiteral("^Saved party\\.zs1 at \\S.*; the original is kept as party\\.zs1\\.bak$"));
    QVERIFY2(first.match(status()->text()).hasMatch(), qPrintable(status()->text()));
    // What a screen reader reads of it (the events that make it speak need a
    // platform accessibility bridge, which the offscreen platform lacks).
    QCOMPARE(QAccessible::queryAccessibleInterface(status())->text(QAccessible::Name),
             status()->text());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), ui::StatusLine::kSavedMessageMs);

    // Later saves made no backup, so they do not claim one.
    f_->save();
    QVERIFY2(QRegularExpression(QStringLiteral("^Saved party\\.zs1 at [^;]+$"))
                 .match(status()->text())
                 .hasMatch(),
             qPrintable(status()->text()));

    // start(0) restarts the timer with no delay, so it fires as soon as QTRY_COMPARE runs the
    // event loop, and the line reverts without waiting out the full interval.
    timer->start(0);
    QTRY_COMPARE(status()->text(), stateLine);
}

// Removing the file makes the second save fail: one error is shown, the earlier "Saved" line is
// replaced by the file's line, and the timer is stopped.
void EverydayUseTest::failedSaveIsNeverAnnouncedAsSaved() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 1, "party.zs1");
    f_->loadThroughMenu(path);
    const QString stateLine = status()->text();
    f_->save();
    QVERIFY(status()->text().startsWith(QStringLiteral("Saved")));

    QVERIFY(QFile::remove(path));
    f_->save();
    QCOMPARE(f_->prompts.errors.size(), 1);
    QCOMPARE(status()->text(), stateLine);  // the earlier "Saved" is gone too
    QVERIFY(!f_->window.findChild<QTimer*>(QStringLiteral("tmrSavedMessage"))->isActive());
}

// The states RetroArch's bsnes-mercury cores wrote, opened and saved as a
// player does: named in the status bar, saved with only the party changed.
void EverydayUseTest::realBsnesMercuryStatesOpenAndSave() {
    // The three states differ by profile and by how they are stored; the file name and its profile
    // are what the status line must show.
    const QDir shared(QStringLiteral(TESSARIL_SHARED_STATES "/bsnes-mercury"));
    const std::pair<const char*, const char*> states[] = {
        {"perf-sram-rzip.state", "Performance"},
        {"acc-nosram-raw.state", "Accuracy"},
        {"bal-sram-raw.state", "Balanced"},
    };
    for (const auto& [name, profile] : states) {
        const QString path = f_->dir.filePath(QString::fromLatin1(name));
        QVERIFY(QFile::copy(shared.filePath(QString::fromLatin1(name)), path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        const fixture::Bytes original = fixture::ReadFile(ui::PathFromQt(path));
        // A file of more than 6 bytes that starts with '#' is unpacked with Unrzip before it is
        // compared byte by byte; any other file is taken as it is.
        const auto plain = [](const fixture::Bytes& file) {
            return file.size() > 6 && file[0] == '#' ? fixture::Unrzip(file) : file;
        };

        f_->loadThroughMenu(path);
        QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));
        QCOMPARE(status()->text(), QString::fromLatin1(name) +
                                       QStringLiteral(" \u2014 RetroArch state, bsnes-mercury (") +
                                       QString::fromLatin1(profile) + QLatin1Char(')'));
        f_->type("txtLuc", QStringLiteral("4321"));
        f_->save();
        QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));

        // Loading the saved file again shows the money typed in, and the .bak holds the file's
        // exact original bytes.
        BackedUpFiles none;
        QCOMPARE(OpenFile::Load(ui::PathFromQt(path), none)->image().Money(), 4321);
        QCOMPARE(fixture::ReadFile(ui::PathFromQt(path + QStringLiteral(".bak"))), original);
        // Outside the party's regions of the work RAM, every byte as it was.
        // The ROM that made these states marks $7E:2000 with its address.
        const fixture::Bytes before = plain(original);
        const fixture::Bytes after = plain(fixture::ReadFile(ui::PathFromQt(path)));
        QCOMPARE(after.size(), before.size());
        // The marker sits at $7E:2000, that is 0x2000 bytes into the work RAM, so the work RAM
        // starts 0x2000 before it: a marker at offset 0x12345 puts the work RAM at 0x10345.
        const std::string_view marker = "WR7E2000";
        const auto wram = static_cast<std::size_t>(
            std::search(before.begin(), before.end(), marker.begin(), marker.end()) -
            before.begin() - 0x2000);
        // A change is allowed only in 0x27 bytes from work RAM offset 0x2C00 and in three
        // 0x300-byte blocks from offset 0x1EDF2.
        const auto inRegions = [wram](std::size_t at) {
            return (at >= wram + 0x2C00 && at < wram + 0x2C27) ||
                   (at >= wram + 0x1EDF2 && at < wram + 0x1EDF2 + 3 * 0x300);
        };
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i] != before[i] && !inRegions(i)) {
                QFAIL(qPrintable(QStringLiteral("%1: byte %2 changed").arg(name).arg(i)));
            }
        }
        // The file must also differ from before, so the save did write the change.
        QVERIFY(after != before);
    }
}

// Each row gives the focused field, the tab it starts on, the key and modifiers, and the tab
// expected; with three tabs, moving past either end wraps. Shift+Tab usually comes as Key_Backtab,
// and one row sends Key_Tab with Shift as well.
void EverydayUseTest::tabShortcutsWorkFromAnyField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");

    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab") << "txtStr" << 0 << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Tab wraps") << "txtName" << 2 << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+PageDown") << "txtHPL" << 1 << int(Qt::Key_PageDown) << ctrl << 2;
    QTest::newRow("Ctrl+PageDown wraps") << "txtLuc" << 2 << int(Qt::Key_PageDown) << ctrl << 0;
    QTest::newRow("Ctrl+Shift+Tab") << "txtExp" << 2 << int(Qt::Key_Backtab) << ctrlShift << 1;
    QTest::newRow("Ctrl+Shift+Tab as Tab with Shift")
        << "txtDefL" << 1 << int(Qt::Key_Tab) << ctrlShift << 0;
    QTest::newRow("Ctrl+Shift+Tab wraps")
        << "txtStr" << 0 << int(Qt::Key_Backtab) << ctrlShift << 2;
    QTest::newRow("Ctrl+PageUp") << "txtMagDefR" << 1 << int(Qt::Key_PageUp) << ctrl << 0;
    QTest::newRow("Ctrl+PageUp wraps") << "txtStr" << 0 << int(Qt::Key_PageUp) << ctrl << 2;
    QTest::newRow("from the class list") << "cboClass" << 0 << int(Qt::Key_Tab) << ctrl << 1;
}

void EverydayUseTest::tabShortcutsWorkFromAnyField() {
    QFETCH(QString, field);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);

    // The shortcuts only reach an active window.
    QApplication::setActiveWindow(&f_->window);
    QVERIFY(QTest::qWaitForWindowActive(&f_->window));
    QTabWidget* tabs = f_->control<QTabWidget>("tbsOptions");
    // The tab is chosen before the load, so the load shows that character; the Str of 5 typed next
    // is an edit the switch has to keep.
    tabs->setCurrentIndex(from);
    f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 1));
    // An edit not yet shown in the other character: the switch refills.
    f_->type("txtStr", QStringLiteral("5"));
    QWidget* focused = f_->control<QWidget>(field.toLatin1().constData());
    focused->setFocus();
    QVERIFY(focused->hasFocus());

    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs->currentIndex(), to);
    // Tabs count from 0 and slots from 1. The edit is kept in the slot that was left, the new
    // character's name and Str are shown, and focus stays in the field.
    QCOMPARE(f_->window.currentSlot(), to + 1);
    const char* names[] = {"Aria", "Bram", "Cato"};
    const char* strengths[] = {"10", "21", "31"};
    QCOMPARE(f_->control("txtName")->text(), QString::fromLatin1(names[to]));
    QCOMPARE(f_->control("txtStr")->text(), QString::fromLatin1(strengths[to]));
    QCOMPARE(f_->record(from + 1).Get(Field::Str), 5);
    QCOMPARE(QApplication::focusWidget(), focused);
}

// Before a load, Ctrl+PageUp from the first tab still wraps the selection to the last one, but no
// character is shown: the slot stays 0 and the boxes stay empty.
void EverydayUseTest::tabShortcutsBeforeALoadOnlyMoveTheSelection() {
    QApplication::setActiveWindow(&f_->window);
    QVERIFY(QTest::qWaitForWindowActive(&f_->window));
    QTabBar* bar = f_->control<QTabWidget>("tbsOptions")->tabBar();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(bar->currentIndex(), 2);
    QCOMPARE(f_->window.currentSlot(), 0);
    QVERIFY(f_->control("txtStr")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), bar);
}

// For each selected tab, every tab must be a PageTab named "Player #n", selected only when it is
// the current one, and found at its own index.
void EverydayUseTest::tabStripTellsAssistiveTechnologyWhichTabIsSelected() {
    QTabBar* bar = f_->control<QTabWidget>("tbsOptions")->tabBar();
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(strip != nullptr);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    for (int selected = 0; selected < 3; ++selected) {
        bar->setCurrentIndex(selected);
        for (int tab = 0; tab < 3; ++tab) {
            QAccessibleInterface* child = strip->child(tab);
            QCOMPARE(child->role(), QAccessible::PageTab);
            QCOMPARE(child->text(QAccessible::Name), QStringLiteral("Player #%1").arg(tab + 1));
            QCOMPARE(bool(child->state().selected), tab == selected);
            QCOMPARE(strip->indexOfChild(child), tab);
        }
    }
}

// The folder of a file opened from elsewhere is remembered. A new window with its own prompts,
// destroyed at the end of the block, offers that folder; once the folder is gone, the home folder
// is offered.
void EverydayUseTest::rememberedFolderSurvivesARestart() {
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("slot.zs3"));
    testing::WriteStateFile(path, testing::CanonicalImage(), 3);
    f_->loadThroughMenu(path);
    QCOMPARE(f_->prompts.errors, QStringList());

    {
        testing::FakePrompts prompts;
        ui::FrmEditor restarted(&prompts);
        restarted.findChild<QAction*>(QStringLiteral("mnuFileLoad"))->trigger();
        QCOMPARE(prompts.offeredFiles, QStringList{elsewhere.path()});
    }

    // A remembered folder that has gone is skipped.
    QVERIFY(elsewhere.remove());
    testing::FakePrompts prompts;
    ui::FrmEditor restarted(&prompts);
    restarted.findChild<QAction*>(QStringLiteral("mnuFileLoad"))->trigger();
    QCOMPARE(prompts.offeredFiles, QStringList{QDir::homePath()});
}

// A save in the folder already remembered leaves the settings file alone:
// every write rewrites it and flushes it to the disk.
void EverydayUseTest::settingsAreWrittenOnlyWhenTheFolderChanges() {
    // The settings file's time is set a minute back, so any write during the save and the second
    // load, both in the same folder, would give it a newer time.
    const QString path = f_->stateFile(testing::CanonicalImage(), 3);
    f_->loadThroughMenu(path);
    QSettings settings = ui::EditorSettings();
    settings.sync();
    const QString file = settings.fileName();
    QVERIFY(QFileInfo::exists(file));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-60);
    {
        QFile settingsFile(file);
        QVERIFY(settingsFile.open(QIODevice::ReadWrite));
        QVERIFY(settingsFile.setFileTime(before, QFileDevice::FileModificationTime));
    }
    f_->type("txtLuc", QStringLiteral("4"));
    f_->save();
    f_->loadThroughMenu(path);
    QCOMPARE(f_->prompts.errors, QStringList());
    settings.sync();
    QCOMPARE(QFileInfo(file).lastModified(), before);
}

// offeredFiles and sidebars get one entry for each time the open dialog is asked for. On Windows,
// with no RetroArch folder, home is offered and the sidebar is empty. Elsewhere, with both folders
// there, RetroArch's is offered and listed first.
void EverydayUseTest::emulatorFoldersAreOfferedWhenNothingIsRemembered() {
#ifdef _WIN32
    // RetroArch's folder in %APPDATA%; the other Windows folder is on the
    // system drive, where a test has no business.
    const QString retroArch =
        QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA")) + "/RetroArch/states";
    f_->action("mnuFileLoad")->trigger();
    QVERIFY(QDir().mkpath(retroArch));
    f_->action("mnuFileLoad")->trigger();
    QCOMPARE(f_->prompts.offeredFiles, QStringList({QDir::homePath(), retroArch}));
    QCOMPARE(f_->prompts.sidebars, QList<QStringList>({{}, {retroArch}}));
#else
    const QString home = QDir::homePath();
    const QString zsnes = home + QStringLiteral("/.zsnes");
    const QString retroArch = home + QStringLiteral("/.config/retroarch/states");
    QVERIFY(QDir().mkpath(zsnes));
    f_->action("mnuFileLoad")->trigger();
    QVERIFY(QDir().mkpath(retroArch));
    f_->action("mnuFileLoad")->trigger();
    QCOMPARE(f_->prompts.offeredFiles, QStringList({zsnes, retroArch}));
    QCOMPARE(f_->prompts.sidebars, QList<QStringList>({{zsnes}, {retroArch, zsnes}}));
#endif
}

// The single shot runs once the modal dialog's event loop turns and checks the real dialog: its
// filters, the default filter, the emulator folder in the sidebar, the file's own folder and the
// file selected. Rejecting it makes pickStateFile return an empty string, and checked shows that
// the checks ran.
void EverydayUseTest::openDialogOffersTheFiltersAndTheEmulatorFolders() {
    QTemporaryDir emulator;
    const QString path = f_->stateFile(testing::CanonicalImage(), 1, "party.zs1");
    bool checked = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->nameFilters(),
                 QStringList({"Zsnes States (*.zs*)", "Snes9x States (*.0?? *.frz *.oops)",
                              "RetroArch States (*.state *.state?)", "All Files (*)"}));
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Zsnes States (*.zs*)"));
        QVERIFY(dialog->sidebarUrls().contains(QUrl::fromLocalFile(emulator.path())));
        QCOMPARE(dialog->directory().absolutePath(), f_->dir.path());
        QCOMPARE(dialog->selectedFiles(), QStringList{path});
        checked = true;
        dialog->reject();
    });
    ui::UserPrompts prompts;
    QCOMPARE(prompts.pickStateFile(&f_->window, {path, {emulator.path()}}), QString());
    QVERIFY(checked);
}

QTEST_MAIN(EverydayUseTest)
#include "everyday_use_test.moc"
