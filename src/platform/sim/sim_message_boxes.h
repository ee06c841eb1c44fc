// The simulated desktop's message boxes. Every box and beep is one transcript line. The answer
// comes from the scripted user, in the scenario's order (with none left, the box takes its
// default button), or from another face that a person answers (the console). A scripted answer
// that names no button of the box it meets ends the run: the scenario does not fit the run, and
// guessing another button would hide that.
#pragma once

#include "platform/message_box.h"
#include "platform/sim/sim_desktop.h"

namespace qv {

class SimMessageBoxes final : public MessageBoxes {
  public:
    // face: who answers instead of the scenario (nullptr: the scenario's answers).
    explicit SimMessageBoxes(SimDesktop& desktop, MessageBoxes* face = nullptr)
        : desktop_(desktop), face_(face) {}
    std::uint16_t Show(Hwnd owner, std::string_view text, std::string_view caption,
                       std::uint16_t style) override;
    void Beep(std::uint16_t type) override;

  private:
    std::uint16_t ScriptedAnswer(TranscriptLine& line, std::string_view text, std::string_view caption,
                                 std::uint16_t style);

    SimDesktop& desktop_;
    MessageBoxes* face_;
};

}  // namespace qv
