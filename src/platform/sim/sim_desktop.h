// SimDesktop: an in-memory Windows 3.x desktop in virtual time. Windows with 16-bit handles in
// one Z order, activation and focus, menus with nested pop-ups, MDI clients that arrange their
// documents, dialogs with push buttons, a message queue for this program and the simulated
// programs' own handling of what is posted to them (a key press followed by the character it
// types), timers in virtual time, the keyboard-state table, and the scripted user of a scenario.
// Every visible event goes to the transcript.
//
// Its parts are classes of their own that it composes: the window tree (sim_window_tree.h), the
// message queue and timers (sim_message_queue.h), the input state (sim_input_state.h) and the
// scenario driver (sim_scenario_driver.h); the desktop gives their changes their meaning.
//
// Time: it moves by kYieldStepMs at each PeekMessage (and PeekForKeyState, the same step without
// the look), and the message loop jumps to the next timer or scenario event when nothing is
// pending; nothing else moves it, so runs are repeatable.
// A run that cannot go on (a wait that nothing can end any more, the time limit, a scripted
// answer that fits no box) is ended by the desktop itself: see sim_halt.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop.h"
#include "platform/drawing.h"
#include "platform/sim/scenario.h"
#include "platform/sim/scripted_user.h"
#include "platform/sim/sim_halt.h"
#include "platform/sim/sim_input_state.h"
#include "platform/sim/sim_message_queue.h"
#include "platform/sim/sim_scenario_driver.h"
#include "platform/sim/sim_window.h"
#include "platform/sim/sim_window_tree.h"
#include "platform/sim/transcript.h"
#include "platform/sim/virtual_clock.h"

namespace qv {

// The clipboard's contents, kept by the desktop so the simulated programs share it.
struct ClipboardContents {
    std::vector<std::pair<std::uint16_t, std::string>> formats;  // in the order they were set
    bool open = false;
    Hwnd openedBy = 0;
};

class Canvas;

class SimDesktop final : public Desktop, public Drawing {
  public:
    static constexpr std::uint32_t kYieldStepMs = 1;
    static constexpr Hwnd kDesktopWindow = SimWindowTree::kDesktopWindow;
    static constexpr TaskId kProgramTask = SimWindowTree::kProgramTask;  // this program's own task

    explicit SimDesktop(const Scenario& scenario = Scenario{}, std::ostream* transcript = nullptr);
    ~SimDesktop() override;
    SimDesktop(const SimDesktop&) = delete;
    SimDesktop& operator=(const SimDesktop&) = delete;

    struct MouseButton;  // one button's flags and messages (sim_desktop_mouse.cpp)

    // --- Desktop ---
    bool Supports(DesktopFeature feature) const override;
    Drawing* GetDrawing() override { return this; }
    Hwnd CreateWindow(const WindowParams& params) override;
    bool DestroyWindow(Hwnd hwnd) override;
    bool IsWindow(Hwnd hwnd) const override;
    Hwnd GetDesktopWindow() const override { return kDesktopWindow; }
    Hwnd GetWindow(Hwnd hwnd, std::uint16_t relation) const override;
    Hwnd GetParent(Hwnd hwnd) const override;
    std::size_t GetWindowText(Hwnd hwnd, Text& out, std::size_t maxChars) const override;
    std::size_t GetWindowTextLength(Hwnd hwnd) const override;
    bool SetWindowText(Hwnd hwnd, std::string_view text) override;
    std::size_t GetClassName(Hwnd hwnd, Text& out, std::size_t maxChars) const override;
    std::uint16_t GetDlgCtrlID(Hwnd hwnd) const override;
    bool GetWindowRect(Hwnd hwnd, Rect& out) const override;
    bool MoveWindow(Hwnd hwnd, int x, int y, int width, int height, bool repaint) override;
    bool ShowWindow(Hwnd hwnd, std::uint16_t showCommand) override;
    bool IsWindowVisible(Hwnd hwnd) const override;
    bool IsIconic(Hwnd hwnd) const override;
    bool IsZoomed(Hwnd hwnd) const override;
    Hwnd GetActiveWindow() const override { return tree_.active; }
    Hwnd SetActiveWindow(Hwnd hwnd) override;
    void SwitchToThisWindow(Hwnd hwnd, bool restore) override;
    Hwnd GetFocus() const override { return tree_.focus; }
    Hwnd SetFocus(Hwnd hwnd) override;
    bool FlashWindow(Hwnd hwnd, bool invert) override;
    std::uint16_t ArrangeIconicWindows(Hwnd parent) override;
    int GetSystemMetrics(std::uint16_t index) const override;
    Hmenu GetMenu(Hwnd hwnd) const override;
    Hmenu GetSubMenu(Hmenu menu, int pos) const override;
    std::uint16_t GetMenuItemID(Hmenu menu, int pos) const override;
    int GetMenuItemCount(Hmenu menu) const override;
    std::uint16_t GetMenuState(Hmenu menu, int pos) const override;
    bool PostMessage(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) override;
    std::uint32_t SendMessage(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                              std::uint32_t lParam) override;
    std::uint32_t DefaultWindowProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                    std::uint32_t lParam) override;
    bool PeekMessage(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last,
                     std::uint16_t flags) override;
    // A look that takes nothing off changes nothing here: only the step before it counts.
    void PeekForKeyState(Hwnd) override { YieldStep(); }
    void DispatchMessage(const Message& msg) override;
    bool TakeTickAtOnce(Hwnd hwnd, std::uint16_t id) override;
    void PostQuitMessage(int exitCode) override;
    std::optional<int> RunMessageLoop() override;
    std::uint16_t SetTimer(Hwnd hwnd, std::uint16_t id, std::uint32_t periodMs, TimerProc callback) override;
    bool KillTimer(Hwnd hwnd, std::uint16_t id) override;
    std::int16_t GetKeyState(std::uint8_t vk) const override;
    // Ctrl+Break from outside the scenario (Ctrl+C in the terminal of a console run): turns
    // VK_CANCEL over, as the scenario's break does. takeBreaks is called at every step of the
    // other programs (each line's look), to call ToggleBreak for what came meanwhile.
    void ToggleBreak();
    void SetOutsideBreaks(std::function<void()> takeBreaks) { takeOutsideBreaks_ = std::move(takeBreaks); }
    void GetKeyboardState(KeyboardState& out) const override { out = input_.keys; }
    void SetKeyboardState(const KeyboardState& state) override;
    bool EnableHardwareInput(bool enable) override;
    bool SetKeyboardHook(KeyHookProc hook) override;
    bool RemoveKeyboardHook() override;
    bool InputCanArrive() const override;
    Point GetCursorPos() const override { return input_.cursor; }
    void MouseEvent(std::uint16_t flags, std::int16_t dx, std::int16_t dy) override;
    std::uint32_t GetTickCount() const override { return clock_.TickCount(); }
    DateTime GetLocalDateTime() const override { return clock_.Now(); }
    VersionInfo GetVersion() const override { return version_; }
    std::uint32_t GetWinFlags() const override { return winFlags_; }
    std::uint16_t GetNumTasks() const override;
    TaskId GetWindowTask(Hwnd hwnd) const override;
    bool IsDosProgramTask(TaskId task) const override;
    std::uint16_t WinExec(std::string_view commandLine, std::uint16_t showCommand) override;
    void AwaitOthers() override { scenario_.Await(); }

    // --- Drawing (sim_desktop_drawing.cpp) ---
    DrawResult FillClient(Hwnd hwnd, Rgb colour) override;
    DrawResult DrawText(Hwnd hwnd, int x, int y, std::string_view text) override;
    DrawResult DrawImage(Hwnd hwnd, int x, int y, const PixelImage& image) override;

    // --- pictures of the screen (sim_screen.cpp, sim_screenshot.cpp) ---
    PixelImage RenderScreen() const;
    // Writes the picture of the screen as a PNG file (replacing it whole) and records it; false
    // with the reason, also kept for ScreenshotErrors, when it cannot.
    bool TakeScreenshot(const std::string& path, std::string& error);
    // Every screenshot that failed during the run, one line each.
    const std::vector<std::string>& ScreenshotErrors() const { return screenshotErrors_; }

    // --- the simulation's own services (for the simulated programs, the sim faces and tests) ---
    std::uint64_t Now() const { return clock_.Elapsed(); }
    VirtualClock& Clock() { return clock_; }
    // A transcript line stamped with the current virtual time.
    TranscriptLine Line(std::string_view event) const { return TranscriptLine(clock_.Elapsed(), event); }
    void Record(const TranscriptLine& line) { transcript_.Write(line); }
    void SetTranscript(std::ostream* out) { transcript_.SetStream(out); }
    ScriptedUser& User() { return user_; }
    ClipboardContents& ClipboardData() { return clipboard_; }
    bool HasMultimedia() const { return multimedia_; }
    bool HasSystemService() const { return systemService_; }
    // The window the scenario named so (0 when it is not, or no longer, there).
    Hwnd WindowNamed(std::string_view name) const { return tree_.Named(name); }
    // One step of other programs running: time moves by kYieldStepMs, due events happen.
    void YieldStep();
    // Bounds the run: once this much virtual time has passed, the message loop (or the
    // PeekMessage of a command that loops) ends the run with a time-limit halt.
    void SetTimeLimit(std::uint64_t ms) { scenario_.SetTimeLimit(ms); }
    // Ends the run from wherever the program is: records the halt line and throws
    // SimHaltSignal, which RunMessageLoop catches and answers with nullopt.
    [[noreturn]] void HaltRun(SimHaltReason reason, std::string message);
    // Why the run was ended by the desktop (set when RunMessageLoop returned nullopt).
    const std::optional<SimHalt>& Halted() const { return scenario_.Halted(); }

    // A window of a simulated program (a task of its own unless task is given; a child of the
    // window params.parent names when that is set).
    Hwnd CreateProgramWindow(const ScenarioWindow& params, TaskId task, WindowProc proc);
    // A child control of a simulated program's window.
    Hwnd CreateChildWindow(Hwnd parent, const ScenarioWindow& params, WindowProc proc);
    // The whole text of a window (an edit control's text may exceed 255 characters).
    const std::string& FullText(Hwnd hwnd) const;
    // Sets a control's text without a title line (the program writes its own line).
    void SetTextQuietly(Hwnd hwnd, std::string text);
    // Where the focus goes when top is activated.
    void SetFocusChild(Hwnd top, Hwnd child);
    TaskId NewTask(bool dos) { return tree_.NewTask(dos); }
    Hmenu AddMenu(const std::vector<ScenarioPopup>& popups) { return tree_.AddMenu(popups); }

  private:
    using KeyEvent = SimInputState::KeyEvent;
    using LastPress = SimInputState::LastPress;

    SimWindow* Find(Hwnd hwnd) { return tree_.Find(hwnd); }
    const SimWindow* Find(Hwnd hwnd) const { return tree_.Find(hwnd); }
    bool IsTopLevel(const SimWindow& w) const { return w.parent == 0; }
    Hwnd TopLevelOf(Hwnd hwnd) const { return tree_.TopLevelOf(hwnd); }
    const std::vector<Hwnd>& SiblingsOf(const SimWindow& w) const { return tree_.SiblingsOf(w); }
    Hwnd InsertWindow(SimWindow w);
    // For the windows of the Z order: whether owner is its owner, or its owner's, ...
    std::unordered_map<Hwnd, bool> OwnedByWithin(Hwnd owner) const;
    void BringToTop(Hwnd hwnd);
    void Activate(Hwnd hwnd);  // the top-level window of hwnd
    void ActivateAnother(Hwnd leaving);
    // The focus changes, and the transcript says so unless activation put it on the active window.
    void MoveFocus(Hwnd hwnd, bool byActivation = false);
    void DestroyTree(Hwnd hwnd, bool record);
    void ApplyShowState(SimWindow& w, ShowState state);
    void ChangeShowState(SimWindow& w, ShowState state);
    void ShiftChildren(SimWindow& w, int dx, int dy);
    void FrameChanged(Hwnd hwnd, const Rect& before);
    Rect IconRect(int slot) const;
    int FreeIconSlot(Hwnd except) const;
    void RecordShow(const SimWindow& w);
    void RecordMessage(std::string_view event, Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                       std::uint32_t lParam);
    bool IsProgramOwn(Hwnd hwnd) const;
    std::uint32_t CallProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam);

    // Other programs' turn: scenario events that are due, one key event, their posted messages.
    // Each says whether anything happened; OthersAct counts it in scenario_. Most steps find
    // the others with nothing to do, and then cost the three tests of OthersHaveWork, made here
    // so that every step can have them inline.
    void RunOthers() {
        if (OthersHaveWork()) OthersAct();
    }
    // Whatever ApplyDueEvents, DeliverKeyEvent or DispatchOtherPrograms draws from must stand in
    // this test: a scenario event is due, something is posted to them, or, while the user's
    // input is on, a key or capture waits.
    bool OthersHaveWork() const {
        const bool input = input_.hardwareInput && (!input_.keyEvents.empty() || input_.hook);
        return scenario_.EventDue(clock_.Elapsed()) || input || queue_.OthersHavePosted();
    }
    void OthersAct();
    bool ApplyDueEvents();
    void ApplyEvent(const ScenarioEvent& e);
    bool DeliverKeyEvent();
    void ApplyKeyToSystem(const KeyEvent& e);
    bool DispatchOtherPrograms();
    void RecordLightChanges(const KeyboardState& before);
    void MoveCursor(bool absolute, std::int16_t dx, std::int16_t dy);
    void PressButton(const MouseButton& button, bool down);
    Hwnd WindowAtPoint(Point p) const;
    Hwnd DeepestChildAt(Hwnd parent, Point p) const;
    void PostMouseMessage(Hwnd target, std::uint16_t msg);
    void CloseOnAltF4(Hwnd hwnd, std::uint16_t vk, std::uint32_t lParam);
    void TranslateKey(const Message& m);
    std::optional<std::uint64_t> NextWakeUp() const;
    void SetUpScenario(const Scenario& s);
    // What can still end a wait: a scenario event to come, a message for anyone but this
    // program's timers, a key on its way or waiting for a capture, another program's timer.
    bool OthersCanStillAct() const;
    // At the desktop's first chance after AwaitOthers: ends the run when nobody acted since the
    // program's look began (its turn in the loop, or its last awaited PeekMessage) and nobody
    // can any more. Consumes the declaration. Both checks run at every step; only their tests
    // are inline.
    void CheckAwaitedLook() {
        if (scenario_.Awaiting()) ConcludeAwaitedLook();
    }
    void ConcludeAwaitedLook();
    void CheckTimeLimit() {
        if (scenario_.PastTimeLimit(clock_.Elapsed())) EndAtTimeLimit();
    }
    void EndAtTimeLimit();
    void RunLoopTurns();

    // The system's own window classes: MDI clients, dialogs and their push buttons.
    std::uint32_t SystemClassProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam);
    bool IsDialog(const SimWindow& w) const;
    bool IsButton(const SimWindow& w) const;
    std::uint32_t ButtonProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam);
    std::uint32_t DialogProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam);

    // The MDI client's own behaviour (sim_desktop_mdi.cpp).
    bool IsMdiClient(const SimWindow& w) const;
    Hwnd MdiActive(const SimWindow& client) const;
    std::uint32_t MdiClientProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam);
    void PlaceDocument(SimWindow& doc, const Rect& r);
    Rect MdiIconRect(const SimWindow& client, int slot) const;
    Rect MaximizedDocumentRect(const SimWindow& client) const;
    void SetDocumentState(SimWindow& doc, ShowState state);
    void MdiActivate(SimWindow& client, Hwnd doc);
    std::vector<Hwnd> MdiLayoutDocuments(SimWindow& client);
    Rect MdiLayoutArea(const SimWindow& client) const;
    void MdiTile(SimWindow& client);
    void MdiCascade(SimWindow& client);
    void MdiArrangeIcons(SimWindow& client);
    // A window's surface and the size and background it must have now (surface null: no window).
    struct SurfaceSlot {
        const PixelImage* surface = nullptr;
        int width = 0;
        int height = 0;
        Rgb background = 0;
    };
    SurfaceSlot SlotOf(Hwnd hwnd) const;
    // What was drawn is kept only where a window is seen: after every change of the windows'
    // places, order or visibility (and after each drawing), the parts of each surface that are
    // covered, off the screen, or in a hidden or minimized window are white again.
    void LoseCoveredDrawing();
    void LoseCoveredDrawingOf(Hwnd hwnd, const PixelImage& drawn);
    void LoseCoveredDrawingOf(Hwnd h, SimWindow& w);
    void LoseCoveredDrawing(PixelImage& surface, const Rect& client, Hwnd topLevel, Rgb background);
    DrawResult SurfaceOf(Hwnd hwnd, PixelImage*& surface);
    // What was drawn into the window and still fits its client area; nullptr: only background.
    const PixelImage* DrawnSurfaceOf(Hwnd hwnd) const;
    void DrawWindow(Canvas& screen, const SimWindow& w) const;
    void DrawBars(Canvas& screen, const SimWindow& w) const;
    void DrawChildren(Canvas& clip, const SimWindow& parent) const;

    VirtualClock clock_;
    Transcript transcript_;
    ScriptedUser user_;
    ClipboardContents clipboard_;
    int screenWidth_ = 640;
    int screenHeight_ = 480;
    VersionInfo version_{};
    std::uint32_t winFlags_ = 0;
    bool multimedia_ = true;
    bool systemService_ = false;

    std::vector<ScenarioProgram> programs_;
    std::uint16_t nextInstance_ = 0x2000;

    SimWindowTree tree_;
    SimMessageQueue queue_{clock_};
    SimInputState input_;
    SimScenarioDriver scenario_;
    // The callback the message loop is dispatching a tick to, null outside that dispatch.
    const TimerProc* loopTickCallback_ = nullptr;
    std::function<void()> takeOutsideBreaks_;  // see SetOutsideBreaks
    PixelImage desktopSurface_;                // drawn into the desktop window: the screen's background
    std::vector<std::string> screenshotErrors_;
};

}  // namespace qv
