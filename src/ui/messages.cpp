#include "ui/messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "state/file_safety.h"
#include "state/state_image.h"
#include "ui/path_text.h"

namespace tessaril::ui {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("FrmEditor", text);
}

// "…is not a save state this editor can edit: it is a bsnes or higan state."
QString NotEditable(const std::filesystem::path& state, const Failure& failure) {
    QString finding = QString::fromStdString(failure.reason);
    while (finding.endsWith(QLatin1Char('.'))) {
        finding.chop(1);
    }
    return Tr("%1 is not a save state this editor can edit: %2.")
        .arg(DisplayPath(failure.path.empty() ? state : failure.path), finding);
}

QString FileFailure(const std::filesystem::path& state, const Failure& failure,
                    const QString& doing) {
    switch (failure.kind) {
        case Failure::Kind::NotEditable:
            return NotEditable(state, failure);
        case Failure::Kind::File:
            return Tr("The state file %1 could not be %2.\n\n%3")
                .arg(DisplayPath(state), doing, FailedStep(failure));
        case Failure::Kind::Game:
        case Failure::Kind::NoFreeCopy:
        case Failure::Kind::Other:
            break;
    }
    return Tr("The state file %1 could not be %2.\n\n%3")
        .arg(DisplayPath(state), doing, QString::fromStdString(failure.reason));
}

}  // namespace

QString LoadFailureMessage(const std::filesystem::path& state, const Failure& failure) {
    return FileFailure(state, failure, Tr("loaded"));
}

QString SaveFailureMessage(const std::filesystem::path& state, const Failure& failure) {
    if (failure.kind != Failure::Kind::Game) {
        return FileFailure(state, failure, Tr("saved"));
    }
    const QString reason = QString::fromStdString(failure.reason);
    switch (failure.written) {
        case Failure::Written::Nothing:
            return Tr("Your edits could not be written into the game.\n\n%1").arg(reason);
        case Failure::Written::Everything:
            return Tr("Your edits are written into the game, but then something went "
                      "wrong.\n\n%1")
                .arg(reason);
        case Failure::Written::Unknown:
            break;
    }
    return Tr("Your edits were sent to the game, but whether it kept them is not known. They "
              "stay unsaved here: save again to be sure.\n\n%1")
        .arg(reason);
}

QString RestoreFailureMessage(const std::filesystem::path& state,
                              const std::filesystem::path& version, const Failure& failure) {
    if (failure.kind == Failure::Kind::NotEditable) {
        return NotEditable(version, failure);
    }
    const QString why = failure.kind == Failure::Kind::File
                            ? FailedStep(failure)
                            : QString::fromStdString(failure.reason);
    return Tr("%1 could not be made the state %2.\n\n%3")
        .arg(DisplayPath(version), DisplayPath(state), why);
}

QString LiveStateText(const std::string& version, const std::string& game) {
    return Tr("Live: RetroArch %1 \u2014 %2")
        .arg(QString::fromStdString(version), QString::fromStdString(game));
}

QString FailedStep(const Failure& failure) {
    const QString path = DisplayPath(failure.path);
    const QString reason = QString::fromStdString(failure.reason);
    if (failure.kind != Failure::Kind::File) {
        return reason;
    }
    if (failure.action == "create") {
        // Only a folder is named for a file that could not be made in it.
        return Tr("Could not create a new file in %1: %2").arg(path, reason);
    }
    const QString action = failure.action == "status" ? QStringLiteral("look at")
                                                      : QString::fromStdString(failure.action);
    return Tr("Could not %1 %2: %3").arg(action, path, reason);
}

QString ChangedOnDiskQuestion(const std::filesystem::path& state) {
    return Tr("The file %1 has changed on disk since it was loaded. "
              "Save your edits into it anyway?")
        .arg(DisplayName(state));
}

namespace {

// Why the version on disk could not be kept: no free name, or a step that failed.
QString NoCopyReason(const std::filesystem::path& copy, const Failure& failure) {
    if (failure.kind == Failure::Kind::NoFreeCopy) {
        const QString name = DisplayName(failure.path);
        return Tr("Every numbered copy from %1.bak2 to %1.bak%2 is kept already. Remove the "
                  "copies you no longer need (File > Versions\u2026 lists them) to keep this "
                  "version too.")
            .arg(name)
            .arg(kLastNumberedCopy);
    }
    return Tr("The backup %1 could not be written.\n\n%2")
        .arg(DisplayPath(copy), FailedStep(failure));
}

}  // namespace

QString SaveWithoutBackupQuestion(const std::filesystem::path& backup, const Failure& failure) {
    return NoCopyReason(backup, failure) + QStringLiteral("\n\n") + Tr("Save without a backup?");
}

QString RestoreOverChangedQuestion(const std::filesystem::path& state,
                                   const std::filesystem::path& version) {
    return Tr("The file %1 has changed on disk since it was loaded. Make %2 the state anyway? "
              "The state as it is on disk now is kept as a copy.")
        .arg(DisplayName(state), DisplayName(version));
}

QString RestoreWithoutCopyQuestion(const std::filesystem::path& state,
                                   const std::filesystem::path& version,
                                   const std::filesystem::path& copy, const Failure& failure) {
    return NoCopyReason(copy, failure) + QStringLiteral("\n\n") +
           Tr("Make %1 the state anyway? The state %2 as it is on disk now is then kept nowhere.")
               .arg(DisplayName(version), DisplayName(state));
}

QString SaveAsFromChangedQuestion(const std::filesystem::path& source) {
    return Tr("The file %1 has changed on disk since it was loaded. Save your edits into that "
              "version under the new name?")
        .arg(DisplayName(source));
}

QString ShownText(const FieldRule& rule, const std::string& value) {
    if (rule.kind == RuleKind::Name) {
        return QString::fromLatin1(value.data(), qsizetype(value.size()));
    }
    if (rule.kind == RuleKind::Class && value.empty()) {
        return Tr("none");
    }
    return QString::fromStdString(value);
}

namespace {

QString FieldOf(std::size_t slot, const FieldRule& rule) {
    const QString name =
        QString::fromLatin1(rule.accessibleName.data(), qsizetype(rule.accessibleName.size()));
    if (rule.kind == RuleKind::Money) {
        return name;
    }
    return Tr("Player #%1 %2").arg(slot + 1).arg(name);
}

// The money with its thousands grouped, as the player reads a sum.
QString Money(const std::string& value) {
    bool ok = false;
    const qulonglong number = QString::fromStdString(value).toULongLong(&ok);
    return ok ? QLocale(QLocale::English).toString(number) : QString::fromStdString(value);
}

}  // namespace

QString ChangedBackText(const ChangedBack& changed) {
    const QString field = FieldOf(changed.slot, *changed.rule);
    const QString value = changed.rule->kind == RuleKind::Class && changed.text.empty()
                              ? Tr("no class")
                              : ShownText(*changed.rule, changed.text);
    return changed.undone ? Tr("%1 back to %2").arg(field, value)
                          : Tr("%1 %2 again").arg(field, value);
}

QString CorrectedText(const FieldRule& rule, const FieldText& result) {
    const QString field =
        QString::fromLatin1(rule.accessibleName.data(), qsizetype(rule.accessibleName.size()));
    switch (result.corrected) {
        case FieldText::Corrected::ToMost:
            return Tr("%1 became %2, the most it can be.")
                .arg(field, QString::fromStdString(result.text));
        case FieldText::Corrected::ToLeast:
            return Tr("%1 became %2, the least it can be.")
                .arg(field, QString::fromStdString(result.text));
        case FieldText::Corrected::No:
            break;
    }
    return {};
}

QString DifferenceText(const PartyDifference& difference) {
    if (difference.rule->kind == RuleKind::Money) {
        return Tr("money %1 \u2192 %2").arg(Money(difference.before), Money(difference.after));
    }
    return Tr("%1 %2 \u2192 %3")
        .arg(FieldOf(difference.slot, *difference.rule),
             ShownText(*difference.rule, difference.before),
             ShownText(*difference.rule, difference.after));
}

QString GameChangedQuestion(const std::vector<std::uint32_t>& addresses) {
    QStringList names;
    for (const std::uint32_t address : addresses) {
        const QString name = QString::fromStdString(FieldNameAt(address));
        if (!names.contains(name)) {
            names << name;
        }
    }
    return Tr("The game has changed %1 since the editor read it, and your edits change it too. "
              "Write your edits over the game's values?")
        .arg(names.join(QStringLiteral(", ")));
}

}  // namespace tessaril::ui
