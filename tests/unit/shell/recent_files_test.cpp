// The recently used scripts in WIN.INI: newest first, no path twice (DOS case ignored), at most
// eight, kept across instances, and only entries that change are written.
#include <gtest/gtest.h>

#include <algorithm>

#include "dos/dos_files.h"
#include "dos/profiles.h"
#include "shell/recent_files.h"
#include "support/temp_folder.h"

namespace qv::test {
namespace {

TEST(RecentFiles, KeepsTheLastEightNewestFirstInTheProfile) {
    TempFolder dir;
    DosFiles dos;
    ASSERT_TRUE(dos.MapDrive('C', dir.path()));
    Profiles profiles(dos);
    profiles.SetWindowsDirectory(dir.path());
    RecentFiles recent(profiles);
    EXPECT_TRUE(recent.List().empty());
    for (int i = 1; i <= 9; ++i) recent.Add("C:\\S" + std::to_string(i) + ".QVR");
    std::vector<std::string> list = recent.List();
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list.front(), "C:\\S9.QVR");
    EXPECT_EQ(list.back(), "C:\\S2.QVR");

    recent.Add("c:\\s5.qvr");  // the same DOS path moves up, in the case given last
    list = RecentFiles(profiles).List();
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[0], "c:\\s5.qvr");
    EXPECT_EQ(list[1], "C:\\S9.QVR");
    EXPECT_EQ(std::count(list.begin(), list.end(), "C:\\S5.QVR"), 0);

    recent.Remove("C:\\S9.QVR");
    list = recent.List();
    EXPECT_EQ(list.size(), 7u);
    EXPECT_EQ(list[1], "C:\\S8.QVR");

    const std::string ini = dir.Read("WIN.INI");
    EXPECT_NE(ini.find("[Quorvale]"), std::string::npos);
    EXPECT_NE(ini.find("File1=c:\\s5.qvr"), std::string::npos);
}

// A Windows folder that cannot hold WIN.INI (its name is taken by a file): the list stays as it
// was, the call says so, and standard error says it once.
TEST(RecentFiles, AProfileThatCannotBeWrittenIsSaidOnce) {
    TempFolder dir;
    dir.Write("NOTAFOLDER", "x");
    DosFiles dos;
    Profiles profiles(dos);
    profiles.SetWindowsDirectory(dir / "NOTAFOLDER");
    RecentFiles recent(profiles);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(recent.Add("C:\\A.QVR"));
    EXPECT_FALSE(recent.Add("C:\\B.QVR"));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "quorvale: the list of recent scripts cannot be written to WIN.INI; it stays as it was\n");
    EXPECT_TRUE(recent.List().empty());
}

}  // namespace
}  // namespace qv::test
