#pragma once
// A small level scene built from a library made here: the ball with all its parts, five pots,
// the scene tool clips and the buttons, with no art. The game object runs on the headless
// platform with its level-play fields set by hand, so a test can put the ball in exactly the
// state it wants to look at and run one step of the loop on it.

#include <nlohmann/json.hpp>
#include <string>

#include "catalogue/main.h"
#include "catalogue/tools.h"
#include "support/harness.h"

namespace vx::test {

inline Library playSceneLibrary() {
    using nlohmann::json;
    json syms = json::object();
    syms["part"] = {{"frames", 30}};
    syms["foot"] = {{"frames", 3},
                    {"children", json::array({{{"name", "voet"}, {"symbol", "part"}}})}};
    syms["shape"] = {{"frames", 30},
                     {"children", json::array({{{"name", "vorm"}, {"symbol", "part"}}})}};
    syms["withoog"] = {{"frames", 30},
                       {"children", json::array({{{"name", "oog"}, {"symbol", "part"}}})}};
    syms["withhol"] = {{"frames", 30},
                       {"children", json::array({{{"name", "hol"}, {"symbol", "part"}}})}};
    syms["b2"] = {{"frames", 30},
                  {"children", json::array({{{"name", "vorm"}, {"symbol", "shape"}}})}};
    json ballKids = json::array();
    for (int i = 0; i < kPartCount; ++i) {
        const std::string n(partName(static_cast<Part>(i)));
        std::string sym = "part";
        if (n == "voetl" || n == "voetr") sym = "foot";
        if (n == "b2") sym = "b2";
        if (n == "oogbig2") sym = "withoog";
        if (n == "holbottoml" || n == "holbottomr") sym = "withhol";
        ballKids.push_back({{"name", n}, {"symbol", sym}});
    }
    syms["ball"] = {{"children", ballKids}};
    syms["pot"] = {{"children", json::array({{{"name", "verf"}, {"symbol", "part"}}})}};
    syms["tool"] = {{"frames", 20}};
    syms["flamer"] = {{"children", json::array({{{"name", "flame"}, {"symbol", "tool"}}})}};
    syms["button"] = {{"press", json::array({{{"rect", {-20, -20, 40, 40}}}})}};

    json kids = json::array();
    kids.push_back({{"name", "bal"}, {"symbol", "ball"}, {"x", 6}, {"y", -150}});
    // Buttons stand apart on a grid in the stage's top-left, so a press finds its own.
    int buttons = 0;
    auto button = [&](const std::string& name, const char* sym = "button") {
        kids.push_back({{"name", name},
                        {"symbol", sym},
                        {"x", 30 + 45 * (buttons % 11)},
                        {"y", 30 + 45 * (buttons / 11)}});
        ++buttons;
    };
    for (int k = 1; k <= 5; ++k) {
        kids.push_back({{"name", "verf" + std::to_string(k)},
                        {"symbol", "pot"},
                        {"x", -250 + 100 * k},
                        {"y", 100 + k}});
        button("verfbutton" + std::to_string(k));
    }
    for (const ToolRow& t : kTools) {
        kids.push_back(
            {{"name", std::string(t.name)}, {"symbol", t.name == "flamer" ? "flamer" : "tool"}});
        button(std::string(t.buttonName()));
    }
    for (const char* b : {"buttonrestart", "buttonback", "balbutton", "buttonnext", "buttonretry"})
        button(b);
    syms["hint"] = {{"press", json::array({{{"rect", {-20, -20, 40, 40}}}})},
                    {"children", json::array({{{"name", "bulb"}, {"symbol", "tool"}}})}};
    button("buttonhint", "hint");
    for (int i = 1; i <= kToolPlatformCount; ++i)
        kids.push_back({{"name", std::string(platformName(static_cast<ToolPlatform>(i)))},
                        {"symbol", "part"}});
    kids.push_back({{"name", "tang"}, {"symbol", "tool"}});
    kids.push_back({{"name", "tandwiel"}, {"symbol", "tool"}});
    kids.push_back({{"name", "spr_doos"}, {"symbol", "part"}});
    json front = json::array(
        {{{"name", "bal"}, {"symbol", "ball"}}, {{"name", "blad"}, {"symbol", "part"}}});
    for (int d = 1; d <= 3; ++d)
        front.push_back({{"name", "digit" + std::to_string(d)}, {"symbol", "part"}});
    syms["front"] = {{"frames", 27}, {"children", front}};
    kids.push_back({{"name", "spr_doosvoor"}, {"symbol", "front"}});
    json stars = json::array();
    for (int d = 1; d <= 3; ++d)
        stars.push_back({{"name", "star" + std::to_string(d)}, {"symbol", "part"}});
    syms["stars"] = {{"children", stars}};
    kids.push_back({{"name", "stars"}, {"symbol", "stars"}});
    syms["spel"] = {{"children", kids}};

    Library lib;
    lib.addDocument(json{{"symbols", syms}}.dump(), "play_fixture.json");
    lib.validate();
    return lib;
}

inline HarnessOptions noLibrary() {
    HarnessOptions o;
    o.libraryDir = "";
    o.callInit = false;
    return o;
}

// The game object with the little scene above bound as its level scene. Nothing is offered
// or worn until the test says so; the pots rest at scale 1.
struct PlayScene {
    Harness h{noLibrary()};
    Library lib = playSceneLibrary();
    Platform platform{lib,       h.stage,   h.ticker, h.audio, h.store,
                      h.browser, h.display, h.app,    h.random};
    Main m{platform};
    ClipPtr spel;

    PlayScene() {
        spel = Clip::create(lib, "spel");
        h.stage.root().addChild(m.self);
        m.self->addChild(spel);
        m.sceneScherm = spel;
        m.attachLevelScene(*spel);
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
    ~PlayScene() {
        m.detachLevelScene();
        m.self->removeFromParent();
    }

    Clip& ball() { return spel->child("bal"); }
    Clip& clip(const std::string& path) { return spel->child(path); }
    bool shown(Part p) const { return m.bal.shown(p); }
    int frame(Part p) const { return m.bal.frame(p); }
};

}  // namespace vx::test

namespace vx::test {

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
    m.toolnr = 99;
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
