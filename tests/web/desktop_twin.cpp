// What the desktop does with the same state and the same edits as the page,
// for the browser tests to compare with byte for byte:
//
//   tessaril-desktop-twin make <folder>
//       writes one state of every container the editor reads (and a file it
//       refuses), and prints a line per file: name TAB kind (or "refused")
//   tessaril-desktop-twin edit <state> <out> <step>...
//       copies state to out, opens it as the window does, shows each player,
//       runs the steps and saves out through the desktop's own save
//   tessaril-desktop-twin finding <file>
//       prints what the desktop finds when it refuses file
//
// A step: type:<slot>:<control>:<text>, class:<slot>:<entry>, undo, redo.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "container_fixture.h"
#include "state/edit_document.h"
#include "state/failure.h"
#include "state/field_rules.h"
#include "state/file_safety.h"
#include "state/open_state.h"
#include "state_fixture.h"

namespace fs = std::filesystem;
using namespace tessaril;

namespace {

int Make(const fs::path& folder) {
    fs::create_directories(folder);
    int index = 0;
    for (const fixture::ContainerCase& each : fixture::EveryContainer(fixture::Wram(5))) {
        std::string slug;
        for (const char c : std::string_view(each.what)) {
            slug.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '-');
        }
        const std::string name = std::to_string(++index) + "-" + slug + ".state";
        fixture::WriteFile(folder / name, each.file);
        std::cout << name << '\t' << each.kind << '\n';
    }
    // A file of another kind: a Windows program.
    fixture::Bytes refused = fixture::RandomBytes(4096, 9);
    refused[0] = 'M';
    refused[1] = 'Z';
    fixture::WriteFile(folder / "not-a-state.exe", refused);
    std::cout << "not-a-state.exe\trefused\n";
    return 0;
}

// The Latin-1 bytes of a UTF-8 text of characters up to U+00FF.
std::string Latin1(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte >= 0xC2 && byte <= 0xC3 && i + 1 < utf8.size()) {
            out.push_back(static_cast<char>(((byte & 0x03) << 6) | (utf8[++i] & 0x3F)));
        } else {
            out.push_back(static_cast<char>(byte));
        }
    }
    return out;
}

std::vector<std::string> Split(std::string_view step, std::size_t parts) {
    std::vector<std::string> out;
    while (out.size() + 1 < parts) {
        const std::size_t colon = step.find(':');
        if (colon == std::string_view::npos) {
            throw std::invalid_argument("a step has too few parts");
        }
        out.emplace_back(step.substr(0, colon));
        step.remove_prefix(colon + 1);
    }
    out.emplace_back(step);
    return out;
}

int Edit(const fs::path& state, const fs::path& out, const std::vector<std::string>& steps) {
    fs::copy_file(state, out, fs::copy_options::overwrite_existing);
    fs::permissions(out, fs::perms::owner_write, fs::perm_options::add);
    BackedUpFiles run;
    std::unique_ptr<OpenFile> open = OpenFile::Load(out, run);
    EditDocument document;
    document.Reset(open->image());
    // The page shows Player #1 first, and the others only when asked; the
    // window the same. Showing writes nothing the box does not show.
    document.Show(0);
    std::size_t shown = 0;
    for (const std::string& step : steps) {
        if (step == "undo" || step == "redo") {
            if (const auto changed = step == "undo" ? document.Undo() : document.Redo()) {
                if (changed->rule->kind != RuleKind::Money && changed->slot != shown) {
                    shown = changed->slot;
                    document.Show(shown);
                }
            }
            continue;
        }
        const std::string kind = step.substr(0, step.find(':'));
        const std::vector<std::string> parts = Split(step, kind == "type" ? 4 : 3);
        const std::size_t slot = std::stoul(parts[1]);
        if (slot != shown) {
            document.EndStep();
            shown = slot;
            document.Show(shown);
        }
        if (kind == "type") {
            const FieldRule* rule = RuleOf(parts[2]);
            if (rule == nullptr) {
                throw std::invalid_argument("no box " + parts[2]);
            }
            // The command line is UTF-8; a name is Latin-1 in the core.
            document.Type(slot, *rule, rule->kind == RuleKind::Name ? Latin1(parts[3]) : parts[3]);
            document.EndStep();
        } else if (kind == "class") {
            document.ChooseClass(slot, std::stoi(parts[2]));
        } else {
            throw std::invalid_argument("no step " + step);
        }
    }
    SaveQuestions none;
    const SaveOutcome outcome = open->Save(document.TakeSnapshot().edits, none);
    if (!outcome.saved()) {
        std::cerr << "the desktop did not save: " << outcome.failure.reason << '\n';
        return 1;
    }
    std::cout << open->kind() << '\n';
    return 0;
}

int Finding(const fs::path& file) {
    BackedUpFiles run;
    try {
        OpenFile::Load(file, run);
    } catch (const UnsupportedStateError& refused) {
        std::cout << FailureOf(refused).reason << '\n';
        return 0;
    }
    std::cerr << file << " is not refused\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 2 && args[0] == "make") {
            return Make(args[1]);
        }
        if (args.size() >= 3 && args[0] == "edit") {
            return Edit(args[1], args[2], {args.begin() + 3, args.end()});
        }
        if (args.size() == 2 && args[0] == "finding") {
            return Finding(args[1]);
        }
    } catch (const std::exception& error) {
        std::cerr << "tessaril-desktop-twin: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "usage: tessaril-desktop-twin make <folder> | edit <state> <out> <step>... | "
                 "finding <file>\n";
    return 2;
}
