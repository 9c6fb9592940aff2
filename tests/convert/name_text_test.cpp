#include "convert/name_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaril {
namespace {

using namespace std::string_literals;

NameField Field(const std::vector<int>& bytes) {
    NameField field{};
    for (std::size_t i = 0; i < field.size(); ++i) {
        field[i] = static_cast<std::uint8_t>(bytes.at(i));
    }
    return field;
}

std::string_view Chars(const NameField& field) {
    return {reinterpret_cast<const char*>(field.data()), field.size()};
}

// What the name box shows: it holds no zero character, so the text ends
// before the first one.
std::string Shown(const NameField& field) {
    const std::string name = NameFromState(Chars(field));
    return name.substr(0, name.find('\0'));
}

// The 12 bytes the game expects for names of each length.
TEST(NameFieldTest, NamesOfEachLengthWriteTheGamesBytes) {
    const std::vector<std::pair<std::string, NameField>> cases = {
        {"ABCDEF", Field({0x41, 0, 0x42, 0, 0x43, 0, 0x44, 0, 0x45, 0, 0x46, 0})},
        {"ABCDE", Field({0x41, 0, 0x42, 0, 0x43, 0, 0x44, 0, 0x45, 0, 0, 0x20})},
        {"ABCD", Field({0x41, 0, 0x42, 0, 0x43, 0, 0x44, 0, 0, 0, 0x20, 0x20})},
        {"ABC", Field({0x41, 0, 0x42, 0, 0x43, 0, 0, 0, 0, 0x20, 0x20, 0x20})},
        {"AB", Field({0x41, 0, 0x42, 0, 0, 0, 0, 0, 0x20, 0x20, 0x20, 0x20})},
        {"A", Field({0x41, 0, 0, 0, 0, 0, 0, 0x20, 0x20, 0x20, 0x20, 0x20})},
        {"", Field({0, 0, 0, 0, 0, 0, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20})},
        // only six characters can be typed; a longer text keeps its first six
        {"ABCDEFGH", Field({0x41, 0, 0x42, 0, 0x43, 0, 0x44, 0, 0x45, 0, 0x46, 0})},
        // bytes above 0x7F are characters like any other
        {"\xC4\xFF\x80", Field({0xC4, 0, 0xFF, 0, 0x80, 0, 0, 0, 0, 0x20, 0x20, 0x20})},
    };
    for (const auto& [name, field] : cases) {
        EXPECT_EQ(NameFieldFromText(name), field) << "name \"" << name << "\"";
        EXPECT_EQ(NameToState(name).size(), 6 + std::min<std::size_t>(name.size(), 6));
    }
}

TEST(NameFieldTest, StoredFieldsShowTheRunBeforeTheFirstZero) {
    const std::vector<std::pair<NameField, std::string>> cases = {
        {Field({0x41, 0, 0x42, 0, 0x43, 0, 0, 0, 0, 0, 0, 0}), "ABC"},
        {Field({0x41, 0, 0x42, 0, 0x43, 0, 0, 0, 0, 0x20, 0x20, 0x20}), "ABC"},
        {Field({0x41, 0, 0x42, 0, 0x43, 0, 0x44, 0, 0x45, 0, 0, 0x20}), "ABCDE"},
        {Field({0, 0, 0x42, 0, 0x43, 0, 0x44, 0, 0x45, 0, 0x46, 0}), ""},
        // second bytes are ignored
        {Field({0x41, 0xFF, 0x42, 0xFF, 0x43, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF}), "ABC"},
        // no zero among the six: all six, spaces included
        {Field({0x41, 0, 0x20, 0, 0x42, 0, 0x20, 0, 0x43, 0x43, 0x44, 0x44}), "A B CD"},
        {Field({0xE9, 0x01, 0x80, 0x02, 0xFF, 0x03, 0x7F, 0, 0x01, 0, 0x1F, 0}),
         "\xE9\x80\xFF\x7F\x01\x1F"},
    };
    for (const auto& [field, shown] : cases) {
        EXPECT_EQ(Shown(field), shown);
    }
}

TEST(NameFieldTest, ReadingKeepsZerosAndTakesEverySecondCharacter) {
    EXPECT_EQ(NameFromState("A\0B\0C\0\0\0\0\0\0\0"s), "ABC\0\0\0"s);
    EXPECT_EQ(NameFromState("A\xFF"
                            "B\xFF"
                            "C\xFF\0\xFF\0\xFF\0\xFF"s),
              "ABC\0\0\0"s);
    EXPECT_EQ(NameToState("AB"), "A\0B\0\0\0\0\0"s);
}

// Showing a field the game wrote and storing what is shown gives back the
// same 12 bytes, for every byte value a character can have.
TEST(NameFieldTest, EveryCharacterByteSurvivesShowingAndStoring) {
    for (int b = 1; b <= 0xFF; ++b) {
        const std::string name(6, static_cast<char>(b));
        const NameField field = NameFieldFromText(name);
        ASSERT_EQ(field[0], b);
        ASSERT_EQ(field[10], b);
        ASSERT_EQ(field[11], 0);
        ASSERT_EQ(Shown(field), name);
        ASSERT_EQ(NameFieldFromText(Shown(field)), field);
    }
}

}  // namespace
}  // namespace tessaril
