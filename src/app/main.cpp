// velmorix: the desktop program. Everything it does is in platform/sdl/app (so the tests can
// drive it); here only the command line comes in.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/sdl/app.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    vx::sdl::Options options;
    if (auto bad = vx::sdl::parseOptions(args, options)) {
        std::cerr << "velmorix: " << *bad << "\n";
        return 2;
    }
    try {
        return vx::sdl::runApp(options, std::cout, std::cerr);
    } catch (const std::exception& e) {
        // Nothing the game does should get here; if it does, say what in one line.
        std::cerr << "velmorix: stopped: " << e.what() << "\n";
        return 1;
    }
}
