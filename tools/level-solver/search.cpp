// The level search over the logical state of an attempt.

#include "search.h"

#include <algorithm>
#include <queue>
#include <unordered_map>

#include "catalogue/actions.h"
#include "catalogue/levels.h"

namespace vx::solver {

namespace {

using actions::Outcome;
using actions::PlayState;

struct Key {
    uint64_t a = 0, b = 0;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    size_t operator()(const Key& k) const {
        uint64_t h = k.a * 0x9E3779B97F4A7C15ull ^ (k.b + 0x632BE59BD9B4E019ull + (k.a << 6));
        h ^= h >> 31;
        return static_cast<size_t>(h * 0xBF58476D1CE4E5B9ull);
    }
};

bool garden(int32_t lvl) {
    switch (lvl) {
        case 12:
        case 17:
        case 27:
        case 35:
        case 45:
        case 53:
        case 62:
        case 73:
        case 83:
        case 95: return true;
        default: return false;
    }
}

// What one level's search needs: the actions to try, the parts that decide anything, and a
// lower bound on the counted moves still needed.
struct Context {
    int32_t lvl;
    PlayState start;
    std::vector<int32_t> codes;      // offered action codes
    std::vector<int32_t> wornCodes;  // offered worn tools; index + 1 is their stack digit
    std::vector<Part> parts;         // regions whose frames the search keeps
    bool gardenLevel;

    // The bound: asks[i] is the i-th region the record reads; fewestDips[M] is the fewest dips
    // that finish the ball when exactly the regions of mask M may keep their present frames.
    std::vector<actions::RegionAsk> asks;
    std::vector<uint8_t> fewestDips;
    int32_t stageNeed = 0;
    int footAsk = -1;  // index of the feet colour among asks, -1 for none

    explicit Context(int32_t level)
        : lvl(level), start(actions::startState(level)), gardenLevel(garden(level)) {
        const LevelRecord& r = levelRecord(level);
        for (int32_t c : {1, 2, 3, 4, 5})
            if (actions::offered(start, c)) codes.push_back(c);
        for (int32_t e : r.elements)
            if (e >= 10 && e <= 34) {
                codes.push_back(e + 10);
                if (actions::isWornToolCode(e + 10)) wornCodes.push_back(e + 10);
            }
        if (actions::offered(start, action::kTakeOff)) codes.push_back(action::kTakeOff);
        // Only the start ball's regions can be read by the record; the frames of the others
        // decide nothing.
        for (Part p : r.start) parts.push_back(p);
        const bool plain = !gardenLevel && level != 25 && level != 54 && level != 31 &&
                           level != 61 && level != 41 && level != 71;
        if (plain) learnBound();
    }

    bool ok(size_t i, const PlayState& s) const {
        const int32_t f = static_cast<int>(i) == footAsk ? s.bal.childFrame(PartChild::voetl_voet)
                                                         : s.bal.frame(asks[i].part);
        return asks[i].frame == 0 ? (f == 1 || f == 8) : f == asks[i].frame;
    }
    bool takes(size_t i, int32_t colour) const {
        return asks[i].frame == 0 ? colour == 7 : asks[i].frame == colour + 1;
    }

    // Works the ball backwards from its last dip: a dip under some worn tools (at some feet
    // stage, free here) in some colour fixes the regions it reaches that are not fixed yet,
    // and may reach only regions that take that colour. The fewest such dips that leave only
    // regions whose present frame is right is a lower bound: it ignores the order in which
    // tools can go on and the hammer blows.
    void learnBound() {
        asks = actions::recordAsks(lvl);
        const int32_t foot = actions::recordFootColour(lvl);
        int32_t feetCode = 0;
        for (int32_t c : wornCodes)
            if (c == actions::kvoetl + 19 || c == actions::kvoetghost + 19) feetCode = c;
        if (foot > 1 && feetCode) {
            footAsk = static_cast<int>(asks.size());
            asks.push_back({Part::b1, foot});
        }
        stageNeed = actions::recordStage(lvl);
        const size_t n = asks.size();
        if (n > 20) return;
        std::vector<int32_t> colours;
        for (int32_t c : {1, 2, 3, 4, 5})
            if (actions::offered(start, c)) {
                const int32_t e = start.verfArray[static_cast<size_t>(c)];
                if (e >= 1 && e <= 7) colours.push_back(e);
            }
        // The regions each set of worn tools (and feet stage) lets a dip reach.
        std::vector<uint32_t> reach;
        const size_t tools = wornCodes.size();
        for (uint32_t set = 0; set < (1u << tools); ++set) {
            const bool feet = feetCode && [&] {
                for (size_t i = 0; i < tools; ++i)
                    if ((set >> i & 1) && wornCodes[i] == feetCode) return true;
                return false;
            }();
            for (int32_t stage = 1; stage <= (feet ? 3 : 1); ++stage) {
                PlayState s = start;
                for (size_t i = 0; i < tools; ++i)
                    if (set >> i & 1) s.*actions::wornFlag(wornCodes[i]) = true;
                s.voetlenl = stage;
                for (const actions::RegionAsk& a : asks) s.bal.setFrame(a.part, 0);
                s.bal.setChildFrame(PartChild::voetl_voet, 0);
                s.verfArray[1] = 1;
                actions::dip(s, 1);
                uint32_t m = 0;
                for (size_t i = 0; i < n; ++i) {
                    const int32_t f = static_cast<int>(i) == footAsk
                                          ? s.bal.childFrame(PartChild::voetl_voet)
                                          : s.bal.frame(asks[i].part);
                    if (f == 2) m |= 1u << i;
                }
                reach.push_back(m);
            }
        }
        std::sort(reach.begin(), reach.end());
        reach.erase(std::unique(reach.begin(), reach.end()), reach.end());
        const uint32_t full = (1u << n) - 1;
        std::vector<uint8_t> depth(size_t{1} << n, 255);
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
                        if (depth[v] == 255)
                            depth[v] = static_cast<uint8_t>(d + 1), next.push_back(v);
                    }
                }
            frontier.swap(next);
        }
        // fewestDips[M]: the best over every set U inside M.
        fewestDips = depth;
        for (size_t i = 0; i < n; ++i)
            for (uint32_t m = 0; m <= full; ++m)
                if (m >> i & 1) fewestDips[m] = std::min(fewestDips[m], fewestDips[m & ~(1u << i)]);
    }

    // A lower bound on the counted moves still needed from s (255: cannot be finished).
    int32_t bound(const PlayState& s) const {
        if (fewestDips.empty()) return 0;
        uint32_t m = 0;
        for (size_t i = 0; i < asks.size(); ++i)
            if (ok(i, s)) m |= 1u << i;
        int32_t h = fewestDips[m];
        if (stageNeed > 0) {
            const bool feet = s.used_voetl || s.used_voetghost;
            const int32_t from = feet ? s.voetlenl : 1;
            if (stageNeed > from) h += stageNeed - from;
        }
        return h;
    }

    Key key(const PlayState& s) const {
        Key k;
        Packer p{k};
        for (Part part : parts) p.put(static_cast<uint64_t>(s.bal.frame(part)) & 31u, 5);
        for (int32_t* slot : actions::toolSlots(const_cast<PlayState&>(s))) p.put(digit(*slot), 3);
        p.put(static_cast<uint64_t>(s.bal.childFrame(PartChild::voetl_voet)) & 15u, 4);
        p.put(static_cast<uint64_t>(s.voetlenl) & 3u, 2);
        p.put(s.is_doneverfplus ? 1 : 0, 1);
        if (gardenLevel) {
            for (const int32_t GrowthState::*c : kGrowth)
                p.put(static_cast<uint64_t>(s.*c) & 7u, 3);
            for (Part g : kGrassParts) p.put(static_cast<uint64_t>(s.bal.frame(g)) & 15u, 4);
        }
        return k;
    }

    // The play state a key stands for (what the rules and the test read of it).
    PlayState state(const Key& k, int32_t counted) const {
        PlayState s = start;
        Unpacker u{k};
        for (Part part : parts) s.bal.setFrame(part, static_cast<int32_t>(u.get(5)));
        for (int32_t* slot : actions::toolSlots(s)) {
            const uint64_t d = u.get(3);
            *slot = d ? wornCodes[d - 1] : 0;
            if (d) s.*actions::wornFlag(*slot) = true;
        }
        const int32_t foot = static_cast<int32_t>(u.get(4));
        s.bal.setChildFrame(PartChild::voetl_voet, foot);
        s.bal.setChildFrame(PartChild::voetr_voet, foot);
        s.voetlenl = static_cast<int32_t>(u.get(2));
        s.is_doneverfplus = u.get(1) != 0;
        if (gardenLevel) {
            for (int32_t GrowthState::*c : kGrowth) s.*c = static_cast<int32_t>(u.get(3));
            for (Part g : kGrassParts) s.bal.setFrame(g, static_cast<int32_t>(u.get(4)));
        }
        s.counted = counted;
        return s;
    }

    uint64_t digit(int32_t code) const {
        for (size_t i = 0; i < wornCodes.size(); ++i)
            if (wornCodes[i] == code) return i + 1;
        return 0;
    }

    static constexpr std::array<int32_t GrowthState::*, 12> kGrowth = {
        &GrowthState::graslen,          &GrowthState::graslen2,
        &GrowthState::graslenb,         &GrowthState::graslenb2,
        &GrowthState::bloemenwit1len,   &GrowthState::bloemenwit2len,
        &GrowthState::bloemenwit3len,   &GrowthState::bloemenwit4len,
        &GrowthState::bloemenblauw1len, &GrowthState::bloemenblauw2len,
        &GrowthState::bloemenblauw3len, &GrowthState::bloemenblauw4len};
    static constexpr std::array<Part, 4> kGrassParts = {Part::gras, Part::gras2, Part::grasb,
                                                        Part::grasb2};

    // Bit packing of a key: fields never straddle the two words.
    struct Packer {
        Key& k;
        int shift = 0;
        void put(uint64_t v, int bits) {
            if (shift < 64 && shift + bits > 64) shift = 64;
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
        uint64_t get(int bits) {
            if (shift < 64 && shift + bits > 64) shift = 64;
            const uint64_t mask = (uint64_t{1} << bits) - 1;
            const uint64_t v = shift < 64 ? (k.a >> shift) & mask : (k.b >> (shift - 64)) & mask;
            shift += bits;
            return v;
        }
    };
};

constexpr uint32_t kCountWeight = 256;  // counted moves first, then actions

struct Node {
    Key key;
    uint32_t parent;
    int32_t code;
    uint32_t cost;  // counted * kCountWeight + actions
};

bool step(PlayState& s, int32_t code) {
    const Outcome o = actions::act(s, code);
    // Re-presses, refusals, take-offs with nothing worn and ball breaks are never part of a
    // sound row.
    return o == Outcome::Done;
}

SearchResult search(int32_t lvl, int32_t exactCount, bool fillStack = false) {
    const Context c(lvl);
    const bool resets = lvl == 27 || lvl == 95;  // a clearing dip can empty the count
    const bool exact = exactCount >= 0;
    SearchResult res;
    std::vector<Node> nodes;
    std::unordered_map<Key, uint32_t, KeyHash> best;  // key -> node index
    using Item = std::pair<uint32_t, uint32_t>;       // (cost + bound, node)
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    auto keyOf = [&](const PlayState& s, bool full) {
        Key k = c.key(s);
        if (exact) k.b ^= static_cast<uint64_t>(s.counted) << 58;
        if (fillStack && (full || s.toolstack5 != 0)) k.b ^= uint64_t{1} << 57;
        return k;
    };
    auto add = [&](const PlayState& s, bool full, uint32_t parent, int32_t code, uint32_t cost) {
        const int32_t h = exact ? 0 : c.bound(s);
        if (h >= 255) return;  // this ball can no longer be finished
        const Key k = keyOf(s, full);
        auto [it, fresh] = best.try_emplace(k, static_cast<uint32_t>(nodes.size()));
        if (!fresh) {
            if (nodes[it->second].cost <= cost) return;
            if (!resets) return;  // with a consistent bound the first way in is the cheapest
            it->second = static_cast<uint32_t>(nodes.size());
        }
        nodes.push_back({k, parent, code, cost});
        open.push({cost + static_cast<uint32_t>(h) * kCountWeight,
                   static_cast<uint32_t>(nodes.size() - 1)});
    };
    add(c.start, false, UINT32_MAX, 0, 0);
    std::optional<uint32_t> goal;
    // Far above any sound row (five pops and five put-ons between two counted moves at most),
    // and below the weight of one counted move.
    const uint32_t maxActions = 200;
    while (!open.empty()) {
        const auto [f, idx] = open.top();
        open.pop();
        const Node n = nodes[idx];
        if (best[n.key] != idx) continue;  // a cheaper way in came later
        if (goal && !resets && f >= nodes[*goal].cost) break;
        PlayState here = c.state(n.key, static_cast<int32_t>(n.cost / kCountWeight));
        const bool full = fillStack && ((n.key.b >> 57) & 1);
        if (idx != 0 && actions::accepted(here)) {
            // A solved ball ends the attempt: nothing is played after it.
            const bool fits = (!exact || here.counted == exactCount) && (!fillStack || full);
            if (fits && (!goal || n.cost < nodes[*goal].cost)) goal = idx;
            if (!resets && fits) break;
            continue;
        }
        if ((n.cost % kCountWeight) >= maxActions) continue;
        for (int32_t code : c.codes) {
            PlayState s = here;
            if (!step(s, code)) continue;
            if (exact && s.counted > exactCount) continue;
            const uint32_t cost =
                static_cast<uint32_t>(s.counted) * kCountWeight + (n.cost % kCountWeight) + 1;
            add(s, full, idx, code, cost);
        }
    }
    res.states = best.size();
    if (goal) {
        Solution sol;
        for (uint32_t i = *goal; i != 0; i = nodes[i].parent) sol.codes.push_back(nodes[i].code);
        std::reverse(sol.codes.begin(), sol.codes.end());
        sol.counted = static_cast<int32_t>(nodes[*goal].cost / kCountWeight);
        res.best = sol;
    }
    return res;
}

}  // namespace

SearchResult solve(int32_t lvl) { return search(lvl, -1); }

SearchResult solveWithCount(int32_t lvl, int32_t counted) { return search(lvl, counted); }

SearchResult solveFillingTheStack(int32_t lvl) { return search(lvl, -1, true); }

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
        int32_t wornNow = 0;
        for (int32_t* slot : actions::toolSlots(s)) wornNow += *slot != 0;
        r.maxWorn = std::max(r.maxWorn, wornNow);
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
