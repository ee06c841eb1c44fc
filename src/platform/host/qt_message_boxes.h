// QtMessageBoxes: message boxes as Qt message boxes (the script's and the editor's own), with the style's buttons (named as the
// system names them), icon and default button, over the owner's widget when it has one. BEEP
// rings the X bell.
#pragma once

#include <functional>

#include "platform/message_box.h"

class QWidget;

namespace qv {

class QtMessageBoxes final : public MessageBoxes {
  public:
    // ownerWidget gives the widget of an own window (nullptr for any other); bell rings.
    QtMessageBoxes(std::function<QWidget*(Hwnd)> ownerWidget, std::function<void()> bell)
        : ownerWidget_(std::move(ownerWidget)), bell_(std::move(bell)) {}
    std::uint16_t Show(Hwnd owner, std::string_view text, std::string_view caption,
                       std::uint16_t style) override;
    void Beep(std::uint16_t) override { bell_(); }

  private:
    std::function<QWidget*(Hwnd)> ownerWidget_;
    std::function<void()> bell_;
};

}  // namespace qv
