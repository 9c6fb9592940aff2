#include "state/failure.h"

namespace tessaril {

Failure FailureOf(const StateFileError& error) {
    if (const auto* taken = dynamic_cast<const TemporaryNamesTakenError*>(&error)) {
        Failure failure{Failure::Kind::TemporaryNamesTaken, error.action(), error.path(), {}};
        failure.paths = taken->blocked();
        return failure;
    }
    const bool notEditable = dynamic_cast<const UnsupportedStateError*>(&error) != nullptr;
    return {notEditable ? Failure::Kind::NotEditable : Failure::Kind::File, error.action(),
            error.path(), error.reason(), Failure::Written::Nothing};
}

}  // namespace tessaril
