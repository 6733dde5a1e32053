// velmorix: the desktop program. The run itself is in app/run (so the tests can drive it);
// here only the command line comes in.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    vx::app::Options options;
    if (auto bad = vx::app::parseOptions(args, options)) {
        std::cerr << "velmorix: " << *bad << "\n";
        return 2;
    }
    try {
        return vx::app::runApp(options, std::cout, std::cerr);
    } catch (const std::exception& e) {
        // Nothing the game does should get here; if it does, say what in one line.
        std::cerr << "velmorix: stopped: " << e.what() << "\n";
        return 1;
    }
}
