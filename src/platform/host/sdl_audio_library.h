// The SDL2 audio calls HostSound uses, from the library loaded at the first sound: a run that plays
// nothing never maps SDL2 and the sound libraries it brings (the sound server's client, the
// decoders), which would cost every run's start-up more than the run itself.
#pragma once

#include <SDL.h>

#include <string>

namespace qv {

struct SdlAudioLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_RWFromConstMem) RWFromConstMem;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&SDL_FreeWAV) FreeWAV;
};

// The library, loaded once and kept for the process; nullptr with the reason in error.
const SdlAudioLibrary* LoadSdlAudio(std::string& error);

}  // namespace qv
