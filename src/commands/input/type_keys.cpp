// TYPE "keys": a key string typed as raw scan codes handed to the outside service, one press
// and one release sequence per key, with the user's own input held back meanwhile. The whole
// string is translated first, so a key that cannot be typed stops it before anything is sent.
#include "commands/input/key_string_arg.h"
#include "commands/input/service_commands.h"
#include "commands/input/type_scan_codes.h"
#include "platform/desktop.h"
#include "platform/system_service.h"
#include "state/context.h"

namespace qv {

namespace {

void SendSequence(SystemService& service, const ScanSequence& seq) {
    ServiceCall call;
    call.function = SERVICE_TYPE;
    call.bytes = seq.bytes;
    call.length = seq.length;
    service.Entry(call);
}

}  // namespace

Status TypeKeys(Context& ctx, const CommandRecord& rec) {
    Text text;
    if (Status s = ReadKeyStringArg(ctx, rec, text); s != ST_OK) return s;
    TypedKeys keys;
    if (Status s = TranslateTypeString(text.view(), keys); s != ST_OK) return s;
    Desktop* desktop = ctx.platform.desktop;
    // The user's input is held back while the keys go out, then given back the setting it had.
    const bool hardwareInput = desktop ? desktop->EnableHardwareInput(false) : true;
    for (std::size_t i = 0; i < keys.count; ++i) {
        SendSequence(*ctx.platform.systemService, keys.keys[i].press);
        SendSequence(*ctx.platform.systemService, keys.keys[i].release);
    }
    if (desktop) desktop->EnableHardwareInput(hardwareInput);
    return ST_OK;
}

}  // namespace qv
