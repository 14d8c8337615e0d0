/*
 * Finds sounds by name, plays them through SDL_mixer when a device is open, and keeps enough state
 * outside the device to answer without one. Each effect gets a new id, and the device notes the
 * latest id on each channel, so stopping or asking goes from id to channel. The volumes and the
 * pause flag are held here, whether or not there is a mixer to pass them to.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/diagnostics.h"
#include "engine/base/files.h"

namespace qelt {
namespace {

constexpr int kChannels = 16;
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;

// A volume of 0.5 becomes 64, as MIX_MAX_VOLUME is 128.
int mixerVolume(float volume) {
    return int(volume * MIX_MAX_VOLUME);
}

std::optional<Path> findSound(std::string_view file) {
    auto path = files().find(file);
    if (!path) diagnose("missing sound {}", file);
    return path;
}

}  // namespace

// An open mixer. It tells a file's format by its content, whatever its ending.
class Audio::Device {
public:
    static std::unique_ptr<Device> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kChannels);
        return std::make_unique<Device>();
    }

    // The chunks and the music must be freed while the mixer is still open. The members' own
    // destructors would run only after Mix_CloseAudio, hence the explicit clearing first.
    ~Device() {
        Mix_HaltChannel(kAnyChannel);
        _effects.clear();
        _music.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playEffect(const Path& path, bool loop, SoundId id) {
        Chunk& chunk = _effects[path];
        // A chunk is loaded at its first playing and kept for later ones. A failed load leaves the
        // entry null, so the next call tries again.
        if (!chunk) chunk.reset(Mix_LoadWAV(path.c_str()));
        if (!chunk) return diagnose("{}: {}", path.string(), Mix_GetError());
        const int channel = Mix_PlayChannel(kAnyChannel, chunk.get(), loop ? kForEver : 0);
        if (channel >= 0) _channels.at(channel) = id;  // with every channel busy, one more is not missed
    }

    std::optional<int> channelOf(SoundId id) const {
        const int channel = int(std::find(_channels.begin(), _channels.end(), id) - _channels.begin());
        // Unused channels hold `None`, so a search for it would find one; it is ruled out here. An
        // id whose channel has since been given to another effect is no longer found at all.
        if (id == SoundId::None || channel == kChannels || !Mix_Playing(channel)) return std::nullopt;
        return channel;
    }

    void playMusic(const Path& path, bool loop) {
        // The new music is loaded before the old is freed, and freeing ends the old if it still
        // plays. A failed load therefore leaves silence.
        _music.reset(Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), SDL_TRUE));
        if (!_music) return diagnose("{}: {}", path.string(), Mix_GetError());
        // Mix_PlayMusic counts playings, so 1 means once, where Mix_PlayChannel counts repeats and
        // takes 0.
        Mix_PlayMusic(_music.get(), loop ? kForEver : 1);
    }

    void stopMusic() { _music.reset(); }

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    using Chunk = std::unique_ptr<Mix_Chunk, Free>;

    std::map<Path, Chunk> _effects;
    std::unique_ptr<Mix_Music, Free> _music;
    std::array<SoundId, kChannels> _channels{};
};

// Defaulted here because `Device` is incomplete in the header, and the unique_ptr needs the whole
// type to delete it.
Audio::Audio() = default;
Audio::Audio(Audio&&) noexcept = default;
Audio& Audio::operator=(Audio&&) noexcept = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    if (!_device) _device = Device::open();
    // Volumes set while there was no device reach the mixer only now.
    setEffectsVolume(_effectsVolume);
    setMusicVolume(_musicVolume);
    return bool(_device);
}

SoundId Audio::playEffect(std::string_view file, bool loop) {
    const auto path = findSound(file);
    if (!path) return SoundId::None;
    const SoundId id{++_lastId};
    if (loop) _looping.push_back(id);
    if (_device) _device->playEffect(*path, loop, id);
    // The sound just started would be heard during a pause, so the pause is applied again to hold
    // it too.
    if (_paused) setPaused(true);
    played.emit(std::string(file));
    return id;
}

void Audio::stopEffect(SoundId sound) {
    std::erase(_looping, sound);
    if (!_device) return;
    if (const auto channel = _device->channelOf(sound)) Mix_HaltChannel(*channel);
}

void Audio::stopAllEffects() {
    _looping.clear();
    if (_device) Mix_HaltChannel(kAnyChannel);
}

bool Audio::isPlaying(SoundId sound) const {
    if (_device) return _device->channelOf(sound).has_value();
    return std::find(_looping.begin(), _looping.end(), sound) != _looping.end();
}

void Audio::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (_device) Mix_Volume(kAnyChannel, mixerVolume(_effectsVolume));
}

void Audio::playMusic(std::string_view file, bool loop) {
    const auto path = findSound(file);
    if (!path) return;
    _music = file;
    if (_device) _device->playMusic(*path, loop);
    if (_paused) setPaused(true);
    played.emit(_music);
}

void Audio::stopMusic() {
    _music.clear();
    if (_device) _device->stopMusic();
}

void Audio::setMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.f, 1.f);
    if (_device) Mix_VolumeMusic(mixerVolume(_musicVolume));
}

void Audio::setPaused(bool paused) {
    _paused = paused;
    if (!_device) return;
    if (paused) {
        Mix_Pause(kAnyChannel);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kAnyChannel);
        Mix_ResumeMusic();
    }
}

Audio& audio() {
    static Audio instance;
    return instance;
}

}  // namespace qelt
