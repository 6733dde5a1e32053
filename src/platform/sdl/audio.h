#pragma once
// The desktop's sound: SDL2_mixer plays the synthesised effects and songs. One reserved
// mixer channel is the music channel; effects take any other and mix freely over it.
// With no audio device the game runs silent and says so once.

#include <SDL_mixer.h>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace vx::sdl {

class SdlAudio : public Audio {
  public:
    // `enabled` false: silent without a word (headless runs). Otherwise opens the device and
    // makes every sound; a missing device is one line on `log` and silence.
    explicit SdlAudio(bool enabled, std::ostream& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    SoundPtr sound(const std::string& name) override;
    ChannelPtr play(const SoundPtr& s, int loops) override;
    ChannelPtr idleChannel() override;
    void setAmbientMode() override {}  // a desktop mixes with other programs already

    bool silent() const { return !open_; }

    struct Shared;  // what the channels look at after a play (serials per mixer channel)

  private:
    Mix_Chunk* chunk(const std::string& name);  // waits for a song still being made

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    // The songs take a moment to make; they are made beside the start-up, not in its way.
    std::map<std::string, std::future<std::vector<uint8_t>>> songs_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace vx::sdl
