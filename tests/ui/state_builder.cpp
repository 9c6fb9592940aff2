/*
 * Builds the state files the window tests load. It starts from a seeded random image and gives
 * every shown field a fixed value, then writes names, records and money through the core fixture's
 * StateBuilder. Helpers read a file back as raw bytes and set many fields of one record at once.
 * QString paths pass through ToPath before they reach std::filesystem.
 */
#include "state_builder.h"

#include <QFile>
#include <algorithm>

#include "convert/name_text.h"

namespace tessaril::testing {

namespace {

// QFile::encodeName gives the bytes the file system uses for the name, so a non-ASCII path reaches
// std::filesystem as the same file Qt would open.
std::filesystem::path ToPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

StateImage CanonicalImage() {
    // Seed 42 keeps the random bytes the same on every run; only the fields set below are chosen.
    StateImage image = fixture::RandomImage(42);
    for (CharRecord& record : image.records) {
        // Every record gets the same values, and each maximum is paired with an equal copy; Str is
        // raised afterwards for the second and third records.
        SetFields(record, {{Field::HP, 300},       {Field::HPMax, 400},   {Field::HPMaxCopy, 400},
                           {Field::MP, 50},        {Field::MPMax, 60},    {Field::MPMaxCopy, 60},
                           {Field::Str, 10},       {Field::Agl, 11},      {Field::Vit, 12},
                           {Field::Int, 13},       {Field::Spirit, 14},   {Field::Luck, 15},
                           {Field::Level, 20},     {Field::Class, 2},     {Field::ExpHigh, 2},
                           {Field::ExpLow, 23456}, {Field::ATKL, 100},    {Field::ATKR, 90},
                           {Field::EvdRateL, 30},  {Field::EvdRateR, 31}, {Field::DefL, 80},
                           {Field::DefR, 81},      {Field::MagDefL, 70},  {Field::MagDefR, 71}});
    }
    image.names = {NameFieldFromText("Aria"), NameFieldFromText("Bram"), NameFieldFromText("Cato")};
    // Records are indexed from zero: the first keeps Str 10, the second gets 21 and the third 31.
    image.records[1].Set(Field::Str, 21);
    image.records[2].Set(Field::Str, 31);
    return image;
}

void WriteStateFile(const QString& path, const StateImage& image, std::uint32_t money) {
    WriteStateFile(ToPath(path), image, money);
}

void WriteStateFile(const std::filesystem::path& path, const StateImage& image,
                    std::uint32_t money) {
    fixture::StateBuilder state(1);
    // Slots count from 1 while names and records are indexed from 0, so slot 1 takes names[0] and
    // records[0]; both need at least kSlotCount entries.
    for (int slot = 1; slot <= static_cast<int>(kSlotCount); ++slot) {
        state.Name(slot, image.names[slot - 1]).Record(slot, image.records[slot - 1]);
    }
    // Money is set last on the same builder, just before its bytes are written.
    fixture::WriteFile(path, state.Money(money).bytes());
}

std::string ReadAll(const QString& path) {
    const fixture::Bytes bytes = fixture::ReadFile(ToPath(path));
    // The bytes come back unaltered in a std::string, so tests can compare whole files exactly.
    return std::string(bytes.begin(), bytes.end());
}

void SetFields(CharRecord& record, std::initializer_list<std::pair<Field, std::int32_t>> values) {
    // Fields are set in list order; a field named twice keeps its last value.
    for (const auto& [field, value] : values) {
        record.Set(field, value);
    }
}

}  // namespace tessaril::testing
