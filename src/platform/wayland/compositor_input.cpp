// The probe for a Wayland run's input devices (see compositor_input.h).
#include "platform/wayland/compositor_input.h"

#include "platform/wayland/gnome_input.h"
#include "platform/wayland/kwin_fake_input.h"
#include "platform/wayland/virtual_keyboard.h"
#include "platform/wayland/virtual_pointer.h"
#include "platform/wayland/wayland_client.h"

namespace qv {

// Chooses one route for both devices, by what the compositor offers: GNOME's remote desktop when
// there is no virtual keyboard manager, then KWin's fake input, and otherwise the virtual keyboard
// and pointer protocols. The first match decides, so a device that fails there is not sought on
// another route.
CompositorInput ProbeInput(WaylandClient& client) {
    if (!client.KeyboardManager() && GnomeRemoteDesktop::Offered()) return ProbeGnomeInput(client);
    CompositorInput input;
    std::string keyboardError, pointerError;
    if (!client.KeyboardManager() && client.HasGlobal("org_kde_kwin_fake_input")) {  // KWin
        std::shared_ptr<FakeInput> fake = FakeInput::Create(client, pointerError);
        if (fake) input.keyboard = FakeKeyboard::Create(fake, keyboardError);
        if (fake) input.pointer = std::make_unique<FakePointer>(fake);
        // Without the shared FakeInput both devices stay null, and its reason is the one left in
        // pointerError.
        input.problem = !fake ? pointerError : !input.keyboard ? keyboardError : std::string();
        return input;
    }
    input.keyboard = VirtualKeyboard::Create(client, keyboardError);
    input.pointer = VirtualPointer::Create(client, pointerError);
    input.problem = !input.keyboard ? keyboardError : !input.pointer ? pointerError : std::string();
    return input;
}

}  // namespace qv
