// Lookup of keyword names (by prefix, as scripts use them, or whole), shared by the integer and
// string keyword tables.
#pragma once

#include <cstddef>

#include "platform/ansi_case.h"

namespace qv {

// True when text begins with name, compared without regard to case; what follows does not matter.
inline bool BeginsWithName(const char* text, const char* name) {
    for (std::size_t i = 0; name[i] != '\0'; ++i)
        if (text[i] == '\0' || AnsiUpperChar(text[i]) != AnsiUpperChar(name[i])) return false;
    return true;
}

template <typename Entry, std::size_t N>
const Entry* MatchKeyword(const Entry (&table)[N], const char* text) {
    for (const Entry& e : table)
        if (BeginsWithName(text, e.name)) return &e;
    return nullptr;
}

template <typename Entry, std::size_t N>
const Entry* KeywordNamed(const Entry (&table)[N], const char* name) {
    for (const Entry& e : table)
        if (AnsiEqualIgnoringCase(e.name, name)) return &e;
    return nullptr;
}

}  // namespace qv
