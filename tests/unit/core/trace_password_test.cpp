// --trace shows every line as it runs, but never the password of a NETCONNECT line, whether the
// line succeeds or fails and wherever the password stands.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/sim_context.h"

namespace qv {
namespace {

// Runs a script in its own simulated context and returns the whole trace. The stream is closed
// before the text is copied, since closing settles buffer and size, and the buffer is freed only
// after the copy.
std::string TraceOf(const std::string& script) {
    test::SimContext sim;
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* trace = open_memstream(&buffer, &size);
    sim->run.trace = trace;
    sim.Run(script);
    std::fclose(trace);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

TEST(TracePassword, NetconnectPasswordsAreNeverTraced) {
    const std::string trace = TraceOf(
        "NETCONNECT F: \"\\\\SRV\\DOCS\" \"Hunter2a\"\r\n"
        "  netconnect G: \\\\SRV\\DOCS Hunter2b\r\n"
        "NETCONNECT H: \"\\\\SRV\\DOCS\" \"Hunter2c\" & #Q[\r\n"
        "NETCONNECT #Q[ \"x\" \"Hunter2d\"\r\n"
        "NETCONNECT I: \"\\\\SRV\\DOCS\"\r\n"
        "MESSAGE \"Hunter2e\"\r\n");
    EXPECT_EQ(trace.find("Hunter2a"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("Hunter2b"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("Hunter2c"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("Hunter2d"), std::string::npos) << trace;
    EXPECT_NE(trace.find("1: NETCONNECT F: \"\\\\SRV\\DOCS\" (password not shown)"), std::string::npos)
        << trace;
    EXPECT_NE(trace.find("5: NETCONNECT I: \"\\\\SRV\\DOCS\"\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("6: MESSAGE \"Hunter2e\""), std::string::npos) << "other lines are traced whole";
}

// Every way a statement runs: on its own line, after IF (with and without THEN, on a number or a
// text, nested), in an error handler, on a line GOTO reached. Each password stays out of the trace.
TEST(TracePassword, HiddenWhereverTheStatementRuns) {
    const std::string trace = TraceOf(
        "IF 1 = 1 THEN NETCONNECT F: \"\\\\SRV\\DOCS\" \"Secret1\"\r\n"
        "IF 1 netconnect G: \\\\SRV\\DOCS Secret2\r\n"
        "IF \"a\" = \"a\" THEN NETCONNECT H: \"\\\\SRV\\DOCS\" \"Secret3\"\r\n"
        "IF 1 THEN IF 2 > 1 THEN NETCONNECT I: \"\\\\SRV\\DOCS\" \"Secret4\"\r\n"
        "IF 0 THEN NETCONNECT J: \"\\\\SRV\\DOCS\" \"Secret5\"\r\n"
        "GOTO Next\r\n"
        ":Next\r\n"
        "  NETCONNECT L: \"\\\\SRV\\DOCS\" \"Secret7\"\r\n"
        "MESSAGE \"say NETCONNECT M: x Shown8\"\r\n"
        "ONERR Handler\r\n"
        "NETCONNECT 5 6 7\r\n"
        "END\r\n"
        ":Handler\r\n"
        "IF 0 THEN NETCONNECT K: \"\\\\SRV\\DOCS\" \"Secret6\"\r\n"
        "END\r\n");
    for (const char* secret : {"Secret1", "Secret2", "Secret3", "Secret4", "Secret5", "Secret6", "Secret7"})
        EXPECT_EQ(trace.find(secret), std::string::npos) << secret << " in\n" << trace;
    EXPECT_NE(trace.find("1: IF 1 = 1 THEN NETCONNECT (password not shown)"), std::string::npos) << trace;
    EXPECT_NE(trace.find("2: IF 1 netconnect (password not shown)"), std::string::npos) << trace;
    EXPECT_NE(trace.find("14: IF 0 THEN NETCONNECT (password not shown)"), std::string::npos)
        << "the handler ran\n"
        << trace;
    EXPECT_NE(trace.find("Shown8"), std::string::npos) << "a quoted text is no statement\n" << trace;
}

}  // namespace
}  // namespace qv
