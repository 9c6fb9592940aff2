// One open state: what the window edits, whether a state file or the game a
// running emulator holds. It is made by reading the state once, and its
// Save keeps every promise the editor makes about a save: no silent
// overwrite of a version it did not read, a copy of every version it
// replaces, only the player's edits where only those may be written, and a
// failure that names the step, the path and the system's reason. The window
// asks the player the questions Save puts to it and shows the outcome.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "state/containers/container.h"
#include "state/failure.h"
#include "state/file_access.h"
#include "state/file_safety.h"
#include "state/state_image.h"
#include "state/state_kind.h"

namespace tessaril {

// What a save writes: a snapshot of the player's edits, taken when the save
// starts. The image as the player has it, the money as a number, and which
// fields the player edited.
struct Edits {
    StateImage image;
    std::uint32_t money = 0;
    EditedFields edited;
};

// The questions a save may put to the player; each returns true to go on.
// A missing answer counts as No. They are called on the thread that runs the
// save, which waits for the answer; nothing is written while one is open.
struct SaveQuestions {
    // The state changed since it was read or last saved (the emulator saved
    // into the slot, another editor wrote it): write over it anyway?
    std::function<bool()> overwriteChanged;
    // The copy of the version about to be replaced could not be made
    // (failure names the step, the path and the reason): save without it?
    std::function<bool(const std::filesystem::path& backup, const Failure& failure)>
        saveWithoutBackup;
    // The running game changed values the edits change too (their work-RAM
    // addresses): write the edits over them?
    std::function<bool(const std::vector<std::uint32_t>& addresses)> overwriteGameChanges;
};

struct SaveOutcome {
    enum class Result {
        Saved,     // every edit is in the state
        Declined,  // the player answered No: nothing was written
        Failed,    // failure says what went wrong, and for the game what was written
    };
    Result result = Result::Declined;
    // The copies this save made, in the order made: the run's "<file>.bak"
    // and "<file>.bak2"... for a version the editor had not read.
    std::vector<std::filesystem::path> backups;
    Failure failure;  // Failed only

    bool saved() const { return result == Result::Saved; }
};

class OpenState {
public:
    virtual ~OpenState() = default;

    // The regions as read at the load or written by the last save.
    virtual const StateImage& image() const = 0;
    // What it is, for the status bar: a ZSNES state of version V143, the
    // game a RetroArch runs.
    virtual StateKind kind() const = 0;
    // The file it is, or empty for a running game.
    virtual const std::filesystem::path& file() const = 0;

    // Writes edits into the state as one transaction: every question is
    // asked before anything is written, and what an answer depended on (the
    // version on disk, the game's values) is checked again after it, just
    // before the write. Blocks until done; runs on any one thread at a time,
    // and nothing else may use the state meanwhile. A failure is returned,
    // never thrown (only a failure to allocate memory escapes); the edits
    // stay the caller's either way.
    virtual SaveOutcome Save(const Edits& edits, const SaveQuestions& questions) = 0;

    // Whether the state is a file: it keeps versions beside it, which
    // Restore makes the state again, and SaveAs writes it under another name.
    bool isFile() const { return !file().empty(); }
    // Makes version the state (see OpenFile). A state that is no file fails
    // with Failure::Kind::NotAFile, writing nothing.
    virtual SaveOutcome Restore(const std::filesystem::path& version,
                                const SaveQuestions& questions);
    // Writes the state with edits as the file target (see OpenFile); a state
    // that is no file fails as Restore does.
    virtual SaveOutcome SaveAs(const std::filesystem::path& target, const Edits& edits,
                               const SaveQuestions& questions);
};

class OpenFile;

// What reading a state file came to: the state, or why not.
struct LoadOutcome {
    std::unique_ptr<OpenFile> state;
    Failure failure;  // when state is null
    bool loaded() const { return state != nullptr; }
};

// The files whose "<file>.bak" this run of the editor has made: the first
// save of a run copies what it replaces there, and only that one.
using BackedUpFiles = std::set<std::filesystem::path>;

// A state file, opened.
class OpenFile final : public OpenState {
public:
    // Reads the file once: recognised from its first bytes (a refused file
    // costs that, whatever its size), then the regions of a ZSNES state in
    // place, or the whole of any other file, unwrapped. The stamp comes from
    // the bytes read. backedUp outlives this state (a file loaded again keeps
    // the run's .bak). Throws UnsupportedStateError or StateFileError.
    static std::unique_ptr<OpenFile> Load(const std::filesystem::path& path,
                                          BackedUpFiles& backedUp);
    // The same, with a failure returned rather than thrown (a lack of
    // memory too): what a front end calls.
    static LoadOutcome Read(const std::filesystem::path& path, BackedUpFiles& backedUp);

    const StateImage& image() const override { return image_; }
    StateKind kind() const override { return kind_; }
    const std::filesystem::path& file() const override { return path_; }

    // Removes what an earlier save of this state left when it was killed
    // (the editor's own temporary names only); makes sure the state can be
    // replaced (it is writable; for a state written whole, its folder takes
    // the new file) before any question; reads the file once; asks when it is
    // not what was read or written last; copies the version on disk (to
    // "<file>.bak" at the first save of the run, to the next free
    // "<file>.bakN" when it is a version the editor did not read); writes a
    // ZSNES state's regions in place and any other state whole through a new
    // file renamed over it; takes the new stamp from the bytes written. After
    // any question the file is read again, and a version that appeared while
    // it was open is asked about (and copied) in its turn. Just before the
    // state is written or replaced, in its turn among other editors' saves of
    // it, the file is looked at once more: a version written meanwhile (by
    // the emulator, by another editor) is asked about and kept like any
    // other, never replaced unseen.
    SaveOutcome Save(const Edits& edits, const SaveQuestions& questions) override;

    // Makes the content of version (a copy the editor kept, or any state
    // file it reads; never through a symbolic link) the state, as a save
    // would: the version on disk is asked about when it changed and kept as
    // a copy first, and the state is replaced whole through a new file. A
    // state that is no longer there is made again. Afterwards image() and
    // kind() are the version's. A version the editor cannot read is refused
    // unwritten.
    SaveOutcome Restore(const std::filesystem::path& version,
                        const SaveQuestions& questions) override;

    // Writes the state with edits, wrapped as it came, as the file target
    // (another name the player picked): a version standing there is kept as
    // that file's copy first ("<target>.bak" when free, else the next
    // numbered copy), and a missing one is made. A ZSNES state is read whole
    // from its file for this; overwriteChanged is asked when that file is no
    // longer the version read or written last. Afterwards this state is
    // target: the next save writes there.
    SaveOutcome SaveAs(const std::filesystem::path& target, const Edits& edits,
                       const SaveQuestions& questions) override;

    // The stamp of the state as last read or written.
    const FileStamp& stamp() const { return stamp_; }

private:
    OpenFile(std::filesystem::path path, BackedUpFiles& backedUp)
        : path_(std::move(path)), backedUp_(backedUp) {}

    using Result = SaveOutcome::Result;

    // What a transaction replaces, and what it may take for granted there.
    struct Target {
        std::filesystem::path path;
        // The version the editor read or wrote last there: any other is asked
        // about first. None: whatever stands there is replaced without a
        // question (a file the player picked to write over), but kept.
        std::optional<FileStamp> expected;
        // Keep the version replaced even when this run wrote it (a restore, a
        // file the player picked).
        bool keepEvery = false;
        // A file that is not there is made (a restore, a new name).
        bool mayBeMissing = false;
    };

    // Runs work as one save: tidies up first, turns a failure into the
    // outcome (with whether the state was touched), removes the numbered
    // copies of a transaction that left the state as it was, and remembers a
    // state written in this run.
    SaveOutcome Transaction(const std::function<Result(SaveOutcome&)>& work);
    Result SaveZsnes(const Edits& edits, const SaveQuestions& questions, SaveOutcome& outcome);
    Result SaveWhole(const Edits& edits, const SaveQuestions& questions, SaveOutcome& outcome);
    // Replaces target whole with content(), once check (on the bytes on
    // disk and their stamp, before any question) and Prepare let it, and the
    // last look in its turn finds the version they were about; written is
    // the new file's status. permissionsOf gives the new file's permissions
    // when nothing stands at target (else the file replaced does).
    Result ReplaceWhole(
        const Target& target,
        const std::function<void(std::vector<std::uint8_t>& onDisk, const FileStamp& now)>& check,
        const std::function<std::vector<std::uint8_t>()>& content,
        const file_access::File* permissionsOf, const SaveQuestions& questions,
        SaveOutcome& outcome, file_access::FileStatus& written);
    // The stamp of a state's whole bytes, as this state takes its stamps.
    FileStamp StampOf(std::span<const std::uint8_t> bytes,
                      const file_access::FileStatus& status) const;
    // Asks what a version on disk needs before it may be replaced: whether to
    // write over it when it is not what was read or written last, and its
    // copy. Go on: every answer was yes and the copy is made (or waived);
    // Declined: the player said No; Again: a question was asked, so the file
    // must be read again before anything is written.
    enum class Check { GoOn, Declined, Again };
    // Keeps bytes, the version on disk at target, as a copy (see Prepare):
    // true with its name in copy, false when every numbered copy is taken. On
    // a failure, copy is the name it was to take.
    bool KeepCopy(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                  const file_access::File& source, bool readByUs, std::filesystem::path& copy);
    Check Prepare(const Target& target, const FileStamp& now,
                  const std::function<std::span<const std::uint8_t>()>& whole,
                  file_access::File& source, const SaveQuestions& questions, SaveOutcome& outcome);
    // The state itself, as a save replaces it.
    Target Own() const { return {path_, stamp_, false, false}; }
    // The last look: whether the file at target still holds version (nothing
    // stands there, for none).
    bool StillHolds(const std::filesystem::path& target,
                    const std::optional<FileStamp>& version) const;
    // Removes the numbered copies this transaction made of a version that is
    // still the one at their target.
    void ForgetDuplicateCopies(SaveOutcome& outcome) noexcept;

    std::filesystem::path path_;
    BackedUpFiles& backedUp_;
    StateKind kind_;
    StateImage image_;
    FileStamp stamp_;
    bool zsnes_ = false;
    // A compressed or wrapped state, opened: a save patches it rather than
    // inflating the file again, when the file is still what was read.
    std::optional<containers::Unwrapped> opened_;
    // Within one save: the version on disk the player agreed to write over,
    // and the one the player agreed to replace without its copy.
    std::optional<FileStamp> acceptedChange_;
    std::optional<FileStamp> copyWaived_;
    // Within one save: whether a byte of the state has been written (or its
    // replacement begun), and the numbered copies made, with the version each
    // holds.
    bool touched_ = false;
    struct MadeCopy {
        std::filesystem::path copy;
        std::filesystem::path of;
        FileStamp version;
    };
    std::vector<MadeCopy> copies_;
};

}  // namespace tessaril
