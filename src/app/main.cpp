// velmorix: the desktop program. The run itself is in app/run (so the tests can drive it);
// here only the command line comes in.
#include <exception>
#include <iostream>
#include <string>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/options.h"
#include "app/run.h"
#include "platform/sdl/audio.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures and textures are large buffers made on the rasteriser's threads and freed on
    // the renderer's. Left to itself, the allocator raises its threshold for mapping a buffer
    // of its own to the largest one freed, after which every picture comes from the threads'
    // heaps and the memory of those freed stays with the process. A fixed threshold gives
    // each large buffer its own mapping, returned whole when the texture goes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // The program ends as soon as the run does: the sound device is left to that end rather
    // than closed, which would wait for SDL's sound thread to drain.
    vx::sdl::SdlAudio::keepDeviceUntilExit();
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
