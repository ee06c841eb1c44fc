// The editor's Qt face of the message boxes (the X11 desktop has its own, owned by its windows):
// a modal QMessageBox with the style's buttons, icon and default button, its texts shown from
// their 8-bit form.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/message_box.h"

namespace qv {

class EditorMessageBoxes : public MessageBoxes {
  public:
    // Boxes are owned by parent while it exists (they may be shown before it is).
    explicit EditorMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    std::uint16_t Show(Hwnd owner, std::string_view text, std::string_view caption,
                       std::uint16_t style) override;
    void Beep(std::uint16_t type) override;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace qv
