// Turning recorded actions into a script (see script_recording.h).
#include "app/script_recording.h"

#include "core/script_quote.h"
#include "platform/virtual_keys.h"

namespace qv {

namespace {

// Collects a person's actions as a list of steps and renders them as script text. Activate, Key,
// Button and Untypable go through Add, which lets Pause put a Wait step in front when time has
// passed, so calls must come in time order. The last activation is remembered to avoid repeating
// it, and a button release forgets it. Script() then walks the finished list without changing it,
// merging keys and pairing presses with releases; DropStopKeys trims the list's end and belongs
// before that.
struct KeyName {
    std::uint8_t vk;
    const char* name;  // as a key string names it in braces
};

constexpr KeyName kKeyNames[] = {
    {VK_BACK, "BACK"},       {VK_TAB, "TAB"},           {VK_RETURN, "ENTER"}, {VK_ESCAPE, "ESC"},
    {VK_DELETE, "DEL"},      {VK_INSERT, "INS"},        {VK_HOME, "HOME"},    {VK_END, "END"},
    {VK_PRIOR, "PGUP"},      {VK_NEXT, "PGDN"},         {VK_UP, "UP"},        {VK_DOWN, "DOWN"},
    {VK_LEFT, "LEFT"},       {VK_RIGHT, "RIGHT"},       {VK_PAUSE, "PAUSE"},  {VK_CAPITAL, "CAP"},
    {VK_NUMLOCK, "NUM"},     {VK_SCROLL, "SCROLL"},     {VK_HELP, "HELP"},    {VK_SELECT, "SEL"},
    {VK_EXECUTE, "EXECUTE"}, {VK_SNAPSHOT, "SNAPSHOT"}, {VK_MULTIPLY, "KP*"}, {VK_ADD, "KP+"},
    {VK_SUBTRACT, "KP-"},    {VK_DIVIDE, "KP/"},        {VK_DECIMAL, "KP."},
};

std::string NameOfKey(std::uint8_t vk) {
    for (const KeyName& k : kKeyNames)
        if (k.vk == vk) return k.name;
    // The keypad digits and function keys are consecutive codes, so the offset gives the name:
    // VK_F1 + 11 becomes F12.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return "KP" + std::to_string(vk - VK_NUMPAD0);
    if (vk >= VK_F1 && vk <= VK_F1 + 23) return "F" + std::to_string(vk - VK_F1 + 1);
    return {};
}

const char* ButtonWord(RecordedButton b) {
    switch (b) {
        case RecordedButton::Middle:
            return "MIDDLE";
        case RecordedButton::Right:
            return "RIGHT";
        case RecordedButton::Left:
            break;
    }
    return "LEFT";
}

}  // namespace

// The modifiers come first, in the order /a, /c, /s: Ctrl+Shift+Tab gives "/c/s{TAB}". An empty
// result tells Key() to leave a comment instead of a key step.
std::string ScriptRecording::KeyToken(const RecordedKey& key) {
    std::string token = std::string(key.alt ? "/a" : "") + (key.ctrl ? "/c" : "");
    if (key.ch == 0) {
        const std::string name = NameOfKey(key.vk);
        if (name.empty()) return {};
        return token + (key.shift ? "/s" : "") + "{" + name + "}";
    }
    // Control characters have no form as text; a key such as Tab or Enter has to arrive as a
    // virtual key with ch 0.
    if (key.ch < 0x20 || key.ch == 0x7F) return {};
    // A slash starts an option and a brace a name: a slash is doubled, and a brace, which no key
    // string can hold, is its key with Shift.
    if (key.ch == '/') return token + "//";
    if (key.ch == '{') return token + "/s[";
    return token + static_cast<char>(key.ch);
}

void ScriptRecording::Add(Step step, std::uint32_t timeMs) {
    Pause(timeMs);
    steps_.push_back(std::move(step));
}

// Adds a Wait step for a gap of more than 1000 ms, rounded to the nearest unit, and moves the
// clock on. The unsigned subtraction survives the wrap: from 4294967000 to 1500 is 1796 ms, and
// (1796 + 495) / 990 gives WAIT 2.
void ScriptRecording::Pause(std::uint32_t timeMs) {
    // The time before the first action is the user getting ready: no pause.
    const std::uint32_t gap = timeMs - lastMs_;  // the server's clock wraps at 2^32 ms
    if (started_ && gap > 1000) {
        steps_.push_back(Step::Of(StepKind::Wait, std::to_string((gap + kWaitUnitMs / 2) / kWaitUnitMs)));
    }
    started_ = true;
    lastMs_ = timeMs;
}

void ScriptRecording::Activate(std::string_view prefix, std::uint32_t timeMs) {
    // No activation at all (the start, or after a click) differs from an empty prefix: an untitled
    // window is remembered too, so its comment is not repeated for each key.
    if (current_ && *current_ == prefix) return;
    current_ = std::string(prefix);
    if (prefix.empty()) {
        Add(Step::Of(StepKind::Comment, "the keys below went to a window without a title"), timeMs);
        return;
    }
    // Only the written text is cut; current_ keeps the whole prefix, so the comparison above still
    // matches a long title.
    Add(Step::Of(StepKind::Activate, std::string(prefix.substr(0, kMaxTitlePrefix))), timeMs);
}

void ScriptRecording::Key(const RecordedKey& key, std::uint32_t timeMs) {
    const std::string token = KeyToken(key);
    if (token.empty()) {
        Untypable("a key that no key string names", timeMs);
        return;
    }
    Step step = Step::Of(StepKind::Keys, token);
    step.key = key;
    Add(step, timeMs);
}

void ScriptRecording::Button(RecordedButton button, bool down, int x, int y, std::uint32_t timeMs) {
    Step step = Step::Of(StepKind::Button, ButtonWord(button));
    step.x = x;
    step.y = y;
    step.down = down;
    Add(step, timeMs);
    // A click makes the window under it active: the next keys name their window again.
    if (!down) current_.reset();
}

void ScriptRecording::Untypable(std::string_view what, std::uint32_t timeMs) {
    const std::string text = std::string(what) + " came here and is not recorded";
    // A run of the same (the wheel's notches) is one comment.
    if (!steps_.empty() && steps_.back().kind == StepKind::Comment && steps_.back().text == text) {
        // The clock must move on even though no comment is added, or the next step's pause would
        // be counted from the first of the run.
        Pause(timeMs);
        return;
    }
    Add(Step::Of(StepKind::Comment, text), timeMs);
}

// Only one Ctrl+C is removed, and only as the very last step. What led up to it is then at the
// end: with Keys, Wait, Activate, Ctrl+C, the loop removes the Activate and the Wait and stops at
// the Keys.
void ScriptRecording::DropStopKeys() {
    if (!steps_.empty() && steps_.back().kind == StepKind::Keys) {
        const RecordedKey& k = steps_.back().key;
        if (k.ctrl && !k.alt && (k.ch == 'c' || k.ch == 'C')) steps_.pop_back();
    }
    while (!steps_.empty() &&
           (steps_.back().kind == StepKind::Activate || steps_.back().kind == StepKind::Wait))
        steps_.pop_back();
}

std::string ScriptRecording::Script() const {
    std::string script = "; Recorded by quorvale --record.\n";
    std::string keys;  // the source form of the keys not yet written
    const auto flushKeys = [&] {
        if (!keys.empty()) script += "SENDKEYS \"" + keys + "\"\n";
        keys.clear();
    };
    bool cursorKnown = false;
    int cursorX = 0, cursorY = 0;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        if (s.kind == StepKind::Keys) {
            std::string source = QuoteScriptString(s.text);
            // The quotes around each token are stripped so that tokens can be joined; quotes
            // inside stay escaped, and the length is measured in that form.
            source = source.substr(1, source.size() - 2);
            // A token is never split between lines: 238 characters and a token of 2 still fit, 239
            // and 2 start a new line.
            if (keys.size() + source.size() > kMaxKeysPerLine) flushKeys();
            keys += source;
            continue;
        }
        // Pending keys go out before any other step, which keeps the script in the order recorded.
        flushKeys();
        switch (s.kind) {
            case StepKind::Activate:
                script += "ACTIVATE " + QuoteScriptString(s.text) + "\n";
                break;
            case StepKind::Wait:
                script += "WAIT " + s.text + "\n";
                break;
            case StepKind::Comment:
                script += "; " + s.text + "\n";
                break;
            case StepKind::Button: {
                if (!cursorKnown || cursorX != s.x || cursorY != s.y)
                    script += "MOUSE MOVE " + std::to_string(s.x) + " " + std::to_string(s.y) + "\n";
                cursorKnown = true;
                cursorX = s.x;
                cursorY = s.y;
                // A press whose release comes next, at the same place, is a click.
                const Step* next = i + 1 < steps_.size() ? &steps_[i + 1] : nullptr;
                // A button held for more than a second has a Wait between press and release, so it
                // is written as DOWN, WAIT, UP. A drag from 10,10 to 50,10 fails the position test
                // and becomes DOWN, MOVE 50 10, UP.
                if (s.down && next && next->kind == StepKind::Button && !next->down && next->text == s.text &&
                    next->x == s.x && next->y == s.y) {
                    script += "MOUSE " + s.text + " CLICK\n";
                    // The release is already part of the click and must not be written again.
                    ++i;
                } else {
                    script += "MOUSE " + s.text + (s.down ? " DOWN\n" : " UP\n");
                }
                break;
            }
            default:
                break;
        }
    }
    flushKeys();
    return script;
}

}  // namespace qv
