// The scenario's system service (see sim_system_service.h).
#include "platform/sim/sim_system_service.h"

#include <cstdio>
#include <string>

namespace qv {

namespace {

// Bytes as "2A,1E".
std::string HexBytes(const std::uint8_t* bytes, std::uint16_t length) {
    std::string out;
    for (std::uint16_t i = 0; i < length; ++i) {
        // Room for two hex digits and the terminating null.
        char b[4];
        std::snprintf(b, sizeof b, "%02X", static_cast<unsigned>(bytes[i]));
        if (i != 0) out += ',';
        out += b;
    }
    return out;
}

}  // namespace

// Answers by changing the caller's call in place, and records one line after the switch, so a
// function without a case of its own still leaves its number in the transcript.
void SimSystemService::Entry(ServiceCall& call) {
    TranscriptLine line = desktop_.Line("service");
    line.Number("function", call.function);
    switch (call.function) {
        case SERVICE_TYPE:
            // Null bytes are written as an empty word, "bytes=".
            line.Word("bytes", call.bytes ? HexBytes(call.bytes, call.length) : std::string());
            break;
        case SERVICE_SET_EXEC:
            // Kept for later calls. The fall-through then copies the stored values back into the
            // call, so setting and getting log the same fields.
            settings_.flags = call.flags;
            settings_.first = call.first;
            settings_.second = call.second;
            [[fallthrough]];
        case SERVICE_GET_EXEC:
            call.flags = settings_.flags;
            call.first = settings_.first;
            call.second = settings_.second;
            line.Hex("flags", call.flags).Number("first", call.first).Number("second", call.second);
            break;
        case SERVICE_READ:
            // Entry never changes this value, so each read gets the same answer.
            call.result = settings_.read;
            line.Hex("result", call.result);
            break;
        default:  // reboot and shutdown: the simulated machine goes on
            break;
    }
    desktop_.Record(line);
}

}  // namespace qv
