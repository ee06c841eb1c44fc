// Reading the text behind a string or word argument, comparing words without regard to case,
// and releasing the atoms a parse added for a record's arguments.
#pragma once

#include <string_view>

#include "core/command_record.h"
#include "platform/text.h"

namespace qv {

struct Context;

// The text of argument j's atom into out. Atom 0 is the empty text (true); false (out emptied)
// when the atom yields no text.
bool ReadArgText(const Context& ctx, const CommandRecord& rec, int j, Text& out);

// True when argument j is a bare word whose text equals word without regard to case.
bool IsWordArg(const Context& ctx, const CommandRecord& rec, int j, std::string_view word);
// Deletes the atom of every string and word argument of rec; for records parsed only to be read.
void ReleaseArgAtoms(const Context& ctx, const CommandRecord& rec);


}  // namespace qv
