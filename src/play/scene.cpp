// The level scene: building it, laying it out for the screen, and the entry sequence in which
// the box slides in, the elements appear and the ball rises before play opens.

#include <algorithm>

#include "game/main.h"
#include "rules/actions.h"
#include "shell/screen_table.h"

namespace vx {

namespace {

struct TargetScale {
    int level;
    double factor;
    double dy;
};
// Levels whose target ball wears a tool: the target shrinks (and moves up) to fit the front.
constexpr TargetScale kTargetScales[] = {
    {10, 0.6, -12.5}, {21, 0.6, -12.5}, {58, 0.6, -12.5}, {44, 0.75, -8.5},
    {81, 0.75, -8.5}, {68, 0.55, 0},    {26, 0.85, -6},
};

}  // namespace

void Main::initTheScene() {
    buildScreen("spel", true);
    attachLevelScene(*sceneScherm);

    scene.buttonnext->shown = false;
    scene.stars->shown = false;
    scene.buttonretry->shown = false;

    scene.buttonback->y = topEdgeY();
    scene.buttonhint->y = scene.buttonback->y;
    scene.bulb->gotoAndStop(2);
    scene.buttonrestart->y = bottomEdgeY();

    scene.buttonback->shown = false;
    scene.buttonhint->shown = false;
    scene.buttonrestart->shown = false;
    wire(*scene.buttonback, "onBackClickEvent", &Main::onBackClickEvent);
    wire(*scene.buttonhint, "onHintClickEvent", &Main::onHintClickEvent);
    wire(*scene.buttonrestart, "onRestartClickEvent", &Main::onRestartClickEvent);

    setup_Level();

    origdoosscalex = scene.targetBal->scaleX;
    origdoosscaley = scene.targetBal->scaleY;
    origdoosbaly = scene.targetBal->y;

    setup_vertical_spacing();
    setup_scaling_op_doos();

    pauzetel = 0;
    raiseFadeOverlay();
    installTick("start_Level", &Main::start_Level);
}

void Main::setup_vertical_spacing() {
    // The box sits lower on tall screens and higher on short ones; 400 is the authored height.
    Clip& box = *scene.spr_doos;
    box.y += 0.4 * (sceneschermhoogte - 149 - 251);
    scene.spr_doosvoor->y = box.y;
    scene.bal->y = box.y;
    scene.buttonnext->y = box.y - 125;
    scene.stars->y = box.y - 230;
    scene.buttonretry->y = box.y - 165;
}

void Main::setup_scaling_op_doos() {
    Clip& target = *scene.targetBal;
    target.scaleX = origdoosscalex;
    target.scaleY = origdoosscaley;
    target.y = origdoosbaly;
    for (const TargetScale& row : kTargetScales) {
        if (row.level != lvl) continue;
        target.scaleX *= row.factor;
        target.scaleY *= row.factor;
        target.y += row.dy;
    }
}

void Main::start_Level() {
    if (isdeactivated) return;
    const int32_t t = pauzetel;
    Clip& box = *scene.spr_doos;
    Clip& front = *scene.spr_doosvoor;
    Clip& ball = *scene.bal;

    fadeStep();
    if (t == 4) {
        playLevelSound(sndSlide);
        revealtool();
    }
    if (t >= 8 && t <= 40 && t % 4 == 0) revealtool();
    if (t >= 0 && t <= 24) {
        box.x = kBoxParkX - myEaseOut(t, 0, kBoxSlide, 24);
        front.x = box.x;
        ball.x = box.x;
    }
    if (t <= 29) {
        const int f = std::max(1, 27 - t);
        box.gotoAndStop(f);
        front.gotoAndStop(f);
    }
    if (t >= 26 && t <= 40) {
        // The last step lands on the resting height itself: box y less the whole way can miss
        // it by a hair when the box's y has a fraction, and the attempt start would cut that
        // to a resting place one unit off, a unit more at every attempt.
        ball.y = t == 40 ? s1y : box.y - myEaseOut(t - 25, 0, box.y - s1y, 15);
    }
    if (t == 41) attemptStart("start_Level");
    pauzetel += 1;
}

void Main::attemptStart(const char* from) {
    setup_buttons();
    toolgekozen = false;
    level_solved = false;
    level_action.clear();
    actions::clearToolStack(*this);
    s1x = toInt(scene.bal->x);
    s1y = toInt(scene.bal->y);
    xscale = scene.verf[1]->scaleX;
    yscale = scene.verf[1]->scaleY;
    scene.buttonback->shown = true;
    scene.buttonhint->shown = true;
    installTick("levelLoop", &Main::levelLoop);
    removeTick(from);
}

void Main::startAtLevel(int n) {
    // Whatever screen is up gives way; the level is entered as from the level select.
    for (const std::string& key : platform.ticker.installed()) platform.ticker.remove(key);
    removeFadeOverlay();
    if (sceneTK) {
        sceneTK->removeFromParent();
        sceneTK.reset();
    }
    if (sceneScherm) dropScreen(false);
    splash = {};  // the splash's and the intro's clips are gone: no handle points at them
    intro = {};
    introPile.clear();
    detachLevelScene();
    lvl = std::clamp<int32_t>(n, 1, endlvl);
    backstatus = BACK_LEVEL;
    startSong(Song::Game);
    initTheScene();
}

}  // namespace vx
