// The texts of the window's messages and questions. A failure's message is
// worded from the core's typed failure alone: the step, the path that
// failed (the folder, a backup, a temporary file or the state), the
// system's reason, and for the game its problem and what reached it.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "state/edit_document.h"
#include "state/failure.h"
#include "state/field_rules.h"
#include "state/state_image.h"
#include "state/state_kind.h"
#include "state/versions.h"

namespace tessaril {
namespace ui {

// What was found in a file the editor cannot edit, for a sentence: "it is a
// Mesen state", "every one of its 1,024 bytes is zero" (grouped as the
// locale groups digits).
QString FindingText(const Finding& finding);

// A state that could not be opened.
QString LoadFailureMessage(const std::filesystem::path& state, const Failure& failure);
// A save of state (empty: the running game) that failed.
QString SaveFailureMessage(const std::filesystem::path& state, const Failure& failure);
// A connect to RetroArch that failed.
QString ConnectFailureMessage(const GameProblem& problem);
// The same for any failure of a connect (memory, say).
QString ConnectFailureMessage(const Failure& failure);

// What kind of state is open, for the status bar and the Versions list:
// "ZSNES state (V143)", "Snes9x state, gzip", "RetroArch state (RZIP,
// RASTATE)", "Live: RetroArch 1.14.0 — Tessaril (Europe)".
QString StateKindText(const StateKind& kind);

// A version that could not be made the state.
QString RestoreFailureMessage(const std::filesystem::path& state,
                              const std::filesystem::path& version, const Failure& failure);

// One step of the file work that failed: "Could not rename /a/b.zs1.bak:
// Is a directory", "Could not create a new file in /a: Permission denied".
QString FailedStep(const Failure& failure);
// Why a step on a file failed: the system's reason, or the editor's refusal.
QString ReasonText(const std::string& reason, FileRefusal refusal);

// The questions a save puts to the player.
QString ChangedOnDiskQuestion(const std::filesystem::path& state);
// backup: the copy that could not be made (empty when no name was free).
QString SaveWithoutBackupQuestion(const std::filesystem::path& backup, const Failure& failure);
QString GameChangedQuestion(const std::vector<std::uint32_t>& addresses);

// The same questions as a restore of version over state puts them: what is
// given up is the state as it is on disk now.
QString RestoreOverChangedQuestion(const std::filesystem::path& state,
                                   const std::filesystem::path& version);
QString RestoreWithoutCopyQuestion(const std::filesystem::path& state,
                                   const std::filesystem::path& version,
                                   const std::filesystem::path& copy, const Failure& failure);
// And as Save As into source's place puts them: its own file changed, or
// the copy of what stood at the name picked could not be made.
QString SaveAsFromChangedQuestion(const std::filesystem::path& source);

// A step undone or done again, as a screen reader is told it: "Player #2
// Level back to 12", "Luc, party money 500 again".
QString ChangedBackText(const ChangedBack& changed);

// What a screen reader is told when the box of rule was brought into range
// and now shows text: "Str became 32, the most it can be."; empty when the
// box shows what was typed.
QString CorrectedText(const FieldRule& rule, const FieldText& result);
// One difference between two parties: "Player #1 Level 12 → 42", "money
// 1,200 → 5,000", "Player #2 Class 1-Grappler → none".
QString DifferenceText(const PartyDifference& difference);
// What the player knows the field of rule as ("Attack left", "Luc, party
// money"): its box's accessible name, and its name in messages.
QString FieldName(const FieldRule& rule);
// The same for a field of the record (a copy the game keeps is named as
// the field it copies).
QString FieldName(Field field);
// "Player #2", for player 1 to 3.
QString PlayerName(int player);
// A class list entry ("1-Grappler") as the player's language names it.
QString ClassName(std::string_view entry);
// A byte of the party ("Player #2 Level", "Luc"); empty outside the party.
QString PlaceName(const PlaceInParty& place);
// A value of a field as its box shows it, for a sentence: a name is Latin-1.
QString ShownText(const FieldRule& rule, const std::string& value);

}  // namespace ui
}  // namespace tessaril
