// QtMessageBoxes: message boxes as Qt message boxes (the script's and the editor's own), with the
// style's buttons (named as the system names them, each but OK and Cancel answered by its letter),
// icon and default button, framed and placed as every dialog of the program (qt_dialog_frame.h).
// BEEP rings the X bell.
#pragma once

#include <functional>

#include "platform/message_box.h"
#include "platform/qt/qt_dialog_frame.h"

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
    // A box owned by another program's window stands over it (else it is centred on the screen).
    void SetForeignFrames(ForeignFrameOf frameOf) { foreignFrame_ = std::move(frameOf); }

  private:
    std::function<QWidget*(Hwnd)> ownerWidget_;
    ForeignFrameOf foreignFrame_;
    std::function<void()> bell_;
};

}  // namespace qv
