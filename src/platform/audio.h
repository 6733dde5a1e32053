#pragma once
// Sounds from the library, played once or looped on a channel that can be stopped.

#include <memory>
#include <string>

namespace vx {

class Channel {
  public:
    virtual ~Channel() = default;
    virtual void stop() = 0;
    virtual bool idle() const = 0;  // plays nothing (the idle channel, or a stopped one)
};
using ChannelPtr = std::shared_ptr<Channel>;

class Sound {
  public:
    virtual ~Sound() = default;
    virtual const std::string& name() const = 0;
};
using SoundPtr = std::shared_ptr<Sound>;

class Audio {
  public:
    virtual ~Audio() = default;
    // A library sound by name (snd_beep, sample_song, ...); throws std::runtime_error
    // naming it when the library has no such sound.
    virtual SoundPtr sound(const std::string& name) = 0;
    // Plays from the beginning; loops = 0 plays once, n repeats n more times.
    virtual ChannelPtr play(const SoundPtr& s, int loops) = 0;
    virtual ChannelPtr idleChannel() = 0;
    virtual void setAmbientMode() = 0;  // mixes with other apps' audio, silent in silent mode
};

}  // namespace vx
