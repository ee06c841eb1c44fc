// The global atom table: reference-counted names, each identified by its exact spelling, so a
// text comes back exactly as it went in. Comparisons that ignore case are the callers' to make.
// One implementation for every backend. Its capacity is fixed so that running out is a real,
// testable condition.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dos/text.h"
#include "platform/name_hash.h"

namespace qv {

using Atom = std::uint16_t;

class AtomTable {
public:
    static constexpr Atom kFirstAtom = 0xC000;
    static constexpr std::size_t kDefaultCapacity = 4096;

    explicit AtomTable(std::size_t capacity = kDefaultCapacity);

    // The atom of name, one more reference. 0 for the empty text, a text over 255 characters,
    // or a full table.
    Atom Add(std::string_view name);
    // One reference less; the atom is gone at zero. False for an atom that does not exist.
    bool Delete(Atom atom);
    // The atom's name into out. False (out emptied) for an atom that does not exist.
    bool GetName(Atom atom, Text& out) const;
    // The atom of name without adding a reference; 0 when there is none.
    Atom Find(std::string_view name) const;

    int RefCount(Atom atom) const;
    std::size_t Count() const { return byName_.size(); }
    std::size_t Capacity() const { return capacity_; }

private:
    struct Slot {
        Text name;
        std::uint32_t refs = 0;
    };
    const Slot* SlotOf(Atom atom) const;

    // Names are looked up as they come, without a copy.
    using ByName = std::unordered_map<std::string, std::uint16_t, NameHash, std::equal_to<>>;

    std::size_t capacity_;
    std::vector<Slot> slots_;  // the slots made so far, at most capacity_
    std::vector<std::uint16_t> freeSlots_;
    ByName byName_;
    // The entries of deleted names, kept to be refilled: a text that comes and goes (a variable
    // assigned in a loop) costs no allocation.
    std::vector<ByName::node_type> spareEntries_;
};

}  // namespace qv
