// Status codes of the parser, the evaluators and every command handler, with their messages.
// The one list of codes: the enum and the message lookup are both expanded from it.
#pragma once

#include <cstdint>

namespace qv {

using Status = std::int16_t;

// X(name, code, message); a null message means the failure has no text of its own.
#define QV_STATUS_LIST(X)                                                                               \
    X(ST_UNKNOWN_COMMAND, -1, "Unknown command")                                                        \
    X(ST_MISSING_PARAM, 1, "Missing parameter(s)")                                                      \
    X(ST_INVALID_PARAM, 2, "Invalid parameter(s)")                                                      \
    X(ST_NO_EQUAL_SIGN, 3, "Expected to find an equal sign for the equation begun")                     \
    X(ST_EMPTY_STRING, 4, "An empty string was used for a parameter which requires a non-empty string") \
    X(ST_NO_SUCH_LABEL, 5, "No such label error")                                                       \
    X(ST_COMMAND_FAILED, 6, "Command failed")                                                           \
    X(ST_KIND_MISMATCH, 7, nullptr) /* IF comparing a number with a text */                             \
    X(ST_USER_BREAK, 50, "USER_BREAK")                                                                  \
    X(ST_STRING_STORAGE, 100, "Data string storage allocation error")                                   \
    X(ST_NO_WINDOW_TITLE, 101, "No window exists with the title specified")                             \
    X(ST_NO_SUCH_MENU, 102, "No such menu exists as specified")                                         \
    X(ST_CANNOT_USE, 103, "You cannot use the command specified")                                       \
    X(ST_INVALID_EQUATION, 104, "Not a valid equation specified")                                       \
    X(ST_NO_WINDOW_HANDLE, 105, "No window exists with the handle specified")                           \
    X(ST_NOP, 128, nullptr)                                                                             \
    X(ST_OK, 384, nullptr)                                                                              \
    X(ST_PARAMETER_ERROR, 512, "Parameter error")                                                       \
    X(ST_DIVIDE_BY_ZERO, 514, "Divide by zero error")                                                   \
    X(ST_REMAINDER_BY_ZERO, 515, "Remainder by zero error")                                             \
    X(ST_OVERFLOW, 516, "Overflow error")                                                               \
    X(ST_OUT_OF_MEMORY, 517, "Out of memory error")                                                     \
    X(ST_MISSING_BRACKET, 518, "Missing ']' on array")                                                  \
    X(ST_DOS_ERROR, 520, "A DOS error has occurred")                                                    \
    X(ST_FILE_TOO_LARGE, 521, "File called is too large")                                               \
    X(ST_TOO_MANY_FORS, 522, "Maximum number of nested FORs (10) has been exceeded")                    \
    X(ST_NEXT_WITHOUT_FOR, 523, "No FOR loop in progress for NEXT")                                     \
    X(ST_MISSING_NEXT, 524, "Missing NEXT for BREAK")                                                   \
    X(ST_BREAK_WITHOUT_FOR, 525, "No FOR loop in progress for BREAK")                                   \
    X(ST_INVALID_KEY_OPTION, 526, "Invalid key option specified")                                       \
    X(ST_NO_BUFFER_MEMORY, 527, "Not enough memory to allocate buffer")                                 \
    X(ST_CREATEWINDOW_FAILED, 528, "The CreateWindow command was unable to create a new window")        \
    X(ST_NOT_A_BITMAP, 529, "The file specified is not a valid bitmap file")                            \
    X(ST_DDE_ERROR, 530, "DDE is not operating properly")                                               \
    X(ST_NETWORK_ERROR, 531, "A network error has occurred")                                            \
    X(ST_NOT_MDI, 532, "Not an MDI application error")                                                  \
    X(ST_ABORT, 999, nullptr)                                                                           \
    X(ST_ASSIGNED, 8192, nullptr)

// Turns one row of the list into a typed constant and drops its message. The semicolon belongs to
// the macro because nothing separates the rows. Each code must fit Status, a signed 16-bit
// integer, so none may exceed 32767; the largest now is 8192.
#define QV_STATUS_CONSTANT(name, code, message) inline constexpr Status name = code;
// A single expansion defines all the constants: the row for ST_OVERFLOW becomes an inline
// constexpr Status equal to 516. Being inline, they can stand in a header that several sources
// include. The list itself stays defined, since the lookup below expands it again.
QV_STATUS_LIST(QV_STATUS_CONSTANT)
#undef QV_STATUS_CONSTANT

// The message of a failure status, or nullptr when it has none (success codes, ST_ABORT, others).
constexpr const char* StatusMessage(int status) {
// Here the row's name goes unused and its code becomes a case label, so two rows with the same
// code stop the build as duplicate cases. A row whose message is nullptr still gets its own case
// and returns that null.
#define QV_STATUS_CASE(name, code, message) \
    case code:                              \
        return message;
    // The status is matched as a full int: 65535 finds no case and gives null, though cut to 16
    // bits it would be -1, the unknown command. 514 gives "Divide by zero error". Null does not
    // prove a code is unlisted, since 7 and 999 are listed and give it too, so a caller must test
    // the pointer before using it as text.
    switch (status) { QV_STATUS_LIST(QV_STATUS_CASE) default : return nullptr; }
#undef QV_STATUS_CASE
}

// Zero is not success here: 0, like a code the list does not hold, counts as a failure.
constexpr bool IsSuccess(int status) {
    // The codes are compared by name because no range holds just the successes: 128, 384 and 8192
    // pass, while 512 and 999 lie between them and fail. A null message cannot serve as the test
    // either, as ST_KIND_MISMATCH has none and is a failure. A new success code must be added here
    // as well as to the list.
    return status == ST_OK || status == ST_NOP || status == ST_ASSIGNED;
}

}  // namespace qv
