// Reading the text behind a string or word argument and the name arguments of any command,
// comparing words without regard to case, and releasing the atoms a parse added for a record's
// arguments.
#pragma once

#include <cstddef>
#include <string_view>

#include "dos/text.h"
#include "state/command_record.h"
#include "state/status.h"

namespace qv {

struct Context;

// The text of argument j into out: a bare word's from the statement, any other's from its atom.
// Atom 0 is the empty text (true); false (out emptied) when the atom yields no text.
bool ReadArgText(const Context& ctx, const CommandRecord& rec, int j, Text& out);

// A file, directory or pattern name: ARG_STRING or ARG_WORD (else ST_INVALID_PARAM), read from
// its atom and cut to maxChars; empty is ST_EMPTY_STRING for a string, ST_ABORT for a word.
Status ReadNameArg(const Context& ctx, const CommandRecord& rec, int arg, Text& out,
                   std::size_t maxChars = Text::kCapacity);

// The text of argument j as ReadArgText gives it, without a copy where it can: a bare word's
// view of its statement, else buffer's (read into it). ok is ReadArgText's answer.
std::string_view ArgTextView(const Context& ctx, const CommandRecord& rec, int j, Text& buffer, bool& ok);

// True when argument j is a bare word whose text equals word without regard to case.
bool IsWordArg(const Context& ctx, const CommandRecord& rec, int j, std::string_view word);
// Deletes the atom of every string and word argument of rec; for records parsed only to be read.
void ReleaseArgAtoms(const Context& ctx, const CommandRecord& rec);

}  // namespace qv
