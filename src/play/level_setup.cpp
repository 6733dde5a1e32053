// The level set-up on the level scene: the model's set-up (catalogue/level_setup.h) with the
// scene's clips, which it hides, parks (the box with the ball at x 506) and numbers (the level
// number on the box front).

#include "catalogue/level_setup.h"

#include "catalogue/elements.h"
#include "catalogue/levels.h"
#include "catalogue/tools.h"
#include "game/main.h"

namespace vx {

LevelSetupState Main::levelSetupState() {
    return LevelSetupState{lvl, *this, *this, *this, *this, *this, *this, bal, targetBal};
}

void Main::setup_Level() {
    const LevelSetupState s = levelSetupState();
    resetLevelModel(s);
    if (scene.bound()) {
        for (int k = 1; k <= kPotSlotCount; ++k) {
            scene.verf[static_cast<size_t>(k)]->shown = false;
            scene.verfPaint[static_cast<size_t>(k)]->gotoAndStop(k);
        }
        for (const ToolRow& t : kTools) {
            Clip* c = scene.tool[static_cast<size_t>(t.button)];
            c->shown = false;
            if (t.kind == ToolKind::Animated) c->gotoAndStop(1);
            if (Clip* p = scene.platformOf(t)) p->shown = false;
        }
        scene.tang->shown = false;
        scene.blad->gotoAndStop(1);
    }

    if (applyLevelRecord(s) && scene.bound()) {
        if (levelRecord(lvl).label == 2) scene.blad->gotoAndStop(2);
    }

    zet_level_tools();

    if (scene.bound()) {
        if (s1y == 0) s1y = toInt(scene.bal->y);
        scene.spr_doos->x = kBoxParkX;
        scene.spr_doosvoor->x = scene.spr_doos->x;
        scene.bal->x = scene.spr_doos->x;
        scene.bal->y = scene.spr_doos->y;
        scene.bal->shown = true;
    }
    finishLevelModel(s);
    if (scene.bound()) {
        scene.digit[3]->gotoAndStop(thedigit3);
        scene.digit[2]->gotoAndStop(thedigit2);
        scene.digit[1]->gotoAndStop(thedigit1);
        scene.digit[2]->shown = lvl >= 10;
        scene.digit[3]->shown = lvl >= 100;
    }
}

void Main::zet_level_tools() {
    zetLevelToolsModel(lvl, *this, *this, *this, *this);
    if (lvl < 1 || lvl > 100 || !scene.bound()) return;
    for (int k = 1; k <= kPotSlotCount; ++k) {
        const int32_t entry = potTableEntry(verfArray, k);
        // Entries that are no pot frame (a tool code, a special pot's code) are never seen:
        // the request is dropped and the child keeps the frame the reset gave it.
        if (isPotFrame(entry)) scene.verfPaint[static_cast<size_t>(k)]->gotoAndStop(entry);
    }
}

void Main::attachLevelScene(Clip& spel) {
    LevelSceneClips s = bindLevelScene(spel);
    // A ball built with a new level scene has every part and child at frame 1.
    bal.unbind();
    targetBal.unbind();
    bal.resetToNew();
    targetBal.resetToNew();
    bal.bind(s.bal->shared_from_this());
    targetBal.bind(s.targetBal->shared_from_this());
    scene = s;
}

void Main::detachLevelScene() {
    bal.unbind();
    targetBal.unbind();
    scene = LevelSceneClips{};
}

}  // namespace vx
