// Answers the editor's dialogs in tests and remembers what it was asked.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "ui/frm_versions.h"
#include "ui/user_prompts.h"

namespace tessaril::testing {

class FakePrompts : public ui::UserPrompts {
public:
    QString pickStateFile(QWidget*, const ui::OpenDialogRequest& request) override {
        offeredFiles << request.start;
        sidebars << request.sidebarFolders;
        return nextPick;
    }
    QString pickSaveFile(QWidget*, const QString& start) override {
        offeredSaveAs << start;
        return nextSaveAs;
    }
    void showError(QWidget*, const QString& text) override { errors << text; }
    bool offer(QWidget*, const QString& text, const QString& actionText) override {
        errors << text;
        offered << actionText;
        if (whileAsked) {
            whileAsked();
        }
        return takeOffer;
    }
    bool confirm(QWidget*, const QString& text, const QString&) override {
        questions << text;
        if (whileAsked) {
            whileAsked();
        }
        return confirmAnswer;
    }

    // The player picks nextVersion; the list asks before restoring it, and
    // a No closes the list here.
    std::optional<std::filesystem::path> pickVersion(QWidget*,
                                                     const ui::VersionsRequest& request) override {
        versionRequests.push_back(request);
        if (nextVersion && request.confirmRestore) {
            return request.confirmRestore(*nextVersion) ? nextVersion : std::nullopt;
        }
        return nextVersion;
    }

    int askRetroArchPort(QWidget*, int current) override {
        offeredPorts << current;
        return nextPort;
    }

    QString nextPick;           // what the open-file dialog returns; empty = Cancel
    QString nextSaveAs;         // what the Save As dialog returns; empty = Cancel
    QStringList offeredSaveAs;  // where it started
    bool takeOffer = false;     // an error's way out is taken
    QStringList offered;        // the ways out errors offered
    std::optional<std::filesystem::path> nextVersion;  // the Versions window's; none = Close
    std::vector<ui::VersionsRequest> versionRequests;
    bool confirmAnswer = false;
    // Runs while a question (or an error with a way out) is open, before it
    // is answered: the world moving on.
    std::function<void()> whileAsked;
    int nextPort = 0;  // what the port question returns; 0 = Cancel
    QList<int> offeredPorts;
    QStringList offeredFiles;     // where the dialog started: a file or a folder
    QList<QStringList> sidebars;  // the emulator folders its sidebar listed
    QStringList errors;
    QStringList questions;
};

}  // namespace tessaril::testing
