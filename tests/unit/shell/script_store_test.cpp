// The editor's DOS-backed file store on real folders: the size limit, NUL bytes, and saving that
// never leaves half a file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/script_file.h"
#include "dos/dos_files.h"
#include "shell/script_store.h"
#include "support/temp_folder.h"

namespace qv::test {
namespace {

struct StoreWorld {
    TempFolder dir;
    DosFiles dos;
    DosScriptStore store{dos};
    StoreWorld() { dos.MapDrive('C', dir.path()); }
};

TEST(DosScriptStore, ReadsUpToTheLimitAndRefusesLargerFilesAndNulBytes) {
    StoreWorld w;
    w.dir.Write("FULL.QVR", std::string(kMaxScriptBytes, 'a'));
    w.dir.Write("OVER.QVR", std::string(kMaxScriptBytes + 1, 'a'));
    w.dir.Write("NUL.QVR", std::string("Beep 1\0End", 10));
    std::string text = "before";
    EXPECT_EQ(w.store.Read("C:\\FULL.QVR", text), StoreRead::Ok);
    EXPECT_EQ(text.size(), kMaxScriptBytes);
    text = "before";
    EXPECT_EQ(w.store.Read("C:\\OVER.QVR", text), StoreRead::TooLarge);
    EXPECT_EQ(w.store.Read("C:\\NUL.QVR", text), StoreRead::HoldsNul);
    EXPECT_EQ(w.store.Read("C:\\NONE.QVR", text), StoreRead::OpenFailed);
    EXPECT_EQ(text, "before");
}

TEST(DosScriptStore, WritesEveryByteValueBackAsReadAndKeepsTheOldFileOnFailure) {
    StoreWorld w;
    std::string all;
    for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
    ASSERT_EQ(w.store.Write("C:\\ALL.QVR", all), StoreWrite::Ok);
    EXPECT_EQ(w.dir.Read("ALL.QVR"), all);
    std::string back;
    ASSERT_EQ(w.store.Read("C:\\ALL.QVR", back), StoreRead::Ok);
    EXPECT_EQ(back, all);

    // A file that cannot be replaced (read-only) is left whole.
    w.dir.Write("RO.QVR", "old");
    chmod((w.dir / "RO.QVR").c_str(), 0444);
    EXPECT_EQ(w.store.Write("C:\\RO.QVR", "new"), StoreWrite::CannotCreate);
    EXPECT_EQ(w.dir.Read("RO.QVR"), "old");
    EXPECT_EQ(w.store.Write("C:\\NODIR\\X.QVR", "new"), StoreWrite::CannotCreate);
}

// A script written on Linux as UTF-8 opens as 8-bit text and is saved back as it came, byte-order
// mark included; one whose characters the 8-bit text cannot keep is not opened at all.
TEST(DosScriptStore, SavesAUtf8ScriptBackAsUtf8AndRefusesOneItWouldSpoil) {
    StoreWorld w;
    struct Case {
        const char* bytes;
        const char* ansi;
    };
    const Case cases[] = {
        {"MESSAGE \"caf\xC3\xA9 \xE2\x82\xAC\"\r\n", "MESSAGE \"caf\xE9 \x80\"\r\n"},
        {"\xEF\xBB\xBFMESSAGE \"\xC3\x9F\"\r\n", "MESSAGE \"\xDF\"\r\n"},
        {"\xEF\xBB\xBF"
         "BEEP\r\n",
         "BEEP\r\n"},
    };
    for (const Case& c : cases) {
        w.dir.Write("U.QVR", c.bytes);
        std::string text;
        ASSERT_EQ(w.store.Read("C:\\U.QVR", text), StoreRead::Ok) << c.bytes;
        EXPECT_EQ(text, c.ansi);
        ASSERT_EQ(w.store.Write("C:\\U.QVR", text), StoreWrite::Ok);
        EXPECT_EQ(w.dir.Read("U.QVR"), c.bytes) << "saved back as it came";
    }
    w.dir.Write("CJK.QVR", "MESSAGE \"\xE4\xB8\xAD\"\r\n");
    std::string text = "before";
    EXPECT_EQ(w.store.Read("C:\\CJK.QVR", text), StoreRead::NotEightBit);
    EXPECT_EQ(text, "before");
}

}  // namespace
}  // namespace qv::test
