// Scenario: what the simulated desktop holds before a run and what its user does during one
// (windows at start and at given moments, answers, keys, Ctrl+Break, clipboard, clock, screen,
// versions, optional services). Filled by the scenario parser; read by SimDesktop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/window_types.h"

namespace qv {

struct ScenarioMenuItem {
    std::uint16_t id = 0;  // 0: a separator, unless the item is a pop-up
    std::string text;
    std::uint16_t state = 0;  // MF_GRAYED, MF_DISABLED
    bool popup = false;       // a nested pop-up holding items
    std::vector<ScenarioMenuItem> items;
};

struct ScenarioPopup {
    std::string text;
    std::vector<ScenarioMenuItem> items;
    std::uint16_t state = 0;  // MF_GRAYED, MF_DISABLED
};

struct ScenarioWindow {
    std::string name;  // the scenario's own name for the window
    std::string className = "SimWindow";
    std::string title;
    Rect rect{40, 40, 440, 340};
    ShowState state = ShowState::Normal;
    bool hidden = false;
    bool dos = false;      // a DOS program's window
    std::string owner;     // a top-level window's owner
    std::string parent;    // nonempty: a child control of that window
    std::uint16_t id = 0;  // a child's control id
    std::vector<ScenarioPopup> menu;
};

enum class ScenarioAction : std::uint8_t {
    Open,
    Close,
    Minimize,
    Maximize,
    Restore,
    Hide,
    Show,
    Activate,
    Title,
    Move,
    Break,
    Screenshot,
};

struct ScenarioEvent {
    std::uint64_t at = 0;  // virtual ms since the start
    ScenarioAction action = ScenarioAction::Break;
    std::string window;     // the name of the window acted on
    ScenarioWindow opened;  // Open
    std::string text;       // Title; Screenshot: the file
    Rect rect;              // Move
    int line = 0;           // where the scenario says it
};

// One key the scripted user presses while a key capture waits.
struct ScenarioKey {
    std::uint8_t vk = 0;
    std::uint8_t scan = 0;
    bool extended = false;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    std::string spelling;  // as the scenario wrote it
};

// One scripted answer to a message box, with the scenario line that gives it (for the error
// when the box it meets has no such button).
struct BoxAnswer {
    std::uint16_t button = 1;  // IDOK, IDCANCEL, ...
    int line = 0;
};

// One answer to a dialog: OK with what the user typed or chose (a text for an input box, the
// entries' texts for an array box, a DOS name for a file dialog; no text keeps an input box's
// default), or Cancel with nothing.
struct DialogAnswer {
    bool ok = true;
    std::vector<std::string> texts;
    int line = 0;  // where the scenario says it, for the error when it does not fit its dialog
};

// A program that WinExec can start: the window it opens.
struct ScenarioProgram {
    std::string command;  // program file name, e.g. CALC.EXE
    ScenarioWindow window;
};

// A DDE server's topic: its items with their values, what it refuses, and whether it answers.
struct ScenarioDdeTopic {
    std::string service;
    std::string topic;
    std::vector<std::pair<std::string, std::string>> items;  // item, value
    bool refusesExecute = false;
    bool refusesPoke = false;
    bool refusesRequest = false;
    bool silent = false;  // accepts the conversation, never answers a transaction
};

// A network share that NETCONNECT can reach.
struct ScenarioShare {
    std::string resource;    // "\\SERVER\NAME"
    std::string password;    // empty: none
    bool openFiles = false;  // a connection to it has files open
};

// The outside system service's settings and its answer to a read.
struct ScenarioService {
    std::uint16_t flags = 0;
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    std::uint16_t read = 0;
};

struct Scenario {
    DateTime start{};
    std::uint32_t uptimeMs = 0;
    int screenWidth = 640;
    int screenHeight = 480;
    VersionInfo version{};
    std::uint32_t winFlags = 0x0001 | 0x0008 | 0x0020;  // protected mode, 486, enhanced mode
    bool multimedia = true;                             // MMSYSTEM present
    bool systemService = false;                         // the outside system service present
    std::optional<std::string> clipboardText;
    std::vector<ScenarioWindow> windows;  // at start, topmost first
    std::string activeWindow;             // empty: the topmost shown, not minimized one
    std::string focusWindow;              // empty: the active window's own choice
    std::vector<ScenarioEvent> events;    // in the order of their moments (stable)
    std::vector<BoxAnswer> boxAnswers;
    std::vector<DialogAnswer> dialogAnswers;
    std::vector<ScenarioKey> keys;
    std::vector<ScenarioProgram> programs;
    std::vector<ScenarioDdeTopic> ddeTopics;
    std::vector<ScenarioShare> shares;
    ScenarioService service;
    bool exitWindowsAccepted = false;  // refused unless the scenario accepts
    // The mouse cursor and the keyboard lights at the start.
    std::optional<Point> cursor;  // none: the middle of the screen
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

}  // namespace qv
