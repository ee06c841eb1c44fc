// The X11 desktop's keyboard hook: while it is installed the keyboard is grabbed for this program,
// so every key comes here and reaches no other; each key event goes to the hook as the virtual key
// and key data of a keyboard message. A key the hook lets through counts in the held state that
// the next key is read with, as the system records it; the X server itself tracks the modifiers
// and lock keys of every key, swallowed or not.
#include <QCoreApplication>
#include <QEventLoop>

#include "platform/host/x11_desktop.h"
#include "platform/host/x11_key_symbols.h"
#include "platform/qt/qt_on_demand.h"

namespace qv {
namespace {

constexpr std::uint32_t kRepeatOne = 1;
constexpr std::uint32_t kExtendedBit = 0x01000000;
constexpr std::uint32_t kReleaseBits = 0xC0000000;  // the key was down, and goes up

std::uint32_t KeyDataOf(const VirtualKeyOfX& key, bool down) {
    std::uint32_t data = kRepeatOne | static_cast<std::uint32_t>(key.scan) << 16;
    if (key.extended) data |= kExtendedBit;
    if (!down) data |= kReleaseBits;
    return data;
}

}  // namespace

bool X11Desktop::SetKeyboardHook(KeyHookProc hook) {
    if (hook_ || !hook) return false;
    if (!x_->GrabKeyboard()) return false;
    WatchXEvents();
    hook_ = std::make_shared<KeyHookProc>(std::move(hook));
    keysBeforeHook_ = keys_;
    return true;
}

bool X11Desktop::RemoveKeyboardHook() {
    if (!hook_) return false;
    x_->UngrabKeyboard();
    hook_.reset();
    // The releases of keys let through come to whoever has the focus now, never here: their held
    // bits go back to what they were, and every toggle (Ctrl+Break's among them) stays.
    for (std::size_t vk = 0; vk < keys_.size(); ++vk)
        keys_[vk] = static_cast<std::uint8_t>((keys_[vk] & ~kKeyDown) | (keysBeforeHook_[vk] & kKeyDown));
    return true;
}

void X11Desktop::FeedHook(const XKeyTaken& taken) {
    if (!hook_) return;
    const VirtualKeyOfX key = VirtualKeyOfKeysym(taken.keysym);
    const std::shared_ptr<KeyHookProc> hook = hook_;  // alive even if the hook removes itself
    if ((*hook)(0, key.vk, KeyDataOf(key, taken.down)) != 0 || key.vk == 0) return;
    if (taken.down)
        keys_[key.vk] |= kKeyDown;
    else
        keys_[key.vk] = static_cast<std::uint8_t>(keys_[key.vk] & ~kKeyDown);
}

void X11Desktop::WaitMessage() {
    own_.MakePendingWidgets();
    Message m;
    if (TakeMessage(m, 0, 0, 0, false) || x_->HasQueuedEvents()) return;
    if (QtOnDemand::Started())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    else
        IdleWithoutQt();
}

}  // namespace qv
