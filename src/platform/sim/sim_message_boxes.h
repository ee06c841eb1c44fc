// The simulated face of the message boxes: the scripted user answers in the scenario's order;
// with no answer left (or one that names no button of the box) the box takes its default button.
// Every box and beep is one transcript line.
#pragma once

#include "platform/message_box.h"
#include "platform/sim/sim_desktop.h"

namespace qv {

class SimMessageBoxes final : public MessageBoxes {
public:
    explicit SimMessageBoxes(SimDesktop& desktop) : desktop_(desktop) {}
    std::uint16_t Show(Hwnd owner, std::string_view text, std::string_view caption, std::uint16_t style) override;
    void Beep(std::uint16_t type) override;

private:
    SimDesktop& desktop_;
};

}  // namespace qv
