// Lookup of keyword names (by prefix, as scripts use them, or whole), shared by the integer and
// string keyword tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "dos/ansi_case.h"

namespace qv {

// True when text begins with name (upper case, as keyword names are), compared without regard to
// case; what follows does not matter. The NUL that ends text matches no letter of a name.
inline bool BeginsWithName(const char* text, const char* name) {
    for (std::size_t i = 0; name[i] != '\0'; ++i)
        if (AnsiUpperChar(text[i]) != name[i]) return false;
    return true;
}

// A table's entries grouped by the first character of their names, each group in table order,
// so a prefix match tries only the names that can match and still takes the first in table order.
template <typename Entry, std::size_t N>
class KeywordIndex {
    static_assert(N < 256, "entry numbers are bytes");

  public:
    explicit KeywordIndex(const Entry (&table)[N]) : table_(table) {
        for (const Entry& e : table)
            for (const char* c = e.name; *c != '\0'; ++c)
                if (AnsiUpperChar(*c) != *c) throw std::logic_error("a keyword name in lower case");
        std::array<std::uint8_t, 257> count{};
        for (const Entry& e : table) ++count[static_cast<unsigned char>(e.name[0]) + 1];
        for (std::size_t c = 1; c < count.size(); ++c)
            count[c] = static_cast<std::uint8_t>(count[c] + count[c - 1]);
        first_ = count;
        for (std::size_t i = 0; i < N; ++i)
            order_[count[static_cast<unsigned char>(table[i].name[0])]++] = static_cast<std::uint8_t>(i);
    }

    // The first entry in table order whose name, compared without regard to case, begins text.
    const Entry* Match(const char* text) const {
        const unsigned char c = AnsiUpperChar(static_cast<unsigned char>(text[0]));
        for (std::size_t k = first_[c]; k < first_[c + 1u]; ++k)
            if (BeginsWithName(text, table_[order_[k]].name)) return &table_[order_[k]];
        return nullptr;
    }

  private:
    const Entry (&table_)[N];
    std::array<std::uint8_t, 257> first_{};  // group of character c: order_[first_[c]..first_[c + 1])
    std::array<std::uint8_t, N> order_{};
};

template <typename Entry, std::size_t N>
const Entry* KeywordNamed(const Entry (&table)[N], const char* name) {
    for (const Entry& e : table)
        if (AnsiEqualIgnoringCase(e.name, name)) return &e;
    return nullptr;
}

}  // namespace qv
