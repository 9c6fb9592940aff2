// A shown editor window with its dialogs answered by FakePrompts, a temporary
// folder for state files, and the steps a player takes in it.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fake_prompts.h"
#include "state_builder.h"
#include "ui/frm_editor.h"

namespace tessaril::testing {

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

    const CharRecord& record(int slot) const { return window.image().records[slot - 1]; }

    QString stateFile(const StateImage& image, std::uint32_t money, const char* name = "a.zs1") {
        const QString path = dir.filePath(QString::fromLatin1(name));
        WriteStateFile(path, image, money);
        return path;
    }

    void loadThroughMenu(const QString& path) {
        prompts.nextPick = path;
        action("mnuFileLoad")->trigger();
    }

    void clickTab(int index) {
        QTabBar* bar = control<QTabWidget>("tbsOptions")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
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

    QTemporaryDir dir;
    FakePrompts prompts;
    ui::FrmEditor window;
};

}  // namespace tessaril::testing
