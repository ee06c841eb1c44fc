// The command record: a parsed command statement, the only way handlers receive arguments.
#pragma once

#include <cstdint>

namespace qv {

constexpr int MAX_ARGS = 32;

enum ArgKind : std::uint16_t {
    ARG_NONE = 0,
    ARG_INT = 1,     // -32768..32767, sign-extended
    ARG_STRING = 2,  // the atom of the text; 0 for the empty string
    ARG_HANDLE = 3,  // the current value of the handle variable named
    ARG_LONG = 4,    // an integer outside -32768..32767
    ARG_WORD = 5,    // a bare word: value 0, its text read from the statement (ReadArgText); or its atom
};

struct CommandRecord {
    std::int16_t command = 0;  // 1-based number in the command table; 0 while none matched
    std::uint16_t argCount = 0;
    std::uint16_t kind[MAX_ARGS] = {};
    std::int32_t value[MAX_ARGS] = {};
    // Offset of each argument in the parsed text; after the last one (when fewer than 32), POS_END.
    std::uint16_t textOffset[MAX_ARGS] = {};
    std::uint16_t varType[MAX_ARGS] = {};   // the variable the argument begins with, or VT_NONE
    std::uint16_t varIndex[MAX_ARGS] = {};  // its index, or VT_NONE
    // The statement the offsets count from; the parser sets it, and it lives while the record
    // is dispatched. A bare word is read from it, so no atom is made for a word nobody reads.
    const char* text = nullptr;
};

}  // namespace qv
