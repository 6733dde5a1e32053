/*
 * Walks the level scene once by dotted path and gathers raw pointers to its clips, which own
 * nothing and so hold only while the scene keeps those clips alive.
 */
#include "catalogue/level_scene.h"

#include <string>

namespace vx {

LevelSceneClips bindLevelScene(Clip& spel) {
    LevelSceneClips s;
    // A failed lookup leaves by exception, so a half-filled struct never reaches the caller.
    auto get = [&spel](const std::string& path) { return &spel.child(path); };
    s.bal = get("bal");
    s.spr_doos = get("spr_doos");
    s.spr_doosvoor = get("spr_doosvoor");
    s.targetBal = get("spr_doosvoor.bal");
    s.blad = get("spr_doosvoor.blad");
    for (int d = 1; d <= 3; ++d)
        s.digit[static_cast<size_t>(d)] = get("spr_doosvoor.digit" + std::to_string(d));
    for (int k = 1; k <= kPotSlotCount; ++k) {
        const auto K = static_cast<size_t>(k);
        s.verf[K] = get(std::string(potClipName(k)));
        // Looked up from the pot clip just stored, so verf[K] must be set first.
        s.verfPaint[K] = &s.verf[K]->child("verf");
        s.verfbutton[K] = get(std::string(potButtonName(k)));
    }
    for (const ToolRow& t : kTools) {
        // Filed under the row's button number, so the order of kTools does not matter.
        const auto N = static_cast<size_t>(t.button);
        s.tool[N] = get(std::string(t.name));
        s.toolbutton[N] = get(std::string(t.buttonName()));
    }
    s.flame = get("flamer.flame");
    s.tang = get(std::string(kTangClip));
    for (int i = 1; i <= kToolPlatformCount; ++i) {
        // This array has no spare entry 0, unlike those numbered from 1, so it takes index(p)
        // rather than i.
        const auto p = static_cast<ToolPlatform>(i);
        s.platform[static_cast<size_t>(index(p))] = get(std::string(platformName(p)));
    }
    s.balbutton = get("balbutton");
    s.buttonback = get("buttonback");
    s.buttonhint = get("buttonhint");
    s.bulb = get("buttonhint.bulb");
    s.buttonrestart = get("buttonrestart");
    s.buttonnext = get("buttonnext");
    s.buttonretry = get("buttonretry");
    s.stars = get("stars");
    for (int i = 1; i <= 3; ++i)
        s.star[static_cast<size_t>(i)] = get("stars.star" + std::to_string(i));
    s.tandwiel = get("tandwiel");
    s.spel = &spel;  // last: a scene that failed to bind stays unbound
    return s;
}

}  // namespace vx
