// ScriptStore: reading and writing whole script files for the editor. The DOS-backed store reads
// through the script reader and replaces files atomically, so a failed save leaves the old file
// whole; the unit tests use a fake.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/script_file.h"

namespace qv {

class DosFiles;

// NotEightBit: a UTF-8 file holds characters the 8-bit text cannot keep; opening it would lose them.
enum class StoreRead : std::uint8_t { Ok, OpenFailed, TooLarge, ReadShort, HoldsNul, NotEightBit };
enum class StoreWrite : std::uint8_t { Ok, CannotCreate, WriteFailed };

class ScriptStore {
  public:
    virtual ~ScriptStore() = default;
    // On anything but Ok, text is unchanged.
    virtual StoreRead Read(std::string_view dosPath, std::string& text) = 0;
    // On anything but Ok, the file at dosPath is as it was.
    virtual StoreWrite Write(std::string_view dosPath, std::string_view text) = 0;
};

class DosScriptStore : public ScriptStore {
  public:
    explicit DosScriptStore(DosFiles& dos) : dos_(dos) {}
    StoreRead Read(std::string_view dosPath, std::string& text) override;
    StoreWrite Write(std::string_view dosPath, std::string_view text) override;

  private:
    DosFiles& dos_;
    // How the file last read was written: a script opened as UTF-8 is saved as UTF-8.
    ScriptEncoding encoding_ = ScriptEncoding::Ansi;
};

}  // namespace qv
