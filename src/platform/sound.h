// Sound: the multimedia library's one call that plays a waveform sound, or stops the one
// playing, as a service of the platform. A run without the library has no Sound at all.
// Backends: platform/sim (a sound log in the transcript) and platform/host (SDL2).
#pragma once

#include <cstdint>
#include <string_view>

namespace qv {

// Flags of a play request.
enum : std::uint16_t {
    SND_SYNC = 0x0000,       // return when the sound has ended
    SND_ASYNC = 0x0001,      // return at once
    SND_NODEFAULT = 0x0002,  // no default sound when the named one cannot be played
    SND_LOOP = 0x0008,       // repeat until stopped (with SND_ASYNC)
};

class Sound {
  public:
    virtual ~Sound() = default;
    // Plays the sound file name (a DOS name) with flags; flags 0 and an empty name stop the sound
    // that is playing. False when the sound cannot be played (no such file, not a waveform
    // file, no device); the sound that was playing has then stopped.
    virtual bool PlaySound(std::string_view name, std::uint16_t flags) = 0;
    // Whether the library can play at all; a backend may find out only when first asked (a
    // device opened at the first sound), and says so on standard error then.
    virtual bool Available() { return true; }
};

}  // namespace qv
