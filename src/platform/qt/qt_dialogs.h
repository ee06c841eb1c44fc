// The Qt face of the dialogs: the input box, the array box and the file dialogs. A file dialog
// offers only what the DOS layer can reach and returns a DOS path; a file outside every drive,
// whose name a script could not spell, or whose path would not fit a text, is refused with a
// message, never cut or saved elsewhere.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "platform/qt/qt_dialog_frame.h"

class QDialog;
class QFileDialog;

namespace qv {

class DosFiles;
class MessageBoxes;

class QtDialogs : public Dialogs {
  public:
    // ownerWidget gives the widget of an own window (nullptr for any other); without it, or for
    // owner 0, the dialogs belong to the parent set here (the editor's window).
    QtDialogs(DosFiles& dos, MessageBoxes& boxes, std::function<QWidget*(Hwnd)> ownerWidget = {})
        : dos_(dos), boxes_(boxes), ownerWidget_(std::move(ownerWidget)) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    // A dialog owned by another program's window stands over it (else it is centred on the screen).
    void SetForeignFrames(ForeignFrameOf frameOf) { foreignFrame_ = std::move(frameOf); }
    bool InputBox(Hwnd owner, const InputBoxRequest& request, Text& reply) override;
    bool ArrayBox(Hwnd owner, const ArrayBoxRequest& request, std::vector<std::uint16_t>& chosen) override;
    bool ChooseFile(Hwnd owner, const FileDialogRequest& request, Text& path) override;

  private:
    bool Refuse(std::string_view text);
    QWidget* OwnerOf(Hwnd owner) const;
    void PlaceOverForeign(QDialog& box, Hwnd owner) const;
    void StartAt(QFileDialog& dialog, const std::string& startPath) const;

    DosFiles& dos_;
    MessageBoxes& boxes_;
    std::function<QWidget*(Hwnd)> ownerWidget_;
    ForeignFrameOf foreignFrame_;
    QPointer<QWidget> parent_;
};

}  // namespace qv
