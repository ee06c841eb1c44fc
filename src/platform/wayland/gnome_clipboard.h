// GnomeClipboard: the clipboard on GNOME, through Quorvale's shell extension (GNOME's compositor
// has no data control for clients, and a plain client may set the clipboard only while it has the
// focus). The shell serves what a script sets for as long as the shell runs, so it outlives the run.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/headless/text_clipboard.h"
#include "platform/wayland/gnome_shell_extension.h"

namespace qv {

class GnomeClipboard final : public TextClipboard {
  public:
    // nullptr, with the reason, when the extension does not answer.
    static std::unique_ptr<GnomeClipboard> Create(std::string& error);

  protected:
    void Publish(const std::string& utf8) override;
    void Withdraw() override;
    bool OwnsSystemClipboard() const override;
    bool SystemText(std::string& utf8) const override;

  private:
    explicit GnomeClipboard(std::unique_ptr<GnomeShellExtension> shell) : shell_(std::move(shell)) {}
    std::unique_ptr<GnomeShellExtension> shell_;
    std::optional<std::string> published_;  // what this program set, while it may still be there
};

}  // namespace qv
