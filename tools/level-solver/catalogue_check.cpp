// Checks of the level catalogue against the bounds its content keeps, and the JSON export.

#include "catalogue_check.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <set>

#include "catalogue/levels.h"
#include "catalogue/solutions.h"
#include "catalogue/tools.h"
#include "proof.h"
#include "rules/acceptance.h"
#include "rules/actions.h"
#include "search.h"

namespace vx::solver {

namespace {

// Codes 1 to 8 and 101 to 105 are pots; 8 is a pot but not a colour, as the colour count in
// checkElements stops at 7.
bool isPot(int32_t e) { return (e >= 1 && e <= 8) || (e >= 101 && e <= 105); }
// Codes 9 and 35 to 100 fall in neither range, so checkElements reports them as unknown.
bool isTool(int32_t e) { return e >= 10 && e <= 34; }
// These codes also lie in the tool range, so an effect tool counts towards the five tools as well
// as towards the single effect.
bool isEffect(int32_t e) { return e == 18 || e == 20 || e == 26; }
// The element rules and the check for growth parts on the target both branch on this list, so a
// level that becomes a garden has to be entered here.
bool garden(int32_t lvl) {
    for (int32_t g : {12, 17, 27, 35, 45, 53, 62, 73, 83, 95})
        if (g == lvl) return true;
    return false;
}

// One pass tallies the codes and fills `seen`; the rules after it work from those tallies and that
// set. A broken rule only adds a fault and the checks go on, so one run can report several
// problems of the same list.
void checkElements(LevelCheck& c, const LevelRecord& r) {
    auto fault = [&](const std::string& s) { c.faults.push_back("elements: " + s); };
    const auto& e = r.elements;
    if (e.size() < 2 || e.size() > 10) fault("2 to 10 entries");
    if (e.empty() || !isPot(e[0])) fault("the first entry is not a pot");
    int pots = 0, tools = 0, effects = 0, colours = 0;
    bool toolSeen = false;
    std::set<int32_t> seen;
    for (int32_t x : e) {
        if (!isPot(x) && !isTool(x)) fault("unknown code " + std::to_string(x));
        // The insert fails for a code already in the set. The repeated code still goes through the
        // tallies below, so it can also push a count over its limit.
        if (!seen.insert(x).second) fault("code " + std::to_string(x) + " twice");
        if (isPot(x)) {
            // The flag makes the order pots first, then tools: in 1, 2, 10, 3 the 3 is a fault
            // because 10 has already set it.
            ++pots;
            if (toolSeen) fault("a pot after a tool");
        }
        if (isTool(x)) ++tools, toolSeen = true;
        if (isEffect(x)) ++effects;
        if (x >= 1 && x <= 7) ++colours;
    }
    if (pots > 5) fault("more than five pots");
    if (tools > 5) fault("more than five tools");
    if (effects > 1) fault("more than one effect tool");
    // The tools that belong together, and no two tools that share a worn part or a platform.
    auto has = [&](int32_t code) { return seen.count(code) != 0; };
    // Comparing the two flags with != faults exactly when one hand is offered alone; offering both
    // or neither passes.
    if (has(22) != has(23)) fault("one single hand without the other");
    if (has(32) != has(33)) fault("one b hand without the other");
    // Each of codes 30 to 34 needs 27 in the list; a level with 30 and 31 but no 27 gets two
    // faults, one for each.
    for (int32_t b : {30, 31, 32, 33, 34})
        if (has(b) && !has(27)) fault("a b tool without the beanie");
    if ((has(31) || has(34)) && !has(30)) fault("ghost bottom b or ghost b without ghost top b");
    if (has(25) && !has(24)) fault("the ghost feet without the ghost");
    if (has(29) && !has(28)) fault("the ghost bottom without the ghost top");
    // Either 19 or 25 satisfies the hammer's need for feet.
    if (has(20) && !has(19) && !has(25)) fault("the hammer without feet");
    if (has(18) && c.lvl != 25 && c.lvl != 54) fault("the flame thrower outside levels 25 and 54");
    if (has(21) && c.lvl != 14) fault("both hands outside level 14");
    for (int32_t x : e)
        for (int32_t y : e) {
            // Taking only x < y skips a tool paired with itself and the mirrored pair, so two
            // clashing tools are reported once, lower code first, whatever their order in the
            // list.
            if (x >= y || !isTool(x) || !isTool(y)) continue;
            const ToolRow& tx = *toolByElement(x);
            const ToolRow& ty = *toolByElement(y);
            // Two tools that both have no platform do not clash on it; None has to be excluded, or
            // equality alone would call it shared.
            bool shared = tx.platform != ToolPlatform::None && tx.platform == ty.platform;
            for (Part p : tx.wornParts)
                for (Part q : ty.wornParts) shared = shared || p == q;
            if (shared)
                fault("tools " + std::to_string(x) + " and " + std::to_string(y) +
                      " share a worn part or a platform");
        }
    // The two kinds of level exclude each other's content: a garden has no code from 1 to 7 and
    // must end with 26, while a colour level may not hold 26 at all.
    if (garden(c.lvl)) {
        if (colours != 0 || e[0] != 101 || e.back() != 26)
            fault("a garden offers the seed pot first and the watering can last");
    } else {
        // Pot 8 is not among these colours but does count towards the limit of five pots, so a
        // level with five colours has no room for it.
        if (colours < 3 || colours > 5) fault("three to five colour pots");
        if (std::find(e.begin(), e.end(), 26) != e.end())
            fault("the watering can outside a garden");
    }
}

// The set of starting parts is built first because the target and the record are both checked
// against it. The target is then compared with the acceptance record in both look and worn tools,
// so that the picture a player copies matches what the game accepts.
void checkBalls(LevelCheck& c, const LevelRecord& r) {
    auto fault = [&](const std::string& s) { c.faults.push_back("balls: " + s); };
    if (!r.startHas(Part::b1)) fault("the starting ball lacks b1");
    if (r.start.size() > 15) fault("more than 15 start parts");
    std::set<Part> start;
    for (Part p : r.start) {
        if (groupOf(p) != PartGroup::Paintable)
            fault(std::string(partName(p)) + " on the starting ball is no region");
        if (!start.insert(p).second)
            fault(std::string(partName(p)) + " twice on the starting ball");
    }
    const TargetPart* b1 = r.targetEntry(Part::b1);
    if (!b1 || b1->frame == kNoFrame) fault("the target lacks b1 with a frame");
    for (const TargetPart& t : r.target) {
        const PartGroup g = groupOf(t.part);
        const std::string name(partName(t.part));
        if (g == PartGroup::Paintable) {
            // An action sequence is judged on regions the ball starts with, so a painted region
            // that only the target has is a fault.
            if (!start.count(t.part)) fault(name + " on the target but not on the starting ball");
            if (t.frame == kNoFrame) fault(name + " on the target without a frame");
        }
        if (g == PartGroup::Growth && !garden(c.lvl))
            fault(name + " on the target of a colour level");
        // Feet, hands and the ghost are the only worn parts a target may show; another worn part
        // is a fault even if the record asks for its tool.
        if (g == PartGroup::Worn && t.part != Part::voetl && t.part != Part::voetr &&
            t.part != Part::handl && t.part != Part::handr && t.part != Part::ghost)
            fault(name + " worn on the target");
        if (g == PartGroup::Display) fault(name + " on the target");
    }
    for (const actions::RegionAsk& a : actions::recordAsks(c.lvl))
        if (!start.count(a.part))
            fault(std::string(partName(a.part)) +
                  " is read by the record but not on the starting ball");
    // The target shows what the record asks wherever both name a region, wears exactly the
    // tools the record asks worn, and gives the feet the stage and colour the record asks.
    for (const actions::RegionAsk& a : actions::recordAsks(c.lvl)) {
        const TargetPart* t = r.targetEntry(a.part);
        // A region the record reads but the target does not name is let through here; only regions
        // named by both are compared.
        if (!t) continue;
        // A record frame of 0 corresponds to frame 8 on the target, so a target showing 8 passes
        // where the record asks 0; other frames must be equal as they stand.
        const int32_t asked = a.frame == 0 ? 8 : a.frame;
        if (t->frame != asked)
            fault(std::string(partName(a.part)) + " shows " + std::to_string(t->frame) +
                  " on the target but the record asks " + std::to_string(asked));
    }
    // Looks for a toolOn condition on this tool in the level's acceptance record. The subject is
    // held as a plain number there, hence the cast before comparing.
    auto wornOn = [&](rules::Tool t) {
        for (const rules::Condition& k : rules::acceptanceRecord(c.lvl))
            if (k.kind == rules::CondKind::toolOn && k.subject == static_cast<uint8_t>(t))
                return true;
        return false;
    };
    // Both feet map to the one tool voetl, so a target has to show both feet or neither; the hands
    // have a tool each and are checked separately.
    const struct {
        Part part;
        rules::Tool tool;
    } worn[] = {{Part::voetl, rules::Tool::voetl},
                {Part::voetr, rules::Tool::voetl},
                {Part::ghost, rules::Tool::ghost},
                {Part::handl, rules::Tool::handl},
                {Part::handr, rules::Tool::handr}};
    // The inequality catches both directions: a part shown but not asked, and a part asked but not
    // shown.
    for (const auto& w : worn)
        if ((r.targetEntry(w.part) != nullptr) != wornOn(w.tool))
            fault(std::string(partName(w.part)) +
                  ": the target wears what the record does not ask, or the other way");
    const int32_t stage = actions::recordStage(c.lvl);
    const TargetPart* foot = r.targetEntry(Part::voetl);
    // Stage 0 demands a left foot without a frame, or no left foot; another stage demands that
    // very frame. With stage 2 and frame 3 the first test passes and the second faults. A missing
    // foot with a nonzero stage already fails the first test, so the short circuit keeps
    // `foot->frame` from being read through null.
    if ((stage != 0) != (foot && foot->frame != kNoFrame) || (stage && foot->frame != stage))
        fault("the target's feet stage differs from the record's");
    const int32_t footColour = actions::recordFootColour(c.lvl);
    // A level whose target names no foot colour is not compared, even if the record asks for one.
    if (r.footColour != kNoFrame && r.footColour != footColour)
        fault("the target's feet colour differs from the record's");
    if (r.label != 1 && r.label != 2) fault("label is not 1 or 2");
    // This runs the game's own acceptance on the untouched start state, so every level has to need
    // at least one action.
    if (actions::accepted(actions::startState(c.lvl))) fault("the starting ball is already solved");
}

// Replays the stored solution and holds its counted moves to the par. `c.par` must be filled in
// beforehand, which checkContent does. The table starts at 0, so level 25 is read from index 24.
void checkRow(LevelCheck& c) {
    const SolutionRow& row = solutions[static_cast<size_t>(c.lvl - 1)];
    if (row.empty() || row.size() > 35) c.faults.push_back("row: 1 to 35 codes");
    const Replay rp = replay(c.lvl, row);
    if (!rp.ok) {
        // `rp.at` is an index from 0, so the message adds 1 to give the position as a person
        // counts it: index 0 is code 1.
        c.faults.push_back("row: code " + std::to_string(rp.at + 1) + " (" +
                           std::to_string(row[rp.at]) + "): " + std::string(rp.fault));
        // Leaves `rowCounted` at -1, since a row that broke off has no count worth comparing.
        return;
    }
    c.rowCounted = rp.counted;
    if (rp.maxWorn > 5) c.faults.push_back("row: more than five tools worn");
    // The row must meet the par exactly, also where the design fixes the par above the fewest
    // moves; there the stored row is longer in counted moves than the best solve.
    if (rp.counted != c.par)
        c.faults.push_back("row: " + std::to_string(rp.counted) + " counted moves against par " +
                           std::to_string(c.par));
}

}  // namespace

// Being listed relaxes the comparison in checkPar from equal to at most; the stored row is still
// held to the par.
bool parFixedByDesign(int32_t lvl) {
    for (int32_t l : {1, 4, 12, 25, 27, 44, 46, 54, 81, 84, 87, 89, 90, 97, 100})
        if (l == lvl) return true;
    return false;
}

void checkContent(LevelCheck& c) {
    const LevelRecord& r = levelRecord(c.lvl);
    // Copied before the checks because checkRow, and later checkPar, compare against it.
    c.par = r.par;
    if (r.par < 1 || r.par > 17) c.faults.push_back("par out of 1 to 17");
    checkElements(c, r);
    checkBalls(c, r);
    checkRow(c);
}

// Call checkContent first, as the par compared here comes from `c.par`. The clock covers only the
// search itself.
void checkPar(LevelCheck& c) {
    const auto t0 = std::chrono::steady_clock::now();
    const SearchResult res = solve(c.lvl);
    c.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    c.states = res.states;
    // `fewest` keeps its -1 on this path, which checkProof reads as no solve found.
    if (!res.best) {
        c.faults.push_back("par: the level cannot be solved");
        return;
    }
    c.fewest = res.best->counted;
    if (parFixedByDesign(c.lvl)) {
        // With a fixed par of 6, a fewest of 4 passes and a fewest of 7 is a fault; for the other
        // levels 4 against 6 is a fault too.
        if (c.fewest > c.par) c.faults.push_back("par: no solve within the par");
    } else if (c.fewest != c.par) {
        c.faults.push_back("par " + std::to_string(c.par) + " but the fewest counted moves are " +
                           std::to_string(c.fewest));
    }
}

void checkProof(LevelCheck& c, uint64_t stateBudget) {
    const auto t0 = std::chrono::steady_clock::now();
    const proof::Result p = proof::fewestCountedMoves(c.lvl, stateBudget);
    c.proofSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    c.proofStates = p.states;
    switch (p.status) {
        case proof::Status::Proven:
            c.proven = p.fewest;
            // If the level search found no solve, `fewest` is -1 and differs from the proven
            // count, so that disagreement is reported as well.
            if (p.fewest != c.fewest)
                c.faults.push_back("proof: the plain search finds " + std::to_string(p.fewest) +
                                   " counted moves, the level search " + std::to_string(c.fewest));
            break;
        case proof::Status::Unsolvable:
            // When both searches find no solve they agree, and checkPar has already recorded the
            // level as unsolvable.
            if (c.fewest >= 0) c.faults.push_back("proof: the plain search finds no solve");
            break;
        case proof::Status::Fault: c.faults.push_back("proof: " + p.fault); break;
        // Running out of room is no fault: `proven` stays -1 and the level counts as unproven.
        case proof::Status::NoneWithin:
        case proof::Status::OverBudget: break;
    }
}

// Builds the document with ordered_json so that keys come out in the order they are set here; the
// plain json type would sort them by name.
std::string exportJson() {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (int32_t lvl = 1; lvl <= kLevelCount; ++lvl) {
        const LevelRecord& r = levelRecord(lvl);
        nlohmann::ordered_json l;
        l["level"] = lvl;
        l["par"] = r.par;
        l["elements"] = r.elements;
        nlohmann::ordered_json start = nlohmann::ordered_json::array();
        for (Part p : r.start) start.push_back(std::string(partName(p)));
        l["start"] = start;
        nlohmann::ordered_json target = nlohmann::ordered_json::object();
        for (const TargetPart& t : r.target) {
            const std::string name(partName(t.part));
            // A part without a frame is written as null, which keeps it on the target and apart
            // from a part with a frame number.
            if (t.frame == kNoFrame)
                target[name] = nullptr;
            else
                target[name] = t.frame;
        }
        // The record holds one colour for both feet, so it is written twice. The dotted names are
        // flat keys beside the parts, not nested objects.
        if (r.footColour != kNoFrame) {
            target["voetl.voet"] = r.footColour;
            target["voetr.voet"] = r.footColour;
        }
        l["target"] = target;
        l["label"] = r.label;
        l["solution"] = solutions[static_cast<size_t>(lvl - 1)];
        levels.push_back(l);
    }
    nlohmann::ordered_json doc;
    doc["levels"] = levels;
    // Indents by one space and adds no final newline; the caller writes that.
    return doc.dump(1);
}

}  // namespace vx::solver
