// The variable store.
#include "values/variables.h"

#include <cstring>

#include "state/context.h"

namespace qv {

// Keeps the script's variables and moves values in and out of them by type and index. Entry picks
// the letter or the element table and checks the index, so the fetch and store functions need only
// handle a null entry. Numbers and handles are plain copies, while strings are atom references
// that StoreAtom takes over or gives back. A run has to end with ReleaseStrings before the next
// ResetVariables: zeroing first would lose the references, and releasing twice without a reset
// would delete them twice.
void VariableStore::Clear() {
    // Zero bytes are the empty state of every family, so the store must not gain members with
    // constructors or ownership of their own.
    std::memset(this, 0, sizeof(*this));
}

int ElementIndex(std::int32_t value) {
    // The remainder takes the sign of value: -1 leaves -1 and becomes 999, -1000 leaves 0, and
    // -2001 leaves -1 and becomes 999 again.
    int r = static_cast<int>(value % kElementCount);
    return r < 0 ? r + kElementCount : r;
}

namespace {

// The entry of the given family and form, or null when the index is outside its table.
// T may be const, so readers and writers share it.
template <typename T>
T* Entry(T* letters, T* elements, std::uint16_t type, int index) {
    // The bounds are checked before an address is formed; the type alone decides which limit
    // applies.
    if (IsArrayType(type)) return index >= 0 && index < kElementCount ? &elements[index] : nullptr;
    return index >= 0 && index < kLetterCount ? &letters[index] : nullptr;
}

// A const store yields a pointer to const, so FetchString and StoreAtom can share the type and
// index checks.
template <typename Store>
auto StringEntry(Store& v, std::uint16_t type, int index) {
    return IsStringType(type) ? Entry(v.stringLetters, v.stringElements, type, index) : nullptr;
}

}  // namespace

std::int32_t FetchNumber(const Context& ctx, std::uint16_t type, int index) {
    const VariableStore& v = ctx.vars;
    if (BaseType(type) == VT_INT) {
        const std::int16_t* e = Entry(v.intLetters, v.intElements, type, index);
        return e ? *e : 0;
    }
    if (BaseType(type) == VT_LONG) {
        const std::int32_t* e = Entry(v.longLetters, v.longElements, type, index);
        return e ? *e : 0;
    }
    return 0;
}

void StoreNumber(Context& ctx, std::uint16_t type, int index, std::int32_t value) {
    auto& v = ctx.vars;
    if (BaseType(type) == VT_INT) {
        // An integer variable keeps the low 16 bits, read back as signed: 70000 is stored as 4464
        // and 40000 as -25536.
        if (std::int16_t* e = Entry(v.intLetters, v.intElements, type, index))
            *e = static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value)));
    } else if (BaseType(type) == VT_LONG) {
        if (std::int32_t* e = Entry(v.longLetters, v.longElements, type, index)) *e = value;
    }
}

void FetchString(const Context& ctx, std::uint16_t type, int index, Text& out) {
    // Cleared first, so a wrong type, a bad index or an empty entry all read as the empty text.
    out.clear();
    const Atom* e = StringEntry(ctx.vars, type, index);
    if (e && *e != 0) ctx.platform.atoms->GetName(*e, out);
}

Text FetchString(const Context& ctx, std::uint16_t type, int index) {
    Text out;
    FetchString(ctx, type, index, out);
    return out;
}

namespace {

// The variable takes atom, the atom of a text that was not empty or 0 for the empty text.
Status StoreAtom(Context& ctx, std::uint16_t type, int index, Atom atom, bool empty) {
    AtomTable& atoms = *ctx.platform.atoms;
    // No atom for a text that was not empty means the table could not take it; the variable keeps
    // its old value.
    if (atom == 0 && !empty) return ST_OUT_OF_MEMORY;
    Atom* e = StringEntry(ctx.vars, type, index);
    if (!e) {
        // The caller has already added a reference, and with no entry to own it, it must be given
        // back here.
        if (atom) atoms.Delete(atom);
        return ST_ABORT;
    }
    // The new atom is added before the old one goes, so storing the same text keeps it alive.
    if (*e != 0) atoms.Delete(*e);
    *e = atom;
    return ST_OK;
}

}  // namespace

Status StoreString(Context& ctx, std::uint16_t type, int index, std::string_view text) {
    // An empty text makes no atom; the flag lets StoreAtom tell that 0 from a failed Add.
    return StoreAtom(ctx, type, index, text.empty() ? 0 : ctx.platform.atoms->Add(text), text.empty());
}

Status StoreText(Context& ctx, std::uint16_t type, int index, const Text& text) {
    return StoreAtom(ctx, type, index, ctx.platform.atoms->AddText(text), text.empty());
}

std::uint16_t FetchHandle(const Context& ctx, std::uint16_t type, int index) {
    const VariableStore& v = ctx.vars;
    if (!IsHandleType(type)) return 0;
    const std::uint16_t* e = Entry(v.handleLetters, v.handleElements, type, index);
    return e ? *e : 0;
}

void StoreHandle(Context& ctx, std::uint16_t type, int index, std::uint16_t handle) {
    if (!IsHandleType(type)) return;
    if (std::uint16_t* e = Entry(ctx.vars.handleLetters, ctx.vars.handleElements, type, index)) *e = handle;
}

void ResetVariables(Context& ctx) {
    ctx.vars.Clear();
}

void ReleaseStrings(Context& ctx) {
    AtomTable& atoms = *ctx.platform.atoms;
    // Equal texts in two variables share one atom but hold a reference each, so the release goes
    // entry by entry, not once per distinct atom.
    for (Atom a : ctx.vars.stringElements)
        if (a) atoms.Delete(a);
    for (Atom a : ctx.vars.stringLetters)
        if (a) atoms.Delete(a);
}

}  // namespace qv
