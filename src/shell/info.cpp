// The info screen: the button to the maker's other games in the store of the platform the game
// was built for, and the maker's three outside links. It opens from the level select and goes
// back there by its back button or the back key. The store button and the links also serve the
// end screen.

#include "shell/info.h"

#include "game/main.h"
#include "outside_addresses.h"
#include "shell/screen_table.h"
#include "shell/settings.h"

namespace vx {

std::string storeAddress(int32_t omgeving) {
    switch (omgeving) {
        case Main::ENV_ANDROID: return VELMORIX_STORE_URL_ANDROID;
        case Main::ENV_AMAZON: return VELMORIX_STORE_URL_AMAZON;
        case Main::ENV_IOS: return VELMORIX_STORE_URL_IOS;
        default: return "";
    }
}

std::string outsideLinkAddress(int n) {
    switch (n) {
        case 1: return VELMORIX_LINK1_URL;
        case 2: return VELMORIX_LINK2_URL;
        case 3: return VELMORIX_LINK3_URL;
        default: return "";
    }
}

std::string privacyAddress() { return VELMORIX_PRIVACY_URL; }

OutsideLinkClips bindOutsideLinks(Clip& screen) {
    OutsideLinkClips c;
    c.buttongoogleplay = &screen.child("buttongoogleplay");
    c.buttonamazon = &screen.child("buttonamazon");
    c.buttonappstore = &screen.child("buttonappstore");
    for (int n = 1; n <= 3; ++n)
        c.tklink[static_cast<size_t>(n)] = &screen.child("tklink" + std::to_string(n));
    return c;
}

Clip* OutsideLinkClips::storeButton(int32_t omgeving) const {
    switch (omgeving) {
        case Main::ENV_AMAZON: return buttonamazon;
        case Main::ENV_IOS: return buttonappstore;
        default: return buttongoogleplay;
    }
}

void Main::wireOutsideLinks(const OutsideLinkClips& links) {
    wire(*links.storeButton(omgeving), "appsClick", &Main::appsClick);
    wire(*links.tklink[1], "tklink1Click", &Main::tklink1Click);
    wire(*links.tklink[2], "tklink2Click", &Main::tklink2Click);
    wire(*links.tklink[3], "tklink3Click", &Main::tklink3Click);
}

void Main::unwireOutsideLinks(const OutsideLinkClips& links) {
    unwire(*links.storeButton(omgeving), "appsClick");
    unwire(*links.tklink[1], "tklink1Click");
    unwire(*links.tklink[2], "tklink2Click");
    unwire(*links.tklink[3], "tklink3Click");
}

InfoClips bindInfo(Clip& schermInfo) {
    InfoClips c;
    c.schermInfo = &schermInfo;
    c.verfpot = &schermInfo.child("verfpot");
    c.plas = &schermInfo.child("plas");
    c.buttonback = &schermInfo.child("buttonback");
    c.links = bindOutsideLinks(schermInfo);
    return c;
}

void Main::onInfoClickEvent(TouchEvent&) {
    backstatus = BACK_INFO;
    tearDownLevelSelect();
    removeFadeOverlay();
    // H stays as the last screen that worked it out left it; until one has, this one does.
    info = bindInfo(buildScreen("schermInfo", sceneschermhoogte == 0));
    raiseFadeOverlay();
    rem1 = placePot(*info.verfpot, sceneschermhoogte, {info.plas});
    info.buttonback->y = topEdgeY();
    const OutsideLinkClips& links = info.links;
    for (Clip* b : {links.buttongoogleplay, links.buttonamazon, links.buttonappstore})
        b->shown = b == links.storeButton(omgeving);
    wireOutsideLinks(links);
    wire(*info.buttonback, "onInfoBackClickEvent", &Main::onInfoBackClickEvent);
    installTick("InfoChecker", &Main::InfoChecker);
}

void Main::InfoChecker() {
    if (isdeactivated) return;
    fadeStep();
}

void Main::appsClick(TouchEvent&) { platform.browser.openUrl(storeAddress(omgeving)); }
void Main::tklink1Click(TouchEvent&) { platform.browser.openUrl(outsideLinkAddress(1)); }
void Main::tklink2Click(TouchEvent&) { platform.browser.openUrl(outsideLinkAddress(2)); }
void Main::tklink3Click(TouchEvent&) { platform.browser.openUrl(outsideLinkAddress(3)); }

void Main::onInfoBackClickEvent(TouchEvent&) {
    backstatus = BACK_MENU;
    leaveScreenOfState(BACK_INFO);
}

void Main::tearDownInfo() {
    // The back key can come before the screen was ever built on this state.
    if (info.bound()) {
        unwireOutsideLinks(info.links);
        unwire(*info.buttonback, "onInfoBackClickEvent");
    }
    removeTick("InfoChecker");
    dropScreen(true);
    info = {};
}

}  // namespace vx
