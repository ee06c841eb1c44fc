// Message boxes on the terminal.
#include "platform/headless/console_message_box.h"

#include <algorithm>
#include <string>

#include "dos/ansi_unicode.h"

namespace qv {
namespace {

std::string_view Trimmed(std::string_view s) {
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

}  // namespace

std::optional<std::uint16_t> ConsoleChoice(std::string_view typed,
                                           const std::vector<std::uint16_t>& buttons) {
    const std::string_view choice = Trimmed(typed);
    if (choice.size() == 1 && choice[0] >= '1' && static_cast<std::size_t>(choice[0] - '0') <= buttons.size())
        return buttons[static_cast<std::size_t>(choice[0] - '1')];
    const std::optional<std::uint16_t> named = BoxButtonByName(choice);
    if (named && std::find(buttons.begin(), buttons.end(), *named) != buttons.end()) return named;
    return std::nullopt;
}

void ConsoleMessageBoxes::PrintBox(std::string_view text, std::string_view caption,
                                   const std::vector<std::uint16_t>& buttons, std::uint16_t fallback) {
    out_ << "[" << TerminalText(caption) << "]\n" << TerminalText(text) << "\n";
    for (std::size_t i = 0; i < buttons.size(); ++i)
        out_ << "  " << (i + 1) << ") " << BoxButtonName(buttons[i])
             << (buttons[i] == fallback ? " (default)" : "") << "\n";
}

std::uint16_t ConsoleMessageBoxes::Show(Hwnd /*owner*/, std::string_view text, std::string_view caption,
                                        std::uint16_t style) {
    const std::vector<std::uint16_t> buttons = BoxButtons(style);
    if (buttons.empty()) return 0;
    const std::uint16_t fallback = DefaultBoxButton(style);
    PrintBox(text, caption, buttons, fallback);
    for (;;) {
        out_ << "> " << std::flush;
        const ConsoleLine line = ReadConsoleLine(in_, break_);
        if (!line.text) {
            // A box closed by a break has no answer: the run ends without storing one.
            if (line.broken)
                out_ << kConsoleBrokenOff << "\n" << std::flush;
            else
                out_ << BoxButtonName(fallback) << " (end of input)\n" << std::flush;
            return fallback;
        }
        if (const std::optional<std::uint16_t> chosen = ConsoleChoice(*line.text, buttons)) return *chosen;
        out_ << "Choose one of the buttons by its number or name.\n";
    }
}

void ConsoleMessageBoxes::Beep(std::uint16_t /*type*/) {
    out_ << '\a' << std::flush;
}

}  // namespace qv
