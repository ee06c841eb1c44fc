// HostSound: waveform sounds on the Linux host through SDL2, which decodes the file and plays
// it through whatever sound server the machine has (or SDL's disk sink, which writes the
// samples to a file instead). One sound at a time: a new one, or a stop, ends the one playing.
// SDL2 itself is loaded at the first sound (sdl_audio_library.h).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "dos/dos_files.h"
#include "platform/sound.h"

namespace qv {

struct SdlAudioLibrary;

class HostSound final : public Sound {
  public:
    // The sound service; the audio device is opened at the first sound (Available).
    static std::unique_ptr<HostSound> Open(DosFiles& dos);
    ~HostSound() override;
    HostSound(const HostSound&) = delete;
    HostSound& operator=(const HostSound&) = delete;

    bool PlaySound(std::string_view name, std::uint16_t flags) override;
    // False when SDL can open no audio device: the run then has no multimedia library.
    bool Available() override;

  private:
    explicit HostSound(DosFiles& dos) : dos_(dos) {}
    bool Start(std::vector<std::uint8_t>& file, bool loop);
    void Stop();
    // False when the device stopped taking the samples before the end.
    bool WaitUntilPlayed();
    static void Feed(void* self, std::uint8_t* stream, int len);

    enum class State { Unopened, Ready, Unavailable };
    DosFiles& dos_;
    State state_ = State::Unopened;
    const SdlAudioLibrary* sdl_ = nullptr;  // loaded at the first sound
    std::uint32_t device_ = 0;
    std::vector<std::uint8_t> samples_;  // in the device's format
    std::size_t position_ = 0;           // read by the audio thread under the device lock
    std::uint8_t silence_ = 0;
    bool loop_ = false;
    std::uint64_t lengthMs_ = 0;
    std::atomic<bool> drained_{false};  // the last sample has gone out, and one buffer after it
};

}  // namespace qv
