// SimSound: the multimedia library of the simulated desktop. A sound is a real file reached
// through the DOS layer; it plays when it is a waveform file. A synchronous sound lasts its
// length in virtual time. Every play and stop is a transcript line.
#pragma once

#include "dos/dos_files.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sound.h"

namespace qv {

class SimSound final : public Sound {
  public:
    SimSound(SimDesktop& desktop, DosFiles& dos) : desktop_(desktop), dos_(dos) {}
    bool PlaySound(std::string_view name, std::uint16_t flags) override;

  private:
    // "played" with the sound's length, or why it cannot be played.
    bool Check(std::string_view name, std::uint64_t& ms, std::string_view& why);

    SimDesktop& desktop_;
    DosFiles& dos_;
};

}  // namespace qv
