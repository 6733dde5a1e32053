// The front end's tests run with no display and no sound card: SDL's dummy drivers, unless
// the person running them picked others.
#include <cstdlib>

namespace {

const bool kDummyDrivers = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
