// Reading the text behind a string or word argument, comparing words without regard to case,
// and releasing the atoms a parse added for a record's arguments.
#pragma once

#include <string_view>

#include "core/command_record.h"
#include "dos/text.h"

namespace qv {

struct Context;

// The text of argument j into out: a bare word's from the statement, any other's from its atom.
// Atom 0 is the empty text (true); false (out emptied) when the atom yields no text.
bool ReadArgText(const Context& ctx, const CommandRecord& rec, int j, Text& out);

// The text of argument j as ReadArgText gives it, without a copy where it can: a bare word's
// view of its statement, else buffer's (read into it). ok is ReadArgText's answer.
std::string_view ArgTextView(const Context& ctx, const CommandRecord& rec, int j, Text& buffer, bool& ok);

// True when argument j is a bare word whose text equals word without regard to case.
bool IsWordArg(const Context& ctx, const CommandRecord& rec, int j, std::string_view word);
// Deletes the atom of every string and word argument of rec; for records parsed only to be read.
void ReleaseArgAtoms(const Context& ctx, const CommandRecord& rec);


}  // namespace qv
