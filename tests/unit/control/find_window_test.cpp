// Window lookup by the beginning of a title: case, Z order, hidden windows and the 63-character rule.
#include "values/find_window.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/desktop.h"
#include "support/sim_context.h"

namespace qv {
namespace {

const std::string k63(63, 'L');

// The handle of the top-level window whose whole title is title.
Hwnd WindowTitled(test::SimContext& sc, const std::string& title) {
    Desktop& d = *sc.desktop;
    Text t;
    for (Hwnd w = d.GetWindow(sc->run.mainWindow, GW_HWNDFIRST); w != 0; w = d.GetWindow(w, GW_HWNDNEXT)) {
        d.GetWindowText(w, t);
        if (t.view() == title) return w;
    }
    ADD_FAILURE() << "no window " << title;
    return 0;
}

TEST(FindWindowByTitle, MatchesTheTopmostTitleThatBeginsWithTheText) {
    test::SimContext sc(
        "window notes title=\"NOTES\"\n"
        "window pad title=\"Notepad - A.TXT\"\n"
        "window note title=\"Note\"\n"
        "window secret title=\"Secret\" hidden\n"
        "window long title=\"" +
        k63 + "X\"\n");
    const Hwnd notes = WindowTitled(sc, "NOTES"), pad = WindowTitled(sc, "Notepad - A.TXT"),
               secret = WindowTitled(sc, "Secret"), longer = WindowTitled(sc, k63 + "X");
    const Hwnd topmost = sc.desktop->GetWindow(sc->run.mainWindow, GW_HWNDFIRST);
    struct Case {
        std::string text;
        Hwnd found;
    } cases[] = {
        {"note", notes}, {"NOTEPAD", pad}, {"Notepad - A.TXT and more", 0},
        {"sec", secret}, {k63, longer},    {k63 + "X", 0},
        {"", topmost},   {"Nothing", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FindWindowByTitle(*sc, c.text), c.found) << '"' << c.text << '"';
    sc.desktop->DestroyWindow(notes);
    EXPECT_EQ(FindWindowByTitle(*sc, "note"), pad);
}

// The next window is taken before other programs run, so a window that closes meanwhile does
// not cut the walk short. Each look at the queue lets 1 ms pass: the editor's window is passed
// at 1 ms, "Top" at 2 ms, when it closes.
TEST(FindWindowByTitle, GoesOnWhenTheWindowJustPassedCloses) {
    test::SimContext sc(
        "window top title=\"Top\"\n"
        "window target title=\"Target\"\n"
        "at 2 close top\n");
    const Hwnd top = WindowTitled(sc, "Top"), target = WindowTitled(sc, "Target");
    EXPECT_EQ(FindWindowByTitle(*sc, "Target"), target);
    EXPECT_FALSE(sc.desktop->IsWindow(top));  // it did close during the search
}

}  // namespace
}  // namespace qv
