#include "state/failure.h"

namespace tessaril {

Failure FailureOf(const StateFileError& error) {
    const bool notEditable = dynamic_cast<const UnsupportedStateError*>(&error) != nullptr;
    return {notEditable ? Failure::Kind::NotEditable : Failure::Kind::File, error.action(),
            error.path(), error.reason(), Failure::Written::Nothing};
}

}  // namespace tessaril
