// The console face of the message boxes, driven through streams, alone and as the face that
// answers the simulated desktop's boxes.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/headless/console_message_box.h"
#include "platform/sim/sim_message_boxes.h"
#include "sim_test_util.h"

namespace qv {
namespace {

std::size_t Count(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

TEST(ConsoleBoxes, ChoiceByNumberOrNameAnythingElseAsksAgain) {
    struct Row {
        const char* input;
        std::uint16_t style;
        std::uint16_t want;
        std::size_t asked;  // how often the choice was refused and asked again
    };
    const Row rows[] = {
        {"2\n", MB_YESNO, IDNO, 0},
        {"cancel\n", MB_YESNOCANCEL, IDCANCEL, 0},
        {"  rEtRy \r\n", MB_RETRYCANCEL, IDRETRY, 0},
        {"9\nMaybe\n0\n12\nretry\n", MB_RETRYCANCEL, IDRETRY, 4},
        {"\n3\n", MB_YESNOCANCEL, IDCANCEL, 1},          // an empty line is no choice
        {"Yes\n1\n", MB_OK, IDOK, 1},                    // a button of another box is no choice
        {"", MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL, 0},  // end of input: the default button
        {"x\n", MB_YESNO | MB_DEFBUTTON2, IDNO, 1},      // refused, then the end of input
    };
    for (const Row& r : rows) {
        std::istringstream in(r.input);
        std::ostringstream err;
        ConsoleMessageBoxes boxes(in, err);
        EXPECT_EQ(boxes.Show(0, "Save changes?", "Quorvale", r.style), r.want) << r.input;
        EXPECT_EQ(err.str().rfind("[Quorvale]\nSave changes?\n  1) ", 0), 0u) << err.str();
        EXPECT_EQ(Count(err.str(), "Choose one of the buttons"), r.asked) << err.str();
    }
}

TEST(ConsoleBoxes, ListsTheButtonsAndMarksTheDefault) {
    std::istringstream in;
    std::ostringstream err;
    ConsoleMessageBoxes boxes(in, err);
    EXPECT_EQ(boxes.Show(0, "line 1\nline 2", "Cap", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3), IDIGNORE);
    EXPECT_EQ(
        err.str(),
        "[Cap]\nline 1\nline 2\n  1) Abort\n  2) Retry\n  3) Ignore (default)\n> Ignore (end of input)\n");
    EXPECT_EQ(boxes.Show(0, "x", "Cap", 0x0009), 0) << "a style without buttons shows no box";
}

// The terminal gets UTF-8, and a control character in a text is shown, never sent to it.
TEST(ConsoleBoxes, TextsAreShownInUtf8WithControlsVisible) {
    std::istringstream in("1\n");
    std::ostringstream err;
    ConsoleMessageBoxes boxes(in, err);
    EXPECT_EQ(boxes.Show(0, "Caf\xE9 \x80 10\t\x1B[2J\x81", "\x93Q\x94", MB_OK), IDOK);
    EXPECT_EQ(err.str().rfind("[\xE2\x80\x9CQ\xE2\x80\x9D]\nCaf\xC3\xA9 \xE2\x82\xAC 10\t\\x1B[2J\\x81\n", 0),
              0u)
        << err.str();
}

// Each box on the simulated desktop is answered at the console and still written to the
// transcript, with the answer given; the scenario is not asked.
TEST(ConsoleBoxes, AnswerTheSimulatedDesktopsBoxes) {
    std::ostringstream out;
    SimDesktop d(Scenario{}, &out);
    std::istringstream in("no\n");
    std::ostringstream err;
    ConsoleMessageBoxes console(in, err);
    SimMessageBoxes boxes(d, &console);
    EXPECT_EQ(boxes.Show(0x0104, "Go on?", "Quorvale", MB_YESNO), IDNO);
    EXPECT_EQ(boxes.Show(0x0104, "Done", "", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_EQ(out.str(),
              "0 box owner=0x0104 caption=\"Quorvale\" text=\"Go on?\" style=0x0004 answer=No console\n"
              "0 box owner=0x0104 caption=\"\" text=\"Done\" style=0x0101 answer=Cancel console\n");
    EXPECT_NE(err.str().find("[Quorvale]\nGo on?\n"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Stands in for Ctrl+C cutting reads short: each failed read takes the next cut, and after the
// last of them a Retry finds the line "Yes" waiting, as typed after the signals.
class ScriptedBreak final : public ConsoleBreak {
  public:
    ScriptedBreak(std::stringstream& in, bool pendingAtStart, std::vector<Cut> cuts)
        : in_(in), pending_(pendingAtStart), cuts_(std::move(cuts)) {}
    bool BeginRead() override {
        ++begun;
        return pending_;
    }
    Cut AfterFailedRead() override {
        if (next_ >= cuts_.size()) return Cut::None;
        const Cut cut = cuts_[next_++];
        if (cut == Cut::Retry && next_ == cuts_.size()) {
            in_.clear();  // a stream that failed takes no text
            in_ << "Yes\n";
        }
        return cut;
    }
    void EndRead() override { ++ended; }
    int begun = 0, ended = 0;

  private:
    std::stringstream& in_;
    bool pending_;
    std::vector<Cut> cuts_;
    std::size_t next_ = 0;
};

TEST(ConsoleBoxes, CtrlCEndsTheWaitForAChoiceUnlessAnotherCancelsIt) {
    using Cut = ConsoleBreak::Cut;
    struct Row {
        bool pendingAtStart;
        std::vector<Cut> cuts;
        std::uint16_t want;  // the box is Yes/No with No as its default
    };
    const Row rows[] = {
        {false, {Cut::Break}, IDNO},              // cut short: answered as at the end of the input
        {false, {Cut::Retry}, IDYES},             // two presses cancel out: the read goes on
        {false, {Cut::Retry, Cut::Break}, IDNO},  // a third ends it after all
        {false, {}, IDNO},                        // the input ended with no signal
        {true, {}, IDNO},                         // a break already waiting: nothing is read
    };
    for (const Row& r : rows) {
        std::stringstream in;
        std::ostringstream err;
        ScriptedBreak cuts(in, r.pendingAtStart, r.cuts);
        ConsoleMessageBoxes boxes(in, err);
        boxes.SetBreak(&cuts);
        EXPECT_EQ(boxes.Show(0, "Go on?", "Q", MB_YESNO | MB_DEFBUTTON2), r.want) << err.str();
        EXPECT_EQ(cuts.begun, 1);
        EXPECT_EQ(cuts.ended, 1) << "reads stay cut short after the box";
    }
}

}  // namespace
}  // namespace qv
