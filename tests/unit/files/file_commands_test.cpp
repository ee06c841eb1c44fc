// COPY, DEL, REN, SETATTR and the directory commands over two mapped drives.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/files_world.h"
#include "support/case_name.h"

namespace qv {
namespace {

using test::FilesWorld;
using test::StatusCase;

// Runs lines of the file commands through the parser and dispatcher and checks three things: the
// status, the bytes on disk and the count that Files() returns. A test builds its own FilesWorld,
// so files, attributes and current directories from one test do not reach the next. The tests go
// straight to w.dos where they must set an attribute beforehand or ask for the current drive and
// directory, which the commands themselves do not report. The status table comes first, then the
// behaviour of COPY, DEL, REN, the directory commands and SETATTR.
class FileCommandStatusTest : public ::testing::TestWithParam<StatusCase> {};

// Argument checks and refusals of the file system commands; nothing on disk may change.
TEST_P(FileCommandStatusTest, Reports) {
    // Both files exist so that a line that went ahead instead of being refused would show up below
    // as changed content.
    FilesWorld w;
    w.c.Write("A.TXT", "a");
    w.c.Write("REPORT.TXT", "r");
    EXPECT_EQ(w.Run(GetParam().line), GetParam().expected) << GetParam().line;
    EXPECT_EQ(w.c.Read("A.TXT"), "a");
    EXPECT_EQ(w.c.Read("REPORT.TXT"), "r");
    EXPECT_EQ(w.dos.CurrentDirectory(), "C:\\");
}

// X: is not mapped in FilesWorld, so it stands for a bad drive. A bad drive or directory is
// ST_DOS_ERROR, but a name that matches no file in a good directory is ST_OK, as the last two rows
// show. A bare DEL or COPY is ST_MISSING_PARAM, while a bare CD or MD is ST_INVALID_PARAM.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileCommandStatusTest,
    ::testing::Values(
        StatusCase{"DEL", ST_MISSING_PARAM}, StatusCase{"DEL \"\"", ST_EMPTY_STRING},
        StatusCase{"DEL 5", ST_INVALID_PARAM}, StatusCase{"COPY", ST_MISSING_PARAM},
        StatusCase{"COPY A.TXT \"\"", ST_EMPTY_STRING}, StatusCase{"REN A.TXT", ST_MISSING_PARAM},
        StatusCase{"REN A.TXT C:\\B.TXT", ST_INVALID_PARAM},
        StatusCase{"REN A.TXT SUB/B.TXT", ST_INVALID_PARAM}, StatusCase{"CD", ST_INVALID_PARAM},
        StatusCase{"MD", ST_INVALID_PARAM}, StatusCase{"RD 3", ST_INVALID_PARAM},
        StatusCase{"CD \\NOSUCH", ST_DOS_ERROR}, StatusCase{"CD A:\\NOSUCH", ST_DOS_ERROR},
        StatusCase{"CD X:\\", ST_DOS_ERROR}, StatusCase{"RD \\", ST_DOS_ERROR},
        StatusCase{"COPY X:*.* A:", ST_DOS_ERROR}, StatusCase{"COPY A.TXT C:\\NOSUCH\\", ST_DOS_ERROR},
        StatusCase{"REN X:*.TXT *.OLD", ST_DOS_ERROR}, StatusCase{"SETATTR REPORT.TXT", ST_MISSING_PARAM},
        StatusCase{"SETATTR REPORT.TXT \"HIDDEN\"", ST_INVALID_PARAM},
        StatusCase{"SETATTR REPORT.TXT READONLY SECRET", ST_INVALID_PARAM},
        StatusCase{"COPY NOSUCH.TXT A:", ST_OK}, StatusCase{"DEL NOSUCH.*", ST_OK}),
    test::NameFromLine());

TEST(CopyTest, CopiesUnderTheBuiltNames) {
    FilesWorld w;
    w.c.Write("REPORT.TXT", "report\r\n");
    // The star in the target takes over the base name of the source, so REPORT.TXT becomes
    // REPORT.BAK.
    ASSERT_EQ(w.Run("COPY REPORT.TXT *.BAK"), ST_OK);
    EXPECT_EQ(w.c.Read("REPORT.BAK"), "report\r\n");
    EXPECT_EQ(w.Files(), 1);
}

TEST(CopyTest, CopiesADirectoryIntoADirectoryOfAnotherDrive) {
    FilesWorld w;
    w.c.Write("DOCS/A.TXT", "a");
    w.c.Write("DOCS/B.DAT", "b");
    w.c.Write("DOCS/HIDE.TXT", "h");
    w.c.MakeDir("DOCS/SUB");
    w.a.MakeDir("BACKUP");
    ASSERT_EQ(w.dos.SetAttributes("C:\\DOCS\\HIDE.TXT", kAttrHidden), DOS_OK);
    // Both names are directories, so the files inside DOCS go directly into BACKUP. Of the four
    // entries the hidden file and the subdirectory are passed over, which leaves a count of 2.
    ASSERT_EQ(w.Run("COPY C:\\DOCS A:\\BACKUP"), ST_OK);
    EXPECT_EQ(w.a.Read("BACKUP/A.TXT"), "a");
    EXPECT_EQ(w.a.Read("BACKUP/B.DAT"), "b");
    EXPECT_FALSE(w.a.Exists("BACKUP/HIDE.TXT"));
    EXPECT_FALSE(w.a.Exists("BACKUP/SUB"));
    EXPECT_EQ(w.Files(), 2);
    // The source stays current; the destination is its own drive's current directory.
    EXPECT_EQ(w.dos.CurrentDrive(), 'C');
    // COPY does move current directories: C: ends in DOCS and A: in BACKUP. REN leaves them alone,
    // as KeepsTheCurrentPlace checks.
    EXPECT_EQ(w.dos.CurrentDirectory(), "C:\\DOCS");
    EXPECT_EQ(w.dos.CurrentDirectory('A'), "A:\\BACKUP");
}

TEST(CopyTest, CopiesPatternToARoot) {
    FilesWorld w;
    w.c.Write("DOCS/A.TXT", "a");
    w.c.Write("DOCS/B.DAT", "b");
    ASSERT_EQ(w.Run("COPY C:\\DOCS\\*.TXT A:\\"), ST_OK);
    EXPECT_EQ(w.a.Read("A.TXT"), "a");
    EXPECT_FALSE(w.a.Exists("B.DAT"));
    EXPECT_EQ(w.Files(), 1);
}

// Whole blocks, a block and a bit, and 8-bit bytes: every byte read is written, nothing else.
TEST(CopyTest, CopiesEveryByteOfLargeFiles) {
    FilesWorld w;
    // An empty file, exactly 32768 bytes, and 65543 bytes, which is two runs of 32768 and 7 more.
    // From the second round on the copy also replaces a shorter BIG.BIN on A:.
    for (std::size_t size : {std::size_t{0}, std::size_t{32768}, std::size_t{65536 + 7}}) {
        std::string bytes(size, '\0');
        // 7919 is odd, so any 256 bytes in a row hold every byte value once: i = 0 gives 0x00 and
        // i = 1 gives 0xEF. A copy that stopped at a zero byte or at 0x1A would be noticed.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) & 0xFF);
        w.c.Write("BIG.BIN", bytes);
        ASSERT_EQ(w.Run("COPY BIG.BIN A:\\"), ST_OK);
        EXPECT_EQ(w.a.Read("BIG.BIN"), bytes) << size;
    }
}

TEST(CopyTest, NeverCopiesAFileOntoItself) {
    FilesWorld w;
    w.c.Write("A.TXT", "keep me");
    w.c.Write("SUB/B.TXT", "b");
    // Three ways to name the source as its own target: no target at all, the directory it is in,
    // and a path that goes through SUB and back. The file is skipped without an error, so the
    // status is ST_OK and the count 0.
    for (const char* line : {"COPY *.TXT", "COPY A.TXT C:\\", "COPY C:\\SUB\\..\\A.TXT *.*"}) {
        EXPECT_EQ(w.Run(line), ST_OK) << line;
        EXPECT_EQ(w.c.Read("A.TXT"), "keep me") << line;
        EXPECT_EQ(w.Files(), 0) << line;
    }
}

// A target that cannot be written stops the copy; the source and the old target stay whole,
// and nothing is left beside them.
TEST(CopyTest, UnwritableTargetDamagesNothing) {
    FilesWorld w;
    w.c.Write("A.TXT", "new");
    w.a.Write("A.TXT", "old");
    // The read-only target is what makes the copy fail; the source is an ordinary file.
    ASSERT_EQ(w.dos.SetAttributes("A:\\A.TXT", kAttrReadOnly), DOS_OK);
    EXPECT_EQ(w.Run("COPY A.TXT A:\\"), ST_DOS_ERROR);
    EXPECT_EQ(w.c.Read("A.TXT"), "new");
    EXPECT_EQ(w.a.Read("A.TXT"), "old");
    // Counts the entries in A:'s folder. A temporary file left by the failed copy would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(w.a.path()), {}), 1);
    EXPECT_EQ(w.Files(), 0);
}

TEST(CopyTest, OverwritesAWritableTargetWhole) {
    FilesWorld w;
    w.c.Write("A.TXT", "short");
    w.a.Write("A.TXT", "a much longer old text");
    // The new text has 5 characters and the old one 22, so a target that was not cut to its new
    // length would keep a tail of the old text.
    ASSERT_EQ(w.Run("COPY A.TXT A:"), ST_OK);
    EXPECT_EQ(w.a.Read("A.TXT"), "short");
}

TEST(DeleteTest, DeletesMatchesAndCountsTheReadOnlyOne) {
    FilesWorld w;
    for (const char* name : {"X.TMP", "Y.TMP", "H.TMP", "Z.TXT"}) w.c.Write(name, name);
    ASSERT_EQ(w.dos.SetAttributes("Y.TMP", kAttrReadOnly), DOS_OK);
    ASSERT_EQ(w.dos.SetAttributes("H.TMP", kAttrHidden), DOS_OK);
    ASSERT_EQ(w.Run("DEL *.TMP"), ST_OK);
    EXPECT_FALSE(w.c.Exists("X.TMP"));
    EXPECT_TRUE(w.c.Exists("Y.TMP"));
    EXPECT_TRUE(w.c.Exists("H.TMP"));
    EXPECT_TRUE(w.c.Exists("Z.TXT"));
    // The count is of files found, not of files deleted: X.TMP goes, Y.TMP stays because it is
    // read-only, and both count. H.TMP is hidden and Z.TXT does not match, so neither does.
    EXPECT_EQ(w.Files(), 2);
}

TEST(DeleteTest, DeletesInTheDirectoryThePatternNames) {
    FilesWorld w;
    w.a.Write("OLD/A.TMP", "a");
    w.c.Write("A.TMP", "c");
    // C: is current and holds a file of the same name, which would be lost if the path in the
    // pattern were dropped.
    ASSERT_EQ(w.Run("DELETE A:\\OLD\\*.TMP"), ST_OK);
    EXPECT_FALSE(w.a.Exists("OLD/A.TMP"));
    EXPECT_TRUE(w.c.Exists("A.TMP"));
    EXPECT_EQ(w.Files(), 1);
}

TEST(RenameTest, CountsOnlySuccessfulRenames) {
    FilesWorld w;
    w.c.Write("A.TXT", "a");
    w.c.Write("B.TXT", "b");
    w.c.Write("B.BAK", "taken");
    // B.TXT cannot become B.BAK because that name is taken. This neither stops the command nor
    // changes its status, and the failed file is not counted, unlike the read-only file that DEL
    // counts.
    ASSERT_EQ(w.Run("REN *.TXT *.BAK"), ST_OK);
    EXPECT_EQ(w.c.Read("A.BAK"), "a");
    EXPECT_EQ(w.c.Read("B.TXT"), "b");
    EXPECT_EQ(w.c.Read("B.BAK"), "taken");
    EXPECT_EQ(w.Files(), 1);
}

// REN works in the directory the old name gives and leaves every current directory as it was.
TEST(RenameTest, KeepsTheCurrentPlace) {
    FilesWorld w;
    w.c.Write("OLD.TXT", "o");
    w.c.MakeDir("SUB");
    w.a.Write("WORK/X.TXT", "x");
    ASSERT_EQ(w.Run("CD SUB"), ST_OK);
    // C:\SUB is current, but the new name belongs to the directory of the old one, so NEW.TXT must
    // appear in the root.
    ASSERT_EQ(w.Run("REN \\OLD.TXT NEW.TXT"), ST_OK);
    EXPECT_EQ(w.c.Read("NEW.TXT"), "o");
    ASSERT_EQ(w.Run("RENAME A:\\WORK\\*.TXT *.OLD"), ST_OK);
    EXPECT_TRUE(w.a.Exists("WORK/X.OLD"));
    EXPECT_EQ(w.dos.CurrentDrive(), 'C');
    EXPECT_EQ(w.dos.CurrentDirectory(), "C:\\SUB");
    EXPECT_EQ(w.dos.CurrentDirectory('A'), "A:\\");
}

TEST(DirectoryTest, ChangesDriveAndDirectory) {
    FilesWorld w;
    w.a.MakeDir("WORK");
    // A drive letter in the path makes that drive current too, and the directory is reported as
    // WORK although it was typed in lower case.
    ASSERT_EQ(w.Run("CD A:\\work"), ST_OK);
    EXPECT_EQ(w.dos.CurrentDrive(), 'A');
    EXPECT_EQ(w.dos.CurrentDirectory(), "A:\\WORK");
    // A failed change leaves the drive as it was.
    EXPECT_EQ(w.Run("CHDIR C:\\NOSUCH"), ST_DOS_ERROR);
    EXPECT_EQ(w.dos.CurrentDrive(), 'A');
}

TEST(DirectoryTest, MakesAndRemovesOnlyEmptyDirectories) {
    FilesWorld w;
    EXPECT_EQ(w.Run("MD NEW"), ST_OK);
    EXPECT_TRUE(std::filesystem::is_directory(w.c / "NEW"));
    EXPECT_EQ(w.Run("MKDIR NEW"), ST_DOS_ERROR);
    EXPECT_EQ(w.Run("RD NEW"), ST_OK);
    EXPECT_FALSE(w.c.Exists("NEW"));
    w.c.Write("FULL/F.TXT", "f");
    EXPECT_EQ(w.Run("RMDIR FULL"), ST_DOS_ERROR);
    EXPECT_EQ(w.Run("REMOVE FULL\\F.TXT"), ST_DOS_ERROR);
    EXPECT_EQ(w.c.Read("FULL/F.TXT"), "f");
    ASSERT_EQ(w.Run("CD FULL"), ST_OK);
    // Emptying FULL first means that the refusal of RD below can no longer come from a file inside
    // it.
    EXPECT_EQ(w.Run("DEL F.TXT"), ST_OK);
    EXPECT_EQ(w.Run("RD \\FULL"), ST_DOS_ERROR);  // the current directory
}

// The words that follow the file name in a SETATTR line, and the settable attribute bits the file
// must have afterwards.
struct AttrCase {
    const char* words;
    std::uint8_t expected;
};

class SetAttrTest : public ::testing::TestWithParam<AttrCase> {};

TEST_P(SetAttrTest, SetsTheWordsValue) {
    FilesWorld w;
    w.c.Write("REPORT.TXT", "r");
    // The file starts with the system bit, 0x04, to show that SETATTR replaces the old value:
    // READONLY HIDDEN must give 0x03, not 0x07.
    ASSERT_EQ(w.dos.SetAttributes("REPORT.TXT", kAttrSystem), DOS_OK);
    ASSERT_EQ(w.Run((std::string("SETATTR REPORT.TXT ") + GetParam().words).c_str()), ST_OK);
    std::uint8_t attributes = 0;
    ASSERT_EQ(w.dos.GetAttributes("REPORT.TXT", attributes), DOS_OK);
    EXPECT_EQ(attributes & kAttrSettable, GetParam().expected) << GetParam().words;
}

// The words combine from left to right as bits, so READONLY twice is still 0x01. NORMAL clears
// what stands before it: HIDDEN gives 0x02, NORMAL takes it back to 0, and ARCHIVE leaves 0x20.
// Case does not matter.
INSTANTIATE_TEST_SUITE_P(Words, SetAttrTest,
                         ::testing::Values(AttrCase{"READONLY HIDDEN", 0x03},
                                           AttrCase{"READONLY READONLY", 0x01},
                                           AttrCase{"HIDDEN NORMAL ARCHIVE", 0x20},
                                           AttrCase{"archive system", 0x24}, AttrCase{"NORMAL", 0x00}),
                         [](const ::testing::TestParamInfo<AttrCase>& p) {
                             return test::CaseName(p.param.words, p.index);
                         });

TEST(SetAttrTest, AWrongWordChangesNothing) {
    FilesWorld w;
    w.c.Write("REPORT.TXT", "r");
    // The valid READONLY comes before the wrong word, so the line fails if words are applied
    // before the whole list has been checked.
    EXPECT_EQ(w.Run("SETATTR REPORT.TXT READONLY SECRET"), ST_INVALID_PARAM);
    // Starts with all bits set, so a GetAttributes that stored nothing would fail the check below.
    std::uint8_t attributes = 0xFF;
    ASSERT_EQ(w.dos.GetAttributes("REPORT.TXT", attributes), DOS_OK);
    EXPECT_EQ(attributes & kAttrReadOnly, 0);
    EXPECT_EQ(w.Run("SETATTR NOSUCH.TXT HIDDEN"), ST_OK);
}

}  // namespace
}  // namespace qv
