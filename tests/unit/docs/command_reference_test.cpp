// The command reference and the command facts against the code: the availability and the other
// names agree with the command table, unavailable words really fail with 103, every described
// command has its summary, a command's facts say its arguments are required exactly when its
// documented failures say so, and each example line is a statement of its own command.
#include "command_reference.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/command_facts.h"
#include "core/command_table.h"
#include "core/dispatch.h"
#include "core/parser.h"
#include "support/fresh_context.h"

namespace qv {
namespace {

TEST(CommandReference, AvailabilityAndOtherNamesAgreeWithTheCommandTable) {
    for (int n = 1; n <= kCommandCount; ++n) {
        const CommandFacts& ref = *CommandFactsOf(n);
        const CommandEntry& entry = *CommandByNumber(n);
        const bool cannotUse = entry.handler == &HandleCannotUse;
        EXPECT_EQ(ref.availability == CommandAvailability::NeverMatched, n > kLastMatchedCommand)
            << entry.word;
        EXPECT_EQ(ref.availability == CommandAvailability::NeverUsable, cannotUse && n <= kLastMatchedCommand)
            << entry.word;
        if (ref.sameAs != CMD_NONE) {
            EXPECT_EQ(entry.handler, CommandByNumber(ref.sameAs)->handler) << entry.word;
            EXPECT_EQ(ref.availability, CommandFactsOf(ref.sameAs)->availability) << entry.word;
        }
    }
}

TEST(CommandReference, UnavailableWordsFailWithCannotUse) {
    test::FreshContext ctx;
    for (int n = 1; n <= kLastMatchedCommand; ++n) {
        const CommandAvailability a = CommandFactsOf(n)->availability;
        if (a != CommandAvailability::NotYet && a != CommandAvailability::NeverUsable) continue;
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

// Another name takes its description from the word it stands for, and only from there.
TEST(CommandReference, EachDescribedCommandHasItsSummaryAndAnotherNameNone) {
    for (int n = 1; n <= kCommandCount; ++n) {
        const bool otherName = CommandFactsOf(n)->sameAs != CMD_NONE;
        EXPECT_EQ(CommandReferenceOf(n)->summary == nullptr, otherName) << CommandByNumber(n)->word;
    }
}

// The checker warns of too few arguments from the facts: they must agree with what the
// reference tells the user (a failure for a missing argument, or an invalid one for none).
TEST(CommandReference, ArgumentsAreRequiredExactlyWhenTheDocumentedFailuresSaySo) {
    for (int n = 1; n <= kCommandCount; ++n) {
        const CommandFacts& facts = DescribingFacts(*CommandFactsOf(n));
        bool failsWhenShort = false;
        for (const CommandFailure& f : DescribingReference(*CommandReferenceOf(n)).failures) {
            if (f.status == 0) break;
            if (f.status == ST_MISSING_PARAM ||
                (f.status == ST_INVALID_PARAM && f.when && std::strstr(f.when, "no argument")))
                failsWhenShort = true;
        }
        EXPECT_EQ(facts.argsRequired, failsWhenShort) << CommandByNumber(n)->word;
    }
}

TEST(CommandReference, EachExampleIsAStatementOfItsCommand) {
    test::FreshContext ctx;
    for (int n = 1; n <= kCommandCount; ++n) {
        const CommandReference& ref = *CommandReferenceOf(n);
        CommandRecord rec;
        const Status parsed = ParseStatement(*ctx, ref.example, rec);
        if (CommandFactsOf(n)->availability == CommandAvailability::NeverMatched) {
            EXPECT_EQ(parsed, ST_UNKNOWN_COMMAND) << ref.example;
        } else {
            EXPECT_EQ(parsed, ST_OK) << ref.example;
            EXPECT_EQ(rec.command, n) << ref.example;
        }
        for (int j = 0; j < rec.argCount; ++j)
            if ((rec.kind[j] == ARG_STRING || rec.kind[j] == ARG_WORD) && rec.value[j] != 0)
                ctx.atoms.Delete(static_cast<Atom>(rec.value[j]));
    }
}

}  // namespace
}  // namespace qv
