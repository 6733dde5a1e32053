// The yardstick for the desktop program's start-up, quitting, memory and rest: the least an SDL
// program does to show a window. It opens one, clears it, presents once, says "first frame" on
// stdout and quits; with `idle` after that it waits for the window to close instead, polling
// for events 60 times a second. `software` draws as the game does where the only GL is a
// software rasteriser (SDL's software renderer straight into the window); `hardware` asks for
// the GPU renderer.
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool software = argc > 1 && std::strcmp(argv[1], "software") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                     960, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) return 1;
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* r = SDL_CreateRenderer(
        w, -1,
        software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 0x17, 0x1D, 0x25, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    std::printf("minimal: first frame\n");
    std::fflush(stdout);
    for (bool idle = argc > 2 && std::strcmp(argv[2], "idle") == 0; idle; SDL_Delay(16))
        for (SDL_Event e; SDL_PollEvent(&e);)
            if (e.type == SDL_QUIT) idle = false;
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
