// The header of a waveform (RIFF WAVE) file: enough to tell such a file from any other and to
// know how long its sound lasts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

struct WaveInfo {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
};

// Reads the chunks from the start of a file; false when it is not a waveform file with a
// format chunk before its data chunk.
bool ReadWaveHeader(const std::uint8_t* bytes, std::size_t size, WaveInfo& out);

// How long the sound lasts, in milliseconds.
std::uint64_t WaveDurationMs(const WaveInfo& info);

}  // namespace qv
