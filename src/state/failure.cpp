/*
 * Turns a StateFileError into the Failure value the window words its message from, and gives zlib
 * failures their stable names.
 */
#include "state/failure.h"

namespace tessaril {

std::string_view ZlibFailureName(ZlibFailure failure) {
    // Any value other than BufferTooLarge is named "compress-failed".
    return failure == ZlibFailure::BufferTooLarge ? "buffer-too-large" : "compress-failed";
}

Failure FailureOf(const StateFileError& error) {
    // The derived error types are tested before the plain File case, which would otherwise take
    // them all.
    if (const auto* taken = dynamic_cast<const TemporaryNamesTakenError*>(&error)) {
        Failure failure{Failure::Kind::TemporaryNamesTaken, error.action(), error.path(), {}};
        failure.paths = taken->blocked();
        return failure;
    }
    if (const auto* unsupported = dynamic_cast<const UnsupportedStateError*>(&error)) {
        Failure failure{Failure::Kind::NotEditable, error.action(), error.path(), {}, {}};
        failure.finding = unsupported->finding();
        return failure;
    }
    // Any other error is a failed file step that wrote nothing; its refusal says whether the
    // editor, not the system, refused it.
    Failure failure{Failure::Kind::File, error.action(), error.path(), error.reason(),
                    Failure::Written::Nothing};
    failure.refusal = error.refusal();
    return failure;
}

}  // namespace tessaril
