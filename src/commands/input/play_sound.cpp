// PLAYSOUND {sound} {SYNC|ASYNC|LOOP|OFF ...}: plays a waveform sound, or stops the one playing,
// through the multimedia library. Without the library the command cannot be used at all. A
// sound that cannot be played is a failure, not passed over.
#include <cstdint>

#include "core/arg_text.h"
#include "core/handlers.h"
#include "platform/sound.h"
#include "state/context.h"

namespace qv {

namespace {

constexpr std::size_t kSoundNameChars = 254;

struct SoundRequest {
    Text name;
    std::uint16_t flags = SND_NODEFAULT;
};

// One option word; false for a word that is none. OFF ends the scan.
bool ApplySoundWord(const Context& ctx, const CommandRecord& rec, int j, SoundRequest& req, bool& stop) {
    if (IsWordArg(ctx, rec, j, "SYNC")) return true;
    if (IsWordArg(ctx, rec, j, "ASYNC"))
        req.flags |= SND_ASYNC;
    else if (IsWordArg(ctx, rec, j, "LOOP"))
        req.flags |= SND_LOOP | SND_ASYNC;
    else if (IsWordArg(ctx, rec, j, "OFF")) {
        req.flags = 0;
        stop = true;
    } else {
        return false;
    }
    return true;
}

// The arguments in order: at most one sound name (a string) and the option words.
Status ReadSoundArgs(const Context& ctx, const CommandRecord& rec, SoundRequest& req) {
    for (int j = 0; j < rec.argCount && j < MAX_ARGS; ++j) {
        Text text;
        if (rec.kind[j] == ARG_STRING) {
            ReadArgText(ctx, rec, j, text);
            if (!req.name.empty()) return ST_INVALID_PARAM;
            req.name = text;
            req.name.truncate(kSoundNameChars);
            continue;
        }
        if (rec.kind[j] != ARG_WORD) return ST_INVALID_PARAM;
        if (!ReadArgText(ctx, rec, j, text) || text.empty()) return ST_ABORT;
        bool stop = false;
        if (!ApplySoundWord(ctx, rec, j, req, stop)) return ST_INVALID_PARAM;
        if (stop) break;
    }
    return ST_OK;
}

}  // namespace

Status HandlePlaySound(Context& ctx, const CommandRecord& rec) {
    Sound* sound = ctx.platform.sound;
    if (sound == nullptr || !sound->Available()) return ST_CANNOT_USE;
    if (rec.argCount < 1) return ST_MISSING_PARAM;
    SoundRequest req;
    if (Status s = ReadSoundArgs(ctx, rec, req); s != ST_OK) return s;
    const bool played =
        req.flags == 0 ? sound->PlaySound({}, 0) : sound->PlaySound(req.name.view(), req.flags);
    return played ? ST_OK : ST_COMMAND_FAILED;
}

}  // namespace qv
