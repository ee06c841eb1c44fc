// SwayIpc: sway's IPC socket ($SWAYSOCK), where a client reads the tree of containers and runs
// commands. The wlroots adapter places windows through it, since no Wayland protocol lets one
// client move another's window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// A window of sway's tree.
struct SwayWindow {
    std::int64_t conId = 0;
    std::string name;   // the title, UTF-8
    std::string appId;  // a Wayland window's app_id, an X one's class
    std::uint32_t pid = 0;
    int x = 0, y = 0, width = 0, height = 0;  // the outer rectangle, the title bar included
    bool floating = false;
    bool scratchpad = false;  // put away in the scratchpad (not on any workspace)
    bool fullscreen = false;
    bool focused = false;
};

class SwayIpc {
  public:
    // nullptr when SWAYSOCK names no socket that answers.
    static std::unique_ptr<SwayIpc> Connect(std::string& error);
    ~SwayIpc();
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

    // Runs a command list; false with sway's first error in error.
    bool Command(const std::string& command, std::string& error);
    // Every window, in the order of their containers' ids (the order they were made).
    std::optional<std::vector<SwayWindow>> Windows();

  private:
    explicit SwayIpc(int fd) : fd_(fd) {}
    std::optional<std::string> Ask(std::uint32_t type, const std::string& payload);

    int fd_;
};

}  // namespace qv
