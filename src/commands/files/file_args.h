// Argument readers shared by the file, list, profile and clipboard commands: element numbers and
// element ranges of `$[...]`. Name arguments, which other commands read too, are core/arg_text.h's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dos/text.h"
#include "state/command_record.h"
#include "state/status.h"
#include "values/variables.h"

namespace qv {

struct Context;

// The type that names an element of the string array.
inline constexpr std::uint16_t kStringElement = VT_STRING | VT_ARRAY;

// An element number: ARG_INT (else ST_INVALID_PARAM), mapped onto 0..999.
Status ReadElementArg(const CommandRecord& rec, int arg, int& element);

// The first element at arg and the optional last one after it (999 when absent).
Status ReadElementRange(const CommandRecord& rec, int firstArg, int& first, int& last);

// Upper case by the ANSI rules.
void UpperCaseText(Text& text);

}  // namespace qv
