// Loading SDL2's audio calls at the first sound (see sdl_audio_library.h).
#include "platform/host/sdl_audio_library.h"

#include <dlfcn.h>

namespace qv {

namespace {

constexpr char kLibrary[] = "libSDL2-2.0.so.0";

template <class F>
bool Find(void* library, const char* name, F& out, std::string& error) {
    out = reinterpret_cast<F>(dlsym(library, name));
    if (out == nullptr) error = std::string(kLibrary) + " has no " + name;
    return out != nullptr;
}

bool Load(SdlAudioLibrary& sdl, std::string& error) {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        error = why != nullptr ? why : std::string("cannot load ") + kLibrary;
        return false;
    }
    // Kept loaded for the rest of the process: the audio thread runs in it.
    return Find(library, "SDL_SetHint", sdl.SetHint, error) &&
           Find(library, "SDL_InitSubSystem", sdl.InitSubSystem, error) &&
           Find(library, "SDL_QuitSubSystem", sdl.QuitSubSystem, error) &&
           Find(library, "SDL_GetError", sdl.GetError, error) &&
           Find(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice, error) &&
           Find(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice, error) &&
           Find(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice, error) &&
           Find(library, "SDL_RWFromConstMem", sdl.RWFromConstMem, error) &&
           Find(library, "SDL_LoadWAV_RW", sdl.LoadWAV_RW, error) &&
           Find(library, "SDL_FreeWAV", sdl.FreeWAV, error);
}

}  // namespace

const SdlAudioLibrary* LoadSdlAudio(std::string& error) {
    static SdlAudioLibrary sdl{};
    static std::string failure;
    static const bool loaded = Load(sdl, failure);
    error = failure;
    return loaded ? &sdl : nullptr;
}

}  // namespace qv
