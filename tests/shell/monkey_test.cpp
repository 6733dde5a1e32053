// The monkey: seeded random touches, held and released presses, back keys, trips to the
// background and runs of ticks, from start-up, with stores of several sizes. Now and then it
// plays levels through with their stored solutions, so that it gets past them to the milestone
// interludes and the end screen. After every event and every tick the promises the game makes
// to any player must hold: one known screen state with its own screen on show, at most one
// fade overlay, at most one song and none with music off or in the background, no tick handler
// and no touch listener of a screen that is gone, a level that is either in play or solved
// with the ball at rest whenever the game waits for the player, and a stored record that stays
// readable and never goes backwards.
//
// A short run is part of the suite. tools/monkey/run.sh runs a long one: VX_MONKEY_EVENTS sets
// the events per store, VX_MONKEY_SEED the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "catalogue/buttons.h"
#include "catalogue/level_scene.h"
#include "catalogue/solutions.h"
#include "shell/screen_table.h"
#include "support/harness.h"

namespace vx {
namespace {

using test::Harness;
using test::HarnessOptions;

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The screens by the symbol of their clip; the logo splash keeps its clip apart (sceneTK) and
// the short pause after it shows none.
const std::string kSplash = "scene_atkgame", kPause = "", kIntro = "atkgame", kSelect = "tumbler",
                  kLevel = "spel", kInfo = "schermInfo", kConfig = "schermConfig",
                  kBalls = "schermBalls", kInterlude = "tussen99", kEnd = "schermEinde";

// Calls f(state, screen) for every screen that the screen table lets a state show.
template <class F>
void forEachScreenOfState(F&& f) {
    for (const ScreenStateRow& row : screenStates())
        for (const ScreenRow* screen : row.shows)
            if (screen) f(row.state, *screen);
}

// The screens each state may show, and the per-tick handlers by the screen they belong to, as
// the screen table gives them. A screen still being built may add handlers of its own, which
// the monkey counts and leaves alone.
const std::map<int32_t, std::set<std::string>> kScreensOfState = [] {
    std::map<int32_t, std::set<std::string>> m;
    forEachScreenOfState([&](int32_t state, const ScreenRow& screen) {
        m[state].insert(std::string(screen.symbol));
    });
    return m;
}();

const std::map<std::string, std::string> kScreenOfHandler = [] {
    std::map<std::string, std::string> m;
    forEachScreenOfState([&](int32_t, const ScreenRow& screen) {
        for (std::string_view tick : screen.ticks)
            if (!tick.empty()) m.emplace(tick, screen.symbol);
    });
    return m;
}();

// The song each screen plays, looped, with music on.
const std::map<std::string, std::string> kSongOfScreen = {
    {kSelect, "sample_intro"}, {kInfo, "sample_intro"}, {kConfig, "sample_intro"},
    {kBalls, "sample_intro"},  {kLevel, "sample_song"}, {kInterlude, "sample_song"},
    {kEnd, "sample_endsong"},
};

std::string potKey(int k) { return "onVerf" + std::to_string(k) + "ClickEvent"; }
std::string toolKey(int n) { return "onTool" + std::to_string(n) + "ClickEvent"; }

// The touch-down listeners each screen wires, as the screen table gives them, and the level's
// action buttons (the level select's arrows also take release and leave, by
// onEndholdClickEvent).
const std::map<std::string, std::set<std::string>> kListenersOfScreen = [] {
    std::map<std::string, std::set<std::string>> m;
    forEachScreenOfState([&](int32_t, const ScreenRow& screen) {
        std::set<std::string>& own = m[std::string(screen.symbol)];
        for (std::string_view touch : screen.touches)
            if (!touch.empty()) own.insert(std::string(touch));
    });
    for (int k = 1; k <= kPotSlotCount; ++k) m[kLevel].insert(potKey(k));
    for (int n = 1; n <= kToolCount; ++n) m[kLevel].insert(toolKey(n));
    return m;
}();

// A record as an earlier run leaves it with `solved` levels solved.
nlohmann::json storeWithSolved(int solved, bool music, std::mt19937_64& rng) {
    std::vector<int> stars(106, 0);
    for (int l = 1; l <= solved; ++l) stars[l] = 1 + static_cast<int>(rng() % 3);
    return {{"sohigh", solved + 1}, {"starsarray", stars}, {"musicon", music ? 1 : 0}};
}

// What a run reached, to report and to hold against what a store lets it reach.
struct Reached {
    std::map<int32_t, long> eventsPerState;
    std::map<std::string, long> unknownHandlers;
    long restarts = 0, levelsEntered = 0, levelsSolved = 0, milestones = 0, interludes = 0,
         endScreens = 0;
    double firstSohigh = 0, sohigh = 0;
};

class Monkey {
  public:
    Monkey(uint64_t seed, nlohmann::json stored) : rng_(seed), seed_(seed) {
        if (stored.contains("sohigh")) reached_.firstSohigh = stored["sohigh"].get<double>();
        start(std::move(stored));
    }

    void run(long events) {
        for (event_ = 0; event_ < events && !::testing::Test::HasFatalFailure(); ++event_) {
            step();
            if (::testing::Test::HasFatalFailure()) break;
            check("after the event");
            ++reached_.eventsPerState[h_->game->backstatus];
        }
    }
    const Reached& reached() const { return reached_; }
    std::string figures() const {
        std::ostringstream s;
        s << "restarts " << reached_.restarts << ", levels entered " << reached_.levelsEntered
          << ", solved " << reached_.levelsSolved << " (" << reached_.milestones
          << " tenth levels), interludes " << reached_.interludes << ", end screens "
          << reached_.endScreens << ", sohigh " << reached_.firstSohigh << " to " << reached_.sohigh
          << ", events per state:";
        for (const auto& [state, n] : reached_.eventsPerState) s << " " << state << ":" << n;
        for (const auto& [name, n] : reached_.unknownHandlers)
            s << ", handler " << name << " seen " << n << " times";
        return s.str();
    }

  private:
    Main& game() { return *h_->game; }

    void start(nlohmann::json stored) {
        // Each start on another device: phone and tablet shapes, a cut-out, a landscape report.
        struct Device {
            int w, h, cutout;
        };
        static constexpr Device kDevices[] = {
            {540, 960, 0}, {600, 800, 0}, {768, 1024, 0}, {1080, 2340, 60}, {1280, 720, 0},
        };
        const Device& d = kDevices[rng_() % std::size(kDevices)];
        HarnessOptions o;
        o.width = d.w;
        o.height = d.h;
        o.cutout = d.cutout;
        o.seed = seed_ + static_cast<uint64_t>(reached_.restarts);
        o.stored = std::move(stored);
        o.reuseLibrary = true;
        h_.reset();
        h_ = std::make_unique<Harness>(o);
        deactivated_ = false;
        fingerDown_ = false;
        lastScreen_ = nullptr;
        check("after start-up");
    }

    void step() {
        if (solvingStep()) return;
        const int kind = static_cast<int>(rng_() % 100);
        if (deactivated_ && kind < 60) {  // mostly, the game comes back or stays away a while
            if (kind < 20)
                activate();
            else
                ticks(1 + static_cast<int>(rng_() % 30));
            return;
        }
        if (kind < 30) {
            pressWiredClip();
        } else if (kind < 40) {
            last_ = "touch down anywhere";
            lastX_ = anyX();
            h_->pressAt(lastX_, anyY());
            fingerDown_ = true;
        } else if (kind < 48) {
            last_ = "touch release";
            h_->release(fingerDown_ && rng_() % 2 ? lastX_ : anyX(), anyY());
            fingerDown_ = false;
        } else if (kind < 51) {
            last_ = "finger leaves";
            h_->leave();
        } else if (kind < 53) {
            last_ = "finger moves";
            h_->moveTo(anyX(), anyY());
        } else if (kind < 55) {
            backKey();
        } else if (kind < 58) {
            if (rng_() % 5) {
                ticks(1);
                return;
            }
            last_ = "starts solving";
            solving_ = true;
            streakEvents_ = 0;
            ownAttempt_ = false;
        } else if (kind < 60) {
            deactivate();
        } else if (kind < 62) {
            activate();
        } else {
            ticks(kind < 90 ? 1 + static_cast<int>(rng_() % 5)
                            : 1 + static_cast<int>(rng_() % 120));
        }
    }

    double anyX() {
        return std::uniform_real_distribution<double>(-40, game().stageWidth + 40)(rng_);
    }
    double anyY() {
        return std::uniform_real_distribution<double>(-40, game().stageHeight + 40)(rng_);
    }

    // --- the solving streak: the monkey goes where levels are played and plays them through
    // with their stored solutions, until it has had enough. In between it does only what
    // leaves the attempt as it is: ticks, trips to the background, touches off the stage,
    // presses that the game must drop while an action runs, back keys the level swallows.
    bool solvingStep() {
        if (!solving_) return false;
        if (++streakEvents_ > 4000) {  // a streak that gets nowhere ends
            solving_ = false;
            return false;
        }
        if (deactivated_) {
            if (rng_() % 2)
                activate();
            else
                ticks(1 + static_cast<int>(rng_() % 10));
            return true;
        }
        if (rng_() % 100 < 12) {
            harmlessEvent();
            return true;
        }
        Main& g = game();
        const std::string screen = h_->screenSymbol();
        if (screen == kIntro) {
            if (!pressIfWired(g.intro.skipbutton, "solving: skips the title intro"))
                ticks(1 + static_cast<int>(rng_() % 10));
        } else if (screen == kSelect) {
            // Onwards from the highest level open until the run has raised the record, then
            // that or any open level: an arrow, held a while, goes there.
            if (target_ == 0) {
                const bool grown = reached_.sohigh > reached_.firstSohigh;
                target_ = !grown || rng_() % 2 ? g.hoogste : 1 + rng_() % g.hoogste;
            }
            Clip* arrow = g.lvl < target_ ? g.select.buttonr : g.select.buttonl;
            if (g.lvl != target_ && pressIfWired(arrow, "solving: holds an arrow")) {
                ticks(1 +
                      static_cast<int>(rng_() % std::min(30, 10 + 2 * std::abs(g.lvl - target_))));
                h_->leave();
                check("after the arrow");
            } else if (pressIfWired(g.select.buttonnext, "solving: plays the level")) {
                target_ = 0;
            } else {
                ticks(1 + static_cast<int>(rng_() % 10));
            }
        } else if (screen == kLevel) {
            solveLevel();
        } else if (screen == kInfo || screen == kConfig || screen == kBalls) {
            backKey();
        } else if (screen == kEnd) {
            if (pressIfWired(g.einde.buttonback, "solving: leaves the end screen"))
                solving_ = false;
            else
                ticks(1 + static_cast<int>(rng_() % 40));
        } else {
            ticks(1 + static_cast<int>(rng_() % 20));
        }
        return true;
    }

    bool pressIfWired(Clip* c, const char* what) {
        if (!c || !c->shownOnStage() || !c->hasAnyListener(TouchKind::Down)) return false;
        last_ = what;
        const bool took = h_->stage.pressClip(*c);
        check("after the press");
        return took;
    }

    void solveLevel() {
        Main& g = game();
        const std::string handler = levelHandler();
        // Until the run has raised the record, the streak heads for the highest level open.
        if (reached_.sohigh <= reached_.firstSohigh && g.lvl < g.hoogste && !g.level_solved &&
            pressIfWired(g.scene.buttonback, "solving: leaves for the highest level")) {
            return;
        }
        if (handler == "levelLoop" && !g.vraagbezig && !g.level_solved && !g.toolgekozen) {
            // Before its first action an attempt is fresh: the restart button is still hidden.
            if (!g.scene.buttonrestart->shown) {
                solveIndex_ = 0;
                ownAttempt_ = true;
            }
            if (!ownAttempt_) {
                pressIfWired(g.scene.buttonrestart, "solving: restarts the level");
                return;
            }
            const std::vector<int32_t>& row = solutions[static_cast<size_t>(g.lvl - 1)];
            ASSERT_LT(solveIndex_, row.size())
                << "the stored solution of level " << g.lvl << " leaves it unsolved; " << where();
            const int32_t code = row[solveIndex_];
            Clip* c = h_->find(test::buttonFor(code));
            ASSERT_NE(c, nullptr) << test::buttonFor(code);
            last_ = "solving: " + test::buttonFor(code);
            ASSERT_TRUE(h_->stage.pressClip(*c)) << "level " << g.lvl << " took no press on "
                                                 << test::buttonFor(code) << "; " << where();
            ASSERT_TRUE(g.toolgekozen && g.toolnr == code)
                << "the press on " << test::buttonFor(code) << " started no action; " << where();
            ++solveIndex_;
            check("after the press");
        } else if (handler.empty() && g.scene.buttonnext->shown) {
            if (g.scene.buttonretry->shown && rng_() % 8 == 0) {
                pressIfWired(g.scene.buttonretry, "solving: retries the level");
                return;
            }
            const bool milestone = (g.lvl - 1) % 10 == 0;
            if (!pressIfWired(g.scene.buttonnext, "solving: next level")) return;
            ++reached_.levelsSolved;
            if (milestone) ++reached_.milestones;
            // A streak ends now and then, once the run has raised the record.
            if (reached_.sohigh > reached_.firstSohigh && rng_() % 2 == 0) solving_ = false;
        } else {
            ticks(1 + static_cast<int>(rng_() % 20));
        }
    }

    void harmlessEvent() {
        Main& g = game();
        const int kind = static_cast<int>(rng_() % 5);
        if (kind == 0) {
            deactivate();
        } else if (kind == 1) {
            last_ = "touch off the stage";
            h_->pressAt(-20, anyY());
            h_->release(-20, anyY());
        } else if (kind == 2 && g.backstatus == BACK_LEVEL && h_->screenSymbol() == kLevel &&
                   !g.scene.buttonback->shown) {
            backKey();
        } else if (kind == 3 && h_->screenSymbol() == kLevel && g.toolgekozen) {
            pressActionButtonWhileBusy();
        } else {
            ticks(1 + static_cast<int>(rng_() % 40));
        }
    }

    // A press on an action button while an action runs is dropped: nothing of it is kept.
    void pressActionButtonWhileBusy() {
        Main& g = game();
        std::vector<Clip*> wired;
        for (Clip* c : actionButtons())
            if (c->hasAnyListener(TouchKind::Down) && c->shownOnStage()) wired.push_back(c);
        if (wired.empty()) return;
        Clip* c = wired[rng_() % wired.size()];
        last_ = "press during an action on " + c->name();
        const int32_t code = g.toolnr, t = g.movetotoolteller;
        const size_t moves = g.level_action.size();
        h_->stage.pressClip(*c);
        ASSERT_TRUE(g.toolgekozen && g.toolnr == code && g.movetotoolteller == t &&
                    g.level_action.size() == moves)
            << "a press during an action was not dropped; " << where();
        check("after the press");
    }

    std::vector<Clip*> actionButtons() {
        const LevelSceneClips& s = game().scene;
        std::vector<Clip*> b;
        for (int k = 1; k <= kPotSlotCount; ++k) b.push_back(s.verfbutton[static_cast<size_t>(k)]);
        for (int n = 1; n <= kToolCount; ++n) b.push_back(s.toolbutton[static_cast<size_t>(n)]);
        b.push_back(s.balbutton);
        return b;
    }

    // --- plain events
    void activate() {
        last_ = "activate";
        h_->activate();
        deactivated_ = false;
    }

    void deactivate() {
        last_ = "deactivate";
        h_->deactivate();
        deactivated_ = true;
    }

    void ticks(int n) {
        last_ = "ticks";
        for (int i = 0; i < n && !::testing::Test::HasFatalFailure(); ++i) {
            h_->tick();
            check("after a tick");
        }
    }

    void backKey() {
        last_ = "back key";
        Main& g = game();
        // In a level whose back button is hidden the key does nothing at all.
        const bool levelKeepsIt = g.backstatus == BACK_LEVEL && h_->screenSymbol() == kLevel &&
                                  !g.scene.buttonback->shown;
        const Clip* screen = g.sceneScherm.get();
        const bool swallowed = h_->back();
        if (levelKeepsIt) {
            ASSERT_TRUE(swallowed && g.backstatus == BACK_LEVEL && g.sceneScherm.get() == screen)
                << "the back key left a level whose back button is hidden; " << where();
        }
        if (!swallowed && h_->exitRequested()) {
            // The player left the game; the next start reads what was committed.
            ++reached_.restarts;
            start(h_->record().committed());
        }
    }

    // A press on a clip with a touch listener, through the stage's rules; held presses are
    // released, left or kept down for later.
    void pressWiredClip() {
        std::vector<Clip*> wired;
        std::function<void(Clip&)> walk = [&](Clip& c) {
            if (c.hasAnyListener(TouchKind::Down)) wired.push_back(&c);
            for (const ClipPtr& ch : c.children()) walk(*ch);
        };
        walk(*h_->stage.rootPtr());
        if (wired.empty()) return;
        Clip* c = wired[rng_() % wired.size()];
        last_ = "press " + c->name();
        if (h_->screenSymbol() == kLevel && game().toolgekozen) {
            const std::vector<Clip*> actions = actionButtons();
            if (std::find(actions.begin(), actions.end(), c) != actions.end()) {
                pressActionButtonWhileBusy();
                return;
            }
        }
        h_->stage.pressClip(*c);
        check("after the press");
        const int then = static_cast<int>(rng_() % 4);
        if (then == 0) {
            h_->leave();
        } else if (then == 1) {
            fingerDown_ = true;  // held: a later release or leave ends it
        }
    }

    std::string where() const {
        std::ostringstream s;
        s << "seed " << seed_ << ", restart " << reached_.restarts << ", event " << event_ << " ("
          << last_ << "), state " << h_->game->backstatus << ", screen '" << h_->screenSymbol()
          << "', level " << h_->game->lvl;
        return s.str();
    }

    // --- the promises
    // After every event and every tick. The stored record changes only with a commit, so a
    // tick looks at it only when one came.
    void check(const char* when) {
        installed_ = h_->ticker.installed();
        const int commits = h_->commits();
        afterTick_ = std::strcmp(when, "after a tick") == 0;
        const bool record = !afterTick_ || commits != commits_;
        commits_ = commits;
        for (void (Monkey::*part)() :
             {&Monkey::checkScreen, &Monkey::checkSound, &Monkey::checkHandlers,
              &Monkey::checkListeners, &Monkey::checkLevel, &Monkey::checkRecords}) {
            if (part == &Monkey::checkRecords && !record) continue;
            (this->*part)();
            if (::testing::Test::HasFatalFailure()) {
                ADD_FAILURE() << when << ": " << where();
                return;
            }
        }
        noteScreen();
    }

    void checkRecords() {
        checkRecord(h_->record().data(), seen_);
        checkRecord(h_->record().committed(), seenCommitted_);
        reached_.sohigh = seenCommitted_.sohigh;
        // What the game holds of its progress is what it has committed: nothing is lost when
        // the player leaves.
        const Main& g = *h_->game;
        const nlohmann::json& r = h_->record().committed();
        if (r.contains("starsarray")) {
            for (int l = 1; l <= g.endlvl; ++l) {
                ASSERT_EQ(r["starsarray"][static_cast<size_t>(l)].get<double>(),
                          g.starsarray[static_cast<size_t>(l)])
                    << "the stars of level " << l << " differ from those committed";
            }
        }
        if (r.contains("sohigh")) {
            ASSERT_EQ(std::min<double>(r["sohigh"].get<double>(), g.endlvl),
                      std::min(g.hoogste, g.endlvl))
                << "the highest level open differs from the one committed";
        }
    }

    // The screen on show: the splash's own clip, the screen clip, or nothing in the pause.
    std::string screenOnShow() const { return h_->game->sceneTK ? kSplash : h_->screenSymbol(); }

    void checkScreen() {
        const Main& g = *h_->game;
        const auto states = kScreensOfState.find(g.backstatus);
        ASSERT_NE(states, kScreensOfState.end()) << "unknown screen state " << g.backstatus;
        ASSERT_TRUE(states->second.count(screenOnShow()))
            << "state " << g.backstatus << " shows '" << screenOnShow() << "'";
        ASSERT_FALSE(g.sceneTK && g.sceneScherm) << "the splash and a screen at once";
        for (const ClipPtr& c : g.self->children()) {
            ASSERT_TRUE(c == g.sceneScherm || c == g.sceneTK)
                << "'" << c->name() << "' stands on the game beside the screen on show";
        }
        if (g.sceneScherm) {
            ASSERT_EQ(g.sceneScherm->parent(), g.self.get()) << "the screen is not on show";
        }
        ASSERT_LE(h_->overlays(), 1);
        ASSERT_EQ(h_->overlays() == 1, g.fadeisthere) << "the overlay and fadeisthere disagree";
    }

    void checkSound() {
        const Main& g = *h_->game;
        const std::vector<std::string> songs = h_->audio.looping();
        ASSERT_LE(songs.size(), 1u) << songs[0] << " and " << songs[1];
        if (!g.musicon) {
            ASSERT_TRUE(songs.empty()) << songs[0] << " with music off";
        }
        if (deactivated_) {
            ASSERT_TRUE(songs.empty()) << songs[0] << " in the background";
        }
        // In the foreground with music on, each screen plays its song (the title intro starts
        // the intro song on its first tick; the splash and the pause after it play none).
        const std::string screen = screenOnShow();
        if (screen == kSplash || screen == kPause) {
            ASSERT_TRUE(songs.empty()) << songs[0] << " before the title intro";
        }
        const auto song = kSongOfScreen.find(screen);
        if (g.musicon && !deactivated_ && song != kSongOfScreen.end()) {
            ASSERT_EQ(songs, std::vector<std::string>{song->second}) << "the song of " << screen;
        }
    }

    // Every per-tick handler belongs to the screen on show, and a fade overlay that is up has
    // one that lowers it.
    void checkHandlers() {
        const std::string screen = screenOnShow();
        if (h_->game->fadeisthere) {
            bool lowered = false;
            for (const std::string& k : installed_) {
                const auto owner = kScreenOfHandler.find(k);
                lowered = lowered || (owner != kScreenOfHandler.end() && owner->second == screen);
            }
            ASSERT_TRUE(lowered) << "the fade overlay stays up over " << screen;
            const ClipPtr& top = h_->stage.rootPtr()->children().back();
            ASSERT_TRUE(top->isRect()) << "the fade overlay is not on top";
        }
        for (const std::string& k : installed_) {
            const auto owner = kScreenOfHandler.find(k);
            if (owner == kScreenOfHandler.end()) {
                ++reached_.unknownHandlers[k];
                continue;
            }
            ASSERT_EQ(owner->second, screen) << k << " runs with its screen gone";
        }
    }

    // Every touch listener on the stage sits on the screen on show and is one that screen
    // wires: a screen that is gone leaves none behind. After a tick only the clips beside the
    // screen are walked (a screen's own clips come and go with it); after an event all.
    struct ListenerWalk {
        const Clip* screenClip;
        std::string screen;
        const std::set<std::string>* own;
        bool intoScreen;
    };

    void checkListeners() {
        const Main& g = *h_->game;
        const std::string screen = screenOnShow();
        const auto own = kListenersOfScreen.find(screen);
        const ListenerWalk walk{g.sceneTK ? g.sceneTK.get() : g.sceneScherm.get(), screen,
                                own == kListenersOfScreen.end() ? nullptr : &own->second,
                                !afterTick_};
        const std::string fault = strayListener(*h_->stage.rootPtr(), false, walk);
        ASSERT_TRUE(fault.empty()) << fault;
    }

    static std::string strayListener(const Clip& c, bool onScreen, const ListenerWalk& w) {
        if (&c == w.screenClip) {
            if (!w.intoScreen) return {};
            onScreen = true;
        }
        for (TouchKind kind : {TouchKind::Down, TouchKind::Release, TouchKind::Leave}) {
            if (!c.hasAnyListener(kind)) continue;
            if (!onScreen) return "a listener on '" + c.name() + "' off the screen on show";
            bool known = false;
            if (kind == TouchKind::Down) {
                if (w.own)
                    for (const std::string& key : *w.own) known = known || c.hasListener(kind, key);
            } else {
                known = w.screen == kSelect && c.hasListener(kind, "onEndholdClickEvent");
            }
            if (!known)
                return "'" + c.name() + "' has a listener that " + w.screen + " does not wire";
        }
        for (const ClipPtr& ch : c.children()) {
            std::string f = strayListener(*ch, onScreen, w);
            if (!f.empty()) return f;
        }
        return {};
    }

    // The level scene's handlers that are installed (at most one should be).
    std::vector<std::string> levelHandlers() const {
        std::vector<std::string> found;
        for (const std::string& k : h_->ticker.installed()) {
            const auto owner = kScreenOfHandler.find(k);
            if (owner != kScreenOfHandler.end() && owner->second == kLevel) found.push_back(k);
        }
        return found;
    }
    std::string levelHandler() const {
        const std::vector<std::string> found = levelHandlers();
        return found.empty() ? std::string() : found.front();
    }

    // A level is in play or solved; whenever it waits for the player's next action, no dip,
    // watering, flame or hammer step is left over and the ball rests where the attempt put it.
    void checkLevel() {
        Main& g = game();
        if (h_->screenSymbol() == kSelect) {
            // The level select offers an open level and names it.
            ASSERT_TRUE(g.lvl >= 1 && g.lvl <= g.hoogste && g.hoogste <= g.endlvl)
                << "the level select offers level " << g.lvl << " of " << g.hoogste;
            ASSERT_EQ(g.select.tekst->text, std::to_string(g.lvl));
        }
        if (h_->screenSymbol() != kLevel) return;
        const LevelSceneClips& s = g.scene;
        const std::vector<std::string> handlers = levelHandlers();
        ASSERT_LE(handlers.size(), 1u) << handlers[0] << " and " << handlers[1] << " run at once";
        const std::string handler = handlers.empty() ? std::string() : handlers.front();
        ASSERT_TRUE(g.lvl >= 1 && g.lvl <= g.endlvl + 1) << "level " << g.lvl;

        bool actionsWired = false;
        for (Clip* c : actionButtons())
            actionsWired = actionsWired || c->hasAnyListener(TouchKind::Down);
        const bool nextWired = s.buttonnext->hasListener(TouchKind::Down, "onNextClickEvent");
        const bool inPlay = handler == "levelLoop" && !g.vraagbezig && !g.level_solved;

        if (handler.empty()) {
            ASSERT_TRUE(g.level_solved && s.buttonnext->shown && nextWired)
                << "a level with no handler that does not wait for next";
        }
        if (nextWired) {
            ASSERT_TRUE(handler.empty()) << "next is live while " << handler << " runs";
        }
        if (actionsWired) {
            ASSERT_TRUE((handler == "levelLoop" && !g.vraagbezig) ||
                        (handler == "solutionLoop" && g.sol_tel == 0))
                << "action buttons live while " << handler << " runs"
                << (g.vraagbezig ? " in hint playback" : "");
        }
        if (handler == "restart_Level" || handler == "resetnahintLoop" ||
            (handler == "levelLoop" && g.vraagbezig)) {
            ASSERT_FALSE(g.level_solved) << handler << " with the level solved";
        }
        if (handler == "levelLoop" && g.level_solved) {
            ASSERT_TRUE(g.toolgekozen) << "presses open in the solved pause";
            ASSERT_FALSE(s.buttonback->shown || s.buttonhint->shown || s.buttonrestart->shown)
                << "a level button shows in the solved pause";
        }
        if (inPlay) {
            const ButtonSet set = buttonSet(g.lvl);
            for (int k = 1; k <= kPotSlotCount; ++k) {
                const Clip& b = *s.verfbutton[static_cast<size_t>(k)];
                ASSERT_EQ(b.hasListener(TouchKind::Down, potKey(k)),
                          set.pot[static_cast<size_t>(k)])
                    << "pot button " << k << " in play";
            }
            for (int n = 1; n <= kToolCount; ++n) {
                const Clip& b = *s.toolbutton[static_cast<size_t>(n)];
                ASSERT_EQ(b.hasListener(TouchKind::Down, toolKey(n)),
                          set.tool[static_cast<size_t>(n)])
                    << "tool button " << n << " in play";
            }
            ASSERT_EQ(s.balbutton->hasListener(TouchKind::Down, "onBalClickEvent"), set.ball)
                << "the ball button in play";
        }
        if (handler == "levelLoop" && !g.level_solved && g.toolgekozen) {
            ASSERT_TRUE(g.movetotoolteller >= 0 && g.movetotoolteller <= 18)
                << "an action at t " << g.movetotoolteller;
        }
        if (handler == "levelLoop" && !g.level_solved && !g.toolgekozen) checkAtRest();
        // Solved means the ball passes the level's test, from the pass until the solved
        // sequence moves on to the next level number; a ball that waits in play does not.
        if (g.level_solved &&
            (handler == "levelLoop" || (handler == "solutionLoop" && g.sol_tel <= 64))) {
            ASSERT_TRUE(g.testsolution()) << "the level counts as solved with a ball that fails";
        }
        if (inPlay && !g.toolgekozen) {
            ASSERT_FALSE(g.testsolution()) << "a solved ball waits in play";
        }
    }

    void checkAtRest() {
        const Main& g = *h_->game;
        const LevelSceneClips& s = g.scene;
        const Clip& ball = *s.bal;
        auto at = [&](double x, double y) {
            return std::abs(ball.x - x) < 1e-9 && std::abs(ball.y - y) < 1e-9;
        };
        // Hint playback starts from the ball raised above the box; its first dip takes it to
        // the attempt's resting place.
        const bool rests = at(g.s1x, g.s1y) || (g.vraagbezig && at(kBoxRestX, -150));
        ASSERT_TRUE(rests) << "the ball waits at (" << ball.x << ", " << ball.y
                           << ") away from its resting place (" << g.s1x << ", " << g.s1y << ")";
        ASSERT_EQ(ball.rotation, 0) << "the ball waits turned";
        ASSERT_TRUE(ball.shown) << "the ball waits hidden";
        // Out of the paint every shape has its normal look and the cap is down.
        for (PartChild c : {PartChild::b2_vorm, PartChild::oogbig2_oog, PartChild::holbottoml_hol,
                            PartChild::holbottomr_hol}) {
            ASSERT_EQ(g.bal.childFrame(c), 1) << "a shape of the ball waits as under the paint";
        }
        ASSERT_FALSE(g.bal.shown(Part::fliptop)) << "the cap stands up out of the paint";
        for (int k = 1; k <= kPotSlotCount; ++k) {
            const Clip& pot = *s.verf[static_cast<size_t>(k)];
            ASSERT_TRUE(pot.scaleX == g.xscale && pot.scaleY == g.yscale)
                << "pot " << k << " waits at scale " << pot.scaleX << " x " << pot.scaleY;
        }
    }

    // Counts the screens the run reaches, as each comes up, and the levels it enters.
    void noteScreen() {
        const Main& g = *h_->game;
        const bool entering = h_->ticker.has("start_Level");
        if (entering && !entering_) ++reached_.levelsEntered;
        entering_ = entering;
        const Clip* screen = g.sceneScherm.get();
        if (screen == lastScreen_) return;
        lastScreen_ = screen;
        const std::string symbol = h_->screenSymbol();
        if (symbol == kInterlude) ++reached_.interludes;
        if (symbol == kEnd) ++reached_.endScreens;
    }

    struct Seen {
        double sohigh = 0;
        std::vector<double> stars;
    };

    static void checkRecord(const nlohmann::json& r, Seen& seen) {
        ASSERT_TRUE(r.is_object());
        if (r.contains("sohigh")) {
            ASSERT_TRUE(r["sohigh"].is_number()) << r["sohigh"];
            const double high = r["sohigh"].get<double>();
            ASSERT_GE(high, seen.sohigh) << "sohigh went back";
            ASSERT_LE(high, 101);
            seen.sohigh = high;
        }
        if (r.contains("starsarray")) {
            const nlohmann::json& s = r["starsarray"];
            ASSERT_TRUE(s.is_array());
            seen.stars.resize(std::max(seen.stars.size(), s.size()), 0);
            for (size_t i = 0; i < s.size(); ++i) {
                ASSERT_TRUE(s[i].is_number()) << "starsarray[" << i << "] " << s[i];
                const double v = s[i].get<double>();
                ASSERT_GE(v, seen.stars[i]) << "the stars of level " << i << " went down";
                ASSERT_LE(v, 3);
                seen.stars[i] = v;
            }
        }
        if (r.contains("musicon")) {
            ASSERT_TRUE(r["musicon"].is_number());
        }
    }

    std::mt19937_64 rng_;
    uint64_t seed_;
    std::unique_ptr<Harness> h_;
    bool deactivated_ = false, fingerDown_ = false;
    double lastX_ = 0;
    bool solving_ = false, ownAttempt_ = false;
    int32_t target_ = 0;  // the level a streak goes for on the level select
    long streakEvents_ = 0;
    size_t solveIndex_ = 0;
    long event_ = 0;
    const Clip* lastScreen_ = nullptr;
    std::vector<std::string> installed_;
    int commits_ = -1;
    bool afterTick_ = false;
    bool entering_ = false;
    std::string last_ = "start-up";
    Seen seen_, seenCommitted_;
    Reached reached_;
};

// Stores of 0, 9, 50 and 99 solved levels, with music on, and one with music off. Every run
// solves levels and raises the stored record; from 9 and 99 solved it reaches the interlude
// after the tenth and the hundredth level, and from 99 the end screen after it.
TEST(Monkey, RandomEventsKeepEveryPromiseWhateverTheStoreHolds) {
    const long events = envNumber("VX_MONKEY_EVENTS", 1500);
    const uint64_t seed = static_cast<uint64_t>(envNumber("VX_MONKEY_SEED", 1));
    const struct {
        int solved;
        bool music;
    } stores[] = {{0, true}, {9, true}, {50, true}, {99, true}, {50, false}};
    for (const auto& s : stores) {
        SCOPED_TRACE("solved " + std::to_string(s.solved) + (s.music ? "" : ", music off"));
        std::mt19937_64 rng(seed * 7919 + s.solved * 2 + (s.music ? 0 : 1));
        Monkey m(rng(), storeWithSolved(s.solved, s.music, rng));
        m.run(events);
        std::cout << "monkey, solved " << s.solved << (s.music ? "" : ", music off") << ": "
                  << m.figures() << "\n";
        if (HasFatalFailure()) return;
        const Reached& r = m.reached();
        EXPECT_GT(r.levelsSolved, 0);
        EXPECT_GT(r.sohigh, r.firstSohigh) << "the stored record never grew";
        if (s.solved == 9 || s.solved == 99) {
            EXPECT_GT(r.milestones, 0);
            EXPECT_GT(r.interludes, 0);
        }
        if (s.solved == 99) {
            EXPECT_GT(r.endScreens, 0);
        }
    }
}

}  // namespace
}  // namespace vx
