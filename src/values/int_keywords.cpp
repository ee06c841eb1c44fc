// The integer keyword table and its lookup.
#include "values/int_keywords.h"

#include "values/keyword_match.h"

namespace qv {

namespace {

// No keyword is defined yet; every word falls through to "no operand".
int NoKeyword(Context&, const char*, int, std::int32_t&) { return 512; }
const IntKeyword kIntKeywords[] = {{"", NoKeyword}};

}  // namespace

const IntKeyword* MatchIntKeyword(const char* text) {
    const IntKeyword* kw = MatchKeyword(kIntKeywords, text);
    return kw && kw->name[0] != '\0' ? kw : nullptr;
}

}  // namespace qv
