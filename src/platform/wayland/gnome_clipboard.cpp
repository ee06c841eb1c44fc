// The clipboard on GNOME through the shell extension (see gnome_clipboard.h).
#include "platform/wayland/gnome_clipboard.h"

namespace qv {

std::unique_ptr<GnomeClipboard> GnomeClipboard::Create(std::string& error) {
    std::unique_ptr<GnomeShellExtension> shell = GnomeShellExtension::Connect(error);
    if (!shell) return nullptr;
    return std::unique_ptr<GnomeClipboard>(new GnomeClipboard(std::move(shell)));
}

void GnomeClipboard::Publish(const std::string& utf8) {
    published_ = shell_->SetClipboard(utf8) ? std::optional<std::string>(utf8) : std::nullopt;
}

void GnomeClipboard::Withdraw() {
    shell_->SetClipboard("");
    published_.reset();
}

bool GnomeClipboard::OwnsSystemClipboard() const {
    // The shell tells no owner: what this program set is still there while the text is the same.
    if (!published_) return false;
    const std::optional<std::string> now = shell_->Clipboard();
    return now && *now == *published_;
}

bool GnomeClipboard::SystemText(std::string& utf8) const {
    const std::optional<std::string> now = shell_->Clipboard();
    if (!now || now->empty()) return false;
    utf8 = *now;
    return true;
}

}  // namespace qv
