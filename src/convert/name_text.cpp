/*
 * Converts a name between its text and the state layout, in which each character is followed by
 * one zero byte.
 */
#include "convert/name_text.h"

#include <algorithm>

namespace tessaril {

std::string NameFromState(std::string_view field) {
    std::string name;
    for (std::size_t i = 0; i < field.size(); i += 2) {
        name.push_back(field[i]);
    }
    return name;
}

std::string NameToState(std::string_view name) {
    std::string state;
    for (std::size_t i = 0; i < kNameLength; ++i) {
        if (i < name.size()) {
            state.push_back(name[i]);
        }
        state.push_back('\0');
    }
    return state;
}

NameField NameFieldFromText(std::string_view name) {
    const std::string state = NameToState(name);
    NameField field;
    field.fill(' ');
    // NameToState gives at most 12 bytes, so it always fits the field; "Ann" fills nine bytes and
    // three spaces follow.
    std::copy(state.begin(), state.end(), field.begin());
    return field;
}

}  // namespace tessaril
