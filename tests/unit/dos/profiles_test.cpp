// Profiles over real INI files: lookups, in-place writes that keep every other byte, the Windows
// directory, and writes that fail without harming the old file.
#include "dos/profiles.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "dos/dos_files.h"
#include "dos/dos_limits.h"
#include "dos/dos_replace.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// Runs Profiles on real files in a temporary folder mapped as drive C:, and compares the bytes on
// disk as well as the values read back. The fixture maps the drive before it sets the Windows
// directory, whose DOS name depends on that mapping. Successful writes must touch one entry and
// leave the rest, while refused or interrupted ones must leave the old bytes whole. The sample
// text below mixes odd spacing, a commented-out entry, quotes and a repeated section name, so that
// lookups and edits meet them all.
constexpr const char* kWinIni =
    "; top comment\r\n"
    "[Windows]\r\n"
    "MouseSpeed = 3\r\n"
    "  Beep=yes\r\n"
    ";Hidden=1\r\n"
    "Title = \"  quoted  \"\r\n"
    "\r\n"
    "[Other]\r\n"
    "k=v\r\n"
    "[windows]\r\n"
    "Second=no\r\n";

// A new fixture object is made for each test, so files, drive mappings and parsed copies do not
// carry over.
class ProfilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so no test goes on with C: still leading to
        // the real root folder.
        ASSERT_TRUE(dos.MapDrive('C', dir.path()));
        ASSERT_EQ(dos.SetCurrentDrive('C'), DOS_OK);
        // The folder is only named here, not made. The test for private profiles needs it absent
        // to see the first write create it.
        profiles.SetWindowsDirectory(dir / "win");
    }
    // Folders count too, but "." and ".." do not, so a result of 1 means the profile stands alone
    // with no temporary file beside it.
    std::size_t EntriesIn(const std::string& rel) const {
        std::size_t n = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir / rel)) ++n;
        return n;
    }

    // The order matters: profiles is built on dos, so dos has to come first, and members are
    // destroyed in reverse, which removes the folder last.
    test::TempFolder dir;
    DosFiles dos;
    Profiles profiles{dos};
};

TEST_F(ProfilesTest, ReadsWithoutRegardToCaseAndGivesTheDefaultWhenMissing) {
    dir.Write("win/WIN.INI", kWinIni);
    struct ReadCase {
        const char* section;
        const char* key;
        const char* value;
    };
    const ReadCase cases[] = {
        {"windows", "mousespeed", "3"},  // blanks around '=' do not count
        {"WINDOWS", "BEEP", "yes"},
        {"windows", "Title", "  quoted  "},  // quotes go, what they enclose stays
        {" other ", "K", "v"},
        {"windows", "Hidden", "dflt"},  // a comment is no entry
        {"windows", "Second", "dflt"},  // only the first section of a name counts
        {"NoSuch", "k", "dflt"},
        {"Other", "NoSuch", "dflt"},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(profiles.GetProfileString(c.section, c.key, "dflt"), c.value) << c.section << "/" << c.key;
    // A bare file name is looked up in the Windows directory without regard to case, so the
    // private call reaches the same WIN.INI.
    EXPECT_EQ(profiles.GetPrivateProfileString("windows", "beep", "dflt", "win.ini"), "yes");
}

TEST_F(ProfilesTest, IntegersAreTheLeadingDigits) {
    dir.Write("win/WIN.INI", "[n]\nplain=42\ntail=12abc\nneg=-5\nword=abc\nbig=99999999999\n");
    struct IntCase {
        const char* key;
        std::int32_t value;
    };
    // The default of 7 is for a missing key only. An entry that is there but does not start with a
    // digit gives 0, which covers "abc" and the minus sign of -5, and a number too big for 32 bits
    // stops at 2147483647.
    const IntCase cases[] = {{"plain", 42}, {"tail", 12},        {"neg", 0},
                             {"word", 0},   {"big", 2147483647}, {"none", 7}};
    for (const IntCase& c : cases) EXPECT_EQ(profiles.GetProfileInt("N", c.key, 7), c.value) << c.key;
}

TEST_F(ProfilesTest, AWriteChangesOnlyItsEntry) {
    struct WriteCase {
        const char* original;
        const char* section;
        const char* key;
        const char* value;
        const char* expected;
    };
    // A replaced value keeps the key's spelling and the blanks around '='. A new key goes after
    // the last entry of its section, before the blank line that follows. Added lines take the line
    // ending the file already uses, CR LF if it is empty, and a file without a final line end does
    // not gain one from a new key: "[s]\nk=1" becomes "[s]\nk=1\nj=2". A new section is set off by
    // a line end of its own.
    const WriteCase cases[] = {
        {kWinIni, "windows", "mousespeed", "1",
         "; top comment\r\n[Windows]\r\nMouseSpeed = 1\r\n  Beep=yes\r\n;Hidden=1\r\nTitle = \"  quoted  "
         "\"\r\n"
         "\r\n[Other]\r\nk=v\r\n[windows]\r\nSecond=no\r\n"},
        {kWinIni, "WINDOWS", "New", "x",
         "; top comment\r\n[Windows]\r\nMouseSpeed = 3\r\n  Beep=yes\r\n;Hidden=1\r\nTitle = \"  quoted  "
         "\"\r\n"
         "New=x\r\n\r\n[Other]\r\nk=v\r\n[windows]\r\nSecond=no\r\n"},
        {kWinIni, "Third", "a", "b", nullptr},  // appended: checked below
        {"[s]\nk=old\n", "s", "k", "new value", "[s]\nk=new value\n"},
        {"[s]\nk=1", "s", "j", "2", "[s]\nk=1\nj=2"},
        {"[s]\nk=1", "t", "j", "2", "[s]\nk=1\n\n[t]\nj=2\n"},
        {"", "Demo", "Count", "5", "[Demo]\r\nCount=5\r\n"},
        // A lone CR ends a line, as LF and CR LF do.
        {"[a]\rx=1\r[b]\ry=2", "a", "x", "3", "[a]\rx=3\r[b]\ry=2"},
        {"[a]\nx=1\r", "b", "y", "2", "[a]\nx=1\r\n[b]\ny=2\n"},
    };
    for (const WriteCase& c : cases) {
        dir.Write("win/WIN.INI", c.original);
        ASSERT_TRUE(profiles.WriteProfileString(c.section, c.key, c.value)) << c.key;
        // A null expectation stands for the appended section: the sample ends in CR LF, so the
        // extra CR LF makes a blank line before [Third].
        std::string expected = c.expected ? c.expected : std::string(c.original) + "\r\n[Third]\r\na=b\r\n";
        EXPECT_EQ(dir.Read("win/WIN.INI"), expected) << c.section << "/" << c.key;
        EXPECT_EQ(profiles.GetProfileString(c.section, c.key, "?"), c.value);
    }
    // The value must come back as "1" with no stray CR, whichever line ending closes it and even
    // where one file mixes them.
    for (const char* text : {"[a]\nx=1\r", "[a]\rx=1\r[b]\ry=2", "[a]\r\nx=1\r\n", "[b]\ry=2\r[a]\rx=1"}) {
        dir.Write("win/WIN.INI", text);
        EXPECT_EQ(profiles.GetProfileString("a", "x", "?"), "1") << text;
    }
}

// Files are parsed once and kept while unchanged: what another program writes, in place or by a
// rename, at once or after the kept copy has settled, is what the next read gives, even when the
// size stays the same.
TEST_F(ProfilesTest, AFileChangedByAnotherWriterIsReadAnew) {
    const auto inPlace = [this](const std::string& bytes) { dir.Write("win/WIN.INI", bytes); };
    // The rename puts a different file under the same name, whereas the other change rewrites the
    // file that is there.
    const auto renamedOver = [this](const std::string& bytes) {
        dir.Write("win/NEW.TMP", bytes);
        std::filesystem::rename(dir / "win/NEW.TMP", dir / "win/WIN.INI");
    };
    const std::function<void(const std::string&)> changes[] = {inPlace, renamedOver};
    // Without the pause, the first write and the change may fall within one step of the file
    // system's clock, so the write time alone might not tell them apart. The size cannot either,
    // since k=1 and k=2 are equally long.
    for (bool settled : {false, true}) {
        for (const auto& change : changes) {
            dir.Write("win/WIN.INI", "[s]\r\nk=1\r\n");
            if (settled) std::this_thread::sleep_for(std::chrono::milliseconds(80));
            EXPECT_EQ(profiles.GetProfileString("s", "k", "?"), "1");
            EXPECT_EQ(profiles.GetProfileInt("s", "k", 0), 1);
            change("[s]\r\nk=2\r\n");
            EXPECT_EQ(profiles.GetProfileString("s", "k", "?"), "2") << "settled " << settled;
            // Removing the file checks that a kept copy does not outlive it, and lets the next
            // round start afresh.
            std::filesystem::remove(dir / "win/WIN.INI");
            EXPECT_EQ(profiles.GetProfileString("s", "k", "?"), "?") << "a file gone gives the default";
        }
    }
}

TEST_F(ProfilesTest, PrivateProfilesLiveInTheWindowsDirectoryOrWhereNamed) {
    ASSERT_FALSE(dir.Exists("win"));
    ASSERT_TRUE(profiles.WritePrivateProfileString("Demo", "Count", "5", "DEMO.INI"));
    EXPECT_EQ(dir.Read("win/DEMO.INI"), "[Demo]\r\nCount=5\r\n") << "made with its folder";
    EXPECT_EQ(profiles.GetPrivateProfileString("demo", "count", "", "demo.ini"), "5");

    dir.MakeDir("data");
    ASSERT_EQ(dos.ChangeDirectory("\\data"), DOS_OK);
    // The ".\" makes this a path, so it is taken from the current directory, \data, and not from
    // the Windows directory.
    ASSERT_TRUE(profiles.WritePrivateProfileString("s", "k", "here", ".\\local.ini"));
    EXPECT_EQ(dir.Read("data/local.ini"), "[s]\r\nk=here\r\n");
    EXPECT_EQ(profiles.GetPrivateProfileString("s", "k", "", "C:\\DATA\\LOCAL.INI"), "here");
    // Only the Windows directory is made on demand; a missing folder named in the path makes the
    // write fail.
    EXPECT_FALSE(profiles.WritePrivateProfileString("s", "k", "v", "C:\\nosuch\\x.ini"));

    EXPECT_EQ(profiles.WindowsDirectoryDos(), "C:\\win");
    EXPECT_EQ(profiles.SystemDirectoryDos(), "C:\\win\\SYSTEM");
    // The test never makes this folder itself; it has to exist once its name has been handed out.
    EXPECT_TRUE(dir.Exists("win/SYSTEM"));
}

// A Windows directory outside every drive is reached only once the start of a run mapped it;
// reading its name never maps it.
TEST_F(ProfilesTest, AWindowsDirectoryOutsideTheDrivesIsMappedOnlyAtTheStart) {
    test::TempFolder elsewhere;
    // C: covers only the fixture's folder, so this second temporary folder has no DOS name until a
    // drive is mapped to it.
    profiles.SetWindowsDirectory(elsewhere / "win");
    EXPECT_EQ(profiles.WindowsDirectoryDos(), "");
    // Asked after the name was read, this shows that the lookup did not map the drive as a side
    // effect.
    EXPECT_FALSE(dos.DriveUsable('W'));
    ASSERT_TRUE(profiles.MapWindowsDirectory());
    // W: stands for the Windows directory itself, so its name is the root of the drive and SYSTEM
    // lies directly below.
    EXPECT_EQ(profiles.WindowsDirectoryDos(), "W:\\");
    EXPECT_EQ(profiles.SystemDirectoryDos(), "W:\\SYSTEM");
}

TEST_F(ProfilesTest, LongValuesAreCutToWhatTheBufferHolds) {
    std::string longValue(300, 'v');
    // A value that is too long is no error: the write succeeds, and the read gives exactly
    // kMaxValue characters.
    ASSERT_TRUE(profiles.WriteProfileString("s", "k", longValue));
    EXPECT_EQ(profiles.GetProfileString("s", "k", "").size(), Profiles::kMaxValue);
}

TEST_F(ProfilesTest, EntriesThatWouldBreakTheFileAreRefused) {
    dir.Write("win/WIN.INI", kWinIni);
    struct BadCase {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each entry would read back as something else: a line break starts a new section, ']' ends
    // the section name early, '=' moves the split between key and value, and a leading ';' turns
    // the entry into a comment. An empty section or a blank key leaves no name to find it by.
    const BadCase cases[] = {
        {"windows", "k", "1\r\n[evil]\r\nx=y"},
        {"win]dows", "k", "1"},
        {"windows", "a=b", "1"},
        {"windows", ";k", "1"},
        {"", "k", "1"},
        {"windows", " ", "1"},
    };
    for (const BadCase& c : cases)
        EXPECT_FALSE(profiles.WriteProfileString(c.section, c.key, c.value)) << c.key;
    EXPECT_EQ(dir.Read("win/WIN.INI"), kWinIni);
}

TEST_F(ProfilesTest, AnInterruptedWriteLeavesTheOldFileWhole) {
    dir.Write("win/WIN.INI", kWinIni);
    bool newBytesWereWritten = false;
    // This replaces the step that puts new bytes on disk. ReplaceHostFile calls the inner function
    // once the temporary file is complete, and its false return stops the replacement before the
    // old file is touched.
    Profiles interrupted(dos, [&](const std::string& path, std::string_view bytes) {
        return ReplaceHostFile(dos, path, bytes, [&] {
                   // The new text is complete in a temporary file beside the old one: stop here.
                   for (auto& e : std::filesystem::directory_iterator(dir / "win"))
                       if (e.path().filename() != "WIN.INI" &&
                           dir.Read("win/" + e.path().filename().string()).find("Count=9") !=
                               std::string::npos)
                           newBytesWereWritten = true;
                   return false;
               }) == DOS_OK;
    });
    interrupted.SetWindowsDirectory(dir / "win");
    EXPECT_FALSE(interrupted.WriteProfileString("Demo", "Count", "9"));
    // Without this check the test would also pass if the write had failed before producing any new
    // bytes.
    EXPECT_TRUE(newBytesWereWritten);
    EXPECT_EQ(dir.Read("win/WIN.INI"), kWinIni);
    EXPECT_EQ(EntriesIn("win"), 1u) << "no temporary file left behind";
}

TEST_F(ProfilesTest, AReadOnlyProfileIsNotReplaced) {
    dir.Write("win/WIN.INI", kWinIni);
    // Renaming over a file needs write permission on its folder, not on the file, so the file's
    // own mode has to be checked before it is replaced.
    ASSERT_EQ(chmod((dir / "win/WIN.INI").c_str(), 0444), 0);
    EXPECT_FALSE(profiles.WriteProfileString("windows", "MouseSpeed", "1"));
    EXPECT_EQ(dir.Read("win/WIN.INI"), kWinIni);
    EXPECT_EQ(EntriesIn("win"), 1u);
}

// Only regular files of a bounded size are read: a device would fill memory, a pipe would block
// the run. Each reads as a file that cannot be read, and none is written over.
TEST_F(ProfilesTest, OnlyRegularFilesOfABoundedSizeAreRead) {
    // Nobody writes to this pipe, so a plain open for reading would hang the test.
    ASSERT_EQ(mkfifo((dir / "pipe.ini").c_str(), 0644), 0);
    std::string big = "[a]\r\nb=1\r\n";
    // The ';' filler extends the text as one long comment, so b=1 stays readable and size alone
    // decides. This file is one byte over the limit, and fits.ini, cut from the same text, is
    // exactly at it.
    big.resize(kMaxProfileFileBytes + 1, ';');
    dir.Write("big.ini", big);
    dir.Write("fits.ini", big.substr(0, kMaxProfileFileBytes));
    DosFiles whole;  // C: is the root, so C:\dev\zero is the device
    Profiles rooted(whole);
    const std::pair<Profiles*, std::string> cases[] = {
        {&profiles, "C:\\pipe.ini"}, {&profiles, "C:\\big.ini"}, {&rooted, "C:\\dev\\zero"}};
    for (const auto& [p, file] : cases) {
        EXPECT_EQ(p->GetPrivateProfileString("a", "b", "dflt", file), "dflt") << file;
        EXPECT_EQ(p->GetPrivateProfileInt("a", "b", 7, file), 7) << file;
        EXPECT_FALSE(p->WritePrivateProfileString("a", "b", "2", file)) << file;
    }
    EXPECT_EQ(dir.Read("big.ini"), big);
    EXPECT_EQ(profiles.GetPrivateProfileString("a", "b", "dflt", "C:\\fits.ini"), "1")
        << "the limit itself is read";
}

}  // namespace
}  // namespace qv
