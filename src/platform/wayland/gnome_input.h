// The keyboard and pointer of a run on GNOME: keys and clicks through the run's remote desktop
// session (gnome_remote_desktop.h). Keys are sent as keysyms, which the compositor turns into its
// keymap's keys with the levels' modifiers; a character no key gives is handed to the focused
// window's input method by the shell extension where the window takes one (GTK programs do), else
// pasted from the clipboard with Ctrl+V. The pointer is warped by the extension next to its place,
// then moved the last pixel, so the window under it sees the motion. The lock lights are read from
// the shell and switched by their keys.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/wayland/compositor_input.h"
#include "platform/wayland/gnome_keymap.h"
#include "platform/wayland/gnome_remote_desktop.h"
#include "platform/wayland/gnome_shell_extension.h"

namespace qv {

class GnomeKeyboard final : public KeyboardDevice {
  public:
    GnomeKeyboard(WaylandClient& client, std::shared_ptr<GnomeRemoteDesktop> session,
                  std::unique_ptr<GnomeShellExtension> shell)
        : session_(std::move(session)), shell_(std::move(shell)), keymap_(client) {}
    ~GnomeKeyboard() override { ReleaseAll(); }

    // Every keysym that gives a character can be typed; of the others, the keymap's.
    bool Bind(const std::vector<XKeysym>& keysyms) override;
    bool HasKeysym(XKeysym keysym) const override;
    bool Press(XKeysym keysym, bool down) override;
    bool Type(XKeysym keysym, bool shiftHeld) override;
    void ReleaseAll() override;
    bool SetLight(LockLight light, bool on) override;
    bool LightOn(LockLight light) const override;

  private:
    bool EnsureKeymap();
    // Gives the focused window the characters no key gives, gathered since the last key.
    void FlushText();
    bool PasteText(const std::string& utf8);

    std::shared_ptr<GnomeRemoteDesktop> session_;
    std::unique_ptr<GnomeShellExtension> shell_;
    GnomeKeymap keymap_;
    bool keymapLoaded_ = false;
    std::string pendingText_;  // UTF-8
    std::vector<XKeysym> down_;
    bool capsLocked_ = false;  // as read at the start of each string
};

class GnomePointer final : public PointerDevice {
  public:
    GnomePointer(std::shared_ptr<GnomeRemoteDesktop> session, std::unique_ptr<GnomeShellExtension> shell)
        : session_(std::move(session)), shell_(std::move(shell)) {}
    void MoveTo(int x, int y) override;
    void Press(PointerButton button, bool down) override;
    int X() const override { return x_; }
    int Y() const override { return y_; }

  private:
    std::shared_ptr<GnomeRemoteDesktop> session_;
    std::unique_ptr<GnomeShellExtension> shell_;
    int x_ = 0, y_ = 0;
};

// The keyboard and pointer on GNOME, when its compositor offers remote desktop sessions and the
// shell extension answers.
CompositorInput ProbeGnomeInput(WaylandClient& client);

}  // namespace qv
