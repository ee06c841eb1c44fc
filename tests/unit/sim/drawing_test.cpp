// Drawing on the simulated desktop, seen the way a user sees it: the picture of the screen is
// written as a PNG, read back, and its pixels compared at known points. Also what the handlers do
// where a script cannot reach (another program's control, a window too large to hold).
#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bitmap/bmp_builder.h"
#include "commands/window/user_windows.h"
#include "core/command_table.h"
#include "dos/bitmap.h"
#include "dos/dos_files.h"
#include "platform/sim/sim_look.h"
#include "sim_test_util.h"
#include "support/sim_context.h"
#include "support/temp_folder.h"
#include "values/variables.h"

namespace qv {
namespace {

constexpr Rgb kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0,
              kYellow = 0xFFFF00;

// A PNG file's pixels, through libpng's own reader.
PixelImage ReadPng(const std::string& path) {
    // libpng's simplified reader needs the structure zeroed and its version set before the first
    // call.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        ADD_FAILURE() << "cannot read " << path << ": " << png.message;
        return {};
    }
    // The format must be chosen before PNG_IMAGE_SIZE, which works out the buffer from it: three
    // bytes a pixel, so 640 x 480 takes 921600 bytes. The zero stride passed below means rows
    // without padding, which is why pixel i begins at byte i * 3.
    png.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) {
        ADD_FAILURE() << png.message;
        return {};
    }
    PixelImage image(static_cast<int>(png.width), static_cast<int>(png.height), 0);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = MakeRgb(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]);
    return image;
}

// A 2 x 2 picture: red, green over blue, white.
std::string TinyBitmap() {
    test::BmpSpec s;
    s.data = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0};
    const std::vector<std::uint8_t> bytes = test::BuildBmp(s);
    // Built from a range, not as a C string, because the file holds zero bytes that would end one
    // early.
    return std::string(bytes.begin(), bytes.end());
}

// Members are destroyed in reverse order, so sim, whose platform points to dos, goes before dos,
// and the folder on disk goes last. Keep that order when adding members.
struct DrawingWorld {
    test::TempFolder folder;
    DosFiles dos;
    test::SimContext sim;

    DrawingWorld() {
        dos.MapDrive('C', folder.path());
        sim->platform.dos = &dos;
        // As in a batch run, the main window is an icon (in the bottom row), out of the way.
        sim.desktop->ShowWindow(sim->run.mainWindow, SW_SHOWMINIMIZED);
    }
    // Writes over the picture of an earlier call, and the result is a copy: a test that changes
    // the desktop must take a new one to see it.
    PixelImage Screenshot() {
        std::string error;
        EXPECT_TRUE(sim.desktop->TakeScreenshot(folder / "SHOT.PNG", error)) << error;
        return ReadPng(folder / "SHOT.PNG");
    }
};

TEST(SimDrawing, TheScreenshotShowsWhatWasDrawnWhereItWasDrawn) {
    DrawingWorld w;
    w.folder.Write("TINY.BMP", TinyBitmap());
    ASSERT_EQ(w.sim.Run("CREATEWINDOW @W 10 20 100 50\n"
                        "PAINTWINDOW @W yellow\n"
                        "DISPLAYBITMAP @W \"TINY.BMP\" 5 6\n"
                        "WRITETEXT @W \"I\" 40 10\n"
                        "#N = 0 - 1\n"
                        "DISPLAYBITMAP @W \"TINY.BMP\" #N #N\n"
                        "CREATEWINDOW @X 100 60 200 120\n"
                        "PAINTWINDOW @X blue\n"),
              0);
    const PixelImage shot = w.Screenshot();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    const int cx = 11, cy = 21;  // the first window's client area, inside its one-pixel border
    struct Point {
        const char* what;
        int x, y;
        Rgb colour;
    };
    // The bitmap at client 5, 6 has its top left pixel at screen 16, 27. Drawn again at -1, -1,
    // three of its four pixels fall outside the client area and the white one lands on client 0,
    // 0. Text brings its own white paper over the yellow. The first window spans x 10 to 109 and
    // the second starts at 100, so at y = 65 column 99 is the last where the first still shows.
    const Point points[] = {
        {"desktop", 300, 300, kDesktopColour},
        {"left of the window", 9, 30, kDesktopColour},
        {"border", 10, 30, kBorderColour},
        {"painted client area", cx + 60, cy + 40, kYellow},
        {"bitmap, top left", cx + 5, cy + 6, kRed},
        {"bitmap, top right", cx + 6, cy + 6, kGreen},
        {"bitmap, bottom left", cx + 5, cy + 7, kBlue},
        {"bitmap, bottom right", cx + 6, cy + 7, kWhite},
        {"bitmap beyond the corner: only its bottom right", cx, cy, kWhite},
        {"text paper", cx + 40, cy + 10, kWhite},
        {"text ink (the I's top bar)", cx + 41, cy + 11, kBlack},
        {"second window above the first", 100 + 1 + 5, 60 + 1 + 5, kBlue},
        {"first window beside the second", 99, 65, kYellow},
    };
    for (const Point& p : points) EXPECT_EQ(shot.At(p.x, p.y), p.colour) << p.what;
}

TEST(SimDrawing, AGrayedMenuBarEntryIsDrawnGray) {
    // The same window with its Tools pop-up grayed or not: only the grayed one has gray ink.
    auto grayPixels = [](const std::string& toolsState) {
        test::TempFolder folder;
        test::SimContext sim(
            "window app title=\"Editor\"\nmenu app \"&File\" 1=\"&New\"\n"
            "menu app \"&Tools\" " +
            toolsState + " 21=\"&Spell\"\n");
        std::string error;
        EXPECT_TRUE(sim.desktop->TakeScreenshot(folder / "SHOT.PNG", error)) << error;
        const PixelImage shot = ReadPng(folder / "SHOT.PNG");
        int gray = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) gray += shot.At(x, y) == kGrayTextColour;
        return gray;
    };
    // No gray in the plain case shows that nothing else on this screen uses the colour, so the
    // pixels counted in the second case come from the grayed entry. The loose bound of 10 leaves
    // the exact letter shapes open.
    EXPECT_EQ(grayPixels(""), 0);
    EXPECT_GT(grayPixels("grayed"), 10);
}

TEST(SimDrawing, AResizedWindowIsWhiteAgainAndDrawingIsClipped) {
    DrawingWorld w;
    // The text at 30000, -30000 lies wholly outside the client area, yet the script must end with
    // 0: drawing that is clipped away is no error.
    ASSERT_EQ(
        // The negative y goes through a variable: "30000 -30000" would read as one difference.
        w.sim.Run("CREATEWINDOW @W 0 0 50 30\nPAINTWINDOW @W red\n#Y = -30000\n"
                  "WRITETEXT @W \"far away\" 30000 #Y\n"),
        0);
    EXPECT_EQ(w.Screenshot().At(20, 10), kRed);
    const Hwnd user = FetchHandle(*w.sim, VT_HANDLE, 'W' - 'A');
    ASSERT_TRUE(w.sim.desktop->MoveWindow(user, 0, 0, 60, 30, true));
    // Widening from 50 to 60 drops the whole picture, not just the new strip: this point lay
    // inside the old size too.
    EXPECT_EQ(w.Screenshot().At(20, 10), kWhite);
}

TEST(SimDrawing, DrawingIsLostWhereTheWindowIsCoveredHiddenOrOffTheScreen) {
    DrawingWorld w;
    // @X covers @W's lower right quarter while @W is painted; then it goes away.
    ASSERT_EQ(w.sim.Run("CREATEWINDOW @W 0 0 100 100\nCREATEWINDOW @X 50 50 100 100\nPAINTWINDOW @W red\n"
                        "DESTROYWINDOW @X\n"),
              0);
    const Hwnd user = FetchHandle(*w.sim, VT_HANDLE, 'W' - 'A');
    // @X lay over 50 to 149 both ways, so the red reached 20, 20 but not 70, 70. What is drawn
    // under a cover is not kept for later.
    PixelImage shot = w.Screenshot();
    EXPECT_EQ(shot.At(20, 20), kRed) << "never covered";
    EXPECT_EQ(shot.At(70, 70), kWhite) << "covered while painted, then uncovered";

    ASSERT_EQ(w.sim.desktop->FillClient(user, kGreen), DrawResult::Drawn);
    // With the left edge at -50, column 20 would be at screen -30 and loses its green, while
    // column 70 stays visible at 20. Moving back brings nothing lost back.
    ASSERT_TRUE(w.sim.desktop->MoveWindow(user, -50, 0, 100, 100, true));  // half off the screen
    ASSERT_TRUE(w.sim.desktop->MoveWindow(user, 0, 0, 100, 100, true));
    shot = w.Screenshot();
    EXPECT_EQ(shot.At(20, 20), kWhite) << "was off the screen";
    EXPECT_EQ(shot.At(70, 70), kGreen) << "stayed on the screen";

    w.sim.desktop->ShowWindow(user, SW_HIDE);
    w.sim.desktop->ShowWindow(user, SW_SHOW);
    EXPECT_EQ(w.Screenshot().At(70, 70), kWhite) << "hidden and shown again";
}

TEST(SimDrawing, ABitmapFileTooLargeToHoldIsRefusedBeforeItIsRead) {
    DrawingWorld w;
    w.folder.Write("HUGE.BMP", "BM");
    std::filesystem::resize_file(w.folder / "HUGE.BMP", kMaxBitmapFileBytes + 1);  // sparse: costs nothing
    w.sim.Run("CREATEWINDOW @W 0 0 50 30\nDISPLAYBITMAP @W \"HUGE.BMP\" 0 0\n");
    EXPECT_NE(w.sim.Transcript().find("Not enough memory to allocate buffer on line 2."), std::string::npos)
        << w.sim.Transcript();
    // A drawn bitmap would leave a record in the transcript, so its absence shows that nothing was
    // drawn.
    EXPECT_EQ(w.sim.Transcript().find(" bitmap "), std::string::npos);
}

TEST(SimDrawing, AWindowTooLargeToHoldIsReportedNotDrawn) {
    test::SimContext sim;
    const Hwnd huge = sim.desktop->CreateWindow(test::ParamsOf("TaskmillBClass"));
    // 30000 x 30000 is 900 million pixels. The window itself may have that size, so the move
    // succeeds; it is the fill, which needs the picture in memory, that reports NoMemory.
    ASSERT_TRUE(sim.desktop->MoveWindow(huge, 0, 0, 30000, 30000, true));
    EXPECT_EQ(sim.desktop->FillClient(huge, kRed), DrawResult::NoMemory);
    EXPECT_EQ(DrawStatus(DrawResult::NoMemory), ST_NO_BUFFER_MEMORY);
    EXPECT_EQ(sim.Transcript().find(" paint "), std::string::npos);
}

TEST(SimDrawing, DestroyWindowLeavesAnotherProgramsControlsAlone) {
    test::SimContext sim("window pad title=\"Notes\"\nwindow edit parent=pad class=\"Edit\"\n");
    const Hwnd pad = sim.desktop->WindowNamed("pad"), edit = sim.desktop->WindowNamed("edit");
    // The record stands for a DESTROYWINDOW with one handle argument and goes straight to the
    // handler. It serves three calls, and only value[0] changes between them.
    CommandRecord rec;
    rec.command = CMD_DESTROYWINDOW;
    rec.argCount = 1;
    rec.kind[0] = ARG_HANDLE;
    rec.value[0] = edit;
    EXPECT_EQ(HandleDestroyWindow(*sim, rec), ST_INVALID_PARAM);
    EXPECT_TRUE(sim.desktop->IsWindow(edit));
    rec.value[0] = sim->run.editControl;  // the control holding the running script
    EXPECT_EQ(HandleDestroyWindow(*sim, rec), ST_INVALID_PARAM);
    rec.value[0] = sim.desktop->GetDesktopWindow();
    EXPECT_EQ(HandleDestroyWindow(*sim, rec), ST_INVALID_PARAM);
    // A refusal must also leave its target alone, which the returned status by itself does not
    // show.
    EXPECT_TRUE(sim.desktop->IsWindow(sim->run.editControl));
    EXPECT_TRUE(sim.desktop->IsWindow(pad));
}

}  // namespace
}  // namespace qv
