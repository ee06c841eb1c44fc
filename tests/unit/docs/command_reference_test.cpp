// The command reference table against the code: each row's handler file defines that command's
// handler (built, or one of the not-yet-built stand-ins as the row says), the availability and the
// other names agree with the command table, unavailable words really fail with 103, and each
// example line is a statement of its own command.
#include "core/command_reference.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "core/command_table.h"
#include "core/dispatch.h"
#include "core/parser.h"
#include "support/fresh_context.h"

namespace qv {
namespace {

// Turns each entry of the command list into the text of its handler's name. The array follows the
// order of the list, so command number n is found at index n - 1.
#define QV_HANDLER_NAME(word, handler, gate) #handler,
const char* const kHandlerNames[] = {QV_COMMAND_LIST(QV_HANDLER_NAME)};
#undef QV_HANDLER_NAME

// Reads a file below the source folder as raw bytes. A file that cannot be opened gives an empty
// string, the same as an empty file, and the caller takes both as a missing handler file.
std::string ReadSource(const std::string& path) {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string();
}

TEST(CommandReference, EachHandlerFileDefinesItsHandlerAsTheRowSays) {
    for (int n = 1; n <= kCommandCount; ++n) {
        const CommandReference& ref = *CommandReferenceOf(n);
        const std::string handler = kHandlerNames[n - 1];
        const std::string source = ReadSource(ref.handlerFile);
        ASSERT_FALSE(source.empty()) << CommandByNumber(n)->word << ": no file " << ref.handlerFile;
        const std::regex unbuilt("QV_UNBUILT_HANDLER\\(" + handler + "\\)");
        // The definition has to start at the beginning of a line, so a call or an indented mention
        // of the handler does not match. Handler names are plain identifiers and need no escaping
        // inside the pattern.
        const std::regex built("(^|\\n)Status " + handler + "\\(Context&");
        const bool stub = std::regex_search(source, unbuilt);
        EXPECT_EQ(stub || std::regex_search(source, built), true)
            << CommandByNumber(n)->word << ": " << ref.handlerFile << " does not define " << handler;
        EXPECT_EQ(stub, ref.availability == CommandAvailability::NotYet)
            << CommandByNumber(n)->word << ": " << handler << " is "
            << (stub ? "a not-yet-built stand-in" : "built") << " in " << ref.handlerFile
            << " but its row in src/core/command_reference.cpp says otherwise";
    }
}

TEST(CommandReference, AvailabilityAndOtherNamesAgreeWithTheCommandTable) {
    for (int n = 1; n <= kCommandCount; ++n) {
        const CommandReference& ref = *CommandReferenceOf(n);
        const CommandEntry& entry = *CommandByNumber(n);
        // The number decides before the handler does: a command above kLastMatchedCommand must be
        // NeverMatched even if its handler is HandleCannotUse, and only those up to that limit can
        // be NeverUsable.
        const bool cannotUse = entry.handler == &HandleCannotUse;
        EXPECT_EQ(ref.availability == CommandAvailability::NeverMatched, n > kLastMatchedCommand)
            << entry.word;
        EXPECT_EQ(ref.availability == CommandAvailability::NeverUsable, cannotUse && n <= kLastMatchedCommand)
            << entry.word;
        // A row that names another command as its equal must share that command's handler and
        // availability, so the two have to be changed together.
        if (ref.sameAs != CMD_NONE) {
            EXPECT_EQ(entry.handler, CommandByNumber(ref.sameAs)->handler) << entry.word;
            EXPECT_EQ(ref.availability, CommandReferenceOf(ref.sameAs)->availability) << entry.word;
        }
    }
}

TEST(CommandReference, UnavailableWordsFailWithCannotUse) {
    test::FreshContext ctx;
    for (int n = 1; n <= kLastMatchedCommand; ++n) {
        const CommandAvailability a = CommandReferenceOf(n)->availability;
        if (a != CommandAvailability::NotYet && a != CommandAvailability::NeverUsable) continue;
        // Only the command number is filled in, so the status has to come from the command itself
        // and not from its arguments.
        CommandRecord rec;
        rec.command = static_cast<std::int16_t>(n);
        EXPECT_EQ(Dispatch(*ctx, rec), ST_CANNOT_USE) << CommandByNumber(n)->word;
    }
}

// A documented failure is a failure status the status list knows.
TEST(CommandReference, FailuresAreKnownFailureStatuses) {
    for (int n = 1; n <= kCommandCount; ++n) {
        for (const CommandFailure& f : DescribingReference(*CommandReferenceOf(n)).failures) {
            // A zero status marks the end of a row's failures; what follows it is not checked.
            if (f.status == 0) break;
            EXPECT_FALSE(IsSuccess(f.status)) << CommandByNumber(n)->word;
            // ST_ABORT and ST_KIND_MISMATCH are accepted even without a message text; any other
            // listed status needs one.
            EXPECT_TRUE(StatusMessage(f.status) != nullptr || f.status == ST_ABORT ||
                        f.status == ST_KIND_MISMATCH)
                << CommandByNumber(n)->word << " lists " << f.status;
            EXPECT_NE(f.when, nullptr) << CommandByNumber(n)->word;
        }
    }
}

TEST(CommandReference, EachExampleIsAStatementOfItsCommand) {
    test::FreshContext ctx;
    for (int n = 1; n <= kCommandCount; ++n) {
        const CommandReference& ref = *CommandReferenceOf(n);
        CommandRecord rec;
        const Status parsed = ParseStatement(*ctx, ref.example, rec);
        // The parser does not match these words at all, so even a well-formed example has to fail
        // as an unknown command.
        if (ref.availability == CommandAvailability::NeverMatched) {
            EXPECT_EQ(parsed, ST_UNKNOWN_COMMAND) << ref.example;
        } else {
            EXPECT_EQ(parsed, ST_OK) << ref.example;
            EXPECT_EQ(rec.command, n) << ref.example;
        }
        // String and word arguments come back as atoms that the record's holder must delete. One
        // context serves the whole loop, so atoms left behind would pile up from command to
        // command; a value of 0 means there is no atom to delete.
        for (int j = 0; j < rec.argCount; ++j)
            if ((rec.kind[j] == ARG_STRING || rec.kind[j] == ARG_WORD) && rec.value[j] != 0)
                ctx.atoms.Delete(static_cast<Atom>(rec.value[j]));
    }
}

}  // namespace
}  // namespace qv
