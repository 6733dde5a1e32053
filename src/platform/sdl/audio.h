#pragma once
// The desktop's sound: SDL2_mixer plays the sounds the synthesiser makes from the book it is
// handed. One reserved mixer channel is the music channel; effects take any other and mix freely
// over it. The device is opened in the synthesiser's own format (mono 16-bit), so the mixer plays
// each sound straight from its one buffer. The device may be opened later than the sound is made
// ready (a window opens it after its first frame, so that frame never waits for it): songs asked
// for before are kept, a song played before starts once it is open, and an effect played before is
// not heard. It is opened on the main thread only, as SDL starts every part of itself there. A
// worker thread makes the effects as the audio opens (they are short: one played before the worker
// got to it is made on the spot) and then, behind the game's thread, each song once it is first
// asked for; a song played before it is made starts from its beginning when it is, if still wanted.
// While nothing plays the device rests (rest()). Closing abandons a song still being made. With no
// audio device the game runs silent and says so once.

#include <atomic>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "platform/audio.h"
#include "platform/sdl/owners.h"
#include "platform/synth.h"

namespace vx::sdl {

class SdlAudio : public Audio {
  public:
    // `enabled` false: silent without a word (headless runs). Otherwise opens the device and
    // sets the worker on the effects (at once, or with `openLater` at open()); a missing device
    // is one line on `log` and silence. `book` and `log` outlive it. Made on any thread; opened
    // (here, or by open()) on the main thread only.
    SdlAudio(const synth::SoundBook& book, bool enabled, std::ostream& log, bool openLater = false);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // A song is handed to the worker the first time it is asked for here.
    SoundPtr sound(const std::string& name) override;
    ChannelPtr play(const SoundPtr& s, int loops) override;
    ChannelPtr idleChannel() override;
    void setAmbientMode() override {}  // a desktop mixes with other programs already

    // Opens the device if it is wanted and not tried yet; then every call does nothing. Throws
    // std::logic_error when called on another thread than the main one, opening nothing.
    void open();
    // Starts loading the sound library on a thread of its own, so that open() need not wait for
    // it (a window's frames are drawn meanwhile).
    void loadSoon();
    // The library loadSoon() loads has loaded (or failed to): open() would not wait for it.
    bool libraryLoaded() const { return loaded_; }
    // Where the one line about a missing device goes, from now on.
    void logTo(std::ostream& log) { log_ = &log; }
    // Lets the device rest when nothing plays and no song waits to: SDL's sound thread, which
    // otherwise wakes every few milliseconds to mix silence, then sleeps until a sound is
    // played, which wakes it before it is mixed, so it starts whole and on time. The window's
    // loop calls it between frames. Resting and waking are the main thread's (the one that
    // plays every sound), as SDL's lock that holds the thread is.
    void rest();
    bool resting() const;
    // From now on the device is not closed when the sound goes but left, resting, to the end
    // of the process, which closes it without waiting for SDL's sound thread to wake from its
    // sleep and drain. For the program itself, which ends right after; a process that opens
    // the sound again gets the same device back.
    static void keepDeviceUntilExit();

    // No device open (not yet, not found, or not wanted).
    bool silent() const;
    // The sound's samples are made and the mixer holds them.
    bool ready(const std::string& name) const;
    // Waits until every sound asked for so far is made (tests).
    void waitForSongs() const;

    struct Shared;  // what the channels and the worker share, under one lock

  private:
    const synth::SoundBook& book_;
    std::ostream* log_;
    bool wanted_;  // enabled, and the device not tried yet
    std::shared_ptr<Shared> shared_;
    AudioDevicePtr device_;  // the device once it is open
    std::thread worker_;
    std::thread loading_;
    std::atomic<bool> loaded_{false};
};

}  // namespace vx::sdl
