// SimDesktop: posting and sending, the queue, timers and the message loop in virtual time.
#include <algorithm>
#include <array>

#include "dos/keyboard_layout.h"
#include "platform/default_window_proc.h"
#include "platform/mouse.h"
#include "platform/sim/sim_desktop.h"

namespace qv {
namespace {

struct MessageName {
    std::uint16_t msg;
    std::string_view name;
};
constexpr std::array<MessageName, 30> kMessageNames{{
    {WM_CLOSE, "WM_CLOSE"},
    {WM_QUIT, "WM_QUIT"},
    {WM_KEYDOWN, "WM_KEYDOWN"},
    {WM_KEYUP, "WM_KEYUP"},
    {WM_CHAR, "WM_CHAR"},
    {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
    {WM_SYSKEYUP, "WM_SYSKEYUP"},
    {WM_SYSCHAR, "WM_SYSCHAR"},
    {WM_COMMAND, "WM_COMMAND"},
    {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
    {WM_TIMER, "WM_TIMER"},
    {WM_MDIACTIVATE, "WM_MDIACTIVATE"},
    {WM_MDIRESTORE, "WM_MDIRESTORE"},
    {WM_MDIMAXIMIZE, "WM_MDIMAXIMIZE"},
    {WM_MDITILE, "WM_MDITILE"},
    {WM_MDICASCADE, "WM_MDICASCADE"},
    {WM_MDIICONARRANGE, "WM_MDIICONARRANGE"},
    {WM_MDIGETACTIVE, "WM_MDIGETACTIVE"},
    {WM_SETTEXT, "WM_SETTEXT"},
    {WM_GETTEXT, "WM_GETTEXT"},
    {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
    {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
    {WM_LBUTTONUP, "WM_LBUTTONUP"},
    {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
    {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
    {WM_RBUTTONUP, "WM_RBUTTONUP"},
    {WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK"},
    {WM_MBUTTONDOWN, "WM_MBUTTONDOWN"},
    {WM_MBUTTONUP, "WM_MBUTTONUP"},
    {WM_MBUTTONDBLCLK, "WM_MBUTTONDBLCLK"},
}};

}  // namespace

void SimDesktop::RecordMessage(std::string_view event, Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                               std::uint32_t lParam) {
    // This program's own windows are its business; what reaches others (or nobody) is visible.
    if (hwnd != 0 && IsProgramOwn(hwnd)) return;
    TranscriptLine line = Line(event);
    line.Handle("hwnd", hwnd);
    auto it = std::find_if(kMessageNames.begin(), kMessageNames.end(),
                           [&](const MessageName& n) { return n.msg == msg; });
    if (it != kMessageNames.end())
        line.Word("msg", it->name);
    else
        line.Hex("msg", msg);
    Record(line.Hex("wparam", wParam).Hex("lparam", lParam, 8));
}

std::uint32_t SimDesktop::CallProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) {
    SimWindow* w = Find(hwnd);
    if (w == nullptr) return 0;
    if (!w->proc) return SystemClassProc(hwnd, msg, wParam, lParam);
    const WindowProc proc = w->proc;  // the window may be destroyed while its procedure runs
    return proc(hwnd, msg, wParam, lParam);
}

bool SimDesktop::PostMessage(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) {
    if (hwnd != 0 && !Find(hwnd)) return false;
    RecordMessage("post", hwnd, msg, wParam, lParam);
    const Message m{hwnd, msg, wParam, lParam, GetTickCount()};
    if (hwnd == 0 || IsProgramOwn(hwnd))
        queue_.PostToProgram(m);
    else
        queue_.PostToOthers(m);
    return true;
}

std::uint32_t SimDesktop::SendMessage(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                      std::uint32_t lParam) {
    if (!Find(hwnd)) return 0;
    RecordMessage("send", hwnd, msg, wParam, lParam);
    return CallProc(hwnd, msg, wParam, lParam);
}

// Alt+F4 asks the window's top-level window to close, through its own procedure.
void SimDesktop::CloseOnAltF4(Hwnd hwnd, std::uint16_t vk, std::uint32_t lParam) {
    constexpr std::uint32_t kAltContext = 0x20000000;
    if (vk != VK_F1 + 3 || (lParam & kAltContext) == 0) return;
    const Hwnd top = TopLevelOf(hwnd);
    if (top != 0) SendMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
}

std::uint32_t SimDesktop::DefaultWindowProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                            std::uint32_t lParam) {
    if (msg == WM_SYSKEYDOWN) {
        CloseOnAltF4(hwnd, wParam, lParam);
        return 0;
    }
    return StandardWindowProc(*this, hwnd, msg, wParam,
                              [this](Hwnd w, std::uint16_t m) { CallProc(w, m, 0, 0); });
}

void SimDesktop::TranslateKey(const Message& m) {
    // As the programs' own message loops do: a key press that types a character is followed by
    // that character (WM_SYSCHAR with Alt), under the keyboard state as it is now.
    if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN) return;
    char typed[2] = {};
    const int n =
        ToAscii(m.wParam, static_cast<std::uint16_t>((m.lParam >> 16) & 0xFF), input_.keys.data(), typed);
    const std::uint16_t charMsg = m.message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    for (int i = 0; i < n; ++i) CallProc(m.hwnd, charMsg, static_cast<std::uint8_t>(typed[i]), m.lParam);
}

bool SimDesktop::DispatchOtherPrograms() {
    // Only what is queued now: a program that posts to itself gets its turn at the next step.
    bool any = false;
    for (std::size_t n = queue_.OthersPosted(); n > 0 && queue_.OthersHavePosted(); --n) {
        const Message m = queue_.TakeForOthers();
        CallProc(m.hwnd, m.message, m.wParam, m.lParam);
        TranslateKey(m);
        any = true;
    }
    return any;
}

void SimDesktop::OthersAct() {
    const bool events = ApplyDueEvents();
    const bool key = DeliverKeyEvent();
    const bool programs = DispatchOtherPrograms();
    if (events || key || programs) scenario_.CountAction();
}

void SimDesktop::YieldStep() {
    clock_.Advance(kYieldStepMs);
    if (takeOutsideBreaks_) takeOutsideBreaks_();
    RunOthers();
    CheckAwaitedLook();
    CheckTimeLimit();
}

// PeekForKeyState is this step without the look: a look that removes nothing must stay free
// of effects.
bool SimDesktop::PeekMessage(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last,
                             std::uint16_t flags) {
    YieldStep();
    return queue_.Take(out, hwnd, first, last, (flags & PM_REMOVE) != 0);
}

void SimDesktop::DispatchMessage(const Message& msg) {
    if (msg.message == WM_TIMER) {
        // A copy keeps the callback alive when it kills its own timer.
        if (const std::shared_ptr<TimerProc> callback = queue_.CallbackOf(msg.hwnd, msg.wParam)) {
            (*callback)(msg.hwnd, msg.wParam);
            return;
        }
    }
    if (msg.hwnd != 0) CallProc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

bool SimDesktop::TakeTickAtOnce(Hwnd hwnd, std::uint16_t id) {
    // What the loop's next turn would find, in its order: the others with nothing to do, no look
    // awaited, the time limit not reached, and then this timer's tick, still with the callback
    // being dispatched.
    if (loopTickCallback_ == nullptr || OthersHaveWork() || scenario_.Awaiting()) return false;
    if (scenario_.PastTimeLimit(clock_.Elapsed())) return false;
    if (!queue_.TakeTickIfNext(hwnd, id, loopTickCallback_)) return false;
    scenario_.BeginLook();
    return true;
}

void SimDesktop::PostQuitMessage(int exitCode) {
    queue_.PostQuit(exitCode);
}

std::optional<std::uint64_t> SimDesktop::NextWakeUp() const {
    std::optional<std::uint64_t> next;
    auto consider = [&](std::uint64_t t) {
        if (!next || t < *next) next = t;
    };
    if (const std::optional<std::uint64_t> timer = queue_.NextTimerDue()) consider(*timer);
    if (const std::optional<std::uint64_t> event = scenario_.NextEventAt()) consider(*event);
    if (input_.hardwareInput && (!input_.keyEvents.empty() || (input_.hook && user_.HasKeys())))
        consider(clock_.Elapsed() + kYieldStepMs);
    return next;
}

std::optional<int> SimDesktop::RunMessageLoop() {
    try {
        RunLoopTurns();
    } catch (const SimHaltSignal&) {
        return std::nullopt;
    }
    return queue_.QuitCode();
}

void SimDesktop::RunLoopTurns() {
    loopTickCallback_ = nullptr;  // a halt may have left the last dispatch unfinished
    for (;;) {
        RunOthers();
        CheckAwaitedLook();
        CheckTimeLimit();
        Message m;
        if (queue_.Take(m, 0, 0, 0, true)) {
            if (m.message == WM_QUIT) return;
            scenario_.BeginLook();  // the program's turn, and with it any look, begins here
            loopTickCallback_ = queue_.TickCallback(m);
            DispatchMessage(m);
            loopTickCallback_ = nullptr;
            continue;
        }
        const std::optional<std::uint64_t> wake = NextWakeUp();
        if (!wake)
            HaltRun(SimHaltReason::Stalled,
                    "the message loop can never receive anything again: no timer, no scenario event, no key");
        // The clock never jumps past the limit, so a run ends at its limit exactly.
        const std::optional<std::uint64_t>& limit = scenario_.TimeLimit();
        clock_.AdvanceTo(limit ? std::min(*wake, *limit) : *wake);
    }
}

std::uint16_t SimDesktop::SetTimer(Hwnd hwnd, std::uint16_t id, std::uint32_t periodMs, TimerProc callback) {
    if (hwnd != 0 && !Find(hwnd)) return 0;
    return queue_.SetTimer(hwnd, id, periodMs, std::move(callback));
}

bool SimDesktop::KillTimer(Hwnd hwnd, std::uint16_t id) {
    return queue_.KillTimer(hwnd, id);
}

}  // namespace qv
