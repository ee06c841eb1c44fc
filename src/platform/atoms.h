// The global atom table: reference-counted names, each identified by its exact spelling, so a
// text comes back exactly as it went in. Comparisons that ignore case are the callers' to make.
// One implementation for every backend. Its capacity is fixed so that running out is a real,
// testable condition.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dos/text.h"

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
    // Add of a Text's name, which cannot hold a NUL: it is neither looked for nor copied twice.
    Atom AddText(const Text& name);
    // One reference less; the atom is gone at zero. False for an atom that does not exist.
    bool Delete(Atom atom);
    // The atom's name into out. False (out emptied) for an atom that does not exist.
    bool GetName(Atom atom, Text& out) const;
    // The atom's name, valid while the atom lives; empty for an atom that does not exist.
    std::string_view NameView(Atom atom) const {
        const Slot* slot = SlotOf(atom);
        return slot ? slot->name.view() : std::string_view();
    }
    // The length of the atom's name; 0 for an atom that does not exist.
    std::size_t NameLength(Atom atom) const {
        const Slot* slot = SlotOf(atom);
        return slot ? slot->name.size() : 0;
    }
    // The atom of name without adding a reference; 0 when there is none.
    Atom Find(std::string_view name) const;

    int RefCount(Atom atom) const;
    std::size_t Count() const { return count_; }
    std::size_t Capacity() const { return capacity_; }

  private:
    struct Slot {
        Text name;
        std::uint32_t refs = 0;
        std::uint32_t hash = 0;  // of name, kept so that a deleted name is never hashed again
    };
    const Slot* SlotOf(Atom atom) const {
        if (atom < kFirstAtom) return nullptr;
        const std::size_t i = atom - kFirstAtom;
        if (i >= slots_.size() || slots_[i].refs == 0) return nullptr;
        return &slots_[i];
    }
    static std::uint32_t HashOf(std::string_view name);
    // The index position of name (hash its hash): where it is, or the empty position where it
    // would go.
    std::size_t Position(std::string_view name, std::uint32_t hash) const;
    // Add past its checks of the name; text, when given, is the name as a Text.
    Atom AddName(std::string_view name, const Text* text);
    void Unindex(std::uint16_t slot);
    void GrowIndex();

    std::size_t capacity_;
    std::vector<Slot> slots_;  // the slots made so far, at most capacity_
    std::vector<std::uint16_t> freeSlots_;
    // Names to slots: an open-addressing table of slot numbers plus one (0: empty), a power of
    // two at most half full, so a lookup hashes its name once and an entry costs no allocation.
    std::vector<std::uint16_t> index_;
    std::size_t count_ = 0;
};

}  // namespace qv
