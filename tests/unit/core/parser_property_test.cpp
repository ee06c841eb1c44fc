// Arbitrary lines through the parser: whatever the text, the parse ends with a known status, every
// offset lies inside the line, and releasing the argument atoms leaves no atom behind.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/command_table.h"
#include "core/parser.h"
#include "support/fresh_context.h"
#include "values/scanners.h"
#include "values/variables.h"

namespace qv {
namespace {

// Lines made of the characters and words that matter to the scanners, in random order.
std::string RandomLine(std::mt19937& rng) {
    static const char* pieces[] = {"#",    "$",    "@",  "!",   "[",      "]",          "(",  ")",   "\"",
                                   "\"\"", "&",    "+",  "-",   "*",      "/",          "%",  ",",   " ",
                                   "  ",   "=",    "0",  "7",   "99999",  "4294967296", "A",  "z",   "[1",
                                   "BEEP", "MOVE", "IF", "DEL", "DELETE", "word",       ";",  ":",   "\t",
                                   "\xE9", "$#A",  "#[", "$[",  "1/0",    "-(",         "EQ", "THEN"};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof pieces / sizeof pieces[0] - 1);
    std::uniform_int_distribution<int> count(0, 40);
    std::string line;
    for (int n = count(rng); n > 0 && line.size() < 255; --n) line += pieces[pick(rng)];
    if (line.size() > 255) line.resize(255);
    return line;
}

bool KnownStatus(Status s) {
    return s == ST_NOP || s == ST_ASSIGNED || s == ST_OK || StatusMessage(s) != nullptr;
}

TEST(ParserProperties, AnyLineParsesSafelyAndLeavesNoAtoms) {
    test::FreshContext fc;
    std::mt19937 rng(20261222);
    for (int i = 0; i < 20000; ++i) {
        std::string line = RandomLine(rng);
        CommandRecord rec;
        Status s = ParseStatement(*fc, line.c_str(), rec);
        ASSERT_TRUE(KnownStatus(s)) << s << " for [" << line << "]";
        ASSERT_LE(rec.argCount, MAX_ARGS);
        for (int j = 0; j < rec.argCount; ++j) {
            ASSERT_LT(rec.textOffset[j], line.size()) << line;
            ASSERT_GE(rec.kind[j], ARG_INT);
            ASSERT_LE(rec.kind[j], ARG_WORD);
            if (rec.kind[j] == ARG_STRING || rec.kind[j] == ARG_WORD)
                if (rec.value[j] != 0) fc.atoms.Delete(static_cast<Atom>(rec.value[j]));
        }
        // After the last argument: POS_END, or for IF, which reads only its condition, where the
        // rest of the line begins.
        if (s == ST_OK && rec.argCount < MAX_ARGS) {
            const std::uint16_t after = rec.textOffset[rec.argCount];
            if (rec.command == CMD_IF && after != POS_END) {
                ASSERT_EQ(rec.argCount, kIfConditionArgs) << line;
                ASSERT_LT(after, line.size()) << line;
            } else {
                ASSERT_EQ(after, POS_END) << line;
            }
        }
        // Assignments keep their atoms in variables; clear them so the count below means leaks.
        ReleaseStrings(*fc);
        ResetVariables(*fc);
        ASSERT_EQ(fc.atoms.Count(), 0u) << "atoms left after [" << line << "]";
    }
}

}  // namespace
}  // namespace qv
