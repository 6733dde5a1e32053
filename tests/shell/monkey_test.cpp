// The monkey: seeded random touches, held and released presses, back keys, trips to the
// background and runs of ticks, from start-up, with stores of several sizes. After every event
// and every tick the promises the game makes to any player must hold: one known screen state,
// at most one fade overlay, at most one song and none with music off or in the background, no
// tick handler of a screen that is gone, and a stored record that stays readable and never
// goes backwards.
//
// A short run is part of the suite. tools/monkey/run.sh runs a long one: VX_MONKEY_EVENTS sets
// the events per store, VX_MONKEY_SEED the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "catalogue/solutions.h"
#include "support/harness.h"

namespace vx {
namespace {

using test::Harness;
using test::HarnessOptions;

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The per-tick handlers of the screens that are built; a screen still being built may add
// names of its own, which the monkey leaves alone.
const std::set<std::string> kLevelHandlers = {"start_Level",  "levelLoop",     "end_Level",
                                              "solutionLoop", "restart_Level", "resetnahintLoop"};
const std::set<std::string> kSelectHandlers = {"TumblerChecker", "LevelSelectHoldChecker"};

const std::set<int32_t> kStates = {Main::BACK_SPLASH,    Main::BACK_MENU,   Main::BACK_LEVEL,
                                   Main::BACK_INFO,      Main::BACK_CONFIG, Main::BACK_BALLS,
                                   Main::BACK_INTERLUDE, Main::BACK_END};

// A record as an earlier run leaves it with `solved` levels solved.
nlohmann::json storeWithSolved(int solved, bool music, std::mt19937_64& rng) {
    std::vector<int> stars(106, 0);
    for (int l = 1; l <= solved; ++l) stars[l] = 1 + static_cast<int>(rng() % 3);
    return {{"sohigh", solved + 1}, {"starsarray", stars}, {"musicon", music ? 1 : 0}};
}

class Monkey {
  public:
    Monkey(uint64_t seed, nlohmann::json stored) : rng_(seed), seed_(seed) {
        start(std::move(stored));
    }

    void run(long events) {
        for (event_ = 0; event_ < events && !::testing::Test::HasFatalFailure(); ++event_) {
            const bool inLevel = h_->game->backstatus == Main::BACK_LEVEL;
            step();
            check("after the event");
            ++perState_[h_->game->backstatus];
            if (!inLevel && h_->game->backstatus == Main::BACK_LEVEL) ++levelsEntered_;
        }
    }
    // What the run reached: events per screen state, levels entered, restarts.
    std::string figures() const {
        std::ostringstream s;
        s << "restarts " << restarts_ << ", levels entered " << levelsEntered_ << ", sohigh "
          << seen_.sohigh << ", events per state:";
        for (const auto& [state, n] : perState_) s << " " << state << ":" << n;
        return s.str();
    }

  private:
    void start(nlohmann::json stored) {
        HarnessOptions o;
        o.seed = seed_ + restarts_;
        o.stored = std::move(stored);
        h_.reset();
        h_ = std::make_unique<Harness>(o);
        deactivated_ = false;
        fingerDown_ = false;
        check("after start-up");
    }

    // While start-up or the title intro leave nothing on show, the game goes on to the level
    // select as the title intro's end does.
    void openLevelSelectWhenNothingShows() {
        Main& g = *h_->game;
        if (!h_->screenSymbol().empty() || deactivated_) return;
        // The logo splash and the short pause lead on to the title intro by themselves.
        if (g.sceneTK || h_->ticker.has("kleinPauzekeChecker")) return;
        if (g.backstatus != Main::BACK_SPLASH && g.backstatus != Main::BACK_MENU) return;
        for (const std::string& k : h_->ticker.installed())
            if (kLevelHandlers.count(k) || kSelectHandlers.count(k)) return;
        g.backstatus = Main::BACK_MENU;
        g.pauzetel = 0;
        g.initTumbler();
        check("after the level select opened");
    }

    void step() {
        openLevelSelectWhenNothingShows();
        if (solvingStep()) return;
        const int kind = static_cast<int>(rng_() % 100);
        const double w = h_->game->stageWidth, hh = h_->game->stageHeight;
        auto anyX = [&] { return std::uniform_real_distribution<double>(-40, w + 40)(rng_); };
        auto anyY = [&] { return std::uniform_real_distribution<double>(-40, hh + 40)(rng_); };
        if (deactivated_ && kind < 60) {  // no touches reach a game in the background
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
            startSolving();
        } else if (kind < 60) {
            last_ = "deactivate";
            h_->deactivate();
            deactivated_ = true;
        } else if (kind < 62) {
            activate();
        } else {
            const int n =
                kind < 90 ? 1 + static_cast<int>(rng_() % 5) : 1 + static_cast<int>(rng_() % 120);
            ticks(n);
        }
    }

    // Now and then the monkey plays the level's stored solution, with its other events in
    // between, so that levels get solved and the game goes on past them.
    void startSolving() {
        last_ = "starts solving";
        solving_ = h_->game->backstatus == Main::BACK_LEVEL ? h_->game->lvl : 0;
        solveIndex_ = 0;
    }
    bool solvingStep() {
        Main& g = *h_->game;
        if (solving_ == 0) return false;
        if (g.backstatus != Main::BACK_LEVEL || g.lvl != solving_ ||
            solveIndex_ >= solutions[solving_ - 1].size()) {
            solving_ = 0;
            return false;
        }
        if (deactivated_ || rng_() % 10 < 3) return false;
        const int32_t code = solutions[solving_ - 1][solveIndex_];
        Clip* c = h_->find(test::buttonFor(code));
        last_ = "solving: " + test::buttonFor(code);
        if (c && h_->stage.pressClip(*c)) {
            ++solveIndex_;
            check("after the press");
        }
        ticks(1 + static_cast<int>(rng_() % 8));
        return true;
    }

    void activate() {
        last_ = "activate";
        h_->activate();
        deactivated_ = false;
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
        if (!h_->back() && h_->exitRequested()) {
            // The player left the game; the next start reads what was committed.
            ++restarts_;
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
        s << "seed " << seed_ << ", restart " << restarts_ << ", event " << event_ << " (" << last_
          << "), state " << h_->game->backstatus << ", screen '" << h_->screenSymbol() << "'";
        return s.str();
    }

    void check(const char* when) {
        const Main& g = *h_->game;
        SCOPED_TRACE(std::string(when) + ": " + where());
        ASSERT_TRUE(kStates.count(g.backstatus)) << "unknown screen state " << g.backstatus;
        ASSERT_LE(h_->overlays(), 1);

        const std::vector<std::string> songs = h_->audio.looping();
        ASSERT_LE(songs.size(), 1u) << songs[0] << " and " << songs[1];
        if (!g.musicon) {
            ASSERT_TRUE(songs.empty()) << songs[0] << " with music off";
        }
        if (deactivated_) {
            ASSERT_TRUE(songs.empty()) << songs[0] << " in the background";
        }

        for (const std::string& k : h_->ticker.installed()) {
            if (kLevelHandlers.count(k)) {
                ASSERT_TRUE(g.backstatus == Main::BACK_LEVEL ||
                            g.backstatus == Main::BACK_INTERLUDE)
                    << k << " runs with the level gone";
            }
            if (kSelectHandlers.count(k)) {
                ASSERT_EQ(g.backstatus, Main::BACK_MENU) << k << " runs with the level select gone";
            }
        }

        checkRecord(h_->record().data(), seen_);
        checkRecord(h_->record().committed(), seenCommitted_);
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
    int32_t solving_ = 0;
    size_t solveIndex_ = 0;
    long event_ = 0, restarts_ = 0, levelsEntered_ = 0;
    std::map<int32_t, long> perState_;
    std::string last_ = "start-up";
    Seen seen_, seenCommitted_;
};

// Stores of 0, 9, 50 and 99 solved levels, with music on, and one with music off.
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
    }
}

}  // namespace
}  // namespace vx
