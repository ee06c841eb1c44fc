// RunState: the interpreter's run-time state, one instance for the whole program.
// Each field is read and written only by the code that owns its meaning (named beside it).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "dos/text.h"
#include "platform/window_types.h"
#include "state/command_record.h"
#include "state/loop_stack.h"
#include "state/match_state.h"

namespace qv {

struct LinePlan;

// What a pending WAIT waits for.
enum WaitKind : std::uint16_t {
    WAIT_NONE = 0,
    WAIT_TIME,       // until waitDeadline (tick count)
    WAIT_CLOSES,     // until no window titled waitTitle exists
    WAIT_OPENS,      // until a window titled waitTitle exists
    WAIT_MAXIMIZES,  // until waitWindow is maximized or gone
    WAIT_MINIMIZES,  // until waitWindow is minimized or gone
    WAIT_WINDOWS,    // until waitWindow is a normal window again, or gone
    WAIT_CLOSURE,    // until waitWindow (the window that was active) is gone
};

// How the last run ended; the batch runner's exit status follows from it (with continuedFailures).
enum class RunEnd : std::uint8_t {
    Completed,  // ran off its last line, END or STOP
    Failed,     // the user declined to go on after a failure, or a fatal report
    Break,      // Ctrl+Break
};

class ReportListener;

struct RunState {
    // Line execution and run control.
    std::int16_t currentLine = 0;  // index of the next line; lineCount + 1 ends the run
    std::int16_t lineCount = 0;
    // The number (from 1) of the line being executed. Reports and ERRLINE use it, since a
    // failing command may already have moved currentLine (STOP ends the run, then fails).
    std::int16_t executingLine = 0;
    std::uint16_t breakSnapshot = 0;  // VK_CANCEL key state when the run started
    bool inTick = false;
    std::uint16_t timerId = 0;
    bool running = false;
    RunEnd end = RunEnd::Completed;
    std::uint32_t tickMs = 100;  // the run timer's period; 0 runs lines back to back
    std::FILE* trace = nullptr;  // when set, each executed line is written there
    // When set, each failure report is also one line there (report_line.h); app/ sets it.
    std::FILE* reportSink = nullptr;
    // When set, told of each failure report too (report_line.h); the editor sets it for its runs.
    ReportListener* reportListener = nullptr;
    // Failure reports of this run the user answered "continue"; a run that reaches its end
    // after any has not succeeded. Reports diverted to the script's handler do not count.
    std::uint16_t continuedFailures = 0;
    // What the failing command knew beyond its status (the file and the host's reason for a DOS
    // error), for the report line; emptied as each line starts (failure_note.h).
    std::string failureNote;

    // Error trapping.
    std::int16_t handlerLine = 0;
    std::int16_t suspendedHandler = 0;
    std::int16_t errorLine = 0;   // kept from run to run
    std::int16_t errorValue = 0;  // kept from run to run

    // WAIT.
    bool waitPending = false;
    std::uint16_t waitKind = WAIT_NONE;
    std::uint32_t waitDeadline = 0;
    Hwnd waitWindow = 0;
    Text waitTitle;

    // FOR loops.
    LoopEntry loopStack[kMaxLoops];
    std::int16_t loopTop = -1;

    CommandRecord record;
    // The plan of the statement being parsed and dispatched: the line's, or that of an IF's
    // command while it runs; null when there is none.
    LinePlan* statementPlan = nullptr;
    // The text of the line being executed, while it is: the kept copy of the script's line, or
    // lineBuffer; null between lines (LineText then gives lineBuffer).
    const char* lineText = nullptr;
    Text lineBuffer;
    Text scratch;
    Text message;

    MatchState match;
    std::int16_t LastLineCount = 0;
    std::int16_t LastFileCount = 0;

    Text commandLine;  // the program's command line, for PARAMETERS
    bool batchMode = false;
    Hwnd mainWindow = 0;
    Hwnd editControl = 0;
};

// The text of the line being executed.
inline const char* LineText(const RunState& run) {
    return run.lineText ? run.lineText : run.lineBuffer.c_str();
}

}  // namespace qv
