// Copies into a folder held open for the whole command: every target gives what the same target
// gives by its full name (the errors, the file passed over, the file written), a folder put in
// the held one's place cannot redirect the copies, and the folder's listing never hides an
// entry that another program made meanwhile.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dos/dos_files.h"
#include "dos/dos_held_folder.h"
#include "dos/dos_limits.h"
#include "dos/dos_replace.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// D: over a fresh folder holding DST with one target of each kind, and A.TXT (the source) in DST.
struct HeldCopyLayout {
    void LayOut() {
        ASSERT_TRUE(dos.MapDrive('D', dir.path()));
        dir.Write("DST/A.TXT", "source");
        dir.Write("DST/Other.Txt", "other");
        dir.Write("DST/RO.TXT", "read-only");
        ASSERT_EQ(chmod((dir / "DST/RO.TXT").c_str(), 0444), 0);
        dir.MakeDir("DST/SUB");
        dir.Write("IN.TXT", "inside");
        outside.Write("OUT.TXT", "outside");
        std::filesystem::create_symlink("../IN.TXT", dir / "DST/IN.LNK");
        std::filesystem::create_symlink(outside / "OUT.TXT", dir / "DST/OUT.LNK");
        std::filesystem::create_symlink("NOWHERE", dir / "DST/GONE.LNK");
        std::filesystem::create_symlink("A.TXT", dir / "DST/SELF.LNK");
        dir.Write("DST/\xFF.TXT", "a host name scripts cannot spell");
        DosFindState state;
        ASSERT_EQ(dos.FindFirst("D:\\DST\\A.TXT", 0, state, source), DOS_OK);
    }
    // Begins the copy of the source to name in DST, held or by its full name.
    DosError Begin(DosReplacement& r, const std::string& name, bool held, bool& same) {
        if (!held) return r.BeginCopyOf(source, "D:\\DST\\" + name, same);
        EXPECT_EQ(dos.HoldFolder("D:\\DST", folder), DOS_OK);
        return r.BeginCopyIn(folder, source, name, same);
    }

    test::TempFolder dir, outside;
    DosFiles dos;
    DosFindResult source;
    DosHeldFolder folder;
};

class HeldCopyTest : public ::testing::Test, protected HeldCopyLayout {
  protected:
    void SetUp() override { LayOut(); }
};

TEST(HeldCopy, EveryTargetGivesWhatItGivesByItsFullName) {
    struct TargetCase {
        const char* name;
        DosError err;
        bool same;
        const char* written;  // the host file holding the copy afterwards, or null
    };
    const TargetCase cases[] = {
        {"NEW.TXT", DOS_OK, false, "DST/NEW.TXT"},
        {"other.txt", DOS_OK, false, "DST/Other.Txt"},  // one entry per name
        {"a.txt", DOS_OK, true, nullptr},               // the source itself
        {"SELF.LNK", DOS_OK, true, nullptr},            // the source through a link
        {"RO.TXT", DOS_ACCESS_DENIED, false, nullptr},
        {"SUB", DOS_ACCESS_DENIED, false, nullptr},
        {"IN.LNK", DOS_OK, false, "IN.TXT"},  // a link inside the drive is followed
        {"OUT.LNK", DOS_ACCESS_DENIED, false, nullptr},
        {"GONE.LNK", DOS_ACCESS_DENIED, false, nullptr},
        {"\xFF.TXT", DOS_OK, false, "DST/\xC3\xBF.TXT"},  // never the host's "\xFF.TXT"
    };
    for (const TargetCase& c : cases) {
        for (const bool held : {false, true}) {
            HeldCopyLayout fresh;  // for each way
            ASSERT_NO_FATAL_FAILURE(fresh.LayOut());
            const test::TempFolder& dir = fresh.dir;
            const std::string label = std::string(c.name) + (held ? " (held)" : " (by name)");
            const std::vector<std::string> before = Entries(dir / "DST");
            {
                DosReplacement r(fresh.dos);
                bool same = !c.same;
                EXPECT_EQ(fresh.Begin(r, c.name, held, same), c.err) << label;
                EXPECT_EQ(same, c.same) << label;
                if (c.written != nullptr) {
                    ASSERT_EQ(r.Write("copy", 4), DOS_OK) << label;
                    ASSERT_EQ(r.Commit(), DOS_OK) << label;
                    EXPECT_EQ(dir.Read(c.written), "copy") << label;
                }
            }
            if (c.written == nullptr)
                EXPECT_EQ(Entries(dir / "DST"), before) << label << ": nothing staged or left";
            EXPECT_EQ(dir.Read("DST/A.TXT"), "source") << label;
            EXPECT_EQ(dir.Read("DST/RO.TXT"), "read-only") << label;
            EXPECT_EQ(fresh.outside.Read("OUT.TXT"), "outside") << label;
            EXPECT_EQ(dir.Read("DST/\xFF.TXT"), "a host name scripts cannot spell") << label;
        }
    }
}

// The held folder renamed, and a link to another folder put at its name: the copies, new files
// and replaced ones alike, still go to the folder the command began with.
TEST_F(HeldCopyTest, AFolderPutInTheHeldOnesPlaceGetsNoneOfTheCopies) {
    ASSERT_EQ(dos.HoldFolder("D:\\DST", folder), DOS_OK);
    std::filesystem::rename(dir / "DST", dir / "KEPT");
    dir.MakeDir("ELSE");
    dir.Write("ELSE/Other.Txt", "theirs");
    std::filesystem::create_symlink("ELSE", dir / "DST");
    for (const char* name : {"NEW.TXT", "OTHER.TXT"}) {
        DosReplacement r(dos);
        bool same = true;
        ASSERT_EQ(r.BeginCopyIn(folder, source, name, same), DOS_OK) << name;
        EXPECT_FALSE(same) << name;
        ASSERT_EQ(r.Write("copy", 4), DOS_OK) << name;
        ASSERT_EQ(r.Commit(), DOS_OK) << name;
    }
    EXPECT_EQ(dir.Read("KEPT/NEW.TXT"), "copy");
    EXPECT_EQ(dir.Read("KEPT/Other.Txt"), "copy");
    EXPECT_EQ(Entries(dir / "ELSE"), std::vector<std::string>{"Other.Txt"});
    EXPECT_EQ(dir.Read("ELSE/Other.Txt"), "theirs");
}

// A file replaced in the held folder keeps what made it the user's file, as one replaced by name.
TEST_F(HeldCopyTest, AReplacedFileKeepsItsAttributesAndPermissions) {
    ASSERT_EQ(dos.SetAttributes("D:\\DST\\OTHER.TXT", kAttrHidden | kAttrSystem), DOS_OK);
    ASSERT_EQ(chmod((dir / "DST/Other.Txt").c_str(), 0640), 0);
    ASSERT_EQ(dos.HoldFolder("D:\\DST", folder), DOS_OK);
    DosReplacement r(dos);
    bool same = true;
    ASSERT_EQ(r.BeginCopyIn(folder, source, "OTHER.TXT", same), DOS_OK);
    ASSERT_EQ(r.Write("copy", 4), DOS_OK);
    ASSERT_EQ(r.Commit(), DOS_OK);
    EXPECT_EQ(dir.Read("DST/Other.Txt"), "copy");
    std::uint8_t attr = 0;
    ASSERT_EQ(dos.GetAttributes("D:\\DST\\OTHER.TXT", attr), DOS_OK);
    EXPECT_EQ(attr, kAttrHidden | kAttrSystem | kAttrArchive);
    struct stat st {};
    ASSERT_EQ(stat((dir / "DST/Other.Txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// One replacement serves a command's files one after another (COPY keeps one): nothing of a
// replaced or refused target passes to the next file.
TEST_F(HeldCopyTest, OneReplacementCarriesNothingFromOneFileToTheNext) {
    ASSERT_EQ(dos.SetAttributes("D:\\DST\\OTHER.TXT", kAttrHidden | kAttrSystem), DOS_OK);
    ASSERT_EQ(chmod((dir / "DST/Other.Txt").c_str(), 0640), 0);
    ASSERT_EQ(dos.HoldFolder("D:\\DST", folder), DOS_OK);
    const mode_t mask = umask(0);
    umask(mask);
    DosReplacement r(dos);
    bool same = true;
    for (const char* name : {"OTHER.TXT", "RO.TXT", "NEW.TXT"}) {
        const DosError begun = r.BeginCopyIn(folder, source, name, same);
        if (std::string_view(name) == "RO.TXT") {
            EXPECT_EQ(begun, DOS_ACCESS_DENIED);
            continue;
        }
        ASSERT_EQ(begun, DOS_OK) << name;
        ASSERT_EQ(r.Write(name, 3), DOS_OK) << name;
        ASSERT_EQ(r.Commit(), DOS_OK) << name;
    }
    EXPECT_EQ(dir.Read("DST/Other.Txt"), "OTH");
    EXPECT_EQ(dir.Read("DST/NEW.TXT"), "NEW");
    EXPECT_EQ(dir.Read("DST/RO.TXT"), "read-only");
    std::uint8_t attr = 0;
    ASSERT_EQ(dos.GetAttributes("D:\\DST\\NEW.TXT", attr), DOS_OK);
    EXPECT_EQ(attr, kAttrArchive);
    struct stat st {};
    ASSERT_EQ(stat((dir / "DST/NEW.TXT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
}

// A new file too big to be made under its name at once never replaces an entry that appeared
// while it was written, and an entry another program made in another case after the layer's
// own writes is found, not hidden by the listing the layer keeps of the folder.
TEST_F(HeldCopyTest, EntriesOthersMakeMeanwhileAreNeverLostOrHidden) {
    dir.Write("BIG.TXT", std::string(kNamedAtOnceMaxBytes + 1, 'b'));
    DosFindState state;
    DosFindResult big;
    ASSERT_EQ(dos.FindFirst("D:\\BIG.TXT", 0, state, big), DOS_OK);
    ASSERT_EQ(dos.HoldFolder("D:\\DST", folder), DOS_OK);
    bool same = true;
    {
        DosReplacement first(dos);
        ASSERT_EQ(first.BeginCopyIn(folder, source, "FIRST.TXT", same), DOS_OK);
        ASSERT_EQ(first.Commit(), DOS_OK);
    }
    DosReplacement late(dos);
    ASSERT_EQ(late.BeginCopyIn(folder, big, "LATE.TXT", same), DOS_OK);
    EXPECT_FALSE(dir.Exists("DST/LATE.TXT")) << "named only when complete";
    ASSERT_EQ(late.Write("ours", 4), DOS_OK);
    dir.Write("DST/LATE.TXT", "theirs");
    EXPECT_EQ(late.Commit(), DOS_FILE_EXISTS);
    EXPECT_EQ(dir.Read("DST/LATE.TXT"), "theirs");

    // Another program's entry, with a folder time stamp of its own (a coarse clock could give
    // the folder the same one as the layer's last write).
    dir.Write("DST/theirs.txt", "theirs");
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir / "DST").c_str(), times, 0), 0);
    DosReplacement onto(dos);
    ASSERT_EQ(onto.BeginCopyIn(folder, source, "THEIRS.TXT", same), DOS_OK);
    ASSERT_EQ(onto.Write("copy", 4), DOS_OK);
    ASSERT_EQ(onto.Commit(), DOS_OK);
    EXPECT_EQ(dir.Read("DST/theirs.txt"), "copy");
    EXPECT_FALSE(dir.Exists("DST/THEIRS.TXT")) << "one entry per name";
}

// A small copy's new file is made under its name at once (so a program that writes that name
// meanwhile writes into it, as into any file): any failure before it is complete takes the name
// away again, unless another entry has taken that name meanwhile, which is left as it is.
TEST_F(HeldCopyTest, ASmallNewCopyIsNamedAtOnceAndGoesAgainOnAnyFailure) {
    ASSERT_EQ(dos.HoldFolder("D:\\DST", folder), DOS_OK);
    bool same = true;
    {
        DosReplacement dropped(dos);
        ASSERT_EQ(dropped.BeginCopyIn(folder, source, "DROP.TXT", same), DOS_OK);
        ASSERT_EQ(dropped.Write("part", 4), DOS_OK);
        EXPECT_TRUE(dir.Exists("DST/DROP.TXT"));
    }
    EXPECT_FALSE(dir.Exists("DST/DROP.TXT"));

    DosReplacement interrupted(dos);
    interrupted.SetBeforeRename([] { return false; });
    ASSERT_EQ(interrupted.BeginCopyIn(folder, source, "CUT.TXT", same), DOS_OK);
    ASSERT_EQ(interrupted.Write("part", 4), DOS_OK);
    EXPECT_NE(interrupted.Commit(), DOS_OK);
    EXPECT_FALSE(dir.Exists("DST/CUT.TXT"));

    {
        DosReplacement overtaken(dos);
        ASSERT_EQ(overtaken.BeginCopyIn(folder, source, "TAKEN.TXT", same), DOS_OK);
        dir.Write("theirs.tmp", "theirs");
        ASSERT_EQ(rename((dir / "theirs.tmp").c_str(), (dir / "DST/TAKEN.TXT").c_str()), 0);
    }
    EXPECT_EQ(dir.Read("DST/TAKEN.TXT"), "theirs");

    DosReplacement made(dos);
    ASSERT_EQ(made.BeginCopyIn(folder, source, "MADE.TXT", same), DOS_OK);
    ASSERT_EQ(made.Write("whole", 5), DOS_OK);
    ASSERT_EQ(made.Commit(), DOS_OK);
    EXPECT_EQ(dir.Read("DST/MADE.TXT"), "whole");
    std::uint8_t attr = 0;
    ASSERT_EQ(dos.GetAttributes("D:\\DST\\MADE.TXT", attr), DOS_OK);
    EXPECT_EQ(attr, kAttrArchive);
    DosFindState state;
    DosFindResult found;
    EXPECT_EQ(dos.FindFirst("D:\\DST\\CUT.TXT", 0, state, found), DOS_NO_MORE_FILES)
        << "nothing left to find";
}

}  // namespace
}  // namespace qv
