#include "state/failure.h"

namespace tessaril {

Failure FailureOf(const StateFileError& error) {
    if (const auto* unsupported = dynamic_cast<const UnsupportedStateError*>(&error)) {
        Failure failure{Failure::Kind::NotEditable, error.action(), error.path(), {}, {}};
        failure.finding = unsupported->finding();
        return failure;
    }
    return {Failure::Kind::File, error.action(), error.path(), error.reason(),
            Failure::Written::Nothing};
}

}  // namespace tessaril
