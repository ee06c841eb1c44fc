// Reading a waveform file (see wave_header.h). All fields are little-endian.
#include "dos/wave_header.h"

#include <algorithm>
#include <cstring>

#include "dos/dos_files.h"

namespace qv {

namespace {

std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void PutLe32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

bool ReadWaveHeader(const std::uint8_t* bytes, std::size_t size, WaveInfo& out) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= size) {
        const std::uint8_t* chunk = bytes + pos;
        const std::uint32_t length = Le32(chunk + 4);
        const std::size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || body + 16 > size) return false;
            out.formatTag = Le16(chunk + 8);
            out.channels = Le16(chunk + 10);
            out.sampleRate = Le32(chunk + 12);
            out.byteRate = Le32(chunk + 16);
            out.bitsPerSample = Le16(chunk + 22);
            haveFormat = out.channels != 0 && out.byteRate != 0;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            out.dataOffset = body;
            out.claimedBytes = length;
            out.dataBytes = static_cast<std::uint32_t>(std::min<std::size_t>(length, size - body));
            return haveFormat;
        }
        // Chunks are padded to even sizes; the sum cannot wrap (size_t holds 64 bits here).
        pos = body + static_cast<std::size_t>(length) + (length & 1u);
    }
    return false;
}

std::uint64_t WaveDurationMs(const WaveInfo& info) {
    return info.byteRate == 0 ? 0 : static_cast<std::uint64_t>(info.dataBytes) * 1000 / info.byteRate;
}

bool ReadSoundFile(DosFiles& dos, std::string_view name, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    std::uint16_t handle = 0;
    if (name.empty() || dos.Open(name, DosOpenMode::Read, handle) != DOS_OK) return false;
    std::uint8_t chunk[8192];
    std::size_t got = 0;
    bool ok = true;
    while ((ok = dos.Read(handle, chunk, sizeof chunk, got) == DOS_OK) && got > 0) {
        if (bytes.size() + got > kMaxSoundFileBytes) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    dos.Close(handle);
    return ok;
}

void TrimWaveToData(std::vector<std::uint8_t>& file, const WaveInfo& info) {
    if (info.claimedBytes == info.dataBytes || info.dataOffset < 8 || info.dataOffset > file.size()) return;
    file.resize(info.dataOffset + info.dataBytes);
    PutLe32(file.data() + info.dataOffset - 4, info.dataBytes);
    PutLe32(file.data() + 4, static_cast<std::uint32_t>(file.size() - 8));
}

}  // namespace qv
