// A name written into the names block must read back as that name, and a
// name read from any field, once stored again, must still read the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "convert/name_text.h"
#include "fuzz_check.h"

namespace {

using tessaril::fuzz::Check;

// What the name box shows for a field: the characters before the first zero.
std::string Shown(const tessaril::NameField& field) {
    const std::string name = tessaril::NameFromState(
        std::string_view(reinterpret_cast<const char*>(field.data()), field.size()));
    return name.substr(0, name.find('\0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    Check(tessaril::NameToState(bytes).size() ==
          tessaril::kNameLength + std::min(size, tessaril::kNameLength));

    // The box holds no zero and at most six characters.
    const std::string_view name =
        bytes.substr(0, bytes.find('\0')).substr(0, tessaril::kNameLength);
    Check(Shown(tessaril::NameFieldFromText(name)) == name);

    // Any field a state file may hold: shown, then stored by the name rule.
    if (size >= tessaril::kNameFieldSize) {
        tessaril::NameField field;
        std::copy_n(data, field.size(), field.begin());
        const std::string shown = Shown(field);
        Check(shown.size() <= tessaril::kNameLength);
        Check(Shown(tessaril::NameFieldFromText(shown)) == shown);
    }
    return 0;
}
