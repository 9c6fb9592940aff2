// A finding as the page reads it: its kind's name, the layer it was made in,
// and every fact, for web/words.js to word. The numbers cross as decimal
// text, since a JavaScript number holds no more than 53 bits exactly; the
// bytes as numbers.
#pragma once

#include <cstdint>
#include <string>

#include "state/finding.h"
#include "web/json_text.h"

namespace tessaril::web {

inline void AddFinding(Json& json, const Finding& finding) {
    json.BeginObject("finding");
    json.Field("kind", FindingName(finding.kind));
    json.Field("in", FoundInName(finding.in));
    json.Field("value", std::to_string(finding.value));
    json.Field("expected", std::to_string(finding.expected));
    json.Field("at", std::to_string(finding.at));
    json.Field("chunk", std::to_string(finding.chunk));
    json.BeginArray("bytes");
    for (const std::uint8_t b : finding.bytes) {
        json.Item(static_cast<std::int64_t>(b));
    }
    json.EndArray();
    json.Field("zlib", finding.zlib);
    json.EndObject();
}

}  // namespace tessaril::web
