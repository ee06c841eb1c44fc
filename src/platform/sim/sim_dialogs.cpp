// Scripted input, array and file dialogs.
#include "platform/sim/sim_dialogs.h"

#include "platform/file_choice.h"
#include "platform/sim/quoting.h"

namespace qv {
namespace {

// "a","b","c"; none for an empty list.
std::string QuotedList(const std::vector<std::string>& texts) {
    if (texts.empty()) return "none";
    std::string out;
    for (const std::string& t : texts) {
        // Even an empty text adds its two quotes, so `out` is nonempty after the first item and
        // the comma goes in before every later one.
        if (!out.empty()) out += ',';
        out += "\"" + EscapeText(t) + "\"";
    }
    return out;
}

// Description and pattern each end with a bar, including the last: a filter "Text" with "*.txt"
// gives `Text|*.txt|`. No filters give an empty string.
std::string FilterList(const std::vector<FileFilter>& filters) {
    std::string out;
    for (const FileFilter& f : filters) out += f.description + "|" + f.pattern + "|";
    return out;
}

// The first entry spelled text that is not chosen yet.
std::optional<std::uint16_t> FreeEntry(const ArrayBoxRequest& request, const std::vector<bool>& taken,
                                       const std::string& text) {
    // The comparison is exact, case included. Skipping taken entries lets a text that is listed
    // twice be chosen twice: with entries A, B, A the answers A, A find 0 and then 2, and a third
    // A finds nothing. `taken` must have one element per entry.
    for (std::size_t i = 0; i < request.entries.size(); ++i)
        if (!taken[i] && request.entries[i] == text) return static_cast<std::uint16_t>(i);
    return std::nullopt;
}

}  // namespace

// When an answer is returned, the line is still unrecorded: the caller adds the outcome and
// records it, either itself or through Unfit. On nullopt it is already recorded and must not be
// recorded again.
std::optional<DialogAnswer> SimDialogs::TakeAnswer(TranscriptLine& line) {
    std::optional<DialogAnswer> answer = desktop_.User().NextDialogAnswer();
    if (!answer) {
        // The `default` flag tells a dialog that ran out of answers from one the scenario
        // cancelled on purpose.
        desktop_.Record(line.Word("answer", "Cancel").Flag("default"));
        return std::nullopt;
    }
    if (!answer->ok) {
        desktop_.Record(line.Word("answer", "Cancel"));
        return std::nullopt;
    }
    return answer;
}

// Ends the dialog's line as a cancel that also shows the texts that did not fit. The callers
// return false right after it, so the program sees an ordinary Cancel.
void SimDialogs::Unfit(TranscriptLine& line, const DialogAnswer& answer, const std::string& reason) {
    desktop_.Record(line.Word("answer", "Cancel").Word("unfit", QuotedList(answer.texts)));
    // The handler is optional, and calling an empty std::function would throw.
    if (onFault_) onFault_(answer.line, reason);
}

bool SimDialogs::InputBox(Hwnd owner, const InputBoxRequest& request, Text& reply) {
    TranscriptLine line = desktop_.Line("dialog");
    line.Word("kind", "input").Handle("owner", owner).Quoted("caption", request.title);
    line.Quoted("prompt", request.prompt).Quoted("default", request.defaultText);
    const std::optional<DialogAnswer> answer = TakeAnswer(line);
    if (!answer) return false;
    // The answer may hold no text or one. A single empty text is not the same as none: it replies
    // with an empty string, while none replies with the default text.
    if (answer->texts.size() > 1) {
        Unfit(line, *answer, "an input box takes one text, not " + std::to_string(answer->texts.size()));
        return false;
    }
    // No text: the user pressed OK on the field as it opened.
    const std::string typed = answer->texts.empty() ? std::string(request.defaultText) : answer->texts[0];
    desktop_.Record(line.Word("answer", "OK").Quoted("reply", typed));
    // `reply` is written only on OK; after a cancel or an unfit answer the caller's text is
    // unchanged.
    reply.assign(typed);
    return true;
}

bool SimDialogs::ArrayBox(Hwnd owner, const ArrayBoxRequest& request, std::vector<std::uint16_t>& chosen) {
    TranscriptLine line = desktop_.Line("dialog");
    line.Word("kind", "array").Handle("owner", owner).Quoted("caption", request.title);
    line.Quoted("prompt", request.prompt).Word("entries", QuotedList(request.entries));
    const std::optional<DialogAnswer> answer = TakeAnswer(line);
    if (!answer) return false;
    // Matching only marks entries here, so that an answer that fails at its second or third text
    // leaves `chosen` as the caller passed it.
    std::vector<bool> taken(request.entries.size(), false);
    for (const std::string& text : answer->texts) {
        const std::optional<std::uint16_t> entry = FreeEntry(request, taken, text);
        if (!entry) {
            Unfit(line, *answer, "the list holds no (further) entry \"" + EscapeText(text) + "\"");
            return false;
        }
        taken[*entry] = true;
    }
    chosen.clear();
    std::vector<std::string> texts;
    // Walking the marks gives the choice in list order, whatever the order of the answer: with
    // entries A, B, C the answer C, A yields 0, 2. An answer without texts is an OK with nothing
    // chosen.
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (!taken[i]) continue;
        chosen.push_back(static_cast<std::uint16_t>(i));
        texts.push_back(request.entries[i]);
    }
    desktop_.Record(line.Word("answer", "OK").Word("chosen", QuotedList(texts)));
    return true;
}

bool SimDialogs::ChooseFile(Hwnd owner, const FileDialogRequest& request, Text& path) {
    for (;;) {  // a refused name leaves the dialog open for the next answer
        // Each pass starts a new line, so every name tried has its own record in the transcript.
        TranscriptLine line = desktop_.Line("dialog");
        line.Word("kind", request.save ? "save" : "open")
            .Handle("owner", owner)
            .Quoted("caption", request.caption);
        line.Quoted("filter", FilterList(request.filters)).Quoted("ext", request.defaultExtension);
        if (request.showReadOnly) line.Flag("readonly");
        const std::optional<DialogAnswer> answer = TakeAnswer(line);
        // This also ends the loop when name after name is refused: once the scenario has no
        // answers left, the dialog is cancelled.
        if (!answer) return false;
        if (answer->texts.size() != 1 || answer->texts[0].empty()) {
            Unfit(line, *answer, "a file dialog takes one nonempty file name");
            return false;
        }
        // Recorded before the name is checked, so this line comes ahead of anything the check
        // itself records. OK here means that the name was entered, not that it was accepted.
        desktop_.Record(line.Word("answer", "OK").Quoted("name", answer->texts[0]));
        if (AcceptChosenFile(request, answer->texts[0], dos_, boxes_, owner, path)) return true;
    }
}

}  // namespace qv
