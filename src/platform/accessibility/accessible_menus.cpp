// Other programs' menu bars through the accessibility bus: pop-ups and items by position, as a
// menu bar of the desktop's own numbers them (a separator holds a position), and an item chosen
// through its action (see accessibility.h).
#include "platform/accessibility/accessibility_state.h"

#include <string_view>

namespace qv {

namespace {

bool IsMenuBar(AtspiAccessible* a) {
    return a11y::Role(a) == ATSPI_ROLE_MENU_BAR;
}

// The pop-up an entry opens, nullptr for an item that opens none. Toolkits differ: one makes
// the entry a menu itself, its items its children; another makes it an item with one child, the
// pop-up menu, whose children are the items.
a11y::Object PopupOf(AtspiAccessible* entry) {
    const int n = a11y::ChildCount(entry);
    if (n <= 0) return nullptr;
    if (n == 1 && a11y::Role(entry) != ATSPI_ROLE_MENU) {
        a11y::Object only = a11y::ChildAt(entry, 0);
        const AtspiRole role = only ? a11y::Role(only.get()) : ATSPI_ROLE_INVALID;
        if (role == ATSPI_ROLE_POPUP_MENU || role == ATSPI_ROLE_MENU) return only;
    }
    return a11y::Share(entry);
}

// The action that chooses an item: the one named for a click or an activation, else the first.
int ChoosingAction(AtspiAction* action) {
    GError* error = nullptr;
    const int n = atspi_action_get_n_actions(action, &error);
    g_clear_error(&error);
    for (int i = 0; i < n; ++i) {
        gchar* name = atspi_action_get_action_name(action, i, &error);
        g_clear_error(&error);
        const std::string_view word = name != nullptr ? name : "";
        const bool chooses = word == "click" || word == "press" || word == "activate";
        g_free(name);
        if (chooses) return i;
    }
    return n > 0 ? 0 : -1;
}

}  // namespace

Hmenu Accessibility::MenuBar(const AccessibleWindow& window) {
    a11y::Object frame = s_->FrameOf(window);
    if (!frame) return 0;
    int budget = a11y::kMostVisited;
    // A menu bar is shown and lies outside any other menu bar.
    const auto descend = [](AtspiAccessible* a) {
        return a11y::Has(a, ATSPI_STATE_SHOWING) && !IsMenuBar(a);
    };
    a11y::Object bar = a11y::FindBelow(frame.get(), descend, IsMenuBar, budget);
    if (!bar) {
        s_->Note("window '" + window.title + "' shows no menu bar on the accessibility bus");
        return 0;
    }
    return s_->menus.NumberOf(bar.get(), window.hwnd);
}

Hmenu Accessibility::SubMenu(Hmenu menu, int pos) {
    const a11y::ObjectTable::Entry* e = s_->menus.Find(menu);
    if (e == nullptr || pos < 0) return 0;
    a11y::Object entry = a11y::ChildAt(e->object.get(), pos);
    if (!entry) return 0;
    a11y::Object popup = PopupOf(entry.get());
    return popup ? s_->menus.NumberOf(popup.get(), e->window) : 0;
}

std::uint16_t Accessibility::ItemId(Hmenu menu, int pos) {
    constexpr std::uint16_t kNoCommand = 0xFFFF;
    const a11y::ObjectTable::Entry* e = s_->menus.Find(menu);
    if (e == nullptr || pos < 0) return kNoCommand;
    a11y::Object item = a11y::ChildAt(e->object.get(), pos);
    if (!item) return kNoCommand;
    if (a11y::Role(item.get()) == ATSPI_ROLE_SEPARATOR) return 0;
    if (PopupOf(item.get())) return kNoCommand;
    const std::uint16_t id = s_->commands.NumberOf(item.get(), e->window);
    return id != 0 ? id : kNoCommand;
}

int Accessibility::ItemCount(Hmenu menu) {
    const a11y::ObjectTable::Entry* e = s_->menus.Find(menu);
    return e != nullptr ? a11y::ChildCount(e->object.get()) : -1;
}

std::uint16_t Accessibility::ItemState(Hmenu menu, int pos) {
    const a11y::ObjectTable::Entry* e = s_->menus.Find(menu);
    if (e == nullptr || pos < 0) return kNoMenuItem;
    a11y::Object item = a11y::ChildAt(e->object.get(), pos);
    if (!item) return kNoMenuItem;
    if (a11y::Role(item.get()) == ATSPI_ROLE_SEPARATOR) return MF_SEPARATOR;
    std::uint16_t state = PopupOf(item.get()) ? MF_POPUP : 0;
    if (!a11y::Has(item.get(), ATSPI_STATE_ENABLED)) state |= MF_GRAYED;
    return state;
}

bool Accessibility::Choose(Hwnd window, std::uint16_t id) {
    const a11y::ObjectTable::Entry* e = s_->commands.Find(id);
    if (e == nullptr || e->window != window) return false;
    AtspiAction* action = atspi_accessible_get_action_iface(e->object.get());
    if (action == nullptr) {
        s_->Note("a menu item of another program has no action to choose it by");
        return false;
    }
    const int which = ChoosingAction(action);
    GError* error = nullptr;
    const bool done = which >= 0 && atspi_action_do_action(action, which, &error);
    g_object_unref(action);
    if (error != nullptr) {
        s_->Note(std::string("a menu item of another program was not chosen: ") + error->message);
        g_error_free(error);
        return false;
    }
    return done;
}

}  // namespace qv
