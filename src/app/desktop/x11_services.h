// The services of a run on the X11 desktop, the same for a batch run and a run from the editor:
// boxes and dialogs in the chosen face (Qt, or the terminal with --dialogs=console), the
// clipboard, Ctrl+Break from both keyboards, network drives, sound, and what Linux lacks.
#pragma once

#include <iostream>
#include <memory>

#include "app/options.h"
#include "app/run_files.h"
#include "platform/headless/console_dialogs.h"
#include "platform/headless/console_message_box.h"
#include "platform/headless/host_network.h"
#include "platform/host/host_dde.h"
#include "platform/host/host_session_end.h"
#include "platform/host/host_sound.h"
#include "platform/host/x11_desktop.h"
#include "platform/qt/qt_break_signal.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_message_boxes.h"

namespace qv {

class X11Services {
  public:
    // files must be prepared already; both must outlive the services.
    X11Services(X11Desktop& desktop, RunFiles& files);
    ~X11Services();
    X11Services(const X11Services&) = delete;
    X11Services& operator=(const X11Services&) = delete;
    // False after a line on standard error (a bad --share).
    bool Build(const Options& o);
    // Puts the files, the desktop and every service into ctx, the options into its run state.
    void Attach(Context& ctx, const Options& o);

  private:
    X11Desktop& desktop_;
    RunFiles& files_;
    ConsoleMessageBoxes consoleBoxes_{std::cin, std::cerr};
    QtMessageBoxes guiBoxes_;
    MessageBoxes* boxes_ = &guiBoxes_;
    std::unique_ptr<ConsoleDialogs> consoleDialogs_;
    std::unique_ptr<QtDialogs> guiDialogs_;
    Dialogs* dialogs_ = nullptr;
    QtClipboard clipboard_;
    std::unique_ptr<QtBreakSignal> ctrlC_;
    HostDde dde_;
    std::unique_ptr<HostNetwork> network_;
    std::unique_ptr<HostSound> sound_;
    HostSessionEnd session_;
};

}  // namespace qv
