// ScriptRecording: what a person does at the desktop, turned into a script that does it again.
// The desktop's recorder feeds it, in order, each window that the user's next action goes to,
// each key (a character or a named key, with the modifiers held) and each mouse button, all
// stamped with the time; Script() writes them in the language's own commands:
//   ACTIVATE "prefix"        the window the keys that follow go to
//   SENDKEYS "..."           consecutive keys, merged (/a /c /s, {NAMED} keys, "" for a quote)
//   MOUSE MOVE x y           and MOUSE LEFT CLICK (DOWN, MOVE, UP for a drag)
//   WAIT n                   a pause of more than a second, in the language's units
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

struct RecordedKey {
    unsigned char ch = 0;  // the ANSI character typed; 0 for a named key
    std::uint8_t vk = 0;   // the named key's virtual-key code (ch 0)
    bool ctrl = false;
    bool alt = false;
    bool shift = false;  // kept for a named key only: a character has its Shift in it
};

enum class RecordedButton : std::uint8_t { Left, Middle, Right };

class ScriptRecording {
  public:
    // The key string form of a key ("a", "/cc", "/s{TAB}", "//", "/s[" for a brace); empty for a
    // key the language cannot write.
    static std::string KeyToken(const RecordedKey& key);

    // The window the following keys go to, by the prefix that finds it; a window that is already
    // the current one adds nothing.
    void Activate(std::string_view prefix, std::uint32_t timeMs);
    void Key(const RecordedKey& key, std::uint32_t timeMs);
    void Button(RecordedButton button, bool down, int x, int y, std::uint32_t timeMs);
    // What no script can do again (a character outside the code page, the mouse wheel): a
    // comment marks its place, once for a run of the same.
    void Untypable(std::string_view what, std::uint32_t timeMs);
    // Drops what stopping the recording left at its end: a last Ctrl+C (typed in the terminal
    // that ends the recording) and an activation nothing follows.
    void DropStopKeys();

    // The script: a heading comment, then one line per step.
    std::string Script() const;
    bool Empty() const { return steps_.empty(); }

    // The language's unit of WAIT n, in milliseconds.
    static constexpr std::uint32_t kWaitUnitMs = 990;
    // The longest key string one SENDKEYS line carries, as written between its quotes (the line
    // stays within the script's line length).
    static constexpr std::size_t kMaxKeysPerLine = 240;
    // Titles of this length or more find no window, so a prefix is cut to one less.
    static constexpr std::size_t kMaxTitlePrefix = 63;

  private:
    enum class StepKind : std::uint8_t { Activate, Keys, Button, Wait, Comment };
    struct Step {
        StepKind kind = StepKind::Comment;
        std::string text;   // the prefix, the key token, the comment, the button word
        int x = 0, y = 0;   // Button: the pointer on the screen
        bool down = false;  // Button
        RecordedKey key;    // Keys

        static Step Of(StepKind kind, std::string text) {
            Step s;
            s.kind = kind;
            s.text = std::move(text);
            return s;
        }
    };
    void Pause(std::uint32_t timeMs);
    void Add(Step step, std::uint32_t timeMs);

    std::vector<Step> steps_;
    std::optional<std::string> current_;  // the prefix of the last activation; none since a click
    bool started_ = false;
    std::uint32_t lastMs_ = 0;
};

}  // namespace qv
