#include "state_builder.h"

#include <QFile>
#include <random>
#include <stdexcept>

#include "convert/name_text.h"

namespace tessaril::testing {

StateImage RandomImage(std::uint32_t seed) {
    std::mt19937 random(seed);
    StateImage image;
    for (auto& name : image.names) {
        for (auto& byte : name) {
            byte = static_cast<std::uint8_t>(random());
        }
    }
    for (auto& record : image.records) {
        for (auto& byte : record.bytes) {
            byte = static_cast<std::uint8_t>(random());
        }
    }
    return image;
}

void WriteStateFile(const QString& path, const StateImage& image, std::uint32_t money,
                    std::uint32_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    const std::string header = std::string("ZSNES Save State File V143") + "\x1A\x8F";
    bytes.replace(0, header.size(), header);
    auto put = [&](std::uint32_t offset, const std::uint8_t* data, std::size_t count) {
        for (std::size_t i = 0; i < count && offset + i < size; ++i) {
            bytes[offset + i] = static_cast<char>(data[i]);
        }
    };
    for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
        put(kNamesOffset + slot * 12, image.names[slot].data(), 12);
        put(kRecordsOffset + slot * kRecordSize, image.records[slot].bytes.data(), kRecordSize);
    }
    const std::uint8_t moneyBytes[3] = {static_cast<std::uint8_t>(money & 0xFF),
                                        static_cast<std::uint8_t>((money >> 8) & 0xFF),
                                        static_cast<std::uint8_t>((money >> 16) & 0xFF)};
    put(kMoneyOffset, moneyBytes, 3);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        throw std::runtime_error("cannot write test state " + path.toStdString());
    }
}

std::string ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    return file.readAll().toStdString();
}

StateImage CanonicalImage() {
    StateImage image = RandomImage(42);
    for (CharRecord& record : image.records) {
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
    image.records[1].Set(Field::Str, 21);
    image.records[2].Set(Field::Str, 31);
    return image;
}

void SetFields(CharRecord& record, std::initializer_list<std::pair<Field, std::int32_t>> values) {
    for (const auto& [field, value] : values) {
        record.Set(field, value);
    }
}

}  // namespace tessaril::testing
