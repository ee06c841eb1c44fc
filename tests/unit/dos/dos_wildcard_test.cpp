// DOS wildcard matching: fields split at the last dot, `*` and `?`, case, long names.
#include "dos/dos_wildcard.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct WildcardCase {
    const char* pattern;
    const char* name;
    bool matches;
};

TEST(DosWildcard, MatchesFieldByField) {
    const WildcardCase cases[] = {
        {"*.TXT", "report.txt", true},
        {"*.TXT", "README", false},
        {"*.TXT", "report.txt.bak", false},
        {"?X*.*", "AX.TXT", true},
        {"?X*.*", "AXE", true},
        {"?X*.*", "XA.TXT", false},
        {"*", "README", true},  // no extension field: only names without one
        {"*", "a.txt", false},
        {"*.", "README", true},
        {"*.*", "README", true},
        {"*.*", "a.txt", true},
        {"A?.TXT", "A.TXT", true},  // `?` also matches the end of the field
        {"A?.TXT", "ABC.TXT", false},
        {"A*B.TXT", "AXYZ.TXT", true},  // what follows `*` in its field is ignored
        {"*.GZ", "archive.tar.gz", true},
        {"archive.*", "archive.tar.gz", false},
        {"LONGNAME?.TEXT", "longname1.text", true},
        {"caf\xC9.*", "caf\xE9.txt", true},  // accented letters fold too
        {"NEW.TXT", "NEW.TXT", true},
        {"NEW.TXT", "NEWS.TXT", false},
    };
    for (const WildcardCase& c : cases)
        EXPECT_EQ(DosNameMatches(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
}

}  // namespace
}  // namespace qv
