// The X11 desktop's calls against a real X server and window manager (run under x11_session.sh):
// other programs' windows found by title (UTF-8 included), moved, sized, minimized, maximized,
// hidden and shown again, activated and closed; programs started; the program's own windows and
// its Qt timer; the mouse, the lights, typed keys and the keyboard hook's grab. Every answer is
// the X server's, read back after the window manager acted.
#include <gtest/gtest.h>

#include <QApplication>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/host/x11_desktop.h"
#include "platform/mouse.h"
#include "x11/desktop_waits.h"

// Xlib after every header of ours and Qt's: its macros would change their words.
#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

extern char** environ;

namespace qv {
namespace {

constexpr std::chrono::milliseconds kAppear{10000};

// A QApplication on the xcb platform for the whole test program.
class QtOnX11 : public ::testing::Environment {
  public:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under tests/x11/x11_session.sh";
        // As the program does: its own connection first, then Qt, which replaces the process's
        // X error handlers when it connects.
        std::string error;
        openedBeforeQt = X11Connection::Open(nullptr, error);
        ASSERT_TRUE(openedBeforeQt) << error;
        qputenv("QT_QPA_PLATFORM", "xcb");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override {
        openedBeforeQt.reset();
        app_.reset();
    }
    static inline std::unique_ptr<X11Connection> openedBeforeQt;

  private:
    int argc_ = 1;
    char name_[16] = "qv_x11_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtOnX11);

// Another client's passive grab of Ctrl+Pause (every lock combination the desktop asks for).
void GrabBreakElsewhere(Display* other, bool grab) {
    const KeyCode code = XKeysymToKeycode(other, XK_Pause);
    for (unsigned int lock : {0u, 0u + LockMask, 0u + Mod2Mask, 0u + (LockMask | Mod2Mask)}) {
        if (grab)
            XGrabKey(other, code, ControlMask | lock, DefaultRootWindow(other), False, GrabModeAsync,
                     GrabModeAsync);
        else
            XUngrabKey(other, code, ControlMask | lock, DefaultRootWindow(other));
    }
    XSync(other, False);
}

// The connection opened before Qt, as the program's is: refusals still come back to the request
// that met them, and a refused Ctrl+Break grab can be had once it is free.
TEST(X11ConnectionBeforeQt, SeesItsRequestsRefusedAfterQtHasStarted) {
    ASSERT_TRUE(QtOnX11::openedBeforeQt);
    X11Desktop desktop(std::move(QtOnX11::openedBeforeQt));
    X11Connection& x = desktop.Connection();
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    GrabBreakElsewhere(other, true);
    EXPECT_FALSE(x.GrabBreakKey());
    GrabBreakElsewhere(other, false);
    EXPECT_TRUE(x.GrabBreakKey());
    ASSERT_EQ(
        XGrabKeyboard(other, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync, CurrentTime),
        GrabSuccess);
    XSync(other, False);
    EXPECT_FALSE(x.GrabKeyboard());
    XUngrabKeyboard(other, CurrentTime);
    XSync(other, False);
    EXPECT_TRUE(x.GrabKeyboard());
    x.UngrabKeyboard();
    // A request about a window that is not there is an error the run lives through.
    EXPECT_FALSE(x.Exists(0x7FFFFF));
    EXPECT_EQ(x.ClassName(0x7FFFFF), "");
    EXPECT_FALSE(x.Lost());
    XCloseDisplay(other);
}

class X11DesktopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        auto x = X11Connection::Open(nullptr, error);
        ASSERT_TRUE(x) << error;
        desktop_ = std::make_unique<X11Desktop>(std::move(x));
    }
    void TearDown() override {
        // Whatever a test left open is closed, so the next one starts on an empty screen.
        for (Hwnd h : started_)
            if (desktop_->IsWindow(h)) desktop_->PostMessage(h, WM_CLOSE, 0, 0);
        for (Hwnd h : started_) WaitUntil([&] { return !desktop_->IsWindow(h); });
        for (pid_t pid : outside_) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }

    // Polls while letting Qt and the desktop run, until done() holds or kAppear has passed.
    template <class F>
    bool WaitUntil(F done, std::chrono::milliseconds limit = kAppear) {
        return WaitOnDesktop(*desktop_, done, limit);
    }

    // The first top-level window in Z order whose title is exactly title (ANSI).
    Hwnd Find(std::string_view title) { return FindTopLevel(*desktop_, title); }

    // Starts the test program with the given arguments (a command line) and waits for the
    // window whose ANSI title is shown; 0 when it does not come.
    Hwnd Start(const std::string& arguments, std::string_view shown, std::uint16_t show = SW_SHOWNORMAL) {
        EXPECT_GE(desktop_->WinExec(std::string(QV_TEST_WINDOWS) + " " + arguments, show), 32);
        Hwnd h = 0;
        // A new window shown normally is acted on once the window manager has given it the focus.
        WaitUntil([&] {
            return (h = Find(shown)) != 0 && desktop_->IsWindowVisible(h) &&
                   (show != SW_SHOWNORMAL || desktop_->GetActiveWindow() == h);
        });
        if (h != 0) started_.push_back(h);
        return h;
    }

    // Starts the test program with one window titled utf8 (no conversion on the way), as a
    // program started by anyone else.
    Hwnd StartOutside(const std::string& utf8, std::string_view shown) {
        std::string program = QV_TEST_WINDOWS;
        std::string title = utf8;
        char* argv[] = {program.data(), title.data(), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ), 0);
        outside_.push_back(pid);
        Hwnd h = 0;
        WaitUntil([&] { return (h = Find(shown)) != 0 && desktop_->GetActiveWindow() == h; });
        if (h != 0) started_.push_back(h);
        return h;
    }

    // Starts the test program with one window titled title whose record goes to a file, and
    // waits until the window has the input focus; 0 when it does not come.
    Hwnd StartRecorded(const std::string& title) {
        record_ = ::testing::TempDir() + "qv_record_" + std::to_string(getpid()) + "_" +
                  std::to_string(outside_.size()) + ".txt";
        std::remove(record_.c_str());
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, record_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::string program = QV_TEST_WINDOWS;
        std::string name = title;
        char* argv[] = {program.data(), name.data(), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&files);
        outside_.push_back(pid);
        Hwnd h = 0;
        WaitUntil([&] {
            return (h = Find(title)) != 0 && Recorded().find("\nfocus " + title + "\n") != std::string::npos;
        });
        if (h != 0) started_.push_back(h);
        return h;
    }
    std::string Recorded() const {
        std::ifstream in(record_);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // Waits until the record holds line; true when it does.
    bool WaitForRecord(const std::string& line) {
        return WaitUntil([&] { return Recorded().find(line + "\n") != std::string::npos; });
    }

    std::unique_ptr<X11Desktop> desktop_;
    std::string record_;
    std::vector<pid_t> outside_;
    std::vector<Hwnd> started_;
};

TEST_F(X11DesktopTest, OtherProgramsWindowsAreFoundWithTheirTitlesInAnsi) {
    // The command line is ANSI and reaches the program in UTF-8; the title comes back in ANSI.
    const Hwnd plain = Start("'QV Plain \x80'", "QV Plain \x80");
    // Started outside the desktop with a title in UTF-8: U+201C/U+201D have ANSI codes, the CJK
    // characters have none and read as '?'.
    const Hwnd utf8 = StartOutside("QV Caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D \xE6\x97\xA5\xE6\x9C\xAC",
                                   "QV Caf\xE9 \x93q\x94 ??");
    ASSERT_NE(plain, 0);
    ASSERT_NE(utf8, 0);
    EXPECT_NE(plain, utf8);
    EXPECT_EQ(desktop_->GetWindowTextLength(utf8), 14u);
    Text cls;
    desktop_->GetClassName(plain, cls, Text::kCapacity);
    EXPECT_EQ(cls.view(), "QvTestWindows");
    // Each program is a task of its own, and the count knows them.
    EXPECT_NE(desktop_->GetWindowTask(plain), desktop_->GetWindowTask(utf8));
    EXPECT_NE(desktop_->GetWindowTask(plain), X11Desktop::kProgramTask);
    EXPECT_GE(desktop_->GetNumTasks(), 3);
    // The newest window is on top and active.
    EXPECT_EQ(desktop_->GetWindow(desktop_->GetDesktopWindow(), GW_CHILD), utf8);
    EXPECT_EQ(desktop_->GetActiveWindow(), utf8);
    // A title set from the program is UTF-8 on the X side and reads back the same.
    ASSERT_TRUE(desktop_->SetWindowText(plain, "QV \x9C Renamed"));
    EXPECT_EQ(Find("QV \x9C Renamed"), plain);
}

// How many requests the desktop's connection sends while f runs (each request has the next
// sequence number: a no-op request before and after counts them).
template <class F>
unsigned RequestsSentBy(X11Desktop& desktop, F f) {
    xcb_connection_t* c = XGetXCBConnection(desktop.Connection().Display());
    const unsigned before = xcb_no_operation(c).sequence;
    f();
    return xcb_no_operation(c).sequence - before - 1;
}

TEST_F(X11DesktopTest, AnUnchangedDesktopIsReadWithoutRequestsAndChangesComeByEvents) {
    const Hwnd h = Start("'QV Kept'", "QV Kept");
    ASSERT_NE(h, 0);
    Rect r;
    const auto look = [&] {
        EXPECT_EQ(Find("QV Kept"), h);
        EXPECT_TRUE(desktop_->GetWindowRect(h, r));
        EXPECT_FALSE(desktop_->IsIconic(h));
        EXPECT_TRUE(desktop_->IsWindowVisible(h));
        desktop_->GetKeyState(VK_CANCEL);  // the interpreter's look for Ctrl+Break, every line
    };
    look();
    EXPECT_EQ(RequestsSentBy(*desktop_, look), 0u);
    // Another client renames the window: the next look finds it by its new title.
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const std::string title = "QV Renamed Outside";
    XChangeProperty(other, static_cast<Window>(desktop_->Connection().ClientsTopFirst().front()),
                    XInternAtom(other, "_NET_WM_NAME", False), XInternAtom(other, "UTF8_STRING", False), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
    XSync(other, False);
    XCloseDisplay(other);
    EXPECT_TRUE(WaitUntil([&] { return Find("QV Renamed Outside") == h; }));
}

TEST_F(X11DesktopTest, MovedAndSizedWindowsReportWhereTheWindowManagerPutThem) {
    const Hwnd h = Start("'QV Mover'", "QV Mover");
    ASSERT_NE(h, 0);
    const Rect targets[] = {{100, 80, 400, 280}, {10, 20, 250, 200}, {300, 300, 700, 650}};
    for (const Rect& r : targets) {
        ASSERT_TRUE(desktop_->MoveWindow(h, r.left, r.top, r.Width(), r.Height(), true));
        Rect now;
        ASSERT_TRUE(desktop_->GetWindowRect(h, now));
        EXPECT_EQ(now, r);
    }
}

TEST_F(X11DesktopTest, ShowStatesReadBackFromTheWindowManager) {
    const Hwnd h = Start("'QV States'", "QV States");
    ASSERT_NE(h, 0);
    ASSERT_TRUE(desktop_->MoveWindow(h, 50, 60, 300, 200, true));
    const Rect normal{50, 60, 350, 260};

    desktop_->ShowWindow(h, SW_SHOWMINIMIZED);
    EXPECT_TRUE(desktop_->IsIconic(h));
    EXPECT_TRUE(desktop_->IsWindowVisible(h));
    desktop_->ShowWindow(h, SW_RESTORE);
    EXPECT_FALSE(desktop_->IsIconic(h));

    desktop_->ShowWindow(h, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(desktop_->IsZoomed(h));
    Rect big;
    desktop_->GetWindowRect(h, big);
    EXPECT_GT(big.Width(), normal.Width());
    desktop_->ShowWindow(h, SW_RESTORE);
    EXPECT_FALSE(desktop_->IsZoomed(h));

    // Hidden: gone from the window manager, still a window with its title and its place.
    EXPECT_TRUE(desktop_->ShowWindow(h, SW_HIDE));
    EXPECT_FALSE(desktop_->IsWindowVisible(h));
    EXPECT_EQ(Find("QV States"), h);
    EXPECT_FALSE(desktop_->ShowWindow(h, SW_SHOW));
    EXPECT_TRUE(desktop_->IsWindowVisible(h));
    Rect back;
    desktop_->GetWindowRect(h, back);
    EXPECT_EQ(back, normal);
}

TEST_F(X11DesktopTest, ActivationAndPoliteClose) {
    const Hwnd a = Start("'QV First'", "QV First");
    const Hwnd b = Start("--no-pid 'QV Second'", "QV Second");  // a client that names no process
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(desktop_->GetWindowTask(b), 0);
    EXPECT_EQ(desktop_->SetActiveWindow(a), b);
    EXPECT_EQ(desktop_->GetActiveWindow(), a);
    EXPECT_EQ(desktop_->GetWindow(desktop_->GetDesktopWindow(), GW_CHILD), a);

    ASSERT_TRUE(desktop_->PostMessage(a, WM_SYSCOMMAND, SC_CLOSE, 0));
    ASSERT_TRUE(WaitUntil([&] { return !desktop_->IsWindow(a); }));
    // A window that is gone is gone: every call answers so, and none ends the program.
    Text t;
    EXPECT_EQ(desktop_->GetWindowText(a, t, Text::kCapacity), 0u);
    Rect r;
    EXPECT_FALSE(desktop_->GetWindowRect(a, r));
    EXPECT_FALSE(desktop_->MoveWindow(a, 0, 0, 100, 100, true));
    EXPECT_FALSE(desktop_->ShowWindow(a, SW_SHOW));
    EXPECT_EQ(Find("QV First"), 0);
    // Keystroke messages cannot reach another program's window.
    EXPECT_FALSE(desktop_->PostMessage(b, WM_KEYDOWN, 'A', 0));
    EXPECT_FALSE(desktop_->Supports(DesktopFeature::Menus));
    EXPECT_EQ(desktop_->GetMenu(b), 0);
}

TEST_F(X11DesktopTest, StartedProgramsTakeTheShowCommandOrFailAsWinExecDoes) {
    const Hwnd h = Start("'QV Started Small'", "QV Started Small", SW_MINIMIZE);
    ASSERT_NE(h, 0);
    EXPECT_TRUE(WaitUntil([&] { return desktop_->IsIconic(h); }));
    EXPECT_EQ(desktop_->WinExec("/no/such/program arg", SW_SHOWNORMAL), 2);
    EXPECT_EQ(desktop_->WinExec("no-such-program-anywhere", SW_SHOWNORMAL), 2);
    EXPECT_EQ(desktop_->WinExec("'unclosed", SW_SHOWNORMAL), 2);
}

TEST_F(X11DesktopTest, OwnWindowsAreListedWhenHiddenAndTheirTimerTicksThroughTheLoop) {
    WindowParams main;
    main.className = "TaskmillWClass";
    main.title = "Quorvale - (untitled)";
    main.rect = Rect{20, 20, 620, 420};
    const Hwnd own = desktop_->CreateWindow(main);
    ASSERT_NE(own, 0);
    EXPECT_FALSE(desktop_->IsWindowVisible(own));
    EXPECT_EQ(Find("Quorvale - (untitled)"), own);
    int ticks = 0;
    ASSERT_EQ(desktop_->SetTimer(own, 7, 10,
                                 [&](Hwnd, std::uint16_t id) {
                                     EXPECT_EQ(id, 7);
                                     if (++ticks == 3) desktop_->PostQuitMessage(42);
                                 }),
              7);
    EXPECT_EQ(desktop_->RunMessageLoop(), 42);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(desktop_->KillTimer(own, 7));
    EXPECT_TRUE(desktop_->DestroyWindow(own));
    EXPECT_FALSE(desktop_->IsWindow(own));
}

TEST_F(X11DesktopTest, CtrlBreakOnTheXKeyboardTurnsTheCancelKeyOver) {
    ASSERT_TRUE(desktop_->WatchBreakKey());
    Display* keyboard = XOpenDisplay(nullptr);
    ASSERT_NE(keyboard, nullptr);
    const KeyCode control = XKeysymToKeycode(keyboard, XK_Control_L);
    const KeyCode pause = XKeysymToKeycode(keyboard, XK_Pause);
    const auto press = [&](KeyCode key) {
        XTestFakeKeyEvent(keyboard, key, True, CurrentTime);
        XTestFakeKeyEvent(keyboard, key, False, CurrentTime);
        XFlush(keyboard);
    };
    const std::int16_t before = desktop_->GetKeyState(VK_CANCEL);
    press(pause);  // Pause alone is no break
    XTestFakeKeyEvent(keyboard, control, True, CurrentTime);
    press(pause);
    XTestFakeKeyEvent(keyboard, control, False, CurrentTime);
    XFlush(keyboard);
    EXPECT_TRUE(WaitUntil([&] { return desktop_->GetKeyState(VK_CANCEL) != before; }));
    press(pause);
    const std::int16_t after = desktop_->GetKeyState(VK_CANCEL);
    WaitUntil([&] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(desktop_->GetKeyState(VK_CANCEL), after);
    XCloseDisplay(keyboard);
}

TEST_F(X11DesktopTest, TheMouseMovesThePointerExactlyAndItsButtonsReachTheWindowUnderIt) {
    ASSERT_TRUE(desktop_->Supports(DesktopFeature::MouseInput));
    const Hwnd h = StartRecorded("QV Mouse");
    ASSERT_NE(h, 0);
    ASSERT_TRUE(desktop_->MoveWindow(h, 100, 100, 300, 200, true));
    // The pointer goes where asked; the X server itself says so, not only our reading of it.
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const auto serverPointer = [&] {
        ::Window root = 0, child = 0;
        int x = 0, y = 0, wx = 0, wy = 0;
        unsigned int mask = 0;
        XQueryPointer(other, DefaultRootWindow(other), &root, &child, &x, &y, &wx, &wy, &mask);
        return std::pair{x, y};
    };
    const Point points[] = {{3, 5}, {1023, 767}, {640, 20}};
    for (const Point& p : points) {
        desktop_->MouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p.x, p.y);
        EXPECT_EQ(serverPointer(), std::pair(int{p.x}, int{p.y}));
        EXPECT_EQ(desktop_->GetCursorPos().x, p.x);
        EXPECT_EQ(desktop_->GetCursorPos().y, p.y);
    }
    // Off the screen: kept at its edge. A relative move goes from where the pointer is.
    desktop_->MouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, -40, 2000);
    EXPECT_EQ(serverPointer(), std::pair(0, 767));
    desktop_->MouseEvent(MOUSEEVENTF_MOVE, 30, -7);
    EXPECT_EQ(serverPointer(), std::pair(30, 760));
    XCloseDisplay(other);

    // Presses land in the window under the pointer, with X's numbers (the middle button is 2).
    Rect frame;
    ASSERT_TRUE(desktop_->GetWindowRect(h, frame));
    const std::int16_t x = static_cast<std::int16_t>(frame.left + 150);
    const std::int16_t y = static_cast<std::int16_t>(frame.bottom - 20);
    desktop_->MouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y);
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    desktop_->MouseEvent(MOUSEEVENTF_LEFTDOWN, 0, 0);
    desktop_->MouseEvent(MOUSEEVENTF_LEFTUP, 0, 0);
    desktop_->MouseEvent(MOUSEEVENTF_MIDDLEDOWN | MOUSEEVENTF_MIDDLEUP, 0, 0);
    desktop_->MouseEvent(MOUSEEVENTF_RIGHTDOWN, 0, 0);
    desktop_->MouseEvent(MOUSEEVENTF_RIGHTUP, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return Recorded().find("button QV Mouse 3" + at) != std::string::npos; }))
        << Recorded();
    const std::string record = Recorded();
    const auto left = record.find("button QV Mouse 1" + at);
    const auto middle = record.find("button QV Mouse 2" + at);
    ASSERT_NE(left, std::string::npos) << record;
    ASSERT_NE(middle, std::string::npos) << record;
    EXPECT_LT(left, middle);
    EXPECT_LT(middle, record.find("button QV Mouse 3" + at));
}

// A light as another X client sees it: the keyboard's named indicator.
bool IndicatorOn(Display* d, const char* name) {
    Bool on = False;
    EXPECT_TRUE(XkbGetNamedIndicator(d, XInternAtom(d, name, False), nullptr, &on, nullptr, nullptr)) << name;
    return on;
}

TEST_F(X11DesktopTest, TheLockKeysStatesAreTheServersLights) {
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const struct {
        std::uint8_t vk;
        const char* indicator;
    } lights[] = {{VK_CAPITAL, "Caps Lock"}, {VK_NUMLOCK, "Num Lock"}, {VK_SCROLL, "Scroll Lock"}};
    KeyboardState before;
    desktop_->GetKeyboardState(before);
    for (const auto& light : lights) {
        for (const bool on : {true, false, true}) {
            KeyboardState keys;
            desktop_->GetKeyboardState(keys);
            keys[light.vk] = on ? kKeyToggled : 0;
            keys['Q'] = kKeyDown;  // another key's byte is kept as it was set
            desktop_->SetKeyboardState(keys);
            EXPECT_EQ(IndicatorOn(other, light.indicator), on) << light.indicator;
            EXPECT_EQ((desktop_->GetKeyState(light.vk) & kKeyStateToggled) != 0, on) << light.indicator;
            EXPECT_NE(desktop_->GetKeyState('Q') & kKeyStateDown, 0);
        }
    }
    // Caps Lock is the locked modifier itself, so keys typed now come out in capitals.
    XkbStateRec state{};
    ASSERT_EQ(XkbGetState(other, XkbUseCoreKbd, &state), Success);
    EXPECT_NE(state.locked_mods & LockMask, 0);
    // A light switched on the keyboard (by another client) is what the desktop reads next.
    XkbLockModifiers(other, XkbUseCoreKbd, LockMask, 0);
    XSync(other, False);
    EXPECT_EQ(desktop_->GetKeyState(VK_CAPITAL) & kKeyStateToggled, 0);
    desktop_->SetKeyboardState(before);
    for (const auto& light : lights)
        EXPECT_EQ(IndicatorOn(other, light.indicator), (before[light.vk] & kKeyToggled) != 0);
    XCloseDisplay(other);
}

// The whole keyboard map, as another X client reads it.
std::vector<KeySym> Keymap(Display* d) {
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(d, &first, &last);
    KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(first), last - first + 1, &perKey);
    std::vector<KeySym> all(map, map + (last - first + 1) * perKey);
    XFree(map);
    return all;
}

TEST_F(X11DesktopTest, KeysTheMapLacksAreBoundForTheTypingAndGivenBackAfter) {
    ASSERT_TRUE(desktop_->Supports(DesktopFeature::KeyboardInput));
    EXPECT_FALSE(desktop_->Supports(DesktopFeature::KeystrokeTranslation));
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const std::vector<KeySym> before = Keymap(other);
    const auto bound = [&](KeySym sym) {
        const std::vector<KeySym> now = Keymap(other);  // read afresh: Xlib's own copy is not
        return std::find(now.begin(), now.end(), sym) != now.end();
    };
    ASSERT_FALSE(bound(XK_eacute));
    // An undefined ANSI code cannot be typed: nothing is bound.
    EXPECT_FALSE(desktop_->BeginKeyInput("a\xE9\x81", ""));
    EXPECT_EQ(Keymap(other), before);
    // The euro sign (by the keysym keymaps give it) and e acute get keys until the end; F24 too,
    // which the map may lack.
    ASSERT_TRUE(desktop_->BeginKeyInput("a\x80\xE9", std::string(1, static_cast<char>(VK_F24))));
    EXPECT_TRUE(bound(XK_EuroSign));
    EXPECT_TRUE(bound(XK_eacute));
    EXPECT_TRUE(bound(XK_Eacute));  // a letter keeps both cases, so Shift and Caps Lock act on it
    EXPECT_TRUE(bound(XK_F24));
    desktop_->KeyInput(VK_SHIFT, true, true);  // left held: released at the end
    desktop_->EndKeyInput();
    EXPECT_EQ(Keymap(other), before);
    char keys[32] = {};
    XQueryKeymap(other, keys);
    EXPECT_EQ(
        keys[XKeysymToKeycode(other, XK_Shift_R) / 8] & (1 << (XKeysymToKeycode(other, XK_Shift_R) % 8)), 0);
    XCloseDisplay(other);
}

// A key event seen by a keyboard hook.
struct Hooked {
    std::uint16_t vk;
    std::uint32_t keyData;
    bool operator==(const Hooked&) const = default;
};

// Presses and releases key on the X keyboard through another client.
void Tap(Display* keyboard, KeySym sym) {
    const KeyCode key = XKeysymToKeycode(keyboard, sym);
    XTestFakeKeyEvent(keyboard, key, True, CurrentTime);
    XTestFakeKeyEvent(keyboard, key, False, CurrentTime);
    XSync(keyboard, False);
}

int GrabFrom(Display* other) {
    const int result =
        XGrabKeyboard(other, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (result == GrabSuccess) XUngrabKeyboard(other, CurrentTime);
    XSync(other, False);
    return result;
}

TEST_F(X11DesktopTest, TheHookHasEveryKeyAsKeyboardMessagesNameItAndNoProgramGetsIt) {
    ASSERT_TRUE(desktop_->Supports(DesktopFeature::KeyboardHook));
    ASSERT_TRUE(desktop_->WatchBreakKey());
    ASSERT_NE(StartRecorded("QV Hooked"), 0);
    Display* keyboard = XOpenDisplay(nullptr);
    ASSERT_NE(keyboard, nullptr);
    std::vector<Hooked> seen;
    ASSERT_TRUE(desktop_->SetKeyboardHook([&](std::int16_t, std::uint16_t vk, std::uint32_t keyData) {
        seen.push_back({vk, keyData});
        return 1;
    }));
    const struct {
        KeySym sym;
        bool numLock;
        std::uint16_t vk;
        std::uint32_t scan;
        bool extended;
    } cases[] = {
        {XK_a, false, 'A', 0x1E, false},
        {XK_1, false, '1', 0x02, false},
        {XK_minus, false, 0xBD, 0x0C, false},
        {XK_Return, false, VK_RETURN, 0x1C, false},
        {XK_F1, false, VK_F1, 0x3B, false},
        {XK_Shift_L, false, VK_SHIFT, 0x2A, false},
        {XK_Shift_R, false, VK_SHIFT, 0x36, false},
        {XK_Control_R, false, VK_CONTROL, 0x1D, true},
        {XK_Right, false, VK_RIGHT, 0x4D, true},
        {XK_KP_Enter, false, VK_RETURN, 0x1C, true},
        {XK_KP_End, false, VK_END, 0x4F, false},
        {XK_KP_End, true, VK_NUMPAD0 + 1, 0x4F, false},
    };
    KeyboardState before;
    desktop_->GetKeyboardState(before);
    for (const auto& c : cases) {
        KeyboardState keys = before;
        keys[VK_NUMLOCK] = c.numLock ? kKeyToggled : 0;
        desktop_->SetKeyboardState(keys);
        seen.clear();
        Tap(keyboard, c.sym);
        ASSERT_TRUE(WaitUntil([&] { return seen.size() >= 2; })) << XKeysymToString(c.sym);
        const std::uint32_t press = 1u | c.scan << 16 | (c.extended ? 0x01000000u : 0);
        EXPECT_EQ(seen, (std::vector<Hooked>{{c.vk, press}, {c.vk, press | 0xC0000000u}}))
            << XKeysymToString(c.sym) << (c.numLock ? " with Num Lock" : "");
    }
    desktop_->SetKeyboardState(before);
    // Ctrl+Break is the run's own: it turns VK_CANCEL over and the hook never sees the Pause key.
    seen.clear();
    const std::int16_t breakBefore = desktop_->GetKeyState(VK_CANCEL);
    const KeyCode control = XKeysymToKeycode(keyboard, XK_Control_L);
    XTestFakeKeyEvent(keyboard, control, True, CurrentTime);
    Tap(keyboard, XK_Pause);
    XTestFakeKeyEvent(keyboard, control, False, CurrentTime);
    XSync(keyboard, False);
    EXPECT_TRUE(
        WaitUntil([&] { return desktop_->GetKeyState(VK_CANCEL) != breakBefore && seen.size() >= 2; }));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](const Hooked& h) { return h.vk == VK_PAUSE; }));
    EXPECT_TRUE(desktop_->RemoveKeyboardHook());
    // The window with the focus got none of the hooked keys; once the hook has gone it gets the
    // next, also with hardware input switched off: X never holds the user's input back.
    EXPECT_FALSE(desktop_->Supports(DesktopFeature::HardwareInputControl));
    EXPECT_TRUE(desktop_->EnableHardwareInput(false));
    Tap(keyboard, XK_b);
    EXPECT_TRUE(WaitUntil([&] { return Recorded().find(" 62\n") != std::string::npos; }));
    const std::string record = Recorded();
    const std::size_t firstKey = record.find("key QV Hooked ");
    EXPECT_EQ(record.find('\n', firstKey), record.find(" 62\n") + 3) << record;
    EXPECT_TRUE(desktop_->EnableHardwareInput(true));
    XCloseDisplay(keyboard);
}

TEST_F(X11DesktopTest, KeysTheHookLetsThroughAreHeldForTheNextKeyUntilItGoes) {
    Display* keyboard = XOpenDisplay(nullptr);
    ASSERT_NE(keyboard, nullptr);
    std::vector<std::int16_t> shiftAtA, controlAtA;
    ASSERT_TRUE(desktop_->SetKeyboardHook([&](std::int16_t, std::uint16_t vk, std::uint32_t keyData) {
        if (vk == VK_SHIFT) return 0;  // let through; Ctrl is swallowed
        if (vk == 'A' && (keyData & 0x80000000u) == 0) {
            shiftAtA.push_back(desktop_->GetKeyState(VK_SHIFT));
            controlAtA.push_back(desktop_->GetKeyState(VK_CONTROL));
        }
        return 1;
    }));
    const KeyCode shift = XKeysymToKeycode(keyboard, XK_Shift_L);
    const KeyCode control = XKeysymToKeycode(keyboard, XK_Control_L);
    XTestFakeKeyEvent(keyboard, shift, True, CurrentTime);
    XTestFakeKeyEvent(keyboard, control, True, CurrentTime);
    Tap(keyboard, XK_a);
    ASSERT_TRUE(WaitUntil([&] { return !shiftAtA.empty(); }));
    EXPECT_NE(shiftAtA[0] & kKeyStateDown, 0);
    EXPECT_EQ(controlAtA[0] & kKeyStateDown, 0);
    // Removed with Shift still down: its release goes elsewhere, and Shift does not stay held here.
    EXPECT_TRUE(desktop_->RemoveKeyboardHook());
    EXPECT_FALSE(desktop_->RemoveKeyboardHook());
    EXPECT_EQ(desktop_->GetKeyState(VK_SHIFT) & kKeyStateDown, 0);
    XTestFakeKeyEvent(keyboard, control, False, CurrentTime);
    XTestFakeKeyEvent(keyboard, shift, False, CurrentTime);
    XSync(keyboard, False);
    XCloseDisplay(keyboard);
}

TEST_F(X11DesktopTest, AKeyboardHeldElsewhereCannotBeHookedAndTheHookAlwaysGivesItBack) {
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const auto hook = [](std::int16_t, std::uint16_t, std::uint32_t) { return 1; };
    ASSERT_EQ(
        XGrabKeyboard(other, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync, CurrentTime),
        GrabSuccess);
    XSync(other, False);
    EXPECT_FALSE(desktop_->SetKeyboardHook(hook));
    EXPECT_FALSE(desktop_->RemoveKeyboardHook());
    XUngrabKeyboard(other, CurrentTime);
    XSync(other, False);
    ASSERT_TRUE(desktop_->SetKeyboardHook(hook));
    EXPECT_FALSE(desktop_->SetKeyboardHook(hook));  // one at a time
    EXPECT_EQ(GrabFrom(other), AlreadyGrabbed);
    EXPECT_TRUE(desktop_->RemoveKeyboardHook());
    EXPECT_EQ(GrabFrom(other), GrabSuccess);
    // A desktop destroyed with its hook installed gives the keyboard back.
    std::string error;
    auto second = std::make_unique<X11Desktop>(X11Connection::Open(nullptr, error));
    ASSERT_TRUE(second->SetKeyboardHook(hook));
    EXPECT_EQ(GrabFrom(other), AlreadyGrabbed);
    second.reset();
    EXPECT_EQ(GrabFrom(other), GrabSuccess);
    XCloseDisplay(other);
}

}  // namespace
}  // namespace qv
