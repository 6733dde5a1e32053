// The level set-up checked frame by frame: which frames of the ball, the target ball, the pots
// and the scene tool clips the reset sends back and which it leaves alone, and every level of
// every block of ten on the game's own level scene.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/elements.h"
#include "catalogue/level_setup.h"
#include "catalogue/levels.h"
#include "catalogue/scene_checks.h"
#include "catalogue/tools.h"
#include "support/harness.h"
#include "support/little_scene.h"

namespace vx {
namespace {

using test::LittleScene;

// The worn parts whose pictures the reset sends back to 1, with the display part.
const std::set<Part> kBackToOne = {
    Part::brilmini,     Part::bril,     Part::spin,        Part::spinb, Part::riemv,  Part::beanie,
    Part::brilminivoor, Part::ghosttop, Part::ghostbottom, Part::ghost, Part::fliptop};

// A played attempt leaves every part and child of both balls away from frame 1; the set-up
// of level 4 (b1, oog and oogmini, no b2) then sends back exactly the frames it owns.
TEST(SetUpFrames, TheResetSendsBackOnlyItsOwnFrames) {
    LittleScene f;
    Main& m = f.newScene();
    for (Ball* b : {&m.bal, &m.targetBal}) {
        for (int i = 0; i < kPartCount; ++i) b->setFrame(static_cast<Part>(i), 5);
        b->setFrame(Part::voetl, 3);  // the feet stage
        b->setFrame(Part::voetr, 3);
        for (int i = 0; i < kPartChildCount; ++i) b->setChildFrame(static_cast<PartChild>(i), 2);
    }
    m.lvl = 4;
    m.setup_Level();

    const LevelRecord& r = levelRecord(4);
    for (int i = 0; i < kPartCount; ++i) {
        const Part p = static_cast<Part>(i);
        const std::string name(partName(p));
        Clip& c = f.clip("bal." + name);
        int want = 5;
        if (groupOf(p) == PartGroup::Growth || kBackToOne.count(p) || r.startHas(p)) want = 1;
        if (p == Part::voetl || p == Part::voetr) want = 3;
        EXPECT_EQ(c.currentFrame(), want) << "ball " << name;
        EXPECT_EQ(m.bal.frame(p), want) << "ball " << name;
        // The target keeps every frame its record does not set.
        const TargetPart* t = r.targetEntry(p);
        int wantTarget = (p == Part::voetl || p == Part::voetr) ? 3 : 5;
        if (t && t->frame != kNoFrame) wantTarget = t->frame;
        EXPECT_EQ(f.clip("spr_doosvoor.bal." + name).currentFrame(), wantTarget)
            << "target " << name;
    }
    for (int i = 0; i < kPartChildCount; ++i) {
        const PartChild ch = static_cast<PartChild>(i);
        const std::string path(childPath(ch));
        // b2's shape goes back only where the level shows b2; level 4 has none.
        EXPECT_EQ(f.clip("bal." + path).currentFrame(), ch == PartChild::b2_vorm ? 2 : 1) << path;
        EXPECT_EQ(f.clip("spr_doosvoor.bal." + path).currentFrame(), 2) << "target " << path;
    }
}

// Scene tool clips, platforms, pots and the label after an attempt in which everything was
// shown and moved: all put away; only the animated tools' clips go back to frame 1, and each
// pot's paint to its own slot number unless the pot table names a pot frame for it.
TEST(SetUpFrames, ToolClipsAndPotsArePutAway) {
    LittleScene f;
    Main& m = f.newScene();
    for (const ToolRow& t : kTools) {
        f.clip(std::string(t.name)).gotoAndPlay(3);
        f.clip(std::string(t.name)).shown = true;
        if (t.platform != ToolPlatform::None)
            f.clip(std::string(platformName(t.platform))).shown = true;
    }
    f.clip("tang").shown = true;
    for (int k = 1; k <= kPotSlotCount; ++k) {
        f.clip(std::string(potClipName(k))).shown = true;
        f.clip(std::string(potClipName(k)) + ".verf").gotoAndStop(13);
    }
    f.clip("spr_doosvoor.blad").gotoAndStop(2);

    m.lvl = 12;  // pot table 101, 26: neither is a pot frame
    m.setup_Level();
    for (const ToolRow& t : kTools) {
        Clip& c = f.clip(std::string(t.name));
        EXPECT_FALSE(c.shown) << t.name;
        if (t.kind == ToolKind::Animated) {
            EXPECT_EQ(c.currentFrame(), 1) << t.name;
            EXPECT_FALSE(c.playing()) << t.name;
        } else {
            EXPECT_EQ(c.currentFrame(), 3) << t.name;  // instant and effect tools keep theirs
        }
        if (t.platform != ToolPlatform::None) {
            EXPECT_FALSE(f.clip(std::string(platformName(t.platform))).shown) << t.name;
        }
    }
    EXPECT_FALSE(f.clip("tang").shown);
    for (int k = 1; k <= kPotSlotCount; ++k) {
        EXPECT_FALSE(f.clip(std::string(potClipName(k))).shown) << k;
        EXPECT_EQ(f.clip(std::string(potClipName(k)) + ".verf").currentFrame(), k) << k;
    }
    EXPECT_EQ(f.clip("spr_doosvoor.blad").currentFrame(), 1);

    // The set-up after the last level puts the pots away too, but fills no pot frame.
    m.lvl = 100;
    m.setup_Level();
    EXPECT_EQ(f.clip("verf1.verf").currentFrame(), 3);
    m.lvl = 101;
    m.setup_Level();
    for (int k = 1; k <= kPotSlotCount; ++k)
        EXPECT_EQ(f.clip(std::string(potClipName(k)) + ".verf").currentFrame(), k) << k;
}

// The game's scene serves one block of ten levels, each entered by next; every level's
// record, target frames included, shows as the catalogue gives it.
TEST(SetUpFrames, EveryBlockOfTenOnTheGameScene) {
    Library lib = Library::loadDirectory(test::gameLibraryDir());
    lib.validate();
    LittleScene f;
    for (int32_t first = 1; first <= 91; first += 10) {
        Main& m = f.newScene(lib);
        for (int32_t lvl = first; lvl < first + 10; ++lvl) {
            SCOPED_TRACE("level " + std::to_string(lvl));
            m.lvl = lvl;
            m.setup_Level();
            test::expectSetUpOnScene(m, lvl);
        }
        m.detachLevelScene();
    }
}

}  // namespace
}  // namespace vx
