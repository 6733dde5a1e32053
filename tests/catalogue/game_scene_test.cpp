// The level set-up on the game's own level scene (assets/library): every handle is found,
// and after the set-up of each telling level every part and child clip of both balls shows
// exactly the model's shown flag and frame (a clip with too few frames would clamp).

#include <gtest/gtest.h>

#include "catalogue/level_setup.h"
#include "catalogue/levels.h"
#include "catalogue/scene_fixture.h"
#include "support/harness.h"

namespace vx {
namespace {

void expectClipsFollowTheModel(const Ball& model, Clip& ball, const std::string& which) {
    for (int i = 0; i < kPartCount; ++i) {
        const Part p = static_cast<Part>(i);
        Clip& c = ball.child(std::string(partName(p)));
        EXPECT_EQ(c.shown, model.shown(p)) << which << " " << partName(p);
        EXPECT_EQ(c.currentFrame(), model.frame(p)) << which << " " << partName(p);
    }
    for (int i = 0; i < kPartChildCount; ++i) {
        const PartChild ch = static_cast<PartChild>(i);
        EXPECT_EQ(ball.child(std::string(childPath(ch))).currentFrame(), model.childFrame(ch))
            << which << " " << childPath(ch);
    }
}

TEST(GameScene, TellingLevelsSetUpOnTheRealScene) {
    Library lib = Library::loadDirectory(test::gameLibraryDir());
    lib.validate();
    cattest::SceneFixture f;  // its platform; the scene comes from the game's library
    ClipPtr spel = Clip::create(lib, "spel");
    f.main->self->addChild(spel);
    f.main->sceneScherm = spel;
    Main& m = *f.main;
    m.attachLevelScene(*spel);
    for (int32_t lvl : {1, 4, 12, 44, 100}) {
        SCOPED_TRACE("level " + std::to_string(lvl));
        m.lvl = lvl;
        m.setup_Level();
        expectClipsFollowTheModel(m.bal, *m.scene.bal, "ball");
        expectClipsFollowTheModel(m.targetBal, *m.scene.targetBal, "target");
        EXPECT_EQ(m.scene.blad->currentFrame(), levelRecord(lvl).label);
        EXPECT_EQ(m.scene.digit[1]->currentFrame(), m.thedigit1);
        for (int k = 1; k <= kPotSlotCount; ++k) {
            const int32_t entry = potTableEntry(m.verfArray, k);
            if (isColourCode(entry) || entry == element::kPlus) {
                EXPECT_EQ(m.scene.verfPaint[static_cast<size_t>(k)]->currentFrame(), entry) << k;
            }
        }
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
