// Waveform sounds through SDL2 (see host_sound.h). The device is opened with the file's own
// format, so what reaches it is the file's samples unchanged.
#include "platform/host/host_sound.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "dos/wave_header.h"
#include "platform/host/sdl_audio_library.h"

namespace qv {

namespace {

constexpr auto kPoll = std::chrono::milliseconds(5);
// A synchronous sound that has not gone out this long after its own length never will: the
// device has stopped taking samples.
constexpr auto kDrainGrace = std::chrono::milliseconds(2000);

// True when an output device can be opened at all.
bool CanOpenDevice(const SdlAudioLibrary& sdl) {
    SDL_AudioSpec want{};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    const SDL_AudioDeviceID probe =
        sdl.OpenAudioDevice(nullptr, 0, &want, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (probe == 0) return false;
    sdl.CloseAudioDevice(probe);
    return true;
}

}  // namespace

std::unique_ptr<HostSound> HostSound::Open(DosFiles& dos) {
    return std::unique_ptr<HostSound>(new HostSound(dos));
}

HostSound::~HostSound() {
    Stop();
    if (state_ == State::Ready) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

// The audio subsystem starts at the first sound, so a run that plays none never touches the
// sound system (nor prints what its libraries say). SDL installs no signal handlers of its own:
// SIGTERM and SIGHUP must keep ending the run. SDL picks its disk and dummy sinks only when asked
// for them by name, so a machine with no sound server and no device fails here, once, with one
// line that says so.
bool HostSound::Available() {
    if (state_ != State::Unopened) return state_ == State::Ready;
    std::string error;
    sdl_ = LoadSdlAudio(error);
    if (sdl_ == nullptr) {
        std::fprintf(stderr, "quorvale: sound: the audio system cannot start: %s\n", error.c_str());
        state_ = State::Unavailable;
        return false;
    }
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bool ok = sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok && !CanOpenDevice(*sdl_)) {
        ok = false;
        std::fprintf(stderr, "quorvale: sound: no audio device can be opened: %s\n", sdl_->GetError());
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    } else if (!ok) {
        std::fprintf(stderr, "quorvale: sound: the audio system cannot start: %s\n", sdl_->GetError());
    }
    state_ = ok ? State::Ready : State::Unavailable;
    return ok;
}

void HostSound::Feed(void* self, std::uint8_t* stream, int len) {
    auto& s = *static_cast<HostSound*>(self);
    auto want = static_cast<std::size_t>(len);
    std::size_t done = 0;
    while (done < want && s.position_ < s.samples_.size()) {
        const std::size_t n = std::min(want - done, s.samples_.size() - s.position_);
        std::memcpy(stream + done, s.samples_.data() + s.position_, n);
        done += n;
        s.position_ += n;
        if (s.loop_ && s.position_ == s.samples_.size()) s.position_ = 0;
    }
    // A buffer that starts after the end is all silence: everything before it has been played.
    if (done == 0) s.drained_ = true;
    std::memset(stream + done, s.silence_, want - done);
}

// The file is read by the one reader of waveform files, which also makes a file whose header
// claims more data than it holds say what it holds: SDL then plays what is there.
bool HostSound::Start(std::vector<std::uint8_t>& file, bool loop) {
    WaveInfo info;
    if (!ReadWaveHeader(file.data(), file.size(), info)) return false;
    TrimWaveToData(file, info);
    SDL_AudioSpec wanted;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = sdl_->RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (rw == nullptr || sdl_->LoadWAV_RW(rw, 1, &wanted, &buffer, &length) == nullptr) return false;
    samples_.assign(buffer, buffer + length);
    sdl_->FreeWAV(buffer);
    position_ = 0;
    loop_ = loop && !samples_.empty();
    drained_ = false;
    wanted.callback = &HostSound::Feed;
    wanted.userdata = this;
    SDL_AudioSpec obtained;
    device_ = sdl_->OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) return false;
    silence_ = obtained.silence;
    const std::uint32_t frameBytes = SDL_AUDIO_BITSIZE(wanted.format) / 8u * wanted.channels;
    const std::uint64_t bytesPerSecond =
        static_cast<std::uint64_t>(frameBytes) * static_cast<std::uint32_t>(wanted.freq);
    lengthMs_ = bytesPerSecond == 0 ? 0 : samples_.size() * 1000 / bytesPerSecond;
    sdl_->PauseAudioDevice(device_, 0);
    return true;
}

void HostSound::Stop() {
    if (device_ != 0) sdl_->CloseAudioDevice(device_);
    device_ = 0;
}

bool HostSound::WaitUntilPlayed() {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(lengthMs_) + kDrainGrace;
    while (!drained_ && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kPoll);
    Stop();
    return drained_;
}

bool HostSound::PlaySound(std::string_view name, std::uint16_t flags) {
    if (!Available()) return false;
    Stop();
    if (flags == 0 && name.empty()) return true;
    std::vector<std::uint8_t> file;
    if (!ReadSoundFile(dos_, name, file) || !Start(file, (flags & SND_LOOP) != 0)) {
        Stop();
        return false;
    }
    return (flags & SND_ASYNC) != 0 || WaitUntilPlayed();
}

}  // namespace qv
