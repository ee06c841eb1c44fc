// Scripted message boxes and beeps.
#include "platform/sim/sim_message_boxes.h"

#include <algorithm>

namespace qv {

std::uint16_t SimMessageBoxes::Show(Hwnd owner, std::string_view text, std::string_view caption,
                                    std::uint16_t style) {
    TranscriptLine line = desktop_.Line("box");
    line.Handle("owner", owner).Quoted("caption", caption).Quoted("text", text).Hex("style", style);
    const std::vector<std::uint16_t> buttons = BoxButtons(style);
    if (buttons.empty()) {  // a button group that does not exist: the box cannot be shown
        desktop_.Record(line.Word("answer", "none").Flag("failed"));
        return 0;
    }
    const std::optional<std::uint16_t> scripted = desktop_.User().NextBoxAnswer();
    std::uint16_t answer = DefaultBoxButton(style);
    if (scripted && std::find(buttons.begin(), buttons.end(), *scripted) != buttons.end()) {
        answer = *scripted;
        desktop_.Record(line.Word("answer", BoxButtonName(answer)));
    } else if (scripted) {
        // The user cannot press a button the box does not have: the answer is used up, the
        // default taken, and the line says which answer did not fit.
        desktop_.Record(line.Word("answer", BoxButtonName(answer)).Flag("default").Word("unmatched", BoxButtonName(*scripted)));
    } else {
        desktop_.Record(line.Word("answer", BoxButtonName(answer)).Flag("default"));
    }
    return answer;
}

void SimMessageBoxes::Beep(std::uint16_t type) { desktop_.Record(desktop_.Line("beep").Hex("type", type)); }

}  // namespace qv
