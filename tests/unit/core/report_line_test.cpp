// The one-line failure reports on the run's report sink, and how the reports a run met decide
// its exit status.
#include "core/report_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "dos/dos_files.h"
#include "support/sim_context.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// A run with its report sink in memory and drive C: on a fresh folder.
class ReportLineTest : public ::testing::Test {
  protected:
    // The scenario text scripts the simulated user, such as the answers to error boxes; an empty
    // one leaves the defaults.
    explicit ReportLineTest(const std::string& scenario = "") : sc(scenario) {}
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/qv-report-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        ASSERT_TRUE(dos.MapDrive('C', dir.string()));
        ASSERT_EQ(dos.SetCurrentDrive('C'), 0);
        sc->platform.dos = &dos;
        // The stream owns no memory after closing: it sets buffer and size, and TearDown frees the
        // buffer.
        sink = open_memstream(&buffer, &size);
        ASSERT_NE(sink, nullptr);
        sc->run.reportSink = sink;
        // Each report line begins with this name, so the expected texts below depend on it.
        sc->editor.fileName.assign("T.QVR");
    }
    // The stream must be closed before the buffer is freed, because closing still writes to it.
    void TearDown() override {
        std::fclose(sink);
        std::free(buffer);
        fs::remove_all(dir);
    }
    // buffer and size are only brought up to date by a flush or a close, so without the flush this
    // could return old text.
    std::string Lines() {
        std::fflush(sink);
        return std::string(buffer, size);
    }
    test::SimContext sc;
    DosFiles dos;
    fs::path dir;
    std::FILE* sink = nullptr;
    char* buffer = nullptr;
    std::size_t size = 0;
};

struct ReportCase {
    // Becomes part of the test's name, so it must be unique in its list and hold only letters and
    // digits.
    const char* name;
    const char* scenario;
    const char* script;
    const char* lines;  // what the sink holds after the run
    int exitStatus;
};

class ReportCases : public ReportLineTest, public ::testing::WithParamInterface<ReportCase> {
  protected:
    // GetParam is static and googletest sets the parameter before it builds the fixture, so it can
    // be read here, ahead of the parameter base.
    ReportCases() : ReportLineTest(GetParam().scenario) {}
};

TEST_P(ReportCases, WritesOneLinePerReportAndSetsTheExitStatus) {
    // The run comes first, since Lines returns what the sink holds at the moment of the call.
    EXPECT_EQ(sc.Run(GetParam().script), GetParam().exitStatus);
    EXPECT_EQ(Lines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ReportCases,
    ::testing::Values(ReportCase{"CleanRun", "", "#A = 1\nEND\nFOO\n", "", 0},
                      ReportCase{"ContinuedTwice", "answer Yes Yes\n", "FOO\n#A 5\n#A = 1\n",
                                 "quorvale: T.QVR:1: Unknown command \"FOO\" (did you mean FOR?)\n"
                                 "quorvale: T.QVR:2: Expected to find an equal sign for the equation begun\n",
                                 3},
                      ReportCase{"DefaultAnswerContinues", "", "FOO\n",
                                 "quorvale: T.QVR:1: Unknown command \"FOO\" (did you mean FOR?)\n", 3},
                      ReportCase{"AnsweredNo", "answer Yes No\n", "FOO\nBEEP\nFOO\n",
                                 "quorvale: T.QVR:1: Unknown command \"FOO\" (did you mean FOR?)\nquorvale: "
                                 "T.QVR:2: Missing parameter(s)\n",
                                 1},
                      ReportCase{"Fatal", "", "#A = 1\nIF #A EQ \"x\" THEN END\n#A = 2\n",
                                 "quorvale: T.QVR:2: fatal error #7, run ended: IF compares a number with a "
                                 "text (EQ); both sides must be of one kind\n",
                                 1},
                      ReportCase{"TrappedByTheScript", "", "ONERR Fix\nFOO\nEND\n:Fix\n#A = ERRVAL\n", "", 0},
                      ReportCase{"ContinuedThenTrapped", "", "FOO\nONERR Fix\nFOO\nEND\n:Fix\n",
                                 "quorvale: T.QVR:1: Unknown command \"FOO\" (did you mean FOR?)\n", 3},
                      ReportCase{"CtrlBreak", "at 3 break\n",
                                 "#A = 1\n#A = 2\n#A = 3\n#A = 4\n#A = 5\n#A = 6\n",
                                 "quorvale: T.QVR:2: USER_BREAK\n", 130}),
    [](const ::testing::TestParamInfo<ReportCase>& p) { return std::string(p.param.name); });

TEST_F(ReportLineTest, NamesTheScriptBeingRunAfterACall) {
    // Binary mode keeps the line ends as written. The failing line is the second of the called
    // script, so both the name and the number in the report must come from that script.
    std::ofstream(dir / "NEXT.QVR", std::ios::binary) << "#A = 1\r\nFOO\r\n";
    EXPECT_EQ(sc.Run("CALL \"NEXT.QVR\"\n"), 3);
    EXPECT_EQ(Lines(), "quorvale: NEXT.QVR:2: Unknown command \"FOO\" (did you mean FOR?)\n");
}

// The line names what failed, beyond the box's message.
struct DetailCase {
    const char* name;
    const char* script;
    const char* line;  // the report line after "quorvale: T.QVR:1: "
};

// Has no constructor of its own, so each case runs with the empty scenario.
class ReportDetails : public ReportLineTest, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(ReportDetails, NameWhatFailed) {
    sc.Run(GetParam().script);
    EXPECT_EQ(Lines(), std::string("quorvale: T.QVR:1: ") + GetParam().line + "\n");
}

// A suggestion appears only when some command word is close, so XYZZYQ gets none. Within nested
// IFs the report names the word that failed, not the IF. Values are quoted as the script wrote
// them: "5 * 2" and not 10.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReportDetails,
    ::testing::Values(
        DetailCase{"NearestCommand", "MESAGE \"hi\"\n", "Unknown command \"MESAGE\" (did you mean MESSAGE?)"},
        DetailCase{"NothingNear", "  XYZZYQ 1\n", "Unknown command \"XYZZYQ\""},
        DetailCase{"InsideIf", "IF 1 THEN IF 2 = 2 BEPE 3\n",
                   "Unknown command \"BEPE\" (did you mean BEEP?)"},
        DetailCase{"TextIntoNumber", "#A = \"x\"\n",
                   "Parameter error: #A holds a number, and \"x\" is a text"},
        DetailCase{"NumberIntoText", "IF 1 THEN $[3] = 5 * 2\n",
                   "Parameter error: $[3] holds a text, and 5 * 2 is a number"},
        DetailCase{"HandleAssigned", "@W = 1\n",
                   "Parameter error: @W is a handle variable: only commands such as GETHANDLE set it"},
        DetailCase{"TextComparedWithNumber", "IF $A = 5 THEN END\n",
                   "fatal error #7, run ended: IF compares a text with a number (=); both sides must be of "
                   "one kind"},
        DetailCase{"RenameInAMissingFolder", "REN \"C:\\NODIR\\X.TXT\" \"Y.TXT\"\n",
                   "A DOS error has occurred: REN \"C:\\NODIR\\X.TXT\": path not found (DOS error 3)"},
        DetailCase{"CopyFromAMissingFolder", "COPY \"C:\\NODIR\\*.TXT\" \"C:\\\"\n",
                   "A DOS error has occurred: COPY \"C:\\NODIR\\*.TXT\": path not found (DOS error 3)"},
        DetailCase{"MissingProgram", "RUN \"no-such-program -x\"\n",
                   "A DOS error has occurred: RUN \"no-such-program -x\": not found on PATH"}),
    [](const ::testing::TestParamInfo<DetailCase>& p) { return std::string(p.param.name); });

// A DOS error names the command, the name it was given, the reason and the host path.
TEST_F(ReportLineTest, DosErrorsNameTheFileAndTheHostPath) {
    sc.Run(
        "READFROM \"C:\\NOPE.TXT\" 1\nMD \"C:\\A\\B\"\nCALL \"GONE.QVR\"\nCREATEWINDOW @W 1 1 50 50\n"
        "DISPLAYBITMAP @W \"C:\\NO.BMP\" 0 0\nCOPY \"C:\\*.TXT\" \"C:\\NODIR\\\"\n");
    // The folder's name differs on each run, so the expected text is put together from it:
    // C:\NOPE.TXT is this path plus /NOPE.TXT.
    const std::string host = dir.string();
    EXPECT_EQ(
        Lines(),
        "quorvale: T.QVR:1: A DOS error has occurred: READFROM \"C:\\NOPE.TXT\": file not found (DOS error "
        "2; " +
            host +
            "/NOPE.TXT)\n"
            "quorvale: T.QVR:2: A DOS error has occurred: MD \"C:\\A\\B\": path not found (DOS error 3)\n"
            "quorvale: T.QVR:3: A DOS error has occurred: CALL \"GONE.QVR\": file not found (DOS error 2; " +
            host +
            "/GONE.QVR)\n"
            "quorvale: T.QVR:5: A DOS error has occurred: DISPLAYBITMAP \"C:\\NO.BMP\": file not found (DOS "
            "error 2; " +
            host +
            "/NO.BMP)\n"
            "quorvale: T.QVR:6: A DOS error has occurred: COPY \"C:\\NODIR\\\": path not found (DOS error "
            "3; " +
            host + "/NODIR)\n");
}

TEST_F(ReportLineTest, NoSinkNoLineButTheStatusStays) {
    // Only the context's pointer is cleared. The fixture keeps its stream, so Lines can show that
    // it stayed empty and TearDown can still close it.
    sc->run.reportSink = nullptr;
    EXPECT_EQ(sc.Run("FOO\n"), 3);
    EXPECT_EQ(Lines(), "");
}

TEST_F(ReportLineTest, ASecondRunStartsWithNoFailures) {
    EXPECT_EQ(sc.Run("FOO\n"), 3);
    // Uses the same context as the run before: a failure carried over would make this 3 again.
    EXPECT_EQ(sc.Run("#A = 1\n"), 0);
}

}  // namespace
}  // namespace qv
