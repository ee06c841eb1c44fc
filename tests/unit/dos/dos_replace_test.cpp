// Replacing files: what a replaced file keeps (attributes, permissions, owner), where the new
// bytes wait (a staging file no search lists), what is refused, and the removal of staging
// files that killed runs left behind.
#include "dos/dos_replace.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dos/dos_files.h"
#include "dos/dos_limits.h"
#include "dos/dos_staging.h"
#include "support/temp_folder.h"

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

// A new file has no stored bits to keep, so it takes what any file without them has (hidden for
// a leading dot) and the archive bit, whether the bits live in extended attributes or in memory.
TEST_F(DosReplaceTest, ANewFileTakesTheBitsOfItsNameAndTheArchiveBit) {
    DosFiles inMemory{AttributeStore(false)};
    ASSERT_TRUE(inMemory.MapDrive('D', dir.path()));
    for (DosFiles* layer : {&dos, &inMemory}) {
        const bool xattrs = layer == &dos;
        for (const auto& [name, bits] :
             {std::pair{"PLAIN.TXT", kAttrArchive}, {".DOT", kAttrHidden | kAttrArchive}}) {
            const std::string target = std::string("D:\\") + name + (xattrs ? "X" : "M");
            DosReplacement r(*layer);
            ASSERT_EQ(r.Begin(target), DOS_OK) << target;
            ASSERT_EQ(r.Commit(), DOS_OK) << target;
            std::uint8_t attr = 0;
            ASSERT_EQ(layer->GetAttributes(target, attr), DOS_OK) << target;
            EXPECT_EQ(attr, bits) << target;
        }
    }
}

// A new file takes its name only when it is complete, and never over an entry that appeared
// while it was written; dropped or interrupted, it leaves nothing.
TEST_F(DosReplaceTest, ANewFileIsNamedOnlyWhenCompleteAndNeverOverAnEntryThatAppeared) {
    {
        DosReplacement dropped(dos);
        ASSERT_EQ(dropped.Begin("NEW.TXT"), DOS_OK);
        ASSERT_EQ(dropped.Write("new", 3), DOS_OK);
        EXPECT_FALSE(dir.Exists("NEW.TXT"));
        DosFindState state;
        DosFindResult found;
        EXPECT_EQ(dos.FindFirst("*.*", 0xFF, state, found), DOS_NO_MORE_FILES) << "nothing to list yet";
    }
    DosReplacement interrupted(dos);
    interrupted.SetBeforeRename([] { return false; });
    ASSERT_EQ(interrupted.Begin("NEW.TXT"), DOS_OK);
    ASSERT_EQ(interrupted.Write("new", 3), DOS_OK);
    EXPECT_NE(interrupted.Commit(), DOS_OK);
    EXPECT_TRUE(HostEntries().empty());

    DosReplacement late(dos);
    ASSERT_EQ(late.Begin("LATE.TXT"), DOS_OK);
    ASSERT_EQ(late.Write("ours", 4), DOS_OK);
    dir.Write("LATE.TXT", "theirs");
    EXPECT_EQ(late.Commit(), DOS_FILE_EXISTS);
    EXPECT_EQ(dir.Read("LATE.TXT"), "theirs");
    EXPECT_EQ(HostEntries(), std::vector<std::string>{"LATE.TXT"});
}

// A copy resolves its target once: the source itself (under any spelling or drive) is passed
// over with nothing made; any other target, existing in another case or new, is staged and
// replaced; a target that cannot be reached fails as Begin does.
TEST_F(DosReplaceTest, BeginCopyOfPassesOverTheSourceAndStagesAnyOtherTarget) {
    ASSERT_TRUE(dos.MapDrive('E', dir.path()));
    dir.Write("A.TXT", "source");
    dir.Write("B.TXT", "old b");
    DosFindState state;
    DosFindResult source;
    ASSERT_EQ(dos.FindFirst("A.TXT", 0, state, source), DOS_OK);
    struct CopyCase {
        const char* target;
        bool same;
        DosError err;
        const char* written;  // the host file that holds the copy afterwards, or null
    };
    const CopyCase cases[] = {
        {"A.TXT", true, DOS_OK, nullptr},
        {"a.txt", true, DOS_OK, nullptr},
        {"E:\\A.TXT", true, DOS_OK, nullptr},
        {"b.txt", false, DOS_OK, "B.TXT"},
        {"New.Txt", false, DOS_OK, "New.Txt"},
        {"NOSUCH\\X.TXT", false, DOS_PATH_NOT_FOUND, nullptr},
        {"Q:\\X.TXT", false, DOS_INVALID_DRIVE, nullptr},
    };
    for (const CopyCase& c : cases) {
        const std::vector<std::string> before = HostEntries();
        DosReplacement r(dos);
        bool same = !c.same;
        EXPECT_EQ(r.BeginCopyOf(source, c.target, same), c.err) << c.target;
        EXPECT_EQ(same, c.same) << c.target;
        if (c.written == nullptr) {
            EXPECT_EQ(HostEntries(), before) << c.target << ": nothing staged";
            continue;
        }
        ASSERT_EQ(r.Write("copy", 4), DOS_OK) << c.target;
        ASSERT_EQ(r.Commit(), DOS_OK) << c.target;
        EXPECT_EQ(dir.Read(c.written), "copy") << c.target;
    }
    EXPECT_EQ(dir.Read("A.TXT"), "source");
    EXPECT_EQ(HostEntries(), (std::vector<std::string>{"A.TXT", "B.TXT", "New.Txt"})) << "one entry per name";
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

// CopyFrom takes the source from where it stands to its end, whichever way the bytes go: the
// kernel's copy for a plain file, the buffer where the kernel refuses (a file of /proc, on another
// file system than the target, which reports no size either).
TEST_F(DosReplaceTest, CopyFromCopiesTheRestOfTheSourceExactly) {
    constexpr std::size_t kBuffer = 4096;
    const struct {
        std::size_t size, skip;
    } cases[] = {{0, 0}, {1, 0}, {kBuffer, 0}, {kBuffer + 1, 0}, {300001, 0}, {300001, 1000}, {10, 10}};
    char buffer[kBuffer];
    for (const auto& c : cases) {
        std::string bytes(c.size, '\0');
        for (std::size_t i = 0; i < c.size; ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
        dir.Write("SRC.BIN", bytes);
        std::uint16_t from = 0;
        ASSERT_EQ(dos.Open("SRC.BIN", DosOpenMode::Read, from), DOS_OK);
        std::size_t read = 0;
        ASSERT_EQ(dos.Read(from, buffer, c.skip, read), DOS_OK);
        DosReplacement to(dos);
        ASSERT_EQ(to.Begin("DST.BIN"), DOS_OK);
        EXPECT_EQ(to.CopyFrom(from, buffer, kBuffer), DOS_OK) << c.size;
        EXPECT_EQ(to.Commit(), DOS_OK);
        dos.Close(from);
        EXPECT_EQ(dir.Read("DST.BIN"), bytes.substr(c.skip)) << c.size << " from " << c.skip;
    }
}

// The size a search gave is only a hint: a file that grew or shrank since is still copied to
// its end as it is now.
TEST_F(DosReplaceTest, CopyFromTakesTheFileAsItIsWhateverSizeWasExpected) {
    const std::string bytes(70000, 'q');
    char buffer[4096];
    for (const std::uint64_t expected : {std::uint64_t{70000}, std::uint64_t{1}, std::uint64_t{69999},
                                         std::uint64_t{70001}, std::uint64_t{1} << 40, std::uint64_t{0}}) {
        dir.Write("SRC.BIN", bytes);
        std::uint16_t from = 0;
        ASSERT_EQ(dos.Open("SRC.BIN", DosOpenMode::Read, from), DOS_OK);
        DosReplacement to(dos);
        ASSERT_EQ(to.Begin("DST.BIN"), DOS_OK);
        EXPECT_EQ(to.CopyFrom(from, buffer, sizeof buffer, expected), DOS_OK) << expected;
        EXPECT_EQ(to.Commit(), DOS_OK) << expected;
        dos.Close(from);
        EXPECT_EQ(dir.Read("DST.BIN"), bytes) << expected;
    }
}

TEST_F(DosReplaceTest, CopyFromReadsAFileThatReportsNoSize) {
    std::ifstream in("/proc/version", std::ios::binary);
    const std::string version(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(version.empty());
    ASSERT_TRUE(dos.MapDrive('P', "/proc"));
    std::uint16_t from = 0;
    ASSERT_EQ(dos.Open("P:\\VERSION", DosOpenMode::Read, from), DOS_OK);
    char buffer[64];  // smaller than the text: several blocks
    DosReplacement to(dos);
    ASSERT_EQ(to.Begin("D:\\V.TXT"), DOS_OK);
    EXPECT_EQ(to.CopyFrom(from, buffer, sizeof buffer), DOS_OK);
    EXPECT_EQ(to.Commit(), DOS_OK);
    dos.Close(from);
    EXPECT_EQ(dir.Read("V.TXT"), version);
}

TEST_F(DosReplaceTest, CopyFromNeedsAnOpenSourceAndAStagedTarget) {
    char buffer[16];
    DosReplacement idle(dos);
    EXPECT_EQ(idle.CopyFrom(0, buffer, sizeof buffer), DOS_INVALID_HANDLE);
    DosReplacement to(dos);
    ASSERT_EQ(to.Begin("X.BIN"), DOS_OK);
    EXPECT_EQ(to.CopyFrom(12, buffer, sizeof buffer), DOS_INVALID_HANDLE);
    to.Abandon();
    EXPECT_FALSE(dir.Exists("X.BIN"));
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
