// A waveform (RIFF WAVE) file, read one way for every desktop: its chunks walked from the start
// (any number of other chunks, of any size, before the format and the data), and its length
// taken from the data the file really holds, never from what a header claims.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qv {

class DosFiles;

struct WaveInfo {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::size_t dataOffset = 0;      // where the samples begin in the file
    std::uint32_t dataBytes = 0;     // the samples the file holds
    std::uint32_t claimedBytes = 0;  // the data chunk's own length, which may claim more
};

// A sound file larger than this is not read.
constexpr std::size_t kMaxSoundFileBytes = 64u << 20;

// Walks the chunks of a whole file; false when it is not a waveform file with a format chunk
// before its data chunk.
bool ReadWaveHeader(const std::uint8_t* bytes, std::size_t size, WaveInfo& out);

// How long the sound lasts, in milliseconds.
std::uint64_t WaveDurationMs(const WaveInfo& info);

// The whole file name (a DOS name), up to kMaxSoundFileBytes; false when it cannot be read.
bool ReadSoundFile(DosFiles& dos, std::string_view name, std::vector<std::uint8_t>& bytes);

// Makes file, a waveform file read as info, say what it holds: a data chunk that claims more
// than the file has is given the length present, and the file ends with it.
void TrimWaveToData(std::vector<std::uint8_t>& file, const WaveInfo& info);

}  // namespace qv
