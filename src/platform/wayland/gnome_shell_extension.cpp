// The D-Bus client of Quorvale's GNOME Shell extension (see gnome_shell_extension.h).
#include "platform/wayland/gnome_shell_extension.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>

#include <cstdlib>

namespace qv {

namespace {

// Talks to the shell extension over the session bus and turns its replies into plain C++ values.
// Requests go through Link as blocking calls; the window list comes back as JSON, which
// ParseGnomeWindows reads both for a direct request and for the WindowsChanged signal. Connect
// comes first and only checks that the extension's bus name has an owner, so each later call still
// has to allow for no answer. Failures turn into nullopt, false or 0 and are not thrown.
constexpr const char* kService = "org.quorvale.Shell";
constexpr const char* kPath = "/org/quorvale/Shell";
constexpr const char* kInterface = "org.quorvale.Shell";
// How long the shell has to answer one call: it answers from its main loop, between frames.
constexpr int kCallTimeoutMs = 2000;

}  // namespace

// Receives the extension's signal (Qt D-Bus delivers signals to slots only).
class GnomeShellReceiver final : public QObject {
    Q_OBJECT
  public:
    std::function<void(std::vector<GnomeWindow>)> changed;
  public Q_SLOTS:
    void WindowsChanged(const QString& json) {
        if (!changed) return;
        // A list that does not parse is dropped whole, so the callback gets a complete list or is
        // not called.
        if (std::optional<std::vector<GnomeWindow>> windows = ParseGnomeWindows(json.toStdString()))
            changed(std::move(*windows));
    }
};

// Keeps the Qt D-Bus types out of the header. The receiver lives here because the signal
// connection refers to its address, which stays fixed while the Link exists.
struct GnomeShellExtension::Link {
    QDBusConnection bus = QDBusConnection::sessionBus();
    GnomeShellReceiver receiver;

    QDBusMessage Call(const char* method, const QList<QVariant>& args = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
        m.setArguments(args);
        return bus.call(m, QDBus::Block, kCallTimeoutMs);
    }
    // Gives a value only for a successful reply with exactly one argument that converts to T.
    // Callers that add value_or therefore treat a failed call like a negative answer.
    template <typename T>
    std::optional<T> Answer(const char* method, const QList<QVariant>& args = {}) {
        const QDBusMessage reply = Call(method, args);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return std::nullopt;
        const QVariant v = reply.arguments().front();
        if (!v.canConvert<T>()) return std::nullopt;
        return v.value<T>();
    }
};

// An empty array gives an empty list, which differs from nullopt: the first says there are no
// windows, the second that the text could not be used.
std::optional<std::vector<GnomeWindow>> ParseGnomeWindows(const std::string& json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
    std::vector<GnomeWindow> out;
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject o = v.toObject();
        bool ok = false;
        GnomeWindow w;
        // The id has to be a JSON string. Qt gives an empty string for a number, which then fails
        // to parse, and a JSON number read as a double would lose exactness above 2^53. An element
        // that is not an object fails here as well.
        w.id = o.value("id").toString().toULongLong(&ok);
        if (!ok || w.id == 0) return std::nullopt;  // a window without its name cannot be acted on
        w.title = o.value("title").toString().toStdString();
        w.wmClass = o.value("class").toString().toStdString();
        // A missing or non-integer pid reads as 0, and a negative one is raised to 0 before the
        // cast, which would otherwise make a huge number of it.
        w.pid = static_cast<std::uint32_t>(std::max(0, o.value("pid").toInt()));
        w.x = o.value("x").toInt();
        w.y = o.value("y").toInt();
        w.width = o.value("width").toInt();
        w.height = o.value("height").toInt();
        w.states = static_cast<std::uint32_t>(o.value("states").toInt());
        w.x11 = o.value("kind").toString() == "x11";
        out.push_back(std::move(w));
    }
    return out;
}

std::string GnomeExtensionMissing() {
    return std::string(
               "GNOME Shell runs without Quorvale's shell extension, which lists and places other programs' "
               "windows for it (no org.quorvale.Shell on the session bus): install the extension (cmake "
               "--install puts it in PREFIX/share/gnome-shell/extensions/") +
           kGnomeExtensionUuid +
           "; or copy that folder to ~/.local/share/gnome-shell/extensions/), enable it with "
           "\"gnome-extensions enable " +
           kGnomeExtensionUuid + "\", then log out and in again";
}

bool HaveSessionBus() {
    // libdbus finds the bus at this address, or at the runtime folder's bus socket; anything else
    // would start one.
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty runtime folder counts as unset; otherwise the test would look for "/bus" at the
    // root of the file system.
    return runtime && *runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

bool SessionBusHasName(const char* name) {
    // This check has to come before sessionBus(), which would already try to connect.
    if (!HaveSessionBus()) return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    const QDBusReply<bool> reply = bus.interface()->isServiceRegistered(QString::fromLatin1(name));
    return reply.isValid() && reply.value();
}

std::unique_ptr<GnomeShellExtension> GnomeShellExtension::Connect(std::string& error) {
    if (!SessionBusHasName(kService)) {
        error = GnomeExtensionMissing();
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it and the object is made with new.
    return std::unique_ptr<GnomeShellExtension>(new GnomeShellExtension(std::make_unique<Link>()));
}

GnomeShellExtension::GnomeShellExtension(std::unique_ptr<Link> link) : link_(std::move(link)) {}

GnomeShellExtension::~GnomeShellExtension() {
    // A callback is held only after OnWindowsChanged, so an object that never subscribed has
    // nothing to disconnect.
    if (link_->receiver.changed)
        link_->bus.disconnect(kService, kPath, kInterface, "WindowsChanged", &link_->receiver,
                              SLOT(WindowsChanged(QString)));
}

std::optional<std::vector<GnomeWindow>> GnomeShellExtension::Windows() {
    const std::optional<QString> json = link_->Answer<QString>("Windows");
    if (!json) return std::nullopt;
    return ParseGnomeWindows(json->toStdString());
}

bool GnomeShellExtension::OnWindowsChanged(std::function<void(std::vector<GnomeWindow>)> changed) {
    // The callback is stored before the signal is connected, so the first signal delivered already
    // finds it.
    link_->receiver.changed = std::move(changed);
    return link_->bus.connect(kService, kPath, kInterface, "WindowsChanged", &link_->receiver,
                              SLOT(WindowsChanged(QString)));
}

bool GnomeShellExtension::Act(const char* method, std::uint64_t id) {
    // False covers both a refusal by the extension and a call that failed. The id is given as
    // qulonglong so that Qt sends it as D-Bus type t, unsigned 64-bit.
    return link_->Answer<bool>(method, {QVariant::fromValue<qulonglong>(id)}).value_or(false);
}

bool GnomeShellExtension::MoveResize(std::uint64_t id, int x, int y, int width, int height) {
    return link_->Answer<bool>("MoveResize", {QVariant::fromValue<qulonglong>(id), x, y, width, height})
        .value_or(false);
}

bool GnomeShellExtension::SetUrgent(std::uint64_t id, bool urgent) {
    return link_->Answer<bool>("SetUrgent", {QVariant::fromValue<qulonglong>(id), urgent}).value_or(false);
}

// An empty clipboard text comes back as an empty string; nullopt means the call itself failed.
std::optional<std::string> GnomeShellExtension::Clipboard() {
    const std::optional<QString> text = link_->Answer<QString>("GetClipboard");
    if (!text) return std::nullopt;
    return text->toStdString();
}

bool GnomeShellExtension::SetClipboard(const std::string& utf8) {
    // Any normal reply counts as success here, and its arguments are not looked at; WarpPointer
    // works the same way.
    return link_->Call("SetClipboard", {QString::fromStdString(utf8)}).type() == QDBusMessage::ReplyMessage;
}

bool GnomeShellExtension::WarpPointer(int x, int y) {
    return link_->Call("WarpPointer", {x, y}).type() == QDBusMessage::ReplyMessage;
}

bool GnomeShellExtension::CommitText(const std::string& utf8) {
    return link_->Answer<bool>("CommitText", {QString::fromStdString(utf8)}).value_or(false);
}

std::uint32_t GnomeShellExtension::Lights() {
    // A failed call gives 0, the same as both lights off. A value of 3 means Caps Lock and Num
    // Lock are both on.
    return link_->Answer<uint>("Lights").value_or(0);
}

}  // namespace qv

#include "gnome_shell_extension.moc"
