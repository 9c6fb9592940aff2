// The zlib streams of the compressed containers (gzip for Snes9x, zlib
// streams in RZIP chunks), through the system's zlib: bounded output, every
// failure a refusal that says what was wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tessaril::containers {

// The level every emulator here compresses at (zlib's default).
inline constexpr int kZlibLevel = 6;

enum class Framing { Zlib, Gzip };

// Inflates the one complete stream at the start of in and appends what it
// holds to out. Returns how many bytes of in the stream took. Throws Refused,
// naming `what`, for damaged or truncated data, or when the stream would
// add more than maxOut bytes. sizeHint (0: none) only sizes the buffer.
std::size_t InflateStream(std::span<const std::uint8_t> in, Framing framing,
                          std::vector<std::uint8_t>& out, std::size_t maxOut, std::size_t sizeHint,
                          std::string_view what);

// Deflates data as one complete stream at kZlibLevel and appends it to out.
void DeflateStream(std::span<const std::uint8_t> data, Framing framing,
                   std::vector<std::uint8_t>& out);

}  // namespace tessaril::containers
