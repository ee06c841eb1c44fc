// Runs that write entries into one profile at the same time each keep every entry they wrote:
// separate processes, each with its own layer, as separate runs are. Bounded: a dozen writers.
#include "dos/profile_lock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/dos_files.h"
#include "dos/profiles.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

constexpr int kWriters = 12;
constexpr int kKeysEach = 15;

// One writer: its own layer, a key of its own in WIN.INI and kKeysEach keys in SHARED.INI.
[[noreturn]] void Writer(const std::string& windowsDir, int n) {
    DosFiles dos;
    Profiles profiles(dos);
    profiles.SetWindowsDirectory(windowsDir);
    bool ok = profiles.WriteProfileString("runs", "run" + std::to_string(n), "yes");
    for (int k = 0; k < kKeysEach; ++k)
        ok = profiles.WritePrivateProfileString("w" + std::to_string(n), "k" + std::to_string(k),
                                                std::to_string(n * 100 + k), "SHARED.INI") &&
             ok;
    _exit(ok ? 0 : 1);
}

TEST(ProfileLockTest, ConcurrentWritersKeepEveryEntry) {
    test::TempFolder dir;
    std::vector<pid_t> children;
    for (int n = 0; n < kWriters; ++n) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) Writer(dir.path(), n);
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer's entry was refused";
    }
    DosFiles dos;
    Profiles profiles(dos);
    profiles.SetWindowsDirectory(dir.path());
    int lost = 0;
    for (int n = 0; n < kWriters; ++n) {
        lost += profiles.GetProfileString("runs", "run" + std::to_string(n), "").view() == "yes" ? 0 : 1;
        for (int k = 0; k < kKeysEach; ++k) {
            const Text v = profiles.GetPrivateProfileString("w" + std::to_string(n), "k" + std::to_string(k),
                                                            "", "SHARED.INI");
            lost += v.view() == std::to_string(n * 100 + k) ? 0 : 1;
        }
    }
    EXPECT_EQ(lost, 0) << "entries lost of " << kWriters * (kKeysEach + 1);
}

// A write that fails takes away the empty file its lock made; an existing file stays as it was.
TEST(ProfileLockTest, FailedWriteLeavesNoFileBehind) {
    test::TempFolder dir;
    DosFiles dos;
    {
        ProfileLock lock(dos, dir / "NEW.INI");
        ASSERT_TRUE(lock.held());
        lock.WriteFailed();
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "NEW.INI"));
    dir.Write("OLD.INI", "");
    {
        ProfileLock lock(dos, dir / "OLD.INI");
        ASSERT_TRUE(lock.held());
        lock.WriteFailed();
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "OLD.INI"));
}

}  // namespace
}  // namespace qv
