// Drawing into the program's own windows on a real X server (run under x11_session.sh, in the
// test program whose QApplication x11_desktop_test.cpp makes): what PAINTWINDOW, WRITETEXT and
// DISPLAYBITMAP draw is read back from the X server itself, and windows that are not ours to
// draw into are refused.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/host/x11_desktop.h"

namespace qv {
namespace {

class X11DrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        auto x = X11Connection::Open(nullptr, error);
        ASSERT_TRUE(x) << error;
        desktop_ = std::make_unique<X11Desktop>(std::move(x));
        WindowParams p;
        p.className = "UserWindow";
        p.title = "QV Drawn";
        p.rect = Rect{40, 40, 240, 160};
        p.visible = true;
        window_ = desktop_->CreateWindow(p);
        ASSERT_NE(window_, 0);
        drawing_ = desktop_->GetDrawing();
        ASSERT_NE(drawing_, nullptr);
    }

    // The window's client area as the X server holds it.
    QImage OnScreen() {
        QWidget* w = desktop_->WidgetOf(window_);
        return QGuiApplication::primaryScreen()->grabWindow(w->winId()).toImage();
    }
    static Rgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

    // Lets Qt paint until the pixel (x, y) on the screen is colour, or five seconds have passed.
    bool ShowsAt(int x, int y, Rgb colour) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            Message m;
            desktop_->PeekMessage(m, 0, 0, 0, PM_NOREMOVE);
            const QImage now = OnScreen();
            if (now.valid(x, y) && At(now, x, y) == colour) return true;
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::unique_ptr<X11Desktop> desktop_;
    Drawing* drawing_ = nullptr;
    Hwnd window_ = 0;
};

TEST_F(X11DrawingTest, PaintTextAndPicturesReachTheScreen) {
    ASSERT_EQ(drawing_->FillClient(window_, 0xFFFF00), DrawResult::Drawn);
    ASSERT_TRUE(ShowsAt(0, 0, 0xFFFF00));
    EXPECT_TRUE(ShowsAt(199, 119, 0xFFFF00)) << "the whole client area";

    PixelImage picture(2, 2, 0);
    picture.Set(0, 0, 0xFF0000);
    picture.Set(1, 0, 0x00FF00);
    picture.Set(0, 1, 0x0000FF);
    picture.Set(1, 1, 0x123456);
    ASSERT_EQ(drawing_->DrawImage(window_, 30, 40, picture), DrawResult::Drawn);
    ASSERT_TRUE(ShowsAt(31, 41, 0x123456));
    const QImage drawn = OnScreen();
    EXPECT_EQ(At(drawn, 30, 40), 0xFF0000u);
    EXPECT_EQ(At(drawn, 31, 40), 0x00FF00u);
    EXPECT_EQ(At(drawn, 30, 41), 0x0000FFu);
    EXPECT_EQ(At(drawn, 32, 42), 0xFFFF00u) << "nothing past the picture";

    // Black text on white, its upper left corner at (x, y).
    ASSERT_EQ(drawing_->DrawText(window_, 60, 70, "Hello"), DrawResult::Drawn);
    ASSERT_TRUE(ShowsAt(60, 70, 0xFFFFFF));
    const QImage text = OnScreen();
    int dark = 0;  // glyphs may be smoothed: near black counts
    for (int y = 70; y < 90; ++y)
        for (int x = 60; x < 100; ++x) dark += qGray(text.pixel(x, y)) < 0x60 ? 1 : 0;
    EXPECT_GT(dark, 10);
    EXPECT_EQ(At(text, 60, 69), 0xFFFF00u) << "nothing above the text";
    EXPECT_EQ(At(text, 59, 75), 0xFFFF00u) << "nothing left of it";
}

// A script's window is a bordered pop-up: no decoration from the window manager, a black
// one-pixel border inside its rectangle, and its drawing inside that.
TEST_F(X11DrawingTest, ABorderedWindowDrawsItsBorderAndItsClientInside) {
    WindowParams p;
    p.className = "TaskmillBClass";
    p.title = "UserWindow";
    p.rect = Rect{300, 50, 400, 130};
    p.frame = WindowFrame::Border;
    p.visible = true;
    const Hwnd bordered = desktop_->CreateWindow(p);
    ASSERT_NE(bordered, 0);
    window_ = bordered;  // OnScreen and ShowsAt look at window_
    ASSERT_EQ(drawing_->FillClient(window_, 0x00FF00), DrawResult::Drawn);
    ASSERT_EQ(drawing_->DrawImage(window_, 0, 0, PixelImage(1, 1, 0xFF00FF)), DrawResult::Drawn);
    ASSERT_TRUE(ShowsAt(50, 40, 0x00FF00));
    const QImage shown = OnScreen();
    ASSERT_EQ(shown.size(), QSize(100, 80));
    EXPECT_EQ(At(shown, 0, 0), 0x000000u);
    EXPECT_EQ(At(shown, 99, 79), 0x000000u);
    EXPECT_EQ(At(shown, 1, 1), 0xFF00FFu) << "the client area begins inside the border";
    EXPECT_EQ(At(shown, 98, 78), 0x00FF00u);
    QWidget* widget = desktop_->WidgetOf(window_);
    EXPECT_EQ(widget->frameGeometry(), widget->geometry()) << "no frame from the window manager";
}

TEST_F(X11DrawingTest, AResizedWindowKeepsWhatStillFitsAndIsWhiteBeyond) {
    ASSERT_EQ(drawing_->FillClient(window_, 0x0000FF), DrawResult::Drawn);
    ASSERT_TRUE(ShowsAt(10, 10, 0x0000FF));
    ASSERT_TRUE(desktop_->MoveWindow(window_, 40, 40, 300, 200, true));
    ASSERT_EQ(drawing_->DrawText(window_, 0, 0, ""), DrawResult::Drawn);  // nothing, at the new size
    EXPECT_TRUE(ShowsAt(250, 150, 0xFFFFFF));
    EXPECT_TRUE(ShowsAt(10, 10, 0x0000FF));
}

TEST_F(X11DrawingTest, OnlyTheProgramsOwnTopLevelWindowsAreDrawnInto) {
    WindowParams child;
    child.className = "Edit";
    child.parent = window_;
    const Hwnd edit = desktop_->CreateWindow(child);
    ASSERT_NE(edit, 0);
    WindowParams gone;
    gone.className = "UserWindow";
    const Hwnd destroyed = desktop_->CreateWindow(gone);
    ASSERT_TRUE(desktop_->DestroyWindow(destroyed));
    for (Hwnd h : {desktop_->GetDesktopWindow(), edit, destroyed, Hwnd{0x7777}}) {
        EXPECT_EQ(drawing_->FillClient(h, 0), DrawResult::NoWindow) << h;
        EXPECT_EQ(drawing_->DrawText(h, 0, 0, "x"), DrawResult::NoWindow) << h;
        EXPECT_EQ(drawing_->DrawImage(h, 0, 0, PixelImage(1, 1, 0)), DrawResult::NoWindow) << h;
    }
}

// The close button (here the close the window manager's button asks for) reaches the window's
// procedure as the system command; by default the window is destroyed, and a procedure that keeps
// WM_CLOSE to itself keeps its window, still shown.
TEST_F(X11DrawingTest, TheCloseButtonAsksTheWindowsProcedure) {
    std::vector<std::uint16_t> seen;
    auto windowWhoseCloseIs = [&](bool refused) {
        WindowParams p;
        p.className = "UserWindow";
        p.rect = Rect{60, 60, 160, 120};
        p.visible = true;
        p.proc = [&, refused](Hwnd h, std::uint16_t msg, std::uint16_t wParam,
                              std::uint32_t lParam) -> std::uint32_t {
            if (msg == WM_SYSCOMMAND || msg == WM_CLOSE) seen.push_back(msg);
            if (msg == WM_CLOSE && refused) return 0;
            return desktop_->DefaultWindowProc(h, msg, wParam, lParam);
        };
        return desktop_->CreateWindow(p);
    };
    auto pumpWhile = [&](auto busy) {
        for (int turns = 0; turns < 100 && busy(); ++turns) {
            Message m;
            while (desktop_->PeekMessage(m, 0, 0, 0, PM_REMOVE)) desktop_->DispatchMessage(m);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    const Hwnd closed = windowWhoseCloseIs(false);
    ASSERT_NE(closed, 0);
    desktop_->WidgetOf(closed)->close();
    pumpWhile([&] { return desktop_->IsWindow(closed); });
    EXPECT_FALSE(desktop_->IsWindow(closed));
    EXPECT_EQ(seen, (std::vector<std::uint16_t>{WM_SYSCOMMAND, WM_CLOSE}));

    seen.clear();
    const Hwnd kept = windowWhoseCloseIs(true);
    ASSERT_NE(kept, 0);
    desktop_->WidgetOf(kept)->close();
    pumpWhile([&] { return seen.size() < 2; });
    EXPECT_EQ(seen, (std::vector<std::uint16_t>{WM_SYSCOMMAND, WM_CLOSE}));
    EXPECT_TRUE(desktop_->IsWindow(kept));
    EXPECT_TRUE(desktop_->WidgetOf(kept)->isVisible());
}

}  // namespace
}  // namespace qv
