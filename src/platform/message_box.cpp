// What every face of the message boxes shares: buttons of a style, the default, the names.
#include "platform/message_box.h"

#include <array>

#include "dos/ansi_case.h"

namespace qv {
namespace {

// A style number is split into two parts: its low four bits select an ordered list of button
// numbers, and its default-button bits pick a place in that list. A separate table pairs numbers
// with names and is searched in both directions, so the two lookups cannot disagree. No state is
// kept between calls.
struct ButtonNameEntry {
    std::uint16_t id;
    std::string_view name;
};
constexpr std::array<ButtonNameEntry, 7> kButtonNames{{{IDOK, "OK"},
                                                       {IDCANCEL, "Cancel"},
                                                       {IDABORT, "Abort"},
                                                       {IDRETRY, "Retry"},
                                                       {IDIGNORE, "Ignore"},
                                                       {IDYES, "Yes"},
                                                       {IDNO, "No"}}};

}  // namespace

std::vector<std::uint16_t> BoxButtons(std::uint16_t style) {
    switch (style & MB_TYPEMASK) {
        case MB_OK:
            return {IDOK};
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE:
            return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        case MB_RETRYCANCEL:
            return {IDRETRY, IDCANCEL};
        default:
            return {};
    }
}

std::uint16_t DefaultBoxButton(std::uint16_t style) {
    const std::vector<std::uint16_t> buttons = BoxButtons(style);
    if (buttons.empty()) return 0;
    // The shifted bits are a zero-based index into the list. MB_YESNO with MB_DEFBUTTON2 is
    // 0x0104, which gives index 1 and so IDNO; with MB_DEFBUTTON3 the index is 2, past the two
    // buttons, and the answer is IDYES.
    const std::size_t index = static_cast<std::size_t>((style & MB_DEFMASK) >> 8);
    return index < buttons.size() ? buttons[index] : buttons.front();
}

std::string_view BoxButtonName(std::uint16_t button) {
    for (const ButtonNameEntry& e : kButtonNames)
        if (e.id == button) return e.name;
    return {};
}

std::optional<std::uint16_t> BoxButtonByName(std::string_view name) {
    for (const ButtonNameEntry& e : kButtonNames)
        if (AnsiEqualIgnoringCase(e.name, name)) return e.id;
    return std::nullopt;
}

}  // namespace qv
