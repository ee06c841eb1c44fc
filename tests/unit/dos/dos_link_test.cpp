// Naming a file made without a name: both ways of linking it give the same file under the
// target name, neither ever replaces an entry, and a failure of the link itself leaves the way
// that was chosen as it was.
#include "dos/dos_link.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/temp_folder.h"

namespace qv {
namespace {

// A file without a name in folder, holding bytes; -1 when the folder cannot hold one.
int UnnamedFile(const std::string& folder, const std::string& bytes) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0 && ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST(LinkOpenFile, EitherWayNamesTheFileAndNeverReplacesAnEntry) {
    for (const OpenFileLink first : {OpenFileLink::Descriptor, OpenFileLink::ProcPath}) {
        const char* label = first == OpenFileLink::Descriptor ? "descriptor" : "/proc";
        test::TempFolder dir;
        const int fd = UnnamedFile(dir.path(), "new bytes");
        if (fd < 0) GTEST_SKIP() << "no files without a name here";
        dir.Write("TAKEN.TXT", "theirs");

        OpenFileLink way = first;
        EXPECT_EQ(LinkOpenFile(fd, dir / "TAKEN.TXT", way), EEXIST) << label;
        EXPECT_EQ(dir.Read("TAKEN.TXT"), "theirs") << label;
        EXPECT_EQ(LinkOpenFile(fd, dir / "GONE/NEW.TXT", way), ENOENT) << label << ": no such folder";
        EXPECT_EQ(way, first) << label << ": a failure of the link itself keeps the way";

        EXPECT_EQ(LinkOpenFile(fd, dir / "NEW.TXT", way), 0) << label;
        ::close(fd);
        EXPECT_EQ(dir.Read("NEW.TXT"), "new bytes") << label;
        // The descriptor way stays where the kernel allows it; the /proc way is never left.
        if (first == OpenFileLink::ProcPath) EXPECT_EQ(way, OpenFileLink::ProcPath);
    }
}

// The kernel refuses the descriptor way to a process that did not open the file under its
// own credentials and has no privilege to pass over that: a child that gives up root's
// credentials after the open meets that refusal, and the /proc way names the file instead.
TEST(LinkOpenFile, TheProcWayTakesOverWhereTheKernelRefusesTheDescriptor) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to open the file under other credentials";
    test::TempFolder dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    const int fd = UnnamedFile(dir.path(), "bytes");
    if (fd < 0) GTEST_SKIP() << "no files without a name here";
    ASSERT_EQ(fchmod(fd, 0666), 0);  // another user may link only a file it may read and write
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0) _exit(10);
        prctl(PR_SET_DUMPABLE, 1);  // so that /proc/self/fd stays this process's own
        OpenFileLink way = OpenFileLink::Descriptor;
        if (LinkOpenFile(fd, dir / "NEW.TXT", way) != 0) _exit(11);
        _exit(way == OpenFileLink::ProcPath ? 0 : 12);
    }
    ::close(fd);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no other credentials, 11: not linked, 12: the way not turned";
    EXPECT_EQ(dir.Read("NEW.TXT"), "bytes");
}

}  // namespace
}  // namespace qv
