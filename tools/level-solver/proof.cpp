// The proof search: breadth-first by counted moves over whole play states.

#include "proof.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

#include "catalogue/levels.h"
#include "rules/actions.h"

namespace vx::proof {

namespace {

using actions::PlayState;

// Every field of a play state but its move count, which is what the search counts. The
// level's constants (level number, pot table, tools offered, button set) are kept and compared
// too: nothing is left out because it seems not to matter. No padding, so two states are the
// same exactly when their bytes are.
struct Snapshot {
    std::array<int32_t, kPartCount> frame;
    std::array<int32_t, kPartChildCount> child;
    GrowthState growth;
    std::array<int32_t, 6> verfArray;
    std::array<int32_t, 5> stack;
    int32_t lvl;
    std::array<bool, kPartCount> shown;
    WornFlags worn;
    ToolPresence presence;
    ButtonSet buttons;
    bool plusArmed;

    bool operator==(const Snapshot& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};
static_assert(std::has_unique_object_representations_v<Snapshot>,
              "a snapshot must have no padding: its bytes are its identity");

struct SnapshotHash {
    size_t operator()(const Snapshot& s) const {
        const auto* p = reinterpret_cast<const unsigned char*>(&s);
        uint64_t h = 0x9E3779B97F4A7C15ull;
        size_t i = 0;
        for (; i + 8 <= sizeof s; i += 8) {
            uint64_t w;
            std::memcpy(&w, p + i, 8);
            h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 29;
        }
        for (; i < sizeof s; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
        return static_cast<size_t>(h ^ (h >> 32));
    }
};

Snapshot snapshot(const PlayState& s) {
    Snapshot n{};
    for (int i = 0; i < kPartCount; ++i) {
        const Part p = static_cast<Part>(i);
        n.frame[static_cast<size_t>(i)] = s.bal.frame(p);
        n.shown[static_cast<size_t>(i)] = s.bal.shown(p);
    }
    for (int i = 0; i < kPartChildCount; ++i)
        n.child[static_cast<size_t>(i)] = s.bal.childFrame(static_cast<PartChild>(i));
    n.growth = s;
    n.verfArray = s.verfArray;
    n.stack = {s.toolstack1, s.toolstack2, s.toolstack3, s.toolstack4, s.toolstack5};
    n.lvl = s.lvl;
    n.worn = s;
    n.presence = s;
    n.buttons = s.buttons;
    n.plusArmed = s.is_doneverfplus;
    return n;
}

PlayState playState(const Snapshot& n) {
    PlayState s;
    for (int i = 0; i < kPartCount; ++i) {
        const Part p = static_cast<Part>(i);
        s.bal.setFrame(p, n.frame[static_cast<size_t>(i)]);
        s.bal.show(p, n.shown[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < kPartChildCount; ++i)
        s.bal.setChildFrame(static_cast<PartChild>(i), n.child[static_cast<size_t>(i)]);
    static_cast<GrowthState&>(s) = n.growth;
    s.verfArray = n.verfArray;
    s.toolstack1 = n.stack[0];
    s.toolstack2 = n.stack[1];
    s.toolstack3 = n.stack[2];
    s.toolstack4 = n.stack[3];
    s.toolstack5 = n.stack[4];
    s.lvl = n.lvl;
    static_cast<WornFlags&>(s) = n.worn;
    static_cast<ToolPresence&>(s) = n.presence;
    s.buttons = n.buttons;
    s.is_doneverfplus = n.plusArmed;
    s.counted = 0;
    return s;
}

// Every action code a press can carry; the level's own button set refuses the others.
std::vector<int32_t> everyCode() {
    std::vector<int32_t> codes;
    for (int32_t c = action::kFirstDip; c <= action::kLastDip; ++c) codes.push_back(c);
    for (int32_t c = action::kFirstTool; c <= action::kLastTool; ++c) codes.push_back(c);
    codes.push_back(action::kTakeOff);
    return codes;
}

// What one action did to the move count.
enum class Cost : uint8_t { Free, One, Emptied, Strange };

// The count is set far from 0 first, so that an emptied count is told from an unchanged one.
constexpr int32_t kProbe = 1000;

Cost run(PlayState& s, int32_t code) {
    s.counted = kProbe;
    actions::act(s, code);
    if (s.counted == kProbe) return Cost::Free;
    if (s.counted == kProbe + 1) return Cost::One;
    if (s.counted == 0) return Cost::Emptied;
    return Cost::Strange;
}

// The states met so far, each held as the bytes in which its snapshot differs from the
// level's start (position and value, in order), so two states are the same exactly when their
// snapshots are; an open-addressing table finds them.
class Store {
  public:
    using Id = uint32_t;

    explicit Store(const Snapshot& start) : start_(start) { slots_.assign(1024, 0); }

    size_t size() const { return count_; }

    // The state's id, and whether it is new.
    std::pair<Id, bool> insert(const Snapshot& s) {
        encode(s);
        const uint64_t h = hashOf(scratch_.data(), scratchSize_);
        const uint64_t tag = h >> 40;
        size_t i = static_cast<size_t>(h) & (slots_.size() - 1);
        for (;; i = (i + 1) & (slots_.size() - 1)) {
            const uint64_t e = slots_[i];
            if (e == 0) break;
            if ((e >> 40) == tag && sameAt(static_cast<Id>(e & kIdMask) - 1)) {
                return {static_cast<Id>(e & kIdMask) - 1, false};
            }
        }
        const auto id = static_cast<Id>(offsets_.size());
        offsets_.push_back(arena_.size());
        arena_.insert(arena_.end(), scratch_.begin(),
                      scratch_.begin() + static_cast<std::ptrdiff_t>(scratchSize_));
        slots_[i] = tag << 40 | (uint64_t{id} + 1);
        if (++count_ * 2 > slots_.size()) grow();
        return {id, true};
    }

    bool contains(const Snapshot& s) {
        encode(s);
        const uint64_t h = hashOf(scratch_.data(), scratchSize_);
        const uint64_t tag = h >> 40;
        for (size_t i = static_cast<size_t>(h) & (slots_.size() - 1);;
             i = (i + 1) & (slots_.size() - 1)) {
            const uint64_t e = slots_[i];
            if (e == 0) return false;
            if ((e >> 40) == tag && sameAt(static_cast<Id>(e & kIdMask) - 1)) return true;
        }
    }

    Snapshot operator[](Id id) const {
        Snapshot s = start_;
        auto* bytes = reinterpret_cast<unsigned char*>(&s);
        const unsigned char* p = arena_.data() + offsets_[id];
        const size_t n = size_t{p[0]} | size_t{p[1]} << 8;
        for (size_t k = 0; k < n; ++k) {
            const size_t at = size_t{p[2 + 3 * k]} | size_t{p[3 + 3 * k]} << 8;
            bytes[at] = p[4 + 3 * k];
        }
        return s;
    }

  private:
    static constexpr uint64_t kIdMask = (uint64_t{1} << 40) - 1;
    static_assert(sizeof(Snapshot) < 65536);

    void encode(const Snapshot& s) {
        const auto* a = reinterpret_cast<const unsigned char*>(&s);
        const auto* b = reinterpret_cast<const unsigned char*>(&start_);
        size_t n = 0;
        auto put = [&](size_t i) {
            unsigned char* e = scratch_.data() + 2 + 3 * n++;
            e[0] = static_cast<unsigned char>(i & 0xFF);
            e[1] = static_cast<unsigned char>(i >> 8);
            e[2] = a[i];
        };
        size_t i = 0;
        for (; i + 8 <= sizeof s; i += 8) {
            uint64_t x, y;
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x == y) continue;
            for (size_t j = i; j < i + 8; ++j)
                if (a[j] != b[j]) put(j);
        }
        for (; i < sizeof s; ++i)
            if (a[i] != b[i]) put(i);
        scratch_[0] = static_cast<unsigned char>(n & 0xFF);
        scratch_[1] = static_cast<unsigned char>(n >> 8);
        scratchSize_ = 2 + 3 * n;
    }

    static uint64_t hashOf(const unsigned char* p, size_t size) {
        uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
        size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t w;
            std::memcpy(&w, p + i, 8);
            h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 31;
        }
        for (; i < size; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
        h ^= h >> 29;
        h *= 0x94D049BB133111EBull;
        return h ^ (h >> 32);
    }

    size_t lengthAt(Id id) const {
        const unsigned char* p = arena_.data() + offsets_[id];
        return 2 + 3 * (size_t{p[0]} | size_t{p[1]} << 8);
    }

    bool sameAt(Id id) const {
        return lengthAt(id) == scratchSize_ &&
               std::memcmp(arena_.data() + offsets_[id], scratch_.data(), scratchSize_) == 0;
    }

    void grow() {
        std::vector<uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        for (uint64_t e : old) {
            if (e == 0) continue;
            const Id id = static_cast<Id>(e & kIdMask) - 1;
            const unsigned char* p = arena_.data() + offsets_[id];
            size_t i = static_cast<size_t>(hashOf(p, lengthAt(id))) & (slots_.size() - 1);
            while (slots_[i] != 0) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = e;
        }
    }

    Snapshot start_;
    std::vector<unsigned char> arena_;
    std::vector<size_t> offsets_;
    std::vector<uint64_t> slots_;
    size_t count_ = 0;
    std::array<unsigned char, 2 + 3 * sizeof(Snapshot)> scratch_{};
    size_t scratchSize_ = 0;
};

}  // namespace

namespace {

Result fault(std::string why) {
    Result r;
    r.status = Status::Fault;
    r.fault = std::move(why);
    return r;
}

// Breadth-first by counted moves from every source at once (see below); `emptied` is set to a
// state just after an emptying action that is not a source, and the search stops there.
Result layers(const std::vector<Snapshot>& sources, const Snapshot& start, int32_t maxCount,
              uint64_t budget, const std::vector<int32_t>& codes,
              std::optional<Snapshot>& emptied) {
    Result r;
    Store seen(start);
    std::vector<uint16_t> layerOf;  // by state id: the layer that holds it so far
    std::vector<Store::Id> layer;
    for (const Snapshot& s : sources) {
        auto [id, fresh] = seen.insert(s);
        if (fresh) layer.push_back(id), layerOf.push_back(0);
    }
    const size_t sourceCount = seen.size();
    auto solved = [&](int32_t depth) {
        r.status = Status::Proven;
        r.fewest = depth;
        r.states = seen.size();
        return r;
    };
    for (int32_t depth = 0;; ++depth) {
        const auto here16 = static_cast<uint16_t>(depth);
        const auto next16 = static_cast<uint16_t>(depth + 1);
        // One pass over the layer, which grows as it goes: an action that costs nothing adds
        // its state to this layer (taking it from the next layer, where a counted move may
        // have put it first), a counted move adds its state to the next layer. A solved state
        // ends the search the moment it is reached in this layer; one reached in the next
        // layer ends it once this layer is done.
        std::vector<Store::Id> next;
        bool solvedNext = false;
        for (size_t i = 0; i < layer.size(); ++i) {
            if (layerOf[layer[i]] != here16) continue;  // it moved to an earlier layer
            const Snapshot self = seen[layer[i]];
            const PlayState here = playState(self);
            if (actions::accepted(here)) return solved(depth);
            for (int32_t code : codes) {
                if (!actions::offered(here, code)) continue;
                PlayState t = here;
                const Cost cost = run(t, code);
                if (cost == Cost::Strange)
                    return fault("an action changed the count by more than one");
                if (cost == Cost::One && depth == maxCount) continue;
                const Snapshot m = snapshot(t);
                if (m == self) continue;  // a re-press, a refusal: nothing changed
                auto [id, fresh] = seen.insert(m);
                if (fresh) layerOf.push_back(cost == Cost::One ? next16 : here16);
                switch (cost) {
                    case Cost::Free:
                        if (!fresh && layerOf[id] != next16) break;
                        layerOf[id] = here16;
                        if (actions::accepted(t)) return solved(depth);
                        layer.push_back(id);
                        break;
                    case Cost::One:
                        if (!fresh) break;
                        if (actions::accepted(t)) solvedNext = true;
                        next.push_back(id);
                        break;
                    case Cost::Emptied:
                        if (fresh || id >= sourceCount) {
                            emptied = m;
                            return r;
                        }
                        break;
                    case Cost::Strange: break;
                }
            }
            if (seen.size() > budget) {
                r.states = seen.size();
                return r;  // over budget
            }
        }
        if (solvedNext) return solved(depth + 1);
        if (depth == maxCount) {
            r.status = Status::NoneWithin;
            r.states = seen.size();
            return r;
        }
        if (next.empty()) {
            r.status = Status::Unsolvable;
            r.states = seen.size();
            return r;
        }
        layer.swap(next);
    }
}

}  // namespace

// Why the layers give the fewest counted moves. The count of a solved attempt is the number of
// counted moves since the count was last emptied (or since the search's first state). So it is
// the length, in counted moves, of a road to a solved state from a state where the count is 0:
// the first state, or a state just after an action that emptied the count; and the fewest is
// the breadth-first distance from all of those at once. A solved ball ends the attempt, so
// nothing is played from a solved state.
//
// In play only a dip in the clearing pot empties the count, and a ball break, which sets the
// level up again. A level with a clearing pot is searched whole first, to find every state
// where the count is 0. In any other level an emptied count must be the start again: the
// search then begins anew with the start among its first states, and any other emptied count
// is a fault.
Result fewestCountedMoves(const PlayState& from, uint64_t stateBudget, int32_t maxCount) {
    const LevelRecord* rec = findLevelRecord(from.lvl);
    if (!rec) return fault("no such level");
    const std::vector<int32_t> codes = everyCode();
    const Snapshot start = snapshot(actions::startState(from.lvl));
    const Snapshot first = snapshot(from);
    if (!(snapshot(playState(first)) == first))
        return fault("a play state does not survive its snapshot");
    const bool clearingPot = std::find(rec->elements.begin(), rec->elements.end(),
                                       element::kClearing) != rec->elements.end();

    std::vector<Snapshot> sources = {first};
    if (clearingPot) {
        Store reach(start);
        Store zero(start);
        zero.insert(first);
        std::vector<Store::Id> todo = {reach.insert(first).first};
        while (!todo.empty()) {
            const PlayState here = playState(reach[todo.back()]);
            todo.pop_back();
            if (actions::accepted(here)) continue;
            for (int32_t code : codes) {
                if (!actions::offered(here, code)) continue;
                PlayState t = here;
                const Cost c = run(t, code);
                if (c == Cost::Strange)
                    return fault("an action changed the count by more than one");
                const Snapshot m = snapshot(t);
                if (c == Cost::Emptied && zero.insert(m).second) sources.push_back(m);
                auto [id, fresh] = reach.insert(m);
                if (fresh) todo.push_back(id);
            }
            if (reach.size() > stateBudget) {
                Result r;
                r.states = reach.size();
                return r;  // over budget
            }
        }
    }
    for (;;) {
        std::optional<Snapshot> emptied;
        Result r = layers(sources, start, maxCount, stateBudget, codes, emptied);
        if (!emptied) return r;
        const bool known = std::find(sources.begin(), sources.end(), *emptied) != sources.end();
        if (clearingPot || known || !(*emptied == start))
            return fault("the count was emptied away from the start");
        sources.push_back(start);
    }
}

Result fewestCountedMoves(int32_t lvl, uint64_t stateBudget) {
    if (!findLevelRecord(lvl)) return fault("no such level");
    return fewestCountedMoves(actions::startState(lvl), stateBudget, INT32_MAX);
}

}  // namespace vx::proof
