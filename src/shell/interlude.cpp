// The milestone interlude after every tenth level: the count of levels solved with an
// exclamation mark, and that many balls dropping onto the bottom edge, a floor holding them a
// moment before they fall away. Then the next level opens on a fresh scene or, after the last
// level, the end screen comes with the end song.

#include "shell/interlude.h"

#include <algorithm>
#include <span>
#include <string>

#include "game/main.h"
#include "shell/screen_table.h"

namespace vx {

namespace {

// The handler's first tick counts 362: the builder sets 360 and the level's exit, which calls
// it, still adds its own 1.
constexpr int32_t kInterludeStart = 360;
constexpr int32_t kFloorGoes = 395;  // the floor holds the balls while t is below this
constexpr int32_t kBalls2Tick = 370, kBallsTick = 381;

}  // namespace

InterludeClips bindInterlude(Clip& tussen99) {
    InterludeClips c;
    c.s10 = &tussen99.child("s10");
    c.tekst = &c.s10->child("s10").child("tekst");
    for (size_t i = 0; i < c.bal.size(); ++i) c.bal[i] = &tussen99.child("bal" + std::to_string(i));
    c.tussen99 = &tussen99;  // last: a clip that failed to bind stays unbound
    return c;
}

double interludeStartSpeed(int32_t n) {
    if (n < 20) return 125;
    if (n < 30) return 121;
    return 120;
}

// More balls take longer to fall through, so the screen stays up longer.
int32_t interludeEndTick(int32_t n) {
    if (n < 20) return 475;
    if (n < 50) return 485;
    if (n < 60) return 495;
    if (n < 70) return 520;
    if (n < 80) return 550;
    if (n < 90) return 560;
    if (n < 100) return 575;
    return 600;
}

void Main::initTussen99() {
    backstatus = BACK_INTERLUDE;
    tussen = bindInterlude(buildScreen("tussen99", true));
    tussen.tekst->text = std::to_string(lvl - 1) + "!";
    rem1 = toInt(sceneschermhoogte - pile::kDropHeight - tussen.bal[0]->y);
    nbrtussenballs = lvl - 1;
    // The exit calls this only after levels 10 to 100; the clip has no more than 100 balls.
    const auto n = static_cast<size_t>(std::clamp<int32_t>(nbrtussenballs, 0, 100));
    tussenPile.load(std::span<Clip* const>(tussen.bal.data(), n));
    // bal0 stands pile::kDropHeight above the bottom edge; the others keep their offsets from it.
    for (PileBall& b : tussenPile.balls) {
        b.vx = 0;
        b.vy = interludeStartSpeed(nbrtussenballs);
        b.y += rem1;
    }
    tussenPile.show();
    tussencutoff = interludeEndTick(nbrtussenballs);
    pauzetel = kInterludeStart;
    ipauze2 = 0;  // every title intro from now on runs its later steps 23 ticks later
    raiseFadeOverlay();
    tussen.s10->gotoAndPlay(2);
    installTick("Tussen99Checker", &Main::Tussen99Checker);
}

void Main::Tussen99Checker() {
    if (isdeactivated) return;
    pauzetel += 1;
    const int32_t t = pauzetel;
    fadeStep();
    if (t == kBalls2Tick) playSound(sndBalls2);
    if (t == kBallsTick) playSound(sndBalls);
    if (t < tussencutoff) moveThe99Balls();
    if (t != tussencutoff) return;

    tearDownInterlude();
    if (lvl > endlvl) {
        startSong(Song::End);  // with music on; made the first time only
        backstatus = BACK_END;
        initEindscherm();
    } else {
        backstatus = BACK_LEVEL;
        initTheScene();  // the game song plays on
    }
}

// The floor holds the balls until tick 395; a ball that has left through the bottom edge is
// parked below it and pushes nothing more.
void Main::moveThe99Balls() {
    PileRules r;
    r.left = -300;
    r.right = 300;
    r.bottom = sceneschermhoogte;
    r.floor = pauzetel < kFloorGoes;
    r.parkBelow = true;
    tussenPile.step(r);
}

// The screen wires no listener; its handler and its clip go. The overlay is long gone by the
// end tick.
void Main::tearDownInterlude() {
    removeTick("Tussen99Checker");
    dropScreen(true);
    tussen = {};
    tussenPile.clear();
}

}  // namespace vx
