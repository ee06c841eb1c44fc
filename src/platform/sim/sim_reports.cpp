// The simulated MDI program: a frame titled "Reports" whose "MDIClient" child holds the documents
// Report1, Report2 and Report3 (Report1 active), with File and Window menus. The client itself
// answers the MDI messages (sim_desktop_mdi.cpp); the frame only turns its menu into them.
#include "platform/sim/sim_programs.h"

namespace qv {
namespace {

constexpr std::uint16_t kClientId = 0xCAC;  // the MDI client's control id
constexpr Rect kFrameRect{20, 20, 620, 440};
constexpr Rect kClientRect{24, 62, 616, 436};
constexpr int kDocumentCount = 3;
constexpr int kDocumentStep = 24;  // cascaded at the start
constexpr int kDocumentWidth = 360;
constexpr int kDocumentHeight = 240;
constexpr Rect kClientInset{4, 42, 4, 4};  // from the frame's edges: its frame, caption and menu bar

std::uint32_t ReportsProc(SimDesktop& d, Hwnd frame, std::uint16_t msg, std::uint16_t wParam,
                          std::uint32_t lParam) {
    const Hwnd client = d.GetWindow(frame, GW_CHILD);
    switch (msg) {
        case WM_SETFOCUS: {
            const Hwnd active = static_cast<Hwnd>(d.SendMessage(client, WM_MDIGETACTIVE, 0, 0) & 0xFFFF);
            if (active != 0) d.SetFocus(active);
            return 0;
        }
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) FitChild(d, frame, client, kClientInset);
            return 0;
        case WM_COMMAND:
            switch (wParam) {
                case kReportsExit:
                    d.DefaultWindowProc(frame, WM_CLOSE, 0, 0);
                    break;
                case kReportsTile:
                    d.SendMessage(client, WM_MDITILE, 0, 0);
                    break;
                case kReportsCascade:
                    d.SendMessage(client, WM_MDICASCADE, 0, 0);
                    break;
                case kReportsArrange:
                    d.SendMessage(client, WM_MDIICONARRANGE, 0, 0);
                    break;
                default:
                    break;
            }
            return 0;
        default:
            return d.DefaultWindowProc(frame, msg, wParam, lParam);
    }
}

}  // namespace

Hwnd StartReports(SimDesktop& d) {
    ScenarioWindow frame = WindowSpec("ReportFrame", "Reports", kFrameRect);
    frame.hidden = true;
    frame.menu = {Popup("&File", {MenuItem(kReportsExit, "E&xit")}),
                  Popup("&Window", {MenuItem(kReportsTile, "&Tile"), MenuItem(kReportsCascade, "&Cascade"),
                                    MenuItem(kReportsArrange, "&Arrange Icons")})};
    const Hwnd h = CreateProgramFrame(d, frame, ReportsProc);
    if (h == 0) return 0;
    const Hwnd c = CreateProgramChild(d, h, WindowSpec("MDIClient", "", kClientRect, kClientId), nullptr);
    // Created last to first, so Report1 ends on top: the active document.
    Hwnd first = 0;
    for (int i = kDocumentCount; i >= 1; --i) {
        const int offset = (i - 1) * kDocumentStep;
        const Rect r{static_cast<std::int16_t>(kClientRect.left + offset),
                     static_cast<std::int16_t>(kClientRect.top + offset),
                     static_cast<std::int16_t>(kClientRect.left + offset + kDocumentWidth),
                     static_cast<std::int16_t>(kClientRect.top + offset + kDocumentHeight)};
        first = CreateProgramChild(d, c, WindowSpec("ReportDoc", "Report" + std::to_string(i), r), nullptr);
    }
    d.SetFocusChild(h, first);
    return h;
}

}  // namespace qv
