// The simulated face of the dialogs: the scripted user answers them in the scenario's order.
// Every dialog is one transcript line with what it showed and the answer. With no answer left
// a dialog is cancelled (the line says `default`); an answer that does not fit its dialog (a
// second text for an input box, an entry the list does not hold, anything but one name for a
// file dialog) cancels it too and is a fault of the scenario, which the fault handler reports.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/sim/sim_desktop.h"

namespace qv {

class DosFiles;
class MessageBoxes;

class SimDialogs final : public Dialogs {
  public:
    // Called with the scenario line of an answer that does not fit its dialog, and the reason.
    using FaultHandler = std::function<void(int scenarioLine, const std::string& reason)>;

    SimDialogs(SimDesktop& desktop, MessageBoxes& boxes, DosFiles& dos, FaultHandler onFault)
        : desktop_(desktop), boxes_(boxes), dos_(dos), onFault_(std::move(onFault)) {}

    bool InputBox(Hwnd owner, const InputBoxRequest& request, Text& reply) override;
    bool ArrayBox(Hwnd owner, const ArrayBoxRequest& request, std::vector<std::uint16_t>& chosen) override;
    bool ChooseFile(Hwnd owner, const FileDialogRequest& request, Text& path) override;

  private:
    // The next answer for the dialog whose line is begun; nullopt (the line written) when the
    // dialog ends without one: no answer left, or Cancel.
    std::optional<DialogAnswer> TakeAnswer(TranscriptLine& line);
    void Unfit(TranscriptLine& line, const DialogAnswer& answer, const std::string& reason);

    SimDesktop& desktop_;
    MessageBoxes& boxes_;
    DosFiles& dos_;
    FaultHandler onFault_;
};

}  // namespace qv
