// The key-name table, in its fixed order, and the lookup by name prefix.
#include "commands/input/key_name_table.h"

#include "platform/virtual_keys.h"

namespace qv {
namespace {

// Turns the start of a text into a virtual-key code by scanning a constant table from the top.
// FindKeyName and LookUpKeyName share that scan; the first reports whether a name was found, the
// second falls back to a default code. Aliases such as PRIOR, PAGEUP and PGUP are separate rows
// with one code.
constexpr KeyNameEntry KeyNameTable[] = {
    {"DEL", VK_DELETE},      {"PAUSE", VK_PAUSE},     {"BACK", VK_BACK},
    {"BKSP", VK_BACK},       {"TAB", VK_TAB},         {"RETURN", VK_RETURN},
    {"ENTER", VK_RETURN},    {"END", VK_END},         {"CAP", VK_CAPITAL},
    {"CL", VK_CAPITAL},      {"HOME", VK_HOME},       {"ESC", VK_ESCAPE},
    {"PRIOR", VK_PRIOR},     {"PAGEUP", VK_PRIOR},    {"PGUP", VK_PRIOR},
    {"NEXT", VK_NEXT},       {"PAGEDOWN", VK_NEXT},   {"PGDN", VK_NEXT},
    {"UP", VK_UP},           {"DOWN", VK_DOWN},       {"LEFT", VK_LEFT},
    {"RIGHT", VK_RIGHT},     {"INS", VK_INSERT},      {"HELP", VK_HELP},
    {"SEL", VK_SELECT},      {"EXECUTE", VK_EXECUTE}, {"SNAPSHOT", VK_SNAPSHOT},
    {"PRTSC", VK_SNAPSHOT},  {"PRINT", VK_SNAPSHOT},  {"KP0", VK_NUMPAD0},
    {"KP1", VK_NUMPAD0 + 1}, {"KP2", VK_NUMPAD0 + 2}, {"KP3", VK_NUMPAD0 + 3},
    {"KP4", VK_NUMPAD0 + 4}, {"KP5", VK_NUMPAD0 + 5}, {"KP6", VK_NUMPAD0 + 6},
    {"KP7", VK_NUMPAD0 + 7}, {"KP8", VK_NUMPAD0 + 8}, {"KP9", VK_NUMPAD0 + 9},
    {"KP*", VK_MULTIPLY},    {"KP+", VK_ADD},         {"KP/", VK_DIVIDE},
    {"KP-", VK_SUBTRACT},    {"KP.", VK_DECIMAL},     {"F24", VK_F1 + 23},
    {"F23", VK_F1 + 22},     {"F22", VK_F1 + 21},     {"F21", VK_F1 + 20},
    {"F20", VK_F1 + 19},     {"F19", VK_F1 + 18},     {"F18", VK_F1 + 17},
    {"F17", VK_F1 + 16},     {"F16", VK_F1 + 15},     {"F15", VK_F1 + 14},
    {"F14", VK_F1 + 13},     {"F13", VK_F1 + 12},     {"F12", VK_F1 + 11},
    {"F11", VK_F1 + 10},     {"F10", VK_F1 + 9},      {"F9", VK_F1 + 8},
    {"F8", VK_F1 + 7},       {"F7", VK_F1 + 6},       {"F6", VK_F1 + 5},
    {"F5", VK_F1 + 4},       {"F4", VK_F1 + 3},       {"F3", VK_F1 + 2},
    {"F2", VK_F1 + 1},       {"F1", VK_F1},           {"NUM", VK_NUMLOCK},
    {"NL", VK_NUMLOCK},      {"SCROLL", VK_SCROLL},   {"SCRL", VK_SCROLL},
    {"SL", VK_SCROLL},       {"CONTROL", VK_CONTROL}, {"CTRL", VK_CONTROL},
    {"ALT", VK_MENU},        {"SHIFT", VK_SHIFT},
};
// Adding or dropping a row stops the build until this count is changed too; the order of rows is
// not checked here.
static_assert(sizeof(KeyNameTable) / sizeof(KeyNameTable[0]) == 77);

// A text character matches a table character when it equals it or is exactly 32 greater.
bool NameBegins(std::string_view text, const char* name) {
    std::size_t i = 0;
    for (; name[i] != '\0'; ++i) {
        // A text shorter than the name fails, so "PG" does not find PGUP and an empty text finds
        // nothing.
        if (i >= text.size()) return false;
        const int c = static_cast<unsigned char>(text[i]);
        const int t = static_cast<unsigned char>(name[i]);
        // For D (68), both 68 and 100 (d) pass. The test goes one way, so a name stored in lower
        // case would miss upper-case text.
        if (c != t && c != t + 32) return false;
    }
    // What follows the name is ignored: "delete}" matches DEL, and ReadName can pass the text with
    // its closing brace.
    return true;
}

}  // namespace

// vk is written only on a match, so a value the caller set beforehand survives a miss.
bool FindKeyName(std::string_view text, std::uint8_t& vk) {
    for (const KeyNameEntry& entry : KeyNameTable) {
        if (NameBegins(text, entry.name)) {
            vk = entry.vk;
            return true;
        }
    }
    return false;
}

std::uint8_t LookUpKeyName(std::string_view text) {
    std::uint8_t vk = VK_SHIFT;
    // The result can be dropped because a miss leaves the VK_SHIFT set above.
    FindKeyName(text, vk);
    return vk;
}

}  // namespace qv
