// SETEXEC and GETEXEC: the three execution settings the outside service keeps (first value,
// second value, flags). SETEXEC sends the values it was given as given, zero included, and
// fills only the ones it was not given from the service's current settings.
#include "commands/input/service_commands.h"
#include "core/arg_text.h"
#include "dos/ansi_case.h"
#include "platform/system_service.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

enum ExecSlot { kFirst = 0, kSecond = 1, kFlags = 2, kSlotCount = 3 };

// The flag bits the settings take, and the words that set them (by their first four letters).
constexpr std::uint16_t kExecFlagMask = 0x0203;
struct ExecFlagWord {
    const char* word;
    std::uint16_t bit;
};
constexpr ExecFlagWord kExecFlagWords[] = {{"EXCL", 0x0001}, {"BACK", 0x0002}, {"HIGH", 0x0200}};

struct ExecArgs {
    std::uint16_t value[kSlotCount] = {};
    bool given[kSlotCount] = {};
};

Status ApplyExecWord(const Context& ctx, const CommandRecord& rec, int j, ExecArgs& args) {
    Text word;
    if (!ReadArgText(ctx, rec, j, word) || word.empty()) return ST_ABORT;
    word.truncate(4);
    for (const ExecFlagWord& f : kExecFlagWords) {
        if (AnsiEqualIgnoringCase(word.view(), f.word)) {
            args.value[kFlags] = static_cast<std::uint16_t>(args.value[kFlags] | f.bit);
            args.given[kFlags] = true;
            return ST_OK;
        }
    }
    return ST_INVALID_PARAM;
}

// An integer takes the first place not given yet.
Status ApplyExecInteger(const CommandRecord& rec, int j, ExecArgs& args) {
    for (int slot = kFirst; slot < kSlotCount; ++slot) {
        if (!args.given[slot]) {
            args.value[slot] = static_cast<std::uint16_t>(rec.value[j]);
            args.given[slot] = true;
            return ST_OK;
        }
    }
    return ST_INVALID_PARAM;
}

Status ReadExecArgs(const Context& ctx, const CommandRecord& rec, ExecArgs& args) {
    if (rec.argCount < 1) return ST_MISSING_PARAM;
    for (int j = 0; j < rec.argCount && j < MAX_ARGS; ++j) {
        Status s = ST_INVALID_PARAM;
        if (rec.kind[j] == ARG_INT)
            s = ApplyExecInteger(rec, j, args);
        else if (rec.kind[j] == ARG_WORD)
            s = ApplyExecWord(ctx, rec, j, args);
        if (s != ST_OK) return s;
    }
    return ST_OK;
}

}  // namespace

Status SetExec(Context& ctx, const CommandRecord& rec) {
    ExecArgs args;
    if (Status s = ReadExecArgs(ctx, rec, args); s != ST_OK) return s;
    SystemService& service = *ctx.platform.systemService;
    if (!args.given[kFirst] || !args.given[kSecond] || !args.given[kFlags]) {
        ServiceCall current;
        current.function = SERVICE_GET_EXEC;
        service.Entry(current);
        if (!args.given[kFirst]) args.value[kFirst] = current.first;
        if (!args.given[kSecond]) args.value[kSecond] = current.second;
        if (!args.given[kFlags]) args.value[kFlags] = current.flags;
    }
    ServiceCall set;
    set.function = SERVICE_SET_EXEC;
    set.flags = static_cast<std::uint16_t>(args.value[kFlags] & kExecFlagMask);
    set.first = args.value[kFirst];
    set.second = args.value[kSecond];
    service.Entry(set);
    return ST_OK;
}

// GETEXEC #first {#second} {#flags}: the service is asked first, then the variables are written
// in order; one that cannot take a number stops the command with the ones before it written.
Status GetExec(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 1) return ST_MISSING_PARAM;
    const int count =
        rec.argCount < kSlotCount ? static_cast<int>(rec.argCount) : static_cast<int>(kSlotCount);
    ServiceCall call;
    call.function = SERVICE_GET_EXEC;
    ctx.platform.systemService->Entry(call);
    const std::uint16_t values[kSlotCount] = {call.first, call.second, call.flags};
    for (int j = 0; j < count; ++j) {
        if (!IsNumberType(rec.varType[j])) return ST_INVALID_PARAM;
        StoreNumber(ctx, rec.varType[j], rec.varIndex[j], static_cast<std::int16_t>(values[j]));
    }
    return ST_OK;
}

}  // namespace qv
