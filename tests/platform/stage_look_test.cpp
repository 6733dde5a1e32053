// The stage's look: a window draws a frame only when it changed, so every change that shows must
// change it, and what does not show (a hidden clip's subtree, the game's own values on a clip)
// must not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/library.h"
#include "support/harness.h"

namespace vx {
namespace {

const char* kLib = R"({
  "symbols": {
    "scene": { "children": [
      { "name": "a", "symbol": "anim", "x": 10 },
      { "name": "b", "symbol": "anim", "x": 20 },
      { "name": "label", "symbol": "label" },
      { "name": "gone", "symbol": "holder", "shown": false }
    ] },
    "anim": { "frames": 3 },
    "holder": { "children": [ { "name": "inner", "symbol": "anim" } ] },
    "label": { "text": { "size": 20 } }
  }
})";

struct Look : ::testing::Test {
    Library lib;
    Stage stage{600, 800};
    ClipPtr scene;
    StageLook look;
    void SetUp() override {
        lib.addDocument(kLib, "test.json");
        lib.validate();
        scene = Clip::create(lib, "scene");
        stage.root().addChild(scene);
        ASSERT_TRUE(look.changed(stage));  // the first look is a change
        ASSERT_FALSE(look.changed(stage));
    }
    Clip& a() { return scene->child("a"); }
};

TEST_F(Look, EveryChangeThatShowsIsSeenOnceAndTheSameValueAgainIsNot) {
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"x", [&] { a().x += 1; }},
        {"y", [&] { a().y = -3; }},
        {"scaleX", [&] { a().scaleX = 2; }},
        {"scaleY", [&] { a().scaleY = 0.5; }},
        {"rotation", [&] { a().rotation = 90; }},
        {"alpha", [&] { a().alpha = 0.25; }},
        {"frame", [&] { a().gotoAndStop(2); }},
        {"shown", [&] { a().shown = false; }},
        {"shown again", [&] { a().shown = true; }},
        {"text", [&] { scene->child("label").text = "12"; }},
        {"a longer text", [&] { scene->child("label").text = "twelve, and some more words"; }},
        {"one letter of it", [&] { scene->child("label").text[20] = 'W'; }},
        {"order", [&] { scene->addChild(scene->children().front()); }},
        {"a clip added", [&] { scene->addChild(Clip::create(lib, "anim")); }},
        {"a clip removed", [&] { scene->removeChild(scene->children().back()); }},
        {"a rectangle", [&] { scene->addChild(Clip::rectangle(10, 20, 0x112233, false)); }},
        {"a clip moved under another",
         [&] { scene->child("b").addChild(scene->children().back()); }},
        {"the background", [&] { stage.background = 0x171D25; }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(look.changed(stage)) << what;
        EXPECT_FALSE(look.changed(stage)) << what << ", looked at again";
    }
    const double was = a().x;
    a().x = was + 5;
    a().x = was;  // changed and back between two looks: the same frame
    EXPECT_FALSE(look.changed(stage));
}

TEST_F(Look, WhatDoesNotShowChangesNothing) {
    Clip& inner = scene->child("gone.inner");
    inner.x = 99;
    inner.gotoAndStop(3);
    a().vx = 4;  // the game's own values on a clip
    a().flags["done"] = true;
    a().setName("renamed");
    EXPECT_FALSE(look.changed(stage));
    look.forget();
    EXPECT_TRUE(look.changed(stage));
}

// A level waiting for the player shows the same frame tick after tick: a window there draws
// nothing at all.
TEST(LookOfTheGame, ALevelWaitingForThePlayerLooksTheSameTickAfterTick) {
    test::Harness h;
    h.game->soundon = false;
    h.game->startAtLevel(32);
    StageLook look;
    int changes = 0;
    for (int t = 0; t < 60; ++t) {  // the entry, then the wait
        h.tick();
        if (look.changed(h.stage)) ++changes;
    }
    EXPECT_GT(changes, 10);
    for (int t = 0; t < 120; ++t) {
        h.tick();
        ASSERT_FALSE(look.changed(h.stage)) << "tick " << t << " of the wait";
    }
}

}  // namespace
}  // namespace vx
