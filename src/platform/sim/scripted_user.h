// The scripted user: the answers to boxes and dialogs and the keys, in the order the scenario
// gives them, each taken once.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/sim/scenario.h"

namespace qv {

class ScriptedUser {
  public:
    ScriptedUser() = default;
    explicit ScriptedUser(const Scenario& s)
        : boxAnswers_(s.boxAnswers.begin(), s.boxAnswers.end()),
          dialogAnswers_(s.dialogAnswers.begin(), s.dialogAnswers.end()),
          keys_(s.keys.begin(), s.keys.end()) {}

    std::optional<BoxAnswer> NextBoxAnswer() { return Take(boxAnswers_); }
    std::optional<DialogAnswer> NextDialogAnswer() { return Take(dialogAnswers_); }
    std::optional<ScenarioKey> NextKey() { return Take(keys_); }
    bool HasKeys() const { return !keys_.empty(); }

  private:
    template <typename T>
    static std::optional<T> Take(std::deque<T>& q) {
        if (q.empty()) return std::nullopt;
        T v = std::move(q.front());
        q.pop_front();
        return v;
    }
    std::deque<BoxAnswer> boxAnswers_;
    std::deque<DialogAnswer> dialogAnswers_;
    std::deque<ScenarioKey> keys_;
};

}  // namespace qv
