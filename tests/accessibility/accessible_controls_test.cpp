// The X11 desktop's handles for another program's controls and menus, read through the
// accessibility bus (run under dbus-run-session and tests/x11/x11_session.sh) against the GTK 3
// test program: the focused control and its relatives as windows, the menu bar's positions and
// states, each handle naming one object for the run, and every handle failing as a closed window
// once its program has ended.
#include <gtest/gtest.h>

#include <QApplication>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/x11_desktop.h"
#include "x11/desktop_waits.h"

extern char** environ;

namespace qv {
namespace {

constexpr char kTitle[] = "QV GTK Handles";

class QtOnX11 : public ::testing::Environment {
  public:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under tests/x11/x11_session.sh";
        ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr) << "run under dbus-run-session";
        qputenv("QT_QPA_PLATFORM", "xcb");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[24] = "qv_accessibility_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtOnX11);

class AccessibleControls : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        auto x = X11Connection::Open(nullptr, error);
        ASSERT_TRUE(x) << error;
        desktop_ = std::make_unique<X11Desktop>(std::move(x));
        report_ = ::testing::TempDir() + "qv_gtk_handles_" + std::to_string(getpid()) + ".txt";
        std::remove(report_.c_str());
        std::string program = QV_GTK_CONTROLS, title = kTitle;
        char* argv[] = {program.data(), title.data(), report_.data(), nullptr};
        ASSERT_EQ(posix_spawn(&pid_, argv[0], nullptr, nullptr, argv, environ), 0);
        // Ready once its window is active and the bus names its entry focused.
        ASSERT_TRUE(WaitUntil([&] {
            return (window_ = FindTopLevel(*desktop_, kTitle)) != 0 && desktop_->GetActiveWindow() == window_;
        }));
        ASSERT_TRUE(WaitUntil([&] { return desktop_->GetFocusedControl() != window_; }));
    }
    void TearDown() override { EndProgram(); }

    void EndProgram() {
        if (pid_ == 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    template <class F>
    bool WaitUntil(F done) {
        return WaitOnDesktop(*desktop_, done, std::chrono::seconds(20));
    }

    std::string TextOf(Hwnd w) {
        Text t;
        desktop_->GetWindowText(w, t, Text::kCapacity);
        return std::string(t.view());
    }

    std::string Report() {
        std::ifstream in(report_);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    std::unique_ptr<X11Desktop> desktop_;
    std::string report_;
    pid_t pid_ = 0;
    Hwnd window_ = 0;
};

TEST_F(AccessibleControls, TheFocusedControlAndItsSiblingsAreWindows) {
    const Hwnd entry = desktop_->GetFocusedControl();
    EXPECT_TRUE(Accessibility::IsControlHandle(entry));
    EXPECT_TRUE(desktop_->IsWindow(entry));
    EXPECT_EQ(desktop_->GetFocusedControl(), entry) << "one object, one handle";
    // GetFocus itself stays on the window: only a command that wants the control asks the bus.
    EXPECT_EQ(desktop_->GetFocus(), window_);
    EXPECT_EQ(TextOf(entry), "Hello from GTK");
    EXPECT_EQ(desktop_->GetWindowTextLength(entry), 14u);
    Text role;
    desktop_->GetClassName(entry, role, Text::kCapacity);
    EXPECT_EQ(role.view(), "text");
    // The entry sits in a box straight inside the window.
    const Hwnd box = desktop_->GetParent(entry);
    EXPECT_TRUE(Accessibility::IsControlHandle(box));
    EXPECT_EQ(desktop_->GetParent(box), window_);
    EXPECT_EQ(desktop_->GetWindow(entry, GW_CHILD), 0);
    EXPECT_EQ(desktop_->GetWindow(entry, GW_OWNER), 0);

    std::vector<std::string> siblings;
    for (Hwnd w = desktop_->GetWindow(entry, GW_HWNDFIRST); w != 0; w = desktop_->GetWindow(w, GW_HWNDNEXT))
        siblings.push_back(TextOf(w));
    EXPECT_EQ(siblings, (std::vector<std::string>{"", "Hello from GTK", "OK", "Cancel"}));
    const Hwnd cancel = desktop_->GetWindow(entry, GW_HWNDLAST);
    EXPECT_EQ(TextOf(cancel), "Cancel");
    EXPECT_EQ(desktop_->GetWindow(desktop_->GetWindow(cancel, GW_HWNDPREV), GW_HWNDNEXT), cancel);
    EXPECT_EQ(desktop_->GetWindow(desktop_->GetWindow(entry, GW_HWNDFIRST), GW_HWNDPREV), 0);

    // The focus moves through the program itself, and the next look sees it there.
    EXPECT_EQ(desktop_->SetFocus(cancel), window_);
    EXPECT_TRUE(WaitUntil([&] { return Report().find("focus Cancel\n") != std::string::npos; }));
    EXPECT_EQ(desktop_->GetFocusedControl(), cancel);
}

TEST_F(AccessibleControls, TheMenuBarIsReadByPositions) {
    const Hmenu bar = desktop_->GetMenu(window_);
    ASSERT_NE(bar, 0);
    EXPECT_EQ(desktop_->GetMenu(window_), bar);
    EXPECT_EQ(desktop_->GetMenuItemCount(bar), 2);
    const Hmenu file = desktop_->GetSubMenu(bar, 0);
    ASSERT_NE(file, 0);
    EXPECT_EQ(desktop_->GetSubMenu(bar, 2), 0);
    EXPECT_EQ(desktop_->GetMenuItemCount(file), 5);
    struct Row {
        int pos;
        std::uint16_t state;
        bool command;  // an item with a command id of its own
    };
    for (const Row& row : {Row{0, 0, true}, Row{2, MF_SEPARATOR, false}, Row{3, MF_POPUP, false},
                           Row{4, 0, true}, Row{5, kNoMenuItem, false}}) {
        SCOPED_TRACE(row.pos);
        EXPECT_EQ(desktop_->GetMenuState(file, row.pos), row.state);
        const std::uint16_t id = desktop_->GetMenuItemID(file, row.pos);
        if (row.command) {
            EXPECT_NE(id, 0);
            EXPECT_NE(id, 0xFFFF);
            EXPECT_EQ(desktop_->GetMenuItemID(file, row.pos), id) << "one item, one id";
        } else {
            EXPECT_EQ(id, row.state == MF_SEPARATOR ? 0 : 0xFFFF);
        }
    }
    EXPECT_EQ(desktop_->GetSubMenu(file, 0), 0) << "an item opens no pop-up";
    const Hmenu recent = desktop_->GetSubMenu(file, 3);
    EXPECT_EQ(desktop_->GetMenuItemCount(recent), 1);
    // An id chooses only for its own window.
    const std::uint16_t save = desktop_->GetMenuItemID(file, 4);
    desktop_->SendMessage(window_, WM_COMMAND, save, 0);
    EXPECT_TRUE(WaitUntil([&] { return Report().find("activated Save\n") != std::string::npos; }));
}

TEST_F(AccessibleControls, HandlesFailAsClosedWindowsOnceTheirProgramHasEnded) {
    const Hwnd entry = desktop_->GetFocusedControl();
    const Hwnd ok = desktop_->GetWindow(entry, GW_HWNDNEXT);
    const Hmenu file = desktop_->GetSubMenu(desktop_->GetMenu(window_), 0);
    ASSERT_TRUE(desktop_->IsWindow(ok));
    ASSERT_EQ(desktop_->GetMenuItemCount(file), 5);
    EndProgram();
    EXPECT_TRUE(WaitUntil([&] { return !desktop_->IsWindow(window_); }));
    for (Hwnd h : {entry, ok}) {
        SCOPED_TRACE(h);
        EXPECT_FALSE(desktop_->IsWindow(h));
        EXPECT_EQ(TextOf(h), "");
        EXPECT_EQ(desktop_->GetWindow(h, GW_HWNDFIRST), 0);
        EXPECT_EQ(desktop_->GetParent(h), 0);
    }
    EXPECT_EQ(desktop_->GetMenuItemCount(file), -1);
    EXPECT_EQ(desktop_->GetMenuItemID(file, 0), 0xFFFF);
}

}  // namespace
}  // namespace qv
