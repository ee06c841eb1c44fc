// Questions to accessible objects, and the number tables (see accessible_objects.h).
#include "platform/accessibility/accessible_objects.h"

namespace qv::a11y {

namespace {

// The answer of one call, or onError when the object does not answer: a program that does not
// answer is one whose object reads as absent, and the callers say what that means.
template <typename T, typename Call>
T Ask(Call call, T onError) {
    GError* error = nullptr;
    T answer = call(&error);
    if (error == nullptr) return answer;
    g_error_free(error);
    return onError;
}

std::string Owned(gchar* text) {
    std::string s = text != nullptr ? text : "";
    g_free(text);
    return s;
}

}  // namespace

Object Share(AtspiAccessible* a) {
    return Object(a != nullptr ? g_object_ref(a) : nullptr);
}

int ChildCount(AtspiAccessible* a) {
    return Ask([&](GError** e) { return atspi_accessible_get_child_count(a, e); }, -1);
}

Object ChildAt(AtspiAccessible* a, int index) {
    return Object(Ask([&](GError** e) { return atspi_accessible_get_child_at_index(a, index, e); },
                      static_cast<AtspiAccessible*>(nullptr)));
}

Object Parent(AtspiAccessible* a) {
    return Object(Ask([&](GError** e) { return atspi_accessible_get_parent(a, e); },
                      static_cast<AtspiAccessible*>(nullptr)));
}

int IndexInParent(AtspiAccessible* a) {
    return Ask([&](GError** e) { return atspi_accessible_get_index_in_parent(a, e); }, -1);
}

AtspiRole Role(AtspiAccessible* a) {
    return Ask([&](GError** e) { return atspi_accessible_get_role(a, e); }, ATSPI_ROLE_INVALID);
}

std::uint32_t ProcessOf(AtspiAccessible* program) {
    return Ask([&](GError** e) { return atspi_accessible_get_process_id(program, e); }, 0u);
}

std::string RoleName(AtspiAccessible* a) {
    return Owned(
        Ask([&](GError** e) { return atspi_accessible_get_role_name(a, e); }, static_cast<gchar*>(nullptr)));
}

std::string Name(AtspiAccessible* a) {
    return Owned(
        Ask([&](GError** e) { return atspi_accessible_get_name(a, e); }, static_cast<gchar*>(nullptr)));
}

bool Has(AtspiAccessible* a, AtspiStateType state) {
    AtspiStateSet* states = atspi_accessible_get_state_set(a);
    if (states == nullptr) return false;
    const bool has = atspi_state_set_contains(states, state);
    g_object_unref(states);
    return has;
}

bool Alive(AtspiAccessible* a) {
    // The state set comes back empty from an object its program no longer has, or a program
    // that has gone; the role is asked too, since an object may have no state at all.
    if (Role(a) == ATSPI_ROLE_INVALID) return false;
    return !Has(a, ATSPI_STATE_DEFUNCT);
}

std::uint16_t ObjectTable::NumberOf(AtspiAccessible* a, Hwnd window) {
    if (a == nullptr) return 0;
    if (auto it = byObject_.find(a); it != byObject_.end()) return it->second;
    if (entries_.size() > static_cast<std::size_t>(last_ - first_)) return 0;
    entries_.push_back(Entry{Share(a), window});
    const auto number = static_cast<std::uint16_t>(first_ + entries_.size() - 1);
    byObject_.emplace(a, number);
    return number;
}

const ObjectTable::Entry* ObjectTable::Find(std::uint16_t number) const {
    if (number < first_ || static_cast<std::size_t>(number - first_) >= entries_.size()) return nullptr;
    return &entries_[number - first_];
}

}  // namespace qv::a11y
