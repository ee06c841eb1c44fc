// The drive boundary under a race: a folder of the drive is swapped, over and over, with a link
// to a folder outside it (renameat2 RENAME_EXCHANGE) while the layer works on names through it.
// Whatever the timing, nothing outside is read, made, replaced or removed. Bounded: a fixed
// number of rounds for each operation.
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "dos/dos_files.h"
#include "dos/dos_replace.h"
#include "dos/profiles.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 2000;

// Swaps drive/BOX (a folder) with drive/SWAP (a link to outside) until stopped.
class Swapper {
  public:
    explicit Swapper(const std::string& drive) : drive_(drive), thread_([this] { Run(); }) {}
    ~Swapper() {
        stop_ = true;
        thread_.join();
        // Leave BOX the folder again, whatever the last swap left.
        if (fs::is_symlink(drive_ + "/BOX"))
            renameat2(AT_FDCWD, (drive_ + "/BOX").c_str(), AT_FDCWD, (drive_ + "/SWAP").c_str(),
                      RENAME_EXCHANGE);
    }
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;

  private:
    void Run() {
        const std::string a = drive_ + "/BOX", b = drive_ + "/SWAP";
        while (!stop_) renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
    }
    std::string drive_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class DosBoundaryRaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        drive.Write("BOX/F.TXT", "inside");
        outside.Write("F.TXT", "outside");
        for (int i = 0; i < kRounds; ++i) outside.Write("V" + std::to_string(i) + ".TXT", "victim");
        fs::create_symlink(outside.path(), drive / "SWAP");
        ASSERT_TRUE(dos.MapDrive('D', drive.path()));
        ASSERT_EQ(dos.SetCurrentDrive('D'), DOS_OK);
    }
    // Runs op for each round while the swapper runs, then checks that outside is as it was.
    void Race(const std::function<void(int)>& op) {
        const auto entriesBefore =
            std::distance(fs::directory_iterator(outside.path()), fs::directory_iterator());
        {
            Swapper swapper(drive.path());
            for (int i = 0; i < kRounds; ++i) op(i);
        }
        std::size_t entries = 0, folders = 0;
        for (const auto& entry : fs::directory_iterator(outside.path())) {
            ++entries;
            folders += entry.is_directory() ? 1 : 0;
        }
        EXPECT_EQ(folders, 0u) << "folders made outside the drive";
        EXPECT_EQ(entries, static_cast<std::size_t>(entriesBefore))
            << "entries made or removed outside the drive";
        EXPECT_EQ(outside.Read("F.TXT"), "outside");
    }
    std::string ReadAll(std::uint16_t handle) {
        char buf[32];
        std::size_t n = 0;
        dos.Read(handle, buf, sizeof buf, n);
        dos.Close(handle);
        return std::string(buf, n);
    }

    test::TempFolder drive, outside;
    DosFiles dos;
};

TEST_F(DosBoundaryRaceTest, ReadsNeverReachOutside) {
    int escapes = 0;
    Race([&](int) {
        std::uint16_t h = 0;
        if (dos.Open("D:\\BOX\\F.TXT", DosOpenMode::Read, h) == DOS_OK && ReadAll(h) == "outside") ++escapes;
        DosFindState state;
        DosFindResult found;
        if (dos.FindFirst("D:\\BOX\\F.TXT", 0, state, found) == DOS_OK &&
            dos.OpenFound(found, DosOpenMode::Read, h) == DOS_OK && ReadAll(h) == "outside")
            ++escapes;
    });
    EXPECT_EQ(escapes, 0);
}

// A profile's entries are read through the drive's walk too: never the outside file's value.
TEST_F(DosBoundaryRaceTest, ProfileReadsNeverReachOutside) {
    drive.Write("BOX/P.INI", "[s]\r\nk=inside\r\n");
    outside.Write("P.INI", "[s]\r\nk=outside\r\n");
    int escapes = 0;
    Race([&](int) {
        Profiles profiles(dos);  // a fresh one each round: nothing kept from an earlier read
        if (profiles.GetPrivateProfileString("s", "k", "", "D:\\BOX\\P.INI").view() == "outside") ++escapes;
    });
    EXPECT_EQ(escapes, 0);
}

// Each way a name is written: created, made a folder, replaced, deleted, renamed, given attributes.
TEST_F(DosBoundaryRaceTest, WritesNeverReachOutside) {
    const std::vector<std::pair<const char*, std::function<void(DosFiles&, const std::string&)>>> ops = {
        {"create",
         [](DosFiles& d, const std::string& n) {
             std::uint16_t h = 0;
             if (d.Create("D:\\BOX\\N" + n + ".TXT", 0, h) == DOS_OK) d.Close(h);
         }},
        {"mkdir", [](DosFiles& d, const std::string& n) { d.MakeDirectory("D:\\BOX\\M" + n); }},
        {"replace",
         [](DosFiles& d, const std::string& n) {
             DosReplacement r(d);
             if (r.Begin("D:\\BOX\\R" + n + ".INI") == DOS_OK && r.Write("x", 1) == DOS_OK) r.Commit();
             DosReplacement again(d);
             if (again.Begin("D:\\BOX\\F.TXT") == DOS_OK && again.Write("inside", 6) == DOS_OK)
                 again.Commit();
         }},
        {"profile",
         [](DosFiles& d, const std::string& n) {
             Profiles profiles(d);
             profiles.WritePrivateProfileString("s", "k", n, "D:\\BOX\\P" + n + ".INI");
         }},
        {"delete", [](DosFiles& d, const std::string& n) { d.Delete("D:\\BOX\\V" + n + ".TXT"); }},
        {"rename",
         [](DosFiles& d, const std::string& n) { d.Rename("D:\\BOX\\V" + n + ".TXT", "D:\\BOX\\W.TXT"); }},
        {"attributes",
         [](DosFiles& d, const std::string&) { d.SetAttributes("D:\\BOX\\F.TXT", kAttrReadOnly); }},
    };
    for (const auto& [what, each] : ops) {
        SCOPED_TRACE(what);
        const auto& op = each;  // clang 14 cannot capture a structured binding
        Race([&](int i) { op(dos, std::to_string(i)); });
        EXPECT_TRUE((fs::status(outside / "F.TXT").permissions() & fs::perms::owner_write) != fs::perms::none)
            << "the outside file was made read-only";
    }
}

}  // namespace
}  // namespace qv
