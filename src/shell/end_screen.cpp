// The end screen after level 100: the completion message, the player's share of all stars
// counted up, a box that slides in and opens to let a heart rise, and then, one by one, the
// way to the maker's other games, the three links and the back button to the title intro.

#include <string>

#include "game/main.h"
#include "shell/end_screen.h"
#include "shell/screen_table.h"

namespace vx {

EndClips bindEndScreen(Clip& schermEinde) {
    EndClips c;
    c.schermEinde = &schermEinde;
    c.endcompleted = &schermEinde.child("endcompleted");
    c.porsent = &schermEinde.child("porsent");
    c.endthanks = &schermEinde.child("endthanks");
    c.enddoos = &schermEinde.child("enddoos");
    c.enddoosvoor = &schermEinde.child("enddoosvoor");
    c.endheart = &schermEinde.child("endheart");
    c.endmoregames = &schermEinde.child("endmoregames");
    c.endmorekravel = &schermEinde.child("endmorekravel");
    c.links = bindOutsideLinks(schermEinde);
    c.buttonback = &schermEinde.child("buttonback");
    return c;
}

namespace {

// The screen's cues, by its tick (1 on the first).
constexpr int32_t kCompletedShows = 60;                  // the completion message
constexpr int32_t kCountFrom = 121, kCountTo = 229;      // the star share counts up, one a tick
constexpr int32_t kBoxComes = 240;                       // the thanks, and the box slides in
constexpr int32_t kBoxSlideTicks = 24;                   // the ticks of its slide
constexpr int32_t kBoxOpens = 265, kBoxOpenFrames = 22;  // its frames down to 1, one a tick
constexpr int32_t kHeartRises = 280, kHeartRisen = 293;  // the heart rises out of the box
constexpr int32_t kHeartRiseTicks = 15;                  // its ease's length, cut a tick short
constexpr int32_t kMoreGamesShows = 360;                 // the more-games heading
constexpr int32_t kStoreShows = 362;                     // the platform's store button
constexpr int32_t kMakerShows = 364;                     // the maker's label
constexpr int32_t kLinkShows[] = {0, 366, 368, 370};     // the three links, by number
constexpr int32_t kBackShows = 372;                      // the back button, last

std::string starsText(int32_t share) { return "STARS: " + std::to_string(share) + "%"; }

}  // namespace

void Main::initEindscherm() {
    einde = bindEndScreen(buildScreen("schermEinde", true));
    // Summed whole: the stored stars are read as they stand, and 100 large ones would pass an
    // int32_t.
    int64_t stars = 0;
    for (int lv = 1; lv <= 100; ++lv) stars += starsarray[static_cast<size_t>(lv)];
    eindtotaal = toInt(static_cast<double>(stars) / 3);
    einde.porsent->text = starsText(eindtotaal);
    raiseFadeOverlay();
    einde.buttonback->y = topEdgeY();
    wireOutsideLinks(einde.links);
    wire(*einde.buttonback, "onEindschermBackClickEvent", &Main::onEindschermBackClickEvent);
    pauzetel = 0;
    // Hidden controls take no touch: nothing answers before it shows.
    const OutsideLinkClips& links = einde.links;
    for (Clip* c : {einde.enddoos, einde.enddoosvoor, einde.endheart, einde.endcompleted,
                    einde.porsent, einde.endthanks, einde.endmoregames, links.buttongoogleplay,
                    links.buttonamazon, links.buttonappstore, einde.endmorekravel, links.tklink[1],
                    links.tklink[2], links.tklink[3], einde.buttonback})
        c->shown = false;
    eindtotaaltel = 0;
    installTick("EindschermChecker", &Main::EindschermChecker);
}

void Main::EindschermChecker() {
    if (isdeactivated) return;
    ++pauzetel;
    fadeStep();
    const int32_t t = pauzetel;
    Clip& doos = *einde.enddoos;
    Clip& voor = *einde.enddoosvoor;
    Clip& heart = *einde.endheart;
    if (t == kCompletedShows) einde.endcompleted->shown = true;
    if (t >= kCountFrom && t <= kCountTo) {
        einde.porsent->text = starsText(eindtotaaltel);
        einde.porsent->shown = true;
        if (eindtotaaltel < eindtotaal) ++eindtotaaltel;
    }
    if (t == kBoxComes) {
        for (Clip* c : {einde.endthanks, &doos, &voor, &heart}) c->shown = true;
        doos.gotoAndStop(28);
        voor.gotoAndStop(28);
        heart.y += 260;
    }
    if (t >= kBoxComes && t <= kBoxComes + kBoxSlideTicks) {
        doos.x = 500 - myEaseOut(t - kBoxComes, 0, 599, kBoxSlideTicks);
        voor.x = doos.x;
        heart.x = doos.x - 107;
    }
    if (t >= kBoxOpens && t < kBoxOpens + kBoxOpenFrames) {
        doos.gotoAndStop(kBoxOpens + kBoxOpenFrames - t);
        voor.gotoAndStop(kBoxOpens + kBoxOpenFrames - t);
    }
    if (t >= kHeartRises && t <= kHeartRisen)
        heart.y = doos.y - myEaseOut(t - (kHeartRises - 1), 0, doos.y + 40, kHeartRiseTicks);
    if (t == kMoreGamesShows) einde.endmoregames->shown = true;
    if (t == kStoreShows) einde.links.storeButton(omgeving)->shown = true;
    if (t == kMakerShows) einde.endmorekravel->shown = true;
    for (size_t i = 1; i <= 3; ++i)
        if (t == kLinkShows[i]) einde.links.tklink[i]->shown = true;
    if (t == kBackShows) einde.buttonback->shown = true;
}

void Main::onEindschermBackClickEvent(TouchEvent&) {
    backstatus = BACK_MENU;
    leaveScreenOfState(BACK_END);
}

// The end song stops; an overlay still up stays for the title intro to lower.
void Main::tearDownEndScreen() {
    stopMusic();
    // The back key can come before the screen was ever built on this state.
    if (einde.bound()) {
        unwireOutsideLinks(einde.links);
        unwire(*einde.buttonback, "onEindschermBackClickEvent");
    }
    removeTick("EindschermChecker");
    dropScreen(false);
    einde = {};
}

}  // namespace vx
