#include "state/failure.h"

namespace tessaril {

Failure FailureOf(const StateFileError& error) {
    Failure failure;
    failure.path = error.path();
    failure.reason = error.reason();
    if (dynamic_cast<const UnsupportedStateError*>(&error) != nullptr) {
        failure.kind = Failure::Kind::NotEditable;
    } else {
        failure.kind = Failure::Kind::File;
        failure.action = error.action();
    }
    return failure;
}

}  // namespace tessaril
