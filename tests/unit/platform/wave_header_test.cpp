// The one reader of waveform files: chunks walked from the start whatever comes before the format,
// the length from the data present, never from what the header claims.
#include "dos/wave_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qv {
namespace {

// Waveform files are built in memory, with size fields that can be made to lie, and handed to
// ReadWaveHeader. Le32 writes sizes low byte first, Chunk puts an id and a size before a body, and
// Riff wraps the chunks into a file. One test compares verdict, data length and duration for a
// table of files; the other trims an overclaiming file in place and reads it again.
std::string Le32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}
// The claimed size is written as given and no pad byte follows, so a chunk can promise more than
// its body holds.
std::string Chunk(const std::string& id, const std::string& body, std::uint32_t claimed) {
    return id + Le32(claimed) + body;
}
// The size field leaves out the pad byte that brings an odd body to an even length: "abc" claims 3
// but takes 12 bytes with its 8-byte header.
std::string Chunk(const std::string& id, const std::string& body) {
    return Chunk(id, body, static_cast<std::uint32_t>(body.size())) +
           (body.size() % 2 ? std::string(1, '\0') : "");
}
// Mono 8-bit PCM at 8000 samples a second.
const std::string kFormat = Chunk("fmt ", std::string("\x01\x00\x01\x00", 4) + Le32(8000) + Le32(8000) +
                                              std::string("\x01\x00\x08\x00", 4));
// The size counts WAVE and the chunks, not the 8 bytes before them.
std::string Riff(const std::string& chunks) {
    return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

TEST(WaveHeader, ChunksAreWalkedAndTheLengthIsWhatIsThere) {
    struct Case {
        const char* what;
        std::string file;
        bool wave;
        std::uint32_t dataBytes;
    };
    const std::string data800(800, '\x80');
    const Case cases[] = {
        {"plain", Riff(kFormat + Chunk("data", data800)), true, 800},
        {"a 1000-byte chunk before the format",
         Riff(Chunk("LIST", std::string(1000, 'x')) + kFormat + Chunk("data", data800)), true, 800},
        {"an odd chunk is padded", Riff(Chunk("junk", "abc") + kFormat + Chunk("data", data800)), true, 800},
        {"a header claiming 4 GB", Riff(kFormat + Chunk("data", std::string(40, '\x80'), 0xFFFFFFF0u)), true,
         40},
        {"data before the format", Riff(Chunk("data", data800) + kFormat), false, 0},
        {"a chunk claiming past the end",
         Riff(Chunk("LIST", "xx", 0xFFFFFFFFu) + kFormat + Chunk("data", data800)), false, 0},
        {"a cut format", Riff(Chunk("fmt ", "\x01\x00", 16)), false, 0},
        {"no RIFF", "RIFX" + Riff(kFormat).substr(4), false, 0},
    };
    for (const Case& c : cases) {
        WaveInfo info;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(c.file.data());
        EXPECT_EQ(ReadWaveHeader(bytes, c.file.size(), info), c.wave) << c.what;
        if (!c.wave) continue;
        EXPECT_EQ(info.dataBytes, c.dataBytes) << c.what;
        // 8000 bytes a second are 8 a millisecond, so 800 bytes last 100 ms and 40 last 5.
        EXPECT_EQ(WaveDurationMs(info), c.dataBytes / 8u) << c.what;
    }
}

// A file that claims more than it holds is made to say what it holds, and reads the same again.
TEST(WaveHeader, AnOverclaimingFileIsTrimmedToItsData) {
    const std::string text = Riff(kFormat + Chunk("data", std::string(41, '\x80'), 0xFFFFFFF0u));
    std::vector<std::uint8_t> file(text.begin(), text.end());
    WaveInfo info;
    ASSERT_TRUE(ReadWaveHeader(file.data(), file.size(), info));
    TrimWaveToData(file, info);
    WaveInfo again;
    ASSERT_TRUE(ReadWaveHeader(file.data(), file.size(), again));
    EXPECT_EQ(again.claimedBytes, 41u);
    EXPECT_EQ(again.dataBytes, 41u);
    // RIFF header 12, format chunk 24 and data header 8 put the data at 44, so the file ends at 85
    // and its RIFF size becomes 77.
    EXPECT_EQ(file.size(), info.dataOffset + 41);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()) + 4, 4),
              Le32(static_cast<std::uint32_t>(file.size() - 8)));
}

}  // namespace
}  // namespace qv
