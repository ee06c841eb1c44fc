// The editor's own texts: its captions, questions and failure messages, in one place.
#pragma once

#include <string>
#include <string_view>

#include "platform/program_caption.h"

namespace qv {

// A box given no caption of its own shows the system's default one.
inline constexpr std::string_view kDefaultBoxCaption = "Error";
// For display only: whether a script is untitled depends on its empty path, not on this text.
inline constexpr std::string_view kUntitledName = "(untitled)";
// DisplayName follows directly, hence the space at the end: "Quorvale - (untitled)".
inline constexpr std::string_view kTitlePrefix = "Quorvale - ";

inline constexpr std::string_view kAskSaveChanges = "Save current changes to %s?";
inline constexpr std::string_view kUnableToOpen = "Unable to open file.";
inline constexpr std::string_view kTooLargeToOpen = "File too large to open.";
inline constexpr std::string_view kErrorReading = "Error reading %s.";
inline constexpr std::string_view kHoldsNul =
    "%s holds NUL bytes, which a script cannot hold; it was not opened.";
inline constexpr std::string_view kNotEightBit =
    "%s holds characters that a script cannot hold; it was not opened, so nothing of it is lost.";
inline constexpr std::string_view kUnableToWrite = "Unable to write to file.";
inline constexpr std::string_view kErrorWriting = "Error writing to %s.";
inline constexpr std::string_view kGotoPrompt = "Goto which line number?";
inline constexpr std::string_view kGotoDefault = "1";
inline constexpr std::string_view kGotoCaption = "Goto";
inline constexpr std::string_view kNotValidLine = "Not a valid line number.";
inline constexpr std::string_view kNotAnsi =
    "The text holds characters that a script cannot hold; it was not inserted.";
inline constexpr std::string_view kCannotFind = "Cannot find \"%s\".";
inline constexpr std::string_view kCannotRun = "The script cannot be run here.";
inline constexpr std::string_view kOpenCaption = "Quorvale - Open File";
inline constexpr std::string_view kSaveCaption = "Quorvale - Save File As";

// pattern with its one %s replaced by value.
inline std::string WithName(std::string_view pattern, std::string_view value) {
    std::string out(pattern);
    std::size_t at = out.find("%s");
    // A pattern without %s comes back unchanged. The inserted value is not searched again, so a %s
    // inside a file name stays as it is.
    if (at != std::string::npos) out.replace(at, 2, value);
    return out;
}

}  // namespace qv
