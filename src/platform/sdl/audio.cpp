#include "platform/sdl/audio.h"

#include <SDL.h>

#include <cstdio>
#include <stdexcept>

#include "platform/sdl/quiet.h"
#include "platform/synth.h"

namespace vx::sdl {

namespace {
constexpr int kMusicChannel = 0;

constexpr int kChannels = 24;
}  // namespace

// Each play stamps its mixer channel with a serial, so an old handle whose channel has since
// been given to another sound neither stops it nor reports it as its own.
struct SdlAudio::Shared {
    bool open = false;
    uint64_t next = 0;
    std::vector<uint64_t> serial = std::vector<uint64_t>(kChannels, 0);
};

namespace {

class NamedSound : public Sound {
  public:
    NamedSound(std::string n, bool song) : name_(std::move(n)), song(song) {}
    const std::string& name() const override { return name_; }
    std::string name_;
    bool song;
};

class MixChannel : public Channel {
  public:
    MixChannel(std::shared_ptr<SdlAudio::Shared> s, int ch, uint64_t serial)
        : shared_(std::move(s)), ch_(ch), serial_(serial) {}
    bool idle() const override {
        if (ch_ < 0 || !shared_->open || shared_->serial[static_cast<size_t>(ch_)] != serial_)
            return true;
        return Mix_Playing(ch_) == 0;
    }
    void stop() override {
        if (!idle()) Mix_HaltChannel(ch_);
        ch_ = -1;
    }

  private:
    std::shared_ptr<SdlAudio::Shared> shared_;
    int ch_;
    uint64_t serial_;
};

}  // namespace

SdlAudio::SdlAudio(bool enabled, std::ostream& log) : shared_(std::make_shared<Shared>()) {
    if (!enabled) return;
    bool opened;
    {
        // A machine without a sound card has its sound library complain at length on stderr;
        // the game says it once, in its own words, below.
        QuietStderr quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    if (!opened) {
        log << "velmorix: no audio device (" << SDL_GetError() << "), playing silent\n";
        return;
    }
    open_ = shared_->open = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // channel 0 is the music channel
    for (const synth::SoundInfo& info : synth::sounds()) {
        const std::string name = info.name;
        if (info.song) {
            songs_[name] = std::async(std::launch::async,
                                      [name] { return synth::toWav(synth::generate(name)); });
            continue;
        }
        const std::vector<uint8_t> wav = synth::toWav(synth::generate(name));
        chunks_[name] =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    }
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second;
    auto song = songs_.find(name);
    if (song == songs_.end()) return nullptr;
    const std::vector<uint8_t> wav = song->second.get();
    songs_.erase(song);
    Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    chunks_[name] = c;
    return c;
}

SdlAudio::~SdlAudio() {
    songs_.clear();  // waits for songs still being made
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [n, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    shared_->open = false;
}

SoundPtr SdlAudio::sound(const std::string& name) {
    const synth::SoundInfo* info = synth::find(name);
    if (!info) throw std::runtime_error("the game has no sound '" + name + "'");
    return std::make_shared<NamedSound>(name, info->song);
}

ChannelPtr SdlAudio::play(const SoundPtr& s, int loops) {
    auto* ns = dynamic_cast<NamedSound*>(s.get());
    Mix_Chunk* c = open_ && ns ? chunk(ns->name()) : nullptr;
    if (!c) return idleChannel();
    const int ch = Mix_PlayChannel(ns->song ? kMusicChannel : -1, c, loops);
    if (ch < 0 || ch >= kChannels) return idleChannel();
    const uint64_t serial = ++shared_->next;
    shared_->serial[static_cast<size_t>(ch)] = serial;
    return std::make_shared<MixChannel>(shared_, ch, serial);
}

ChannelPtr SdlAudio::idleChannel() { return std::make_shared<MixChannel>(shared_, -1, 0); }

}  // namespace vx::sdl
