// level-solver: for people who make levels.
//   level-solver --level N          fewest counted moves of level N with one solution
//   level-solver --check            checks the whole catalogue; non-zero exit on any fault
//   level-solver --export-json FILE writes the catalogue as JSON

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
#include "search.h"

namespace {

int usage() {
    std::cerr << "usage: level-solver --level N | --check | --export-json FILE\n";
    return 2;
}

std::string codes(const std::vector<int32_t>& row) {
    std::string s;
    for (int32_t c : row) s += (s.empty() ? "" : ", ") + std::to_string(c);
    return s;
}

int oneLevel(int32_t lvl) {
    if (!vx::findLevelRecord(lvl)) {
        std::cerr << "level-solver: no level " << lvl << " (1 to 100)\n";
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const vx::solver::SearchResult r = vx::solver::solve(lvl);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!r.best) {
        std::cout << "level " << lvl << ": no solution; " << r.states << " states searched\n";
        return 1;
    }
    std::cout << "level " << lvl << ": fewest counted moves " << r.best->counted << " (par "
              << vx::levelRecord(lvl).par << ")\n  solution: " << codes(r.best->codes) << "\n  "
              << r.best->codes.size() << " actions; " << r.states << " states searched in " << s
              << " s\n";
    return 0;
}

int checkAll() {
    const auto t0 = std::chrono::steady_clock::now();
    int failed = 0;
    uint64_t states = 0;
    std::map<int32_t, int32_t> parHist, fewestHist;
    for (int32_t lvl = 1; lvl <= vx::kLevelCount; ++lvl) {
        vx::solver::LevelCheck c;
        c.lvl = lvl;
        vx::solver::checkContent(c);
        vx::solver::checkPar(c);
        states += c.states;
        ++parHist[c.par];
        ++fewestHist[c.fewest];
        std::printf("level %3d  par %2d  fewest %2d  row %2d  %9llu states %7.3f s  %s%s\n", lvl,
                    c.par, c.fewest, c.rowCounted, static_cast<unsigned long long>(c.states),
                    c.seconds, c.faults.empty() ? "ok" : "FAIL",
                    !vx::solver::parFixedByDesign(lvl) ? ""
                    : c.fewest >= 0 && c.fewest < c.par
                        ? "  (par fixed by design, above the fewest)"
                        : "  (par fixed by design)");
        for (const std::string& f : c.faults) std::printf("           %s\n", f.c_str());
        if (!c.faults.empty()) ++failed;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("par histogram:");
    for (auto [p, n] : parHist) std::printf(" %d: %d", p, n);
    std::printf("\nfewest counted moves histogram:");
    for (auto [p, n] : fewestHist) std::printf(" %d: %d", p, n);
    std::printf("\n%d of %d levels fail; %llu states searched in %.2f s\n", failed, vx::kLevelCount,
                static_cast<unsigned long long>(states), s);
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--level") == 0) {
        try {
            return oneLevel(std::stoi(argv[2]));
        } catch (const std::exception&) {
            return usage();
        }
    }
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0) return checkAll();
    if (argc == 3 && std::strcmp(argv[1], "--export-json") == 0) {
        std::ofstream out(argv[2]);
        out << vx::solver::exportJson() << "\n";
        if (!out) {
            std::cerr << "level-solver: cannot write " << argv[2] << "\n";
            return 1;
        }
        return 0;
    }
    return usage();
}
