// The run's virtual pointer (see virtual_pointer.h).
#include "platform/wayland/virtual_pointer.h"

#include <algorithm>

#include "platform/wayland/wayland_client.h"
#include "virtual-pointer-client.h"

namespace qv {

namespace {

// The kernel's button codes (linux/input-event-codes.h).
constexpr std::uint32_t kButtonLeft = 0x110, kButtonRight = 0x111, kButtonMiddle = 0x112;

}  // namespace

std::unique_ptr<VirtualPointer> VirtualPointer::Create(WaylandClient& client, std::string& error) {
    if (!client.PointerManager()) {
        error = "the compositor makes no virtual pointers (zwlr_virtual_pointer_manager_v1)";
        return nullptr;
    }
    zwlr_virtual_pointer_v1* p =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(client.PointerManager(), client.Seat());
    return std::unique_ptr<VirtualPointer>(new VirtualPointer(client, p));
}

VirtualPointer::~VirtualPointer() {
    zwlr_virtual_pointer_v1_destroy(pointer_);
    client_.Flush();
}

void VirtualPointer::MoveTo(int x, int y) {
    const OutputBox layout = client_.Layout();
    if (layout.width <= 0 || layout.height <= 0) return;
    x_ = std::clamp(x, layout.x, layout.x + layout.width - 1);
    y_ = std::clamp(y, layout.y, layout.y + layout.height - 1);
    zwlr_virtual_pointer_v1_motion_absolute(
        pointer_, InputTimeMs(), static_cast<std::uint32_t>(x_ - layout.x),
        static_cast<std::uint32_t>(y_ - layout.y), static_cast<std::uint32_t>(layout.width),
        static_cast<std::uint32_t>(layout.height));
    zwlr_virtual_pointer_v1_frame(pointer_);
    client_.Flush();
}

void VirtualPointer::Press(PointerButton button, bool down) {
    const std::uint32_t code = button == PointerButton::Left    ? kButtonLeft
                               : button == PointerButton::Right ? kButtonRight
                                                                : kButtonMiddle;
    zwlr_virtual_pointer_v1_button(pointer_, InputTimeMs(), code, down ? 1u : 0u);
    zwlr_virtual_pointer_v1_frame(pointer_);
    client_.Flush();
}

}  // namespace qv
