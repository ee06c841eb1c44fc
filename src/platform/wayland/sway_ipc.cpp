// sway's IPC (see sway_ipc.h): messages of a magic, a length and a type, answers in JSON, read
// with Qt's JSON classes.
#include "platform/wayland/sway_ipc.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qv {

namespace {

// Talks to sway over one stream socket in strict turns: Ask writes a request, then reads its whole
// answer. Command sends a command list through Ask and looks for the first failed result; Windows
// asks for the container tree, which Walk flattens into a list. Connect opens the socket, and the
// object it returns owns it until destroyed. A failed exchange is nullopt from Ask, which Command
// turns into an error text and Windows passes on.
constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr std::uint32_t kRunCommand = 0;
constexpr std::uint32_t kGetTree = 4;

// A stream socket may take fewer bytes than offered, so the rest goes out in further turns; size
// 0, as with an empty payload, succeeds without a write.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size);
        // 0 means the other end closed the connection: the block can no longer be completed, so it
        // fails like an error.
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A container's outer rectangle: sway gives the rectangle below the title bar and the title
// bar's height apart.
void ReadRect(const QJsonObject& node, SwayWindow& w) {
    const QJsonObject r = node["rect"].toObject();
    // With rect y 50 and height 400 under a title bar of 20, w gets y 30 and height 420, and the
    // bottom edge stays at 450. Without a deco_rect the height reads as 0 and rect is taken as it
    // is.
    const int deco = node["deco_rect"].toObject()["height"].toInt();
    w.x = r["x"].toInt();
    w.y = r["y"].toInt() - deco;
    w.width = r["width"].toInt();
    w.height = r["height"].toInt() + deco;
}

void Walk(const QJsonObject& node, bool scratchpad, std::vector<SwayWindow>& out) {
    // The flag is passed by value, so it holds for everything below this workspace but not for its
    // siblings.
    if (node["type"].toString() == "workspace" && node["name"].toString() == "__i3_scratch")
        scratchpad = true;
    const bool isWindow = node.contains("app_id") || node.contains("window_properties");
    if (isWindow && (node["type"] == "con" || node["type"] == "floating_con")) {
        SwayWindow w;
        w.conId = node["id"].toInteger();
        w.name = node["name"].toString().toStdString();
        // An app_id that is null or absent is no string; the X class is taken then.
        w.appId = node["app_id"].isString()
                      ? node["app_id"].toString().toStdString()
                      : node["window_properties"].toObject()["class"].toString().toStdString();
        w.pid = static_cast<std::uint32_t>(node["pid"].toInteger());
        ReadRect(node, w);
        w.floating = node["type"] == "floating_con";
        w.scratchpad = scratchpad;
        w.fullscreen = node["fullscreen_mode"].toInt() != 0;
        w.focused = node["focused"].toBool();
        out.push_back(std::move(w));
    }
    for (const char* list : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node[list].toArray()) Walk(child.toObject(), scratchpad, out);
}

}  // namespace

std::unique_ptr<SwayIpc> SwayIpc::Connect(std::string& error) {
    const char* path = std::getenv("SWAYSOCK");
    if (!path || !*path) {
        error = "SWAYSOCK is not set";
        return nullptr;
    }
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Equal length is refused too, since the path's NUL must fit in sun_path for the strcpy below.
    if (std::strlen(path) >= sizeof addr.sun_path) {
        error = "SWAYSOCK names too long a path";
        return nullptr;
    }
    std::strcpy(addr.sun_path, path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        // The text is built before close, which may change errno.
        error = std::string("cannot reach sway's IPC at ") + path + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<SwayIpc>(new SwayIpc(fd));
}

SwayIpc::~SwayIpc() {
    ::close(fd_);
}

std::optional<std::string> SwayIpc::Ask(std::uint32_t type, const std::string& payload) {
    char header[14];
    std::memcpy(header, kMagic, 6);
    const auto length = static_cast<std::uint32_t>(payload.size());
    // The length sits at byte 6 and the type at byte 10, both in this machine's byte order: 6 + 4
    // + 4 makes the 14 of the header.
    std::memcpy(header + 6, &length, 4);
    std::memcpy(header + 10, &type, 4);
    if (!WriteAll(fd_, header, sizeof header) || !WriteAll(fd_, payload.data(), payload.size()))
        return std::nullopt;
    if (!ReadAll(fd_, header, sizeof header) || std::memcmp(header, kMagic, 6) != 0) return std::nullopt;
    std::uint32_t answerLength = 0;
    std::memcpy(&answerLength, header + 6, 4);
    // Reading exactly the announced length leaves the stream at the start of the next answer,
    // which the next Ask relies on.
    std::string answer(answerLength, '\0');
    if (!ReadAll(fd_, answer.data(), answer.size())) return std::nullopt;
    return answer;
}

bool SwayIpc::Command(const std::string& command, std::string& error) {
    const std::optional<std::string> answer = Ask(kRunCommand, command);
    if (!answer) {
        error = "sway's IPC did not answer";
        return false;
    }
    for (const QJsonValue result : QJsonDocument::fromJson(QByteArray::fromStdString(*answer)).array()) {
        if (result["success"].toBool()) continue;
        error = result["error"].toString().toStdString();
        return false;
    }
    return true;
}

std::optional<std::vector<SwayWindow>> SwayIpc::Windows() {
    const std::optional<std::string> answer = Ask(kGetTree, {});
    if (!answer) return std::nullopt;
    std::vector<SwayWindow> out;
    Walk(QJsonDocument::fromJson(QByteArray::fromStdString(*answer)).object(), false, out);
    // SwayWindows::Container counts windows of equal app_id and title in this order; the walk
    // itself yields them by their place in the tree.
    std::sort(out.begin(), out.end(),
              [](const SwayWindow& a, const SwayWindow& b) { return a.conId < b.conId; });
    return out;
}

}  // namespace qv
