// KWin's made-up input: its fake input global (org_kde_kwin_fake_input) gives one keyboard and
// one pointer for the run. The pointer moves in absolute layout pixels. Keys are hardware keycodes
// read through the keymap KWin gives the seat (so KWin's own layout decides what each types and
// its modifiers follow the keys); a character no key of that keymap gives is typed by pasting it:
// it is put on the clipboard (data control) and Ctrl+V is pressed, and the clipboard's text of
// before is put back once the string is over.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/wayland/compositor_input.h"
#include "platform/wayland/data_control_clipboard.h"
#include "platform/wayland/keymap_keys.h"

struct org_kde_kwin_fake_input;
struct org_kde_kwin_keystate;
struct wl_keyboard;
struct xkb_context;
struct xkb_keymap;

namespace qv {

// The bound global, shared by the keyboard and the pointer.
struct FakeInput {
    WaylandClient& client;
    org_kde_kwin_fake_input* proxy;
    // nullptr, with why, when KWin does not offer it to this program.
    static std::shared_ptr<FakeInput> Create(WaylandClient& client, std::string& error);
    ~FakeInput();
};

class FakeKeyboard final : public KeyboardDevice {
  public:
    // nullptr, with why, when KWin gives the seat no keymap.
    static std::unique_ptr<FakeKeyboard> Create(std::shared_ptr<FakeInput> input, std::string& error);
    ~FakeKeyboard() override;
    FakeKeyboard(const FakeKeyboard&) = delete;
    FakeKeyboard& operator=(const FakeKeyboard&) = delete;

    // True when every keysym is on a key or can be pasted.
    bool Bind(const std::vector<XKeysym>& keysyms) override;
    bool HasKeysym(XKeysym keysym) const override { return keys_.count(keysym) != 0; }
    bool Press(XKeysym keysym, bool down) override;
    bool Type(XKeysym keysym, bool shiftHeld) override;
    // Releases every key still down, and puts back the clipboard a paste took.
    void ReleaseAll() override;
    // The lock keys are their keys, tapped. What is on is what KWin's key states say where it
    // offers them to this program (org_kde_kwin_keystate), else what this run switched (taking
    // all as off at its start); a light whose key does not lock it cannot be switched (false).
    bool SetLight(LockLight light, bool on) override;
    bool LightOn(LockLight light) const override;

    // --- called by the protocol listeners ---
    void OnKeymap(int fd, std::uint32_t size);
    void OnLockState(std::uint32_t key, std::uint32_t state);

  private:
    explicit FakeKeyboard(std::shared_ptr<FakeInput> input) : input_(std::move(input)) {}
    void SendKey(std::uint32_t keycode, bool down);
    bool Tap(XKeysym keysym);
    bool CanPaste() const;
    bool Paste(XKeysym keysym, bool shiftHeld);

    std::shared_ptr<FakeInput> input_;
    wl_keyboard* keyboard_ = nullptr;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    KeyPlaces keys_;
    std::vector<std::uint32_t> down_;
    org_kde_kwin_keystate* keystate_ = nullptr;        // nullptr: KWin tells this program no key states
    bool lights_[3] = {};                              // Caps, Num, Scroll Lock, as LockLight counts them
    std::unique_ptr<DataControlClipboard> clipboard_;  // for pasting; nullptr: none
    bool pasted_ = false;                              // since the string began
    bool hadText_ = false;
    std::string savedText_;
};

class FakePointer final : public PointerDevice {
  public:
    explicit FakePointer(std::shared_ptr<FakeInput> input) : input_(std::move(input)) {}
    void MoveTo(int x, int y) override;
    void Press(PointerButton button, bool down) override;
    int X() const override { return x_; }
    int Y() const override { return y_; }

  private:
    std::shared_ptr<FakeInput> input_;
    int x_ = 0, y_ = 0;
};

}  // namespace qv
