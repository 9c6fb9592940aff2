#include "ui/messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <array>

#include "state/file_safety.h"
#include "state/state_image.h"
#include "ui/path_text.h"

namespace tessaril::ui {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("FrmEditor", text);
}

// How a fact of a finding shows in its sentence.
enum class Fact : std::uint8_t {
    None,
    Size,            // value, a number of bytes: grouped as the locale groups digits
    Number,          // value as it is: a version
    ExpectedSize,    // expected, a number of bytes
    ExpectedNumber,  // expected as it is
    At,              // at, a position in bytes
    Chunk,           // chunk, a number from 1
    FirstBytes,      // bytes in hex, then as text: 4D 5A 90 00 "MZ.."
    Text,            // bytes as text, what is not printable as a space
    Name,            // bytes as text, what is not printable (or a quote) as a dot
    Id,              // bytes as text, what is not printable as a question mark
    Fill,            // the byte every byte is: "zero", "0xFF"
    Zlib,            // zlib's words
};

struct FindingWords {
    FindingKind kind;
    const char* text;           // %1, %2, %3: the facts, in this order
    std::array<Fact, 3> facts;  // Fact::None past the last
};

using F = Fact;
using K = FindingKind;

// In the order of the kinds.
constexpr std::array<FindingWords, kFindingKindCount> kFindingWords{{
    {K::Empty, QT_TRANSLATE_NOOP("FrmEditor", "it is empty"), {}},
    {K::ZsnesMovie, QT_TRANSLATE_NOOP("FrmEditor", "it is a ZSNES movie, not a state"), {}},
    {K::RzipVersion,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "a RetroArch state compressed with RZIP version %1, which this editor "
                       "cannot read yet; in RetroArch, turn Settings > Saving > Savestate "
                       "Compression off and save the state again"),
     {F::Number}},
    {K::BsnesCutShort,
     QT_TRANSLATE_NOOP("FrmEditor", "it is a bsnes or higan state that is cut short"),
     {}},
    {K::BsnesSerializerVersion,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "it is a bsnes or higan state of serializer version %1 (the editor reads "
                       "bsnes-mercury's version %2)"),
     {F::Number, F::ExpectedNumber}},
    {K::BsnesOtherLayout,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "it is a bsnes or higan state of a layout other than bsnes-mercury's"),
     {}},
    {K::Mesen, QT_TRANSLATE_NOOP("FrmEditor", "it is a Mesen state"), {}},
    {K::ZipArchive,
     QT_TRANSLATE_NOOP("FrmEditor", "it is a ZIP archive (bsnes keeps its states zipped as .bsz)"),
     {}},
    {K::AllBytesSame,
     QT_TRANSLATE_NOOP("FrmEditor", "every one of its %1 bytes is %2"),
     {F::Size, F::Fill}},
    {K::TextFile,
     QT_TRANSLATE_NOOP("FrmEditor", "it is a text file (it starts with \"%1\")"),
     {F::Text}},
    {K::NotAState,
     QT_TRANSLATE_NOOP("FrmEditor", "not a save state (it starts with %1)"),
     {F::FirstBytes}},
    {K::TooLarge,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "too large for a save state (%1 bytes; the largest the editor reads is "
                       "%2)"),
     {F::Size, F::ExpectedSize}},
    {K::ZsnesOtherLayout,
     QT_TRANSLATE_NOOP("FrmEditor", "a ZSNES state of another layout (size %1 bytes)"),
     {F::Size}},
    {K::ZsnesBeforeV060,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "a ZSNES state from before version 0.60 (version byte %1), whose layout "
                       "differs"),
     {F::Number}},
    {K::NoLongerZsnes, QT_TRANSLATE_NOOP("FrmEditor", "it is no longer a ZSNES state"), {}},
    {K::CompressedTwice,
     QT_TRANSLATE_NOOP("FrmEditor", "it is compressed twice, which no emulator does"),
     {}},
    {K::RastateInRastate,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "it holds another RASTATE container, which RetroArch never writes"),
     {}},
    {K::Snes9xNested, QT_TRANSLATE_NOOP("FrmEditor", "it holds a Snes9x state"), {}},
    {K::ZsnesWrapped,
     QT_TRANSLATE_NOOP("FrmEditor", "it holds a ZSNES state, which ZSNES never wraps"),
     {}},
    {K::BsnesMercuryInGzip,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "it holds a bsnes-mercury state, which only RetroArch writes, never with "
                       "gzip"),
     {}},
    {K::Snes9xHeaderDamaged,
     QT_TRANSLATE_NOOP("FrmEditor", "a Snes9x state whose header is damaged"),
     {}},
    {K::Snes9xNoBlockHeader,
     QT_TRANSLATE_NOOP("FrmEditor", "a Snes9x state that is damaged (no block header at byte %1)"),
     {F::At}},
    {K::Snes9xBlockWithoutLength,
     QT_TRANSLATE_NOOP("FrmEditor", "a Snes9x state that is damaged (block %1 has no length)"),
     {F::Name}},
    {K::Snes9xBlockHeaderCutShort,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "a Snes9x state that is cut short (in a block header at byte %1)"),
     {F::At}},
    {K::Snes9xBlockRunsPast,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "a Snes9x state that is cut short (block %1 of %2 bytes runs past the "
                       "end)"),
     {F::Name, F::Size}},
    {K::Snes9xRamSize,
     QT_TRANSLATE_NOOP("FrmEditor", "a Snes9x state whose RAM block holds %1 bytes, not %2"),
     {F::Size, F::ExpectedSize}},
    {K::Snes9xNoRam, QT_TRANSLATE_NOOP("FrmEditor", "a Snes9x state without a RAM block"), {}},
    {K::GzipDamaged, QT_TRANSLATE_NOOP("FrmEditor", "the gzip data is damaged (%1)"), {F::Zlib}},
    {K::GzipCutShort, QT_TRANSLATE_NOOP("FrmEditor", "the gzip data is cut short"), {}},
    {K::GzipTooLarge,
     QT_TRANSLATE_NOOP("FrmEditor", "the gzip data holds more than %1 bytes"),
     {F::ExpectedSize}},
    {K::GzipTrailingBytes,
     QT_TRANSLATE_NOOP("FrmEditor", "a gzip file with %1 unexpected bytes after its data"),
     {F::Size}},
    {K::RzipHeaderDamaged,
     QT_TRANSLATE_NOOP("FrmEditor", "an RZIP file whose header is damaged"),
     {}},
    {K::RzipChunkSize,
     QT_TRANSLATE_NOOP("FrmEditor", "an RZIP file with an impossible chunk size (%1 bytes)"),
     {F::Size}},
    {K::RzipTooLarge,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "an RZIP file that declares %1 bytes, more than a save state holds"),
     {F::Size}},
    {K::RzipTrailingBytes,
     QT_TRANSLATE_NOOP("FrmEditor", "an RZIP file with %1 unexpected bytes after its last chunk"),
     {F::Size}},
    {K::RzipChunkMissing,
     QT_TRANSLATE_NOOP("FrmEditor", "an RZIP file that is cut short (RZIP chunk %1 is missing)"),
     {F::Chunk}},
    {K::RzipChunkRunsPast,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the "
                       "end)"),
     {F::Chunk, F::Size}},
    {K::RzipChunkNotFilled,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)"),
     {F::Chunk, F::Size}},
    {K::RzipChunkCutShort,
     QT_TRANSLATE_NOOP("FrmEditor", "RZIP chunk %1 is cut short"),
     {F::Chunk}},
    {K::RzipChunkTooLarge,
     QT_TRANSLATE_NOOP("FrmEditor", "RZIP chunk %1 holds more than %2 bytes"),
     {F::Chunk, F::ExpectedSize}},
    {K::RzipChunkDamaged,
     QT_TRANSLATE_NOOP("FrmEditor", "RZIP chunk %1 is damaged (%2)"),
     {F::Chunk, F::Zlib}},
    {K::RastateCutShort,
     QT_TRANSLATE_NOOP("FrmEditor", "a RASTATE container that is cut short"),
     {}},
    {K::RastateVersion,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "a RASTATE container of version %1, which this editor does not know"),
     {F::Number}},
    {K::RastateBlockHeaderCutShort,
     QT_TRANSLATE_NOOP("FrmEditor", "a RASTATE container that is cut short (in a block header)"),
     {}},
    {K::RastateBlockRunsPast,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "a RASTATE container that is cut short (its block \"%1\" of %2 bytes runs "
                       "past the end)"),
     {F::Id, F::Size}},
    {K::RastateNoMem,
     QT_TRANSLATE_NOOP("FrmEditor", "a RetroArch state without the core's state (no MEM block)"),
     {}},
    {K::BsnesMercuryCutShort,
     QT_TRANSLATE_NOOP("FrmEditor", "a bsnes-mercury state that is cut short (%1 bytes)"),
     {F::Size}},
    {K::BsnesMercuryHeaderDamaged,
     QT_TRANSLATE_NOOP("FrmEditor", "a bsnes-mercury state whose header is damaged"),
     {}},
    {K::BsnesMercuryUnknownProfile,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "a bsnes-mercury state of a profile the editor does not know (\"%1\")"),
     {F::Name}},
    {K::BsnesMercuryProfileCutShort,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)"),
     {F::Name, F::Size, F::ExpectedSize}},
    {K::BsnesMercuryOddSize,
     QT_TRANSLATE_NOOP("FrmEditor",
                       "a bsnes-mercury state (%1) of a cartridge with a special chip, or of "
                       "another build of the core (%2 bytes more than without SRAM, which is no "
                       "size of SRAM)"),
     {F::Name, F::Size}},
}};

constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < kFindingWords.size(); ++i) {
        if (static_cast<std::size_t>(kFindingWords[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InKindOrder(), "one sentence per kind, in the kinds' order");

bool Printable(std::uint8_t b) {
    return b >= 0x20 && b < 0x7F;
}

// The bytes as text: each one that is not printable (nor a quote, with
// quoteToo) shows as instead.
QString BytesText(const std::vector<std::uint8_t>& bytes, char instead, bool quoteToo) {
    QString text;
    for (const std::uint8_t b : bytes) {
        text +=
            QLatin1Char(Printable(b) && !(quoteToo && b == '"') ? static_cast<char>(b) : instead);
    }
    return text;
}

QString Grouped(std::uint64_t number) {
    return QLocale().toString(static_cast<qulonglong>(number));
}

QString FactText(const Finding& finding, Fact fact) {
    switch (fact) {
        case Fact::Size:
            return Grouped(finding.value);
        case Fact::Number:
            return QString::number(finding.value);
        case Fact::ExpectedSize:
            return Grouped(finding.expected);
        case Fact::ExpectedNumber:
            return QString::number(finding.expected);
        case Fact::At:
            return Grouped(finding.at);
        case Fact::Chunk:
            return QString::number(finding.chunk);
        case Fact::FirstBytes: {
            QStringList hex;
            for (const std::uint8_t b : finding.bytes) {
                hex << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
            }
            return hex.join(QLatin1Char(' ')) + QStringLiteral(" \"") +
                   BytesText(finding.bytes, '.', true) + QLatin1Char('"');
        }
        case Fact::Text:
            return BytesText(finding.bytes, ' ', false);
        case Fact::Name:
            return BytesText(finding.bytes, '.', true);
        case Fact::Id:
            return BytesText(finding.bytes, '?', false);
        case Fact::Fill:
            if (finding.bytes.empty() || finding.bytes[0] == 0) {
                return Tr("zero");
            }
            return QStringLiteral("0x") +
                   QStringLiteral("%1").arg(finding.bytes[0], 2, 16, QLatin1Char('0')).toUpper();
        case Fact::Zlib:
            return finding.zlib.empty() ? Tr("invalid data") : QString::fromStdString(finding.zlib);
        case Fact::None:
            break;
    }
    return {};
}

}  // namespace

QString FindingText(const Finding& finding) {
    const auto index = static_cast<std::size_t>(finding.kind);
    if (index >= kFindingWords.size()) {
        return Tr("not a save state");
    }
    const FindingWords& words = kFindingWords[index];
    QStringList facts;
    for (const Fact fact : words.facts) {
        if (fact != Fact::None) {
            facts << FactText(finding, fact);
        }
    }
    // All in one pass: a fact's text (a file's bytes) may hold a "%2" of its own.
    QString text = Tr(words.text);
    switch (facts.size()) {
        case 1:
            text = text.arg(facts[0]);
            break;
        case 2:
            text = text.arg(facts[0], facts[1]);
            break;
        case 3:
            text = text.arg(facts[0], facts[1], facts[2]);
            break;
        default:
            break;
    }
    switch (finding.in) {
        case FoundIn::Gzip:
            return Tr("compressed with gzip, but %1").arg(text);
        case FoundIn::Rzip:
            return Tr("compressed with RZIP, but %1").arg(text);
        case FoundIn::Rastate:
            return Tr("a RetroArch state whose core's state is neither a Snes9x nor a "
                      "bsnes-mercury state: %1")
                .arg(text);
        case FoundIn::File:
            break;
    }
    return text;
}

namespace {

// "…is not a save state this editor can edit: it is a Mesen state."
QString NotEditable(const std::filesystem::path& state, const Failure& failure) {
    return Tr("%1 is not a save state this editor can edit: %2.")
        .arg(DisplayPath(failure.path.empty() ? state : failure.path),
             FindingText(failure.finding));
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
