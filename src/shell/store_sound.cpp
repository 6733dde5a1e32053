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

    // The stored list as it stands, each entry an int of the game (a fraction truncated toward
    // zero, as every store into an int is; an entry that is no number 0). Only its length is
    // the game's: the game itself stores 106 entries, and a list of another length is read as
    // 106 (missing entries 0, extra ones dropped), so every later read stays in range.
    if (const auto stored = r.get("starsarray"); stored && stored->is_array()) {
        std::vector<int32_t> stars(106, 0);
        for (size_t i = 0; i < stars.size() && i < stored->size(); ++i)
            if (const auto& e = (*stored)[i]; e.is_number()) stars[i] = toInt(e.get<double>());
        starsarray = std::move(stars);
    }

    musicon = true;
    if (const auto m = storedNumber(r, "musicon"); m && *m == 0) musicon = false;
    soundon = true;
    if (const auto s = storedNumber(r, "soundon"); s && *s == 0) soundon = false;

    vmrxshared->setMerge(&Main::keepBestProgress);
}

// Another copy of the game may have committed to the device since this one read the store: the
// store writes the device's record with this copy's newer values over it (so the newer
// settings stay), and of the progress keeps the higher sohigh (as stored: the start-up read
// clamps it) and each level's better stars (compared, and written, as ints of the game). A
// number beats what is no number; the device's longer list keeps its extra entries.
void Main::keepBestProgress(const nlohmann::json& onDevice, nlohmann::json& record) {
    if (const auto d = onDevice.find("sohigh"); d != onDevice.end() && d->is_number()) {
        const auto m = record.find("sohigh");
        if (m == record.end() || !m->is_number() || d->get<double>() > m->get<double>())
            record["sohigh"] = *d;
    }
    const auto d = onDevice.find("starsarray");
    if (d == onDevice.end() || !d->is_array()) return;
    nlohmann::json& mine = record["starsarray"];
    if (!mine.is_array()) {
        mine = *d;
        return;
    }
    for (size_t i = 0; i < d->size(); ++i) {
        const nlohmann::json& theirs = (*d)[i];
        if (i >= mine.size()) {
            mine.push_back(theirs);
        } else if (theirs.is_number()) {
            const int32_t better = toInt(theirs.get<double>());
            if (!mine[i].is_number() || better > toInt(mine[i].get<double>())) mine[i] = better;
        }
    }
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
