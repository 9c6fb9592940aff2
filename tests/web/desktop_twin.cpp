// What the desktop does with the same state and the same edits as the page,
// for the browser tests to compare with byte for byte:
//
//   tessaril-desktop-twin make <folder>
//       writes one state of every container the editor reads (and files it
//       refuses), and prints a line per file: name TAB kind (or "refused")
//   tessaril-desktop-twin edit <state> <out> <step>...
//       copies state to out, opens it as the window does, shows each player,
//       runs the steps and saves out through the desktop's own save
//   tessaril-desktop-twin finding <file>
//       prints what the window says it found when a load refuses file
//   tessaril-desktop-twin findings
//       prints, a JSON line each, findings of every kind as the page gets
//       them from its core ("finding") and as the window words them
//       ("words"), for the page's words to be compared with the window's
//
// The window words numbers in its locale; the twin's is the browser's in the
// page's tests, American English.
//
// A step: type:<slot>:<control>:<text>, class:<slot>:<entry>, undo, redo.
#include <QLocale>
#include <cctype>
#include <cstdint>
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
#include "state/finding.h"
#include "state/open_state.h"
#include "state_fixture.h"
#include "ui/messages.h"
#include "web/finding_json.h"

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
        std::cout << name << '\t' << ui::StateKindText(each.kind).toStdString() << '\n';
    }
    // Files it refuses, each for what the page and the window say of it:
    // a Windows program, a text, a newer RZIP, a ZSNES header of another
    // size, a cut-short gzip state, a text in gzip and a file too large.
    fixture::Bytes program = fixture::RandomBytes(4096, 9);
    program[0] = 'M';
    program[1] = 'Z';
    const std::string text = "[Settings]\nslot=1\nname=Tessaril\n";
    const fixture::Bytes textBytes(text.begin(), text.end());
    const std::string_view zsnes = "ZSNES Save State File V143\x1A\x8F";
    fixture::Bytes odd(zsnes.begin(), zsnes.end());
    odd.resize(275301, 0x55);
    fixture::Bytes rzip = fixture::RandomBytes(1000, 10);
    const std::string_view newer = "#RZIPv\x02#";
    std::copy(newer.begin(), newer.end(), rzip.begin());
    const fixture::Bytes gzip = fixture::Gzip(fixture::Snapshot(fixture::Wram(5)));
    const std::pair<const char*, fixture::Bytes> refused[] = {
        {"not-a-state.exe", program},
        {"notes.txt", textBytes},
        {"newer-rzip.state", rzip},
        {"odd.zst", odd},
        {"cut-short.state", fixture::Bytes(gzip.begin(), gzip.begin() + 5000)},
        {"text-in-gzip.state", fixture::Gzip(textBytes)},
        {"too-large.state", {0x1F, 0x8B}},
    };
    for (const auto& [name, bytes] : refused) {
        fixture::WriteFile(folder / name, bytes);
        std::cout << name << "\trefused\n";
    }
    // Past the largest state, with no byte written beyond the first two.
    fs::resize_file(folder / "too-large.state", (std::uintmax_t{32} << 20) + 1);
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
    std::cout << ui::StateKindText(open->kind()).toStdString() << '\n';
    return 0;
}

int FindingOf(const fs::path& file) {
    BackedUpFiles run;
    try {
        OpenFile::Load(file, run);
    } catch (const UnsupportedStateError& refused) {
        std::cout << ui::FindingText(FailureOf(refused).finding).toStdString() << '\n';
        return 0;
    }
    std::cerr << file << " is not refused\n";
    return 1;
}

// Findings of every kind, in every layer, with facts that tell them apart:
// numbers past 32 bits, and bytes that are quotes, percent signs, control
// characters and bytes beyond ASCII.
std::vector<Finding> EveryFinding() {
    const Finding first{.value = 4294967296 + 1234,
                        .expected = 33554432,
                        .at = 68924,
                        .chunk = 1234,
                        .bytes = {0x4D, 0x00, '"', '%', '2', 0x7F, 'a', 0xC3},
                        .zlib = "invalid block type"};
    const Finding second{.value = 26, .expected = 27, .at = 14, .chunk = 3, .bytes = {0x00}};
    std::vector<Finding> findings;
    for (std::size_t kind = 0; kind < kFindingKindCount; ++kind) {
        for (Finding finding : {first, second}) {
            finding.kind = static_cast<FindingKind>(kind);
            findings.push_back(finding);
        }
    }
    for (const FoundIn in : {FoundIn::Gzip, FoundIn::Rzip, FoundIn::Rastate}) {
        Finding finding = first;
        finding.kind = FindingKind::TextFile;
        finding.in = in;
        findings.push_back(finding);
    }
    return findings;
}

int Findings() {
    for (const Finding& finding : EveryFinding()) {
        web::Json json;
        web::AddFinding(json, finding);
        json.Field("words", ui::FindingText(finding).toStdString());
        std::cout << json.Done() << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    try {
        if (args.size() == 2 && args[0] == "make") {
            return Make(args[1]);
        }
        if (args.size() >= 3 && args[0] == "edit") {
            return Edit(args[1], args[2], {args.begin() + 3, args.end()});
        }
        if (args.size() == 2 && args[0] == "finding") {
            return FindingOf(args[1]);
        }
        if (args.size() == 1 && args[0] == "findings") {
            return Findings();
        }
    } catch (const std::exception& error) {
        std::cerr << "tessaril-desktop-twin: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "usage: tessaril-desktop-twin make <folder> | edit <state> <out> <step>... | "
                 "finding <file> | findings\n";
    return 2;
}
