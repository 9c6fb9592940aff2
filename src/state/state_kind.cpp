/*
 * Turns a StateKind's facts into stable words. StateKindName joins the family, each layer
 * outermost first, a core other than the default, and each nonempty string, with one space between
 * parts.
 */
#include "state/state_kind.h"

namespace tessaril {

// The page words a kind by these names, so a name, once given, stays.
std::string_view FamilyName(StateKind::Family family) {
    switch (family) {
        case StateKind::Family::Zsnes:
            return "zsnes";
        case StateKind::Family::Snes9x:
            return "snes9x";
        case StateKind::Family::RetroArch:
            return "retroarch";
        case StateKind::Family::Live:
            break;
    }
    // Live, and any value outside the named cases, reaches this return.
    return "live";
}

std::string_view CoreName(StateKind::Core core) {
    return core == StateKind::Core::BsnesMercury ? "bsnes-mercury" : "snes9x";
}

std::string_view LayerName(StateLayer layer) {
    switch (layer) {
        case StateLayer::Gzip:
            return "gzip";
        case StateLayer::Rzip:
            return "RZIP";
        case StateLayer::Rastate:
            break;
    }
    return "RASTATE";
}

std::string StateKindName(const StateKind& kind) {
    std::string name(FamilyName(kind.family));
    const auto add = [&](std::string_view part) {
        // An empty part adds nothing, so there are never double or trailing spaces.
        if (!part.empty()) {
            name += ' ';
            name += part;
        }
    };
    for (const StateLayer layer : kind.layers) {
        add(LayerName(layer));
    }
    // Snes9x is the default core and is left out, so a RetroArch snes9x state reads "retroarch
    // RZIP RASTATE".
    if (kind.core != StateKind::Core::Snes9x) {
        add(CoreName(kind.core));
    }
    add(kind.profile);
    add(kind.version);
    add(kind.content);
    return name;
}

}  // namespace tessaril
