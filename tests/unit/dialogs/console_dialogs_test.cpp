// The console face of the dialogs, through streams: what it shows, the answers it reads, the
// end of the input, and file names checked against the DOS layer.
#include <gtest/gtest.h>

#include <sstream>

#include "dos/dos_files.h"
#include "platform/headless/console_dialogs.h"
#include "platform/headless/console_message_box.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// A console with the given input; drive D: is a fresh folder holding A.TXT, B.QVR and DOCS\.
struct Console {
    // Members are built in the order they stand here. The streams, the DOS layer and the message
    // boxes must come before dialogs, whose constructor takes references to them.
    test::TempFolder dir;
    DosFiles dos;
    std::istringstream in;
    std::ostringstream out;
    // The boxes share both streams with the dialogs, so a Yes or No is read from the line right
    // after the file name that raised the question.
    ConsoleMessageBoxes boxes{in, out};
    ConsoleDialogs dialogs{in, out, dos, boxes};

    // The checks here are EXPECT because gtest's ASSERT macros return from the function, which a
    // constructor does not allow.
    explicit Console(const std::string& input) : in(input) {
        dir.Write("A.TXT", "a");
        dir.Write("B.QVR", "b");
        dir.MakeDir("DOCS");
        EXPECT_TRUE(dos.MapDrive('D', dir.path()));
        // With D: current, a name typed without a drive resolves there, as "b" does to D:\B.QVR.
        EXPECT_EQ(dos.SetCurrentDrive('D'), DOS_OK);
    }
};

TEST(ConsoleDialogs, InputBoxReadsOneLine) {
    struct Row {
        const char* input;
        const char* defaultText;
        bool ok;
        const char* reply;
    };
    // An empty line accepts the default text, while input that has already ended is a cancel even
    // when there is a default. A carriage return before the line feed is not part of the reply,
    // and a last line without a line break still counts.
    const Row rows[] = {
        {"Bob\nnext\n", "", true, "Bob"}, {"Bob\r\n", "", true, "Bob"},
        {"\n", "Smith", true, "Smith"},   {"\n", "", true, ""},
        {"", "Smith", false, ""},         {"last line without end", "", true, "last line without end"},
    };
    for (const Row& r : rows) {
        Console c(r.input);
        Text reply;
        EXPECT_EQ(c.dialogs.InputBox(0, {"Your name?", r.defaultText, "Login"}, reply), r.ok) << r.input;
        // The reply is compared only after a success; what a cancelled box leaves in it is not
        // tested.
        if (r.ok) EXPECT_EQ(reply.view(), r.reply) << r.input;
        EXPECT_NE(c.out.str().find("[Login]\nYour name?\n"), std::string::npos) << c.out.str();
    }
    Console c("");
    Text reply;
    c.dialogs.InputBox(0, {"p", "Smith", "t"}, reply);
    EXPECT_NE(c.out.str().find("Smith"), std::string::npos) << "the default is shown";
}

TEST(ConsoleDialogs, ArrayBoxChoosesByNumberInListOrder) {
    const ArrayBoxRequest request{"Pick", "Fruit", {"apple", "fig", "kiwi"}};
    // Typed numbers start at 1 and the chosen indexes at 0. The result is in list order without
    // repeats, so "3, 1 1" gives {0, 2}.
    Console c("3, 1 1\n");
    std::vector<std::uint16_t> chosen;
    ASSERT_TRUE(c.dialogs.ArrayBox(0, request, chosen));
    EXPECT_EQ(chosen, (std::vector<std::uint16_t>{0, 2}));
    EXPECT_NE(c.out.str().find("  1) apple\n  2) fig\n  3) kiwi\n"), std::string::npos) << c.out.str();

    // 4 is past the three entries and x is no number, so both are refused and the box reads on
    // until 2, which gives index 1.
    Console retry("4\nx\n2\n");
    ASSERT_TRUE(retry.dialogs.ArrayBox(0, request, chosen));
    EXPECT_EQ(chosen, (std::vector<std::uint16_t>{1}));
    EXPECT_NE(retry.out.str().find("from 1 to 3"), std::string::npos) << "a wrong number is explained";

    // An empty line is a valid answer that chooses nothing. The vector still holds {1} from the
    // box before, so this also shows that it is emptied.
    Console none("\n");
    ASSERT_TRUE(none.dialogs.ArrayBox(0, request, chosen));
    EXPECT_TRUE(chosen.empty());

    Console ended("0\n");
    EXPECT_FALSE(ended.dialogs.ArrayBox(0, request, chosen)) << "end of input after a wrong answer cancels";
}

TEST(ConsoleDialogs, EntryNumbers) {
    // Spaces, tabs and commas all separate, and a run of them counts as one. An empty text gives
    // an empty list, which differs from the missing result of a bad entry below.
    EXPECT_EQ(ParseEntryNumbers(" 2,,3\t1 ", 3), (std::vector<std::uint16_t>{0, 1, 2}));
    EXPECT_EQ(ParseEntryNumbers("", 3), (std::vector<std::uint16_t>{}));
    // One bad entry spoils the whole answer. The last number does not fit in 64 bits, so it must
    // be refused and not wrap round into the range.
    for (const char* bad : {"0", "4", "-1", "1x", "+1", "99999999999999999999"})
        EXPECT_FALSE(ParseEntryNumbers(bad, 3)) << bad;
}

TEST(ConsoleDialogs, OpenTakesAnExistingFileAndShowsTheFolder) {
    FileDialogRequest request;
    request.caption = "Open";
    request.filters = {{"Text", "*.TXT;*.QVR"}};
    request.defaultExtension = "QVR";
    // The first name is refused with a reason and the dialog asks again. The second becomes b.QVR,
    // which matches B.QVR on the drive, and the path comes back in capitals.
    Console c("missing.txt\nb\n");
    Text path;
    ASSERT_TRUE(c.dialogs.ChooseFile(0, request, path));
    EXPECT_EQ(path.view(), "D:\\B.QVR") << "the default extension is added";
    const std::string shown = c.out.str();
    EXPECT_NE(shown.find("Folder D:\\\nText:  A.TXT  B.QVR\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("D:\\missing.txt\nThe file does not exist."), std::string::npos) << shown;
}

TEST(ConsoleDialogs, SaveAsAsksBeforeReplacing) {
    FileDialogRequest request;
    request.save = true;
    request.caption = "Save";
    Text path;
    // The lines answer in turn the file name, the question about replacing it, and the file name
    // again.
    Console no("a.txt\nNo\n\n");
    EXPECT_FALSE(no.dialogs.ChooseFile(0, request, path))
        << "No keeps the dialog open; an empty line cancels";
    EXPECT_NE(no.out.str().find("D:\\A.TXT already exists."), std::string::npos) << no.out.str();

    Console yes("a.txt\nYes\n");
    ASSERT_TRUE(yes.dialogs.ChooseFile(0, request, path));
    EXPECT_EQ(path.view(), "D:\\A.TXT");

    Console ended("a.txt\n");
    EXPECT_FALSE(ended.dialogs.ChooseFile(0, request, path))
        << "the question's default is No, then the input ends";

    // A file that does not exist yet raises no question; only its folder has to be there.
    Console fresh("DOCS\\NEW.TXT\n");
    ASSERT_TRUE(fresh.dialogs.ChooseFile(0, request, path));
    EXPECT_EQ(path.view(), "D:\\DOCS\\NEW.TXT");
}

TEST(ConsoleDialogs, SaveAsWithoutTheQuestionTakesAnExistingFile) {
    FileDialogRequest request;
    request.save = true;
    request.askBeforeReplacing = false;
    // The No must stay unread. If the question were asked, No would refuse the file, the input
    // would then end and ChooseFile would return false.
    Console c("a.txt\nNo\n");
    Text path;
    ASSERT_TRUE(c.dialogs.ChooseFile(0, request, path));
    EXPECT_EQ(path.view(), "D:\\A.TXT");
    EXPECT_EQ(c.out.str().find("already exists"), std::string::npos) << c.out.str();
}

TEST(ConsoleDialogs, FileDialogRefusesFoldersAndMissingFolders) {
    FileDialogRequest request;
    request.save = true;
    // Each of the four names is refused for its own reason, then the input ends and the dialog is
    // cancelled. A drive that is not mapped gets the same message as a missing folder.
    Console c("DOCS\nNOPE\\A.TXT\n*.TXT\nZ:\\A.TXT\n");
    Text path;
    EXPECT_FALSE(c.dialogs.ChooseFile(0, request, path));
    const std::string shown = c.out.str();
    for (const char* why : {"D:\\DOCS\nThis is a folder", "NOPE\\A.TXT\nThe folder does not exist.",
                            "*.TXT\nA file name may not hold", "Z:\\A.TXT\nThe folder does not exist."})
        EXPECT_NE(shown.find(why), std::string::npos) << why << "\n" << shown;
}

}  // namespace
}  // namespace qv
