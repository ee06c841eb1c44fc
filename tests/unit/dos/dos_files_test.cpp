// The DOS file services over a temporary folder mapped to drive D: drives and current
// directories, name resolution, searches, attributes, files, directories and their error codes.
#include "dos/dos_files.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace qv {
namespace {

// Checks the DOS file layer end to end by giving it DOS names and then looking at the real files
// in a temporary host folder. The fixture maps that folder to D: and makes D: current, so names
// without a drive letter start there. Tests mostly walk tables of input and expected error, and
// compare host contents to prove that refused operations changed nothing. `dir` is declared before
// `dos`, so the layer is destroyed first, while its folder object still exists.
class DosFilesTest : public ::testing::Test {
  protected:
    // The entries mix upper and lower case on purpose, so a test can tell the spelling stored on
    // disk from the one it asked for. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        dir.Write("README", "readme");
        dir.Write("Report.txt", "12345");
        dir.Write("notes.TXT", "n");
        dir.Write("a.bak", "");
        dir.Write(".hidden.txt", "h");
        dir.Write("DOCS/A.TXT", "a");
        dir.MakeDir("DOCS/sub");
        // Mapped with a small letter and then selected with a capital one, so drive letters must
        // work in either case.
        ASSERT_TRUE(dos.MapDrive('d', dir.path()));
        ASSERT_EQ(dos.SetCurrentDrive('D'), DOS_OK);
    }
    // Gathers names in the order the search yields them. Any error ends the loop, so a missing
    // path and a pattern without matches both give an empty list; tests that care which it was
    // call FindFirst themselves.
    std::vector<std::string> Find(const std::string& pattern, std::uint8_t mask) {
        std::vector<std::string> names;
        DosFindState state;
        DosFindResult found;
        for (DosError err = dos.FindFirst(pattern, mask, state, found); err == DOS_OK;
             err = dos.FindNext(state, found))
            names.push_back(found.name);
        return names;
    }
    // Folds path and error into one string so a table needs a single column for both.
    // DOS_INVALID_DRIVE, for example, comes out as "error 15" and a missing path as "error 3".
    std::string Full(const std::string& name) {
        std::string path;
        DosError err = dos.FullPath(name, path);
        return err == DOS_OK ? path : "error " + std::to_string(err);
    }

    test::TempFolder dir;
    DosFiles dos;
};

// Uses its own DosFiles instead of the fixture's, because the defaults before any MapDrive are
// what is tested.
TEST(DosFilesDefaults, DriveCIsTheRootAndItsDirectoryTheProcesss) {
    DosFiles dos;
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    std::string expected = "C:";
    for (const char* p = cwd; *p; ++p) expected.push_back(*p == '/' ? '\\' : *p);
    if (expected == "C:\\") expected = "C:\\";
    EXPECT_EQ(dos.CurrentDrive(), 'C');
    EXPECT_EQ(dos.CurrentDirectory(), std::string(cwd) == "/" ? "C:\\" : expected);
    std::string host;
    ASSERT_EQ(dos.HostPath("C:\\etc", host), DOS_OK);
    EXPECT_EQ(host, "/etc");
}

TEST_F(DosFilesTest, EachDriveKeepsItsOwnCurrentDirectory) {
    dir.MakeDir("other/deep");
    ASSERT_TRUE(dos.MapDrive('E', dir / "other"));
    struct Step {
        const char* changeTo;
        DosError err;
        const char* dirD;
        const char* dirE;
    };
    // The rows build on each other: each starts from the directories the previous one left. "SUB"
    // works only because "docs" came before it, and the failing rows repeat the earlier
    // directories to show that an error moves nothing.
    const Step steps[] = {
        {"docs", DOS_OK, "D:\\DOCS", "E:\\"},
        {"SUB", DOS_OK, "D:\\DOCS\\sub", "E:\\"},
        {"E:deep", DOS_OK, "D:\\DOCS\\sub", "E:\\deep"},  // another drive: D: keeps its directory
        {"..\\..\\..\\..", DOS_OK, "D:\\", "E:\\deep"},   // `..` stops at the drive's folder
        {"E:/", DOS_OK, "D:\\", "E:\\"},
        {"nosuch", DOS_PATH_NOT_FOUND, "D:\\", "E:\\"},
        {"Report.txt", DOS_PATH_NOT_FOUND, "D:\\", "E:\\"},
        {"Q:\\", DOS_INVALID_DRIVE, "D:\\", "E:\\"},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(dos.ChangeDirectory(s.changeTo), s.err) << s.changeTo;
        EXPECT_EQ(dos.CurrentDirectory('D'), s.dirD) << s.changeTo;
        EXPECT_EQ(dos.CurrentDirectory('e'), s.dirE) << s.changeTo;
        EXPECT_EQ(dos.CurrentDrive(), 'D') << "changing a directory never changes the drive";
    }
}

TEST_F(DosFilesTest, UnmappedOrMissingFoldersAreInvalidDrives) {
    // Mapping succeeds though the folder does not exist. Whether a drive is usable is decided when
    // it is used, which the next checks rely on.
    ASSERT_TRUE(dos.MapDrive('E', dir / "not-there"));
    EXPECT_FALSE(dos.DriveUsable('E'));
    EXPECT_EQ(dos.SetCurrentDrive('E'), DOS_INVALID_DRIVE);
    EXPECT_EQ(dos.SetCurrentDrive('Q'), DOS_INVALID_DRIVE);
    EXPECT_EQ(dos.CurrentDrive(), 'D');
    std::uint16_t handle = 0;
    EXPECT_EQ(dos.Open("E:\\A.TXT", DosOpenMode::Read, handle), DOS_INVALID_DRIVE);
    EXPECT_EQ(dos.MakeDirectory("Q:\\X"), DOS_INVALID_DRIVE);
    EXPECT_EQ(Full("e:x"), "error 15");
    // A folder that goes, or is a file, makes its drive invalid for every name, found or not,
    // also after names in it were looked up.
    dir.Write("F/A.TXT", "a");
    dir.Write("PLAIN", "not a folder");
    ASSERT_TRUE(dos.MapDrive('F', dir / "F"));
    ASSERT_TRUE(dos.MapDrive('G', dir / "PLAIN"));
    // These two lookups come before the folder is removed on purpose: one finds an entry, the
    // other names a new one, so a listing of F: may already be remembered when the folder goes.
    EXPECT_EQ(Full("F:\\a.txt"), "F:\\A.TXT");
    EXPECT_EQ(Full("F:\\NEW.TXT"), "F:\\NEW.TXT");
    std::filesystem::remove_all(dir / "F");
    // The drive is judged before the path: F:\SUB\X.TXT must give error 15, not the error 3 that a
    // missing directory on a working drive gives.
    for (const char* name :
         {"F:\\", "F:\\A.TXT", "F:\\NEW.TXT", "F:\\SUB\\X.TXT", "G:\\", "G:\\X.TXT", "G:X"})
        EXPECT_EQ(Full(name), "error 15") << name;
    EXPECT_EQ(dos.Open("G:\\X.TXT", DosOpenMode::Read, handle), DOS_INVALID_DRIVE);
}

TEST_F(DosFilesTest, ResolvesNamesWithoutRegardToCaseWithinTheDrive) {
    // Makes DOCS current, so the names below without a leading separator start there while "/docs"
    // and "\.." start at the root.
    ASSERT_EQ(dos.ChangeDirectory("\\DOCS"), DOS_OK);
    struct NameCase {
        const char* name;
        const char* full;
    };
    const NameCase cases[] = {
        {"a.txt", "D:\\DOCS\\A.TXT"},
        {"..\\REPORT.TXT", "D:\\Report.txt"},        // spelling as stored on disk
        {"/docs/SUB/../a.TxT", "D:\\DOCS\\A.TXT"},   // either separator, `..` inside
        {"\\..\\..\\Report.txt", "D:\\Report.txt"},  // `..` at the root stays there
        {"D:..\\New File.Txt", "D:\\New File.Txt"},  // a new entry keeps its given spelling
        {"D:\\", "D:\\"},
        {"nosuch\\x.txt", "error 3"},
        {"..\\Report.txt\\x", "error 3"},  // a file is no directory
        {"Z:x", "error 15"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(Full(c.name), c.full) << c.name;
    std::string host;
    // Climbs further than the depth of DOCS, so the host path must stop at the mapped folder and
    // not reach its parent.
    ASSERT_EQ(dos.HostPath("..\\..\\..", host), DOS_OK);
    EXPECT_EQ(host, dir.path());
}

TEST_F(DosFilesTest, SearchesWithWildcardsAndTheAttributeFilter) {
    // The system bit hides notes.TXT from searches with mask 0, while the read-only and archive
    // bits set next on a.bak must not hide it.
    ASSERT_EQ(dos.SetAttributes("notes.txt", kAttrSystem), DOS_OK);
    ASSERT_EQ(dos.SetAttributes("a.bak", kAttrReadOnly | kAttrArchive), DOS_OK);
    struct SearchCase {
        const char* pattern;
        std::uint8_t mask;
        std::vector<std::string> names;
    };
    // The mask admits hidden, system and directory entries on top of the plain ones. Expected
    // names stand in byte order: '.' before capitals, capitals before small letters. "?E*.*" wants
    // E as second letter in either case, so README and Report.txt match and notes.TXT does not.
    // "*" without a dot matches README but not Report.txt, and DOCS stays out for lack of the
    // directory bit.
    const SearchCase cases[] = {
        {"*.TXT", 0, {"Report.txt"}},  // system and hidden left out
        {"*.TXT", kAttrSystem | kAttrHidden, {".hidden.txt", "Report.txt", "notes.TXT"}},
        {"*.*", 0, {"README", "Report.txt", "a.bak"}},  // read-only still found
        {"*.*", kAttrDirectory, {"DOCS", "README", "Report.txt", "a.bak"}},
        {"*", 0, {"README"}},  // names without an extension
        {"?E*.*", 0, {"README", "Report.txt"}},
        {"docs\\*.*", kAttrDirectory, {"A.TXT", "sub"}},
        {"D:\\DOCS\\?.T*", 0, {"A.TXT"}},
    };
    for (const SearchCase& c : cases) EXPECT_EQ(Find(c.pattern, c.mask), c.names) << c.pattern;

    DosFindState state;
    DosFindResult found;
    // Find cannot tell these apart: no match, no such directory and no such drive each have their
    // own error.
    EXPECT_EQ(dos.FindFirst("*.XYZ", 0, state, found), DOS_NO_MORE_FILES);
    EXPECT_EQ(dos.FindFirst("NOSUCH\\*.*", 0, state, found), DOS_PATH_NOT_FOUND);
    EXPECT_EQ(dos.FindFirst("Q:*.*", 0, state, found), DOS_INVALID_DRIVE);
}

TEST_F(DosFilesTest, SearchResultsCarrySizeAttributesAndDosDateTime) {
    std::tm when{};
    when.tm_year = 2001 - 1900;
    when.tm_mon = 1;
    when.tm_mday = 3;
    when.tm_hour = 4;
    when.tm_min = 5;
    // An odd second, because DOS time counts in steps of two seconds: 7 is stored as 3 and the
    // rest is lost.
    when.tm_sec = 7;
    // A negative value lets mktime work out whether summer time applies, so the local time comes
    // back as set.
    when.tm_isdst = -1;
    utimbuf times{std::mktime(&when), std::mktime(&when)};
    ASSERT_EQ(utime((dir / "Report.txt").c_str(), &times), 0);
    // Done after utime, so the date and time checks below also show that setting attributes leaves
    // the modification time alone.
    ASSERT_EQ(dos.SetAttributes("report.txt", kAttrArchive), DOS_OK);
    DosFindState state;
    DosFindResult found;
    ASSERT_EQ(dos.FindFirst("REPORT.*", 0, state, found), DOS_OK);
    EXPECT_EQ(found.name, "Report.txt");
    EXPECT_EQ(found.size, 5u);
    EXPECT_EQ(found.attributes, kAttrArchive);
    // DOS packs the date as years since 1980, month and day: 2001 - 1980 = 21, so 21 * 512 + 2 *
    // 32 + 3 = 10819. The month counts from 1 here but from 0 in tm_mon.
    EXPECT_EQ(found.date, (21 << 9) | (2 << 5) | 3);
    // Hours, minutes and half seconds: 4 * 2048 + 5 * 32 + 3 = 8355.
    EXPECT_EQ(found.time, (4 << 11) | (5 << 5) | 3);
    EXPECT_EQ(dos.FindNext(state, found), DOS_NO_MORE_FILES);
    // Asked again on purpose: a finished search keeps reporting its end and does not start over.
    EXPECT_EQ(dos.FindNext(state, found), DOS_NO_MORE_FILES);
}

TEST_F(DosFilesTest, SearchPassesOverEntriesDeletedSinceItStarted) {
    DosFindState state;
    DosFindResult found;
    ASSERT_EQ(dos.FindFirst("*.*", 0, state, found), DOS_OK);
    EXPECT_EQ(found.name, "README");
    // Report.txt is the next match after README. Deleting it between the two calls shows that
    // FindNext does not hand out an entry that has gone.
    ASSERT_EQ(dos.Delete("report.txt"), DOS_OK);
    ASSERT_EQ(dos.FindNext(state, found), DOS_OK);
    EXPECT_EQ(found.name, "a.bak");
}

// A search's state is a value: a copy goes on by itself, whatever becomes of the original.
TEST_F(DosFilesTest, ACopiedSearchGoesOnFromWhereItWas) {
    DosFindState state;
    DosFindResult found;
    ASSERT_EQ(dos.FindFirst("*.*", 0, state, found), DOS_OK);
    EXPECT_EQ(found.name, "README");
    DosFindState copy = state;
    // Clears the original before the copy is used, so the copy must hold what it needs itself.
    state = DosFindState{};
    std::vector<std::string> rest;
    while (dos.FindNext(copy, found) == DOS_OK) rest.push_back(found.name);
    // README was returned before the copy was made, so it must not come again. With mask 0 the
    // folder DOCS and .hidden.txt are left out.
    EXPECT_EQ(rest, (std::vector<std::string>{"Report.txt", "a.bak", "notes.TXT"}));
}

TEST_F(DosFilesTest, AttributesAreSetReadAndEnforced) {
    struct AttrCase {
        std::uint8_t set;
        DosError err;
        std::uint8_t get;
    };
    // Applied in order to one file, each row over the bits the last one left. The two refused rows
    // expect 0 because the row before them cleared everything, which shows that a refusal changes
    // nothing.
    const AttrCase cases[] = {
        {kAttrReadOnly | kAttrHidden, DOS_OK, kAttrReadOnly | kAttrHidden},
        {kAttrArchive, DOS_OK, kAttrArchive},
        {kAttrSystem | kAttrArchive, DOS_OK, kAttrSystem | kAttrArchive},
        {kAttrReadOnly | kAttrHidden, DOS_OK, kAttrReadOnly | kAttrHidden},  // over stored bits
        {kAttrReadOnly | kAttrSystem, DOS_OK, kAttrReadOnly | kAttrSystem},  // on a read-only file
        {0, DOS_OK, 0},
        {kAttrDirectory, DOS_ACCESS_DENIED, 0},
        {kAttrLabel, DOS_ACCESS_DENIED, 0},
    };
    for (const AttrCase& c : cases) {
        EXPECT_EQ(dos.SetAttributes("REPORT.TXT", c.set), c.err) << int(c.set);
        // Starts with bits no row expects, so a call that reports success without filling the
        // value is caught.
        std::uint8_t attr = 0xFF;
        ASSERT_EQ(dos.GetAttributes("report.txt", attr), DOS_OK);
        EXPECT_EQ(attr, c.get) << int(c.set);
    }
    std::uint8_t attr = 0;
    ASSERT_EQ(dos.GetAttributes("docs", attr), DOS_OK);
    EXPECT_EQ(attr, kAttrDirectory);
    ASSERT_EQ(dos.GetAttributes(".hidden.txt", attr), DOS_OK);
    EXPECT_EQ(attr, kAttrHidden);  // a leading dot is hidden until told otherwise
    EXPECT_EQ(dos.GetAttributes("nosuch.txt", attr), DOS_FILE_NOT_FOUND);
    EXPECT_EQ(dos.SetAttributes("nosuch.txt", kAttrHidden), DOS_FILE_NOT_FOUND);

    // Read-only is the write permission, and the layer refuses writes to it (also for root).
    ASSERT_EQ(dos.SetAttributes("report.txt", kAttrReadOnly), DOS_OK);
    struct stat st {};
    ASSERT_EQ(stat((dir / "Report.txt").c_str(), &st), 0);
    // 0222 covers the write bits of owner, group and others; read-only has to clear them for each.
    EXPECT_EQ(st.st_mode & 0222, 0u);
    std::uint16_t handle = 0;
    EXPECT_EQ(dos.Open("report.txt", DosOpenMode::Write, handle), DOS_ACCESS_DENIED);
    // Create would normally empty an existing file, so the refusal must come before any
    // truncation. The content check below depends on that.
    EXPECT_EQ(dos.Create("report.txt", 0, handle), DOS_ACCESS_DENIED);
    EXPECT_EQ(dos.Delete("report.txt"), DOS_ACCESS_DENIED);
    EXPECT_EQ(dir.Read("Report.txt"), "12345");
    ASSERT_EQ(dos.Open("report.txt", DosOpenMode::Read, handle), DOS_OK);
    EXPECT_EQ(dos.Close(handle), DOS_OK);
}

TEST_F(DosFilesTest, HiddenSystemAndArchiveLiveOnTheFileItself) {
    ASSERT_EQ(dos.SetAttributes("a.bak", kAttrHidden | kAttrSystem), DOS_OK);
    char buf[8];
    // getxattr returns the length of the value, and the string is built from that length instead
    // of relying on a terminator. The temporary folder must be on a file system that accepts user
    // attributes, or the next check fails.
    const ssize_t n = getxattr((dir / "a.bak").c_str(), "user.dos.attrib", buf, sizeof buf);
    ASSERT_GT(n, 0) << "no xattr written";
    // Hidden is 2 and system is 4, so together they are 6, written with a leading zero. The exact
    // text matters because files marked by one run are read by another.
    EXPECT_EQ(std::string(buf, static_cast<std::size_t>(n)), "06")
        << "two hex digits, as other runs read them";
    // A second layer shares no memory with the first, so the bits can only come from the file. It
    // gets D: mapped but not made current, hence the full name below.
    DosFiles fresh;  // another run sees them
    fresh.MapDrive('D', dir.path());
    std::uint8_t attr = 0;
    ASSERT_EQ(fresh.GetAttributes("D:\\A.BAK", attr), DOS_OK);
    EXPECT_EQ(attr, kAttrHidden | kAttrSystem);
}

TEST_F(DosFilesTest, WithoutExtendedAttributesTheyAreKeptForTheRun) {
    // With false the store writes no extended attributes and keeps the bits in memory for as long
    // as this object lives.
    DosFiles noXattr{AttributeStore(false)};
    noXattr.MapDrive('D', dir.path());
    ASSERT_EQ(noXattr.SetAttributes("D:\\a.bak", kAttrHidden), DOS_OK);
    // Bits held in memory do not move with the host file by themselves, so Rename has to carry
    // them to the new name.
    ASSERT_EQ(noXattr.Rename("D:\\a.bak", "D:\\b.bak"), DOS_OK);
    std::uint8_t attr = 0;
    ASSERT_EQ(noXattr.GetAttributes("D:\\b.bak", attr), DOS_OK);
    EXPECT_EQ(attr, kAttrHidden);
    ASSERT_EQ(noXattr.GetAttributes("D:\\.hidden.txt", attr), DOS_OK);
    EXPECT_EQ(attr, kAttrHidden);
    std::uint16_t handle = 0;
    ASSERT_EQ(noXattr.Create("D:\\new.txt", 0, handle), DOS_OK);
    noXattr.Close(handle);
    ASSERT_EQ(noXattr.GetAttributes("D:\\new.txt", attr), DOS_OK);
    EXPECT_EQ(attr, kAttrArchive);
    char buf[8];
    // A negative result means the attribute is absent: the hidden bit reported above did not come
    // from the file.
    EXPECT_LT(getxattr((dir / "b.bak").c_str(), "user.dos.attrib", buf, sizeof buf), 0);
}

TEST_F(DosFilesTest, FilesCreatedOrWrittenGetTheArchiveBit) {
    std::uint16_t handle = 0;
    ASSERT_EQ(dos.Create("docs\\New.txt", kAttrHidden, handle), DOS_OK);
    std::size_t n = 0;
    ASSERT_EQ(dos.Write(handle, "hello world", 11, n), DOS_OK);
    EXPECT_EQ(n, 11u);
    std::uint64_t pos = 0;
    // Offset 6 of "hello world" is the 'w'. The read then asks for 16 bytes and gets 5: reaching
    // the end is a short count, not an error.
    ASSERT_EQ(dos.Seek(handle, 6, DosSeekFrom::Begin, pos), DOS_OK);
    char buf[16] = {};
    ASSERT_EQ(dos.Read(handle, buf, sizeof buf, n), DOS_OK);
    EXPECT_EQ(std::string(buf, n), "world");
    ASSERT_EQ(dos.Close(handle), DOS_OK);
    EXPECT_EQ(dir.Read("DOCS/New.txt"), "hello world");
    std::uint8_t attr = 0;
    ASSERT_EQ(dos.GetAttributes("docs\\new.TXT", attr), DOS_OK);
    // Only hidden was asked for; the archive bit is added by the layer.
    EXPECT_EQ(attr, kAttrHidden | kAttrArchive);

    // Clears the archive bit first, so that its return can only come from the write below.
    ASSERT_EQ(dos.SetAttributes("README", 0), DOS_OK);
    ASSERT_EQ(dos.Open("readme", DosOpenMode::ReadWrite, handle), DOS_OK);
    ASSERT_EQ(dos.GetAttributes("README", attr), DOS_OK);
    EXPECT_EQ(attr, 0) << "opening alone is no write";
    // Opening to read and write keeps the content and starts at position 0, so one byte turns
    // "readme" into "Readme" and the length stays 6.
    ASSERT_EQ(dos.Write(handle, "R", 1, n), DOS_OK);
    ASSERT_EQ(dos.Close(handle), DOS_OK);
    ASSERT_EQ(dos.GetAttributes("README", attr), DOS_OK);
    EXPECT_EQ(attr, kAttrArchive);
    EXPECT_EQ(dir.Read("README"), "Readme");
}

TEST_F(DosFilesTest, FileOperationsReportDosErrors) {
    std::uint16_t handle = 0;
    struct OpenCase {
        const char* name;
        DosError err;
    };
    // Which part of the name fails picks the error: a missing last part is a missing file, while a
    // missing or non-folder part before it is a missing path. A folder that exists cannot be
    // opened as a file and gives access denied.
    const OpenCase opens[] = {
        {"nosuch.txt", DOS_FILE_NOT_FOUND},
        {"nosuch\\a.txt", DOS_PATH_NOT_FOUND},
        {"report.txt\\a.txt", DOS_PATH_NOT_FOUND},
        {"docs", DOS_ACCESS_DENIED},
        {"Q:a.txt", DOS_INVALID_DRIVE},
    };
    for (const OpenCase& c : opens) EXPECT_EQ(dos.Open(c.name, DosOpenMode::Read, handle), c.err) << c.name;
    EXPECT_EQ(dos.Create("docs", 0, handle), DOS_ACCESS_DENIED);
    EXPECT_EQ(dos.Create("nosuch\\a.txt", 0, handle), DOS_PATH_NOT_FOUND);
    // The name differs in case from Report.txt but still counts as existing, so CreateNew must
    // refuse where Create would empty the file.
    EXPECT_EQ(dos.CreateNew("REPORT.TXT", 0, handle), DOS_FILE_EXISTS);
    EXPECT_EQ(dir.Read("Report.txt"), "12345");

    std::vector<std::uint16_t> handles;
    // The attempts above all failed and must not have kept a handle, or this loop would run out
    // before kMaxOpenFiles.
    for (std::size_t i = 0; i < DosFiles::kMaxOpenFiles; ++i) {
        ASSERT_EQ(dos.Open("README", DosOpenMode::Read, handle), DOS_OK);
        handles.push_back(handle);
    }
    EXPECT_EQ(dos.Open("README", DosOpenMode::Read, handle), DOS_TOO_MANY_OPEN_FILES);
    ASSERT_EQ(dos.Close(handles.back()), DOS_OK);
    // The second close of the same handle must be refused; otherwise closing twice could hit a
    // file opened since in the same slot.
    EXPECT_EQ(dos.Close(handles.back()), DOS_INVALID_HANDLE);
    EXPECT_EQ(dos.Open("README", DosOpenMode::Read, handle), DOS_OK) << "a closed handle is free again";
    char buf[4];
    std::size_t n = 0;
    // At this point the table is full again, so 0 is refused even when no slot is free: it is not
    // a handle that Open gives out.
    EXPECT_EQ(dos.Read(0, buf, sizeof buf, n), DOS_INVALID_HANDLE);
    EXPECT_EQ(dos.Write(999, buf, 1, n), DOS_INVALID_HANDLE);
}

TEST_F(DosFilesTest, DirectoriesAndEntriesReportDosErrors) {
    struct OpCase {
        const char* what;
        DosError got;
        DosError expected;
    };
    dir.Write("full/x.txt", "x");
    // Puts the current directory two levels down, which is what makes removing both \docs\sub and
    // its parent \DOCS fail below.
    ASSERT_EQ(dos.ChangeDirectory("docs\\sub"), DOS_OK);
    // The operations run while this table is being built, top to bottom as a braced list
    // guarantees, and the loop afterwards only compares results. Order matters: "rd new" needs "md
    // new", and notes.txt must still be in the root for the refused renames before "ren across
    // directories" moves it. Add a row only where the state left by the rows above suits it.
    const OpCase cases[] = {
        {"md new", dos.MakeDirectory("\\New"), DOS_OK},
        {"md existing in another case", dos.MakeDirectory("\\NEW"), DOS_ACCESS_DENIED},
        {"md under a missing path", dos.MakeDirectory("\\none\\x"), DOS_PATH_NOT_FOUND},
        {"rd non-empty", dos.RemoveDirectory("\\full"), DOS_ACCESS_DENIED},
        {"rd above the current", dos.RemoveDirectory("\\DOCS"), DOS_CURRENT_DIRECTORY},
        {"rd current", dos.RemoveDirectory("\\docs\\sub"), DOS_CURRENT_DIRECTORY},
        {"rd missing", dos.RemoveDirectory("\\none"), DOS_PATH_NOT_FOUND},
        {"rd root", dos.RemoveDirectory("\\"), DOS_ACCESS_DENIED},
        {"rd new", dos.RemoveDirectory("\\new"), DOS_OK},
        {"del directory", dos.Delete("\\docs"), DOS_ACCESS_DENIED},
        {"del missing", dos.Delete("\\nosuch.txt"), DOS_FILE_NOT_FOUND},
        {"del missing path", dos.Delete("\\nosuch\\a.txt"), DOS_PATH_NOT_FOUND},
        {"ren onto existing", dos.Rename("\\notes.txt", "\\report.TXT"), DOS_ACCESS_DENIED},
        {"ren missing", dos.Rename("\\nosuch.txt", "\\x.txt"), DOS_FILE_NOT_FOUND},
        {"ren to a missing path", dos.Rename("\\notes.txt", "\\nosuch\\x.txt"), DOS_PATH_NOT_FOUND},
        {"ren across directories", dos.Rename("\\notes.txt", "\\docs\\Moved.txt"), DOS_OK},
        {"ren to its own name", dos.Rename("\\report.txt", "\\Report.txt"), DOS_ACCESS_DENIED},
        {"ren case only", dos.Rename("\\readme", "\\ReadMe"), DOS_OK},
        {"del", dos.Delete("\\a.bak"), DOS_OK},
    };
    for (const OpCase& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    // Report.txt was the target of one refused rename and the source of another, so its content
    // must be intact.
    EXPECT_EQ(dir.Read("Report.txt"), "12345");
    EXPECT_EQ(dir.Read("DOCS/Moved.txt"), "n");
    EXPECT_FALSE(dir.Exists("notes.TXT"));
    EXPECT_TRUE(dir.Exists("ReadMe"));
    EXPECT_FALSE(dir.Exists("README"));
    EXPECT_FALSE(dir.Exists("a.bak"));
    EXPECT_FALSE(dir.Exists("New"));

    dir.MakeDir("other");
    // E: lies inside the folder of D:, so the host could move the file without trouble. The rename
    // is refused because the drive letters differ.
    ASSERT_TRUE(dos.MapDrive('E', dir / "other"));
    EXPECT_EQ(dos.Rename("D:\\report.txt", "E:\\report.txt"), DOS_NOT_SAME_DEVICE);
    EXPECT_TRUE(dir.Exists("Report.txt"));
}

TEST_F(DosFilesTest, RenameNeverReplacesAnotherEntryThatDiffersOnlyInCase) {
    dir.Write("readme", "lower");  // beside README: the host keeps both
    // Each spelling names its own file because an exact match goes before one that ignores case.
    // The rename is then no mere change of case but would overwrite the other file.
    EXPECT_EQ(dos.Rename("readme", "README"), DOS_ACCESS_DENIED);
    EXPECT_EQ(dos.Rename("README", "readme"), DOS_ACCESS_DENIED);
    // README holds the text "readme" from SetUp and the new file holds "lower", so a replacement
    // or a swap would show here.
    EXPECT_EQ(dir.Read("README"), "readme");
    EXPECT_EQ(dir.Read("readme"), "lower");
}

TEST_F(DosFilesTest, SameFileSeesThroughCaseAndDrives) {
    ASSERT_TRUE(dos.MapDrive('E', dir / "DOCS"));
    EXPECT_TRUE(dos.SameFile("report.txt", "D:\\REPORT.TXT"));
    // The same host file reached through two drives: DOCS is a folder on D: and the root of E:.
    EXPECT_TRUE(dos.SameFile("docs\\a.txt", "E:\\a.txt"));
    EXPECT_FALSE(dos.SameFile("report.txt", "notes.txt"));
    EXPECT_FALSE(dos.SameFile("report.txt", "nosuch.txt"));
    EXPECT_TRUE(dos.SameFile("D:\\DOCS", "E:\\")) << "a drive's root is the folder it is";
    EXPECT_FALSE(dos.SameFile("D:\\", "E:\\"));
}

TEST_F(DosFilesTest, TempFilesAreNewAndReserveTheirNames) {
    ASSERT_TRUE(dos.MapDrive('C', dir / "DOCS/sub"));  // C: comes first but does not hold DOCS
    // Takes a host folder, not a DOS name. CreateTempFile with an empty directory has to find a
    // drive that holds it, here D:.
    dos.SetTempDirectory(dir / "DOCS");
    std::string first, second;
    ASSERT_EQ(dos.CreateTempFile("", "qvr", first), DOS_OK);
    ASSERT_EQ(dos.CreateTempFile("D:\\DOCS\\", "qvr", second), DOS_OK);
    EXPECT_NE(first, second);
    for (const std::string& name : {first, second}) {
        // Only the length is compared, with 0000 standing for four characters that vary: 8 for the
        // directory, 4 for "~QVR", 4 varying and 4 for ".TMP", 20 together.
        ASSERT_EQ(name.size(), std::string("D:\\DOCS\\~QVR0000.TMP").size()) << name;
        EXPECT_EQ(name.substr(0, 12), "D:\\DOCS\\~QVR") << name;
        EXPECT_EQ(name.substr(name.size() - 4), ".TMP") << name;
        // Dropping the 8 characters of "D:\DOCS\" leaves the file name. The file must already
        // exist on the host, since that is what keeps a later call from getting the same name.
        EXPECT_TRUE(dir.Exists("DOCS/" + name.substr(8))) << name;
    }
    EXPECT_EQ(dos.CreateTempFile("D:\\nosuch", "qvr", first), DOS_PATH_NOT_FOUND);
}

// Only the start of a run maps folders: a lookup never does, so a temporary folder outside every
// drive is unreachable until MapTempDirectory gave it a letter.
TEST_F(DosFilesTest, LookupsNeverMapAFolder) {
    dir.MakeDir("tmp");
    ASSERT_TRUE(dos.MapDrive('C', dir / "DOCS"));
    // Moves D: away from the fixture's folder, so that no mapped drive contains tmp any more.
    ASSERT_TRUE(dos.MapDrive('D', dir / "DOCS"));
    dos.SetTempDirectory(dir / "tmp");
    EXPECT_EQ(dos.MappedDosPath(dir / "DOCS/sub"), "C:\\sub");
    // An empty string is the answer for a folder that no drive reaches.
    EXPECT_EQ(dos.MappedDosPath(dir / "tmp"), "");
    std::string name;
    EXPECT_EQ(dos.CreateTempFile("", "qvr", name), DOS_INVALID_DRIVE);
    // Asked after the failed CreateTempFile, to show that the failure did not map T: on the side.
    EXPECT_FALSE(dos.DriveUsable('T'));
    ASSERT_TRUE(dos.MapTempDirectory());
    ASSERT_EQ(dos.CreateTempFile("", "qvr", name), DOS_OK);
    EXPECT_EQ(name.substr(0, 7), "T:\\~QVR");
}

TEST_F(DosFilesTest, HostFoldersOutsideEveryDriveGetALetter) {
    ASSERT_TRUE(dos.MapDrive('C', dir / "DOCS"));
    ASSERT_TRUE(dos.MapDrive('D', dir / "DOCS"));
    EXPECT_EQ(dos.DosPathOfHost(dir / "DOCS/sub", 'W'), "C:\\sub") << "C: is asked first";
    dir.MakeDir("win");
    // Unlike MappedDosPath, this call may add a drive: the folder lies outside C: and D:, so it
    // gets the letter passed in as the wish.
    EXPECT_EQ(dos.DosPathOfHost(dir / "win", 'W'), "W:\\");
    EXPECT_EQ(dos.DosPathOfHost(dir / "win", 'W'), "W:\\") << "mapped once";
    dir.MakeDir("tmp");
    // The wished letter now belongs to another folder, so a different free letter is used and W:
    // keeps its mapping.
    EXPECT_EQ(dos.DosPathOfHost(dir / "tmp", 'W'), "Z:\\") << "W: is taken";
}

// Names that cannot be DOS names would turn into paths when joined to a directory; staging
// files are no files of the user's. Searches pass over both, whatever the attribute mask.
TEST_F(DosFilesTest, SearchesListOnlyNamesThatAreDosNames) {
    // On the host a backslash is an ordinary character, so this is one file inside DOCS. Joined to
    // its directory as a DOS name, D:\DOCS\x\..\..\README would lead to D:\README, a different
    // file.
    dir.Write("DOCS/x\\..\\..\\README", "odd");
    dir.Write("DOCS/a:b", "colon");
    dir.Write("DOCS/.~qvstage.1.0", "staging");
    // The mask 0xFF lets entries with any attributes through, so only the rule about names can
    // keep these out.
    EXPECT_EQ(Find("docs\\*.*", 0xFF), (std::vector<std::string>{"A.TXT", "sub"}));
}

// What a search found is acted on as found: its name is never parsed again, and a found entry
// renamed takes a bare name in its own folder.
TEST_F(DosFilesTest, FoundEntriesAreActedOnAsFound) {
    DosFindState state;
    DosFindResult found;
    ASSERT_EQ(dos.FindFirst("DOCS\\A.*", 0, state, found), DOS_OK);
    // The new name must be bare; one with separators is refused before anything moves, as the next
    // check still finds A.TXT in place.
    EXPECT_EQ(dos.RenameFound(found, "..\\X.TXT"), DOS_PATH_NOT_FOUND);
    EXPECT_TRUE(dos.SameFile(found, "D:\\docs\\a.txt"));
    std::uint16_t handle = 0;
    ASSERT_EQ(dos.OpenFound(found, DosOpenMode::Read, handle), DOS_OK);
    char c = 0;
    std::size_t n = 0;
    ASSERT_EQ(dos.Read(handle, &c, 1, n), DOS_OK);
    EXPECT_EQ(c, 'a');
    dos.Close(handle);
    ASSERT_EQ(dos.RenameFound(found, "B.TXT"), DOS_OK);
    EXPECT_EQ(dir.Read("DOCS/B.TXT"), "a");
    // The result still describes A.TXT and does not follow the rename, so deleting through it must
    // not touch B.TXT.
    EXPECT_EQ(dos.DeleteFound(found), DOS_FILE_NOT_FOUND) << "the entry found is gone";
    ASSERT_EQ(dos.FindFirst("DOCS\\B.*", 0, state, found), DOS_OK);
    ASSERT_EQ(dos.DeleteFound(found), DOS_OK);
    EXPECT_FALSE(dir.Exists("DOCS/B.TXT"));
}

// A found file is opened to be read as what it is when it is opened: one that is gone since the
// search is missing, one that became a folder or a pipe is refused (and a pipe never makes the
// open wait), one that became a link is followed only while it stays inside the drive.
TEST_F(DosFilesTest, AFoundFileOpenedToReadIsWhatItIsNow) {
    test::TempFolder outside;
    outside.Write("SECRET.TXT", "secret");
    namespace fs = std::filesystem;
    enum class Change { None, Removed, Folder, Pipe, LinkInside, LinkOutside };
    // `reads` is the content expected after a successful open. SAME.TXT holds its own name because
    // each file is written that way, and INSIDE.TXT reads as the README its link points to.
    const struct {
        const char* name;
        Change change;
        DosError expected;
        const char* reads;
    } cases[] = {
        {"SAME.TXT", Change::None, DOS_OK, "SAME.TXT"},
        {"GONE.TXT", Change::Removed, DOS_FILE_NOT_FOUND, ""},
        {"FOLDER.TXT", Change::Folder, DOS_ACCESS_DENIED, ""},
        {"PIPE.TXT", Change::Pipe, DOS_ACCESS_DENIED, ""},
        {"INSIDE.TXT", Change::LinkInside, DOS_OK, "readme"},
        {"OUTSIDE.TXT", Change::LinkOutside, DOS_ACCESS_DENIED, ""},
    };
    for (const auto& c : cases) {
        dir.Write(c.name, c.name);
        DosFindState state;
        DosFindResult found;
        ASSERT_EQ(dos.FindFirst(c.name, 0, state, found), DOS_OK) << c.name;
        // The entry is changed only after the search returned it, so `found` still describes a
        // plain file and OpenFound has to look again.
        const std::string path = dir / c.name;
        if (c.change != Change::None) fs::remove(path);
        if (c.change == Change::Folder) fs::create_directory(path);
        // Nobody writes to this pipe. A plain blocking open for reading would wait for a writer,
        // and the test would hang instead of failing.
        if (c.change == Change::Pipe) ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        if (c.change == Change::LinkInside) fs::create_symlink(dir / "README", path);
        if (c.change == Change::LinkOutside) fs::create_symlink(outside / "SECRET.TXT", path);
        std::uint16_t handle = 0;
        ASSERT_EQ(dos.OpenFound(found, DosOpenMode::Read, handle), c.expected) << c.name;
        if (c.expected != DOS_OK) continue;
        char bytes[32] = {};
        std::size_t n = 0;
        EXPECT_EQ(dos.Read(handle, bytes, sizeof bytes, n), DOS_OK) << c.name;
        EXPECT_EQ(std::string(bytes, n), c.reads) << c.name;
        EXPECT_EQ(dos.Close(handle), DOS_OK) << c.name;
    }
}

// A drive's folder is a boundary: a link that leads outside it (or nowhere) is refused as an
// entry the user may not reach, unless links are followed; a link that stays inside works.
TEST_F(DosFilesTest, LinksOutOfTheDriveAreRefused) {
    test::TempFolder outside;
    outside.Write("SECRET.TXT", "secret");
    namespace fs = std::filesystem;
    fs::create_symlink(outside / "SECRET.TXT", dir / "out.txt");
    fs::create_symlink(outside.path(), dir / "outdir");
    // The target lies inside the drive but does not exist; creating through this link would make
    // it, which the last check of the test rules out.
    fs::create_symlink(dir / "nowhere", dir / "dangling.txt");
    fs::create_symlink(dir / "DOCS/A.TXT", dir / "in.txt");
    fs::create_symlink(dir / "DOCS", dir / "indir");
    std::uint16_t handle = 0;
    std::uint8_t attr = 0;
    std::string full;
    for (bool follow : {false, true}) {
        dos.SetFollowLinks(follow);
        // Only links that lead outside change their result with the setting; in.txt and indir are
        // expected to work in both rounds.
        const DosError refused = follow ? DOS_OK : DOS_ACCESS_DENIED;
        EXPECT_EQ(dos.Open("out.txt", DosOpenMode::Read, handle), refused) << follow;
        if (follow) dos.Close(handle);
        EXPECT_EQ(dos.GetAttributes("OUT.TXT", attr), refused) << follow;
        EXPECT_EQ(dos.FullPath("outdir\\SECRET.TXT", full), refused) << follow;
        EXPECT_EQ(dos.ChangeDirectory("outdir"), refused) << follow;
        // With links followed, the change into outdir succeeded, so the names after this would be
        // looked up there without a return to the root.
        ASSERT_EQ(dos.ChangeDirectory("\\"), DOS_OK);
        EXPECT_EQ(dos.Open("in.txt", DosOpenMode::Read, handle), DOS_OK) << follow;
        dos.Close(handle);
        EXPECT_EQ(dos.ChangeDirectory("indir"), DOS_OK) << follow;
        ASSERT_EQ(dos.ChangeDirectory("\\"), DOS_OK);
    }
    // The loop ended with links followed. Back to refusing them, or the calls below could create
    // and delete through the links.
    dos.SetFollowLinks(false);
    EXPECT_EQ(dos.Create("dangling.txt", 0, handle), DOS_ACCESS_DENIED);
    EXPECT_EQ(dos.Create("outdir\\NEW.TXT", 0, handle), DOS_ACCESS_DENIED);
    EXPECT_EQ(dos.Delete("out.txt"), DOS_ACCESS_DENIED);
    // The search leaves out out.txt and dangling.txt but lists in.txt, whose target is inside the
    // drive.
    EXPECT_EQ(Find("*.TXT", 0), (std::vector<std::string>{"Report.txt", "in.txt", "notes.TXT"}));
    EXPECT_EQ(outside.Read("SECRET.TXT"), "secret");
    EXPECT_FALSE(outside.Exists("NEW.TXT"));
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
}

// Lookups without regard to case see entries made and removed by others, not only the layer's
// own: a cached listing is read again when its folder changed.
TEST_F(DosFilesTest, CaseInsensitiveLookupsSeeChangesMadeOutside) {
    // No such file yet, so the given spelling comes back. This also has the layer read the folder
    // before the other program's change.
    EXPECT_EQ(Full("d:\\docs\\new.txt"), "D:\\DOCS\\new.txt");
    // Past the granularity of the folder's time stamp, so the change shows in it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    dir.Write("DOCS/NEW.TXT", "made by another program");
    EXPECT_EQ(Full("d:\\docs\\new.txt"), "D:\\DOCS\\NEW.TXT");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::filesystem::rename(dir / "DOCS/NEW.TXT", dir / "DOCS/Other.txt");
    EXPECT_EQ(Full("d:\\docs\\new.txt"), "D:\\DOCS\\new.txt");
    EXPECT_EQ(Full("d:\\docs\\OTHER.TXT"), "D:\\DOCS\\Other.txt");
    // No pause follows this one: a change made through the layer must show in the next lookup at
    // once, without waiting for a new time stamp on the folder.
    ASSERT_EQ(dos.Rename("d:\\docs\\other.txt", "d:\\docs\\Third.TXT"), DOS_OK);
    EXPECT_EQ(Full("d:\\docs\\OTHER.TXT"), "D:\\DOCS\\OTHER.TXT");
    EXPECT_EQ(Full("d:\\docs\\third.txt"), "D:\\DOCS\\Third.TXT");
}

// Of several spellings of one name, a lookup in another spelling gets the first in byte order,
// from the listing as read and as the layer's own removals change it.
TEST_F(DosFilesTest, ALookupGetsTheFirstOfSeveralSpellings) {
    // Each file holds its own name. The lookups use "b.Txt", which matches none of them exactly,
    // so the choice falls to byte order: B.TXT, then B.txt, then b.TXT.
    for (const char* name : {"b.TXT", "B.TXT", "B.txt"}) dir.Write(name, name);
    EXPECT_EQ(Full("b.Txt"), "D:\\B.TXT");
    // The exact spelling wins, so this removes just that file and leaves the other two. The next
    // lookup must move on to B.txt straight away, without a pause for the folder's time stamp.
    ASSERT_EQ(dos.Delete("B.TXT"), DOS_OK);
    EXPECT_EQ(Full("b.Txt"), "D:\\B.txt");
    ASSERT_EQ(dos.Delete("B.txt"), DOS_OK);
    EXPECT_EQ(Full("b.Txt"), "D:\\b.TXT");
    ASSERT_EQ(dos.Delete("b.TXT"), DOS_OK);
    EXPECT_EQ(Full("b.Txt"), "D:\\b.Txt");  // none left: a new entry's own spelling
}

}  // namespace
}  // namespace qv
