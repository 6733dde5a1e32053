// The level search over the logical state of an attempt.

#include "search.h"

#include <algorithm>
#include <queue>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>

#include "catalogue/levels.h"
#include "rules/cover_table.h"

namespace vx::solver {

using actions::Outcome;
using actions::PlayState;

// ---- the bound
//
// Why it never counts more moves than a solve from s still needs. Two kinds of counted move
// are counted apart, so their sum is a bound when each part is:
//
// Hammer blows. The feet stage `voetlenl` rises by one with a hammer blow and by no other
// action, and otherwise only falls (to 1, when the feet come off). A record asking stage N is
// met only after at least N - voetlenl more blows.
//
// Dips, in the levels where every dip is a plain colour dip (no plus pot, no variant pot, no
// garden) and no flame thrower is offered. There a dip in a pot of colour c gives each region
// it reaches frame c + 1, whatever its frame was, and leaves every other region as it is;
// which regions it reaches (and whether it paints the worn feet) follows from the worn tools
// and the feet stage alone. No other action changes a region's frame; taking the feet off sets
// their colour to 1, which no record asks. So in a solve from s, each region the record reads
// ends with the colour of the last dip that reached it, or keeps its present frame when no dip
// reaches it (the feet then were not taken off either, or their colour would be 1). Read the
// solve's dips backwards: each dip "fixes" the asked regions it reaches that no later dip
// reached, and all of those must take its colour; the regions no dip fixes must be right now.
// `fewestDips[M]` is the fewest dips of such a backward chain that leaves unfixed only regions
// within M, the set that is right now, taken over every set of offered worn tools and every
// feet stage (more than play can reach) and every offered colour. Every solve from s gives
// such a chain with no more dips than it makes (a dip that fixes nothing is left out), so it
// makes at least fewestDips[M] dips. Where no chain exists no solve exists (kNever).

namespace {

bool plainColourLevel(int32_t lvl) {
    const rules::CoverRow* row = rules::coverRow(lvl);
    if (!row || row->kind != rules::DipKind::colour) return false;
    for (int32_t e : levelRecord(lvl).elements)
        if (e == element::tool(Tool::flamer)) return false;
    return true;
}

// The action code of a tool's element code.
int32_t toolAction(int32_t e) { return action::toolButton(e - element::toolButton(0)); }

std::vector<int32_t> offeredWornTools(int32_t lvl) {
    std::vector<int32_t> out;
    for (int32_t e : levelRecord(lvl).elements)
        if (isToolElement(e) && actions::isWornToolCode(toolAction(e)))
            out.push_back(toolAction(e));
    return out;
}

}  // namespace

CountBound::CountBound(int32_t lvl) {
    stageNeed_ = actions::recordStage(lvl);
    if (!plainColourLevel(lvl)) return;
    const PlayState start = actions::startState(lvl);
    const std::vector<int32_t> wornCodes = offeredWornTools(lvl);
    asks_ = actions::recordAsks(lvl);
    const int32_t foot = actions::recordFootColour(lvl);
    int32_t feetCode = 0;
    for (int32_t c : wornCodes)
        if (c == action::tool(Tool::voetl) || c == action::tool(Tool::voetghost)) feetCode = c;
    if (foot > 1 && feetCode) {
        footAsk_ = static_cast<int>(asks_.size());
        asks_.push_back({Part::b1, foot});
    }
    const size_t n = asks_.size();
    if (n > 20) {  // too many to tabulate: no dip bound
        asks_.clear();
        footAsk_ = -1;
        return;
    }
    std::vector<int32_t> colours;
    for (int32_t c = action::kFirstDip; c <= action::kLastDip; ++c)
        if (actions::offered(start, c)) {
            const int32_t e = start.verfArray[static_cast<size_t>(c)];
            if (isColourCode(e)) colours.push_back(e);
        }
    // The asked regions a dip reaches under each set of worn tools and feet stage: every asked
    // region and the feet's colour start at 0, and a dip in colour 1 shows which turn 2.
    std::vector<uint32_t> reach;
    const size_t tools = wornCodes.size();
    for (uint32_t set = 0; set < (1u << tools); ++set)
        for (int32_t stage = 1; stage <= 3; ++stage) {
            PlayState s = start;
            for (size_t i = 0; i < tools; ++i)
                if (set >> i & 1) s.*actions::wornFlag(wornCodes[i]) = true;
            s.voetlenl = stage;
            for (const actions::RegionAsk& a : asks_) s.bal.setFrame(a.part, 0);
            s.bal.setChildFrame(PartChild::voetl_voet, 0);
            s.verfArray[1] = 1;
            actions::dip(s, 1);
            uint32_t m = 0;
            for (size_t i = 0; i < n; ++i) {
                const int32_t f = static_cast<int>(i) == footAsk_
                                      ? s.bal.childFrame(PartChild::voetl_voet)
                                      : s.bal.frame(asks_[i].part);
                if (f == 2) m |= 1u << i;
            }
            reach.push_back(m);
        }
    std::sort(reach.begin(), reach.end());
    reach.erase(std::unique(reach.begin(), reach.end()), reach.end());
    // Backwards from "nothing fixed yet", breadth-first.
    const uint32_t full = (1u << n) - 1;
    std::vector<uint8_t> depth(size_t{1} << n, kNever);
    depth[full] = 0;
    std::vector<uint32_t> frontier = {full};
    for (uint8_t d = 0; !frontier.empty(); ++d) {
        std::vector<uint32_t> next;
        for (uint32_t u : frontier)
            for (uint32_t x : reach) {
                const uint32_t hit = x & u;
                if (!hit) continue;
                for (int32_t c : colours) {
                    bool fits = true;
                    for (size_t i = 0; i < n && fits; ++i)
                        if ((hit >> i & 1) && !takes(i, c)) fits = false;
                    if (!fits) continue;
                    const uint32_t v = u & ~hit;
                    if (depth[v] == kNever)
                        depth[v] = static_cast<uint8_t>(d + 1), next.push_back(v);
                }
            }
        frontier.swap(next);
    }
    // fewestDips[M]: the best over every set of unfixed regions inside M.
    fewestDips_ = depth;
    for (size_t i = 0; i < n; ++i)
        for (uint32_t m = 0; m <= full; ++m)
            if (m >> i & 1) fewestDips_[m] = std::min(fewestDips_[m], fewestDips_[m & ~(1u << i)]);
}

bool CountBound::ok(size_t i, const PlayState& s) const {
    const int32_t f = static_cast<int>(i) == footAsk_ ? s.bal.childFrame(PartChild::voetl_voet)
                                                      : s.bal.frame(asks_[i].part);
    return asks_[i].frame == 0 ? (f == 1 || f == 8) : f == asks_[i].frame;
}

bool CountBound::takes(size_t i, int32_t colour) const {
    return asks_[i].frame == 0 ? colour == 7 : asks_[i].frame == colour + 1;
}

int32_t CountBound::operator()(const PlayState& s) const {
    int32_t h = 0;
    if (!fewestDips_.empty()) {
        uint32_t m = 0;
        for (size_t i = 0; i < asks_.size(); ++i)
            if (ok(i, s)) m |= 1u << i;
        h = fewestDips_[m];
        if (h == kNever) return kNever;
    }
    if (stageNeed_ > s.voetlenl) h += stageNeed_ - s.voetlenl;
    return h;
}

// ---- the search

namespace {

// A state as the search keeps it: every part of a play state that an action or the
// acceptance test reads, bit-packed. Left out are the level's constants and the regions
// outside the starting ball (a dip may paint one, but nothing reads it). The worn flags are
// the tools on the stack. `extra` is what a search adds to the state: the move count where
// it is part of the state, or whether five tools were worn at once.
struct Key {
    uint64_t a = 0, b = 0;
    uint32_t extra = 0;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    size_t operator()(const Key& k) const {
        uint64_t h = k.a * 0x9E3779B97F4A7C15ull ^ (k.b + 0x632BE59BD9B4E019ull + (k.a << 6));
        h ^= (h >> 31) ^ (uint64_t{k.extra} * 0xD6E8FEB86659FD93ull);
        return static_cast<size_t>(h * 0xBF58476D1CE4E5B9ull);
    }
};

constexpr std::array<int32_t GrowthState::*, 12> kGrowth = {
    &GrowthState::graslen,          &GrowthState::graslen2,         &GrowthState::graslenb,
    &GrowthState::graslenb2,        &GrowthState::bloemenwit1len,   &GrowthState::bloemenwit2len,
    &GrowthState::bloemenwit3len,   &GrowthState::bloemenwit4len,   &GrowthState::bloemenblauw1len,
    &GrowthState::bloemenblauw2len, &GrowthState::bloemenblauw3len, &GrowthState::bloemenblauw4len};
constexpr std::array<Part, 4> kGrassParts = {Part::gras, Part::gras2, Part::grasb, Part::grasb2};

// Bit packing of a key: fields never straddle the two words, and a value too wide for its
// field stops the search rather than merge two states.
struct Packer {
    Key& k;
    int shift = 0;
    void put(int64_t value, int bits) {
        if (value < 0 || value >= (int64_t{1} << bits))
            throw std::logic_error("level search: the value " + std::to_string(value) +
                                   " does not fit its key field");
        const auto v = static_cast<uint64_t>(value);
        if (shift < 64 && shift + bits > 64) shift = 64;
        if (shift + bits > 128) throw std::logic_error("level search: the key is full");
        if (shift < 64)
            k.a |= v << shift;
        else
            k.b |= v << (shift - 64);
        shift += bits;
    }
};
struct Unpacker {
    const Key& k;
    int shift = 0;
    int32_t get(int bits) {
        if (shift < 64 && shift + bits > 64) shift = 64;
        const uint64_t mask = (uint64_t{1} << bits) - 1;
        const uint64_t v = shift < 64 ? (k.a >> shift) & mask : (k.b >> (shift - 64)) & mask;
        shift += bits;
        return static_cast<int32_t>(v);
    }
};

struct Context {
    int32_t lvl;
    PlayState start;
    std::vector<int32_t> codes;      // offered action codes
    std::vector<int32_t> wornCodes;  // offered worn tools; index + 1 is their stack digit
    std::vector<Part> parts;         // regions whose frames the key keeps
    bool garden;                     // the growth counters and grass frames matter
    bool emptying;                   // a clearing pot can empty the move count
    CountBound bound;

    explicit Context(int32_t level)
        : lvl(level),
          start(actions::startState(level)),
          wornCodes(offeredWornTools(level)),
          bound(level) {
        const LevelRecord& r = levelRecord(level);
        for (int32_t c = action::kFirstDip; c <= action::kLastDip; ++c)
            if (actions::offered(start, c)) codes.push_back(c);
        for (int32_t e : r.elements)
            if (isToolElement(e)) codes.push_back(toolAction(e));
        if (actions::offered(start, action::kTakeOff)) codes.push_back(action::kTakeOff);
        parts = r.start;
        garden = std::find(codes.begin(), codes.end(), action::kGieter) != codes.end();
        emptying =
            std::find(r.elements.begin(), r.elements.end(), element::kClearing) != r.elements.end();
    }

    Key key(const PlayState& s) const {
        Key k;
        Packer p{k};
        for (Part part : parts) p.put(s.bal.frame(part), 5);
        for (const int32_t* slot : actions::toolSlots(s)) p.put(digit(*slot), 3);
        p.put(s.bal.childFrame(PartChild::voetl_voet), 4);
        p.put(s.voetlenl, 2);
        p.put(s.is_doneverfplus ? 1 : 0, 1);
        if (garden) {
            for (const int32_t GrowthState::*c : kGrowth) p.put(s.*c, 3);
            for (Part g : kGrassParts) p.put(s.bal.frame(g), 4);
        }
        return k;
    }

    // The play state a key stands for (all that the rules and the test read of it).
    PlayState state(const Key& k) const {
        PlayState s = start;
        Unpacker u{k};
        for (Part part : parts) s.bal.setFrame(part, u.get(5));
        for (int32_t* slot : actions::toolSlots(s)) {
            const int32_t d = u.get(3);
            *slot = d ? wornCodes[static_cast<size_t>(d - 1)] : 0;
            if (d) s.*actions::wornFlag(*slot) = true;
        }
        const int32_t foot = u.get(4);
        s.bal.setChildFrame(PartChild::voetl_voet, foot);
        s.bal.setChildFrame(PartChild::voetr_voet, foot);
        s.voetlenl = u.get(2);
        s.is_doneverfplus = u.get(1) != 0;
        if (garden) {
            for (int32_t GrowthState::*c : kGrowth) s.*c = u.get(3);
            for (Part g : kGrassParts) s.bal.setFrame(g, u.get(4));
        }
        return s;
    }

    int64_t digit(int32_t code) const {
        if (code == 0) return 0;
        for (size_t i = 0; i < wornCodes.size(); ++i)
            if (wornCodes[i] == code) return static_cast<int64_t>(i + 1);
        throw std::logic_error("level search: a worn tool the level does not offer");
    }
};

bool step(PlayState& s, int32_t code) {
    // Re-presses, refusals and take-offs with nothing worn change nothing; a ball break sets
    // the level up again with an empty count, which no shorter solve passes through.
    return actions::act(s, code) == Outcome::Done;
}

int32_t wornNow(const PlayState& s) {
    int32_t n = 0;
    for (const int32_t* slot : actions::toolSlots(s)) n += *slot != 0;
    return n;
}

struct Node {
    Key key;
    uint32_t parent;
    int32_t code;
    int32_t counted;
    uint32_t actions;
};

Solution trace(const std::vector<Node>& nodes, uint32_t goal) {
    Solution sol;
    for (uint32_t i = goal; i != 0; i = nodes[i].parent) sol.codes.push_back(nodes[i].code);
    std::reverse(sol.codes.begin(), sol.codes.end());
    sol.counted = nodes[goal].counted;
    return sol;
}

uint64_t order(int64_t counted, int64_t actions) {
    return static_cast<uint64_t>(counted) << 32 | static_cast<uint64_t>(actions);
}

// A* on (counted moves, actions), for a level whose count is never emptied.
SearchResult bestFirst(const Context& c, bool fillStack) {
    SearchResult res;
    std::vector<Node> nodes;
    std::unordered_map<Key, uint32_t, KeyHash> best;  // key -> its cheapest node so far
    // (cost and bound, bound, node): among equals, the state nearer a solve first.
    using Item = std::tuple<uint64_t, int32_t, uint32_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    auto add = [&](const PlayState& s, bool full, uint32_t parent, int32_t code, uint32_t actions) {
        const int32_t h = c.bound(s);
        if (h >= CountBound::kNever) return;
        Key k = c.key(s);
        k.extra = full ? 1 : 0;
        const auto idx = static_cast<uint32_t>(nodes.size());
        auto [it, fresh] = best.try_emplace(k, idx);
        if (!fresh) {
            const Node& old = nodes[it->second];
            if (order(old.counted, old.actions) <= order(s.counted, actions)) return;
            it->second = idx;  // a cheaper way in: the state is searched again from here
        }
        nodes.push_back({k, parent, code, s.counted, actions});
        open.push({order(s.counted + h, actions), h, idx});
    };
    add(c.start, false, UINT32_MAX, 0, 0);
    while (!open.empty()) {
        const uint32_t idx = std::get<2>(open.top());
        open.pop();
        const Node n = nodes[idx];
        if (best.find(n.key)->second != idx) continue;  // a cheaper way in came later
        PlayState here = c.state(n.key);
        here.counted = n.counted;
        const bool full = n.key.extra != 0;
        if (idx != 0 && actions::accepted(here)) {
            // A solved ball ends the attempt: nothing is played after it. As the bound never
            // overestimates, the first solved state taken from the queue is the best one.
            if (!fillStack || full) {
                res.best = trace(nodes, idx);
                break;
            }
            continue;
        }
        for (int32_t code : c.codes) {
            PlayState s = here;
            if (!step(s, code)) continue;
            add(s, full || (fillStack && wornNow(s) == 5), idx, code, n.actions + 1);
        }
    }
    res.states = best.size();
    return res;
}

// Breadth-first by actions over (state, move count), for the solves with exactly `counted`
// counted moves. Every count above it is held as one: such a state must empty its count
// before it can solve with `counted`, and after that its count does not matter.
struct CountedSearch {
    std::optional<Solution> best;
    uint64_t states = 0;
    bool overCount = false;  // some state went above the count
};
CountedSearch withCount(const Context& c, int32_t counted) {
    CountedSearch res;
    std::vector<Node> nodes;
    std::unordered_map<Key, uint32_t, KeyHash> seen;
    auto held = [&](int32_t k) {
        if (k > counted) res.overCount = true;
        return static_cast<uint32_t>(std::min(k, counted + 1));
    };
    Key k0 = c.key(c.start);
    k0.extra = held(0);
    nodes.push_back({k0, UINT32_MAX, 0, 0, 0});
    seen.emplace(k0, 0);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node n = nodes[i];
        PlayState here = c.state(n.key);
        here.counted = static_cast<int32_t>(n.key.extra);
        if (i != 0 && actions::accepted(here)) {
            // Breadth-first: the first solve with the count has the fewest actions.
            if (here.counted == counted) {
                res.best = trace(nodes, static_cast<uint32_t>(i));
                break;
            }
            continue;
        }
        for (int32_t code : c.codes) {
            PlayState s = here;
            if (!step(s, code)) continue;
            Key k = c.key(s);
            k.extra = held(s.counted);
            if (!seen.try_emplace(k, static_cast<uint32_t>(nodes.size())).second) continue;
            nodes.push_back(
                {k, static_cast<uint32_t>(i), code, static_cast<int32_t>(k.extra), n.actions + 1});
        }
    }
    res.states = seen.size();
    return res;
}

// The fewest counted moves where a clearing dip can empty the count. The count of a solve is
// the number of counted moves since the count was last emptied (or since the start), so it is
// the breadth-first distance, in counted moves, to a solved state from the start and from every
// state just after an emptying dip at once. Those are found by searching every reachable state
// first; the fewest actions with that count follow from withCount.
SearchResult fewestWithEmptying(const Context& c) {
    SearchResult res;
    std::unordered_map<Key, int32_t, KeyHash> dist;  // -1: reached, distance not yet known
    std::vector<Key> todo = {c.key(c.start)};
    std::vector<Key> zero = todo;
    dist.emplace(todo[0], -1);
    while (!todo.empty()) {
        PlayState here = c.state(todo.back());
        todo.pop_back();
        if (actions::accepted(here)) continue;
        for (int32_t code : c.codes) {
            PlayState s = here;
            s.counted = 1;
            if (!step(s, code)) continue;
            const Key k = c.key(s);
            if (dist.emplace(k, -1).second) todo.push_back(k);
            if (s.counted == 0) zero.push_back(k);  // the dip emptied the count
        }
    }
    res.states = dist.size();
    // Breadth-first in layers of counted moves, each closed under the free actions.
    std::vector<Key> layer;
    for (const Key& k : zero)
        if (dist[k] < 0) dist[k] = 0, layer.push_back(k);
    for (int32_t d = 0; !layer.empty(); ++d) {
        std::vector<Key> next;
        for (size_t i = 0; i < layer.size(); ++i) {
            PlayState here = c.state(layer[i]);
            if (actions::accepted(here)) {
                const CountedSearch w = withCount(c, d);
                res.states += w.states;
                res.best = w.best;
                return res;
            }
            for (int32_t code : c.codes) {
                PlayState s = here;
                s.counted = 0;
                if (!step(s, code)) continue;
                int32_t& e = dist[c.key(s)];
                if (e >= 0) continue;
                if (s.counted == 0) {
                    e = d;
                    layer.push_back(c.key(s));
                } else {
                    e = d + 1;
                    next.push_back(c.key(s));
                }
            }
        }
        layer.swap(next);
    }
    return res;  // no reachable state is solved
}

}  // namespace

SearchResult solve(int32_t lvl) {
    const Context c(lvl);
    return c.emptying ? fewestWithEmptying(c) : bestFirst(c, false);
}

SearchResult solveWithCount(int32_t lvl, int32_t counted) {
    const Context c(lvl);
    const CountedSearch s = withCount(c, counted);
    return {s.best, s.states};
}

SearchResult solveFillingTheStack(int32_t lvl) {
    const Context c(lvl);
    if (c.emptying)
        throw std::logic_error("level search: no full-stack search where the count can empty");
    return bestFirst(c, true);
}

Replay replay(int32_t lvl, const std::vector<int32_t>& row) {
    Replay r;
    PlayState s = actions::startState(lvl);
    if (row.empty()) {
        r.fault = "empty row";
        return r;
    }
    for (size_t i = 0; i < row.size(); ++i) {
        r.at = i;
        switch (actions::act(s, row[i])) {
            case Outcome::Done: break;
            case Outcome::NotOffered: r.fault = "an action the level has no button for"; return r;
            case Outcome::AlreadyWorn: r.fault = "puts on a tool already worn"; return r;
            case Outcome::Refused: r.fault = "a put-on that a worn tool refuses"; return r;
            case Outcome::NothingWorn: r.fault = "a take-off with nothing worn"; return r;
            case Outcome::BallBreak: r.fault = "the flame breaks the ball"; return r;
        }
        r.maxWorn = std::max(r.maxWorn, wornNow(s));
        const bool pass = actions::accepted(s);
        if (pass && i + 1 < row.size()) {
            r.fault = "solved before its last code";
            return r;
        }
        if (!pass && i + 1 == row.size()) {
            r.fault = "not solved at its last code";
            return r;
        }
    }
    r.ok = true;
    r.counted = s.counted;
    return r;
}

}  // namespace vx::solver
