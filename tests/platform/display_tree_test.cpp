// The display tree, the symbol library and the tick: frames, frame actions, touches, order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/library.h"
#include "platform/services.h"
#include "platform/ticker.h"

namespace vx {
namespace {

// Puts clips on a stage through ticks and touches, then checks the library's error messages and
// the random generator. The fixture builds a scene from this JSON and adds it to a 600 x 800
// stage; a tick moves the playing clips on, runs the handlers and last the actions of the frame
// entered. Touches are found by position, or aimed at one clip with pressClip. A later test makes
// the same random changes to two trees, one of which skips still clips, and compares them after
// each step.
const char* kLib = R"({
  "symbols": {
    "scene": { "children": [
      { "name": "button", "symbol": "button", "x": 100, "y": 100 },
      { "name": "cover", "symbol": "button", "x": 300, "y": 100 },
      { "name": "anim", "symbol": "anim" },
      { "name": "holder", "symbol": "holder", "x": 500, "y": 500, "rotation": 90, "scaleX": 2, "scaleY": 2 }
    ] },
    "button": { "press": [ { "rect": [-50, -50, 100, 100] } ] },
    "holder": { "children": [ { "name": "knob", "symbol": "knob", "x": 10 } ] },
    "knob": { "press": [ { "circle": [0, 0, 5] } ] },
    "anim": { "frames": 5, "actions": [ { "frame": 5, "do": "stop" },
                                        { "frame": 5, "do": "flag", "flag": "done" } ] }
  }
})";

// Members are destroyed in reverse order, so the scene and the stage go before the library they
// were built from. The scene pointer also keeps the clips alive while a test has them off the
// stage.
struct Tree : ::testing::Test {
    Library lib;
    Stage stage{600, 800};
    Ticker ticker;
    ClipPtr scene;
    void SetUp() override {
        lib.addDocument(kLib, "test.json");
        lib.validate();
        scene = Clip::create(lib, "scene");
        stage.root().addChild(scene);
    }
};

// Frames outside 1..5 are clamped: 99 gives 5 and 0 gives 1. The jump to 5 leaves no flag behind,
// as the first tick below still sees it false.
TEST_F(Tree, FramesClampPlayAndRunTheirActionsAfterTheHandlers) {
    Clip& a = scene->child("anim");
    EXPECT_EQ(a.currentFrame(), 1);
    a.gotoAndStop(99);
    EXPECT_EQ(a.currentFrame(), 5);
    a.gotoAndStop(0);
    EXPECT_EQ(a.currentFrame(), 1);

    std::vector<std::pair<int, bool>> seen;  // frame and flag as a handler sees them
    // The clip has already advanced when this runs: after gotoAndPlay(2) the first frame recorded
    // is 3, not 2.
    ticker.add("watch", [&] { seen.push_back({a.currentFrame(), a.flag("done")}); });
    a.gotoAndPlay(2);
    for (int i = 0; i < 5; ++i) ticker.tick(stage);
    // Played from 2: frames 3, 4, 5 on the next ticks; frame 5's actions run after the handlers
    // of the tick that entered it, so the flag is seen one tick later; then it rests on 5.
    const std::vector<std::pair<int, bool>> want{
        {3, false}, {4, false}, {5, false}, {5, true}, {5, true}};
    EXPECT_EQ(seen, want);
    // The stop action of frame 5 ended the playing; without it the clip would go round to frame 1,
    // as in the next test.
    EXPECT_FALSE(a.playing());
}

TEST_F(Tree, APlayingClipWrapsToFrameOne) {
    const char* loop = R"({"symbols": {"loop": {"frames": 3}}})";
    lib.addDocument(loop, "loop.json");
    ClipPtr l = Clip::create(lib, "loop");
    // The ticker reaches clips through the stage it is given, so the clip must be on it to
    // advance. With 3 frames and no stop action, 2 is followed by 3, 1, 2, 3.
    stage.root().addChild(l);
    l->gotoAndPlay(2);
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        ticker.tick(stage);
        frames.push_back(l->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{3, 1, 2, 3}));
}

TEST_F(Tree, HandlersFollowTheSnapshotOfTheirTick) {
    std::vector<std::string> log;
    ticker.add("a", [&] {
        log.push_back("a");
        // Added during a tick, so it first runs in the second one, after "b", which was installed
        // before it.
        ticker.add("late", [&] { log.push_back("late"); });
        ticker.remove("a");  // removes itself: still finishes this tick
        log.push_back("a-end");
    });
    ticker.add("b", [&] { log.push_back("b"); });
    ticker.tick(stage);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a-end", "b"}));
    log.clear();
    ticker.tick(stage);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "late"}));
    ticker.add("b", [&] { log.push_back("twice"); });  // already installed: stays once
    ticker.remove("nothing");
    log.clear();
    ticker.tick(stage);
    // "b" still logs its own text: adding under a key in use drops the new function and keeps the
    // old one.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "late"}));
}

// The button stands at (100, 100) and its press area reaches 50 units each way, so it takes x and
// y from 50 to 150: (149, 51) hits and (151, 100) misses.
TEST_F(Tree, TouchesGoToTheTopmostShownClipWithAListener) {
    int presses = 0;
    Clip& b = scene->child("button");
    b.addListener(TouchKind::Down, "press", [&](TouchEvent& e) {
        ++presses;
        EXPECT_EQ(e.target, &b);
    });
    b.addListener(TouchKind::Down, "press", [&](TouchEvent&) { presses += 100; });  // kept once
    EXPECT_TRUE(stage.touchDown(100, 100));
    EXPECT_TRUE(stage.touchDown(149, 51));
    EXPECT_FALSE(stage.touchDown(151, 100));
    // Two hits give 2. Had the second function under "press" replaced the first, this would be
    // 200; had both run, 202.
    EXPECT_EQ(presses, 2);

    b.shown = false;
    EXPECT_FALSE(stage.touchDown(100, 100));
    // pressClip names its clip directly, yet it obeys the shown flags just as a touch by position
    // does.
    EXPECT_FALSE(stage.pressClip(b));
    b.shown = true;
    scene->shown = false;  // a hidden parent hides its children from touches too
    EXPECT_FALSE(stage.pressClip(b));
    scene->shown = true;

    b.removeListener(TouchKind::Down, "nothing");  // absent: changes nothing
    EXPECT_TRUE(stage.pressClip(b));
    EXPECT_EQ(presses, 3);
}

TEST_F(Tree, TheOverlayTakesEveryTouchWhileItIsUp) {
    int presses = 0;
    Clip& b = scene->child("button");
    b.addListener(TouchKind::Down, "press", [&](TouchEvent&) { ++presses; });
    // Added to the root after the scene, the rectangle lies above it and covers the whole stage.
    // It has no listener, and still the touch stops there instead of falling through to the
    // button.
    ClipPtr overlay = Clip::rectangle(600, 800, 0xFFFFFF, true);
    stage.root().addChild(overlay);
    EXPECT_FALSE(stage.touchDown(100, 100));
    EXPECT_FALSE(stage.pressClip(b));
    stage.root().removeChild(overlay);
    EXPECT_TRUE(stage.pressClip(b));
    EXPECT_EQ(presses, 1);
}

TEST_F(Tree, RotatedAndScaledChildrenAreHitWhereTheyAreDrawn) {
    int presses = 0;
    Clip& knob = scene->child("holder.knob");
    knob.addListener(TouchKind::Down, "press", [&](TouchEvent&) { ++presses; });
    // knob at (10, 0) in the holder, scaled 2 and turned 90 degrees clockwise: (500, 520).
    double x, y;
    knob.stageTransform().apply(0, 0, x, y);
    EXPECT_NEAR(x, 500, 1e-9);
    EXPECT_NEAR(y, 520, 1e-9);
    // The radius is scaled too, 5 x 2 = 10, so 529 is 9 from the centre at 520 and hits, while 531
    // is 11 away and misses.
    EXPECT_TRUE(stage.touchDown(500, 529));
    EXPECT_FALSE(stage.touchDown(500, 531));
    EXPECT_EQ(presses, 1);
}

TEST_F(Tree, RemovingAClipDropsEveryListenerOnAndBelowIt) {
    int presses = 0;
    Clip& b = scene->child("button");
    b.addListener(TouchKind::Down, "press", [&](TouchEvent&) { ++presses; });
    scene->addListener(TouchKind::Down, "scene", [&](TouchEvent&) { ++presses; });
    // Only the parent is removed, but the button below it loses its listener as well. Adding the
    // scene again brings none back, so whoever puts a clip back must also add its listeners again.
    stage.root().removeChild(scene);
    EXPECT_FALSE(b.hasAnyListener(TouchKind::Down));
    EXPECT_FALSE(scene->hasAnyListener(TouchKind::Down));
    stage.root().addChild(scene);
    EXPECT_FALSE(stage.touchDown(100, 100));
    EXPECT_EQ(presses, 0);
}

TEST_F(Tree, ReleaseAndLeaveReachThePressedClip) {
    std::vector<std::string> log;
    Clip& b = scene->child("button");
    b.addListener(TouchKind::Down, "d", [&](TouchEvent&) { log.push_back("down"); });
    b.addListener(TouchKind::Release, "r", [&](TouchEvent&) { log.push_back("release"); });
    b.addListener(TouchKind::Leave, "l", [&](TouchEvent&) { log.push_back("leave"); });
    stage.touchDown(100, 100);
    stage.touchMove(120, 120);  // still on it
    stage.touchRelease(120, 120);
    stage.touchDown(100, 100);
    stage.touchMove(400, 400);  // off it: one leave
    // The first move outside ended the press, so this one has no clip left to tell and adds no
    // second leave.
    stage.touchMove(410, 400);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "release", "down", "leave"}));
}

// A handler that removes one later in the tick: the later one still runs in this tick, and
// not in the next; one added by a handler waits for the next tick even when it is re-added
// under a key removed in this tick.
TEST_F(Tree, AHandlerRemovedDuringATickFinishesItAndAReAddedOneWaits) {
    std::vector<std::string> log;
    ticker.add("a", [&] {
        log.push_back("a");
        ticker.remove("b");
        ticker.remove("c");
        ticker.add("c", [&] { log.push_back("new c"); });
    });
    ticker.add("b", [&] { log.push_back("b"); });
    ticker.add("c", [&] { log.push_back("old c"); });
    ticker.tick(stage);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "old c"}));
    EXPECT_EQ(ticker.installed(), (std::vector<std::string>{"a", "c"}));
    // Left installed, "a" would run in the next tick too and replace "c" once more, so "new c"
    // would have to wait again.
    ticker.remove("a");
    log.clear();
    ticker.tick(stage);
    EXPECT_EQ(log, (std::vector<std::string>{"new c"}));
}

// The walks keep, for every clip, how many clips at and below it play on; random changes to
// two copies of a tree, one walked over every clip, leave both the same after every step.
const char* kWalkLib = R"({
  "symbols": {
    "scene": { "children": [
      { "name": "a1", "symbol": "anim" }, { "name": "l1", "symbol": "loop" },
      { "name": "s1", "symbol": "still" }, { "name": "h1", "symbol": "holder" },
      { "name": "h2", "symbol": "holder" }, { "name": "a2", "symbol": "anim", "frame": 2, "playing": true }
    ] },
    "holder": { "children": [
      { "name": "a", "symbol": "anim" }, { "name": "l", "symbol": "loop", "playing": true },
      { "name": "s", "symbol": "still" }
    ] },
    "anim": { "frames": 5, "actions": [ { "frame": 3, "do": "flag", "flag": "three" },
                                        { "frame": 5, "do": "stop" },
                                        { "frame": 5, "do": "flag", "flag": "done" } ] },
    "loop": { "frames": 3 },
    "still": { "actions": [ { "frame": 1, "do": "flag", "flag": "born" } ] }
  }
})";

// Counts afresh by visiting the whole subtree, as the yardstick for the count the clips keep
// themselves. A clip with one frame adds nothing even when playing, since it has nowhere to go.
int advancingAtAndBelow(const Clip& c) {
    int n = c.playing() && c.totalFrames() > 1;
    for (const auto& k : c.children()) n += advancingAtAndBelow(*k);
    return n;
}

// Lists a parent before its children. Two trees built from one symbol therefore give the same clip
// at the same index, and the pointers keep clips alive after they leave their tree.
void collect(const ClipPtr& c, std::vector<ClipPtr>& out) {
    out.push_back(c);
    for (const auto& k : c->children()) collect(k, out);
}

// The search starts at the clip itself, so a clip counts as within itself.
bool within(const Clip* c, const Clip* ancestor) {
    for (; c; c = c->parent())
        if (c == ancestor) return true;
    return false;
}

// Writes a subtree as text, so that two trees can be compared and a failure can be read: a playing
// clip "l" on frame 2 without flags or children gives "l:2p()". The brackets show the nesting, so
// a clip under another parent changes the text.
std::string state(const Clip& c) {
    std::string s = c.name() + ":" + std::to_string(c.currentFrame()) + (c.playing() ? "p" : "");
    for (const auto& [f, on] : c.flags) s += on ? "+" + f : "-" + f;
    s += "(";
    for (const auto& k : c.children()) s += state(*k) + " ";
    return s + ")";
}

TEST(Walks, SkippingStillClipsLeavesTheTreeAsTheFullWalkAndTheCountsStayExact) {
    Library lib;
    lib.addDocument(kWalkLib, "walk.json");
    lib.validate();
    Stage fast(600, 800), full(600, 800);
    // This tree is the reference: it visits each clip, while the other may pass over subtrees
    // where nothing advances.
    full.walkEveryClip = true;
    Ticker tickFast, tickFull;
    std::vector<ClipPtr> a, b;  // the same clips of the two trees, in the same order
    for (int i = 0; i < 2; ++i) {
        ClipPtr sa = Clip::create(lib, "scene"), sb = Clip::create(lib, "scene");
        fast.root().addChild(sa);
        full.root().addChild(sb);
        collect(sa, a);
        collect(sb, b);
    }
    a.push_back(Clip::create(lib, "holder"));  // off the stage until an add puts it on
    b.push_back(Clip::create(lib, "holder"));
    a.push_back(fast.rootPtr());
    b.push_back(full.rootPtr());
    // The fixed seed makes each run take the same steps, so a failing step number can be reached
    // again.
    Random rnd(7);
    auto pick = [&](size_t n) { return static_cast<size_t>(rnd.next32() % n); };
    for (int step = 0; step < 4000; ++step) {
        const size_t i = pick(a.size() - 1), j = pick(a.size());  // the root is never moved
        // Gives 0 to 5, so clamping is exercised too: 0 becomes frame 1, and 4 or 5 becomes 3 on a
        // "loop" clip.
        const int frame = static_cast<int>(pick(6));
        // Values 6 and 7 both fall to the default, so about a quarter of the steps are ticks. Each
        // case must do the same to both trees, with numbers drawn once, or they would differ for
        // no fault of the walk.
        switch (pick(8)) {
            case 0: a[i]->gotoAndPlay(frame), b[i]->gotoAndPlay(frame); break;
            case 1: a[i]->gotoAndStop(frame), b[i]->gotoAndStop(frame); break;
            case 2: a[i]->stop(), b[i]->stop(); break;
            case 3: a[i]->play(), b[i]->play(); break;
            case 4: a[i]->removeFromParent(), b[i]->removeFromParent(); break;
            case 5:  // anywhere but into itself
                // Putting a clip below itself would close the tree into a ring, and the recursive
                // walks here would not end.
                if (!within(a[j].get(), a[i].get())) {
                    // One more than the number of children, so that the place after the last can
                    // be picked as well.
                    const size_t at = pick(a[j]->children().size() + 1);
                    a[j]->addChildAt(a[i], at);
                    b[j]->addChildAt(b[i], at);
                }
                break;
            default: tickFast.tick(fast), tickFull.tick(full); break;
        }
        ASSERT_EQ(state(fast.root()), state(full.root())) << "step " << step;
        // Covers clips that are off the stage at this step, which the comparison of the roots
        // cannot see. Despite its name, advancingBelow includes the clip itself.
        for (const ClipPtr& c : a)
            ASSERT_EQ(c->advancingBelow(), advancingAtAndBelow(*c)) << "step " << step;
    }
}

TEST(Library, FaultsNameTheFileTheSymbolAndTheChild) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"symbols": {"a": {"children": [{"name": "kid", "symbol": "nope"}]}}})",
         "bad.json: symbol 'a', child 'kid': unknown symbol 'nope'"},
        {R"({"symbols": {"a": {"frames": 2, "art": [{"frame": 3, "svg": "x.svg"}]}}})",
         "bad.json: symbol 'a': art 'x.svg' shows on frames outside 1..2"},
        {R"({"symbols": {"a": {"children": [{"name": "k", "symbol": "a"}]}}})",
         "bad.json: symbol 'a', child 'k': symbol 'a' contains itself"},
        {R"({"symbols": {"a": {"actions": [{"frame": 1, "do": "jump"}]}}})",
         "bad.json: symbol 'a': unknown action 'jump' (stop or flag)"},
        {R"({"symbols": {"a": {"children": [{"name": "k", "symbol": "b"}, {"name": "k", "symbol": "b"}]}, "b": {}}})",
         "bad.json: symbol 'a', child 'k': two children have this name"},
        {R"({"symbols": {"a": {"colour": 1}}})",
         "bad.json: symbol 'a': unknown key 'colour' in symbol"},
        {R"({"symbols": [1, 2]})", "bad.json: 'symbols' must be an object"},
        {R"({"symbols": )", "bad.json: not valid JSON"},
    };
    for (const auto& c : cases) {
        // A new library for each case, since nearly all of them define "a" and a symbol may be
        // defined only once.
        Library lib;
        try {
            lib.addDocument(c.text, "bad.json");
            lib.validate();
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const LibraryError& e) {
            // Only the start of the message must match, which leaves room for details after it,
            // such as what follows "not valid JSON". Either call above may be the one that throws.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(Library, ASymbolDefinedTwiceIsRefused) {
    Library lib;
    lib.addDocument(R"({"symbols": {"a": {}}})", "one.json");
    // The clash is found while the second document is added, without waiting for validate.
    EXPECT_THROW(lib.addDocument(R"({"symbols": {"a": {}}})", "two.json"), LibraryError);
}

TEST(Random, TheSameSeedGivesTheSameNumbersInRange) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.random();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        EXPECT_EQ(x, b.random());
        // The operator |= does not short-circuit, so c draws a number on each pass and stays in
        // step with a.
        differs |= x != c.random();
    }
    EXPECT_TRUE(differs);
    Random d(42, 54);  // the generator's published check values
    // Exact values catch a changed generator, which the comparison of equal seeds above would let
    // through.
    EXPECT_EQ(d.next32(), 0xa15c02b7u);
    EXPECT_EQ(d.next32(), 0x7b47f409u);
}

}  // namespace
}  // namespace vx
