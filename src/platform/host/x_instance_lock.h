// One editor per X display: the editor owns an X selection while it runs. The server drops the
// ownership when the owner's connection closes, however the process ends, so no stale lock is
// ever left and parallel displays (test servers) never clash. Batch runs take no lock.
#pragma once

#include <string>

namespace qv {

enum class InstanceLock : unsigned char { Acquired, Taken, NoDisplay };

class XInstanceLock {
  public:
    XInstanceLock() = default;
    ~XInstanceLock();
    XInstanceLock(const XInstanceLock&) = delete;
    XInstanceLock& operator=(const XInstanceLock&) = delete;

    // Takes the editor's selection on the display named by DISPLAY (or displayName).
    InstanceLock Acquire(const char* displayName = nullptr);
    // The display's name, as the server connection gives it (for messages).
    const std::string& DisplayName() const { return displayName_; }

  private:
    void* display_ = nullptr;  // Display*, kept open for the process's life
    std::string displayName_;
};

}  // namespace qv
