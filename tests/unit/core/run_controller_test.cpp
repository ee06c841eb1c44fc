// The run controller: ticks, the end of a run, the WIN.INI mouse-speed entry, and what a second
// run starts with.
#include "core/run_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dos/dos_files.h"
#include "dos/profiles.h"
#include "support/sim_context.h"
#include "values/variables.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Runs short scripts through the simulated context, with DOS files and profiles attached and a
// temporary folder as the Windows directory, and checks what a run leaves in WIN.INI, the
// variables and the run state. SetUp must attach both before a test calls Run. One test skips Run
// and drives the tick function by hand.
class RunControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/qv-run-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        windir = tmpl;
        profiles.SetWindowsDirectory(windir.string());
        sc->platform.dos = &dos;
        sc->platform.profiles = &profiles;
    }
    void TearDown() override { fs::remove_all(windir); }
    std::string WinIni() {
        // Binary, so that the carriage returns take part in the exact comparison.
        std::ifstream in(windir / "WIN.INI", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    test::SimContext sc;
    DosFiles dos;
    Profiles profiles{dos};
    fs::path windir;
};

TEST_F(RunControllerTest, WritesAMissingMouseSpeedAndLeavesAnExistingOne) {
    sc.Run("");
    EXPECT_NE(WinIni().find("MouseSpeed=1"), std::string::npos);
    std::ofstream(windir / "WIN.INI", std::ios::binary) << "[windows]\r\nMouseSpeed=2\r\n";
    sc.Run("");
    EXPECT_EQ(WinIni(), "[windows]\r\nMouseSpeed=2\r\n");
}

TEST_F(RunControllerTest, ASecondRunStartsCleanButKeepsTheErrorRecord) {
    // Set before both runs, and neither may clear them.
    sc->run.errorLine = 7;
    sc->run.errorValue = 512;
    EXPECT_EQ(sc.Run("#A = 5\n$B = \"kept?\"\n!C = 70000\n"), 0);
    EXPECT_EQ(sc.atoms.Count(), 0u);  // the run's strings were released at its end
    // An empty script, so the values read next are those a run starts with.
    sc.Run("");
    EXPECT_EQ(FetchNumber(*sc, VT_INT, 0), 0);
    EXPECT_EQ(FetchNumber(*sc, VT_LONG, 2), 0);
    EXPECT_TRUE(FetchString(*sc, VT_STRING, 1).empty());
    EXPECT_EQ(sc->run.loopTop, -1);
    EXPECT_EQ(sc->run.handlerLine, 0);
    EXPECT_EQ(sc->run.errorLine, 7);
    EXPECT_EQ(sc->run.errorValue, 512);
}

TEST_F(RunControllerTest, ExitStatusFollowsHowTheRunEnded) {
    EXPECT_EQ(sc.Run("END\nFOO\n"), 0);
    test::SimContext no("answer No\n");
    EXPECT_EQ(no.Run("FOO\n"), 1);
}

TEST_F(RunControllerTest, ATickDuringATickIsDropped) {
    sc.script.SetText("#A = 1\n#A = 2\n");
    // Run is not called here, so the state that a tick needs is set by hand.
    sc->run.lineCount = 2;
    sc->run.running = true;
    // Stands for a tick in progress: the call must return without moving to the next line.
    sc->run.inTick = true;
    BLITIMERPROC(*sc);
    EXPECT_EQ(sc->run.currentLine, 0);
    sc->run.inTick = false;
    BLITIMERPROC(*sc);
    EXPECT_EQ(sc->run.currentLine, 1);
}

}  // namespace
}  // namespace qv
