// The variable store: four typed families of 26 letter variables and 1000 elements each
// (values/variables.h reads and writes them). String entries hold global atoms; each nonzero
// entry owns exactly one reference to its atom.
#pragma once

#include <cstdint>

#include "platform/atoms.h"

namespace qv {

// Variable types; VT_ARRAY is added for an element reference, VT_NONE marks "no variable".
using VarType = std::uint16_t;
inline constexpr VarType VT_INT = 1;
inline constexpr VarType VT_STRING = 2;
inline constexpr VarType VT_HANDLE = 3;
inline constexpr VarType VT_LONG = 4;
inline constexpr VarType VT_NONE = 1024;
inline constexpr VarType VT_ARRAY = 0x4000;

constexpr int kLetterCount = 26;
constexpr int kElementCount = 1000;

struct VariableStore {
    std::int16_t intLetters[kLetterCount];
    std::int16_t intElements[kElementCount];
    std::int32_t longLetters[kLetterCount];
    std::int32_t longElements[kElementCount];
    Atom stringLetters[kLetterCount];
    Atom stringElements[kElementCount];
    std::uint16_t handleLetters[kLetterCount];
    std::uint16_t handleElements[kElementCount];

    VariableStore() { Clear(); }
    void Clear();
};

// The family of a type, without the array flag.
constexpr std::uint16_t BaseType(std::uint16_t type) {
    return static_cast<std::uint16_t>(type & ~VT_ARRAY);
}
constexpr bool IsArrayType(std::uint16_t type) {
    return (type & VT_ARRAY) != 0;
}
constexpr bool IsNumberType(std::uint16_t t) {
    return t == VT_INT || t == VT_LONG || t == (VT_INT | VT_ARRAY) || t == (VT_LONG | VT_ARRAY);
}
constexpr bool IsStringType(std::uint16_t t) {
    return t == VT_STRING || t == (VT_STRING | VT_ARRAY);
}
constexpr bool IsHandleType(std::uint16_t t) {
    return t == VT_HANDLE || t == (VT_HANDLE | VT_ARRAY);
}

}  // namespace qv
