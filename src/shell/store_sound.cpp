// The local store vmrxo (progress and the two settings) and the game's sounds: the fourteen
// effects and the three songs on the one music channel myChannel.

#include <cmath>

#include "game/main.h"
#include "shell/screen_table.h"

namespace vx {

namespace {

// A stored number, or nothing when the key is absent or holds something else (a string, a
// bool, a list): a value of the wrong type reads as if the key were missing.
std::optional<double> storedNumber(const StoreRecord& r, const std::string& key) {
    const auto v = r.get(key);
    if (!v || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

}  // namespace

void Main::readStore() {
    const StoreRecord& r = *vmrxshared;

    hoogste = 1;
    if (const auto high = storedNumber(r, "sohigh"); high && *high > 1)
        hoogste = *high > endlvl ? endlvl : toInt(*high);  // clamp in reals: no wrap-around
    lvl = hoogste;

    // The list is read as far as it is sound: exactly 106 entries (missing ones 0, extra ones
    // dropped), each a whole number clamped to 0..3, anything else 0. The game itself only
    // ever stores 106 entries of 0..3, but a list of another shape would send later reads
    // (the gallery, the end screen's sum, the solved sequence) out of range.
    if (const auto stored = r.get("starsarray"); stored && stored->is_array()) {
        std::vector<int32_t> stars(106, 0);
        for (size_t i = 0; i < stars.size() && i < stored->size(); ++i) {
            const auto& e = (*stored)[i];
            if (!e.is_number()) continue;
            const double v = e.get<double>();
            if (v != std::trunc(v)) continue;
            stars[i] = v < 0 ? 0 : v > 3 ? 3 : static_cast<int32_t>(v);
        }
        starsarray = std::move(stars);
    }

    musicon = true;
    if (const auto m = storedNumber(r, "musicon"); m && *m == 0) musicon = false;
    soundon = true;
    if (const auto s = storedNumber(r, "soundon"); s && *s == 0) soundon = false;
}

void Main::storeProgress(std::optional<int32_t> sohigh, bool stars) {
    if (sohigh) vmrxshared->set("sohigh", *sohigh);
    if (stars) vmrxshared->set("starsarray", starsarray);
    vmrxshared->commit();
}

void Main::storeMusicSetting() {
    vmrxshared->set("musicon", musicon ? 1 : 0);
    vmrxshared->commit();
}

void Main::storeSoundSetting() {
    vmrxshared->set("soundon", soundon ? 1 : 0);
    vmrxshared->commit();
}

void Main::createSounds() {
    Audio& a = platform.audio;
    sndBeep = a.sound("snd_beep");
    sndPaint = a.sound("snd_paint");
    sndZaad = a.sound("snd_zaad");
    sndWater = a.sound("snd_water");
    sndSwitch = a.sound("snd_switch");
    sndClink = a.sound("snd_clink");
    sndBoo = a.sound("snd_boo");
    sndSlide = a.sound("snd_slide");
    sndTorch = a.sound("snd_torch");
    sndNo = a.sound("snd_no");
    sndBalls = a.sound("snd_balls");
    sndBalls2 = a.sound("snd_balls2");
    sndPop = a.sound("snd_pop");
    sndBreak = a.sound("snd_break");
    theSongIntro = a.sound("sample_intro");
    theSong = a.sound("sample_song");
    myChannel = a.idleChannel();
}

void Main::playSound(const SoundPtr& effect) {
    if (soundon && effect) platform.audio.play(effect, 0);
}

void Main::playLevelSound(const SoundPtr& effect) {
    if (!isdeactivated) playSound(effect);
}

void Main::startSong(Song which) {
    if (!musicon) return;
    SoundPtr song;
    switch (which) {
        case Song::Intro: song = theSongIntro; break;
        case Song::Game: song = theSong; break;
        case Song::End:
            if (!theSongEnd) theSongEnd = platform.audio.sound("sample_endsong");
            song = theSongEnd;
            break;
    }
    if (myChannel) {
        myChannel->stop();
        myChannel.reset();
    }
    if (song) myChannel = platform.audio.play(song, 9999);
}

void Main::stopMusic() {
    if (musicon && myChannel) {
        myChannel->stop();
        myChannel.reset();
    }
}

// The channel is stopped but kept: whether it is dropped makes no difference, since the next
// song stops it again before it starts.
void Main::musicTurnedOff() {
    if (myChannel) myChannel->stop();
    musicon = false;
}

void Main::musicTurnedOn() {
    musicon = true;
    if (!isdeactivated) startSong(Song::Intro);
}

void Main::restartSongOfState() {
    if (!musicon) return;
    if (myChannel) {
        myChannel->stop();
        myChannel.reset();
    }
    // The song of the screen state; the logo splash has none yet.
    const ScreenStateRow* row = screenStateRow(backstatus);
    if (row && row->song) startSong(*row->song);
}

}  // namespace vx
