// The console face of the dialogs: what a dialog shows goes to an error stream, the answer comes
// from an input stream, one line per answer; the end of the input cancels. The input box shows
// its prompt and default (an empty line keeps the default); the array box a numbered list (the
// numbers chosen, separated by blanks or commas; an empty line chooses none); a file dialog the
// current DOS directory and the files of its first filter, and takes a DOS name, checked against
// the DOS layer (an empty line cancels; a refused name is explained and another one read). A GUI
// face (Qt) sits beside this one.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/dialogs.h"
#include "platform/headless/console_break.h"

namespace qv {

class DosFiles;
class MessageBoxes;

class ConsoleDialogs final : public Dialogs {
  public:
    // boxes asks the file dialogs' questions (normally on the same terminal).
    ConsoleDialogs(std::istream& in, std::ostream& out, DosFiles& dos, MessageBoxes& boxes)
        : in_(in), out_(out), dos_(dos), boxes_(boxes) {}

    bool InputBox(Hwnd owner, const InputBoxRequest& request, Text& reply) override;
    bool ArrayBox(Hwnd owner, const ArrayBoxRequest& request, std::vector<std::uint16_t>& chosen) override;
    bool ChooseFile(Hwnd owner, const FileDialogRequest& request, Text& path) override;
    // Lets a Ctrl+C through b end the wait for an answer: the dialog is then cancelled, and the
    // command that showed it sees the break.
    void SetBreak(ConsoleBreak* b) { break_ = b; }

  private:
    // The next answer line without its line end; nullopt at the end of the input.
    std::optional<std::string> ReadAnswer();
    void ListFiles(const FileDialogRequest& request);

    std::istream& in_;
    std::ostream& out_;
    DosFiles& dos_;
    MessageBoxes& boxes_;
    ConsoleBreak* break_ = nullptr;
};

// The entries (numbered from 1 up to count) a line of numbers names, ascending and each once;
// nullopt when a word of it is not such a number.
std::optional<std::vector<std::uint16_t>> ParseEntryNumbers(std::string_view line, std::size_t count);

}  // namespace qv
