// The host's sound service plays a waveform file into SDL's disk sink, which writes what the
// device receives to a file: the file's samples must arrive there unchanged and whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "dos/dos_files.h"
#include "platform/host/host_sound.h"

namespace qv {
namespace {

// Builds a waveform file byte by byte, plays it through HostSound and looks for its samples in the
// file that SDL's disk driver writes. The fixture makes a folder for the process, maps it as S:
// and points SDL at the sink. The Put helpers append numbers with the low byte first, as the RIFF
// format requires.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// A mono 16-bit waveform file holding the samples.
std::vector<std::uint8_t> WaveFile(const std::vector<std::uint8_t>& samples, std::uint32_t rate) {
    std::vector<std::uint8_t> f;
    PutTag(f, "RIFF");
    // The size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. With 4000 bytes of samples it is 4036.
    Put32(f, static_cast<std::uint32_t>(36 + samples.size()));
    PutTag(f, "WAVE");
    PutTag(f, "fmt ");
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, rate);
    // Bytes per second: one channel of 2 bytes per sample, so 8000 samples take 16000 bytes.
    Put32(f, rate * 2);
    Put16(f, 2);
    Put16(f, 16);
    PutTag(f, "data");
    Put32(f, static_cast<std::uint32_t>(samples.size()));
    f.insert(f.end(), samples.begin(), samples.end());
    return f;
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HostSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("qv_sound_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // SDL reads these variables when audio is started, so they must be set before a test calls
        // HostSound::Open.
        sink_ = dir_ / "sink.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", sink_.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "1", 1);
        dos_.MapDrive('S', dir_.string());
    }
    void TearDown() override {
        ::unsetenv("SDL_AUDIODRIVER");
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::filesystem::path sink_;
    DosFiles dos_;
};

TEST_F(HostSoundTest, SamplesOfASynchronousSoundReachTheSink) {
    std::vector<std::uint8_t> samples;
    // The 2000 values differ from one another, even after i * 37 + 1 passes 65535 and wraps, so
    // lost or swapped samples cannot go unnoticed.
    for (int i = 0; i < 2000; ++i) Put16(samples, static_cast<std::uint16_t>(i * 37 + 1));
    const std::vector<std::uint8_t> file = WaveFile(samples, 8000);
    std::ofstream(dir_ / "TONE.WAV", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    {
        // The inner block destroys the sound object before the sink is read.
        std::unique_ptr<HostSound> sound = HostSound::Open(dos_);
        ASSERT_NE(sound, nullptr) << "SDL's disk audio driver is not available";
        EXPECT_TRUE(sound->PlaySound("S:\\tone.wav", SND_NODEFAULT));
    }
    const std::vector<std::uint8_t> written = ReadAll(sink_);
    // Searches instead of comparing whole files, since the sink may hold other output, such as
    // silence, around the samples.
    auto at = std::search(written.begin(), written.end(), samples.begin(), samples.end());
    EXPECT_NE(at, written.end()) << "the sink holds " << written.size() << " bytes without the samples";
}

TEST_F(HostSoundTest, WhatCannotBePlayedIsAFailure) {
    // Starts with the right tag but has no WAVE after it, so checking the first four bytes is not
    // enough.
    std::ofstream(dir_ / "NOTES.TXT") << "RIFF but no wave";
    std::unique_ptr<HostSound> sound = HostSound::Open(dos_);
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->PlaySound("S:\\MISSING.WAV", SND_NODEFAULT));
    EXPECT_FALSE(sound->PlaySound("S:\\NOTES.TXT", SND_NODEFAULT | SND_ASYNC));
    EXPECT_FALSE(sound->PlaySound("", SND_NODEFAULT));
    EXPECT_TRUE(sound->PlaySound("", 0));  // stopping is always possible
}

}  // namespace
}  // namespace qv
