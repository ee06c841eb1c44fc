// Replacing files: what a replaced file keeps (attributes, permissions, owner), where the new
// bytes wait (a staging file no search lists), what is refused, and the removal of staging
// files that killed runs left behind.
#include "platform/dos_replace.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "platform/dos_limits.h"
#include "platform/dos_staging.h"
#include "temp_folder.h"

namespace qv {
namespace {

class DosReplaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dos.MapDrive('D', dir.path()));
        ASSERT_EQ(dos.SetCurrentDrive('D'), DOS_OK);
    }
    DosError Replace(const std::string& name, const std::string& bytes) {
        DosReplacement r(dos);
        if (DosError e = r.Begin(name); e != DOS_OK) return e;
        if (DosError e = r.Write(bytes.data(), bytes.size()); e != DOS_OK) return e;
        return r.Commit();
    }
    std::vector<std::string> HostEntries() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    struct stat Stat(const std::string& rel) const {
        struct stat st {};
        EXPECT_EQ(stat((dir / rel).c_str(), &st), 0) << rel;
        return st;
    }

    test::TempFolder dir;
    DosFiles dos;
};

TEST_F(DosReplaceTest, AReplacedFileKeepsAttributesPermissionsAndOwner) {
    dir.Write("A.INI", "old");
    ASSERT_EQ(dos.SetAttributes("a.ini", kAttrHidden | kAttrSystem), DOS_OK);
    ASSERT_EQ(chmod((dir / "A.INI").c_str(), 0640), 0);
    const bool root = geteuid() == 0;
    if (root) ASSERT_EQ(chown((dir / "A.INI").c_str(), 1234, 2345), 0);
    ASSERT_EQ(Replace("a.ini", "new"), DOS_OK);
    EXPECT_EQ(dir.Read("A.INI"), "new");
    std::uint8_t attr = 0;
    ASSERT_EQ(dos.GetAttributes("A.INI", attr), DOS_OK);
    EXPECT_EQ(attr, kAttrHidden | kAttrSystem | kAttrArchive);
    const struct stat st = Stat("A.INI");
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 1234u);
        EXPECT_EQ(st.st_gid, 2345u);
    }
    EXPECT_EQ(HostEntries(), std::vector<std::string>{"A.INI"}) << "no staging file left";
}

TEST_F(DosReplaceTest, ANewFileIsMadeWithTheGivenSpellingAndTheArchiveBit) {
    ASSERT_EQ(Replace("New.Txt", "n"), DOS_OK);
    EXPECT_EQ(dir.Read("New.Txt"), "n");
    std::uint8_t attr = 0;
    ASSERT_EQ(dos.GetAttributes("NEW.TXT", attr), DOS_OK);
    EXPECT_EQ(attr, kAttrArchive);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(Stat("New.Txt").st_mode & 0777, 0666u & ~mask) << "as any file the user makes";
}

// A link inside the drive is followed, so the file it names is replaced and the link stays.
TEST_F(DosReplaceTest, ALinkInsideTheDriveIsFollowed) {
    dir.Write("real.ini", "old");
    std::filesystem::create_symlink(dir / "real.ini", dir / "link.ini");
    ASSERT_EQ(Replace("LINK.INI", "new"), DOS_OK);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
    EXPECT_EQ(dir.Read("real.ini"), "new");
}

TEST_F(DosReplaceTest, RefusedTargetsStayAsTheyWereAndNothingIsLeft) {
    test::TempFolder outside;
    outside.Write("out.ini", "outside");
    std::filesystem::create_symlink(outside / "out.ini", dir / "out.ini");
    dir.Write("RO.INI", "ro");
    ASSERT_EQ(chmod((dir / "RO.INI").c_str(), 0444), 0);
    dir.MakeDir("SUB");
    const std::vector<std::string> before = HostEntries();
    struct RefusedCase {
        const char* name;
        DosError err;
    };
    const RefusedCase cases[] = {
        {"RO.INI", DOS_ACCESS_DENIED},         {"SUB", DOS_ACCESS_DENIED},
        {"D:\\", DOS_ACCESS_DENIED},           {"out.ini", DOS_ACCESS_DENIED},
        {"NOSUCH\\A.INI", DOS_PATH_NOT_FOUND},
    };
    for (const RefusedCase& c : cases) EXPECT_EQ(Replace(c.name, "x"), c.err) << c.name;
    EXPECT_EQ(HostEntries(), before);
    EXPECT_EQ(dir.Read("RO.INI"), "ro");
    EXPECT_EQ(outside.Read("out.ini"), "outside");
}

// While the new bytes are written they are in a staging file that no search lists; a
// replacement abandoned (or dropped) leaves the target and the folder as they were.
TEST_F(DosReplaceTest, TheStagingFileIsNeverListedAndGoesWhenAbandoned) {
    dir.Write("A.TXT", "old");
    {
        DosReplacement r(dos);
        ASSERT_EQ(r.Begin("A.TXT"), DOS_OK);
        ASSERT_EQ(r.Write("new", 3), DOS_OK);
        ASSERT_EQ(HostEntries().size(), 2u);
        DosFindState state;
        DosFindResult found;
        ASSERT_EQ(dos.FindFirst("*.*", 0xFF, state, found), DOS_OK);
        EXPECT_EQ(found.name, "A.TXT");
        EXPECT_EQ(dos.FindNext(state, found), DOS_NO_MORE_FILES);
    }
    EXPECT_EQ(HostEntries(), std::vector<std::string>{"A.TXT"});
    EXPECT_EQ(dir.Read("A.TXT"), "old");
}

// Stale staging files of ours go when their folder is next written: unwritten for the grace
// period, and either their writer is gone or they are very old. Anything that may be another
// live run's, or is not ours, stays.
TEST_F(DosReplaceTest, StaleStagingFilesGoWhenTheFolderIsNextWritten) {
    const std::string dead = "99999999", live = std::to_string(getppid());
    struct StaleCase {
        std::string name;
        std::int64_t ageSeconds;
        bool removed;
    };
    const StaleCase cases[] = {
        {".~qvstage." + dead + ".0", kStagingGraceSeconds + 60, true},
        {".~qvstage." + dead + ".1", kStagingGraceSeconds - 60, false},  // may still be finishing
        {".~qvstage." + live + ".0", kStagingGraceSeconds + 60, false},  // its writer runs
        {".~qvstage." + live + ".1", kStagingMaxAgeSeconds + 60, true},
        {".~qvstage." + std::to_string(getpid()) + ".9", kStagingMaxAgeSeconds + 60, false},
        {".~qvstage.x.0", kStagingMaxAgeSeconds + 60, false},  // not our pattern
        {"~QV1234.TMP", kStagingMaxAgeSeconds + 60, false},
    };
    const std::time_t now = std::time(nullptr);
    for (const StaleCase& c : cases) {
        dir.Write(c.name, "partial");
        utimbuf times{now - c.ageSeconds, now - c.ageSeconds};
        ASSERT_EQ(utime((dir / c.name).c_str(), &times), 0);
        dir.Write("OTHER/" + c.name, "partial");
        ASSERT_EQ(utime((dir / ("OTHER/" + c.name)).c_str(), &times), 0);
    }
    ASSERT_EQ(Replace("NEW.TXT", "n"), DOS_OK);
    for (const StaleCase& c : cases) {
        EXPECT_EQ(dir.Exists(c.name), !c.removed) << c.name;
        EXPECT_TRUE(dir.Exists("OTHER/" + c.name)) << c.name << ": a folder not written is not touched";
    }
}

TEST(DosStagingNames, OnlyOurPatternIsAStagingName) {
    EXPECT_TRUE(IsStagingName(StagingName(7)));
    for (const char* name : {".~qvstage.12.3", ".~qvstage.1.0"}) EXPECT_TRUE(IsStagingName(name)) << name;
    for (const char* name :
         {".~qvstage.12", ".~qvstage.12.3x", ".~qvstage..3", "~qvstage.12.3", ".~QVSTAGE.1.2", ""})
        EXPECT_FALSE(IsStagingName(name)) << name;
}

}  // namespace
}  // namespace qv
