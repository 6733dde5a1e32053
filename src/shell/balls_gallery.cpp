// The balls gallery: all 100 levels on four pages of 25 balls, each with its number and the
// best stars earned in it. A player can start any level up to the first one without stars; the
// ones after it are locked. The screen state is 6 while it shows.

#include <string>

#include "game/main.h"
#include "shell/balls_gallery.h"
#include "shell/screen_table.h"

namespace vx {

BallsGalleryClips bindBallsGallery(Clip& schermBalls) {
    BallsGalleryClips c;
    c.schermBalls = &schermBalls;
    c.buttonback = &schermBalls.child("buttonback");
    c.buttonl = &schermBalls.child("buttonl");
    c.buttonr = &schermBalls.child("buttonr");
    for (int k = 1; k <= kGalleryPageSize; ++k) {
        const std::string n = std::to_string(k);
        GalleryEntryClips& e = c.entry[static_cast<size_t>(k)];
        e.ballbutton = &schermBalls.child("ballbutton" + n);
        e.levels = &schermBalls.child("levels" + n);
        e.levelsb = &schermBalls.child("levelsb" + n);
        e.stars = &schermBalls.child("stars" + n);
        for (int s = 1; s <= 3; ++s)
            e.star[static_cast<size_t>(s)] =
                &schermBalls.child("stars" + n + ".star" + std::to_string(s));
    }
    return c;
}

void Main::onStarsClickEvent(TouchEvent&) {
    backstatus = BACK_BALLS;
    tearDownLevelSelect();
    removeFadeOverlay();
    Clip& s = buildScreen("schermBalls", false);
    gallery = bindBallsGallery(s);
    raiseFadeOverlay();
    gallery.buttonback->y = topEdgeY();
    wire(*gallery.buttonback, "onBallsBackClickEvent", &Main::onBallsBackClickEvent);
    rem1 = kGalleryPages * kGalleryPageSize + 1;
    for (int32_t n = 1; n < rem1; ++n) {
        if (starsarray[static_cast<size_t>(n)] == 0) {
            rem1 = n;
            break;
        }
    }
    ballspage = 1;
    zetballenscherm();
    // Halfway between a little below the last row and the bottom edge.
    const double y25 = gallery.entry[kGalleryPageSize].ballbutton->y;
    const double arrowY = (static_cast<double>(sceneschermhoogte) + y25 + 45) / 2;
    gallery.buttonl->y = arrowY;
    gallery.buttonr->y = arrowY;
    wire(*gallery.buttonl, "onBallslClick", &Main::onBallslClick);
    wire(*gallery.buttonr, "onBallsrClick", &Main::onBallsrClick);
    for (int k = 1; k <= kGalleryPageSize; ++k)
        wire(*gallery.entry[static_cast<size_t>(k)].ballbutton, "onBallbuttonyClickEvent",
             &Main::onBallbuttonyClickEvent);
    installTick("BallsChecker", &Main::BallsChecker);
}

// Each entry is solved (its number and stars), the first open level (its number and three empty
// stars) or locked (the number in the locked style, no stars). The ball shows the locked look
// exactly where the number does.
void Main::zetballenscherm() {
    for (int k = 1; k <= kGalleryPageSize; ++k) {
        GalleryEntryClips& e = gallery.entry[static_cast<size_t>(k)];
        balli = (ballspage - 1) * kGalleryPageSize + k;
        const int32_t earned = starsarray[static_cast<size_t>(balli)];
        const std::string number = std::to_string(balli);
        if (earned > 0) {
            e.levels->text = number;
            e.levelsb->text.clear();
            e.stars->shown = true;
            for (int s = 1; s <= 3; ++s)
                e.star[static_cast<size_t>(s)]->gotoAndStop(s <= earned ? 2 : 1);
        } else {
            e.levelsb->text = number;
            e.levels->text.clear();
            e.stars->shown = false;
        }
        if (balli == rem1) {
            e.levelsb->text.clear();
            e.levels->text = number;
            e.stars->shown = true;
            for (int s = 1; s <= 3; ++s) e.star[static_cast<size_t>(s)]->gotoAndStop(1);
        }
        e.ballbutton->gotoAndStop(e.levels->text.empty() ? 2 : 1);
    }
}

void Main::BallsChecker() {
    if (isdeactivated) return;
    fadeStep();
}

void Main::onBallslClick(TouchEvent&) {
    if (ballspage <= 1) return;
    --ballspage;
    zetballenscherm();
}

void Main::onBallsrClick(TouchEvent&) {
    if (ballspage >= kGalleryPages) return;
    ++ballspage;
    zetballenscherm();
}

void Main::onBallbuttonyClickEvent(TouchEvent& e) {
    klikbut = 0;
    for (int k = 1; k <= kGalleryPageSize; ++k)
        if (gallery.entry[static_cast<size_t>(k)].ballbutton == e.target) klikbut = k;
    if (klikbut == 0) return;
    klikbal = (ballspage - 1) * kGalleryPageSize + klikbut;
    if (klikbal > rem1) return;
    tearDownBalls();
    if (musicon) {
        stopMusic();
        startSong(Song::Game);
    }
    lvl = klikbal;
    backstatus = BACK_LEVEL;
    initTheScene();
}

void Main::onBallsBackClickEvent(TouchEvent&) {
    backstatus = BACK_MENU;
    leaveScreenOfState(BACK_BALLS);
}

// Safe in state 6 whatever is on show: the listeners go only where the gallery was bound.
void Main::tearDownBalls() {
    if (gallery.bound()) {
        for (int k = 1; k <= kGalleryPageSize; ++k)
            unwire(*gallery.entry[static_cast<size_t>(k)].ballbutton, "onBallbuttonyClickEvent");
        unwire(*gallery.buttonl, "onBallslClick");
        unwire(*gallery.buttonr, "onBallsrClick");
        unwire(*gallery.buttonback, "onBallsBackClickEvent");
    }
    removeTick("BallsChecker");
    dropScreen(true);
    gallery = {};
}

}  // namespace vx
