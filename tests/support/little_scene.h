#pragma once
// A level on a little scene built in code: a `spel` symbol with every child the level set-up,
// the button sets and the level loop touch (the ball with all its parts, the box, five pots,
// the scene tool clips and the buttons), with no art, and the game object on the headless
// platform. A test sets the level-play fields by hand, so it can put the ball in exactly the
// state it wants to look at and run one step of the loop on it.
//
//     LittleScene f;            // Main on the stage, no level scene yet
//     Main& m = f.newScene();   // the level scene built and bound, as the level select does
//     PlayScene s;              // the scene bound and ready for a step of play
//     LevelInPlay l(44);        // level 44 set up on it and open for play

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "catalogue/ball.h"
#include "catalogue/tools.h"
#include "game/main.h"
#include "support/harness.h"

namespace vx::test {

// The scene library: every ball part has 40 frames, so any frame the game sets is kept. The
// buttons stand apart on a grid in the stage's top-left, so a press finds its own; the pots
// stand at heights 101 to 105, so a dip's hover point tells its slot.
inline std::string littleSceneJson(double ballY) {
    using nlohmann::json;
    json syms = json::object();
    syms["part"] = {{"frames", 40}};
    syms["paint"] = {{"frames", 40}, {"paint", true}};
    syms["foot"] = {{"frames", 3},
                    {"children", json::array({{{"name", "voet"}, {"symbol", "paint"}}})}};
    syms["vorm_outer"] = {{"frames", 2},
                          {"children", json::array({{{"name", "vorm"}, {"symbol", "part"}}})}};
    syms["b2"] = {{"frames", 40},
                  {"paint", true},
                  {"children", json::array({{{"name", "vorm"}, {"symbol", "vorm_outer"}}})}};
    syms["with_oog"] = {{"frames", 40},
                        {"children", json::array({{{"name", "oog"}, {"symbol", "part"}}})}};
    syms["with_hol"] = {{"frames", 40},
                        {"children", json::array({{{"name", "hol"}, {"symbol", "part"}}})}};
    json ball = json::array();
    for (int i = 0; i < kPartCount; ++i) {
        const Part p = static_cast<Part>(i);
        std::string sym = "part";
        if (p == Part::voetl || p == Part::voetr) sym = "foot";
        if (p == Part::b2) sym = "b2";
        if (p == Part::oogbig2) sym = "with_oog";
        if (p == Part::holbottoml || p == Part::holbottomr) sym = "with_hol";
        ball.push_back({{"name", std::string(partName(p))}, {"symbol", sym}});
    }
    syms["ball"] = {{"children", ball}};
    syms["box"] = {{"frames", 27}};
    syms["label"] = {{"frames", 2}};
    syms["digit"] = {{"frames", 10}};
    syms["boxfront"] = {{"frames", 27},
                        {"children", json::array({{{"name", "bal"}, {"symbol", "ball"}, {"y", -20}},
                                                  {{"name", "blad"}, {"symbol", "label"}},
                                                  {{"name", "digit1"}, {"symbol", "digit"}},
                                                  {{"name", "digit2"}, {"symbol", "digit"}},
                                                  {{"name", "digit3"}, {"symbol", "digit"}}})}};
    syms["potpaint"] = {{"frames", 13}};
    syms["pot"] = {{"children", json::array({{{"name", "verf"}, {"symbol", "potpaint"}}})}};
    syms["button"] = {{"press", json::array({{{"rect", {-20, -20, 40, 40}}}})}};
    syms["tool"] = {{"frames", 20}};
    syms["flamer"] = {{"frames", 10},
                      {"children", json::array({{{"name", "flame"}, {"symbol", "tool"}}})}};
    syms["hint"] = {{"press", json::array({{{"rect", {-20, -20, 40, 40}}}})},
                    {"children", json::array({{{"name", "bulb"}, {"symbol", "part"}}})}};
    syms["starsym"] = {{"children", json::array({{{"name", "star1"}, {"symbol", "part"}},
                                                 {{"name", "star2"}, {"symbol", "part"}},
                                                 {{"name", "star3"}, {"symbol", "part"}}})}};

    json spel = json::array();
    auto add = [&spel](const std::string& name, const std::string& sym, double x = 0,
                       double y = 0) {
        spel.push_back({{"name", name}, {"symbol", sym}, {"x", x}, {"y", y}});
    };
    int buttons = 0;
    auto button = [&](const std::string& name, const char* sym = "button") {
        add(name, sym, 30 + 45 * (buttons % 11), 30 + 45 * (buttons / 11));
        ++buttons;
    };
    add("spr_doos", "box", 6, 251);
    add("bal", "ball", 6, ballY);
    add("spr_doosvoor", "boxfront", 6, 251);
    for (int k = 1; k <= 5; ++k) {
        add("verf" + std::to_string(k), "pot", -250 + 100 * k, 100 + k);
        button("verfbutton" + std::to_string(k));
    }
    for (const ToolRow& t : kTools) {
        add(std::string(t.name), t.name == "flamer" ? "flamer" : "tool", -280 + 22 * t.button,
            -300);
        button(std::string(t.buttonName()));
    }
    for (const char* b : {"buttonrestart", "buttonback", "balbutton", "buttonnext", "buttonretry"})
        button(b);
    button("buttonhint", "hint");
    add("tang", "tool");
    for (int i = 1; i <= kToolPlatformCount; ++i)
        add(std::string(platformName(static_cast<ToolPlatform>(i))), "part");
    add("stars", "starsym");
    add("tandwiel", "tool");
    syms["spel"] = {{"children", spel}};
    return json{{"symbols", syms}}.dump();
}

inline Library littleSceneLibrary(double ballY) {
    Library lib;
    lib.addDocument(littleSceneJson(ballY), "little_scene.json");
    lib.validate();
    return lib;
}

// The harness with no library of its own and no start-up run: the scene's library is below.
inline HarnessOptions noLibrary() {
    HarnessOptions o;
    o.libraryDir = "";
    o.callInit = false;
    return o;
}

// The game object on the stage with no level scene yet; newScene() builds one and binds it.
struct LittleScene {
    Harness h{noLibrary()};
    Library lib;
    Platform platform{lib,       h.stage,   h.ticker, h.audio, h.store,
                      h.browser, h.display, h.app,    h.random};
    Main m{platform};
    ClipPtr spel;

    // The ball rests at (6, ballY).
    explicit LittleScene(double ballY = -150) : lib(littleSceneLibrary(ballY)) {
        h.stage.root().addChild(m.self);
    }
    ~LittleScene() {
        if (m.scene.bound()) m.detachLevelScene();
        m.self->removeFromParent();
    }
    LittleScene(const LittleScene&) = delete;
    LittleScene& operator=(const LittleScene&) = delete;

    // Builds a new level scene and binds it, as entering a level from the level select does;
    // from the little library, or from another (the game's).
    Main& newScene() { return newScene(lib); }
    Main& newScene(const Library& from) {
        if (spel) spel->removeFromParent();
        spel = Clip::create(from, "spel");
        m.self->addChild(spel);
        m.sceneScherm = spel;
        m.attachLevelScene(*spel);
        return m;
    }
    Clip& clip(const std::string& path) { return spel->child(path); }
    Clip& ball() { return spel->child("bal"); }
    bool shown(Part p) const { return m.bal.shown(p); }
    int frame(Part p) const { return m.bal.frame(p); }
};

// The little scene bound and ready for a step of play. Nothing is offered or worn until the
// test says so; the pots rest at scale 1.
struct PlayScene : LittleScene {
    PlayScene() {
        newScene();
        // Every region and growth part on show, nothing worn (as the set-up leaves worn parts).
        for (int i = 0; i < kPartCount; ++i) {
            const Part p = static_cast<Part>(i);
            const PartGroup g = groupOf(p);
            if (g == PartGroup::Worn || g == PartGroup::Display) m.bal.hide(p);
        }
        m.xscale = m.yscale = 1;
        m.s1x = 6;
        m.s1y = -150;
        m.sndSwitch = h.audio.sound("snd_switch");
        m.sndPaint = h.audio.sound("snd_paint");
        m.sndZaad = h.audio.sound("snd_zaad");
        m.sndNo = h.audio.sound("snd_no");
        m.sndBoo = h.audio.sound("snd_boo");
        m.sndClink = h.audio.sound("snd_clink");
        m.sndTorch = h.audio.sound("snd_torch");
        m.sndWater = h.audio.sound("snd_water");
        m.sndBreak = h.audio.sound("snd_break");
        m.sndPop = h.audio.sound("snd_pop");
        m.sndBeep = h.audio.sound("snd_beep");
    }
};

// A level set up on the little scene and open for play, as the attempt start leaves it: its
// buttons wired, back and hint shown, restart hidden, the ball at rest, the level loop
// installed and one idle tick of it run.
struct LevelInPlay {
    PlayScene s;
    Main& m;
    Harness& h;

    explicit LevelInPlay(int level) : m(s.m), h(s.h) {
        m.lvl = level;
        m.setup_Level();
        m.setup_buttons();
        s.ball().x = m.s1x;
        s.ball().y = m.s1y;
        m.scene.buttonback->shown = true;
        m.scene.buttonhint->shown = true;
        m.scene.buttonrestart->shown = false;
        for (int k = 1; k <= 5; ++k) m.scene.verf[static_cast<size_t>(k)]->shown = true;
        h.ticker.add("levelLoop", [this] { m.levelLoop(); });
        h.tick();
        h.audio.clearLog();
    }

    bool press(int32_t code) { return h.stage.pressClip(s.clip(buttonFor(code))); }
    // Presses and plays the action out; the ticks from its t 0 to its test, both included.
    int act(int32_t code) {
        EXPECT_TRUE(press(code)) << "button of code " << code << " took no press";
        int n = 0;
        while (n < 100) {
            h.tick();
            ++n;
            if (!m.toolgekozen || m.level_solved) break;
        }
        return n;
    }
    Clip& clip(const std::string& path) { return s.clip(path); }
};

// Runs one worn tool's put-on as the loop would: its t-0 step, then its t-8 step if it runs on.
inline void putOn(Main& m, int32_t code) {
    m.toolnr = code;
    m.movetotoolteller = 0;
    m.impossibleMove = false;
    m.wornToolStart(code);
    if (m.movetotoolteller == 0 && !m.impossibleMove) {
        m.movetotoolteller = 8;
        m.wornToolTick8(code);
    }
}

inline void takeOff(Main& m) {
    m.toolnr = action::kTakeOff;
    m.movetotoolteller = 0;
    m.takeOffTool();
}

// The ball at the hover point over pot `slot`, then under: the submersion of t 6.
inline void submerge(Main& m, int32_t slot = 1) {
    m.toolnr = slot;
    Clip& pot = m.sceneScherm->child("verf" + std::to_string(slot));
    m.toolx = toInt(pot.x);
    m.tooly = toInt(pot.y);
    m.movetotoolteller = 5;
    m.dipTrip();
    m.movetotoolteller = 6;
    m.dipSubmerge();
}

}  // namespace vx::test
