// Fuzz target: arbitrary bytes as a waveform file. What the reader gives always lies inside the
// file, and a file trimmed to its data reads again as that same data.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dos/wave_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::WaveInfo info;
    if (!qv::ReadWaveHeader(data, size, info)) return 0;
    if (info.dataOffset > size || info.dataBytes > size - info.dataOffset ||
        info.dataBytes > info.claimedBytes)
        __builtin_trap();
    std::vector<std::uint8_t> file(data, data + size);
    qv::TrimWaveToData(file, info);
    qv::WaveInfo again;
    if (!qv::ReadWaveHeader(file.data(), file.size(), again) || again.dataBytes != info.dataBytes ||
        again.claimedBytes != info.dataBytes || again.dataOffset != info.dataOffset)
        __builtin_trap();
    return 0;
}
