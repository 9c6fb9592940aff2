#include "state/open_state.h"

#include <algorithm>
#include <array>
#include <exception>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "state/containers/recognise.h"
#include "state/containers/regions.h"
#include "state/containers/zlib_codec.h"
#include "state/containers/zsnes.h"

namespace tessaril {
namespace {

using containers::Detection;
using containers::Kind;
using file_access::File;

using Head = std::array<std::uint8_t, containers::kZsnesHeaderSize>;

bool Ask(const std::function<bool()>& question) {
    return question && question();
}

// What a ZSNES state's stamp covers: the header and the regions, the bytes
// the editor reads and writes. Its size and time to the nanosecond cover the
// rest; an in-place write never touches it.
std::uint32_t ZsnesCrc(std::span<const std::uint8_t> head, const RegionBytes& regions) {
    std::uint32_t crc = Crc32(0, head);
    for (const auto& region : regions) {
        crc = Crc32(crc, region);
    }
    return crc;
}

// The regions of a ZSNES state held whole in memory; what lies past its end
// reads as zero, as it does in place.
RegionBytes ZsnesRegionsOf(std::span<const std::uint8_t> file) {
    RegionBytes regions = EmptyRegions();
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        const std::uint64_t at = kZsnesWramOffset + kRegions[r].wramOffset;
        if (at < file.size()) {
            const auto from = file.subspan(static_cast<std::size_t>(at));
            std::copy_n(from.begin(), std::min<std::size_t>(from.size(), kRegions[r].size),
                        regions[r].begin());
        }
    }
    return regions;
}

void RefuseTooLarge(const std::filesystem::path& path, std::uint64_t size) {
    if (size > containers::kMaxStateBytes) {
        throw UnsupportedStateError(path, containers::TooLargeFinding(size));
    }
}

// The whole file, from offset on after the bytes already read.
std::vector<std::uint8_t> ReadRest(File& file, std::span<const std::uint8_t> already) {
    const std::uint64_t size = file.StatusAtOpen().size;
    RefuseTooLarge(file.path(), size);
    std::vector<std::uint8_t> bytes(already.begin(), already.end());
    bytes.resize(std::max<std::size_t>(static_cast<std::size_t>(size), already.size()));
    const std::size_t got = file.ReadAt(already.size(), std::span(bytes).subspan(already.size()));
    bytes.resize(already.size() + got);
    return bytes;
}

containers::Unwrapped Open(const std::filesystem::path& path, std::vector<std::uint8_t> bytes) {
    try {
        return containers::Unwrap(std::move(bytes));
    } catch (const containers::Refused& refused) {
        throw UnsupportedStateError(path, refused.finding());
    }
}

// What a ZSNES state that is no longer one was found to be at its save.
Finding NoLongerZsnes(const Detection& found) {
    return found.refusal ? *found.refusal : Finding{.kind = FindingKind::NoLongerZsnes};
}

Detection RecogniseHead(File& file, Head& head, std::size_t& got) {
    got = file.ReadAt(0, head);
    return containers::Recognise(std::span(head).first(got), file.StatusAtOpen().size);
}

// A save that cannot hold the state's money: it would be written as its low bits.
std::optional<SaveOutcome> MoneyThatDoesNotFit(const Edits& edits,
                                               const std::filesystem::path& path) {
    if (edits.money <= 0xFFFFFF) {
        return std::nullopt;
    }
    SaveOutcome outcome;
    outcome.result = SaveOutcome::Result::Failed;
    outcome.failure = {Failure::Kind::MoneyTooLarge, {}, path, {}};
    outcome.failure.number = edits.money;
    return outcome;
}

// Whether the file at path holds exactly bytes.
bool HoldsBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    File file = File::Open(path, File::Mode::Read);
    if (file.StatusAtOpen().size != bytes.size()) {
        return false;
    }
    const std::vector<std::uint8_t> held = ReadRest(file, {});
    return std::equal(held.begin(), held.end(), bytes.begin(), bytes.end());
}

}  // namespace

namespace {

SaveOutcome NoFile(const std::filesystem::path& path) {
    SaveOutcome outcome;
    outcome.result = SaveOutcome::Result::Failed;
    outcome.failure.kind = Failure::Kind::NotAFile;
    outcome.failure.path = path;
    return outcome;
}

}  // namespace

SaveOutcome OpenState::Restore(const std::filesystem::path& version,
                               const SaveQuestions& /*questions*/) {
    return NoFile(version);
}

SaveOutcome OpenState::SaveAs(const std::filesystem::path& target, const Edits& /*edits*/,
                              const SaveQuestions& /*questions*/) {
    return NoFile(target);
}

LoadOutcome OpenFile::Read(const std::filesystem::path& path, BackedUpFiles& backedUp) {
    LoadOutcome outcome;
    try {
        outcome.state = Load(path, backedUp);
    } catch (const StateFileError& error) {
        outcome.failure = FailureOf(error);
    } catch (const std::bad_alloc&) {
        outcome.failure = {Failure::Kind::OutOfMemory, {}, path, {}};
    } catch (const std::exception& error) {
        outcome.failure = {Failure::Kind::Other, {}, path, error.what(), {}};
    }
    return outcome;
}

std::unique_ptr<OpenFile> OpenFile::Load(const std::filesystem::path& path,
                                         BackedUpFiles& backedUp) {
    std::unique_ptr<OpenFile> state(new OpenFile(path, backedUp));
    File file = File::Open(path, File::Mode::Read);
    const file_access::FileStatus status = file.StatusAtOpen();
    Head head{};
    std::size_t got = 0;
    const Detection found = RecogniseHead(file, head, got);
    if (found.kind == Kind::Refused) {
        throw UnsupportedStateError(path, *found.refusal);
    }
    if (found.kind == Kind::Zsnes) {
        const RegionBytes regions = containers::ReadZsnesRegions(file);
        file.Close();
        state->zsnes_ = true;
        state->kind_ = containers::ZsnesKind(found.variant);
        state->image_ = ImageFromRegions(regions);
        state->stamp_ = {status.size, status.modifiedNs,
                         ZsnesCrc(std::span(head).first(got), regions)};
        return state;
    }
    std::vector<std::uint8_t> bytes = ReadRest(file, std::span(head).first(got));
    file.Close();
    state->stamp_ = {bytes.size(), status.modifiedNs, Crc32(0, bytes)};
    containers::Unwrapped opened = Open(path, std::move(bytes));
    state->kind_ = opened.kind;
    state->image_ = ImageFromRegions(containers::ReadRegions(opened.plain, opened.wramOffset));
    state->opened_ = std::move(opened);
    return state;
}

SaveOutcome OpenFile::Save(const Edits& edits, const SaveQuestions& questions) {
    if (std::optional<SaveOutcome> refused = MoneyThatDoesNotFit(edits, path_)) {
        return *refused;
    }
    return Transaction([&](SaveOutcome& outcome) {
        return zsnes_ ? SaveZsnes(edits, questions, outcome) : SaveWhole(edits, questions, outcome);
    });
}

SaveOutcome OpenFile::Transaction(const std::function<Result(SaveOutcome&)>& work) {
    SaveOutcome outcome;
    acceptedChange_.reset();
    copyWaived_.reset();
    touched_ = false;
    copies_.clear();
    try {
        file_access::RemoveLeftTemporaries(path_);
        const std::filesystem::path target = file_access::FinalPath(path_);
        if (target != path_) {
            file_access::RemoveLeftTemporaries(target);
        }
        outcome.result = work(outcome);
    } catch (const StateFileError& error) {
        outcome.result = Result::Failed;
        outcome.failure = FailureOf(error);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const containers::ZlibError& error) {
        outcome.result = Result::Failed;
        outcome.failure = {Failure::Kind::Zlib, {}, path_, error.zlib(), {}};
        outcome.failure.zlib = error.failure();
    } catch (const std::exception& error) {
        outcome.result = Result::Failed;
        outcome.failure = {Failure::Kind::Other, {}, path_, error.what(), {}};
    }
    if (outcome.result == Result::Failed) {
        outcome.failure.written = touched_ ? Failure::Written::Unknown : Failure::Written::Nothing;
    }
    if (!outcome.saved() && !touched_) {
        ForgetDuplicateCopies(outcome);
    }
    if (outcome.saved()) {
        // Whatever a later save of this run replaces is what this one wrote.
        backedUp_.insert(path_);
    }
    return outcome;
}

void OpenFile::ForgetDuplicateCopies(SaveOutcome& outcome) noexcept {
    // A numbered copy of a version that is still the state keeps nothing the
    // state does not, and takes one of the names a later save needs.
    for (const MadeCopy& made : copies_) {
        try {
            if (StillHolds(made.of, made.version)) {
                file_access::RemoveQuietly(made.copy);
                std::erase(outcome.backups, made.copy);
            }
        } catch (...) {
            // Kept, then: a copy too many is no loss.
        }
    }
    copies_.clear();
}

bool OpenFile::StillHolds(const std::filesystem::path& target,
                          const std::optional<FileStamp>& version) const {
    const file_access::FileStatus status = file_access::Status(target);
    if (!version) {
        return status.type == file_access::FileType::Missing;
    }
    // Size and time first: only a file that looks the same is read.
    if (status.type != file_access::FileType::Regular || status.size != version->size ||
        status.modifiedNs != version->modifiedNs) {
        return false;
    }
    File file = File::Open(target, File::Mode::Read);
    const std::vector<std::uint8_t> bytes = ReadRest(file, {});
    return StampOf(bytes, file.StatusAtOpen()) == *version;
}

OpenFile::Check OpenFile::Prepare(const Target& target, const FileStamp& now,
                                  const std::function<std::span<const std::uint8_t>()>& whole,
                                  File& source, const SaveQuestions& questions,
                                  SaveOutcome& outcome) {
    const bool changed = target.expected && *target.expected != now;
    if (changed && acceptedChange_ != now) {
        // Nothing of ours stays open on the player's file while they think.
        source.Close();
        if (!Ask(questions.overwriteChanged)) {
            return Check::Declined;
        }
        acceptedChange_ = now;
        return Check::Again;
    }
    if ((!changed && backedUp_.contains(target.path) && !target.keepEvery) || copyWaived_ == now) {
        return Check::GoOn;
    }
    std::filesystem::path copy;  // the name the copy was to take
    Failure failure;
    try {
        if (KeepCopy(target.path, whole(), source, !changed, copy)) {
            outcome.backups.push_back(copy);
            if (copy != BackupPathOf(target.path)) {
                copies_.push_back({copy, target.path, now});
            }
            return Check::GoOn;
        }
        failure = {Failure::Kind::NoFreeCopy, {}, target.path, {}, {}};
        copy.clear();  // no name was tried
    } catch (const StateFileError& error) {
        failure = FailureOf(error);
    }
    source.Close();
    if (!(questions.saveWithoutBackup && questions.saveWithoutBackup(copy, failure))) {
        return Check::Declined;
    }
    copyWaived_ = now;
    return Check::Again;
}

bool OpenFile::KeepCopy(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                        const File& source, bool readByUs, std::filesystem::path& copy) {
    // The version this run read goes to the .bak when that name is free, or
    // is there already when it holds the same bytes (an earlier run kept
    // it); any other version, or one whose .bak holds something else,
    // becomes the next numbered copy. Nothing kept is ever replaced.
    if (readByUs) {
        copy = BackupPathOf(target);
        if (file_access::Status(copy).type == file_access::FileType::Missing &&
            WriteNewCopy(copy, bytes, source, target)) {
            return true;
        }
        // There already, or put there meanwhile by another editor keeping the
        // same version: one copy of it is enough.
        const file_access::FileStatus status = file_access::Status(copy);
        if (status.type == file_access::FileType::Regular && status.size == bytes.size() &&
            !file_access::IsLink(copy) && HoldsBytes(copy, bytes)) {
            return true;
        }
    }
    for (int number = 2; number <= kLastNumberedCopy; ++number) {
        copy = BackupPathOf(target);
        copy += std::to_string(number);
        if (file_access::Status(copy).type == file_access::FileType::Missing &&
            !file_access::IsLink(copy) && WriteNewCopy(copy, bytes, source, target)) {
            return true;
        }
    }
    return false;
}

OpenFile::Result OpenFile::SaveZsnes(const Edits& edits, const SaveQuestions& questions,
                                     SaveOutcome& outcome) {
    for (;;) {
        File file = File::Open(path_, File::Mode::Update);
        const file_access::FileStatus status = file.StatusAtOpen();
        // The first save of a run copies the file, so it reads it whole; a
        // later one reads only what it checks and writes.
        std::vector<std::uint8_t> whole;
        Head head{};
        std::size_t got = 0;
        RegionBytes onDisk;
        Detection found;
        const auto readWhole = [&] {
            whole = ReadRest(file, {});
            got = std::min(whole.size(), head.size());
            std::copy_n(whole.begin(), got, head.begin());
            onDisk = ZsnesRegionsOf(whole);
        };
        if (!backedUp_.contains(path_)) {
            readWhole();
            found = containers::Recognise(std::span(head).first(got), status.size);
        } else {
            found = RecogniseHead(file, head, got);
            if (found.kind == Kind::Zsnes) {
                onDisk = containers::ReadZsnesRegions(file);
            }
        }
        // Recognised again before a byte is written: the file may have been
        // replaced since it was loaded.
        if (found.kind != Kind::Zsnes) {
            throw UnsupportedStateError(path_, NoLongerZsnes(found));
        }
        const FileStamp now{status.size, status.modifiedNs,
                            ZsnesCrc(std::span(head).first(got), onDisk)};
        const auto wholeBytes = [&]() -> std::span<const std::uint8_t> {
            if (whole.empty()) {
                readWhole();  // a version not read before is copied whole
            }
            return whole;
        };
        switch (Prepare(Own(), now, wholeBytes, file, questions, outcome)) {
            case Check::Declined:
                return Result::Declined;
            case Check::Again:
                continue;
            case Check::GoOn:
                break;
        }

        const RegionBytes regions = RegionsFromImage(edits.image, edits.money);
        file_access::FileStatus after;
        {
            // The last look, in this save's turn: the copy above may have
            // taken a while, and the emulator may have written its slot
            // meanwhile, in place or as a new file under the name.
            const file_access::SaveTurn turn = file_access::SaveTurn::Take(path_);
            const file_access::FileStatus held = file.Status();
            const file_access::FileStatus named = file_access::Status(path_);
            Head again{};
            const std::size_t gotAgain = file.ReadAt(0, again);
            const RegionBytes regionsAgain = containers::ReadZsnesRegions(file);
            const FileStamp last{held.size, held.modifiedNs,
                                 ZsnesCrc(std::span(again).first(gotAgain), regionsAgain)};
            if (named.size != held.size || named.modifiedNs != held.modifiedNs || last != now) {
                continue;  // another version: asked about from the top
            }
            // The money through a handle of its own, opened before a byte is
            // written, so that a file put in place meanwhile gets nothing.
            File money = File::Open(path_, File::Mode::Update);
            if (money.StatusAtOpen().size != held.size ||
                money.StatusAtOpen().modifiedNs != held.modifiedNs) {
                continue;
            }
            touched_ = true;
            containers::WriteZsnesNamesAndRecords(file, regions);
            money.WriteAt(kMoneyOffset, regions[static_cast<std::size_t>(Region::Money)]);
            file.Flush();
            money.Flush();
            after = money.Status();
            money.Close();
            file.Close();
        }

        stamp_ = {after.size, after.modifiedNs, ZsnesCrc(std::span(head).first(got), regions)};
        image_ = ImageFromRegions(regions);
        kind_ = containers::ZsnesKind(found.variant);
        return Result::Saved;
    }
}

OpenFile::Result OpenFile::ReplaceWhole(
    const Target& target,
    const std::function<void(std::vector<std::uint8_t>& onDisk, const FileStamp& now)>& check,
    const std::function<std::vector<std::uint8_t>()>& content, const File* permissionsOf,
    const SaveQuestions& questions, SaveOutcome& outcome, file_access::FileStatus& written) {
    // A state reached through a symbolic link is replaced where it lives;
    // the link stays a link.
    const std::filesystem::path final = file_access::FinalPath(target.path);
    if (final != path_ && target.path != path_) {
        file_access::RemoveLeftTemporaries(final);
    }
    bool probed = false;
    for (;;) {
        std::optional<File> original;
        std::vector<std::uint8_t> bytes;
        std::optional<FileStamp> now;  // none: nothing stands there
        if (!target.mayBeMissing ||
            file_access::Status(final).type != file_access::FileType::Missing) {
            // Opening it for writing proves it is there, a file, and one this
            // user may change, and gives the permissions the new content keeps.
            original = File::Open(final, File::Mode::Update);
            bytes = ReadRest(*original, {});
            now = StampOf(bytes, original->StatusAtOpen());
        }
        if (!probed) {
            // Before any question: a folder that takes no new file cannot have
            // the state replaced, whatever the player answers. Nothing of it
            // stays there while the player thinks.
            std::filesystem::path name;
            {
                const File probe = file_access::CreateTemporaryBeside(final);
                name = probe.path();
            }
            file_access::RemoveQuietly(name);
            probed = true;
        }
        if (original) {
            check(bytes, *now);
            switch (Prepare(
                target, *now, [&] { return std::span<const std::uint8_t>(bytes); }, *original,
                questions, outcome)) {
                case Check::Declined:
                    return Result::Declined;
                case Check::Again:
                    continue;
                case Check::GoOn:
                    break;
            }
        }
        bytes = {};
        const std::vector<std::uint8_t> replacing = content();
        File replacement = file_access::CreateTemporaryBeside(final);
        // The new file goes on every way out but the one that renames it.
        struct Discard {
            std::filesystem::path path;
            ~Discard() {
                if (!path.empty()) {
                    file_access::RemoveQuietly(path);
                }
            }
        } discard{replacement.path()};
        replacement.WriteAt(0, replacing);
        if (original) {
            replacement.CopyPermissionsFrom(*original);
        } else if (permissionsOf != nullptr) {
            replacement.CopyPermissionsFrom(*permissionsOf);
        }
        replacement.Flush();
        written = replacement.Status();
        if (original) {
            original->Close();
        }
        // The last look, in this save's turn: another editor's save of it
        // waits meanwhile, and a version written since the look above (by
        // the emulator, or by an editor before its turn) is asked about and
        // kept from the top, never replaced unseen.
        const file_access::SaveTurn turn = file_access::SaveTurn::Take(final);
        if (!StillHolds(final, now)) {
            continue;
        }
        touched_ = true;
        try {
            if (now) {
                file_access::CommitTemporary(replacement, final);
            } else if (!file_access::CommitTemporaryAsNew(replacement, final)) {
                touched_ = false;  // a file took the name first: looked at from the top
                continue;
            }
        } catch (const StateFileError& error) {
            // A rename that failed replaced nothing; a failure after it (the
            // folder's flush) leaves the new content in place.
            touched_ = error.action() != "rename";
            throw;
        }
        discard.path.clear();
        return Result::Saved;
    }
}

FileStamp OpenFile::StampOf(std::span<const std::uint8_t> bytes,
                            const file_access::FileStatus& status) const {
    if (!zsnes_) {
        return {bytes.size(), status.modifiedNs, Crc32(0, bytes)};
    }
    // What a ZSNES state's stamp covers when it is read in place.
    const std::size_t head = std::min<std::size_t>(bytes.size(), containers::kZsnesHeaderSize);
    return {bytes.size(), status.modifiedNs, ZsnesCrc(bytes.first(head), ZsnesRegionsOf(bytes))};
}

OpenFile::Result OpenFile::SaveWhole(const Edits& edits, const SaveQuestions& questions,
                                     SaveOutcome& outcome) {
    // What is on disk now is what gets patched: opened again when it is not
    // what was read, else the state already open. Opened before any
    // question or copy, so that a file that is no longer a state is refused
    // as it stands.
    std::optional<containers::Unwrapped> onDisk;
    std::optional<containers::Unwrapped> patched;
    std::vector<std::uint8_t> rebuilt;
    const RegionBytes regions = RegionsFromImage(edits.image, edits.money);
    file_access::FileStatus written;
    const Result result = ReplaceWhole(
        Own(),
        [&](std::vector<std::uint8_t>& bytes, const FileStamp& now) {
            onDisk.reset();
            if (now != stamp_ || !opened_) {
                onDisk = Open(path_, bytes);
            }
        },
        [&] {
            patched = onDisk ? std::move(*onDisk) : *opened_;
            containers::WriteRegions(patched->plain, patched->wramOffset, regions);
            rebuilt = containers::Rewrap(*patched);
            return rebuilt;
        },
        nullptr, questions, outcome, written);
    if (result != Result::Saved) {
        return result;
    }
    stamp_ = {rebuilt.size(), written.modifiedNs, Crc32(0, rebuilt)};
    image_ = ImageFromRegions(regions);
    kind_ = patched->kind;
    opened_ = std::move(patched);
    return Result::Saved;
}

SaveOutcome OpenFile::Restore(const std::filesystem::path& version,
                              const SaveQuestions& questions) {
    return Transaction([&](SaveOutcome& outcome) {
        // Only a version the editor reads becomes the state: what it holds
        // is known before the state is touched. A link is no copy the editor
        // kept, so it is not followed.
        File source = File::Open(version, File::Mode::ReadNoLink);
        const std::vector<std::uint8_t> bytes = ReadRest(source, {});
        const std::size_t head = std::min<std::size_t>(bytes.size(), containers::kZsnesHeaderSize);
        const Detection found = containers::Recognise(std::span(bytes).first(head), bytes.size());
        if (found.kind == Kind::Refused) {
            throw UnsupportedStateError(version, *found.refusal);
        }
        std::optional<containers::Unwrapped> opened;
        if (found.kind != Kind::Zsnes) {
            opened = Open(version, bytes);
        }

        file_access::FileStatus written;
        // A restore is a leap: even a version this run wrote is kept, and a
        // state that is gone is made again.
        const Result result = ReplaceWhole(
            {path_, stamp_, true, true}, [](std::vector<std::uint8_t>&, const FileStamp&) {},
            [&] { return bytes; }, &source, questions, outcome, written);
        if (result != Result::Saved) {
            return result;
        }
        zsnes_ = !opened;
        if (zsnes_) {
            image_ = ImageFromRegions(ZsnesRegionsOf(bytes));
            kind_ = containers::ZsnesKind(found.variant);
            opened_.reset();
        } else {
            image_ = ImageFromRegions(containers::ReadRegions(opened->plain, opened->wramOffset));
            kind_ = opened->kind;
            opened_ = std::move(opened);
        }
        stamp_ = StampOf(bytes, written);
        return Result::Saved;
    });
}

SaveOutcome OpenFile::SaveAs(const std::filesystem::path& target, const Edits& edits,
                             const SaveQuestions& questions) {
    if (target.lexically_normal() == path_.lexically_normal()) {
        return Save(edits, questions);
    }
    if (std::optional<SaveOutcome> refused = MoneyThatDoesNotFit(edits, target)) {
        return *refused;
    }
    return Transaction([&](SaveOutcome& outcome) {
        const RegionBytes regions = RegionsFromImage(edits.image, edits.money);
        std::vector<std::uint8_t> content;
        std::optional<containers::Unwrapped> patched;
        // The state's own file gives a new file its permissions (and a
        // ZSNES state everything outside the regions).
        std::optional<File> source;
        if (zsnes_) {
            for (;;) {
                File file = File::Open(path_, File::Mode::Read);
                content = ReadRest(file, {});
                const FileStamp now = StampOf(content, file.StatusAtOpen());
                if (now != stamp_ && acceptedChange_ != now) {
                    file.Close();
                    if (!Ask(questions.overwriteChanged)) {
                        return Result::Declined;
                    }
                    acceptedChange_ = now;
                    continue;
                }
                const std::size_t head =
                    std::min<std::size_t>(content.size(), containers::kZsnesHeaderSize);
                const Detection found =
                    containers::Recognise(std::span(content).first(head), content.size());
                if (found.kind != Kind::Zsnes) {
                    throw UnsupportedStateError(path_, NoLongerZsnes(found));
                }
                containers::WriteRegions(content, kZsnesWramOffset, regions);
                source = std::move(file);
                break;
            }
        } else {
            patched = *opened_;
            containers::WriteRegions(patched->plain, patched->wramOffset, regions);
            content = containers::Rewrap(*patched);
            try {
                source = File::Open(path_, File::Mode::Read);
            } catch (const StateFileError&) {
                // Gone: the new file keeps the permissions of a new file.
            }
        }
        file_access::FileStatus written;
        // A file the player picked is written over without a question, but
        // what stood there is kept; a new name is made.
        const Result result = ReplaceWhole(
            {target, std::nullopt, true, true}, [](std::vector<std::uint8_t>&, const FileStamp&) {},
            [&] { return content; }, source ? &*source : nullptr, questions, outcome, written);
        if (result != Result::Saved) {
            return result;
        }
        path_ = target;
        stamp_ = StampOf(content, written);
        image_ = ImageFromRegions(regions);
        if (patched) {
            kind_ = patched->kind;
            opened_ = std::move(patched);
        }
        return Result::Saved;
    });
}

}  // namespace tessaril
