// The Qt face of the dialogs: the input box, the array box and the file dialogs. A file dialog
// offers only what the DOS layer can reach and returns a DOS path; a file outside every drive,
// whose name a script could not spell, or whose path would not fit a text, is refused with a
// message, never cut or saved elsewhere.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/dialogs.h"

class QFileDialog;

namespace qv {

class DosFiles;
class MessageBoxes;

class QtDialogs : public Dialogs {
  public:
    QtDialogs(DosFiles& dos, MessageBoxes& boxes) : dos_(dos), boxes_(boxes) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    bool InputBox(Hwnd owner, const InputBoxRequest& request, Text& reply) override;
    bool ArrayBox(Hwnd owner, const ArrayBoxRequest& request, std::vector<std::uint16_t>& chosen) override;
    bool ChooseFile(Hwnd owner, const FileDialogRequest& request, Text& path) override;

  private:
    bool Refuse(std::string_view text);
    void StartAt(QFileDialog& dialog, const std::string& startPath) const;

    DosFiles& dos_;
    MessageBoxes& boxes_;
    QPointer<QWidget> parent_;
};

}  // namespace qv
