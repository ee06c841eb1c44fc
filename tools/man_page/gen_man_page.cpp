// Prints the manual page quorvale(1), made from the options table (app/man_page.h).
#include <cstdio>

#include "app/man_page.h"

int main() {
    std::fputs(qv::ManPage().c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
