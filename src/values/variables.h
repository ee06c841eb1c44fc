// The variable store: four typed families of 26 letter variables and 1000 elements each.
// String entries hold global atoms; each nonzero entry owns exactly one reference to its atom.
#pragma once

#include <cstdint>
#include <string_view>

#include "dos/text.h"
#include "platform/atoms.h"
#include "state/status.h"
#include "state/variables.h"

namespace qv {

struct Context;

// The element an index value selects. Values of 0 and above are taken modulo 1000; a negative
// value counts back from the end of the array (-1 is element 999), so every value names an
// element and nothing outside the 1000 is ever reached.
int ElementIndex(std::int32_t value);

// Readers and writers. An index outside its table (26 letters, 1000 elements) or a type of the
// wrong family reads as 0 or empty and is never written.
std::int32_t FetchNumber(const Context& ctx, std::uint16_t type, int index);
void StoreNumber(Context& ctx, std::uint16_t type, int index, std::int32_t value);
void FetchString(const Context& ctx, std::uint16_t type, int index, Text& out);
Text FetchString(const Context& ctx, std::uint16_t type, int index);
Status StoreString(Context& ctx, std::uint16_t type, int index, std::string_view text);
// StoreString of a Text, whose atom is made without looking for a NUL in it.
Status StoreText(Context& ctx, std::uint16_t type, int index, const Text& text);
std::uint16_t FetchHandle(const Context& ctx, std::uint16_t type, int index);
void StoreHandle(Context& ctx, std::uint16_t type, int index, std::uint16_t handle);

// Start of a run: every entry 0, no atom released (the last run released them).
void ResetVariables(Context& ctx);
// End of a run: one reference released for every nonzero string entry; entries left as they are.
void ReleaseStrings(Context& ctx);

}  // namespace qv
