// Other programs' controls through the accessibility bus: the focused one, its relatives, its
// text, and giving it the focus (see accessibility.h).
#include <algorithm>

#include "dos/ansi_unicode.h"
#include "platform/accessibility/accessibility_state.h"
#include "platform/desktop.h"

namespace qv {

namespace {

// Only a control that is on the screen can hold the focus: the walk passes over what is not
// shown (closed menus, hidden pages) and all that lies inside it.
bool Shown(AtspiAccessible* a) {
    return a11y::Has(a, ATSPI_STATE_SHOWING);
}

std::size_t Fill(std::string_view utf8, Text& out, std::size_t maxChars) {
    const std::string ansi = Utf8ToAnsi(utf8);
    out.assign(std::string_view(ansi).substr(0, std::min(maxChars, Text::kCapacity)));
    return out.size();
}

// An editable text's contents into utf8; false for any other object.
bool EditableText(AtspiAccessible* a, std::string& utf8) {
    if (!a11y::Has(a, ATSPI_STATE_EDITABLE)) return false;
    AtspiText* text = atspi_accessible_get_text_iface(a);
    if (text == nullptr) return false;
    GError* error = nullptr;
    gchar* all = atspi_text_get_text(text, 0, -1, &error);
    g_object_unref(text);
    if (error != nullptr) {
        g_error_free(error);
        return false;
    }
    utf8 = all != nullptr ? all : "";
    g_free(all);
    return true;
}

}  // namespace

Hwnd Accessibility::FocusedControl(const AccessibleWindow& window) {
    a11y::Object frame = s_->FrameOf(window);
    if (!frame) return window.hwnd;
    int budget = a11y::kMostVisited;
    a11y::Object focused = a11y::FindBelow(
        frame.get(), Shown, [](AtspiAccessible* a) { return a11y::Has(a, ATSPI_STATE_FOCUSED); }, budget);
    if (!focused) {
        s_->Note("window '" + window.title + "' shows no control with the focus on the accessibility bus");
        return window.hwnd;
    }
    const Hwnd control = s_->controls.NumberOf(focused.get(), window.hwnd);
    return control != 0 ? control : window.hwnd;
}

bool Accessibility::IsControl(Hwnd control) {
    return s_->LiveControl(control) != nullptr;
}

Hwnd Accessibility::Related(Hwnd control, std::uint16_t relation) {
    const a11y::ObjectTable::Entry* e = s_->LiveControl(control);
    if (e == nullptr) return 0;
    AtspiAccessible* self = e->object.get();
    const Hwnd window = e->window;
    if (relation == GW_CHILD) return s_->controls.NumberOf(a11y::ChildAt(self, 0).get(), window);
    if (relation > GW_HWNDPREV) return 0;  // GW_OWNER: a control has none
    a11y::Object parent = a11y::Parent(self);
    if (!parent) return 0;
    const int count = a11y::ChildCount(parent.get());
    const int index = a11y::IndexInParent(self);
    int wanted = -1;
    switch (relation) {
        case GW_HWNDFIRST:
            wanted = 0;
            break;
        case GW_HWNDLAST:
            wanted = count - 1;
            break;
        case GW_HWNDNEXT:
            wanted = index < 0 ? -1 : index + 1;
            break;
        default:
            wanted = index - 1;
            break;  // GW_HWNDPREV
    }
    if (wanted < 0 || wanted >= count) return 0;
    return s_->controls.NumberOf(a11y::ChildAt(parent.get(), wanted).get(), window);
}

Hwnd Accessibility::ParentOf(Hwnd control) {
    const a11y::ObjectTable::Entry* e = s_->LiveControl(control);
    if (e == nullptr) return 0;
    a11y::Object parent = a11y::Parent(e->object.get());
    a11y::Object above = parent ? a11y::Parent(parent.get()) : nullptr;
    // The window's own accessible (a child of its program's) stands for the top-level window,
    // whose handle is the desktop's.
    if (!above || a11y::Role(above.get()) == ATSPI_ROLE_APPLICATION) return e->window;
    return s_->controls.NumberOf(parent.get(), e->window);
}

std::size_t Accessibility::TextOf(Hwnd control, Text& out, std::size_t maxChars) {
    out.clear();
    const a11y::ObjectTable::Entry* e = s_->LiveControl(control);
    if (e == nullptr) return 0;
    std::string utf8;
    if (!EditableText(e->object.get(), utf8)) utf8 = a11y::Name(e->object.get());
    return Fill(utf8, out, maxChars);
}

std::size_t Accessibility::RoleOf(Hwnd control, Text& out, std::size_t maxChars) {
    out.clear();
    const a11y::ObjectTable::Entry* e = s_->LiveControl(control);
    if (e == nullptr) return 0;
    return Fill(a11y::RoleName(e->object.get()), out, maxChars);
}

Hwnd Accessibility::SetFocus(Desktop& desktop, Hwnd control) {
    const Hwnd previous = desktop.GetFocus();
    const a11y::ObjectTable::Entry* e = s_->LiveControl(control);
    if (e == nullptr) return previous;
    if (desktop.GetActiveWindow() != e->window) desktop.SetActiveWindow(e->window);
    AtspiComponent* component = atspi_accessible_get_component_iface(e->object.get());
    if (component == nullptr) {
        s_->Note("a control of another program cannot take the focus: it is no component");
        return previous;
    }
    GError* error = nullptr;
    atspi_component_grab_focus(component, &error);
    g_object_unref(component);
    if (error != nullptr) {
        s_->Note(std::string("a control of another program refused the focus: ") + error->message);
        g_error_free(error);
    }
    return previous;
}

}  // namespace qv
