// Start-up and the back key: the state record as the game object is made, the
// back key leaving the shell's screens with a fade overlay still up, and the store on disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/json_store.h"
#include "shell/screen_table.h"
#include "support/harness.h"

namespace vx {
namespace {

using test::Harness;
using test::HarnessOptions;

// The values the rest of the record holds before start-up touches it.
TEST(GameObject, TheRestOfTheRecordStartsAsDeclared) {
    HarnessOptions o;
    o.callInit = false;
    Harness h(o);
    const Main& m = *h.game;
    EXPECT_EQ(m.stageWidth, 0);
    EXPECT_EQ(m.stageHeight, 0);
    EXPECT_EQ(m.topcutout, 0);
    EXPECT_FALSE(m.isdeactivated);
    EXPECT_FALSE(m.fadescherm || m.fadeisthere || m.sceneTK);
    EXPECT_EQ(m.tkSceneTeller, 0);
    for (double real :
         {m.scalefactorTK, m.yscale, m.origdoosscalex, m.origdoosscaley, m.origdoosbaly})
        EXPECT_TRUE(std::isnan(real));
    // The drum's constants.
    EXPECT_EQ(m.ballenaantal, 10);
    EXPECT_EQ(m.kSpin, 1.2);
    EXPECT_EQ(m.kDamp, 0.97);
    EXPECT_EQ(m.kCollisionDamp, 0.6);
    EXPECT_EQ(m.gTx, 0);
    EXPECT_EQ(m.gTy, 1);
    EXPECT_EQ(m.balwid, 110);
    EXPECT_EQ(m.kGravWeight, 1);
    EXPECT_FALSE(m.tandwielbal || m.atandwielbal);
    // No sound exists before start-up makes them.
    EXPECT_FALSE(m.theSongIntro || m.theSong || m.theSongEnd || m.sndBeep || m.sndBreak);
    EXPECT_TRUE(h.audio.log().empty());
    EXPECT_FALSE(h.audio.ambient());
    EXPECT_FALSE(h.display.immersive);
}

// Settings, info and the balls gallery take a fade overlay still up with them, so the level
// select raises its own; the end screen leaves it to the title intro, whose handler lowers it.
TEST(BackKey, LeavingAShellScreenTakesItsClipAndOnlyTheMenuScreensTheOverlay) {
    const struct {
        int32_t state;
        bool overlayStays;
        int32_t pauzetel;
    } cases[] = {
        {BACK_INFO, false, 0},
        {BACK_CONFIG, false, 0},
        {BACK_BALLS, false, 0},
        {BACK_END, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Harness h;
        Main& m = *h.game;
        // any screen clip stands in for the screen on show
        m.buildScreen("stars", true);
        m.raiseFadeOverlay();
        const std::weak_ptr<Clip> overlay = m.fadescherm;
        m.backstatus = c.state;
        m.pauzetel = 7;

        EXPECT_TRUE(h.back());
        EXPECT_FALSE(h.exitRequested());
        EXPECT_EQ(m.backstatus, BACK_MENU);
        EXPECT_NE(h.screenSymbol(), "stars");
        EXPECT_EQ(!overlay.expired(), c.overlayStays);
        // at most one overlay: the one left, or the level select's own
        EXPECT_EQ(h.overlays(), 1);
        if (!c.overlayStays) {
            EXPECT_EQ(h.screenSymbol(), "tumbler");
        }
        EXPECT_EQ(m.pauzetel, c.pauzetel);
        // A second back key now answers for the menu: the game exits.
        EXPECT_FALSE(h.back());
        EXPECT_TRUE(h.exitRequested());
    }
}

// The game on the store of a real device: an earlier run's record is read at start-up and
// every write is on disk as soon as the handler that made it returns.
TEST(StoreOnDisk, StartUpReadsTheFileAndEveryWriteLandsAtOnce) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("velmorix-lifecycle-store-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        JsonFileStore disk(dir);
        HarnessOptions o;
        o.store = &disk;
        o.stored = nlohmann::json{{"sohigh", 37}, {"musicon", 0}};
        Harness h(o);
        Main& m = *h.game;
        EXPECT_EQ(m.hoogste, 37);
        EXPECT_EQ(m.lvl, 37);
        EXPECT_FALSE(m.musicon);
        EXPECT_TRUE(m.soundon);

        m.soundon = false;
        m.storeSoundSetting();
        auto onDisk = [&] {
            std::ifstream in(dir / "vmrxo.json");
            return nlohmann::json::parse(in);
        };
        EXPECT_EQ(onDisk()["soundon"], 0);
        m.starsarray[37] = 2;
        m.storeProgress(38, true);
        EXPECT_EQ(onDisk()["sohigh"], 38);
        EXPECT_EQ(onDisk()["starsarray"][37], 2);
        EXPECT_EQ(onDisk()["starsarray"].size(), 106u);
    }
    {
        JsonFileStore disk(dir);  // the next run
        HarnessOptions o;
        o.store = &disk;
        Harness h(o);
        EXPECT_EQ(h.game->hoogste, 38);
        EXPECT_EQ(h.game->starsarray[37], 2);
        EXPECT_FALSE(h.game->musicon);
        EXPECT_FALSE(h.game->soundon);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vx
