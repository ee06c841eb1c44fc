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
    EXPECT_NE(trace.find("1: NETCONNECT F: \"\\\\SRV\\DOCS\" (password not shown)"), std::string::npos) << trace;
    EXPECT_NE(trace.find("5: NETCONNECT I: \"\\\\SRV\\DOCS\"\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("6: MESSAGE \"Hunter2e\""), std::string::npos) << "other lines are traced whole";
}

}  // namespace
}  // namespace qv
