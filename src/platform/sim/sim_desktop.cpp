// SimDesktop: construction from a scenario, and what the simulation declares it can do.
#include "platform/sim/sim_desktop.h"

#include <algorithm>

#include "platform/clipboard.h"

namespace qv {

SimDesktop::SimDesktop(const Scenario& scenario, std::ostream* transcript) : user_(scenario) {
    LendKeyboardState(&input_.keys);
    SetUpScenario(scenario);  // the starting scene is not an event: nothing is written for it
    transcript_.SetStream(transcript);
}

SimDesktop::~SimDesktop() = default;

bool SimDesktop::Supports(DesktopFeature feature) const {
    switch (feature) {
        case DesktopFeature::OtherProgramsWindows:
        case DesktopFeature::ChildWindows:
        case DesktopFeature::Menus:
        case DesktopFeature::KeyboardHook:
        case DesktopFeature::HardwareInputControl:
        case DesktopFeature::KeystrokeTranslation:
        case DesktopFeature::MouseInput:
            return true;
        // Keystrokes are posted to the window they are for, as on Windows.
        case DesktopFeature::KeyboardInput:
            return false;
    }
    return false;
}

void SimDesktop::SetUpScenario(const Scenario& s) {
    clock_.SetStart(s.start, s.uptimeMs);
    screenWidth_ = s.screenWidth;
    screenHeight_ = s.screenHeight;
    version_ = s.version;
    winFlags_ = s.winFlags;
    multimedia_ = s.multimedia;
    systemService_ = s.systemService;
    programs_ = s.programs;
    scenario_.SetEvents(s.events);
    input_.cursor = s.cursor.value_or(
        Point{static_cast<std::int16_t>(screenWidth_ / 2), static_cast<std::int16_t>(screenHeight_ / 2)});
    input_.cursor.x = static_cast<std::int16_t>(std::min<int>(input_.cursor.x, screenWidth_ - 1));
    input_.cursor.y = static_cast<std::int16_t>(std::min<int>(input_.cursor.y, screenHeight_ - 1));
    input_.keys[VK_CAPITAL] = s.capsLock ? kKeyToggled : 0;
    input_.keys[VK_NUMLOCK] = s.numLock ? kKeyToggled : 0;
    input_.keys[VK_SCROLL] = s.scrollLock ? kKeyToggled : 0;
    if (s.clipboardText) clipboard_.formats.push_back({CF_TEXT, *s.clipboardText});

    for (const ScenarioWindow& w : s.windows) CreateProgramWindow(w, 0, {});
    // The scenario lists windows topmost first, and children in their order.
    std::vector<Hwnd> order;
    for (const ScenarioWindow& w : s.windows)
        if (w.parent.empty()) order.push_back(WindowNamed(w.name));
    tree_.zOrder = order;
    for (auto& [h, w] : tree_.windows) std::reverse(w.children.begin(), w.children.end());

    if (!s.activeWindow.empty())
        Activate(WindowNamed(s.activeWindow));
    else
        ActivateAnother(0);
    if (!s.focusWindow.empty()) SetFocus(WindowNamed(s.focusWindow));
}

}  // namespace qv
