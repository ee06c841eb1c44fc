// The simulated multimedia library (see sim_sound.h).
#include "platform/sim/sim_sound.h"

#include <vector>

#include "dos/wave_header.h"

namespace qv {

// Decides whether a sound would play and for how long, without making any noise. PlaySound takes
// its verdict from Check, records it in the transcript, and for a good synchronous sound then
// moves the virtual clock on. Check tells a name that cannot be opened from a file without a
// readable wave header, and sets ms only on success.
bool SimSound::Check(std::string_view name, std::uint64_t& ms, std::string_view& why) {
    std::vector<std::uint8_t> file;
    std::uint16_t handle = 0;
    if (name.empty() || dos_.Open(name, DosOpenMode::Read, handle) != DOS_OK) {
        why = "missing";
        return false;
    }
    dos_.Close(handle);
    WaveInfo info;
    if (!ReadSoundFile(dos_, name, file) || !ReadWaveHeader(file.data(), file.size(), info)) {
        why = "notwave";
        return false;
    }
    ms = WaveDurationMs(info);
    why = "played";
    return true;
}

bool SimSound::PlaySound(std::string_view name, std::uint16_t flags) {
    // With nonzero flags an empty name is no stop request: Check reports it as missing.
    if (flags == 0 && name.empty()) {
        desktop_.Record(desktop_.Line("sound").Flag("stop"));
        return true;
    }
    std::uint64_t ms = 0;
    std::string_view why;
    const bool ok = Check(name, ms, why);
    TranscriptLine line = desktop_.Line("sound");
    line.Quoted("name", name).Hex("flags", flags).Word("result", why);
    if (ok) line.Number("ms", static_cast<long long>(ms));
    desktop_.Record(line);
    // A synchronous sound returns when it has ended; a looping one never ends by itself.
    if (ok && (flags & SND_ASYNC) == 0) desktop_.Clock().Advance(ms);
    return ok;
}

}  // namespace qv
