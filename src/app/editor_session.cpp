// The editor session: the display check, the per-display lock, then the Qt window over the DOS
// layer. Runs from the editor go through a ScriptRunner, which the X11 desktop provides.
#include "app/editor_session.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "core/context.h"
#include "core/exit_status.h"
#include "platform/atoms.h"
#include "platform/dos_files.h"
#include "platform/host/x_instance_lock.h"
#include "shell/qt/main_window.h"
#include "shell/qt/qt_dialogs.h"
#include "shell/qt/qt_message_boxes.h"
#include "shell/script_store.h"

namespace qv {

namespace {

// Stops at the first folder that cannot be mapped. Drives mapped before it stay in dos, which the
// caller discards by returning.
bool MapDrives(const Options& options, DosFiles& dos) {
    for (const auto& [letter, folder] : options.drives) {
        if (dos.MapDrive(letter, folder)) continue;
        std::fprintf(stderr, "quorvale: cannot map drive %c: to %s\n", letter, folder.c_str());
        return false;
    }
    return true;
}

}  // namespace

int RunEditor(const Options& options, int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset, as it does in ChosenDesktop.
    if (!display || !*display) {
        std::fputs("quorvale: the editor needs a display (DISPLAY is not set); give a script to run it\n",
                   stderr);
        return kExitUsage;
    }
    // The lock is a local of this function, so it outlives the window and the event loop below. It
    // is tried before QApplication exists because Qt ends the process itself when its platform
    // cannot start, which would hide these messages and exit statuses.
    XInstanceLock lock;
    switch (lock.Acquire()) {
        case InstanceLock::NoDisplay:
            std::fprintf(stderr, "quorvale: the editor needs a display (cannot open display %s)\n",
                         lock.DisplayName().c_str());
            return kExitUsage;
        case InstanceLock::Taken:
            std::fprintf(stderr, "quorvale: an editor is already open on display %s\n",
                         lock.DisplayName().c_str());
            return kExitFailed;
        case InstanceLock::Acquired:
            break;
    }
    DosFiles dos;
    if (!MapDrives(options, dos)) return kExitUsage;
    QApplication app(argc, argv);
    AtomTable atoms;
    Context ctx;
    // atoms is declared before ctx and so is destroyed after it; ctx holds only the pointer.
    ctx.platform.atoms = &atoms;
    DosScriptStore store(dos);
    EditorMessageBoxes boxes;
    QtDialogs dialogs(dos, boxes);
    // The window takes the boxes, the dialogs and the store, so they must exist first. They can be
    // given their parent only once the window is built, hence the two SetParent calls that follow.
    MainWindow window(MainWindowServices{boxes, &dialogs, store, nullptr, ctx});
    boxes.SetParent(&window);
    dialogs.SetParent(&window);
    window.show();
    // By Qt's default the loop ends when the last window closes, and its result becomes the exit
    // status.
    return app.exec();
}

}  // namespace qv
