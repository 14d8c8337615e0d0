// Music and sound effects. Without a device everything is silent, but what was asked for can still be seen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace qelt {

// One playing of an effect. It never comes to mean another, so it is safe to stop long after it has ended.
enum class SoundId : std::uint32_t { None = 0 };

class Audio {
public:
    Audio();  // silent until `openDevice`
    Audio(Audio&&) noexcept;
    Audio& operator=(Audio&&) noexcept;
    ~Audio();

    // False when there is no device to be had, which is not a failure.
    bool openDevice();

    // A missing file gives a diagnostic and `SoundId::None`.
    SoundId playEffect(std::string_view file, bool loop = false);
    void stopEffect(SoundId sound);
    void stopAllEffects();
    // Without a device only looping effects count as playing.
    bool isPlaying(SoundId sound) const;
    void setEffectsVolume(float volume);  // 0 to 1
    float effectsVolume() const { return _effectsVolume; }

    // Replaces the music that is playing.
    void playMusic(std::string_view file, bool loop = false);
    void stopMusic();
    // The file last started and not stopped since; "" for none.
    const std::string& music() const { return _music; }
    void setMusicVolume(float volume);  // 0 to 1
    float musicVolume() const { return _musicVolume; }

    // Holds and continues everything, for the time the app is in the background.
    void setPaused(bool paused);
    bool paused() const { return _paused; }

    // Raised with the file of every effect and piece of music as it starts, device or not.
    Signal<const std::string&> played;

private:
    class Device;

    std::unique_ptr<Device> _device;
    std::vector<SoundId> _looping;
    std::string _music;
    std::uint32_t _lastId = 0;
    float _effectsVolume = 1;
    float _musicVolume = 1;
    bool _paused = false;
};

// The running game's audio; assign to it to start afresh.
Audio& audio();

}  // namespace qelt
