// DOS attributes on a file system that refuses extended attributes, beside one that keeps them:
// the refusing one keeps every bit in memory for the run (also for files made later, once it is
// no longer asked), while the other one, in the same run, still keeps its bits on the files.
// The refusing file system is a ramfs mounted in a mount namespace of a child process, so
// nothing of it outlives the test; without the privilege to mount, the test is skipped.
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dos/dos_attributes.h"
#include "dos/dos_files.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

constexpr int kCannotMount = 77;

bool MountRamfs(const std::string& where) {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("none", where.c_str(), "ramfs", 0, nullptr) == 0;
}

std::uint8_t Attributes(DosFiles& dos, const std::string& name) {
    std::uint8_t attr = 0xFF;
    EXPECT_EQ(dos.GetAttributes(name, attr), DOS_OK) << name;
    return attr;
}

// Runs in the child, with R: on the ramfs and D: on the disk; gtest's checks report there.
void BitsOnBothFileSystems(const test::TempFolder& disk) {
    DosFiles dos;
    ASSERT_TRUE(dos.MapDrive('R', disk / "RAM"));
    ASSERT_TRUE(dos.MapDrive('D', disk.path()));
    std::uint16_t handle = 0;
    for (const char* name : {"R:\\ONE.TXT", "R:\\TWO.TXT", "D:\\ONE.TXT"}) {
        ASSERT_EQ(dos.Create(name, 0, handle), DOS_OK) << name;
        dos.Close(handle);
        EXPECT_EQ(Attributes(dos, name), kAttrArchive) << name;
    }
    ASSERT_EQ(dos.SetAttributes("R:\\TWO.TXT", kAttrHidden | kAttrSystem), DOS_OK);
    EXPECT_EQ(Attributes(dos, "R:\\TWO.TXT"), kAttrHidden | kAttrSystem);
    EXPECT_EQ(Attributes(dos, "R:\\ONE.TXT"), kAttrArchive) << "each file keeps its own bits";
    DosFindState state;
    DosFindResult found;
    ASSERT_EQ(dos.FindFirst("R:\\*.*", 0, state, found), DOS_OK);
    EXPECT_EQ(found.name, "ONE.TXT");
    EXPECT_EQ(dos.FindNext(state, found), DOS_NO_MORE_FILES) << "a hidden file is not listed";

    ASSERT_EQ(dos.SetAttributes("D:\\ONE.TXT", kAttrHidden), DOS_OK);
    char buf[8];
    const ssize_t n = getxattr((disk / "ONE.TXT").c_str(), "user.dos.attrib", buf, sizeof buf);
    EXPECT_EQ(n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : "none", "02")
        << "the disk still keeps its bits on the file";
}

TEST(DosAttributesRefused, AFileSystemWithoutXattrsKeepsBitsInMemoryAndTheOthersOnDisk) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting the file system needs root";
    test::TempFolder disk;
    disk.MakeDir("RAM");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!MountRamfs(disk / "RAM")) _exit(kCannotMount);
        BitsOnBothFileSystems(disk);
        umount((disk / "RAM").c_str());
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotMount) GTEST_SKIP() << "no ramfs could be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's failures above";
}

}  // namespace
}  // namespace qv
