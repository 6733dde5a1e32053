#pragma once
// The logical effect of every action of a level, in one place: what a press does to the worn
// tools, the tool stack, the feet stage, the ball's frames, the garden and the move count.
// The level loop adds only timing, sound and display; the level solver runs the same code.
//
// How to use it
//   From the level loop (on Main, which derives every family used here):
//     isCountedMove(code) (elements.h)    push `code` on level_action at t 0 when true
//     actions::putOn(main, code)          t 0 of codes 20-27, 29, 31-35, 37-44:
//                                         PutOn::Worn         worn flag set, code on the stack
//                                         PutOn::AlreadyWorn  nothing changed (a re-press)
//                                         PutOn::Refused      nothing changed (impossible move)
//     actions::takeOff(main)              t 0 of code 99: returns the code that came off (0:
//                                         nothing worn, nothing changed); the feet and the ghost
//                                         feet also take the feet stage back to 1 and their
//                                         `voet` children back to frame 1
//     actions::hammerBlow(main)           t 12 of code 30: feet stage up by one (at most 3)
//                                         while feet or ghost feet are worn; true when feet are
//                                         worn (show `voetl`/`voetr` at frame voetlenl then)
//     actions::add_tool / last_tool / remove_tool   the five-slot tool stack itself
//   The dip, the flame thrower, watering and the acceptance test are the ball rules of
//   rules/rules.h; on a plain state they are here too (dip, flame, water, accepted), and
//   `act` runs any action code whole, the way the solver and the tests do:
//     PlayState s = actions::startState(lvl);     // the state the level set-up leaves
//     actions::act(s, 3);  actions::act(s, 23);  ...  actions::accepted(s)
//
// Action codes: 1-5 dip in pot slot K, 20-44 tool button N = code - 19, 99 take off the most
// recently worn tool. Counted moves: 1-5, 28 (flame thrower), 30 (hammer), 36 (watering can).

#include <array>
#include <cstdint>
#include <vector>

#include "catalogue/ball.h"
#include "catalogue/buttons.h"
#include "catalogue/elements.h"
#include "catalogue/level_state.h"

namespace vx::actions {

// The two feet's tool button numbers (the tools themselves are `Tool`, elements.h).
inline constexpr int kvoetl = button(Tool::voetl);
inline constexpr int kvoetghost = button(Tool::voetghost);

// A tool that the ball wears (20-44 but the three effect tools).
constexpr bool isWornToolCode(int32_t code) { return isToolAction(code) && !isCountedMove(code); }

// The worn flag of a worn tool's action code (nullptr for any other code).
bool WornFlags::*wornFlag(int32_t code);
// True when a worn tool forbids putting this tool on.
bool refused(const WornFlags& w, int32_t code);

// The tool stack: five slots toolstack1-toolstack5, 0 = empty, last in first out.
template <class S>
auto toolSlots(S& s) {  // pointers to const slots for a const state
    return std::array{&s.toolstack1, &s.toolstack2, &s.toolstack3, &s.toolstack4, &s.toolstack5};
}
// Stores the code in the first empty slot; dropped when all five are full.
template <class S>
void add_tool(S& s, int32_t code) {
    for (int32_t* slot : toolSlots(s))
        if (*slot == 0) {
            *slot = code;
            return;
        }
}
// The code in the highest slot that holds one, or 0.
template <class S>
int32_t last_tool(const S& s) {
    auto slots = toolSlots(s);
    for (int i = 4; i >= 0; --i)
        if (*slots[static_cast<size_t>(i)] != 0) return *slots[static_cast<size_t>(i)];
    return 0;
}
// Clears the highest slot holding the code; nothing when none does.
template <class S>
void remove_tool(S& s, int32_t code) {
    auto slots = toolSlots(s);
    for (int i = 4; i >= 0; --i)
        if (*slots[static_cast<size_t>(i)] == code) {
            *slots[static_cast<size_t>(i)] = 0;
            return;
        }
}
template <class S>
void clearToolStack(S& s) {
    for (int32_t* slot : toolSlots(s)) *slot = 0;
}

enum class PutOn : uint8_t { Worn, AlreadyWorn, Refused, NotATool };

template <class S>
PutOn putOn(S& s, int32_t code) {
    bool WornFlags::*flag = wornFlag(code);
    if (!flag) return PutOn::NotATool;
    WornFlags& w = s;
    if (w.*flag) return PutOn::AlreadyWorn;
    if (refused(w, code)) return PutOn::Refused;
    w.*flag = true;
    add_tool(s, code);
    return PutOn::Worn;
}

template <class S>
int32_t takeOff(S& s) {
    const int32_t code = last_tool(s);
    if (code == 0) return 0;
    WornFlags& w = s;
    if (bool WornFlags::*flag = wornFlag(code)) w.*flag = false;
    if (code == action::tool(Tool::voetl) || code == action::tool(Tool::voetghost)) {
        s.voetlenl = 1;
        s.bal.setChildFrame(PartChild::voetl_voet, 1);
        s.bal.setChildFrame(PartChild::voetr_voet, 1);
    }
    remove_tool(s, code);
    return code;
}

template <class S>
bool hammerBlow(S& s) {
    if (!s.level_met_voet || !(s.used_voetl || s.used_voetghost)) return false;
    if (s.voetlenl < 3) s.voetlenl += 1;
    return true;
}

// ---- a plain play state: the logical state of one attempt, without any display

struct PlayState : WornFlags, ToolPresence, GrowthState {
    int32_t lvl = 0;
    Ball bal;                            // frames only; never bound to a clip
    std::array<int32_t, 6> verfArray{};  // pot table, slots 1-5 (0: no entry)
    int32_t toolstack1 = 0, toolstack2 = 0, toolstack3 = 0, toolstack4 = 0, toolstack5 = 0;
    bool is_doneverfplus = false;
    int32_t counted = 0;  // length of level_action
    ButtonSet buttons;    // the level's action buttons
};

// The state the level set-up of level lvl (1-100) leaves: start ball at frame 1, nothing worn,
// feet stage 1, growth counters 0, the pot table and tool-presence flags of its element list.
PlayState startState(int32_t lvl);

// The ball rules on a plain state.
void dip(PlayState& s, int32_t slot);  // may empty the count (the clearing pot)
bool flame(PlayState& s);              // true: the ball breaks (as rules::flame)
void water(PlayState& s);
bool accepted(const PlayState& s);
// The paintable regions that level lvl's acceptance record reads, each with the frame it
// asks (0: the colour-7 match, frame 8 or unpainted).
struct RegionAsk {
    Part part;
    int32_t frame;
};
std::vector<RegionAsk> recordAsks(int32_t lvl);
// The feet stage and the feet colour that the record asks (0: none).
int32_t recordStage(int32_t lvl);
int32_t recordFootColour(int32_t lvl);

enum class Outcome : uint8_t {
    Done,         // the action acted (it may still have changed nothing)
    AlreadyWorn,  // a re-press of a worn tool: nothing changed
    Refused,      // an impossible move: nothing changed
    NothingWorn,  // a take-off with an empty stack: nothing changed
    BallBreak,    // the flame found a burnt region: the state is the level's start again
    NotOffered,   // a code the level has no button for: nothing changed
};

// Whether the level's button set holds this action code.
bool offered(const PlayState& s, int32_t code);
// Runs one whole action, its counted move included.
Outcome act(PlayState& s, int32_t code);

}  // namespace vx::actions
