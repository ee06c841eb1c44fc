// Argument forms from the command reference's syntax lines (see argument_forms.h).
#include "check/argument_forms.h"

#include <cstring>
#include <string_view>

#include "core/command_facts.h"

namespace qv {

namespace {

struct PlaceName {
    const char* name;
    ArgNeed need;
};

// The places whose kind the handlers check; every other name (a title, a file, a folder, a
// choice) takes more than one kind, so the checker leaves it to the run.
constexpr PlaceName kPlaceNeeds[] = {
    {"count", ArgNeed::Number},
    {"x", ArgNeed::Number},
    {"y", ArgNeed::Number},
    {"width", ArgNeed::Number},
    {"height", ArgNeed::Number},
    {"first", ArgNeed::Number},
    {"start", ArgNeed::Number},
    {"position", ArgNeed::Number},
    {"text", ArgNeed::Text},
    {"keys", ArgNeed::Text},
    {"prompt", ArgNeed::Text},
    {"service", ArgNeed::Text},
    {"topic", ArgNeed::Text},
    {"variable", ArgNeed::Variable},
    // Names of files and folders are texts or bare words, never numbers.
    {"file", ArgNeed::Text},
    {"name", ArgNeed::Text},
    {"folder", ArgNeed::Text},
    {"source", ArgNeed::Text},
    {"old", ArgNeed::Text},
    {"new", ArgNeed::Text},
    {"pattern", ArgNeed::Text},
    {"handle-variable", ArgNeed::Variable},
    {"label", ArgNeed::Label},
};

ArgNeed NeedOf(std::string_view name) {
    for (const PlaceName& p : kPlaceNeeds)
        if (name == p.name) return p.need;
    return ArgNeed::Any;
}

// The end of the optional group that opens at text[i] ('['), nesting counted.
std::size_t GroupEnd(std::string_view text, std::size_t i) {
    int depth = 0;
    for (; i < text.size(); ++i) {
        if (text[i] == '[') ++depth;
        if (text[i] == ']' && --depth == 0) return i;
    }
    return text.size();
}

}  // namespace

ArgumentForm ArgumentFormOf(int command) {
    ArgumentForm form;
    const CommandFacts* row = CommandFactsOf(command);
    if (!row) return form;
    const CommandFacts& ref = DescribingFacts(*row);
    if (!ref.syntax || std::strchr(ref.syntax, '\n') || !ref.argsRequired) return form;
    const std::string_view syntax = ref.syntax;
    // A bare name must be given; a [group] may be left out, and so may every place after it.
    bool optionalSeen = false;
    for (std::size_t i = 0; i < syntax.size(); ++i) {
        if (syntax[i] == ' ') continue;
        if (syntax[i] == '[') {
            optionalSeen = true;
            i = GroupEnd(syntax, i);
            continue;
        }
        std::size_t end = syntax.find(' ', i);
        if (end == std::string_view::npos) end = syntax.size();
        const std::string_view name = syntax.substr(i, end - i);
        if (name != "...") {
            if (!optionalSeen && form.positional < kMaxFormArgs) form.need[form.positional++] = NeedOf(name);
            ++form.required;
        }
        i = end;
    }
    form.known = form.required > 0;
    form.syntax = ref.syntax;
    return form;
}

}  // namespace qv
