// Input, array and file dialogs on the terminal.
#include "platform/headless/console_dialogs.h"

#include <algorithm>
#include <charconv>

#include "dos/dos_files.h"
#include "dos/dos_path.h"
#include "platform/file_choice.h"
#include "platform/message_box.h"

namespace qv {

namespace {

// The file dialogs' boxes on the terminal: a warning with only an OK button is printed and
// needs no answer line, so piped answers stay in step; a question goes to the message boxes.
class DialogNotices final : public MessageBoxes {
  public:
    DialogNotices(std::ostream& out, MessageBoxes& boxes) : out_(out), boxes_(boxes) {}
    std::uint16_t Show(Hwnd owner, std::string_view text, std::string_view caption,
                       std::uint16_t style) override {
        if ((style & MB_TYPEMASK) != MB_OK) return boxes_.Show(owner, text, caption, style);
        out_ << text << "\n";
        return IDOK;
    }
    void Beep(std::uint16_t type) override { boxes_.Beep(type); }

  private:
    std::ostream& out_;
    MessageBoxes& boxes_;
};

}  // namespace

std::optional<std::vector<std::uint16_t>> ParseEntryNumbers(std::string_view line, std::size_t count) {
    std::vector<std::uint16_t> chosen;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == ',') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(line.find_first_of(" \t,", i), line.size());
        unsigned long n = 0;
        const char* first = line.data() + i;
        const char* last = line.data() + end;
        auto [p, ec] = std::from_chars(first, last, n);
        if (ec != std::errc() || p != last || n == 0 || n > count) return std::nullopt;
        chosen.push_back(static_cast<std::uint16_t>(n - 1));
        i = end;
    }
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    return chosen;
}

std::optional<std::string> ConsoleDialogs::ReadAnswer() {
    out_ << "> " << std::flush;
    ConsoleLine line = ReadConsoleLine(in_, break_);
    if (!line.text) out_ << (line.broken ? kConsoleBrokenOff : "Cancel") << "\n" << std::flush;
    return std::move(line.text);
}

bool ConsoleDialogs::InputBox(Hwnd /*owner*/, const InputBoxRequest& request, Text& reply) {
    out_ << "[" << request.title << "]\n" << request.prompt << "\n";
    if (!request.defaultText.empty()) out_ << "(an empty line keeps: " << request.defaultText << ")\n";
    const std::optional<std::string> line = ReadAnswer();
    if (!line) return false;
    reply.assign(line->empty() ? request.defaultText : std::string_view(*line));
    return true;
}

bool ConsoleDialogs::ArrayBox(Hwnd /*owner*/, const ArrayBoxRequest& request,
                              std::vector<std::uint16_t>& chosen) {
    out_ << "[" << request.title << "]\n" << request.prompt << "\n";
    for (std::size_t i = 0; i < request.entries.size(); ++i)
        out_ << "  " << (i + 1) << ") " << request.entries[i] << "\n";
    out_ << "Choose entries by their numbers (an empty line chooses none).\n";
    for (;;) {
        const std::optional<std::string> line = ReadAnswer();
        if (!line) return false;
        if (std::optional<std::vector<std::uint16_t>> numbers =
                ParseEntryNumbers(*line, request.entries.size())) {
            chosen = std::move(*numbers);
            return true;
        }
        out_ << "Give numbers from 1 to " << request.entries.size() << ", separated by blanks or commas.\n";
    }
}

void ConsoleDialogs::ListFiles(const FileDialogRequest& request) {
    out_ << "Folder " << dos_.CurrentDirectory() << "\n";
    if (request.filters.empty()) return;
    const FileFilter& filter = request.filters.front();
    out_ << filter.description << ":";
    std::vector<std::string> names;
    std::string_view patterns = filter.pattern;
    while (!patterns.empty()) {  // "*.TXT;*.DOC"
        const std::size_t semicolon = std::min(patterns.find(';'), patterns.size());
        DosFindState state;
        DosFindResult found;
        for (DosError e = dos_.FindFirst(patterns.substr(0, semicolon), 0, state, found); e == DOS_OK;
             e = dos_.FindNext(state, found))
            names.push_back(found.name);
        patterns.remove_prefix(std::min(semicolon + 1, patterns.size()));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& n : names) out_ << "  " << n;
    out_ << "\n";
}

bool ConsoleDialogs::ChooseFile(Hwnd owner, const FileDialogRequest& request, Text& path) {
    out_ << "[" << request.caption << "]\n";
    ListFiles(request);
    out_ << (request.save ? "Save as" : "Open") << " which file? (an empty line cancels)\n";
    DialogNotices notices(out_, boxes_);
    for (;;) {
        const std::optional<std::string> line = ReadAnswer();
        if (!line || line->empty()) return false;
        if (AcceptChosenFile(request, *line, dos_, notices, owner, path)) return true;
    }
}

}  // namespace qv
