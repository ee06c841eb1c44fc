// Reading a waveform file's header (see wave_header.h). All fields are little-endian.
#include "platform/wave_header.h"

#include <cstring>

namespace qv {

namespace {

// Walks a RIFF file's chunks to find its format and data length, from which WaveDurationMs gets
// the playing time. Le32 and Le16 build each field byte by byte, so alignment and host byte order
// do not matter. The walk ends at the first data chunk.
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

bool ReadWaveHeader(const std::uint8_t* bytes, std::size_t size, WaveInfo& out) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return false;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= size) {
        const std::uint8_t* chunk = bytes + pos;
        const std::uint32_t length = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The reads below reach chunk + 23, so 16 bytes of format must lie inside the buffer.
            if (length < 16 || pos + 8 + 16 > size) return false;
            out.channels = Le16(chunk + 10);
            out.sampleRate = Le32(chunk + 12);
            out.byteRate = Le32(chunk + 16);
            out.bitsPerSample = Le16(chunk + 22);
            haveFormat = out.channels != 0 && out.byteRate != 0;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The stated length is taken as it is; the samples themselves need not be in the
            // buffer.
            out.dataBytes = length;
            return haveFormat;
        }
        pos += 8 + static_cast<std::size_t>(length) + (length & 1);  // chunks are padded to even sizes
    }
    return false;
}

std::uint64_t WaveDurationMs(const WaveInfo& info) {
    // Widened before multiplying: 176400 bytes at 88200 per second give 2000 ms.
    return info.byteRate == 0 ? 0 : static_cast<std::uint64_t>(info.dataBytes) * 1000 / info.byteRate;
}

}  // namespace qv
