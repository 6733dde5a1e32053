// The frame every screen sits in: scaled to the stage width, centred, laid out in scene units
// (x -300..300, y -H..H), edge buttons pulled in by the edge margin, and the white fade
// overlay that most screens open under.

#include "game/main.h"

namespace vx {

double Main::fitScreenClip(Clip& c) const {
    const double scale = static_cast<double>(stageWidth) / 600;
    c.scaleX *= scale;
    c.scaleY *= scale;
    c.x = static_cast<double>(stageWidth) / 2;
    c.y = static_cast<double>(stageHeight) / 2;
    return scale;
}

Clip& Main::buildScreen(const std::string& symbol, bool computeHeight) {
    sceneScherm = Clip::create(platform.library, symbol);
    scalefactor = fitScreenClip(*sceneScherm);
    if (computeHeight) computeSceneHeight();
    self->addChild(sceneScherm);
    return *sceneScherm;
}

// In this order and in reals, then cut: on a 310 x 620 display H is 599, not 600.
void Main::computeSceneHeight() {
    sceneschermhoogte = toInt((static_cast<double>(stageHeight) / scalefactor) / 2);
}

void Main::raiseFadeOverlay() {
    removeFadeOverlay();
    fadescherm = Clip::rectangle(stageWidth, stageHeight, 0xFFFFFF, true);
    fadescherm->setName("fadescherm");
    fadescherm->alpha = 1;
    platform.stage.root().addChild(fadescherm);
    fadeisthere = true;
}

void Main::fadeStep() {
    if (isdeactivated || !fadeisthere) return;
    if (!fadescherm) {
        fadeisthere = false;
        return;
    }
    fadescherm->alpha -= 0.1;
    if (fadescherm->alpha < 0.1) removeFadeOverlay();
}

void Main::removeFadeOverlay() {
    if (fadescherm) fadescherm->removeFromParent();
    fadescherm.reset();
    fadeisthere = false;
}

double Main::topEdgeY() const { return -sceneschermhoogte + 50 * boordfactor; }

double Main::bottomEdgeY() const { return sceneschermhoogte - 50 * boordfactor; }

void Main::dropScreen(bool removeOverlay) {
    if (removeOverlay) removeFadeOverlay();
    if (sceneScherm) sceneScherm->removeFromParent();
    sceneScherm.reset();
}

}  // namespace vx
