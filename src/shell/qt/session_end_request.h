// SessionEndRequest: a session manager's request to end the desktop session, as the editor
// answers it: leave to ask the user (after which the manager is released), or the refusal. The
// program passes Qt's QSessionManager through QtSessionEndRequest; the tests pass a fake.
#pragma once

#include <QSessionManager>

namespace qv {

class SessionEndRequest {
  public:
    virtual ~SessionEndRequest() = default;
    virtual bool AllowsInteraction() = 0;
    virtual void Release() = 0;
    virtual void Cancel() = 0;
};

class QtSessionEndRequest final : public SessionEndRequest {
  public:
    explicit QtSessionEndRequest(QSessionManager& manager) : manager_(manager) {}
    bool AllowsInteraction() override { return manager_.allowsInteraction(); }
    void Release() override { manager_.release(); }
    void Cancel() override { manager_.cancel(); }

  private:
    QSessionManager& manager_;
};

}  // namespace qv
