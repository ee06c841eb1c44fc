// The console face of the message boxes, for any desktop: caption, text and buttons go to an
// error stream (in UTF-8, control characters shown as \xHH), the choice comes from an input
// stream. A choice is a button's number or its name
// (case ignored); anything else, an empty line included, asks again; the end of the input takes
// the default button. The beep is the terminal bell. A GUI face (Qt) sits beside this one as
// another MessageBoxes implementation; the application chooses between them.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/headless/console_break.h"
#include "platform/message_box.h"

namespace qv {

class ConsoleMessageBoxes final : public MessageBoxes {
  public:
    ConsoleMessageBoxes(std::istream& in, std::ostream& out) : in_(in), out_(out) {}
    std::uint16_t Show(Hwnd owner, std::string_view text, std::string_view caption,
                       std::uint16_t style) override;
    void Beep(std::uint16_t type) override;
    // Lets a Ctrl+C through b end the wait for a choice: the box then answers as at the end of
    // the input, and the command that showed it sees the break.
    void SetBreak(ConsoleBreak* b) { break_ = b; }

  private:
    void PrintBox(std::string_view text, std::string_view caption, const std::vector<std::uint16_t>& buttons,
                  std::uint16_t fallback);

    std::istream& in_;
    std::ostream& out_;
    ConsoleBreak* break_ = nullptr;
};

// The button a typed choice names among the box's buttons: its number (1 for the first) or its
// name without regard to case, blanks around it ignored.
std::optional<std::uint16_t> ConsoleChoice(std::string_view typed, const std::vector<std::uint16_t>& buttons);

}  // namespace qv
