// The emulator as judge of a saved state: the real RetroArch, with each of
// the three bsnes-mercury cores, runs the test ROM and writes a state of it
// (SAVE_STATE); the editor edits the party in that state through the open
// state and saves it; RetroArch loads it back (LOAD_STATE), and the game's
// work RAM (READ_CORE_RAM) holds the edits and is otherwise as it was.
// With RetroArch's compression on and off, for a cartridge with and without
// SRAM, which moves the work RAM in the state.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "container_fixture.h"
#include "live/live_protocol.h"
#include "open_state_fixture.h"
#include "real_retroarch.h"
#include "state/open_state.h"
#include "state_fixture.h"

using namespace tessaril;

namespace {

namespace fs = std::filesystem;
using e2e::Bytes;
using e2e::RawCommands;

// RetroArch 1.14 saves and loads a state only for a core it finds in its
// core list, which needs the cores' info files (libretro-core-info).
constexpr char kCoreInfo[] = "/usr/share/libretro/info";

struct Case {
    const char* profile;  // as the core's name and the state's kind say it
    bool compression;     // RetroArch's savestate_file_compression
    bool sram;            // the ROM's cartridge has 8 KiB of SRAM
};

std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.profile) + (info.param.compression ? "_Rzip" : "_Raw") +
           (info.param.sram ? "_Sram" : "_NoSram");
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.profile << (c.compression ? ", compressed" : ", uncompressed")
         << (c.sram ? ", 8 KiB SRAM" : ", no SRAM");
}

bool IsRzip(const Bytes& file) {
    const std::string_view magic = "#RZIPv";
    return file.size() >= magic.size() &&
           std::equal(magic.begin(), magic.end(), file.begin(),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

// A state RetroArch has finished writing: whole, and its RASTATE ends with
// the END block, which RetroArch writes last.
bool Written(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return false;
    }
    try {
        const Bytes file = fixture::ReadFile(path);
        const Bytes plain = IsRzip(file) ? fixture::Unrzip(file) : file;
        const std::string_view end("END \0\0\0\0", 8);
        return plain.size() >= 16 &&
               std::equal(end.begin(), end.end(), plain.end() - 8,
                          [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
    } catch (const std::exception&) {
        return false;  // cut short: not yet whole
    }
}

class RetroArchLoadBack : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        const Case& c = GetParam();
        const QString coreName =
            QStringLiteral("bsnes_mercury_") + QString::fromLatin1(c.profile).toLower();
        core_ = e2e::LibretroCore(coreName);
        if (QStandardPaths::findExecutable(QStringLiteral("retroarch")).isEmpty() ||
            core_.isEmpty() ||
            !QFileInfo::exists(QStringLiteral("%1/%2_libretro.info").arg(kCoreInfo, coreName))) {
            GTEST_SKIP() << "RetroArch, its " << coreName.toStdString()
                         << " core or libretro-core-info is not installed (scripts/test installs "
                            "them)";
        }
        const QDir home(QString::fromStdString(dir_.path().string()));
        party_ = live::RegionsFromImage(e2e::KnownParty(), e2e::kKnownMoney);
        const QString rom = home.filePath(QStringLiteral("tessaril-load-back.sfc"));
        fixture::WriteFile(rom.toStdString(), e2e::BuildTestRom(party_, c.sram));

        retroarch_ = std::make_unique<e2e::RealRetroArch>(home);
        const QString config =
            QStringLiteral(
                "libretro_directory = \"%1\"\n"
                "libretro_info_path = \"%2\"\n"
                // Else it writes a cache into the system's info folder.
                "core_info_cache_enable = \"false\"\n"
                "savestate_file_compression = \"%3\"\n"
                "savestate_thumbnail_enable = \"false\"\n"
                "sort_savestates_enable = \"false\"\n"
                "sort_savestates_by_content_enable = \"false\"\n")
                .arg(QFileInfo(core_).absolutePath(), QString::fromLatin1(kCoreInfo),
                     c.compression ? QStringLiteral("true") : QStringLiteral("false"));
        const std::string started = retroarch_->Start(core_, rom, config);
        ASSERT_EQ(started, "");
        const std::string up = retroarch_->WaitUntilPlaying([this](RawCommands& raw) {
            return raw.Read(0x2C00, 0x2C00 + kNamesSize) == party_[0];
        });
        ASSERT_EQ(up, "");
        state_ = fs::path(retroarch_->saves().toStdString()) / "tessaril-load-back.state";
    }

    // Waits until done() holds, looking again after each short pause; the
    // deadline only bounds a failure.
    bool WaitFor(const std::function<bool()>& done) {
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && retroarch_->running()) {
            if (done()) {
                return true;
            }
            retroarch_->Pause(50);
        }
        return done();
    }

    fixture::TempDir dir_;
    QString core_;
    live::RegionBytes party_;
    std::unique_ptr<e2e::RealRetroArch> retroarch_;  // quits before dir_ goes
    fs::path state_;
};

TEST_P(RetroArchLoadBack, AnEditedStateLoadsBackWithTheEditsAndNothingElseChanged) {
    const Case& c = GetParam();
    RawCommands raw(retroarch_->port());
    const Bytes before = raw.Read(0, kWramSize);
    ASSERT_EQ(before.size(), kWramSize);

    raw.Tell("SAVE_STATE");
    ASSERT_TRUE(WaitFor([this] { return Written(state_); }))
        << "RetroArch wrote no state at " << state_ << "\n"
        << retroarch_->Report();
    EXPECT_EQ(IsRzip(fixture::ReadFile(state_)), c.compression);

    BackedUpFiles backedUp;
    const auto state = OpenFile::Load(state_, backedUp);
    // Which containers wrap it is RetroArch's version's choice.
    const StateKind kind = state->kind();
    EXPECT_EQ(kind.family, StateKind::Family::RetroArch);
    EXPECT_EQ(kind.core, StateKind::Core::BsnesMercury);
    EXPECT_EQ(kind.profile, c.profile);
    ASSERT_EQ(state->image(), live::ImageFromRegions(party_));

    Edits edits{state->image(), 4321, {}};
    edits.image.names[1] = NameFieldFromText("Zed");
    edits.image.records[2].Set(Field::Level, 42);
    edits.image.records[0].Set(Field::HPMax, 777);
    edits.edited.MarkName(1);
    edits.edited.MarkField(2, Field::Level);
    edits.edited.MarkField(0, Field::HPMax);
    edits.edited.MarkMoney();
    ASSERT_TRUE(state->Save(edits, fixture::NoQuestions()).saved());
    EXPECT_EQ(IsRzip(fixture::ReadFile(state_)), c.compression) << "saved wrapped as it came";

    // What the game must hold once the state is loaded: the work RAM as it
    // was, with the edited regions.
    const live::RegionBytes regions = live::RegionsFromImage(edits.image, edits.money);
    Bytes expected = before;
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        std::copy(regions[r].begin(), regions[r].end(),
                  expected.begin() + static_cast<std::ptrdiff_t>(kRegions[r].wramOffset));
    }
    ASSERT_NE(expected, before);

    raw.Tell("LOAD_STATE");
    const Bytes money(regions[1].begin(), regions[1].end());
    ASSERT_TRUE(WaitFor([&] { return raw.Read(0x2C24, 0x2C24 + kMoneySize) == money; }))
        << "the edited money never showed in the game\n"
        << retroarch_->Report();
    const Bytes after = raw.Read(0, kWramSize);
    ASSERT_EQ(after.size(), kWramSize);
    std::vector<std::string> wrong;
    for (std::uint32_t address = 0; address < kWramSize; ++address) {
        if (after[address] != expected[address] && wrong.size() < 20) {
            const PlaceInParty place = PlaceOf(address);
            const std::string name = place.kind == PlaceInParty::Kind::Field
                                         ? "player " + std::to_string(place.slot + 1) + " " +
                                               std::string(LayoutOf(place.field).name)
                                         : "";
            wrong.push_back(std::to_string(address) + (name.empty() ? "" : " (" + name + ")") +
                            ": " + std::to_string(after[address]) + ", not " +
                            std::to_string(expected[address]));
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

INSTANTIATE_TEST_SUITE_P(
    EachProfile, RetroArchLoadBack,
    ::testing::Values(Case{"Performance", true, true}, Case{"Performance", false, false},
                      Case{"Balanced", true, false}, Case{"Balanced", false, true},
                      Case{"Accuracy", true, true}, Case{"Accuracy", false, false}),
    NameOf);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
