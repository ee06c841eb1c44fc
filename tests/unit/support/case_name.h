// Readable, stable names for the rows of a parameterized test, made from the row's own text: a
// row's name never holds raw bytes of its value, and the same table always gives the same names.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace qv::test {

// The letters and digits of text, each run of anything else made one '_', then the row's
// index, so two rows whose texts differ only in punctuation still differ ("GETENTRY_a_b_A_3").
inline std::string CaseName(std::string_view text, std::size_t index) {
    std::string name;
    for (unsigned char c : text) {
        if (std::isalnum(c))
            name.push_back(static_cast<char>(c));
        else if (!name.empty() && name.back() != '_')
            name.push_back('_');
    }
    if (!name.empty() && name.back() != '_') name.push_back('_');
    return name + std::to_string(index);
}

// A name generator for rows whose text is the field `line`.
struct NameFromLine {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.line, info.index);
    }
};

}  // namespace qv::test
