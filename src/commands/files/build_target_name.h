// The name a file is copied or renamed to: a found name put through a name pattern such as
// `*.BAK` or `?X*.*`, field by field, as DOS builds target names.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// `*.BAK` on REPORT.TXT gives REPORT.BAK, `?X*.*` on FOO.TXT gives FXO.TXT, NEW.TXT gives NEW.TXT,
// `*.*` (or an empty pattern) keeps the name, and `*.BAK` on README gives README. Both names are
// laid out in one frame (base field, the dot, extension field, end); the fields are 8 and 3
// characters wide, or as wide as the longer name needs. A trailing dot is dropped.
std::string BuildTargetName(std::string_view found, std::string_view pattern);

}  // namespace qv
