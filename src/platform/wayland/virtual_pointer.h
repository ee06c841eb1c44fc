// VirtualPointer: the one pointer device this program makes on the compositor for the whole run
// (zwlr_virtual_pointer_v1). It moves in absolute terms over the outputs' layout; the compositor
// tells no client where the pointer is, so the place is the one this program last set.
#pragma once

#include <memory>
#include <string>

#include "platform/wayland/compositor_input.h"

struct zwlr_virtual_pointer_v1;

namespace qv {

class WaylandClient;

class VirtualPointer final : public PointerDevice {
  public:
    static std::unique_ptr<VirtualPointer> Create(WaylandClient& client, std::string& error);
    ~VirtualPointer() override;
    VirtualPointer(const VirtualPointer&) = delete;
    VirtualPointer& operator=(const VirtualPointer&) = delete;

    void MoveTo(int x, int y) override;
    void Press(PointerButton button, bool down) override;
    int X() const override { return x_; }
    int Y() const override { return y_; }

  private:
    VirtualPointer(WaylandClient& client, zwlr_virtual_pointer_v1* pointer)
        : client_(client), pointer_(pointer) {}

    WaylandClient& client_;
    zwlr_virtual_pointer_v1* pointer_;
    int x_ = 0, y_ = 0;
};

}  // namespace qv
