// velmorix: the desktop program. Everything it does is in platform/sdl/app (so the tests can
// drive it); here only the command line comes in.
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
    return vx::sdl::runApp(options, std::cout, std::cerr);
}
