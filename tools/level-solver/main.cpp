// level-solver: for people who make levels.
//   level-solver --level N                 fewest counted moves of level N with one solution
//   level-solver --prove N [--states M]    the same by the plain search, within M states
//   level-solver --check [--states M]      checks the whole catalogue; non-zero exit on a fault
//   level-solver --export-json FILE        writes the catalogue as JSON

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "catalogue/levels.h"
#include "catalogue/solutions.h"
#include "catalogue_check.h"
#include "proof.h"
#include "search.h"

namespace {

// States the plain search may hold for one level in a check (about 120 bytes each).
constexpr uint64_t kDefaultProofStates = 400000;

// Returns the exit code 2, so a caller can return the result directly. The same code is used for
// an unknown level, while 1 stands for a run that gave a negative result.
int usage() {
    std::cerr << "usage: level-solver --level N | --prove N [--states M] | --check [--states M] "
                 "| --export-json FILE\n";
    return 2;
}

// The separator goes in only once the text is non-empty, so 3, 12 has no leading comma and an
// empty row gives an empty string.
std::string codes(const std::vector<int32_t>& row) {
    std::string s;
    for (int32_t c : row) s += (s.empty() ? "" : ", ") + std::to_string(c);
    return s;
}

double since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The level is looked up before the search, so an unknown number ends with exit code 2. A level
// without a solution gives 1, a solved one 0.
int oneLevel(int32_t lvl) {
    if (!vx::findLevelRecord(lvl)) {
        std::cerr << "level-solver: no level " << lvl << " (1 to 100)\n";
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const vx::solver::SearchResult r = vx::solver::solve(lvl);
    const double s = since(t0);
    if (!r.best) {
        std::cout << "level " << lvl << ": no solution; " << r.states << " states searched\n";
        return 1;
    }
    // Counted moves and actions are printed separately because some actions leave the move count
    // alone, so the solution can be longer than its count.
    std::cout << "level " << lvl << ": fewest counted moves " << r.best->counted << " (par "
              << vx::levelRecord(lvl).par << ")\n  solution: " << codes(r.best->codes) << "\n  "
              << r.best->codes.size() << " actions; " << r.states << " states searched in " << s
              << " s\n";
    return 0;
}

// Runs the plain search alone, without comparing its result with the par or with the level search.
int proveLevel(int32_t lvl, uint64_t budget) {
    if (!vx::findLevelRecord(lvl)) {
        std::cerr << "level-solver: no level " << lvl << " (1 to 100)\n";
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const vx::proof::Result p = vx::proof::fewestCountedMoves(lvl, budget);
    const double s = since(t0);
    std::cout << "level " << lvl << ": ";
    switch (p.status) {
        case vx::proof::Status::Proven:
            std::cout << "fewest counted moves " << p.fewest << ", proven by the plain search";
            break;
        case vx::proof::Status::Unsolvable: std::cout << "no solution"; break;
        case vx::proof::Status::NoneWithin:
        case vx::proof::Status::OverBudget: std::cout << "not proven within " << budget; break;
        case vx::proof::Status::Fault: std::cout << "fault: " << p.fault; break;
    }
    std::cout << "; " << p.states << " states in " << s << " s\n";
    // Only a proven count exits with 0; a finding of no solution exits with 1, as do a spent
    // budget and a fault.
    return p.status == vx::proof::Status::Proven ? 0 : 1;
}

// Goes through the whole catalogue even after a failure, printing one line per level with its
// faults below it, then the totals.
int checkAll(uint64_t budget) {
    const auto t0 = std::chrono::steady_clock::now();
    int failed = 0;
    uint64_t states = 0;
    double searchSeconds = 0, proofSeconds = 0;
    std::map<int32_t, int32_t> parHist, fewestHist;
    std::string proven, unproven;
    int provenCount = 0;
    for (int32_t lvl = 1; lvl <= vx::kLevelCount; ++lvl) {
        // A fresh record per level keeps faults and the -1 defaults from carrying over. The order
        // of the three calls matters: checkContent sets the par that checkPar compares, and
        // checkPar sets the fewest that checkProof compares.
        vx::solver::LevelCheck c;
        c.lvl = lvl;
        vx::solver::checkContent(c);
        vx::solver::checkPar(c);
        vx::solver::checkProof(c, budget);
        states += c.states;
        searchSeconds += c.seconds;
        proofSeconds += c.proofSeconds;
        ++parHist[c.par];
        // A level without a solve is counted under -1, which then appears first in the histogram.
        ++fewestHist[c.fewest];
        // The reference picks which of the two lists gets the level number, so the append below
        // serves both.
        std::string& list = c.proven >= 0 ? proven : unproven;
        list += (list.empty() ? "" : " ") + std::to_string(lvl);
        provenCount += c.proven >= 0;
        const std::string proof = c.proven >= 0 ? std::to_string(c.proven) : "-";
        std::printf(
            "level %3d  par %2d  fewest %2d  proof %2s  row %2d  %8llu states %6.3f s  proof %8llu "
            "states %6.3f s  %s%s\n",
            lvl, c.par, c.fewest, proof.c_str(), c.rowCounted,
            static_cast<unsigned long long>(c.states), c.seconds,
            static_cast<unsigned long long>(c.proofStates), c.proofSeconds,
            c.faults.empty() ? "ok" : "FAIL",
            !vx::solver::parFixedByDesign(lvl)  ? ""
            : c.fewest >= 0 && c.fewest < c.par ? "  (par fixed by design, above the fewest)"
                                                : "  (par fixed by design)");
        for (const std::string& f : c.faults) std::printf("           %s\n", f.c_str());
        if (!c.faults.empty()) ++failed;
    }
    std::printf("par histogram:");
    // The map is sorted by key, so the histogram runs from the lowest par upwards.
    for (auto [p, n] : parHist) std::printf(" %d: %d", p, n);
    std::printf("\nfewest counted moves histogram:");
    for (auto [p, n] : fewestHist) std::printf(" %d: %d", p, n);
    std::printf("\nthe plain search (at most %llu states a level) proves %d levels: %s\n",
                static_cast<unsigned long long>(budget), provenCount, proven.c_str());
    std::printf("not within its budget: %s\n", unproven.empty() ? "none" : unproven.c_str());
    std::printf(
        "%d of %d levels fail; level search %llu states in %.2f s, plain search %.2f s, "
        "%.2f s in all\n",
        failed, vx::kLevelCount, static_cast<unsigned long long>(states), searchSeconds,
        proofSeconds, since(t0));
    // Only faults make the exit code non-zero; a level that the plain search could not finish
    // within its budget does not.
    return failed ? 1 : 0;
}

// Leaves `out` untouched on failure, so a caller's default survives an argument that could not be
// read.
bool readCount(const char* text, uint64_t& out) {
    try {
        size_t used = 0;
        const unsigned long long v = std::stoull(text, &used);
        // stoull stops at the first character it cannot use, so 12x would read as 12 with `used`
        // at 2; comparing with the full length of 3 rejects it.
        if (used != std::strlen(text)) return false;
        out = v;
        return true;
    } catch (const std::exception&) {
        // stoull throws when there is no number at all or when it is too large for the type.
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto arg = [&](int i, const char* s) { return i < argc && std::strcmp(argv[i], s) == 0; };
    uint64_t budget = kDefaultProofStates;
    // --states M may follow --check and --prove N.
    const auto states = [&](int at) {
        // `at` is the argument count without the option. For --prove N it is 3, so 3 arguments
        // keep the default budget and 5 must end in --states M; another count is refused.
        if (argc == at) return true;
        return argc == at + 2 && arg(at, "--states") && readCount(argv[at + 1], budget);
    };
    uint64_t lvl = 0;
    // The number is capped before it is narrowed to 32 bits. Without the cap 4294967297 would wrap
    // to level 1; with it the value becomes 1000, which is no level and is reported as such.
    if (argc == 3 && arg(1, "--level") && readCount(argv[2], lvl))
        return oneLevel(static_cast<int32_t>(std::min<uint64_t>(lvl, 1000)));
    // The tests run left to right, so the budget is read only once the mode and level have
    // matched. A bad --states makes the condition false and falls through to the usage text.
    if (argc >= 3 && arg(1, "--prove") && readCount(argv[2], lvl) && states(3))
        return proveLevel(static_cast<int32_t>(std::min<uint64_t>(lvl, 1000)), budget);
    if (argc >= 2 && arg(1, "--check") && states(2)) return checkAll(budget);
    if (argc == 3 && arg(1, "--export-json")) {
        std::ofstream out(argv[2]);
        out << vx::solver::exportJson() << "\n";
        // A file that cannot be opened leaves the stream in a failed state and the write does
        // nothing, so this one test after the write also covers the opening.
        if (!out) {
            std::cerr << "level-solver: cannot write " << argv[2] << "\n";
            return 1;
        }
        return 0;
    }
    return usage();
}
