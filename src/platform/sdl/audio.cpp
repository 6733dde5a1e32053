#include "platform/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/sdl/owners.h"
#include "platform/sdl/quiet.h"

namespace vx::sdl {

namespace {
// The songs play on the first few mixer channels, kept for them: a new song starts on a free one
// while the song it replaces fades out on its own (channel 0 holds a song played before the
// device opens).
constexpr int kMusicChannels = 3;
constexpr int kMusicChannel = 0;
constexpr int kChannels = 24;
// A short device buffer (5.8 ms): effects answer a tap at once, and closing the device, which
// lets about two buffers drain, takes little more than 10 ms.
constexpr int kBufferFrames = 256;
// The program's main thread: the one that runs the program's start, before main().
const std::thread::id kMainThread = std::this_thread::get_id();
bool onMainThread() { return std::this_thread::get_id() == kMainThread; }
// Whether the device is left to the end of the process (keepDeviceUntilExit), and the one so
// left, resting, until the sound opens again.
std::atomic<bool> keepUntilExit{false};
SDL_AudioDeviceID kept = 0;

// The audio devices SDL has open now: ids from 2 (1 is SDL's old single device).
using Ids = std::vector<SDL_AudioDeviceID>;
Ids openDevices() {
    Ids ids;
    for (SDL_AudioDeviceID id = 2; id <= 32; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) ids.push_back(id);
    return ids;
}
}  // namespace

// The mixer is loaded when the audio opens, not with the program: it brings a dozen libraries
// of its own (players of formats the game never uses), and loading them all held up the start.
// Its calls go through here; every one is made only while the audio is open.
struct Mixer {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_ReserveChannels) ReserveChannels;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_ExpireChannel) ExpireChannel;
    decltype(&Mix_RegisterEffect) RegisterEffect;
    decltype(&Mix_UnregisterAllEffects) UnregisterAllEffects;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_CloseAudio) CloseAudio;
};

namespace {
const Mixer* mix = nullptr;

// Loads the mixer once for the program; false (and SDL's error says why) when it is not there.
bool loadMixer() {
    static const bool loaded = [] {
        void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            SDL_SetError("no sound mixer library: %s", dlerror());
            return false;
        }
        static Mixer m;
        bool all = true;
        auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            all = all && fn;
        };
        get(m.OpenAudioDevice, "Mix_OpenAudioDevice");
        get(m.AllocateChannels, "Mix_AllocateChannels");
        get(m.ReserveChannels, "Mix_ReserveChannels");
        get(m.QuickLoad_RAW, "Mix_QuickLoad_RAW");
        get(m.PlayChannelTimed, "Mix_PlayChannelTimed");
        get(m.HaltChannel, "Mix_HaltChannel");
        get(m.Playing, "Mix_Playing");
        get(m.PlayingMusic, "Mix_PlayingMusic");
        get(m.ExpireChannel, "Mix_ExpireChannel");
        get(m.RegisterEffect, "Mix_RegisterEffect");
        get(m.UnregisterAllEffects, "Mix_UnregisterAllEffects");
        get(m.FreeChunk, "Mix_FreeChunk");
        get(m.CloseAudio, "Mix_CloseAudio");
        if (!all) {
            SDL_SetError("the sound mixer library lacks a call the game makes");
            return false;
        }
        mix = &m;
        return true;
    }();
    return loaded;
}

// A sound the mixer plays straight from its samples (it copies nothing and frees only the
// chunk, never the samples).
struct Made {
    std::vector<int16_t> pcm;
    ChunkPtr chunk;  // freed before the samples it plays
};
}  // namespace

void ChunkDeleter::operator()(Mix_Chunk* c) const { mix->FreeChunk(c); }

void AudioDeviceCloser::operator()(const Mixer* m) const {
    m->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

struct SdlAudio::Shared {
    mutable std::mutex lock;
    std::condition_variable wake;          // the worker: a song to make, or stop
    mutable std::condition_variable done;  // a song made
    bool open = false;
    // The device the mixer opened (0: not known, and then it never rests), and whether it
    // rests: the main thread holds SDL's lock on it, so SDL's sound thread sleeps on it.
    SDL_AudioDeviceID device = 0;
    bool resting = false;
    std::atomic<bool> stop{false};
    std::map<std::string, Made> made;
    std::deque<std::string> toMake;  // the effects, then the songs asked for, not made yet
    std::string making;              // the song the worker is making now
    // Each play stamps its mixer channel with a serial, so an old handle whose channel has
    // since been given to another sound neither stops it nor reports it as its own.
    uint64_t next = 0;
    std::vector<uint64_t> serial = std::vector<uint64_t>(kChannels, 0);
    // The song played before it was made: it starts when it is, unless stopped or replaced.
    struct Waiting {
        std::string name;
        int loops;
        uint64_t serial;
        int channel;  // the music channel it will play on
    };
    std::optional<Waiting> waiting;
    // Each music channel's fade, run by the mixer on the song's samples as it plays them.
    std::array<synth::SongFade, kMusicChannels> fades;

    Mix_Chunk* chunk(const std::string& name) const {
        auto it = made.find(name);
        return it == made.end() ? nullptr : it->second.chunk.get();
    }
    // Before a sound is played: the device wakes (on the main thread, which holds it).
    void wakeDevice() {
        if (!resting) return;
        if (!onMainThread())
            throw std::logic_error("a resting sound device wakes on the main thread only");
        SDL_UnlockAudioDevice(device);
        resting = false;
    }
    void keep(const std::string& name, std::vector<int16_t> pcm) {
        Made& m = made[name];
        m.pcm = std::move(pcm);
        m.chunk.reset(mix->QuickLoad_RAW(reinterpret_cast<Uint8*>(m.pcm.data()),
                                         static_cast<Uint32>(m.pcm.size() * sizeof(int16_t))));
    }

    // A song never starts or stops at full level, which would click: it fades in from silence
    // as it starts, and when stopped or replaced fades out and then leaves its channel.
    static void fadeSong(int ch, void* samples, int bytes, void* fade) {
        // The mixer's call, on the audio thread, inside its own lock (which this thread may take
        // again): the channel is let go once silent, in a moment.
        if (static_cast<synth::SongFade*>(fade)->apply(
                static_cast<int16_t*>(samples), static_cast<size_t>(bytes) / sizeof(int16_t)))
            mix->ExpireChannel(ch, 1);
    }
    // Starts a song on a music channel that plays nothing, from silence.
    int startSong(int ch, Mix_Chunk* c, int loops) {
        synth::SongFade& fade = fades[static_cast<size_t>(ch)];
        fade.restart();
        // A channel drops its fade when it stops, so the fade is set on it before each start.
        mix->RegisterEffect(ch, fadeSong, nullptr, &fade);
        const int played = mix->PlayChannelTimed(ch, c, loops, -1);
        if (played < 0) mix->UnregisterAllEffects(ch);
        return played;
    }
    void fadeOut(int ch) { fades[static_cast<size_t>(ch)].out(); }
    // Every song playing fades out, and no handle owns it any more.
    void fadeOutSongs() {
        for (int ch = 0; ch < kMusicChannels; ++ch) {
            if (mix->Playing(ch)) fadeOut(ch);
            serial[static_cast<size_t>(ch)] = 0;
        }
    }
    // A music channel that plays nothing; when every one still fades out a song (three songs
    // started within a fade), the first is cut short.
    int freeMusicChannel() {
        for (int ch = 0; ch < kMusicChannels; ++ch)
            if (!mix->Playing(ch)) return ch;
        mix->HaltChannel(kMusicChannel);
        return kMusicChannel;
    }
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
        std::lock_guard<std::mutex> g(shared_->lock);
        if (!owns()) return true;
        if (shared_->waiting && shared_->waiting->serial == serial_) return false;
        return !shared_->open || shared_->resting || mix->Playing(ch_) == 0;
    }
    void stop() override {
        std::lock_guard<std::mutex> g(shared_->lock);
        if (owns()) {
            if (shared_->waiting && shared_->waiting->serial == serial_) shared_->waiting.reset();
            // A resting device plays nothing: there is nothing to stop.
            if (shared_->open && !shared_->resting && ch_ < kMusicChannels)
                shared_->fadeOut(ch_);
            else if (shared_->open && !shared_->resting)
                mix->HaltChannel(ch_);
        }
        ch_ = -1;
    }

  private:
    // A song waiting for the device to open owns the music channel already.
    bool owns() const { return ch_ >= 0 && shared_->serial[static_cast<size_t>(ch_)] == serial_; }
    std::shared_ptr<SdlAudio::Shared> shared_;
    int ch_;
    uint64_t serial_;
};

// The worker: makes the effects, then the songs asked for (the one waiting to play first), and
// starts that one when it is made. Gives up at once when the audio closes.
void makeSounds(const synth::SoundBook& book, SdlAudio::Shared& s) {
    std::unique_lock<std::mutex> g(s.lock);
    bool behind = false;
    for (;;) {
        s.wake.wait(g, [&] { return s.stop || !s.toMake.empty(); });
        if (s.stop) return;
        auto pick = s.toMake.begin();
        const bool effect = !synth::find(book, *pick)->song;
        if (s.waiting && !effect) {
            auto w = std::find(s.toMake.begin(), s.toMake.end(), s.waiting->name);
            if (w != s.toMake.end()) pick = w;
        }
        const std::string name = *pick;
        s.toMake.erase(pick);
        s.making = name;
        const synth::SoundDef def = *synth::find(book, name);
        g.unlock();
        if (def.song && !behind) {
            // The songs take their time behind the game's own thread: on a busy machine the
            // start-up and the frames go first.
            SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
            behind = true;
        }
        std::vector<int16_t> pcm = synth::render(def, &s.stop);
        g.lock();
        if (s.stop) return;
        if (!s.chunk(name)) s.keep(name, std::move(pcm));  // unless the game made it first
        s.making.clear();
        if (s.waiting && s.waiting->name == name &&
            s.serial[static_cast<size_t>(s.waiting->channel)] == s.waiting->serial) {
            s.startSong(s.waiting->channel, s.chunk(name), s.waiting->loops);
            s.waiting.reset();
        }
        s.done.notify_all();
    }
}

}  // namespace

SdlAudio::SdlAudio(const synth::SoundBook& book, bool enabled, std::ostream& log, bool openLater)
    : book_(book), log_(&log), wanted_(enabled), shared_(std::make_shared<Shared>()) {
    if (!openLater) open();
}

void SdlAudio::loadSoon() {
    if (wanted_ && !loading_.joinable())
        loading_ = std::thread([this] {
            loadMixer();
            loaded_ = true;
        });
}

void SdlAudio::open() {
    if (!wanted_) return;
    // SDL starts each of its parts on the main thread only: one started on another while the
    // main thread starts the video has hung the start-up.
    if (!onMainThread())
        throw std::logic_error("the sound device is opened on the main thread only");
    wanted_ = false;
    if (loading_.joinable()) loading_.join();
    bool opened;
    SDL_AudioDeviceID device = std::exchange(kept, 0);
    const bool adopted = device != 0;  // the device kept from the last time, resting
    if (adopted) {
        opened = true;
    } else {
        // A machine without a sound card has its sound library complain at length on stderr;
        // the game says it once, in its own words, below. Nothing else of the game's runs
        // meanwhile: this is the main thread between two frames, the mixer's loading is over
        // and the worker starts only below.
        QuietStderr quiet;
        // The synthesiser's format exactly (no changes allowed: SDL converts for the hardware),
        // so the mixer can play the samples as they are.
        opened = loadMixer() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // The mixer does not say which device is its own: the one that opened with it. (Asked
        // only where SDL's error would not be lost: a closed id sets one.)
        const Ids before = opened ? openDevices() : Ids{};
        opened = opened && mix->OpenAudioDevice(synth::kRate, AUDIO_S16SYS, 1, kBufferFrames,
                                                nullptr, 0) == 0;
        Ids after = opened ? openDevices() : Ids{};
        std::erase_if(after, [&](SDL_AudioDeviceID id) {
            return std::find(before.begin(), before.end(), id) != before.end();
        });
        if (after.size() == 1) device = after[0];
    }
    std::lock_guard<std::mutex> g(shared_->lock);
    if (!opened) {
        *log_ << "velmorix: no audio device (" << SDL_GetError() << "), playing silent\n";
        shared_->toMake.clear();
        shared_->waiting.reset();
        return;
    }
    shared_->open = true;
    shared_->device = device;
    shared_->resting = adopted;
    device_.reset(mix);
    mix->AllocateChannels(kChannels);
    mix->ReserveChannels(kMusicChannels);
    // The effects are made first thing, on the worker, beside the rest of the start-up; an
    // effect played before the worker has made it is made on the spot. Songs asked for before
    // the device opened wait behind them.
    auto& queue = shared_->toMake;
    for (auto def = book_.rbegin(); def != book_.rend(); ++def)
        if (!def->song) queue.push_front(def->name);
    // The worker holds what it uses (the book lives as long as the program), so it may finish
    // giving up after the audio has gone.
    worker_ = std::thread([&book = book_, s = shared_] { makeSounds(book, *s); });
}

SdlAudio::~SdlAudio() {
    if (loading_.joinable()) loading_.join();
    {
        std::lock_guard<std::mutex> g(shared_->lock);
        // A sound still being made gives up at its next note, and touches nothing once it has:
        // quitting does not wait for it.
        shared_->stop = true;
        shared_->waiting.reset();
        if (shared_->open) {
            if (!shared_->resting) mix->HaltChannel(-1);
            shared_->made.clear();
        }
    }
    shared_->wake.notify_all();
    if (worker_.joinable()) worker_.detach();
    if (!device_) return;
    std::unique_lock<std::mutex> g(shared_->lock);
    if (keepUntilExit && shared_->device && onMainThread()) {
        // Left resting: the sound thread sleeps on the lock until the process ends.
        if (!shared_->resting) SDL_LockAudioDevice(shared_->device);
        kept = shared_->device;
        (void)device_.release();
    } else {
        // Closing waits for SDL's sound thread to wake, mix once more and drain.
        shared_->wakeDevice();
        g.unlock();
        device_.reset();
        g.lock();
    }
    shared_->open = false;
    shared_->resting = false;
}

void SdlAudio::keepDeviceUntilExit() { keepUntilExit = true; }

void SdlAudio::rest() {
    if (!onMainThread()) return;
    std::lock_guard<std::mutex> g(shared_->lock);
    if (!shared_->open || shared_->resting || !shared_->device || shared_->waiting) return;
    if (mix->Playing(-1) > 0 || mix->PlayingMusic()) return;
    SDL_LockAudioDevice(shared_->device);
    shared_->resting = true;
}

bool SdlAudio::resting() const {
    std::lock_guard<std::mutex> g(shared_->lock);
    return shared_->resting;
}

bool SdlAudio::silent() const { return !shared_->open; }

bool SdlAudio::ready(const std::string& name) const {
    std::lock_guard<std::mutex> g(shared_->lock);
    return shared_->chunk(name) != nullptr;
}

void SdlAudio::waitForSongs() const {
    std::unique_lock<std::mutex> g(shared_->lock);
    // Before the device opens nothing is made, so there is nothing to wait for.
    shared_->done.wait(
        g, [&] { return !shared_->open || (shared_->toMake.empty() && shared_->making.empty()); });
}

SoundPtr SdlAudio::sound(const std::string& name) {
    const synth::SoundDef* def = synth::find(book_, name);
    if (!def) throw std::runtime_error("the game has no sound '" + name + "'");
    if (def->song) {
        std::lock_guard<std::mutex> g(shared_->lock);
        if ((shared_->open || wanted_) && !shared_->chunk(name) &&
            std::find(shared_->toMake.begin(), shared_->toMake.end(), name) ==
                shared_->toMake.end() &&
            shared_->making != name) {
            shared_->toMake.push_back(name);
            shared_->wake.notify_one();
        }
    }
    return std::make_shared<NamedSound>(name, def->song);
}

ChannelPtr SdlAudio::play(const SoundPtr& s, int loops) {
    auto* ns = dynamic_cast<NamedSound*>(s.get());
    std::unique_lock<std::mutex> g(shared_->lock);
    const uint64_t serial = shared_->next + 1;
    if (wanted_ && ns && ns->song) {
        // The device is not open yet: the song takes the music channel and starts once the
        // device is open and the song made (an effect before then is not heard).
        shared_->waiting = Shared::Waiting{ns->name(), loops, serial, kMusicChannel};
        shared_->next = serial;
        shared_->serial[kMusicChannel] = serial;
        return std::make_shared<MixChannel>(shared_, kMusicChannel, serial);
    }
    if (!shared_->open || !ns) return std::make_shared<MixChannel>(shared_, -1, 0);
    shared_->wakeDevice();
    Mix_Chunk* c = shared_->chunk(ns->name());
    int ch;
    if (ns->song) {
        // A new song takes the music from whatever played or waited: that fades out as this
        // one fades in.
        shared_->fadeOutSongs();
        shared_->waiting.reset();
        ch = shared_->freeMusicChannel();
        if (c)
            ch = shared_->startSong(ch, c, loops);
        else
            shared_->waiting = Shared::Waiting{ns->name(), loops, serial, ch};
    } else {
        if (!c) {
            // Wanted before the worker got to it: made here and now (an effect takes a
            // millisecond or two), never waited for.
            g.unlock();
            std::vector<int16_t> pcm = synth::render(*synth::find(book_, ns->name()));
            g.lock();
            if (!shared_->open) return std::make_shared<MixChannel>(shared_, -1, 0);
            if (!shared_->chunk(ns->name())) {
                auto& queue = shared_->toMake;
                queue.erase(std::remove(queue.begin(), queue.end(), ns->name()), queue.end());
                shared_->keep(ns->name(), std::move(pcm));
            }
            c = shared_->chunk(ns->name());
        }
        ch = mix->PlayChannelTimed(-1, c, loops, -1);
    }
    if (ch < 0 || ch >= kChannels) return std::make_shared<MixChannel>(shared_, -1, 0);
    shared_->next = serial;
    shared_->serial[static_cast<size_t>(ch)] = serial;
    return std::make_shared<MixChannel>(shared_, ch, serial);
}

ChannelPtr SdlAudio::idleChannel() { return std::make_shared<MixChannel>(shared_, -1, 0); }

}  // namespace vx::sdl
