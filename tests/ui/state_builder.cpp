#include "state_builder.h"

#include <QFile>
#include <random>
#include <stdexcept>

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

void SetFields(CharRecord& record, std::initializer_list<std::pair<Field, std::int32_t>> values) {
    for (const auto& [field, value] : values) {
        record.Set(field, value);
    }
}

}  // namespace tessaril::testing
