// Host names beyond ASCII: a UTF-8 host name is seen, matched and created by scripts in its 8-bit
// form; a host name that is not UTF-8, or holds a character with no 8-bit form, is out of their
// reach, and never stands in for another name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/dos_files.h"
#include "dos/dos_host_name.h"
#include "dos/dos_path.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// Host names, as UTF-8 bytes (or not).
const std::string kCafeUtf8 = "caf\xC3\xA9.txt";  // café.txt
const std::string kCafeLatin1 = "caf\xE9.txt";    // the same word in 8-bit bytes: no UTF-8
const std::string kPolish =
    "\xC5\x82"
    "od.txt";                                        // łod.txt: ł has no 8-bit form
const std::string kResume = "R\xC3\xA9sum\xC3\xA9";  // Résumé

class DosHostNamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.Write(kCafeUtf8, "utf8");
        dir.Write(kPolish, "polish");
        dir.Write(kResume + "/cv.txt", "cv");
        ASSERT_TRUE(dos.MapDrive('D', dir.path()));
        ASSERT_EQ(dos.SetCurrentDrive('D'), DOS_OK);
    }
    std::vector<std::string> Find(const std::string& pattern) {
        std::vector<std::string> names;
        DosFindState state;
        DosFindResult found;
        for (DosError err = dos.FindFirst(pattern, 0xFF, state, found); err == DOS_OK;
             err = dos.FindNext(state, found))
            names.push_back(found.name);
        return names;
    }
    // What a script reading the file gets, or the error as text.
    std::string Contents(const std::string& name) {
        std::uint16_t handle = 0;
        if (DosError err = dos.Open(name, DosOpenMode::Read, handle); err != DOS_OK)
            return "error " + std::to_string(err);
        char buffer[64];
        std::size_t read = 0;
        dos.Read(handle, buffer, sizeof buffer, read);
        dos.Close(handle);
        return std::string(buffer, read);
    }

    test::TempFolder dir;
    DosFiles dos;
};

TEST(DosHostName, EveryScriptNameHasOneHostNameAndComesBack) {
    struct Case {
        std::string script;
        std::string host;
    };
    const std::vector<Case> cases = {
        {"PLAIN.TXT", "PLAIN.TXT"},     {"caf\xE9", "caf\xC3\xA9"},
        {"\x80uro", "\xE2\x82\xACuro"},  // the euro sign lives at 0x80
        {"a\x81", "a\xC2\x81"},          // an undefined code stands for itself
        {"\xFF", "\xC3\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HostNameOfScript(c.script), c.host) << c.script;
        std::string back;
        EXPECT_TRUE(ScriptNameOfHost(c.host, back)) << c.script;
        EXPECT_EQ(back, c.script);
    }
    std::string seen;
    for (const std::string& hidden : {kCafeLatin1, kPolish, std::string("\xC3"), std::string("\xEF\xBF\xBD")})
        EXPECT_FALSE(ScriptNameOfHost(hidden, seen)) << hidden;
}

TEST_F(DosHostNamesTest, ListingAndWildcardsShowTheEightBitForm) {
    dir.Write(kCafeLatin1, "latin1");
    EXPECT_EQ(Find("*.*"), (std::vector<std::string>{"R\xE9sum\xE9", "caf\xE9.txt"}));
    EXPECT_EQ(Find("CAF\xC9.*"), (std::vector<std::string>{"caf\xE9.txt"}));
    EXPECT_EQ(Find("caf?.txt"), (std::vector<std::string>{"caf\xE9.txt"}));
    EXPECT_EQ(Find("r\xE9sum\xE9\\*.TXT"), (std::vector<std::string>{"cv.txt"}));
}

TEST_F(DosHostNamesTest, ScriptNamesReachTheEntryTheyStandForAndNoOther) {
    struct Case {
        const char* what;
        std::string setup;  // one more host file, holding its own name
        std::string name;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"exact 8-bit form", "", "caf\xE9.txt", "utf8"},
        {"without regard to case", "", "CAF\xC9.TXT", "utf8"},
        {"through a folder", "", "D:\\r\xC9SUM\xC9\\CV.TXT", "cv"},
        {"the 8-bit bytes never reach a host name that is no UTF-8", kCafeLatin1, "caf\xE9.txt", "utf8"},
        {"nor does the UTF-8 spelling", "", "caf\xC3\xA9.txt", "error 2"},
        {"a name with no 8-bit form cannot be named", "", "?od.txt", "error 2"},
        // ł is C5 82 in UTF-8, which is "Å‚" in 8 bits: that name is another file.
        {"nor reached through its bytes", "", "\xC5\x82od.txt", "error 2"},
    };
    for (const Case& c : cases) {
        if (!c.setup.empty()) dir.Write(c.setup, "latin1");
        EXPECT_EQ(Contents(c.name), c.expected) << c.what;
    }
}

TEST_F(DosHostNamesTest, NewAndRenamedEntriesTakeTheUtf8FormOfTheirNames) {
    std::uint16_t handle = 0;
    ASSERT_EQ(dos.Create("na\xEFve.txt", 0, handle), DOS_OK);
    dos.Close(handle);
    EXPECT_TRUE(dir.Exists("na\xC3\xAFve.txt"));
    ASSERT_EQ(dos.MakeDirectory("\x80"), DOS_OK);
    EXPECT_TRUE(dir.Exists("\xE2\x82\xAC"));

    ASSERT_EQ(dos.Rename("CAF\xC9.TXT", "\x80\\th\xE9.txt"), DOS_OK);
    EXPECT_EQ(dir.Read("\xE2\x82\xAC/th\xC3\xA9.txt"), "utf8");
    EXPECT_FALSE(dir.Exists(kCafeUtf8));

    // The 8-bit bytes of the hidden name make a file of their own beside it.
    ASSERT_EQ(dos.Create("\xC5\x82od.txt", 0, handle), DOS_OK);
    dos.Close(handle);
    EXPECT_EQ(dir.Read(kPolish), "polish");
    EXPECT_TRUE(dir.Exists("\xC3\x85\xE2\x80\x9Aod.txt"));
}

TEST_F(DosHostNamesTest, PathsAndCurrentDirectoriesAreGivenInTheEightBitForm) {
    std::string full;
    ASSERT_EQ(dos.FullPath("r\xE9sum\xE9\\CV.TXT", full), DOS_OK);
    EXPECT_EQ(full, "D:\\R\xE9sum\xE9\\cv.txt");
    ASSERT_EQ(dos.ChangeDirectory("R\xC9SUM\xC9"), DOS_OK);
    EXPECT_EQ(dos.CurrentDirectory(), "D:\\R\xE9sum\xE9");
    EXPECT_EQ(Contents("cv.txt"), "cv");
    dos.UnmapDrive('C');  // C: is the root, which holds every path
    EXPECT_EQ(dos.MappedDosPath(dir / (kResume + "/cv.txt")), "D:\\R\xE9sum\xE9\\cv.txt");
    // A host path scripts cannot spell has no DOS path at all.
    dir.MakeDir("\xE6\x97\xA5");  // 日
    EXPECT_EQ(dos.MappedDosPath(dir / "\xE6\x97\xA5"), "");
    std::string host;
    ASSERT_EQ(dos.HostPath("\\na\xEFve.txt", host), DOS_OK);
    EXPECT_EQ(host, dir / "na\xC3\xAFve.txt");
}

TEST_F(DosHostNamesTest, AFolderHoldingOnlyNamesScriptsCannotSeeIsNotEmpty) {
    dir.Write("keep/" + kPolish, "kept");
    EXPECT_EQ(Find("keep\\*.*"), std::vector<std::string>{});
    EXPECT_EQ(dos.RemoveDirectory("keep"), DOS_ACCESS_DENIED);
    EXPECT_EQ(dir.Read("keep/" + kPolish), "kept");
}

TEST_F(DosHostNamesTest, FoundEntriesAreActedOnUnderTheirHostNames) {
    DosFindState state;
    DosFindResult found;
    ASSERT_EQ(dos.FindFirst("caf*.*", 0, state, found), DOS_OK);
    ASSERT_EQ(found.name, "caf\xE9.txt");
    EXPECT_EQ(found.size, 4u);
    ASSERT_EQ(dos.RenameFound(found, "\xE9t\xE9.txt"), DOS_OK);
    EXPECT_EQ(dir.Read("\xC3\xA9t\xC3\xA9.txt"), "utf8");
    ASSERT_EQ(dos.FindFirst("*T\xC9.TXT", 0, state, found), DOS_OK);
    EXPECT_EQ(dos.DeleteFound(found), DOS_OK);
    EXPECT_FALSE(dir.Exists("\xC3\xA9t\xC3\xA9.txt"));
}

}  // namespace
}  // namespace qv
