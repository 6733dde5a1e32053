// Element reveal and hiding: the level's pots and tools appear one at a time in random order,
// each at its fixed place, and leave again last shown first.

#include <cmath>

#include "catalogue/elements.h"
#include "catalogue/tools.h"
#include "game/main.h"

namespace vx {

void Main::showElement(int32_t code, bool show) {
    if (code >= 1 && code <= 9) {
        // A colour pot (or the plus pot) shows in every slot that holds it.
        for (int k = 1; k <= kPotSlotCount && k < static_cast<int>(verfArray.size()); ++k)
            if (verfArray[static_cast<size_t>(k)] == code)
                scene.verf[static_cast<size_t>(k)]->shown = show;
        return;
    }
    if (const int k = specialPotSlot(code, lvl)) {
        // A special pot has its own slot and pot frame, whatever the pot table holds there.
        if (show) scene.verfPaint[static_cast<size_t>(k)]->gotoAndStop(specialPotFrame(code));
        scene.verf[static_cast<size_t>(k)]->shown = show;
        return;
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
