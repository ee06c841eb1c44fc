// KWin scripts over the session bus (see kwin_scripting.h).
#include "platform/wayland/kwin_scripting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdlib>
#include <map>

namespace qv {

namespace {

constexpr const char* kKwin = "org.kde.KWin";
constexpr const char* kUnseen = "no such window";
constexpr const char* kReportPath = "/org/quorvale/KwinReport";
constexpr const char* kReportInterface = "org.quorvale.KwinReport";
// How long a script has to report (a round trip is some tens of milliseconds).
constexpr int kReportTimeoutMs = 3000;
// The bus connection's own name, apart from Qt's default one.
constexpr const char* kConnectionName = "quorvale-kwin";

// A JavaScript string literal of text.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

bool IsUuid(const std::string& s) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == '-' || c == '{' || c == '}')) return false;
    return true;
}

// The reports that came, by the token of the run that made them; only KWin's connection may report.
class Reports final : public QDBusVirtualObject {
  public:
    QString kwin;
    std::map<QString, QString> answers;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != kReportInterface || message.member() != "done") return false;
        const QVariantList args = message.arguments();
        if (message.service() == kwin && args.size() == 2) answers[args[0].toString()] = args[1].toString();
        connection.send(message.createReply());
        return true;
    }
};

// Removes the script's private file and folder however the run ends.
struct PrivateFile {
    std::string folder, path;
    ~PrivateFile() {
        if (!path.empty()) ::unlink(path.c_str());
        if (!folder.empty()) ::rmdir(folder.c_str());
    }
    bool Write(const std::string& text, std::string& error) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(runtime && *runtime == '/' ? runtime
                                          : tmp && *tmp == '/'       ? tmp
                                                                     : "/tmp") +
                              "/quorvale-kwin-XXXXXX";
        if (!mkdtemp(pattern.data())) {  // 0700
            error = "no private folder for the KWin script in " + pattern.substr(0, pattern.rfind('/'));
            return false;
        }
        folder = pattern;
        path = folder + "/script.js";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            path.clear();
            error = "the KWin script cannot be written in " + folder;
            return false;
        }
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(fd);
        if (!written) error = "the KWin script cannot be written in " + folder;
        return written;
    }
};

}  // namespace

struct KwinScripting::Bus {
    QDBusConnection connection{QString()};
    Reports reports;
};

std::unique_ptr<KwinScripting> KwinScripting::Connect(std::string& error) {
    // The session's own bus only: with no address set, the bus at XDG_RUNTIME_DIR/bus where
    // there is one; never a bus started for the occasion.
    QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty()) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        struct stat st {};
        if (!runtime.isEmpty() && ::stat((runtime + "/bus").toLocal8Bit().constData(), &st) == 0 &&
            S_ISSOCK(st.st_mode))
            address = "unix:path=" + runtime + "/bus";
    }
    if (address.isEmpty()) {
        error = "no session bus is set (DBUS_SESSION_BUS_ADDRESS), so KWin's scripting cannot be reached";
        return nullptr;
    }
    auto bus = std::make_unique<Bus>();
    bus->connection = QDBusConnection::connectToBus(address, kConnectionName);
    if (!bus->connection.isConnected()) {
        error = "the session bus does not answer: " + bus->connection.lastError().message().toStdString();
        return nullptr;
    }
    const auto owner = bus->connection.interface()->serviceOwner(kKwin);
    if (!owner.isValid()) {
        error = "KWin (org.kde.KWin) is not on the session bus";
        return nullptr;
    }
    bus->reports.kwin = owner.value();
    if (!bus->connection.registerVirtualObject(kReportPath, &bus->reports)) {
        error = "the session bus refuses this program's report object";
        return nullptr;
    }
    return std::unique_ptr<KwinScripting>(new KwinScripting(std::move(bus)));
}

KwinScripting::KwinScripting(std::unique_ptr<Bus> bus) : bus_(std::move(bus)) {}

KwinScripting::~KwinScripting() {
    bus_->connection.unregisterObject(kReportPath);
    QDBusConnection::disconnectFromBus(kConnectionName);
}

bool KwinScripting::Load(const std::string& path, const std::string& name, int& id, std::string& error) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kKwin, "/Scripting", "org.kde.kwin.Scripting", "loadScript");
    call << QString::fromStdString(path) << QString::fromStdString(name);
    const QDBusMessage reply = bus_->connection.call(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        error = "KWin does not load the script: " + reply.errorMessage().toStdString();
        return false;
    }
    id = reply.arguments().front().toInt();
    if (id < 0) error = "KWin does not load the script";
    return id >= 0;
}

bool KwinScripting::Run(int id, std::string& error) {
    // KWin 5 names a loaded script's object /<id>; later versions name it /Scripting/Script<id>.
    for (const QString& path : {QString("/%1").arg(id), QString("/Scripting/Script%1").arg(id)}) {
        const QDBusMessage reply =
            bus_->connection.call(QDBusMessage::createMethodCall(kKwin, path, "org.kde.kwin.Script", "run"));
        if (reply.type() == QDBusMessage::ReplyMessage) return true;
        error = "KWin does not run the script: " + reply.errorMessage().toStdString();
    }
    return false;
}

void KwinScripting::Unload(const std::string& name) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kKwin, "/Scripting", "org.kde.kwin.Scripting", "unloadScript");
    call << QString::fromStdString(name);
    bus_->connection.call(call);
}

bool KwinScripting::RunOnWindow(const std::string& uuid, const std::string& body, std::string& error,
                                bool& unseen) {
    unseen = false;
    if (!IsUuid(uuid)) {
        error = "KWin names the window oddly";
        return false;
    }
    const std::string token = std::to_string(++runs_);
    const std::string script =
        "(function () {\n"
        "    var answer = " +
        Quoted(kUnseen) +
        ";\n"
        "    var all = workspace.clientList();\n"
        "    for (var i = 0; i < all.length; ++i) {\n"
        "        var w = all[i];\n"
        "        if (String(w.internalId) !== " +
        Quoted(uuid) +
        ") continue;\n"
        "        try {\n"
        "            " +
        body +
        "\n"
        "            answer = \"ok\";\n"
        "        } catch (e) {\n"
        "            answer = String(e);\n"
        "        }\n"
        "    }\n"
        "    callDBus(" +
        Quoted(bus_->connection.baseService().toStdString()) + ", " + Quoted(kReportPath) + ", " +
        Quoted(kReportInterface) + ", \"done\", " + Quoted(token) +
        ", answer);\n"
        "})();\n";
    PrivateFile file;
    if (!file.Write(script, error)) return false;
    const std::string name = "quorvale-" + std::to_string(::getpid()) + "-" + token;
    int id = -1;
    if (!Load(file.path, name, id, error)) return false;
    const bool ran = Run(id, error);
    const QString key = QString::fromStdString(token);
    QElapsedTimer clock;
    clock.start();
    while (ran && !bus_->reports.answers.count(key) && clock.elapsed() < kReportTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    Unload(name);
    if (!ran) return false;
    auto it = bus_->reports.answers.find(key);
    if (it == bus_->reports.answers.end()) {
        error = "KWin's script did not report back";
        return false;
    }
    const std::string answer = it->second.toStdString();
    bus_->reports.answers.erase(it);
    unseen = answer == kUnseen;
    if (answer != "ok") error = "KWin's script: " + answer;
    return answer == "ok";
}

}  // namespace qv
