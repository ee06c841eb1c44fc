// X11InputRecord: the user's keys and mouse buttons as the X server takes them in, seen through
// its RECORD extension on two connections of its own (one asks, the other receives), so nothing
// is grabbed and every client goes on getting its input. Key codes are read as keys of the
// keyboard (X11KeyReader) with the modifiers and lock keys followed from the stream itself.
// Like X11Connection it hides every Xlib type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

namespace qv {

struct XRecordedInput {
    enum Kind : std::uint8_t { KeyDown, KeyUp, ButtonDown, ButtonUp };
    Kind kind = KeyDown;
    unsigned code = 0;         // the key code, or the button (1 left, 2 middle, 3 right, 4 and up the wheel)
    int x = 0, y = 0;          // the pointer on the screen
    std::uint32_t timeMs = 0;  // the server's time
};

// One key press as a person at the keyboard made it.
struct XTypedKey {
    enum Kind : std::uint8_t {
        Modifier,   // Shift, Ctrl, Alt or a lock key alone: it only changes what later keys mean
        Character,  // typed a character (with Ctrl or Alt held it is a chord)
        Named,      // a key that types no character (Enter, F1, an arrow), as its virtual key
        Break,      // Ctrl+Break (Ctrl with Pause or Break)
        Unknown,    // a key with no character and no virtual key
    };
    Kind kind = Unknown;
    char32_t character = 0;
    std::uint8_t vk = 0;
    bool ctrl = false, alt = false, shift = false;
};

class X11InputRecord {
  public:
    // Starts recording on the display (nullptr: $DISPLAY); nullptr with the reason in error when
    // the server cannot be reached or has no RECORD extension.
    static std::unique_ptr<X11InputRecord> Start(const char* displayName, std::string& error);
    ~X11InputRecord();
    X11InputRecord(const X11InputRecord&) = delete;
    X11InputRecord& operator=(const X11InputRecord&) = delete;

    // The receiving connection's file, to sleep on.
    int FileDescriptor() const;
    // Appends what has come in since the last call, in the server's order.
    void Take(std::vector<XRecordedInput>& out);
    // The key a press or release means, given the modifiers and locks held so far; follows them.
    XTypedKey Read(const XRecordedInput& key);

  private:
    X11InputRecord(_XDisplay* control, _XDisplay* data, unsigned long context);
    static void Intercept(char* closure, void* data);

    _XDisplay* control_;
    _XDisplay* data_;
    unsigned long context_;
    std::vector<XRecordedInput> taken_;
    bool shiftL_ = false, shiftR_ = false, ctrlL_ = false, ctrlR_ = false, altL_ = false, altR_ = false;
    bool capsLock_ = false, numLock_ = false;
};

}  // namespace qv
