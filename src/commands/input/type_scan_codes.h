// The keyboard scan codes that TYPE hands to the outside service: for each key of a key string
// a press sequence (the modifiers, then the key) and a release sequence (the key, then the
// modifiers in the order they were pressed). A right-hand modifier or an extended key is a
// 0x00 byte before its code; the right Shift is a code of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/status.h"

namespace qv {

// The longest sequence: three left modifiers, three right ones and an extended key.
constexpr std::size_t kMaxScanSequence = 10;
// A key string of at most 254 characters has at most that many keys.
constexpr std::size_t kMaxTypedKeys = 254;

struct ScanSequence {
    std::uint8_t bytes[kMaxScanSequence] = {};
    std::uint16_t length = 0;
    void Add(std::uint8_t b) {
        if (length < kMaxScanSequence) bytes[length++] = b;
    }
};

struct TypedKey {
    ScanSequence press;
    ScanSequence release;
};

struct TypedKeys {
    TypedKey keys[kMaxTypedKeys];
    std::size_t count = 0;
};

// Translates the whole string before anything is sent. A key that has no scan code is left out.
// ST_INVALID_KEY_OPTION when a character has no key on the layout, or options end the string
// with no key after them: then nothing of the string is to be sent.
Status TranslateTypeString(std::string_view text, TypedKeys& out);

}  // namespace qv
