// End to end: a scenario file loaded from disk drives a timer-run "script" on the simulated
// desktop, and the whole transcript is what a later scenario test would compare.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sim/scenario_parser.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_message_boxes.h"
#include "sim_test_util.h"

namespace qv {
namespace {

// Runs a small timer program against a scenario read from disk and compares the complete
// transcript. The scenario supplies a window, one answer for a message box and a window that opens
// at 150. Timer ticks fall at 100, 200 and 300: the first box uses up the answer, the second gets
// its default, and the third tick ends the loop. The times are simulated, so the text is the same
// on each run.
TEST(ScenarioRun, LoadsAScenarioFileAndWritesTheTranscript) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "qv_sim_run_test.scn";
    {
        // The inner block closes the stream, which flushes the text to disk before the file is
        // loaded.
        std::ofstream f(file);
        f << "; two windows, a user who answers once, a window that opens later\n"
             "window pad class=\"Notepad\" title=\"Notepad - A.TXT\" rect=10,10,210,110\n"
             "answer No\n"
             "at 150 open calc class=\"SciCalc\" title=\"Calculator\" rect=0,0,100,100\n";
    }
    ScenarioResult loaded = LoadScenarioFile(file.string());
    // Removed before the assertion, so that a failed parse leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(std::holds_alternative<Scenario>(loaded)) << std::get<ScenarioError>(loaded).Describe();

    std::ostringstream out;
    SimDesktop d(std::get<Scenario>(loaded), &out);
    SimMessageBoxes boxes(d);
    const Hwnd main = d.CreateWindow(test::ParamsOf("TaskmillWClass", "Quorvale - (untitled)"));
    int tick = 0;
    // The callback holds boxes, main and tick by reference, so they have to outlive the message
    // loop below.
    d.SetTimer(main, 1, 100, [&](Hwnd, std::uint16_t) {
        switch (++tick) {
            case 1:
                boxes.Show(d.GetWindow(main, GW_HWNDFIRST), "Go on?", "Quorvale", 0x0024);
                break;
            case 2:
                // By now Calculator has opened and is first in the Z order, so this box is owned
                // by 0x0108 where the first was owned by 0x0104.
                boxes.Show(d.GetWindow(main, GW_HWNDFIRST), "Done", "", 0);
                break;
            default:
                d.KillTimer(main, 1);
                d.PostQuitMessage(0);
        }
    });
    ASSERT_EQ(d.RunMessageLoop(), 0);
    EXPECT_EQ(out.str(),
              "0 create hwnd=0x0104 class=\"TaskmillWClass\" title=\"Quorvale - (untitled)\" rect=0,0,0,0 "
              "parent=0x0000 owner=0x0000\n"
              "100 box owner=0x0104 caption=\"Quorvale\" text=\"Go on?\" style=0x0024 answer=No\n"
              "150 create hwnd=0x0108 class=\"SciCalc\" title=\"Calculator\" rect=0,0,100,100 parent=0x0000 "
              "owner=0x0000\n"
              "150 show hwnd=0x0108 state=normal visible rect=0,0,100,100\n"
              "150 activate hwnd=0x0108\n"
              "200 box owner=0x0108 caption=\"\" text=\"Done\" style=0x0000 answer=OK default\n");
}

}  // namespace
}  // namespace qv
