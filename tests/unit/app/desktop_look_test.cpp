// The desktop-neutral looks at a desktop: the listing, its JSON, the title prefixes a recording
// names windows by, and a captured scenario that gives the simulated desktop back as it was.
#include <gtest/gtest.h>

#include "app/scenario_capture.h"
#include "app/window_report.h"
#include "platform/sim/scenario_parser.h"
#include "platform/sim/sim_desktop.h"
#include "platform/window_listing.h"

namespace qv {
namespace {

Scenario Parsed(std::string_view text) {
    ScenarioResult r = ParseScenario(text);
    if (auto* e = std::get_if<ScenarioError>(&r)) ADD_FAILURE() << e->Describe() << "\n" << text;
    return std::holds_alternative<Scenario>(r) ? std::get<Scenario>(r) : Scenario{};
}

// Titles a scenario must escape, every state, an owned window (which the desktop keeps above its
// owner, listed first), the active window not the topmost one.
constexpr std::string_view kDesktop =
    "screen 800 600\n"
    "window main class=\"Main\" title=\"Main\" rect=0,0,640,480\n"
    "window dlg class=\"#32770\" title=\"Save \\\"A\\\\B\\\" as\\xE9\" rect=100,100,300,200 owner=main\n"
    "window icon class=\"Icon\" title=\"Iconic\" rect=10,10,110,110 state=minimized\n"
    "window big class=\"Big\" title=\"Big\" rect=20,20,220,220 state=maximized\n"
    "window gone title=\"Hidden one\" rect=5,5,50,50 hidden\n"
    "active main\n";

// What a listing says, handles aside (each desktop numbers its own).
struct Seen {
    std::string title, className;
    Rect rect;
    ListedState state;
    bool active;
    int ownerIndex;  // -1: none
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> SeenOn(const Desktop& desktop) {
    const std::vector<ListedWindow> windows = ListTopLevelWindows(desktop);
    std::vector<Seen> seen;
    for (const ListedWindow& w : windows) {
        int owner = -1;
        for (std::size_t i = 0; i < windows.size(); ++i)
            if (windows[i].handle == w.owner) owner = static_cast<int>(i);
        seen.push_back({w.title.str(), w.className.str(), w.rect, w.state, w.active, owner});
    }
    return seen;
}

TEST(DesktopLook, ACapturedScenarioGivesTheSameDesktopBack) {
    SimDesktop before(Parsed(kDesktop));
    const std::vector<Seen> seen = SeenOn(before);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].title, "Save \"A\\B\" as\xE9");
    EXPECT_EQ(seen[0].ownerIndex, 1);
    EXPECT_TRUE(seen[1].active);
    EXPECT_EQ(seen[2].state, ListedState::Minimized);
    EXPECT_EQ(seen[3].state, ListedState::Maximized);
    EXPECT_EQ(seen[4].state, ListedState::Hidden);

    const std::string captured = CapturedScenario(ListTopLevelWindows(before), 800, 600, "simulated");
    SimDesktop after(Parsed(captured));
    EXPECT_EQ(SeenOn(after), seen) << captured;
    EXPECT_EQ(after.GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(after.GetSystemMetrics(SM_CYSCREEN), 600);
}

TEST(DesktopLook, JsonEscapesTitlesAndConvertsThemToUtf8) {
    SimDesktop desktop(
        Parsed("window a class=\"C\\\"\" title=\"q\\\" b\\\\ t\\t nl\\n x\\x01 e\\xE9 euro\\x80\"\n"));
    const std::string json = WindowsJson(ListTopLevelWindows(desktop));
    EXPECT_NE(json.find(R"("title": "q\" b\\ t\t nl\n x\u0001 e)"
                        "\xC3\xA9 euro\xE2\x82\xAC\""),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("class": "C\"")"), std::string::npos) << json;
    EXPECT_NE(
        json.find(
            R"("pid": null, "x": 40, "y": 40, "width": 400, "height": 300, "state": "normal", "active": true})"),
        std::string::npos)
        << json;
    EXPECT_EQ(WindowsJson({}), "[]\n");
    // The lines for a person quote as scripts do, control characters shown as '?'.
    EXPECT_EQ(WindowsText(ListTopLevelWindows(desktop)).substr(0, 33),
              "0x0100 \"q\"\" b\\ t? nl? x? e\xC3\xA9 euro");
}

TEST(DesktopLook, TitlePrefixesAreUniqueAndEndAWord) {
    struct Row {
        std::vector<std::string> titles;
        std::size_t which;
        std::string prefix;
    };
    const Row rows[] = {
        {{"rec target", "Other"}, 0, "rec"},
        {{"xterm one", "xterm two"}, 1, "xterm two"},
        {{"Editor - A", "editor - B"}, 0, "Editor - A"},  // case is ignored, as lookups ignore it
        {{"abc", "abcdef"}, 0, "abc"},                    // every start begins the other: the whole title
        {{"Notepad - (Untitled)", "Calc"}, 0, "Notepad"},
        {{std::string(70, 'a'), "b"}, 0, std::string(63, 'a')},
    };
    for (const Row& row : rows) {
        std::vector<ListedWindow> windows;
        for (std::size_t i = 0; i < row.titles.size(); ++i) {
            ListedWindow w;
            w.handle = static_cast<Hwnd>(i + 1);
            w.title.assign(row.titles[i]);
            windows.push_back(w);
        }
        EXPECT_EQ(UniqueTitlePrefix(windows, windows[row.which], 63), row.prefix) << row.titles[row.which];
    }
}

}  // namespace
}  // namespace qv
