// The manual page quorvale(1), made from the options table as --help is, so the two cannot
// differ; the build writes it and `cmake --install` puts it in share/man/man1.
#pragma once

#include <string>

namespace qv {

// The version --version prints.
inline constexpr const char* kVersionText = "quorvale 1.31";

// The page in roff (man) form.
std::string ManPage();

}  // namespace qv
