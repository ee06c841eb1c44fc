// COPY, REN and DEL act on the entries their search found and stay inside the drives: a host
// name that holds `\` never turns into a path, and a link out of a drive is never followed.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/files_world.h"

namespace qv {
namespace {

using test::FilesWorld;

// WORK holds a file whose host name, read as a DOS name, would climb to the root of C:.
struct TraversalWorld : FilesWorld {
    TraversalWorld() {
        c.Write("KEEP.TXT", "keep");
        c.Write("WORK/KEEP.TXT", "inner");
        c.Write("WORK/x\\..\\..\\KEEP.TXT", "odd");
        c.Write("WORK/A.TXT", "a");
    }
};

TEST(EntrySafetyTest, HostNamesHoldingBackslashesNeverBecomePaths) {
    struct LineCase {
        const char* line;
        int files;
    };
    const LineCase cases[] = {
        {"DEL \"C:\\WORK\\*.TXT\"", 2},
        {"COPY \"C:\\WORK\\*.TXT\" \"A:\\\"", 2},
        {"REN \"C:\\WORK\\*.TXT\" \"*.OLD\"", 2},
    };
    for (const LineCase& lc : cases) {
        TraversalWorld w;
        ASSERT_EQ(w.Run(lc.line), ST_OK) << lc.line;
        EXPECT_EQ(w.Files(), lc.files) << lc.line << ": the odd name is not listed";
        EXPECT_EQ(w.c.Read("KEEP.TXT"), "keep") << lc.line;
        EXPECT_EQ(w.c.Read("WORK/x\\..\\..\\KEEP.TXT"), "odd") << lc.line;
        EXPECT_FALSE(w.a.Exists("x\\..\\..\\KEEP.TXT")) << lc.line;
    }
}

TEST(EntrySafetyTest, FileFillAndMatchPassOverNamesThatCannotBeDosNames) {
    TraversalWorld w;
    w.c.Write("WORK/a:b.TXT", "colon");
    ASSERT_EQ(w.Run("FILEFILL \"C:\\WORK\\*.*\" 0"), ST_OK);
    EXPECT_EQ(w.Lines(), 2);
    EXPECT_EQ(w.Element(0), "A.TXT");
    EXPECT_EQ(w.Element(1), "KEEP.TXT");
    ASSERT_EQ(w.Run("MATCH \"C:\\WORK\\*.TXT\" $A"), ST_OK);
    ASSERT_EQ(w.Run("MATCH \"C:\\WORK\\*.TXT\" $B"), ST_OK);
    ASSERT_EQ(w.Run("MATCH \"C:\\WORK\\*.TXT\" $C"), ST_OK);
    EXPECT_EQ(w.Letter('A') + " " + w.Letter('B') + " [" + w.Letter('C') + "]", "A.TXT KEEP.TXT []");
}

// A link inside C: that leads to A:'s folder, outside C:'s own, is refused like an entry the
// user may not reach; the commands pass over it and touch nothing behind it.
TEST(EntrySafetyTest, CommandsNeverFollowALinkOutOfTheirDrive) {
    FilesWorld w;
    w.a.Write("SECRET.TXT", "secret");
    std::filesystem::create_symlink(w.a / "SECRET.TXT", w.c / "LINK.TXT");
    std::filesystem::create_symlink(w.a.path(), w.c / "OUT");
    w.c.Write("PLAIN.TXT", "plain");
    struct LineCase {
        const char* line;
        Status status;
    };
    const LineCase cases[] = {
        {"COPY PLAIN.TXT LINK.TXT", ST_DOS_ERROR},
        {"WRITETO \"LINK.TXT\" 0 0", ST_DOS_ERROR},
        {"READFROM \"LINK.TXT\" 0", ST_DOS_ERROR},
        {"COPY \"OUT\\*.*\" C:\\", ST_DOS_ERROR},
        {"DEL \"OUT\\*.*\"", ST_OK},
        {"DEL *.TXT", ST_OK},
    };
    for (const LineCase& lc : cases) EXPECT_EQ(w.Run(lc.line), lc.status) << lc.line;
    EXPECT_EQ(w.a.Read("SECRET.TXT"), "secret");
    EXPECT_TRUE(std::filesystem::is_symlink(w.c / "LINK.TXT")) << "DEL *.TXT passed over the link";
    EXPECT_FALSE(w.c.Exists("PLAIN.TXT"));
}

TEST(EntrySafetyTest, FollowingLinksIsAChoice) {
    FilesWorld w;
    w.a.Write("SECRET.TXT", "old");
    std::filesystem::create_symlink(w.a / "SECRET.TXT", w.c / "LINK.TXT");
    w.c.Write("PLAIN.TXT", "new");
    w.dos.SetFollowLinks(true);
    ASSERT_EQ(w.Run("COPY PLAIN.TXT LINK.TXT"), ST_OK);
    EXPECT_EQ(w.a.Read("SECRET.TXT"), "new") << "the file the link names is replaced";
    EXPECT_TRUE(std::filesystem::is_symlink(w.c / "LINK.TXT"));
}

}  // namespace
}  // namespace qv
