// The level set-up on the game's own level scene (assets/library): every handle is found,
// and after the set-up of each telling level every part and child clip of both balls shows
// exactly the model's shown flag and frame (a clip with too few frames would clamp).

#include <gtest/gtest.h>

#include "catalogue/level_setup.h"
#include "catalogue/levels.h"
#include "catalogue/scene_checks.h"
#include "support/harness.h"
#include "support/little_scene.h"

namespace vx {
namespace {

TEST(GameScene, TellingLevelsSetUpOnTheRealScene) {
    Library lib = Library::loadDirectory(test::gameLibraryDir());
    lib.validate();
    test::LittleScene f;  // its platform; the scene comes from the game's library
    Main& m = f.newScene(lib);
    for (int32_t lvl : {1, 4, 12, 44, 100}) {
        SCOPED_TRACE("level " + std::to_string(lvl));
        m.lvl = lvl;
        m.setup_Level();
        test::expectSetUpOnScene(m, lvl);
        EXPECT_EQ(m.scene.digit[1]->currentFrame(), m.thedigit1);
    }
    // The frames a level record can ask of the box and the pots exist.
    EXPECT_EQ(m.scene.spr_doos->totalFrames(), 27);
    EXPECT_EQ(m.scene.spr_doosvoor->totalFrames(), 27);
    EXPECT_EQ(m.scene.verfPaint[1]->totalFrames(), potframe::kCount);
    EXPECT_EQ(m.scene.digit[3]->totalFrames(), 10);
    EXPECT_EQ(m.scene.blad->totalFrames(), 2);
}

}  // namespace
}  // namespace vx
