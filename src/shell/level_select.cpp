// The level select: ten balls tumbling in a turning cogwheel drum, the level number with its
// arrows (hold one to run through the levels), and the ways on: play, shake, settings, info and
// the balls gallery. The screen state stays 1 throughout, so the back key leaves the game.

#include <string>

#include "game/main.h"
#include "shell/level_select.h"
#include "shell/screen_table.h"

namespace vx {

LevelSelectClips bindLevelSelect(Clip& tumbler) {
    LevelSelectClips c;
    c.tumbler = &tumbler;
    c.tandwiel = &tumbler.child("tandwiel");
    for (int i = 0; i < kDrumBallCount; ++i)
        c.bal[static_cast<size_t>(i)] = &tumbler.child("bal" + std::to_string(i));
    c.contlevel = &tumbler.child("contlevel");
    c.tekst = &tumbler.child("contlevel.tekst");
    c.buttonl = &tumbler.child("buttonl");
    c.buttonr = &tumbler.child("buttonr");
    c.buttonnext = &tumbler.child("buttonnext");
    c.buttonzu = &tumbler.child("buttonzu");
    c.buttonconfig = &tumbler.child("buttonconfig");
    c.buttoninfo = &tumbler.child("buttoninfo");
    c.buttonstars = &tumbler.child("buttonstars");
    return c;
}

void Main::initTumbler() {
    Clip& t = buildScreen("tumbler", false);
    select = bindLevelSelect(t);
    holdcounter = 0;
    selectclick = 0;
    for (Clip* b : {select.buttonnext, select.buttonzu, select.buttonconfig, select.buttoninfo,
                    select.buttonstars})
        b->shown = false;
    // Both arrive as 101 once level 100 is solved.
    if (lvl > endlvl) lvl = endlvl;
    if (hoogste > endlvl) hoogste = endlvl;
    showLevelNumber();
    select.contlevel->shown = false;
    select.buttonl->shown = false;
    select.buttonr->shown = false;
    // The balls start where the clip has them, at rest; the drum's model takes it from there.
    drum.cogRotation = select.tandwiel->rotation;
    for (int i = 0; i < kDrumBallCount; ++i) {
        Clip& b = *select.bal[static_cast<size_t>(i)];
        b.vx = 0;
        b.vy = 0;
        drum.balls[static_cast<size_t>(i)] = {b.x, b.y, 0, 0};
        wire(b, "pressBallEvent", &Main::pressBallEvent);
    }
    raiseFadeOverlay();
    playSound(sndBalls2);
    installTick("TumblerChecker", &Main::TumblerChecker);
}

void Main::TumblerChecker() {
    if (isdeactivated) return;
    fadeStep();
    ++pauzetel;
    if (pauzetel == 20) {
        for (Clip* b : {select.buttonnext, select.buttonzu, select.buttonconfig, select.buttoninfo,
                        select.buttonstars})
            b->shown = true;
        if (hoogste > 1) {
            select.contlevel->shown = true;
            select.buttonl->shown = true;
            select.buttonr->shown = true;
            wire(*select.buttonl, "onLinksClickEvent", &Main::onLinksClickEvent);
            wire(*select.buttonr, "onRechtsClickEvent", &Main::onRechtsClickEvent);
            for (Clip* a : {select.buttonl, select.buttonr}) {
                wire(*a, "onEndholdClickEvent", &Main::onEndholdClickEvent, TouchKind::Release);
                wire(*a, "onEndholdClickEvent", &Main::onEndholdClickEvent, TouchKind::Leave);
            }
        }
        installTick("LevelSelectHoldChecker", &Main::LevelSelectHoldChecker);
        wire(*select.buttonnext, "onTumblerClickEvent", &Main::onTumblerClickEvent);
        wire(*select.buttonzu, "onZuClickEvent", &Main::onZuClickEvent);
        wire(*select.buttonconfig, "onConfigClickEvent", &Main::onConfigClickEvent);
        wire(*select.buttoninfo, "onInfoClickEvent", &Main::onInfoClickEvent);
        wire(*select.buttonstars, "onStarsClickEvent", &Main::onStarsClickEvent);
    }
    drumTick(drum, *this);
    showDrum();
}

// No background test: a held arrow goes on stepping on every tick the platform
// delivers, in the background too, and through a return from it; only a release on, or the
// touch leaving, either arrow ends it (onEndholdClickEvent). A button that came up where the
// game could not see it is the platform's to report as such (sdl::InputMapper::releaseIfLost).
void Main::LevelSelectHoldChecker() {
    if (holdcounter >= 10) ++holdcounter;
    if (holdcounter == 20) {
        holdcounter = 18;
        stepLevel(selectclick);
    }
}

void Main::pressBallEvent(TouchEvent& e) {
    playSound(sndBalls2);
    for (int i = 0; i < kDrumBallCount; ++i) {
        if (select.bal[static_cast<size_t>(i)] != e.target) continue;
        // A knock up and to the left; the wall brings it back next tick if it flew out.
        DrumBall& b = drum.balls[static_cast<size_t>(i)];
        b.x -= 100;
        b.y -= 100;
    }
    showDrum();
}

void Main::onLinksClickEvent(TouchEvent&) {
    holdcounter = 10;
    selectclick = 1;
    stepLevel(1);
}

void Main::onRechtsClickEvent(TouchEvent&) {
    holdcounter = 10;
    selectclick = 2;
    stepLevel(2);
}

void Main::onEndholdClickEvent(TouchEvent&) { holdcounter = 0; }

void Main::onZuClickEvent(TouchEvent&) {
    playSound(sndBalls);
    select.buttonzu->gotoAndPlay(2);
    Random& random = platform.random;
    for (DrumBall& b : drum.balls) {
        b.x += random.random() * 200 - 100;
        b.y += random.random() * 200 - 100;
    }
    showDrum();
}

void Main::onTumblerClickEvent(TouchEvent&) {
    tearDownLevelSelect();
    startSong(Song::Game);
    removeFadeOverlay();
    backstatus = BACK_LEVEL;
    initTheScene();
}

void Main::tearDownLevelSelect() {
    removeTick("LevelSelectHoldChecker");
    removeTick("TumblerChecker");
    unwire(*select.buttonnext, "onTumblerClickEvent");
    unwire(*select.buttonzu, "onZuClickEvent");
    unwire(*select.buttonconfig, "onConfigClickEvent");
    unwire(*select.buttoninfo, "onInfoClickEvent");
    unwire(*select.buttonstars, "onStarsClickEvent");
    // Wired only when there was more than one level to choose; unwiring none changes nothing.
    unwire(*select.buttonl, "onLinksClickEvent");
    unwire(*select.buttonr, "onRechtsClickEvent");
    for (Clip* a : {select.buttonl, select.buttonr}) {
        unwire(*a, "onEndholdClickEvent", TouchKind::Release);
        unwire(*a, "onEndholdClickEvent", TouchKind::Leave);
    }
    for (Clip* b : select.bal) unwire(*b, "pressBallEvent");
    dropScreen(false);
    select = {};
}

// One level down (1) or up (2), within 1 and hoogste.
void Main::stepLevel(int32_t direction) {
    if (direction == 1 && lvl > 1) {
        --lvl;
        showLevelNumber();
    } else if (direction == 2 && lvl < hoogste) {
        ++lvl;
        showLevelNumber();
    }
}

void Main::showLevelNumber() { select.tekst->text = std::to_string(lvl); }

// The view: every ball clip where its model is, with its speed, and the cogwheel's turn.
void Main::showDrum() {
    select.tandwiel->rotation = drum.cogRotation;
    for (int i = 0; i < kDrumBallCount; ++i) {
        Clip& c = *select.bal[static_cast<size_t>(i)];
        const DrumBall& b = drum.balls[static_cast<size_t>(i)];
        c.x = b.x;
        c.y = b.y;
        c.vx = b.vx;
        c.vy = b.vy;
    }
}

}  // namespace vx
