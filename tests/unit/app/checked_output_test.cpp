// CheckedOutput: every byte arrives, in order, across the buffer's edge; a lost write is kept
// as an error and reported by Finish.
#include "app/checked_output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string ReadBack(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CheckedOutput, WritesEveryByteInOrder) {
    char tmpl[] = "/tmp/qv-out-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path file = fs::path(tmpl) / "t.txt";
    std::string expected;
    {
        CheckedOutput out;
        ASSERT_TRUE(out.Open(file.string()));
        // Small pieces, a piece that fills the buffer past its edge, one larger than the buffer.
        for (int i = 0; i < 1000; ++i) {
            out << i << ' ';
            expected += std::to_string(i) + ' ';
        }
        const std::string big(20000, 'x'), mid(8000, 'y');
        out << mid << big << '\n';
        expected += mid + big + '\n';
        EXPECT_TRUE(out.Finish());
        EXPECT_EQ(out.Error(), 0);
    }
    EXPECT_EQ(ReadBack(file), expected);
    fs::remove_all(tmpl);
}

TEST(CheckedOutput, KeepsTheFirstWriteError) {
    CheckedOutput out;
    ASSERT_TRUE(out.Open("/dev/full"));
    out << std::string(100, 'x');
    EXPECT_FALSE(out.Finish());
    EXPECT_EQ(out.Error(), ENOSPC);
}

TEST(CheckedOutput, AFileThatCannotBeMadeIsRefusedAtOnce) {
    CheckedOutput out;
    EXPECT_FALSE(out.Open("/nonexistent-folder/t.txt"));
    EXPECT_EQ(out.Error(), ENOENT);
}

}  // namespace
}  // namespace qv
