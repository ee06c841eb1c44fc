// The run's remote desktop session on GNOME (see gnome_remote_desktop.h).
#include "platform/wayland/gnome_remote_desktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QThread>

#include <cstdio>

#include "platform/wayland/gnome_shell_extension.h"

namespace qv {

namespace {

// Opens one Mutter remote desktop session on demand and passes keys, relative motion and buttons
// to it as blocking D-Bus calls. Keysym, Motion and Button each go through Ready first, so
// whichever comes first creates, starts and primes the session. The object path in session_ marks
// it as usable, while refused_ makes a failure final for this object. Each call reports true only
// if the compositor answered without an error.
constexpr const char* kService = "org.gnome.Mutter.RemoteDesktop";
constexpr const char* kSessionInterface = "org.gnome.Mutter.RemoteDesktop.Session";
constexpr XKeysym kShiftL = 0xffe1;
// How long the compositor takes to make the devices of a new session.
constexpr unsigned long kDevicesMs = 150;
constexpr int kCallTimeoutMs = 2000;

QDBusMessage Send(const QString& path, const char* interface, const char* method,
                  const QList<QVariant>& args) {
    QDBusMessage m = QDBusMessage::createMethodCall(kService, path, interface, method);
    m.setArguments(args);
    return QDBusConnection::sessionBus().call(m, QDBus::Block, kCallTimeoutMs);
}

// An error reply, a timeout and a lost connection all come back as other message types, so they
// count as failure.
bool Done(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace

bool GnomeRemoteDesktop::Offered() {
    return SessionBusHasName(kService);
}

GnomeRemoteDesktop::~GnomeRemoteDesktop() {
    if (!session_.empty()) Send(QString::fromStdString(session_), kSessionInterface, "Stop", {});
}

bool GnomeRemoteDesktop::Ready() {
    if (!session_.empty()) return true;
    if (refused_) return false;
    const QDBusMessage made =
        Send("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop", "CreateSession", {});
    QString path;
    if (Done(made) && !made.arguments().empty())
        path = made.arguments().front().value<QDBusObjectPath>().path();
    // When no path came back, the failed creation stands in for the start, so the message below
    // reports the error of whichever call went wrong.
    const QDBusMessage started = path.isEmpty() ? made : Send(path, kSessionInterface, "Start", {});
    if (path.isEmpty() || !Done(started)) {
        std::fprintf(stderr, "quorvale: GNOME refuses a remote desktop session for keys and the mouse: %s\n",
                     started.errorMessage().toStdString().c_str());
        refused_ = true;
        return false;
    }
    // This must be set before the priming calls: they enter Ready again, and an empty path there
    // would create another session and recurse.
    session_ = path.toStdString();
    Keysym(kShiftL, true);
    Keysym(kShiftL, false);
    Motion(1, 0);
    Motion(-1, 0);
    QThread::msleep(kDevicesMs);
    return true;
}

bool GnomeRemoteDesktop::Keysym(XKeysym keysym, bool down) {
    // The D-Bus type follows from the C++ type of the argument: uint travels as an unsigned 32-bit
    // value. Without the cast, a wider XKeysym would not match that type.
    return Ready() && Done(Send(QString::fromStdString(session_), kSessionInterface, "NotifyKeyboardKeysym",
                                {static_cast<uint>(keysym), down}));
}

bool GnomeRemoteDesktop::Motion(double dx, double dy) {
    return Ready() && Done(Send(QString::fromStdString(session_), kSessionInterface,
                                "NotifyPointerMotionRelative", {dx, dy}));
}

bool GnomeRemoteDesktop::Button(int button, bool down) {
    return Ready() && Done(Send(QString::fromStdString(session_), kSessionInterface, "NotifyPointerButton",
                                {button, down}));
}

void GnomeRemoteDesktop::Sync() {
    // The calls are answered once the compositor's main loop has passed the events on to its input
    // thread; that thread takes a moment more.
    QThread::msleep(50);
}

}  // namespace qv
