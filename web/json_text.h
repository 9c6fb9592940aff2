// What the bridge hands the page: a JSON object written field by field, and
// the conversions between the page's UTF-8 and a name's Latin-1.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace tessaril::web {

// One byte per character, each as its UTF-8 sequence.
inline std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size() * 2);
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return out;
}

// The Latin-1 bytes of utf8, or nothing when it holds a character beyond
// U+00FF or is not UTF-8 at all.
inline std::optional<std::string> Utf8ToLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            out.push_back(static_cast<char>(byte));
            continue;
        }
        // Only the two-byte sequences C2 80 .. C3 BF stand for U+0080..U+00FF.
        if ((byte != 0xC2 && byte != 0xC3) || i + 1 >= utf8.size()) {
            return std::nullopt;
        }
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F)));
        ++i;
    }
    return out;
}

class Json {
public:
    Json() { text_.push_back('{'); }

    void Field(std::string_view name, std::string_view value) {
        Key(name);
        Quoted(value);
    }
    void Field(std::string_view name, const char* value) { Field(name, std::string_view(value)); }
    void Field(std::string_view name, bool value) {
        Key(name);
        text_ += value ? "true" : "false";
    }
    void Field(std::string_view name, std::int64_t value) {
        Key(name);
        text_ += std::to_string(value);
    }
    void BeginArray(std::string_view name) {
        Key(name);
        text_.push_back('[');
        first_ = true;
    }
    void EndArray() {
        text_.push_back(']');
        first_ = false;
    }
    // An object as the next item of an array, or as a field when named.
    void BeginObject(std::string_view name = {}) {
        if (name.empty()) {
            Separate();
        } else {
            Key(name);
        }
        text_.push_back('{');
        first_ = true;
    }
    void EndObject() {
        text_.push_back('}');
        first_ = false;
    }
    void Item(std::string_view value) {
        Separate();
        Quoted(value);
    }
    void Item(std::int64_t value) {
        Separate();
        text_ += std::to_string(value);
    }
    std::string Done() {
        text_.push_back('}');
        return std::move(text_);
    }

private:
    void Separate() {
        if (!first_) {
            text_.push_back(',');
        }
        first_ = false;
    }
    void Key(std::string_view name) {
        Separate();
        Quoted(name);
        text_.push_back(':');
    }
    // UTF-8 passes through; quotes, backslashes and control characters are
    // escaped. Bytes that are not UTF-8 never reach here: names are converted
    // from Latin-1 first.
    void Quoted(std::string_view value) {
        text_.push_back('"');
        for (const char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                text_.push_back('\\');
                text_.push_back(c);
            } else if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                text_ += escaped;
            } else {
                text_.push_back(c);
            }
        }
        text_.push_back('"');
    }

    std::string text_;
    bool first_ = true;
};

}  // namespace tessaril::web
