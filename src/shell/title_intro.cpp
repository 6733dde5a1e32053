// The title intro: the intro song, the title blinking in its paint, the small balls vanishing
// in waves while ten big balls drop into a pile and fall away, the closing logo in a white
// flash, then the level select. The skip button ends it early.

#include "shell/title_intro.h"

#include <string>

#include "game/main.h"
#include "shell/screen_table.h"

namespace vx {

namespace {

// The timeline's cues by their tick with no offset (J = 0): every cue from the title's flash on
// comes J ticks earlier, and the title changes its look every I ticks after its flash.
constexpr int32_t kSongStarts = 0;     // the intro song, and the bare stage (frame 2)
constexpr int32_t kSkipShows = 23;     // the skip button shows (never moved by J)
constexpr int32_t kTitleFlash = 180;   // a white flash, and the title in its first look
constexpr int32_t kBallsFlashLag = 5;  // the balls' flash (frame 4): this long after 4 I more
constexpr int32_t kBallsDrop = 360;    // the big balls are set high over the bottom edge, and fall
constexpr int32_t kLogoFlash = 364;    // a white flash, and the closing logo plays
constexpr int32_t kBallsSound = 374;   // the sound of the falling balls
constexpr int32_t kFloorGoes = 385;    // the floor holds the big balls while t is below this
constexpr int32_t kHandOver = 450;     // the level select takes over

// The waves in which the 45 small balls vanish, by their tick with no offset (J = 0): every
// small ball goes exactly once. The list of a wave ends at its first 0.
struct SmallBallWave {
    int32_t tick;
    std::array<int, 14> balls;
};
// clang-format off
constexpr SmallBallWave kSmallBallWaves[] = {
    {352, {23}},
    {353, {3, 35}},
    {354, {43, 13}},
    {355, {26, 2}},
    {356, {25, 42}},
    {357, {16, 45}},
    {358, {7, 32}},
    {360, {1, 6, 12, 18, 21, 27, 33, 37, 39, 41}},
    {362, {9, 14, 19, 22, 29, 31, 36, 44}},
    {364, {4, 5, 8, 10, 11, 15, 17, 20, 24, 28, 30, 34, 38, 40}},
};
// clang-format on

}  // namespace

IntroClips bindIntro(Clip& atkgame) {
    IntroClips s;
    s.skipbutton = &atkgame.child("skipbutton");
    for (size_t f : {3u, 4u}) s.frame[f] = &atkgame.child("frame" + std::to_string(f));
    for (size_t i = 1; i <= 10; ++i) s.korvel[i] = &s.frame[3]->child("korvel" + std::to_string(i));
    for (size_t i = 0; i < 10; ++i) s.bal[i] = &s.frame[4]->child("bal" + std::to_string(i));
    for (size_t i = 1; i <= 45; ++i) s.balls[i] = &s.frame[4]->child("balls_" + std::to_string(i));
    s.szu = &s.frame[4]->child("szu");
    s.atkgame = &atkgame;  // last: a clip that failed to bind stays unbound
    return s;
}

void Main::initIntro() {
    buildScreen("atkgame", true);
    intro = bindIntro(*sceneScherm);
    introPile.load(intro.bal);
    showIntroFrame(1);
    intro.skipbutton->y = sceneschermhoogte - 75;
    intro.skipbutton->shown = false;
    wire(*intro.skipbutton, "onIntroSkipClickEvent", &Main::onIntroSkipClickEvent);
    installTick("intro_loop", &Main::intro_loop);
}

void Main::showIntroFrame(int f) {
    intro.atkgame->gotoAndStop(f);
    intro.frame[3]->shown = f == 3;
    intro.frame[4]->shown = f == 4;
}

// The odd title clips show their first look and the even ones their second; they take turns.
void Main::blinkIntroTitle(bool oddShown) {
    for (size_t i = 1; i <= 10; ++i) intro.korvel[i]->shown = (i % 2 == 1) == oddShown;
}

void Main::intro_loop() {
    if (isdeactivated) return;
    pauzetel += 1;
    const int32_t t = pauzetel;
    const int32_t I = ipauze, J = ipauze2;
    fadeStep();

    if (t == kSongStarts) {
        startSong(Song::Intro);  // with music on; any song still held stops first
        backstatus = BACK_MENU;
        showIntroFrame(2);
    } else if (t == kSkipShows) {
        intro.skipbutton->shown = true;
    } else if (t == kTitleFlash - J) {
        raiseFadeOverlay();
        showIntroFrame(3);
        for (size_t i = 1; i <= 10; ++i) intro.korvel[i]->gotoAndStop(i % 2 == 1 ? 1 : 2);
        blinkIntroTitle(true);
    } else if (t == kTitleFlash + I - J || t == kTitleFlash + 3 * I - J) {
        blinkIntroTitle(false);
    } else if (t == kTitleFlash + 2 * I - J) {
        blinkIntroTitle(true);
    } else if (t == kTitleFlash + 4 * I + kBallsFlashLag - J) {
        raiseFadeOverlay();
        showIntroFrame(4);
        rem1 = toInt(sceneschermhoogte - pile::kDropHeight - introPile.balls[0].y);
        intro.szu->shown = false;
        for (PileBall& b : introPile.balls) {
            b.vx = 0;
            b.vy = 125;
        }
        introPile.show();
    } else if (t == kBallsDrop - J) {
        // bal0 now stands pile::kDropHeight above the bottom edge, the others keep their offsets.
        for (PileBall& b : introPile.balls) b.y += rem1;
        introPile.show();
        hideSmallBalls(t + J);
    } else if (t == kLogoFlash - J) {
        intro.szu->shown = true;
        intro.szu->gotoAndPlay(2);
        raiseFadeOverlay();
        hideSmallBalls(t + J);
    } else if (t == kBallsSound - J) {
        playSound(sndBalls);
    } else if (t == kHandOver - J) {
        tearDownIntro();
        toLevelSelect();
        return;
    } else {
        hideSmallBalls(t + J);
    }

    if (kBallsDrop - J < t && t < kHandOver - J) moveTheIntroBalls();
}

void Main::hideSmallBalls(int32_t waveTick) {
    for (const SmallBallWave& w : kSmallBallWaves) {
        if (w.tick != waveTick) continue;
        for (int b : w.balls)
            if (b > 0) intro.balls[static_cast<size_t>(b)]->shown = false;
    }
}

// The floor holds the big balls until kFloorGoes less the offset; then they fall out.
void Main::moveTheIntroBalls() {
    PileRules r;
    r.left = -320;
    r.right = 320;
    r.bottom = sceneschermhoogte;
    r.floor = pauzetel < kFloorGoes - ipauze2;
    introPile.step(r);
}

// The skip button only answers once it shows (kSkipShows) and never under a flash: the overlay
// takes every touch.
void Main::onIntroSkipClickEvent(TouchEvent&) {
    tearDownIntro();
    toLevelSelect();
}

void Main::tearDownIntro() {
    if (intro.skipbutton) unwire(*intro.skipbutton, "onIntroSkipClickEvent");
    removeTick("intro_loop");
    dropScreen(false);
    intro = {};
    introPile.clear();
}

}  // namespace vx
