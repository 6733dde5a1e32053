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
// Closing abandons a song still being made. With no audio device the game runs silent and says so
// once.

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
    // it (a window's first frame is drawn meanwhile).
    void loadSoon();
    // Where the one line about a missing device goes, from now on.
    void logTo(std::ostream& log) { log_ = &log; }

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
};

}  // namespace vx::sdl
