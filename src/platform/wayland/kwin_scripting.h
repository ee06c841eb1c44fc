// KwinScripting: what no Wayland protocol does on KWin (placing a window, taking its frame away)
// done by a small KWin script sent over the session bus: written to a private file (0600 in a
// 0700 folder of this program's own, never a shared path), loaded by org.kde.kwin.Scripting,
// run, and unloaded once it has reported back by a D-Bus call to this program's own connection
// (only KWin's report is taken).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qv {

class KwinScripting {
  public:
    // nullptr, with why in error, when no session bus is set (none is ever started) or KWin is
    // not on it.
    static std::unique_ptr<KwinScripting> Connect(std::string& error);
    ~KwinScripting();
    KwinScripting(const KwinScripting&) = delete;
    KwinScripting& operator=(const KwinScripting&) = delete;

    // Runs body (JavaScript) with `w` the window whose internal id is uuid, and waits for its
    // report; false, with why in error, when the script fails or no report comes in time, or
    // when KWin's scripts have no such window (unseen).
    bool RunOnWindow(const std::string& uuid, const std::string& body, std::string& error, bool& unseen);

    struct Bus;

  private:
    explicit KwinScripting(std::unique_ptr<Bus> bus);
    bool Load(const std::string& path, const std::string& name, int& id, std::string& error);
    bool Run(int id, std::string& error);
    void Unload(const std::string& name);

    std::unique_ptr<Bus> bus_;
    std::uint64_t runs_ = 0;
};

}  // namespace qv
