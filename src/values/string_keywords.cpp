// The string keyword table and its lookup.
#include "values/string_keywords.h"

#include "values/keyword_match.h"

namespace qv {

namespace {

// No keyword is defined yet; every word falls through to "no operand".
int NoKeyword(Context&, const char*, Text&) { return 512; }
const StringKeyword kStringKeywords[] = {{"", NoKeyword}};

}  // namespace

const StringKeyword* MatchStringKeyword(const char* text) {
    const StringKeyword* kw = MatchKeyword(kStringKeywords, text);
    return kw && kw->name[0] != '\0' ? kw : nullptr;
}

}  // namespace qv
