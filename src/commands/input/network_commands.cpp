// NETCONNECT, NETDISCONNECT and GETCONNECTION: a drive letter connected to a network resource,
// the connection dropped, and the resource read back, through the platform's network service.
// Every failure of the service is ST_NETWORK_ERROR, except that a letter without a connection
// reads back as the empty text. The password is handed to the service and nowhere else.
#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/handlers.h"
#include "platform/network.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

// Device names, resources and passwords are cut to this many characters.
constexpr std::size_t kNetTextChars = 254;

bool IsNameKind(std::uint16_t kind) {
    return kind == ARG_STRING || kind == ARG_WORD;
}

// NETCONNECT local resource {password}: an empty password is given by leaving it out.
Status NetConnect(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    if (!IsNameKind(rec.kind[0]) || !IsNameKind(rec.kind[1])) return ST_INVALID_PARAM;
    Text local, resource, password;
    if (Status s = ReadNameArg(ctx, rec, 0, local, kNetTextChars); s != ST_OK) return s;
    if (Status s = ReadNameArg(ctx, rec, 1, resource, kNetTextChars); s != ST_OK) return s;
    if (rec.argCount > 2)
        if (Status s = ReadNameArg(ctx, rec, 2, password, kNetTextChars); s != ST_OK) return s;
    Network* net = ctx.platform.network;
    if (net == nullptr) return ST_NETWORK_ERROR;
    return net->AddConnection(resource.view(), password.view(), local.view()) == NET_OK ? ST_OK
                                                                                        : ST_NETWORK_ERROR;
}

// NETDISCONNECT local: a connection with files open on it is refused, never forced away.
Status NetDisconnect(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 1) return ST_MISSING_PARAM;
    Text local;
    if (Status s = ReadNameArg(ctx, rec, 0, local, kNetTextChars); s != ST_OK) return s;
    Network* net = ctx.platform.network;
    if (net == nullptr) return ST_NETWORK_ERROR;
    return net->CancelConnection(local.view(), false) == NET_OK ? ST_OK : ST_NETWORK_ERROR;
}

// GETCONNECTION local $V: the variable is a plain string variable, never an array element.
Status GetConnection(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    if (!IsNameKind(rec.kind[0])) return ST_INVALID_PARAM;
    if (rec.varType[1] != VT_STRING) return ST_INVALID_PARAM;
    Text local;
    if (Status s = ReadNameArg(ctx, rec, 0, local, kNetTextChars); s != ST_OK) return s;
    Network* net = ctx.platform.network;
    if (net == nullptr) return ST_NETWORK_ERROR;
    Text resource;
    const NetResult result = net->GetConnection(local.view(), resource);
    if (result == NET_NOT_CONNECTED)
        resource.clear();
    else if (result != NET_OK)
        return ST_NETWORK_ERROR;
    resource.truncate(kNetTextChars);
    return StoreString(ctx, VT_STRING, rec.varIndex[1], resource.view());
}

}  // namespace

Status HandleNetwork(Context& ctx, const CommandRecord& rec) {
    switch (rec.command) {
        case CMD_NETCONNECT:
            return NetConnect(ctx, rec);
        case CMD_NETDISCONNECT:
            return NetDisconnect(ctx, rec);
        case CMD_GETCONNECTION:
            return GetConnection(ctx, rec);
        default:
            return ST_CANNOT_USE;
    }
}

}  // namespace qv
