// The settings screen: music and sound effects switched on and off (each change is stored at
// once), and the privacy statement. It opens from the level select and goes back there by its
// back button or the back key.

#include "shell/settings.h"
#include "game/main.h"
#include "shell/outside_links.h"
#include "shell/screen_table.h"

namespace vx {

ConfigClips bindConfig(Clip& schermConfig) {
    ConfigClips c;
    c.schermConfig = &schermConfig;
    c.verfpot = &schermConfig.child("verfpot");
    c.plas = &schermConfig.child("plas");
    c.kroon = &schermConfig.child("kroon");
    c.buttonback = &schermConfig.child("buttonback");
    c.buttonsound = &schermConfig.child("buttonsound");
    c.soundAan = &schermConfig.child("buttonsound.aan");
    c.buttonmusic = &schermConfig.child("buttonmusic");
    c.musicAan = &schermConfig.child("buttonmusic.aan");
    c.sprivacy = &schermConfig.child("sprivacy");
    return c;
}

int32_t placePot(Clip& verfpot, int32_t H, std::initializer_list<Clip*> followers) {
    int32_t rem1 = toInt(verfpot.y);
    verfpot.y = H - 180;
    rem1 = rem1 - (H - 180);
    for (Clip* f : followers) f->y -= rem1;
    return rem1;
}

void Main::onConfigClickEvent(TouchEvent&) {
    backstatus = BACK_CONFIG;
    tearDownLevelSelect();
    removeFadeOverlay();
    // H stays as the last screen that worked it out left it; until one has, this one does.
    config = bindConfig(buildScreen("schermConfig", sceneschermhoogte == 0));
    raiseFadeOverlay();
    rem1 = placePot(*config.verfpot, sceneschermhoogte, {config.plas, config.kroon});
    config.kroon->shown = true;
    config.buttonback->y = topEdgeY();
    config.soundAan->shown = soundon;
    config.musicAan->shown = musicon;
    wire(*config.buttonsound, "buttonsoundClick", &Main::buttonsoundClick);
    wire(*config.buttonmusic, "buttonmusicClick", &Main::buttonmusicClick);
    wire(*config.sprivacy, "onTKPrivacyClickEvent", &Main::onTKPrivacyClickEvent);
    wire(*config.buttonback, "onConfigBackClickEvent", &Main::onConfigBackClickEvent);
    installTick("ConfigChecker", &Main::ConfigChecker);
}

void Main::ConfigChecker() {
    if (isdeactivated) return;
    fadeStep();
}

void Main::buttonmusicClick(TouchEvent&) {
    if (musicon) {
        musicTurnedOff();
        config.musicAan->shown = false;
        storeMusicSetting();
    } else {
        musicon = true;
        config.musicAan->shown = true;
        storeMusicSetting();
        musicTurnedOn();  // the intro song from its beginning, when the game is in front
    }
}

// No sound answers the switch: the player hears the next effect, or none.
void Main::buttonsoundClick(TouchEvent&) {
    soundon = !soundon;
    config.soundAan->shown = soundon;
    storeSoundSetting();
}

void Main::onTKPrivacyClickEvent(TouchEvent&) { platform.browser.openUrl(privacyAddress()); }

void Main::onConfigBackClickEvent(TouchEvent&) {
    backstatus = BACK_MENU;
    leaveScreenOfState(BACK_CONFIG);
}

void Main::tearDownConfig() {
    // The back key can come before the screen was ever built on this state.
    if (config.bound()) {
        unwire(*config.buttonsound, "buttonsoundClick");
        unwire(*config.buttonmusic, "buttonmusicClick");
        unwire(*config.sprivacy, "onTKPrivacyClickEvent");
        unwire(*config.buttonback, "onConfigBackClickEvent");
    }
    removeTick("ConfigChecker");
    dropScreen(true);
    config = {};
}

}  // namespace vx
