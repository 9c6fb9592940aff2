// Small builders for every container the editor reads, made here from the
// formats' own descriptions (and zlib directly), not with the code under
// test: ZSNES states of each layout, Snes9x snapshots, gzip, RZIP, RASTATE.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "state/containers/container.h"
#include "state/finding.h"
#include "state/state_kind.h"
#include "state_fixture.h"

namespace tessaril::fixture {

struct ZsnesLayout {
    int version = 143;  // 6 or 143
    bool sound = true;
    std::uint32_t sram = 8 << 10;  // V143 only
    bool thumbnail = false;
    std::uint8_t versionByte = 0;  // 0: the usual one (0x3C for V0.6, 0x8F for V143)
};

// An original-layout ZSNES state of a game without chips: random bytes in
// the layout's size, the header, and wram at 0xC13.
Bytes ZsnesState(const ZsnesLayout& layout, const Bytes& wram, std::uint32_t seed = 1);

struct SnapshotLayout {
    bool oldMagic = false;      // "#!snes9x:" (before Snes9x 1.52) instead of "#!s9xsnp:"
    bool dashedVram = false;    // the VRA block's length written as "------" and 32 bits
    std::uint32_t padding = 0;  // zero bytes after the last block
};

// A Snes9x snapshot: NAM, CPU, REG, PPU, DMA, VRA, RAM (wram), SRA, FIL,
// SND, CTL, TIM, then a block Snes9x does not define, all but RAM random.
Bytes Snapshot(const Bytes& wram, const SnapshotLayout& layout = {}, std::uint32_t seed = 2);

// A snapshot block: name, ':', six-digit length, ':', data.
Bytes Block(std::string_view name, const Bytes& data);

// A gzip file of content, as zlib writes it at the given level.
Bytes Gzip(const Bytes& content, int level = 9);
// One zlib stream of content.
Bytes Zlib(const Bytes& content, int level = 6);
// An RZIP version 1 file: 20-byte header, then a 32-bit length and a zlib
// stream per chunk.
Bytes Rzip(const Bytes& content, std::uint32_t chunkSize = 131072, int level = 9);

struct RastateBlock {
    std::string_view id;  // four characters
    Bytes payload;
    std::uint8_t pad = 0;  // the padding bytes' value (RetroArch writes zeros)
};
// "RASTATE\x01", the blocks, each padded to eight bytes, then "END ".
Bytes Rastate(const std::vector<RastateBlock>& blocks);

struct BsnesMercuryLayout {
    std::string_view profile = "Performance";  // "Performance", "Balanced" or "Accuracy"
    std::uint32_t sram = 8 << 10;              // the cartridge's SRAM
    std::uint32_t version = 27;                // the serializer version after "BST1"
};
// The core's state of RetroArch's bsnes-mercury cores: "BST1", the version,
// a ROM hash, a zero description and the profile (600 bytes), the SRAM, the
// system state, wram at 600 + SRAM + 10,315, the rest up to the profile's
// size; all but the header and wram random.
Bytes BsnesMercury(const Bytes& wram, const BsnesMercuryLayout& layout = {},
                   std::uint32_t seed = 4);

// bytes cut to their first keep; bytes with with written over them at at.
Bytes Cut(Bytes bytes, std::size_t keep);
Bytes Patched(Bytes bytes, std::size_t at, std::string_view with);

// The content of a gzip file, and of an RZIP version 1 file (well-formed
// input only: these read what the tests wrote or the editor saved; a file
// cut short throws std::exception).
Bytes Gunzip(const Bytes& file);
Bytes Unrzip(const Bytes& file);

// 128 KiB of seeded random work RAM.
Bytes Wram(std::uint32_t seed);

// One container around a work RAM, as a file.
struct ContainerCase {
    const char* what;
    Bytes file;
    Bytes plain;     // what the file holds with its compression taken off
    StateKind kind;  // what the editor finds it to be
    containers::Compression compression;
};

// Every container the editor reads, around wram: ZSNES, the Snes9x
// snapshot raw, of the old magic, padded, in gzip and in RZIP, RASTATE and
// RZIP around it, and each bsnes-mercury profile in each wrapping.
std::vector<ContainerCase> EveryContainer(const Bytes& wram);

}  // namespace tessaril::fixture

namespace tessaril {

// A finding as a test failure shows it: its kind's name and the facts it
// sets.
void PrintTo(const Finding& finding, std::ostream* out);
// A state's kind as a test failure shows it: "retroarch RZIP RASTATE".
void PrintTo(const StateKind& kind, std::ostream* out);

}  // namespace tessaril
