// The global atom table.
#include "platform/atoms.h"

#include <cstring>

namespace qv {

namespace {

constexpr std::size_t kFirstIndexSize = 64;

std::uint64_t Word(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

}  // namespace

AtomTable::AtomTable(std::size_t capacity) : capacity_(capacity > 0x4000 ? 0x4000 : capacity) {
    // Slots are made as atoms need them: a run that uses few atoms never touches the memory of
    // the rest. Reserved at once, a slot never moves while the table lives.
    slots_.reserve(capacity_);
    index_.assign(kFirstIndexSize, 0);
}

// Sixteen bytes a step in two lanes, each word mixed in by a multiply, and the length with them:
// the two lanes' multiplies do not wait for each other, so a long text (a string built up in a
// loop) costs a few cycles a word. The last bytes are read as the word that ends the name.
std::uint32_t AtomTable::HashOf(std::string_view name) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    constexpr std::uint64_t kSecondLane = 0xC2B2AE3D27D4EB4Full;
    const char* p = name.data();
    std::size_t n = name.size();
    std::uint64_t a = n * kMul, b = kSecondLane;
    for (; n >= 16; p += 16, n -= 16) {
        a = (a ^ Word(p)) * kMul;
        b = (b ^ Word(p + 8)) * kMul;
    }
    std::uint64_t tail = 0;
    if (name.size() >= 8) {
        if (n >= 8) a = (a ^ Word(p)) * kMul;
        if (n % 8 != 0) tail = Word(name.data() + name.size() - 8);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    }
    const std::uint64_t h = (a ^ ((b << 32) | (b >> 32)) ^ tail) * kMul;
    return static_cast<std::uint32_t>(h >> 32);
}

std::size_t AtomTable::Position(std::string_view name, std::uint32_t hash) const {
    const std::size_t mask = index_.size() - 1;
    for (std::size_t pos = hash & mask;; pos = (pos + 1) & mask) {
        const std::uint16_t entry = index_[pos];
        if (entry == 0) return pos;
        const Slot& slot = slots_[entry - 1];
        if (slot.hash == hash && slot.name.view() == name) return pos;
    }
}

void AtomTable::GrowIndex() {
    std::vector<std::uint16_t> old(index_.size() * 2, 0);
    old.swap(index_);
    const std::size_t mask = index_.size() - 1;
    for (std::uint16_t entry : old) {
        if (entry == 0) continue;
        std::size_t pos = slots_[entry - 1].hash & mask;
        while (index_[pos] != 0) pos = (pos + 1) & mask;
        index_[pos] = entry;
    }
}

// Takes slot's entry out of the index; the entries after it in its run move back, so every
// name stays reachable from its own position without markers of deleted entries.
void AtomTable::Unindex(std::uint16_t slot) {
    const std::size_t mask = index_.size() - 1;
    std::size_t hole = slots_[slot].hash & mask;
    while (index_[hole] != slot + 1) hole = (hole + 1) & mask;
    for (std::size_t pos = (hole + 1) & mask; index_[pos] != 0; pos = (pos + 1) & mask) {
        const std::size_t home = slots_[index_[pos] - 1].hash & mask;
        // The entry stays when its home lies cyclically in (hole, pos].
        const bool stays = hole < pos ? (home > hole && home <= pos) : (home > hole || home <= pos);
        if (stays) continue;
        index_[hole] = index_[pos];
        hole = pos;
    }
    index_[hole] = 0;
    --count_;
}

Atom AtomTable::Add(std::string_view name) {
    if (name.empty() || name.size() > Text::kCapacity) return 0;
    if (std::memchr(name.data(), '\0', name.size()) != nullptr) return 0;
    return AddName(name, nullptr);
}

Atom AtomTable::AddText(const Text& name) {
    return name.empty() ? 0 : AddName(name.view(), &name);
}

Atom AtomTable::AddName(std::string_view name, const Text* text) {
    const std::uint32_t hash = HashOf(name);
    const std::size_t pos = Position(name, hash);
    if (index_[pos] != 0) {
        const std::uint16_t i = static_cast<std::uint16_t>(index_[pos] - 1);
        ++slots_[i].refs;
        return static_cast<Atom>(kFirstAtom + i);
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
    if (text) {
        slots_[i].name = *text;
    } else {
        slots_[i].name.assign(name);
    }
    slots_[i].refs = 1;
    slots_[i].hash = hash;
    index_[pos] = static_cast<std::uint16_t>(i + 1);
    if (++count_ * 2 > index_.size()) GrowIndex();
    return static_cast<Atom>(kFirstAtom + i);
}

bool AtomTable::Delete(Atom atom) {
    if (!SlotOf(atom)) return false;
    std::uint16_t i = static_cast<std::uint16_t>(atom - kFirstAtom);
    if (--slots_[i].refs == 0) {
        Unindex(i);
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
    const std::size_t pos = Position(name, HashOf(name));
    return index_[pos] == 0 ? 0 : static_cast<Atom>(kFirstAtom + index_[pos] - 1);
}

int AtomTable::RefCount(Atom atom) const {
    const Slot* slot = SlotOf(atom);
    return slot ? static_cast<int>(slot->refs) : 0;
}

}  // namespace qv
