// Scripted and person-answered message boxes, and beeps, on the simulated desktop.
#include "platform/sim/sim_message_boxes.h"

#include <algorithm>
#include <string>

#include "platform/sim/quoting.h"

namespace qv {
namespace {

// Answers message boxes without drawing them and writes the outcome to the transcript. Show starts
// the line, then takes the answer from face_ when there is one and from the scripted user
// otherwise. Whichever path is taken finishes that same line and records it once, before the
// answer goes back to the caller.
std::string ButtonList(const std::vector<std::uint16_t>& buttons) {
    std::string list;
    for (std::uint16_t b : buttons) list += (list.empty() ? "" : ", ") + std::string(BoxButtonName(b));
    return list;
}

}  // namespace

std::uint16_t SimMessageBoxes::Show(Hwnd owner, std::string_view text, std::string_view caption,
                                    std::uint16_t style) {
    TranscriptLine line = desktop_.Line("box");
    line.Handle("owner", owner).Quoted("caption", caption).Quoted("text", text).Hex("style", style);
    // This test comes before anyone is asked, so a box that cannot be shown uses up no scripted
    // answer and returns 0.
    if (BoxButtons(style).empty()) {  // a button group that does not exist: the box cannot be shown
        desktop_.Record(line.Word("answer", "none").Flag("failed"));
        return 0;
    }
    if (face_ == nullptr) return ScriptedAnswer(line, text, caption, style);
    // A face's answer is passed on as it is; only scripted answers are checked against the box's
    // buttons.
    const std::uint16_t answer = face_->Show(owner, text, caption, style);
    desktop_.Record(line.Word("answer", BoxButtonName(answer)).Flag("console"));
    return answer;
}

std::uint16_t SimMessageBoxes::ScriptedAnswer(TranscriptLine& line, std::string_view text,
                                              std::string_view caption, std::uint16_t style) {
    const std::vector<std::uint16_t> buttons = BoxButtons(style);
    // Each call asks for the next scripted answer, even one that turns out not to fit, so the
    // scenario must list its answers in the order the boxes appear.
    const std::optional<BoxAnswer> scripted = desktop_.User().NextBoxAnswer();
    if (!scripted) {
        const std::uint16_t answer = DefaultBoxButton(style);
        desktop_.Record(line.Word("answer", BoxButtonName(answer)).Flag("default"));
        return answer;
    }
    if (std::find(buttons.begin(), buttons.end(), scripted->button) != buttons.end()) {
        desktop_.Record(line.Word("answer", BoxButtonName(scripted->button)));
        return scripted->button;
    }
    // Recorded before HaltRun, because control does not come back from there: no return follows,
    // and a line recorded later would be lost.
    desktop_.Record(line.Word("answer", "none")
                        .Word("unmatched", BoxButtonName(scripted->button))
                        .Number("scenario-line", scripted->line));
    desktop_.HaltRun(SimHaltReason::ScenarioMismatch,
                     "scenario line " + std::to_string(scripted->line) + ": the answer " +
                         std::string(BoxButtonName(scripted->button)) + " is not a button (" +
                         ButtonList(buttons) + ") of the box \"" + EscapeText(caption) +
                         "\" with the text \"" + EscapeText(text) + "\"");
}

void SimMessageBoxes::Beep(std::uint16_t type) {
    desktop_.Record(desktop_.Line("beep").Hex("type", type));
}

}  // namespace qv
