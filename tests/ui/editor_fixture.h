// A shown editor window with its dialogs answered by FakePrompts, a temporary
// folder for state files, and the steps a player takes in it. The window's
// settings and home folder are temporary too, so no test sees the machine's
// own emulator folders or the last folder of another test.
#pragma once

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <system_error>

#include "fake_prompts.h"
#include "state/file_access.h"
#include "state_builder.h"
#include "ui/frm_editor.h"
#include "ui/messages.h"
#include "ui/path_text.h"

namespace tessaril::testing {

// The system's own words for a failure, as a message shows them: they differ
// between systems ("No such file or directory", "The system cannot find...").
inline QString SystemReason(std::errc condition) {
    return ui::ReasonText(file_access::testing::ReasonFor(condition),
                          file_access::testing::RefusalFor(condition));
}

// Points HOME (and APPDATA) at a folder of its own, and the settings store at one folder
// for the whole test run, so that a second window in a test (a restart) sees
// what the first one remembered.
class IsolatedEnvironment {
public:
    IsolatedEnvironment() {
        static QTemporaryDir settings;
        if (!home.isValid() || !settings.isValid()) {
            qFatal("no temporary folders");
        }
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        // Where RetroArch keeps its states on Windows.
        qputenv("APPDATA",
                QFile::encodeName(QDir::toNativeSeparators(home.path() + "/AppData/Roaming")));
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, settings.path());
        }
    }

    QTemporaryDir home;
};

class EditorFixture {
public:
    EditorFixture() : window(&prompts) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("the editor window was not shown");
        }
    }

    template <typename T = QLineEdit>
    T* control(const char* name) const {
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no control %s", name);
        }
        return widget;
    }

    QAction* action(const char* name) const {
        QAction* found = window.findChild<QAction*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no action %s", name);
        }
        return found;
    }

    // The window's current file as Qt names it.
    QString currentFile() const { return ui::QtFromPath(window.currentFile()); }

    const CharRecord& record(int slot) const { return window.image().records[slot - 1]; }

    QString stateFile(const StateImage& image, std::uint32_t money, const char* name = "a.zs1") {
        const QString path = dir.filePath(QString::fromLatin1(name));
        WriteStateFile(path, image, money);
        return path;
    }

    // Waits for the save or connect under way to end, its outcome shown.
    bool finishWork() {
        if (!window.busy()) {
            return true;
        }
        QSignalSpy ended(&window, &ui::FrmEditor::workEnded);
        return ended.wait(kWorkBound);
    }

    // File > Save, and its outcome.
    void save() {
        action("mnuFileSave")->trigger();
        QVERIFY2(finishWork(), "the save did not end");
    }

    // Only bounds a failure: a save ends long before on any machine.
    static constexpr int kWorkBound = 60000;

    void loadThroughMenu(const QString& path) {
        prompts.nextPick = path;
        action("mnuFileLoad")->trigger();
    }

    void clickTab(int index, Qt::MouseButton button = Qt::LeftButton) {
        QTabBar* bar = control<QTabWidget>("tbsOptions")->tabBar();
        QTest::mouseClick(bar, button, {}, bar->tabRect(index).center());
    }

    // Replaces a box's text key by key, also for characters that have no key
    // code of their own.
    void type(const char* name, const QString& text) {
        QLineEdit* box = control(name);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    IsolatedEnvironment environment;
    QTemporaryDir dir;
    FakePrompts prompts;
    ui::FrmEditor window;
};

}  // namespace tessaril::testing
