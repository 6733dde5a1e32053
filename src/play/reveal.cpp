// Element reveal and hiding: the level's pots and tools appear one at a time in random order,
// each at its fixed place, and leave again last shown first.

#include <cmath>

#include "catalogue/main.h"
#include "catalogue/tools.h"

namespace vx {

namespace {

bool seedPotInSlot4(int32_t level) { return level == 12 || level == 17 || level == 45; }

}  // namespace

void Main::showElement(int32_t code, bool show) {
    auto slot = [&](int k) { scene.verf[k]->shown = show; };
    auto specialPot = [&](int k, int frame) {
        if (show) scene.verfPaint[k]->gotoAndStop(frame);
        slot(k);
    };
    if (code >= 1 && code <= 8) {
        // A colour pot (or the plus pot) shows in every slot that holds it.
        for (int k = 1; k <= 5 && k < static_cast<int>(verfArray.size()); ++k)
            if (verfArray[k] == code) slot(k);
        return;
    }
    switch (code) {
        case 101: specialPot(seedPotInSlot4(lvl) ? 4 : 1, 10); return;
        case 102: specialPot(2, 11); return;
        case 103: specialPot(3, 12); return;
        case 104: specialPot(4, 9); return;
        case 105: specialPot(5, 13); return;
        default: break;
    }
    if (const ToolRow* row = toolByElement(code)) {
        scene.tool[static_cast<size_t>(row->button)]->shown = show;
        if (Clip* plat = scene.platformOf(*row)) plat->shown = show;
    }
}

void Main::revealtool() {
    if (elementsArray.empty()) return;
    if (!vraagbezig && !restartbezig) playLevelSound(sndBeep);
    const double r = platform.random.random();
    elementsIndex = toInt(std::floor(r * static_cast<double>(elementsArray.size())));
    revealTool = elementsArray[elementsIndex];
    elementsArray.erase(elementsArray.begin() + elementsIndex);
    elementsAwayArray.push_back(revealTool);
    showElement(revealTool, true);
}

void Main::devealtool() {
    if (elementsAwayArray.empty()) return;
    revealTool = elementsAwayArray.back();
    elementsAwayArray.pop_back();
    showElement(revealTool, false);
}

}  // namespace vx
