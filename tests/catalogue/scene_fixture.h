#pragma once
// A small level scene for the catalogue's tests: a `spel` symbol with every child the level
// set-up and the button sets touch, built as a library document in code, and a Main on the
// headless platform's services.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "catalogue/ball.h"
#include "catalogue/main.h"
#include "catalogue/tools.h"
#include "platform/headless.h"
#include "shell/sounds.h"

namespace vx::cattest {

// The scene library: every ball part has 40 frames, so any frame the game sets is kept.
inline std::string sceneLibraryJson(double ballY = -150.7) {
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
    syms["tool"] = {{"frames", 10}};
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
    add("spr_doos", "box", 6, 251);
    add("bal", "ball", 6, ballY);
    add("spr_doosvoor", "boxfront", 6, 251);
    for (int k = 1; k <= 5; ++k) {
        add("verf" + std::to_string(k), "pot", -250 + 100 * k, 300);
        add("verfbutton" + std::to_string(k), "button", -250 + 100 * k, 300);
    }
    for (const ToolRow& t : kTools) {
        add(std::string(t.name), t.name == "flamer" ? "flamer" : "tool", -280 + 22 * t.button,
            -300);
        add(std::string(t.buttonName()), "button", -280 + 22 * t.button, -300);
    }
    add("tang", "tool");
    for (int i = 1; i <= kToolPlatformCount; ++i)
        add(std::string(platformName(static_cast<ToolPlatform>(i))), "part");
    add("balbutton", "button", 6, -150);
    for (const char* b : {"buttonback", "buttonrestart", "buttonnext", "buttonretry"})
        add(b, "button");
    add("buttonhint", "hint");
    add("stars", "starsym");
    add("tandwiel", "part");
    syms["spel"] = {{"children", spel}};
    return json{{"symbols", syms}}.dump();
}

// No display services, as on a platform without them; the set-up never asks.
inline HeadlessDisplayServices::Config noDisplayServices() {
    HeadlessDisplayServices::Config c;
    c.fullWidth = 600;
    c.fullHeight = 800;
    c.available = false;
    return c;
}

// A Main with a level scene on its stage, as the level scene's builder leaves it.
struct SceneFixture {
    Library library;
    Stage stage{600, 800};
    Ticker ticker;
    HeadlessAudio audio{gameSoundNames()};
    MemoryStore store;
    RecordingBrowser browser;
    HeadlessDisplayServices display{noDisplayServices()};
    AppEvents app;
    Random random;
    Platform platform{library, stage, ticker, audio, store, browser, display, app, random};
    std::unique_ptr<Main> main;
    ClipPtr spel;

    explicit SceneFixture(double ballY = -150.7) {
        library.addDocument(sceneLibraryJson(ballY), "scene_fixture.json");
        library.validate();
        main = std::make_unique<Main>(platform);
        stage.root().addChild(main->self);
    }
    // Builds a new level scene and binds it, as entering a level from the level select does;
    // from the fixture's own library, or from another (the game's).
    Main& newScene() { return newScene(library); }
    Main& newScene(const Library& from) {
        if (spel) spel->removeFromParent();
        spel = Clip::create(from, "spel");
        main->self->addChild(spel);
        main->sceneScherm = spel;
        main->attachLevelScene(*spel);
        return *main;
    }
    Clip& clip(const std::string& path) { return spel->child(path); }
};

}  // namespace vx::cattest
