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

std::string starsText(int32_t share) { return "STARS: " + std::to_string(share) + "%"; }

}  // namespace

void Main::initEindscherm() {
    einde = bindEndScreen(buildScreen("schermEinde", true));
    int32_t stars = 0;
    for (int lv = 1; lv <= 100; ++lv) stars += starsarray[static_cast<size_t>(lv)];
    eindtotaal = stars / 3;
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
    if (t == 60) einde.endcompleted->shown = true;
    if (t >= 121 && t <= 229) {
        einde.porsent->text = starsText(eindtotaaltel);
        einde.porsent->shown = true;
        if (eindtotaaltel < eindtotaal) ++eindtotaaltel;
    }
    if (t == 240) {
        for (Clip* c : {einde.endthanks, &doos, &voor, &heart}) c->shown = true;
        doos.gotoAndStop(28);
        voor.gotoAndStop(28);
        heart.y += 260;
    }
    if (t >= 240 && t <= 264) {
        doos.x = 500 - myEaseOut(t - 240, 0, 599, 24);
        voor.x = doos.x;
        heart.x = doos.x - 107;
    }
    if (t >= 265 && t <= 286) {
        doos.gotoAndStop(287 - t);
        voor.gotoAndStop(287 - t);
    }
    if (t >= 280 && t <= 293) heart.y = doos.y - myEaseOut(t - 279, 0, doos.y + 40, 15);
    if (t == 360) einde.endmoregames->shown = true;
    if (t == 362) einde.links.storeButton(omgeving)->shown = true;
    if (t == 364) einde.endmorekravel->shown = true;
    if (t == 366) einde.links.tklink[1]->shown = true;
    if (t == 368) einde.links.tklink[2]->shown = true;
    if (t == 370) einde.links.tklink[3]->shown = true;
    if (t == 372) einde.buttonback->shown = true;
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
