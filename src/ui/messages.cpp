#include "ui/messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "state/file_safety.h"
#include "state/state_image.h"
#include "ui/path_text.h"

namespace tessaril {
namespace ui {
namespace {

// The context of these texts in the catalogues.
class Messages {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// "…is not a save state this editor can edit: it is a bsnes or higan state."
QString NotEditable(const std::filesystem::path& state, const Failure& failure) {
    QString finding = QString::fromStdString(failure.reason);
    while (finding.endsWith(QLatin1Char('.'))) {
        finding.chop(1);
    }
    return Messages::tr("%1 is not a save state this editor can edit: %2.")
        .arg(DisplayPath(failure.path.empty() ? state : failure.path), finding);
}

// doing: "The state file %1 could not be loaded.\n\n%2" or the same for a save.
QString FileFailure(const std::filesystem::path& state, const Failure& failure,
                    const QString& doing) {
    if (failure.kind == Failure::Kind::NotEditable) {
        return NotEditable(state, failure);
    }
    return doing.arg(DisplayPath(state), FailedStep(failure));
}

}  // namespace

QString LoadFailureMessage(const std::filesystem::path& state, const Failure& failure) {
    return FileFailure(state, failure,
                       Messages::tr("The state file %1 could not be loaded.\n\n%2"));
}

QString SaveFailureMessage(const std::filesystem::path& state, const Failure& failure) {
    if (failure.kind != Failure::Kind::Game) {
        return FileFailure(state, failure,
                           Messages::tr("The state file %1 could not be saved.\n\n%2"));
    }
    const QString reason = QString::fromStdString(failure.reason);
    switch (failure.written) {
        case Failure::Written::Nothing:
            return Messages::tr("Your edits could not be written into the game.\n\n%1").arg(reason);
        case Failure::Written::Everything:
            return Messages::tr(
                       "Your edits are written into the game, but then something went "
                       "wrong.\n\n%1")
                .arg(reason);
        case Failure::Written::Unknown:
            break;
    }
    return Messages::tr(
               "Your edits were sent to the game, but whether it kept them is not known. They "
               "stay unsaved here: save again to be sure.\n\n%1")
        .arg(reason);
}

QString RestoreFailureMessage(const std::filesystem::path& state,
                              const std::filesystem::path& version, const Failure& failure) {
    if (failure.kind == Failure::Kind::NotEditable) {
        return NotEditable(version, failure);
    }
    const QString why = FailedStep(failure);
    return Messages::tr("%1 could not be made the state %2.\n\n%3")
        .arg(DisplayPath(version), DisplayPath(state), why);
}

namespace {

// Each step on a file, as a whole sentence a language can word its own way:
// %1 the path, %2 the system's reason.
struct StepWords {
    const char* action;
    const char* text;
};
constexpr StepWords kStepWords[] = {
    // Only a folder is named for a file that could not be made in it.
    {"create", QT_TRANSLATE_NOOP("Messages", "Could not create a new file in %1: %2")},
    {"open", QT_TRANSLATE_NOOP("Messages", "Could not open %1: %2")},
    {"read", QT_TRANSLATE_NOOP("Messages", "Could not read %1: %2")},
    {"write", QT_TRANSLATE_NOOP("Messages", "Could not write %1: %2")},
    {"flush", QT_TRANSLATE_NOOP("Messages", "Could not flush %1 to the disk: %2")},
    {"close", QT_TRANSLATE_NOOP("Messages", "Could not close %1: %2")},
    {"rename", QT_TRANSLATE_NOOP("Messages", "Could not rename %1: %2")},
    {"status", QT_TRANSLATE_NOOP("Messages", "Could not look at %1: %2")},
    {"set the time of", QT_TRANSLATE_NOOP("Messages", "Could not set the time of %1: %2")},
    {"set permissions of",
     QT_TRANSLATE_NOOP("Messages", "Could not set the permissions of %1: %2")},
    {"wait for", QT_TRANSLATE_NOOP("Messages", "Could not wait for %1: %2")},
};

QString TemporaryNamesTaken(const Failure& failure) {
    if (failure.paths.empty()) {
        return Messages::tr(
                   "Every temporary name beside the state in %1 is in use by other "
                   "saves: save again once they have ended.")
            .arg(DisplayPath(failure.path));
    }
    QStringList names;
    for (const std::filesystem::path& path : failure.paths) {
        names << DisplayPath(path);
    }
    return Messages::tr(
               "The editor writes a new state under a temporary name first, and "
               "every such name is taken. Remove what stands at these names (the "
               "editor never removes a folder or a link):\n%1")
        .arg(names.join(QLatin1Char('\n')));
}

}  // namespace

QString FailedStep(const Failure& failure) {
    const QString path = DisplayPath(failure.path);
    const QString reason = QString::fromStdString(failure.reason);
    switch (failure.kind) {
        case Failure::Kind::TemporaryNamesTaken:
            return TemporaryNamesTaken(failure);
        case Failure::Kind::MoneyTooLarge:
            return Messages::tr(
                       "The party's money, %1, does not fit in the state: it can be "
                       "at most %2.")
                .arg(QLocale().toString(qulonglong(failure.number)), QLocale().toString(16777215));
        case Failure::Kind::File:
            break;
        default:
            return reason;
    }
    for (const StepWords& words : kStepWords) {
        if (failure.action == words.action) {
            return Messages::tr(words.text).arg(path, reason);
        }
    }
    // A step without words of its own still names itself.
    return Messages::tr("Could not %1 %2: %3")
        .arg(QString::fromStdString(failure.action), path, reason);
}

QString ChangedOnDiskQuestion(const std::filesystem::path& state) {
    return Messages::tr(
               "The file %1 has changed on disk since it was loaded. "
               "Save your edits into it anyway?")
        .arg(DisplayName(state));
}

namespace {

// Why the version on disk could not be kept: no free name, or a step that failed.
QString NoCopyReason(const std::filesystem::path& copy, const Failure& failure) {
    if (failure.kind == Failure::Kind::NoFreeCopy) {
        const QString name = DisplayName(failure.path);
        return Messages::tr(
                   "Every numbered copy from %1.bak2 to %1.bak%2 is kept already. Remove the "
                   "copies you no longer need (File > Versions\u2026 lists them) to keep this "
                   "version too.")
            .arg(name)
            .arg(kLastNumberedCopy);
    }
    return Messages::tr("The backup %1 could not be written.\n\n%2")
        .arg(DisplayPath(copy), FailedStep(failure));
}

}  // namespace

QString SaveWithoutBackupQuestion(const std::filesystem::path& backup, const Failure& failure) {
    return NoCopyReason(backup, failure) + QStringLiteral("\n\n") +
           Messages::tr("Save without a backup?");
}

QString RestoreOverChangedQuestion(const std::filesystem::path& state,
                                   const std::filesystem::path& version) {
    return Messages::tr(
               "The file %1 has changed on disk since it was loaded. Make %2 the state anyway? "
               "The state as it is on disk now is kept as a copy.")
        .arg(DisplayName(state), DisplayName(version));
}

QString RestoreWithoutCopyQuestion(const std::filesystem::path& state,
                                   const std::filesystem::path& version,
                                   const std::filesystem::path& copy, const Failure& failure) {
    return NoCopyReason(copy, failure) + QStringLiteral("\n\n") +
           Messages::tr(
               "Make %1 the state anyway? The state %2 as it is on disk now is then kept nowhere.")
               .arg(DisplayName(version), DisplayName(state));
}

QString SaveAsFromChangedQuestion(const std::filesystem::path& source) {
    return Messages::tr(
               "The file %1 has changed on disk since it was loaded. Save your edits into that "
               "version under the new name?")
        .arg(DisplayName(source));
}

namespace {

// What the player knows each box as: its accessible name, and how messages
// name the field.
struct FieldWords {
    const char* control;
    const char* name;
};
constexpr FieldWords kFieldWords[] = {
    {"txtName", QT_TRANSLATE_NOOP("Messages", "Name")},
    {"txtExp", QT_TRANSLATE_NOOP("Messages", "Exp")},
    {"txtHPL", QT_TRANSLATE_NOOP("Messages", "HP current")},
    {"txtMPL", QT_TRANSLATE_NOOP("Messages", "MP current")},
    {"txtStr", QT_TRANSLATE_NOOP("Messages", "Str")},
    {"txtAgl", QT_TRANSLATE_NOOP("Messages", "Agl")},
    {"txtVit", QT_TRANSLATE_NOOP("Messages", "Vit")},
    {"txtInt", QT_TRANSLATE_NOOP("Messages", "Int")},
    {"txtSpirit", QT_TRANSLATE_NOOP("Messages", "Spirit")},
    {"txtLuck", QT_TRANSLATE_NOOP("Messages", "Luck")},
    {"txtHPR", QT_TRANSLATE_NOOP("Messages", "HP maximum")},
    {"txtMPR", QT_TRANSLATE_NOOP("Messages", "MP maximum")},
    {"txtLevel", QT_TRANSLATE_NOOP("Messages", "Level")},
    {"cboClass", QT_TRANSLATE_NOOP("Messages", "Class")},
    {"txtATKL", QT_TRANSLATE_NOOP("Messages", "Attack left")},
    {"txtEvdRateL", QT_TRANSLATE_NOOP("Messages", "Evd Rate left")},
    {"txtDefL", QT_TRANSLATE_NOOP("Messages", "Defense left")},
    {"txtMagDefL", QT_TRANSLATE_NOOP("Messages", "Mag Def left")},
    {"txtATKR", QT_TRANSLATE_NOOP("Messages", "Attack right")},
    {"txtEvdRateR", QT_TRANSLATE_NOOP("Messages", "Evd Rate right")},
    {"txtDefR", QT_TRANSLATE_NOOP("Messages", "Defense right")},
    {"txtMagDefR", QT_TRANSLATE_NOOP("Messages", "Mag Def right")},
    {"txtLuc", QT_TRANSLATE_NOOP("Messages", "Luc, party money")},
};

// The six classes as the game's releases call them; the digit in front
// stays, as it is the class's number.
constexpr const char* kClassWords[] = {
    QT_TRANSLATE_NOOP("Messages", "0-Fighter"), QT_TRANSLATE_NOOP("Messages", "1-Grappler"),
    QT_TRANSLATE_NOOP("Messages", "2-Thief"),   QT_TRANSLATE_NOOP("Messages", "3-Magician"),
    QT_TRANSLATE_NOOP("Messages", "4-Cleric"),  QT_TRANSLATE_NOOP("Messages", "5-Amazoness"),
};
static_assert(std::size(kClassWords) == kClassEntries.size());

}  // namespace

QString FieldName(const FieldRule& rule) {
    for (const FieldWords& words : kFieldWords) {
        if (rule.control == words.control) {
            return Messages::tr(words.name);
        }
    }
    return QString::fromLatin1(rule.control.data(), qsizetype(rule.control.size()));
}

QString FieldName(Field field) {
    if (field == Field::ExpHigh || field == Field::ExpLow) {
        return FieldName(*RuleOf("txtExp"));
    }
    for (const FieldRule& rule : kFieldRules) {
        if (rule.field == field || rule.copy == field) {
            return FieldName(rule);
        }
    }
    return QString::fromLatin1(LayoutOf(field).name.data(), qsizetype(LayoutOf(field).name.size()));
}

QString PlayerName(int player) {
    return Messages::tr("Player #%1").arg(player);
}

QString ClassName(std::string_view entry) {
    for (std::size_t index = 0; index < kClassEntries.size(); ++index) {
        if (kClassEntries[index] == entry) {
            return Messages::tr(kClassWords[index]);
        }
    }
    return QString::fromLatin1(entry.data(), qsizetype(entry.size()));
}

QString PlaceName(const PlaceInParty& place) {
    const int player = static_cast<int>(place.slot) + 1;
    switch (place.kind) {
        case PlaceInParty::Kind::Money:
            return Messages::tr("Luc");
        case PlaceInParty::Kind::Name:
            return Messages::tr("%1 Name").arg(PlayerName(player));
        case PlaceInParty::Kind::Field:
            return Messages::tr("%1 %2").arg(PlayerName(player), FieldName(place.field));
        case PlaceInParty::Kind::RecordData:
            return Messages::tr("%1 data").arg(PlayerName(player));
        case PlaceInParty::Kind::Outside:
            break;
    }
    return {};
}

QString ShownText(const FieldRule& rule, const std::string& value) {
    if (rule.kind == RuleKind::Name) {
        return QString::fromLatin1(value.data(), qsizetype(value.size()));
    }
    if (rule.kind == RuleKind::Class) {
        return value.empty() ? Messages::tr("none") : ClassName(value);
    }
    return QString::fromStdString(value);
}

namespace {

QString FieldOf(std::size_t slot, const FieldRule& rule) {
    const QString name = FieldName(rule);
    if (rule.kind == RuleKind::Money) {
        return name;
    }
    return Messages::tr("%1 %2").arg(PlayerName(static_cast<int>(slot) + 1), name);
}

// The money with its thousands grouped as the player's language groups
// them ("1,200"; "1.200" in German).
QString Money(const std::string& value) {
    bool ok = false;
    const qulonglong number = QString::fromStdString(value).toULongLong(&ok);
    return ok ? QLocale().toString(number) : QString::fromStdString(value);
}

}  // namespace

QString ChangedBackText(const ChangedBack& changed) {
    const QString field = FieldOf(changed.slot, *changed.rule);
    const QString value = changed.rule->kind == RuleKind::Class && changed.text.empty()
                              ? Messages::tr("no class")
                              : ShownText(*changed.rule, changed.text);
    return changed.undone ? Messages::tr("%1 back to %2").arg(field, value)
                          : Messages::tr("%1 %2 again").arg(field, value);
}

QString CorrectedText(const FieldRule& rule, const FieldText& result) {
    const QString field = FieldName(rule);
    switch (result.corrected) {
        case FieldText::Corrected::ToMost:
            return Messages::tr("%1 became %2, the most it can be.")
                .arg(field, QString::fromStdString(result.text));
        case FieldText::Corrected::ToLeast:
            return Messages::tr("%1 became %2, the least it can be.")
                .arg(field, QString::fromStdString(result.text));
        case FieldText::Corrected::No:
            break;
    }
    return {};
}

QString DifferenceText(const PartyDifference& difference) {
    if (difference.rule->kind == RuleKind::Money) {
        return Messages::tr("money %1 \u2192 %2")
            .arg(Money(difference.before), Money(difference.after));
    }
    return Messages::tr("%1 %2 \u2192 %3")
        .arg(FieldOf(difference.slot, *difference.rule),
             ShownText(*difference.rule, difference.before),
             ShownText(*difference.rule, difference.after));
}

QString GameChangedQuestion(const std::vector<std::uint32_t>& addresses) {
    QStringList names;
    for (const std::uint32_t address : addresses) {
        const QString name = PlaceName(PlaceOf(address));
        if (!names.contains(name)) {
            names << name;
        }
    }
    return Messages::tr(
               "The game has changed %1 since the editor read it, and your edits change it too. "
               "Write your edits over the game's values?")
        .arg(names.join(QStringLiteral(", ")));
}

}  // namespace ui
}  // namespace tessaril
