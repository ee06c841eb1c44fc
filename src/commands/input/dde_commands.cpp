// DDEEXEC, DDEPOKE and DDEPEEK: each one complete DDE exchange as a client (an instance, string
// handles, a conversation, one transaction), released in order on every way out, so nothing
// survives the command. A refused or timed-out transaction fails, and DDEPEEK stores only what
// its own request returned.
#include <cstdint>

#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/handlers.h"
#include "platform/dde_client.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

// Texts of the arguments and of the received value are cut to this many characters.
constexpr std::size_t kDdeTextChars = 254;

struct DdeCommand {
    std::int16_t command;
    std::uint16_t type;
    std::uint16_t argCount;  // service, topic, command or item, and the data or the variable
};

constexpr DdeCommand kDdeCommands[] = {
    {CMD_DDEEXEC, XTYP_EXECUTE, 3},
    {CMD_DDEPOKE, XTYP_POKE, 4},
    {CMD_DDEPEEK, XTYP_REQUEST, 4},
};

// The checked texts of one exchange: service, topic, command or item, and the data to send.
struct DdeTexts {
    Text names[3];
    Text data;
};

const DdeCommand* DdeCommandOf(std::int16_t command) {
    for (const DdeCommand& c : kDdeCommands)
        if (c.command == command) return &c;
    return nullptr;
}

Status CheckDdeArgs(const Context& ctx, const CommandRecord& rec, const DdeCommand& cmd, DdeTexts& texts) {
    if (rec.argCount < cmd.argCount) return ST_MISSING_PARAM;
    for (int j = 0; j < 3; ++j)
        if (rec.kind[j] != ARG_STRING) return ST_INVALID_PARAM;
    if (cmd.type == XTYP_POKE && rec.kind[3] != ARG_STRING) return ST_INVALID_PARAM;
    if (cmd.type == XTYP_REQUEST && !IsStringType(rec.varType[3])) return ST_INVALID_PARAM;
    for (int j = 0; j < 3; ++j) {
        ReadArgText(ctx, rec, j, texts.names[j]);
        texts.names[j].truncate(kDdeTextChars);
        if (texts.names[j].empty()) return ST_EMPTY_STRING;
    }
    if (cmd.type == XTYP_EXECUTE) texts.data = texts.names[2];  // the command is what is sent
    if (cmd.type == XTYP_POKE) {
        ReadArgText(ctx, rec, 3, texts.data);
        texts.data.truncate(kDdeTextChars);
    }
    return ST_OK;
}

// The value a request returned, up to its first zero byte; false when the server gave none.
bool ReceiveValue(DdeClient& dde, DdeHandle data, Text& value) {
    if (data == 0) return false;
    std::uint8_t buffer[kDdeTextChars + 1] = {};
    const std::uint32_t got = dde.GetData(data, buffer, sizeof buffer, 0);
    std::size_t n = 0;
    while (n < got && n < kDdeTextChars && buffer[n] != 0) ++n;
    value.assign(std::string_view(reinterpret_cast<const char*>(buffer), n));
    return true;
}

// The conversation and its one transaction; what they leave to release is handed back. The
// value of a request is stored into the variable of argument 4.
Status Converse(Context& ctx, const CommandRecord& rec, const DdeCommand& cmd, const DdeTexts& texts,
                DdeHandle instance, const DdeHandle (&names)[3], DdeHandle& conversation, DdeHandle& result) {
    DdeClient& dde = *ctx.platform.dde;
    conversation = dde.Connect(instance, names[0], names[1]);
    if (conversation == 0) return ST_DDE_ERROR;
    // Execute and poke texts go with their terminating NUL, as a text in a DDE exchange must.
    const bool sendsData = cmd.type != XTYP_REQUEST;
    const DdeHandle item = cmd.type == XTYP_EXECUTE ? 0 : names[2];
    result =
        dde.ClientTransaction(sendsData ? reinterpret_cast<const std::uint8_t*>(texts.data.c_str()) : nullptr,
                              sendsData ? static_cast<std::uint32_t>(texts.data.size() + 1) : 0, conversation,
                              item, DDE_CF_TEXT, cmd.type, kDdeTimeoutMs);
    if (result == 0) return ST_DDE_ERROR;
    Text value;
    if (cmd.type == XTYP_REQUEST && ReceiveValue(dde, result, value))
        return StoreString(ctx, rec.varType[3], rec.varIndex[3], value.view());
    return ST_OK;
}

// Releases in the order they depend on each other: string handles, data, conversation, instance.
Status Exchange(Context& ctx, const CommandRecord& rec, const DdeCommand& cmd, const DdeTexts& texts) {
    DdeClient* dde = ctx.platform.dde;
    DdeHandle instance = 0;
    if (dde == nullptr || dde->Initialize(instance) != 0) return ST_DDE_ERROR;
    const int nameCount = cmd.type == XTYP_EXECUTE ? 2 : 3;
    DdeHandle names[3] = {};
    Status status = ST_OK;
    for (int j = 0; j < nameCount && status == ST_OK; ++j) {
        names[j] = dde->CreateStringHandle(instance, texts.names[j].view());
        if (names[j] == 0) status = ST_DDE_ERROR;
    }
    DdeHandle conversation = 0;
    DdeHandle result = 0;
    if (status == ST_OK) status = Converse(ctx, rec, cmd, texts, instance, names, conversation, result);
    for (DdeHandle name : names)
        if (name != 0) dde->FreeStringHandle(instance, name);
    if (cmd.type == XTYP_REQUEST && result != 0) dde->FreeDataHandle(result);
    if (conversation != 0) dde->Disconnect(conversation);
    dde->Uninitialize(instance);
    return status;
}

}  // namespace

Status HandleDde(Context& ctx, const CommandRecord& rec) {
    const DdeCommand* cmd = DdeCommandOf(rec.command);
    if (cmd == nullptr) return ST_CANNOT_USE;
    DdeTexts texts;
    if (Status s = CheckDdeArgs(ctx, rec, *cmd, texts); s != ST_OK) return s;
    return Exchange(ctx, rec, *cmd, texts);
}

}  // namespace qv
