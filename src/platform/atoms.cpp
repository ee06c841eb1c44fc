// The global atom table.
#include "platform/atoms.h"

namespace qv {

AtomTable::AtomTable(std::size_t capacity) : capacity_(capacity > 0x4000 ? 0x4000 : capacity) {
    // Slots are made as atoms need them: a run that uses few atoms never touches the memory of
    // the rest. Reserved at once, a slot never moves while the table lives.
    slots_.reserve(capacity_);
}

const AtomTable::Slot* AtomTable::SlotOf(Atom atom) const {
    if (atom < kFirstAtom) return nullptr;
    std::size_t i = atom - kFirstAtom;
    if (i >= slots_.size() || slots_[i].refs == 0) return nullptr;
    return &slots_[i];
}

Atom AtomTable::Add(std::string_view name) {
    if (name.empty() || name.size() > Text::kCapacity) return 0;
    if (name.find('\0') != std::string_view::npos) return 0;
    if (auto it = byName_.find(name); it != byName_.end()) {
        ++slots_[it->second].refs;
        return static_cast<Atom>(kFirstAtom + it->second);
    }
    // A freed slot first, the most recent one, else the lowest never used: atom numbers stay
    // small and repeatable.
    std::uint16_t i = 0;
    if (!freeSlots_.empty()) {
        i = freeSlots_.back();
        freeSlots_.pop_back();
    } else if (slots_.size() < capacity_) {
        i = static_cast<std::uint16_t>(slots_.size());
        slots_.emplace_back();
    } else {
        return 0;
    }
    slots_[i].name.assign(name);
    slots_[i].refs = 1;
    if (spareEntries_.empty()) {
        byName_.emplace(std::string(name), i);
    } else {
        ByName::node_type entry = std::move(spareEntries_.back());
        spareEntries_.pop_back();
        entry.key().assign(name);
        entry.mapped() = i;
        byName_.insert(std::move(entry));
    }
    return static_cast<Atom>(kFirstAtom + i);
}

bool AtomTable::Delete(Atom atom) {
    if (!SlotOf(atom)) return false;
    std::uint16_t i = static_cast<std::uint16_t>(atom - kFirstAtom);
    if (--slots_[i].refs == 0) {
        if (auto it = byName_.find(slots_[i].name.view()); it != byName_.end())
            spareEntries_.push_back(byName_.extract(it));
        slots_[i].name.clear();
        freeSlots_.push_back(i);
    }
    return true;
}

bool AtomTable::GetName(Atom atom, Text& out) const {
    const Slot* slot = SlotOf(atom);
    if (!slot) {
        out.clear();
        return false;
    }
    out = slot->name;
    return true;
}

Atom AtomTable::Find(std::string_view name) const {
    if (name.empty() || name.size() > Text::kCapacity) return 0;
    auto it = byName_.find(name);
    return it == byName_.end() ? 0 : static_cast<Atom>(kFirstAtom + it->second);
}

int AtomTable::RefCount(Atom atom) const {
    const Slot* slot = SlotOf(atom);
    return slot ? static_cast<int>(slot->refs) : 0;
}

}  // namespace qv
