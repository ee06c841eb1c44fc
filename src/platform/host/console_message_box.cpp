// Message boxes on the terminal.
#include "platform/host/console_message_box.h"

#include <string>

namespace qv {
namespace {

// Shows a message box as text and asks until the answer names one of its buttons. Each line read
// is trimmed, then tried as empty, as a number and as a name, in that order. Trimming also removes
// the CR of input with CR LF line ends.
std::string Trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

}  // namespace

std::uint16_t ConsoleMessageBoxes::Show(Hwnd /*owner*/, std::string_view text, std::string_view caption,
                                        std::uint16_t style) {
    const std::vector<std::uint16_t> buttons = BoxButtons(style);
    // A style without buttons returns 0 before anything is printed.
    if (buttons.empty()) return 0;
    const std::uint16_t fallback = DefaultBoxButton(style);
    out_ << "[" << caption << "]\n" << text << "\n";
    for (std::size_t i = 0; i < buttons.size(); ++i)
        out_ << "  " << (i + 1) << ") " << BoxButtonName(buttons[i]) << (buttons[i] == fallback ? " (default)" : "")
             << "\n";
    for (;;) {
        out_ << "> " << std::flush;
        std::string line;
        if (!std::getline(in_, line)) {
            out_ << BoxButtonName(fallback) << "\n";
            return fallback;  // end of input: the default button
        }
        const std::string choice = Trimmed(line);
        if (choice.empty()) return fallback;
        // Only a single digit counts as a number. With two buttons, "2" picks the second, while
        // "0" and "3" go on to the name test.
        if (choice.size() == 1 && choice[0] >= '1' && static_cast<std::size_t>(choice[0] - '0') <= buttons.size())
            return buttons[static_cast<std::size_t>(choice[0] - '1')];
        // A known button name is accepted only if this box has that button; otherwise the question
        // is repeated.
        if (const std::optional<std::uint16_t> b = BoxButtonByName(choice))
            for (std::uint16_t own : buttons)
                if (own == *b) return own;
        out_ << "Choose one of the buttons by its number or name.\n";
    }
}

void ConsoleMessageBoxes::Beep(std::uint16_t /*type*/) { out_ << '\a' << std::flush; }

}  // namespace qv
