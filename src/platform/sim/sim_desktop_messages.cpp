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
    {WM_CLOSE, "WM_CLOSE"},           {WM_QUIT, "WM_QUIT"},           {WM_KEYDOWN, "WM_KEYDOWN"},
    {WM_KEYUP, "WM_KEYUP"},           {WM_CHAR, "WM_CHAR"},           {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
    {WM_SYSKEYUP, "WM_SYSKEYUP"},     {WM_SYSCHAR, "WM_SYSCHAR"},     {WM_COMMAND, "WM_COMMAND"},
    {WM_SYSCOMMAND, "WM_SYSCOMMAND"}, {WM_TIMER, "WM_TIMER"},         {WM_MDIACTIVATE, "WM_MDIACTIVATE"},
    {WM_MDIRESTORE, "WM_MDIRESTORE"}, {WM_MDIMAXIMIZE, "WM_MDIMAXIMIZE"}, {WM_MDITILE, "WM_MDITILE"},
    {WM_MDICASCADE, "WM_MDICASCADE"}, {WM_MDIICONARRANGE, "WM_MDIICONARRANGE"},
    {WM_MDIGETACTIVE, "WM_MDIGETACTIVE"}, {WM_SETTEXT, "WM_SETTEXT"}, {WM_GETTEXT, "WM_GETTEXT"},
    {WM_MOUSEMOVE, "WM_MOUSEMOVE"},   {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"},
    {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"}, {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"}, {WM_RBUTTONUP, "WM_RBUTTONUP"},
    {WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK"}, {WM_MBUTTONDOWN, "WM_MBUTTONDOWN"}, {WM_MBUTTONUP, "WM_MBUTTONUP"},
    {WM_MBUTTONDBLCLK, "WM_MBUTTONDBLCLK"},
}};

bool InRange(std::uint16_t msg, std::uint16_t first, std::uint16_t last) {
    return (first == 0 && last == 0) || (msg >= first && msg <= last);
}

}  // namespace

void SimDesktop::RecordMessage(std::string_view event, Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                               std::uint32_t lParam) {
    // This program's own windows are its business; what reaches others (or nobody) is visible.
    if (hwnd != 0 && IsProgramOwn(hwnd)) return;
    TranscriptLine line = Line(event);
    line.Handle("hwnd", hwnd);
    auto it = std::find_if(kMessageNames.begin(), kMessageNames.end(), [&](const MessageName& n) { return n.msg == msg; });
    if (it != kMessageNames.end()) line.Word("msg", it->name);
    else line.Hex("msg", msg);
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
    if (hwnd == 0 || IsProgramOwn(hwnd)) queue_.push_back(m);
    else otherQueue_.push_back(m);
    return true;
}

std::uint32_t SimDesktop::SendMessage(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) {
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
    return StandardWindowProc(*this, hwnd, msg, wParam, [this](Hwnd w, std::uint16_t m) { CallProc(w, m, 0, 0); });
}

void SimDesktop::TranslateKey(const Message& m) {
    // As the programs' own message loops do: a key press that types a character is followed by
    // that character (WM_SYSCHAR with Alt), under the keyboard state as it is now.
    if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN) return;
    char typed[2] = {};
    const int n = ToAscii(m.wParam, static_cast<std::uint16_t>((m.lParam >> 16) & 0xFF), keys_.data(), typed);
    const std::uint16_t charMsg = m.message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    for (int i = 0; i < n; ++i)
        CallProc(m.hwnd, charMsg, static_cast<std::uint8_t>(typed[i]), m.lParam);
}

bool SimDesktop::DispatchOtherPrograms() {
    // Only what is queued now: a program that posts to itself gets its turn at the next step.
    bool any = false;
    for (std::size_t n = otherQueue_.size(); n > 0 && !otherQueue_.empty(); --n) {
        const Message m = otherQueue_.front();
        otherQueue_.pop_front();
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
    if (events || key || programs) ++othersActed_;
}

void SimDesktop::YieldStep() {
    clock_.Advance(kYieldStepMs);
    if (takeOutsideBreaks_) takeOutsideBreaks_();
    RunOthers();
    CheckAwaitedLook();
    CheckTimeLimit();
}

SimDesktop::SimTimer* SimDesktop::FindTimer(Hwnd hwnd, std::uint16_t id) {
    // A plain walk: there are a timer or two, and a tick is dispatched for every line.
    for (SimTimer& t : timers_)
        if (t.hwnd == hwnd && t.id == id) return &t;
    return nullptr;
}

SimDesktop::SimTimer* SimDesktop::DueTimer(Hwnd hwnd) {
    const std::uint64_t now = clock_.Elapsed();
    SimTimer* best = nullptr;
    for (SimTimer& t : timers_) {
        if (t.due > now || (hwnd != 0 && t.hwnd != hwnd)) continue;
        if (best == nullptr || t.due < best->due || (t.due == best->due && t.order < best->order)) best = &t;
    }
    return best;
}

bool SimDesktop::TakeMessage(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last, bool remove) {
    // Posted messages first, then the quit message, then a due timer, as Windows orders them.
    // At most steps nothing is posted and no quit is pending, and only the timers are looked at.
    if (!queue_.empty() || quitPosted_) return TakeQueued(out, hwnd, first, last, remove);
    return TakeTimerTick(out, hwnd, first, last, remove);
}

bool SimDesktop::TakeQueued(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last, bool remove) {
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if ((hwnd != 0 && it->hwnd != hwnd) || !InRange(it->message, first, last)) continue;
        out = *it;
        if (remove) queue_.erase(it);
        return true;
    }
    if (quitPosted_ && InRange(WM_QUIT, first, last)) {
        out = Message{0, WM_QUIT, static_cast<std::uint16_t>(quitCode_), 0, GetTickCount()};
        if (remove) quitPosted_ = false;
        return true;
    }
    return TakeTimerTick(out, hwnd, first, last, remove);
}

bool SimDesktop::TakeTimerTick(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last,
                               bool remove) {
    if (!InRange(WM_TIMER, first, last)) return false;
    SimTimer* t = DueTimer(hwnd);
    if (t == nullptr) return false;
    out = Message{t->hwnd, WM_TIMER, t->id, 0, GetTickCount()};
    // Taking the tick off starts the next period; a timer never holds more than one tick.
    if (remove) t->due = clock_.Elapsed() + std::max<std::uint32_t>(t->period, 1);
    return true;
}

// PeekForKeyState is this step without the look: a look that removes nothing must stay free
// of effects.
bool SimDesktop::PeekMessage(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last,
                             std::uint16_t flags) {
    YieldStep();
    return TakeMessage(out, hwnd, first, last, (flags & PM_REMOVE) != 0);
}

void SimDesktop::DispatchMessage(const Message& msg) {
    if (msg.message == WM_TIMER) {
        SimTimer* timer = FindTimer(msg.hwnd, msg.wParam);
        if (timer != nullptr && timer->callback) {
            // A copy keeps the callback alive when it kills its own timer.
            const std::shared_ptr<TimerProc> callback = timer->callback;
            (*callback)(msg.hwnd, msg.wParam);
            return;
        }
    }
    if (msg.hwnd != 0) CallProc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

void SimDesktop::PostQuitMessage(int exitCode) {
    quitPosted_ = true;
    quitCode_ = exitCode;
}

std::optional<std::uint64_t> SimDesktop::NextWakeUp() const {
    std::optional<std::uint64_t> next;
    auto consider = [&](std::uint64_t t) {
        if (!next || t < *next) next = t;
    };
    for (const SimTimer& t : timers_) consider(t.due);
    if (nextEvent_ < events_.size()) consider(events_[nextEvent_].at);
    if (hardwareInput_ && (!keyEvents_.empty() || (hook_ && user_.HasKeys())))
        consider(clock_.Elapsed() + kYieldStepMs);
    return next;
}

std::optional<int> SimDesktop::RunMessageLoop() {
    try {
        RunLoopTurns();
    } catch (const SimHaltSignal&) {
        return std::nullopt;
    }
    return quitCode_;
}

void SimDesktop::RunLoopTurns() {
    for (;;) {
        RunOthers();
        CheckAwaitedLook();
        CheckTimeLimit();
        Message m;
        if (TakeMessage(m, 0, 0, 0, true)) {
            if (m.message == WM_QUIT) return;
            lookStart_ = othersActed_;  // the program's turn, and with it any look, begins here
            DispatchMessage(m);
            continue;
        }
        const std::optional<std::uint64_t> wake = NextWakeUp();
        if (!wake)
            HaltRun(SimHaltReason::Stalled,
                    "the message loop can never receive anything again: no timer, no scenario event, no key");
        // The clock never jumps past the limit, so a run ends at its limit exactly.
        clock_.AdvanceTo(timeLimitMs_ ? std::min(*wake, *timeLimitMs_) : *wake);
    }
}

std::uint16_t SimDesktop::SetTimer(Hwnd hwnd, std::uint16_t id, std::uint32_t periodMs, TimerProc callback) {
    if (hwnd != 0 && !Find(hwnd)) return 0;
    if (hwnd == 0) {  // a timer without a window gets an id of its own
        id = 1;
        while (std::any_of(timers_.begin(), timers_.end(), [&](const SimTimer& t) { return t.hwnd == 0 && t.id == id; }))
            ++id;
    }
    KillTimer(hwnd, id);
    timers_.push_back(SimTimer{hwnd, id, periodMs, clock_.Elapsed() + std::max<std::uint32_t>(periodMs, 1),
                               timerOrder_++,
                               callback ? std::make_shared<TimerProc>(std::move(callback)) : nullptr});
    return id;
}

bool SimDesktop::KillTimer(Hwnd hwnd, std::uint16_t id) {
    auto it = std::find_if(timers_.begin(), timers_.end(), [&](const SimTimer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

}  // namespace qv
