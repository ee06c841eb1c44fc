// Key spellings of the scenario format and the US scan-code table used to build key data.
#include "platform/sim/scenario_keys.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/ansi_case.h"
#include "platform/sim/quoting.h"
#include "platform/virtual_keys.h"

namespace qv {
namespace {

constexpr int kLastFunctionKey = 24;  // F1 to F24

struct NamedKey {
    std::string_view name;
    std::uint8_t vk;
};

constexpr std::array<NamedKey, 26> kNamedKeys{{
    {"ENTER", VK_RETURN},     {"ESC", VK_ESCAPE},       {"TAB", VK_TAB},        {"SPACE", VK_SPACE},
    {"BACK", VK_BACK},        {"DELETE", VK_DELETE},    {"INSERT", VK_INSERT},  {"HOME", VK_HOME},
    {"END", VK_END},          {"PGUP", VK_PRIOR},       {"PGDN", VK_NEXT},      {"UP", VK_UP},
    {"DOWN", VK_DOWN},        {"LEFT", VK_LEFT},        {"RIGHT", VK_RIGHT},    {"SHIFT", VK_SHIFT},
    {"CTRL", VK_CONTROL},     {"ALT", VK_MENU},         {"CAPSLOCK", VK_CAPITAL}, {"NUMLOCK", VK_NUMLOCK},
    {"SCROLLLOCK", VK_SCROLL}, {"PAUSE", VK_PAUSE},     {"CANCEL", VK_CANCEL},  {"MULTIPLY", VK_MULTIPLY},
    {"ADD", VK_ADD},          {"SUBTRACT", VK_SUBTRACT},
}};

// Scan codes of the letter keys A..Z on a US keyboard.
constexpr std::array<std::uint8_t, 26> kLetterScan{0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                                   0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                                   0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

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
    if (upper.size() == 4 && upper[0] == '0' && upper[1] == 'X') {
        const auto hex = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1; };
        const int hi = hex(upper[2]), lo = hex(upper[3]);
        if (hi >= 0 && lo >= 0 && hi * 16 + lo > 0) return static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return std::nullopt;
}

// The key of one typed character: letters, digits and the space bar.
bool KeyOfChar(char c, ScenarioKey& key) {
    if (c >= 'a' && c <= 'z') {
        key.vk = static_cast<std::uint8_t>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
        key.vk = static_cast<std::uint8_t>(c);
        key.shift = true;
    } else if ((c >= '0' && c <= '9') || c == ' ') {
        key.vk = static_cast<std::uint8_t>(c);
    } else if (c == '\r') {
        key.vk = VK_RETURN;
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::uint8_t ScanCodeOf(std::uint8_t vk, bool& extended) {
    extended = false;
    if (vk >= 'A' && vk <= 'Z') return kLetterScan[vk - 'A'];
    if (vk >= '1' && vk <= '9') return static_cast<std::uint8_t>(vk - '1' + 2);
    if (vk == '0') return 0x0B;
    if (vk >= VK_F1 && vk < VK_F1 + 10) return static_cast<std::uint8_t>(0x3B + vk - VK_F1);
    switch (vk) {
        case VK_F1 + 10: return 0x57;
        case VK_F1 + 11: return 0x58;
        case VK_ESCAPE: return 0x01;
        case VK_BACK: return 0x0E;
        case VK_TAB: return 0x0F;
        case VK_RETURN: return 0x1C;
        case VK_CONTROL: return 0x1D;
        case VK_SHIFT: return 0x2A;
        case VK_MENU: return 0x38;
        case VK_SPACE: return 0x39;
        case VK_CAPITAL: return 0x3A;
        case VK_NUMLOCK: return 0x45;
        case VK_SCROLL: return 0x46;
        case VK_MULTIPLY: return 0x37;
        case VK_SUBTRACT: return 0x4A;
        case VK_ADD: return 0x4E;
        default: break;
    }
    extended = true;
    switch (vk) {
        case VK_HOME: return 0x47;
        case VK_UP: return 0x48;
        case VK_PRIOR: return 0x49;
        case VK_LEFT: return 0x4B;
        case VK_RIGHT: return 0x4D;
        case VK_END: return 0x4F;
        case VK_DOWN: return 0x50;
        case VK_NEXT: return 0x51;
        case VK_INSERT: return 0x52;
        case VK_DELETE: return 0x53;
        case VK_CANCEL: return 0x46;
        default: break;
    }
    extended = false;
    return 0;
}

std::optional<ScenarioKey> ParseScenarioKey(std::string_view spelling) {
    ScenarioKey key;
    key.spelling = std::string(spelling);
    std::string_view rest = spelling;
    for (;;) {
        const std::string upper = Upper(rest.substr(0, rest.find('+')));
        if (rest.find('+') == std::string_view::npos || rest.front() == '"') break;
        if (upper == "SHIFT") key.shift = true;
        else if (upper == "CTRL") key.ctrl = true;
        else if (upper == "ALT") key.alt = true;
        else return std::nullopt;
        rest.remove_prefix(rest.find('+') + 1);
    }
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
        std::string text, error;
        if (!UnescapeText(rest.substr(1, rest.size() - 2), text, error) || text.size() != 1) return std::nullopt;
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
