// Key spellings of the scenario format, and the scan codes and extended bits of a US keyboard
// used to build key data.
#include "platform/sim/scenario_keys.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "dos/ansi_case.h"
#include "dos/keyboard_layout.h"
#include "platform/sim/quoting.h"
#include "platform/virtual_keys.h"

namespace qv {
namespace {

constexpr int kLastFunctionKey = 24;  // F1 to F24

struct NamedKey {
    std::string_view name;
    std::uint8_t vk;
};

// Each key under the names a scenario may give it; the key-string names of the commands are
// among them, so a test can press every key a script can name.
constexpr NamedKey kNamedKeys[] = {
    {"ENTER", VK_RETURN},      {"RETURN", VK_RETURN},   {"ESC", VK_ESCAPE},    {"TAB", VK_TAB},
    {"SPACE", VK_SPACE},       {"BACK", VK_BACK},       {"BKSP", VK_BACK},     {"DELETE", VK_DELETE},
    {"DEL", VK_DELETE},        {"INSERT", VK_INSERT},   {"INS", VK_INSERT},    {"HOME", VK_HOME},
    {"END", VK_END},           {"PGUP", VK_PRIOR},      {"PAGEUP", VK_PRIOR},  {"PRIOR", VK_PRIOR},
    {"PGDN", VK_NEXT},         {"PAGEDOWN", VK_NEXT},   {"NEXT", VK_NEXT},     {"UP", VK_UP},
    {"DOWN", VK_DOWN},         {"LEFT", VK_LEFT},       {"RIGHT", VK_RIGHT},   {"SHIFT", VK_SHIFT},
    {"CTRL", VK_CONTROL},      {"CONTROL", VK_CONTROL}, {"ALT", VK_MENU},      {"CAPSLOCK", VK_CAPITAL},
    {"CAP", VK_CAPITAL},       {"NUMLOCK", VK_NUMLOCK}, {"NUM", VK_NUMLOCK},   {"SCROLLLOCK", VK_SCROLL},
    {"SCROLL", VK_SCROLL},     {"PAUSE", VK_PAUSE},     {"CANCEL", VK_CANCEL}, {"PRTSC", VK_SNAPSHOT},
    {"SNAPSHOT", VK_SNAPSHOT}, {"HELP", VK_HELP},       {"SELECT", VK_SELECT}, {"EXECUTE", VK_EXECUTE},
    {"MULTIPLY", VK_MULTIPLY}, {"KP*", VK_MULTIPLY},    {"ADD", VK_ADD},       {"KP+", VK_ADD},
    {"SUBTRACT", VK_SUBTRACT}, {"KP-", VK_SUBTRACT},    {"DIVIDE", VK_DIVIDE}, {"KP/", VK_DIVIDE},
    {"DECIMAL", VK_DECIMAL},   {"KP.", VK_DECIMAL},
};

// The keys that share their scan code with another key and are told apart by the extended bit.
constexpr std::uint8_t kExtendedKeys[] = {VK_HOME, VK_UP,   VK_PRIOR,  VK_LEFT,   VK_RIGHT, VK_END,
                                          VK_DOWN, VK_NEXT, VK_INSERT, VK_DELETE, VK_DIVIDE};
constexpr std::uint8_t kBreakScan = 0x46;  // Ctrl+Break comes with the Scroll Lock key's code, extended

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = AnsiUpperChar(c);
    return out;
}

std::optional<std::uint8_t> VkOfName(const std::string& upper) {
    for (const NamedKey& k : kNamedKeys)
        if (k.name == upper) return k.vk;
    if (upper.size() >= 2 && upper[0] == 'F') {
        // The number is checked against the range while it is read, so no length of digits
        // can overflow it or wrap it back into the range.
        int n = 0;
        for (std::size_t i = 1; i < upper.size(); ++i) {
            if (upper[i] < '0' || upper[i] > '9') return std::nullopt;
            n = n * 10 + (upper[i] - '0');
            if (n > kLastFunctionKey) return std::nullopt;
        }
        if (n >= 1) return static_cast<std::uint8_t>(VK_F1 + n - 1);
        return std::nullopt;
    }
    if (upper.size() == 3 && upper[0] == 'K' && upper[1] == 'P' && upper[2] >= '0' && upper[2] <= '9')
        return static_cast<std::uint8_t>(VK_NUMPAD0 + (upper[2] - '0'));
    if (upper.size() == 4 && upper[0] == '0' && upper[1] == 'X') {
        const auto hex = [](char c) {
            return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        };
        const int hi = hex(upper[2]), lo = hex(upper[3]);
        if (hi >= 0 && lo >= 0 && hi * 16 + lo > 0) return static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return std::nullopt;
}

// The key of one typed character, with the shift state it needs on a US keyboard.
bool KeyOfChar(char c, ScenarioKey& key) {
    const std::uint16_t scan = VkKeyScan(static_cast<unsigned char>(c));
    if (scan == 0xFFFF) return false;
    const std::uint16_t needs = scan >> 8;
    key.vk = static_cast<std::uint8_t>(scan & 0xFF);
    key.shift = key.shift || (needs & kKeyShift) != 0;
    key.ctrl = key.ctrl || (needs & kKeyCtrl) != 0;
    key.alt = key.alt || (needs & kKeyAlt) != 0;
    return true;
}

}  // namespace

std::uint8_t ScanCodeOf(std::uint8_t vk, bool& extended) {
    extended = std::find(std::begin(kExtendedKeys), std::end(kExtendedKeys), vk) != std::end(kExtendedKeys);
    if (vk == VK_CANCEL) {
        extended = true;
        return kBreakScan;
    }
    return static_cast<std::uint8_t>(MapVirtualKey(vk) & 0xFF);
}

std::optional<ScenarioKey> ParseScenarioKey(std::string_view spelling) {
    ScenarioKey key;
    key.spelling = std::string(spelling);
    std::string_view rest = spelling;
    for (;;) {
        const std::string upper = Upper(rest.substr(0, rest.find('+')));
        if (rest.find('+') == std::string_view::npos || rest.front() == '"') break;
        if (upper == "SHIFT")
            key.shift = true;
        else if (upper == "CTRL")
            key.ctrl = true;
        else if (upper == "ALT")
            key.alt = true;
        else
            return std::nullopt;
        rest.remove_prefix(rest.find('+') + 1);
    }
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
        std::string text, error;
        if (!UnescapeText(rest.substr(1, rest.size() - 2), text, error) || text.size() != 1)
            return std::nullopt;
        if (!KeyOfChar(text[0], key)) return std::nullopt;
    } else {
        const std::optional<std::uint8_t> vk = VkOfName(Upper(rest));
        if (!vk) return std::nullopt;
        key.vk = *vk;
    }
    key.scan = ScanCodeOf(key.vk, key.extended);
    return key;
}

}  // namespace qv
