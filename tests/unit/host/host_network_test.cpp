// Network drives on the host: a share's folder becomes the drive while connected, and the drive
// is not taken away while a file is open on it or while it is the current drive.
#include <gtest/gtest.h>

#include "dos/dos_files.h"
#include "platform/headless/host_network.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// Connects shares to drive letters through HostNetwork and checks the effect in the DosFiles
// object it was given. The first test goes through a whole connection, removing one obstacle at a
// time before it tries to disconnect again; the second gathers refusals and then connects the same
// letter.
TEST(HostNetwork, ADriveStaysWhileItIsInUse) {
    test::TempFolder share;
    share.Write("DOC.TXT", "text");
    DosFiles dos;
    HostNetwork net(dos, {NetShare{"\\\\FILES\\PUB", {}, share.path(), false}});

    // Share and drive names match in any letter case, but GetConnection returns the spelling in
    // the share list.
    ASSERT_EQ(net.AddConnection("\\\\files\\pub", "", "f:"), NET_OK);
    EXPECT_TRUE(dos.DriveUsable('F'));
    Text resource;
    EXPECT_EQ(net.GetConnection("F:", resource), NET_OK);
    EXPECT_EQ(resource.view(), "\\\\FILES\\PUB");

    std::uint16_t handle = 0;
    ASSERT_EQ(dos.Open("F:\\DOC.TXT", DosOpenMode::Read, handle), DOS_OK);
    EXPECT_EQ(net.CancelConnection("F:", false), NET_OPEN_FILES);
    EXPECT_TRUE(dos.DriveUsable('F'));
    dos.Close(handle);

    // The file is closed by now, so being the current drive is the one reason left to refuse.
    ASSERT_EQ(dos.SetCurrentDrive('F'), DOS_OK);
    EXPECT_EQ(net.CancelConnection("F:", false), NET_DEVICE_IN_USE);
    ASSERT_EQ(dos.SetCurrentDrive('C'), DOS_OK);

    EXPECT_EQ(net.CancelConnection("F:", false), NET_OK);
    EXPECT_FALSE(dos.DriveUsable('F'));
    EXPECT_EQ(net.GetConnection("F:", resource), NET_NOT_CONNECTED);
    // The text still held the share's name from the earlier call, so a failed GetConnection must
    // empty it.
    EXPECT_TRUE(resource.empty());
    EXPECT_TRUE(share.Exists("DOC.TXT")) << "disconnecting touches no file";
}

TEST(HostNetwork, RefusesWhatItCannotConnect) {
    test::TempFolder share;
    DosFiles dos;
    // GONE is listed but its folder does not exist; it gets the same answer as OTHER, which is not
    // listed.
    HostNetwork net(dos, {NetShare{"\\\\FILES\\PUB", {}, share.path(), false},
                          NetShare{"\\\\FILES\\GONE", {}, share / "missing", false}});
    EXPECT_EQ(net.AddConnection("\\\\FILES\\PUB", "x", "G:"), NET_BAD_PASSWORD);
    EXPECT_EQ(net.AddConnection("\\\\FILES\\PUB", "", "C:"), NET_DEVICE_IN_USE);
    EXPECT_EQ(net.AddConnection("\\\\FILES\\PUB", "", "LPT1"), NET_BAD_LOCALNAME);
    EXPECT_EQ(net.AddConnection("\\\\FILES\\OTHER", "", "G:"), NET_BAD_NETNAME);
    EXPECT_EQ(net.AddConnection("\\\\FILES\\GONE", "", "G:"), NET_BAD_NETNAME);
    EXPECT_FALSE(dos.DriveUsable('G'));
    EXPECT_EQ(net.AddConnection("\\\\FILES\\PUB", "", "G:"), NET_OK)
        << "a refused try leaves the letter free";
}

}  // namespace
}  // namespace qv
