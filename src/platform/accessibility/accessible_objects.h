// The accessibility service's view of libatspi: owned references to accessible objects, the few
// questions it asks of them (each one call to the object's program, its error answered as
// "none"), and the tables that give objects 16-bit numbers for the rest of the run.
#pragma once

#include <atspi/atspi.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/window_types.h"

namespace qv::a11y {

struct Unref {
    void operator()(void* object) const {
        if (object != nullptr) g_object_unref(object);
    }
};
using Object = std::unique_ptr<AtspiAccessible, Unref>;

// A reference of our own to an object someone else holds.
Object Share(AtspiAccessible* a);

int ChildCount(AtspiAccessible* a);  // -1 when the object does not answer
Object ChildAt(AtspiAccessible* a, int index);
Object Parent(AtspiAccessible* a);
int IndexInParent(AtspiAccessible* a);  // -1 when it has none or does not answer
AtspiRole Role(AtspiAccessible* a);     // ATSPI_ROLE_INVALID when it does not answer
std::string RoleName(AtspiAccessible* a);
std::string Name(AtspiAccessible* a);               // UTF-8
std::uint32_t ProcessOf(AtspiAccessible* program);  // 0 when unknown
bool Has(AtspiAccessible* a, AtspiStateType state);
// An object that answers and is not defunct: one its program still has.
bool Alive(AtspiAccessible* a);

// Visits a's descendants depth first, each before its children, at most kMostVisited of them;
// descend(child) says whether to look inside child, found(child) ends the walk with child.
constexpr int kMostVisited = 4000;
template <typename Descend, typename Found>
Object FindBelow(AtspiAccessible* a, Descend descend, Found found, int& budget) {
    const int n = ChildCount(a);
    for (int i = 0; i < n && budget > 0; ++i) {
        Object child = ChildAt(a, i);
        --budget;
        if (!child) continue;
        if (found(child.get())) return child;
        if (!descend(child.get())) continue;
        if (Object below = FindBelow(child.get(), descend, found, budget)) return below;
    }
    return nullptr;
}

// Numbers from first to last for objects, each given at the object's first sight and never
// given again within the run; the table holds a reference to each object it numbered, so an
// object's number stays its own.
class ObjectTable {
  public:
    struct Entry {
        Object object;
        Hwnd window;  // the top-level window the object was found in
    };
    ObjectTable(std::uint16_t first, std::uint16_t last) : first_(first), last_(last) {}
    // 0 once the table is full.
    std::uint16_t NumberOf(AtspiAccessible* a, Hwnd window);
    const Entry* Find(std::uint16_t number) const;

  private:
    std::uint16_t first_;
    std::uint16_t last_;
    std::vector<Entry> entries_;  // entries_[number - first_]
    std::unordered_map<AtspiAccessible*, std::uint16_t> byObject_;
};

}  // namespace qv::a11y
