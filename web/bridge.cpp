// The page's way into the core: bytes in, facts out, bytes back. A plain C
// interface (no embind) so the page runs under a content security policy
// that allows no eval. Every answer is a JSON text the page parses; it stays
// valid until the next call. Texts cross as UTF-8; a name is Latin-1 in the
// core (one byte per character) and converted here.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/containers/container.h"
#include "state/containers/recognise.h"
#include "state/containers/regions.h"
#include "state/containers/zlib_codec.h"
#include "state/edit_document.h"
#include "state/field_rules.h"
#include "state/state_image.h"
#include "state/state_kind.h"
#include "web/finding_json.h"
#include "web/json_text.h"

namespace {

using tessaril::EditDocument;
using tessaril::FieldRule;
using tessaril::RuleKind;
using tessaril::web::Json;

struct Page {
    std::optional<tessaril::containers::Unwrapped> state;
    std::optional<tessaril::containers::Unwrapped> pending;  // read, not yet taken
    EditDocument document;
    std::vector<std::uint8_t> saved;
    std::string answer;
};

Page& page() {
    static Page instance;
    return instance;
}

const char* Answer(std::string text) {
    page().answer = std::move(text);
    return page().answer.c_str();
}

// What a box shows, as the page's text.
std::string ToPage(const FieldRule& rule, const std::string& text) {
    return rule.kind == RuleKind::Name ? tessaril::web::Latin1ToUtf8(text) : text;
}

const char* kKinds[] = {"numeric", "experience", "name", "class", "money"};

// Whether a rule brought the typed value into range, as the page reads it.
const char* CorrectedName(tessaril::FieldText::Corrected corrected) {
    switch (corrected) {
        case tessaril::FieldText::Corrected::ToMost:
            return "most";
        case tessaril::FieldText::Corrected::ToLeast:
            return "least";
        case tessaril::FieldText::Corrected::No:
            break;
    }
    return "";
}

// What kind of state was read, as facts for web/words.js to word.
void AddKind(Json& json, const tessaril::StateKind& kind) {
    json.BeginObject("kind");
    json.Field("family", tessaril::FamilyName(kind.family));
    json.BeginArray("layers");
    for (const tessaril::StateLayer layer : kind.layers) {
        json.Item(tessaril::LayerName(layer));
    }
    json.EndArray();
    json.Field("core", tessaril::CoreName(kind.core));
    json.Field("profile", kind.profile);
    json.Field("version", kind.version);
    json.EndObject();
}

// The document's state the page shows beside every answer.
void AddDocument(Json& json) {
    const EditDocument& document = page().document;
    json.Field("unsaved", document.unsaved());
    json.Field("canUndo", document.canUndo());
    json.Field("canRedo", document.canRedo());
    json.Field("money", document.moneyText());
}

const char* Failed(std::string_view kind, std::string_view reason) {
    Json json;
    json.Field("ok", false);
    json.Field("failure", kind);
    json.Field("reason", reason);
    return Answer(json.Done());
}

// A file that is no state the editor can edit: what was found, as facts.
const char* RefusedAnswer(const tessaril::Finding& finding) {
    Json json;
    json.Field("ok", false);
    json.Field("failure", "refused");
    tessaril::web::AddFinding(json, finding);
    return Answer(json.Done());
}

// zlib failing at the core's own work: which, and zlib's words, if any.
const char* ZlibFailed(const tessaril::containers::ZlibError& error) {
    Json json;
    json.Field("ok", false);
    json.Field("failure", "zlib");
    json.Field("zlib", tessaril::ZlibFailureName(error.failure()));
    json.Field("reason", error.zlib());
    return Answer(json.Done());
}

// Runs work, turning what the core throws into a failure the page words.
template <typename Work>
const char* Guarded(Work work) {
    try {
        return work();
    } catch (const tessaril::containers::Refused& refused) {
        return RefusedAnswer(refused.finding());
    } catch (const tessaril::containers::ZlibError& error) {
        return ZlibFailed(error);
    } catch (const std::bad_alloc&) {
        return Failed("memory", "");
    } catch (const std::exception& error) {
        return Failed("other", error.what());
    }
}

const FieldRule* RuleNamed(const char* control) {
    return control == nullptr ? nullptr : tessaril::RuleOf(control);
}

}  // namespace

extern "C" {

// The field rules and the classes, in showing order: what the page builds its
// boxes from.
const char* tessaril_fields() {
    Json json;
    json.BeginArray("fields");
    for (const FieldRule& rule : tessaril::kFieldRules) {
        json.BeginObject();
        json.Field("control", rule.control);
        json.Field("kind", kKinds[static_cast<int>(rule.kind)]);
        json.Field("maximum", static_cast<std::int64_t>(rule.maximum));
        json.EndObject();
    }
    json.EndArray();
    json.BeginArray("classes");
    for (const std::string_view entry : tessaril::kClassEntries) {
        json.Item(entry);
    }
    json.EndArray();
    json.Field("nameLength", static_cast<std::int64_t>(tessaril::kNameLength));
    json.Field("maxStateBytes", static_cast<std::int64_t>(tessaril::containers::kMaxStateBytes));
    return Answer(json.Done());
}

// Whether a file of size bytes is one the editor reads, or is refused
// unread, with the finding.
const char* tessaril_too_large(double size) {
    if (size <= static_cast<double>(tessaril::containers::kMaxStateBytes)) {
        Json json;
        json.Field("ok", true);
        return Answer(json.Done());
    }
    return RefusedAnswer(tessaril::containers::TooLargeFinding(static_cast<std::uint64_t>(size)));
}

// Reads a state's bytes (the page's buffer, size bytes) and says what it is,
// or what was found instead; the open state stays as it is until the page
// takes the new one (after asking about unsaved edits, say).
const char* tessaril_open(const std::uint8_t* bytes, std::size_t size) {
    page().pending.reset();
    return Guarded([&] {
        if (size > tessaril::containers::kMaxStateBytes) {
            return RefusedAnswer(tessaril::containers::TooLargeFinding(size));
        }
        page().pending =
            tessaril::containers::Unwrap(std::vector<std::uint8_t>(bytes, bytes + size));
        Json json;
        json.Field("ok", true);
        AddKind(json, page().pending->kind);
        return Answer(json.Done());
    });
}

// The state read last becomes the open one: its party in the document,
// nothing edited. Or, with take == 0, it is forgotten.
const char* tessaril_take(int take) {
    return Guarded([&] {
        Page& p = page();
        if (take == 0 || !p.pending) {
            p.pending.reset();
            return Failed("other", "nothing was read");
        }
        p.document.Reset(tessaril::ImageFromRegions(
            tessaril::containers::ReadRegions(p.pending->plain, p.pending->wramOffset)));
        p.state = std::move(p.pending);
        p.pending.reset();
        p.saved.clear();
        Json json;
        json.Field("ok", true);
        AddKind(json, p.state->kind);
        AddDocument(json);
        return Answer(json.Done());
    });
}

// The boxes of the character in slot (0..2) as showing it fills them.
const char* tessaril_show(int slot) {
    return Guarded([&] {
        if (!page().state || slot < 0 || slot >= static_cast<int>(tessaril::kSlotCount)) {
            return Failed("other", "no such player");
        }
        Json json;
        json.Field("ok", true);
        json.BeginArray("fields");
        for (const tessaril::ShownField& field :
             page().document.Show(static_cast<std::size_t>(slot))) {
            json.BeginObject();
            json.Field("control", field.rule->control);
            json.Field("text", ToPage(*field.rule, field.text));
            json.EndObject();
        }
        json.EndArray();
        AddDocument(json);
        return Answer(json.Done());
    });
}

// The player typed text into the box named control with slot shown.
const char* tessaril_type(int slot, const char* control, const char* text) {
    return Guarded([&] {
        const FieldRule* rule = RuleNamed(control);
        if (!page().state || rule == nullptr || rule->kind == RuleKind::Class || slot < 0 ||
            slot >= static_cast<int>(tessaril::kSlotCount) || text == nullptr) {
            return Failed("other", "no such box");
        }
        std::string typed = text;
        if (rule->kind == RuleKind::Name) {
            const std::optional<std::string> latin1 = tessaril::web::Utf8ToLatin1(typed);
            if (!latin1) {
                return Failed("notLatin1", "");
            }
            typed = *latin1;
        }
        const tessaril::FieldText result =
            page().document.Type(static_cast<std::size_t>(slot), *rule, typed);
        Json json;
        json.Field("ok", true);
        json.Field("text", ToPage(*rule, result.text));
        json.Field("corrected", CorrectedName(result.corrected));
        AddDocument(json);
        return Answer(json.Done());
    });
}

const char* tessaril_choose_class(int slot, int entry) {
    return Guarded([&] {
        if (!page().state || slot < 0 || slot >= static_cast<int>(tessaril::kSlotCount) ||
            entry < 0 || entry >= static_cast<int>(tessaril::kClassEntries.size())) {
            return Failed("other", "no such class");
        }
        page().document.ChooseClass(static_cast<std::size_t>(slot), entry);
        Json json;
        json.Field("ok", true);
        AddDocument(json);
        return Answer(json.Done());
    });
}

// The keystrokes that follow start a step of their own.
void tessaril_end_step() {
    page().document.EndStep();
}

// Undoes (back != 0) or redoes the last step: which field it changed and what
// its box shows now, or no "changed" when there was nothing to do.
const char* tessaril_undo(int back) {
    return Guarded([&] {
        Json json;
        json.Field("ok", true);
        const std::optional<tessaril::ChangedBack> changed =
            back != 0 ? page().document.Undo() : page().document.Redo();
        if (changed) {
            json.BeginObject("changed");
            json.Field("slot", static_cast<std::int64_t>(changed->slot));
            json.Field("control", changed->rule->control);
            json.Field("text", ToPage(*changed->rule, changed->text));
            json.Field("undone", changed->undone);
            json.EndObject();
        }
        AddDocument(json);
        return Answer(json.Done());
    });
}

// The state with the player's edits, wrapped as it came: its size in the
// answer, its bytes at tessaril_saved_bytes() until the next save or open.
// The page gives them to the player; from then on they are what the state
// is known to hold.
const char* tessaril_save() {
    return Guarded([&] {
        Page& p = page();
        if (!p.state) {
            return Failed("other", "no state is open");
        }
        const EditDocument::Snapshot snapshot = p.document.TakeSnapshot();
        if (snapshot.edits.money > 0xFFFFFF) {
            p.document.NotSaved(snapshot, tessaril::Failure::Written::Nothing);
            return Failed("money", std::to_string(snapshot.edits.money));
        }
        const tessaril::RegionBytes regions =
            tessaril::RegionsFromImage(snapshot.edits.image, snapshot.edits.money);
        tessaril::containers::Unwrapped patched = *p.state;
        tessaril::containers::WriteRegions(patched.plain, patched.wramOffset, regions);
        try {
            p.saved = tessaril::containers::Rewrap(patched);
        } catch (...) {
            p.document.NotSaved(snapshot, tessaril::Failure::Written::Nothing);
            throw;
        }
        p.state = std::move(patched);
        p.document.Saved(snapshot, tessaril::ImageFromRegions(regions));
        Json json;
        json.Field("ok", true);
        json.Field("size", static_cast<std::int64_t>(p.saved.size()));
        AddDocument(json);
        return Answer(json.Done());
    });
}

const std::uint8_t* tessaril_saved_bytes() {
    return page().saved.data();
}

}  // extern "C"
