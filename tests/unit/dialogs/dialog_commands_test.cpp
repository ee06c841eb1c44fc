// INPUT and COMMFILEBOX report a result that cannot be stored; without a dialogs service the
// commands change nothing; the scripted face reports an answer that does not fit its dialog.
#include <gtest/gtest.h>

#include "control/control_test_util.h"
#include "dos/dos_files.h"
#include "platform/dialogs.h"
#include "platform/sim/sim_dialogs.h"
#include "values/variables.h"

namespace qv {
namespace {

// Answers every dialog with a text no atom holds yet, after filling the atom table, so the
// command's store is the first thing that needs a new atom.
class FullTableDialogs : public Dialogs {
  public:
    explicit FullTableDialogs(AtomTable& atoms) : atoms_(atoms) {}
    bool InputBox(Hwnd, const InputBoxRequest&, Text& reply) override {
        Fill();
        reply.assign("a brand new reply");
        return true;
    }
    bool ArrayBox(Hwnd, const ArrayBoxRequest&, std::vector<std::uint16_t>&) override { return false; }
    bool ChooseFile(Hwnd, const FileDialogRequest&, Text& path) override {
        Fill();
        path.assign("C:\\BRAND\\NEW.TXT");
        return true;
    }

  private:
    void Fill() {
        for (int i = 0; atoms_.Add("filler " + std::to_string(i)) != 0; ++i) {
        }
    }
    AtomTable& atoms_;
};

TEST(DialogCommands, AResultThatCannotBeStoredIsReported) {
    struct Row {
        const char* statement;
        int keptLetter;  // the string variable that must keep its text
    };
    // COMMFILEBOX stores the path first; its failure ends the command before the name, which
    // would fit (its text is held by $N already).
    const Row rows[] = {{"INPUT $A \"p\"", 0}, {"COMMFILEBOX FILENAME $F PATHNAME $P", 5}};
    for (const Row& r : rows) {
        test::SimContext sc;
        FullTableDialogs dialogs(sc.atoms);
        sc->platform.dialogs = &dialogs;
        ASSERT_EQ(StoreString(*sc, VT_STRING, r.keptLetter, "kept"), ST_OK);
        ASSERT_EQ(StoreString(*sc, VT_STRING, 'N' - 'A', "NEW.TXT"), ST_OK);
        EXPECT_EQ(test::RunStatement(sc, r.statement), ST_OUT_OF_MEMORY) << r.statement;
        EXPECT_EQ(FetchString(*sc, VT_STRING, r.keptLetter).view(), "kept") << r.statement;
    }
}

TEST(DialogCommands, WithoutADialogsServiceNothingChanges) {
    test::SimContext sc;  // no dialogs service
    ASSERT_EQ(StoreString(*sc, VT_STRING, 0, "kept"), ST_OK);
    sc->run.LastLineCount = 7;
    for (const char* statement : {"INPUT $A \"p\"", "ARRAYBOX \"p\" 0 4 0", "COMMFILEBOX FILENAME $A"}) {
        EXPECT_EQ(test::RunStatement(sc, statement), ST_CANNOT_USE) << statement;
        EXPECT_EQ(FetchString(*sc, VT_STRING, 0).view(), "kept") << statement;
        EXPECT_EQ(sc->run.LastLineCount, 7) << statement;
    }
}

TEST(SimDialogs, AnAnswerThatDoesNotFitIsAFaultOfItsScenarioLine) {
    test::SimContext sc("; fruit\ndialog OK \"plum\"\ndialog OK \"one\" \"two\"\n");
    DosFiles dos;
    std::vector<std::pair<int, std::string>> faults;
    SimDialogs dialogs(*sc.desktop, *sc.boxes, dos, [&](int line, const std::string& why) {
        faults.push_back({line, why});
    });
    std::vector<std::uint16_t> chosen;
    EXPECT_FALSE(dialogs.ArrayBox(0, {"Pick", "", {"fig"}}, chosen));
    Text reply;
    EXPECT_FALSE(dialogs.InputBox(0, {"Name?", "", ""}, reply));
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].first, 2);
    EXPECT_NE(faults[0].second.find("\"plum\""), std::string::npos) << faults[0].second;
    EXPECT_EQ(faults[1].first, 3);
    EXPECT_NE(sc.Transcript().find("answer=Cancel unfit=\"one\",\"two\""), std::string::npos)
        << sc.Transcript();
    EXPECT_FALSE(dialogs.InputBox(0, {"More?", "", ""}, reply)) << "none left: cancelled";
    EXPECT_EQ(faults.size(), 2u) << "running out of answers is no fault";
}

}  // namespace
}  // namespace qv
