// The console face of the message boxes: caption, text and buttons go to an error stream, the
// choice comes from an input stream (a button's number or name; an empty line or the end of the
// input takes the default button). The beep is the terminal bell. A GUI face (Qt) sits beside
// this one as another MessageBoxes implementation; the application chooses between them.
#pragma once

#include <istream>
#include <ostream>

#include "platform/message_box.h"

namespace qv {

class ConsoleMessageBoxes final : public MessageBoxes {
public:
    ConsoleMessageBoxes(std::istream& in, std::ostream& out) : in_(in), out_(out) {}
    std::uint16_t Show(Hwnd owner, std::string_view text, std::string_view caption, std::uint16_t style) override;
    void Beep(std::uint16_t type) override;

private:
    std::istream& in_;
    std::ostream& out_;
};

}  // namespace qv
