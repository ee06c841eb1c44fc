// A lost X display ends the process in one line (see x11_display_loss.h).
#include "platform/host/x11_display_loss.h"

#include <QString>
#include <QtGlobal>

#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace qv {

namespace {

// Set once before any handler can run; read by handlers that take no context.
std::string lostName;
int lostStatus = 1;
QtMessageHandler qtHandler = nullptr;
std::atomic<bool> ending{false};

// Qt's words when its connection breaks, in each of its two ways to notice it.
constexpr char kQtBroken[] = "The X11 connection broke";

[[noreturn]] void EndForLostDisplay() {
    // Another thread that noticed as well ends with the same status, without a second line.
    if (!ending.exchange(true)) {
        std::fprintf(stderr, "quorvale: lost the X display %s\n", lostName.c_str());
        std::fflush(stderr);
    }
    std::_Exit(lostStatus);
}

int OnXlibIoError(::Display*) {
    EndForLostDisplay();
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String(kQtBroken))) EndForLostDisplay();
    if (qtHandler) qtHandler(type, context, message);
}

}  // namespace

void EndProcessWhenDisplayLost(X11Connection& x, int status) {
    lostName = x.Name();
    lostStatus = status;
    x.SetOnLost(EndForLostDisplay);
    XSetIOErrorHandler(OnXlibIoError);
    qtHandler = qInstallMessageHandler(OnQtMessage);
}

}  // namespace qv
