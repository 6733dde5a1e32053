#pragma once
// Libraries below SDL (sound and display back ends) complain on stderr when a machine has no
// sound card or no display; the game says what matters once, in its own words.
//
// They write straight to file descriptor 2, so only pointing it elsewhere silences them; and
// descriptor 2 is the whole process's. So a QuietStderr lives only around SDL's own start-up
// calls, made on the main thread while nothing else of the program runs (the window's start-up
// runs before the game is made ready beside it; the sound device opens after the first frame,
// between two of the main thread's steps). Any line of the game's, and any message of a program
// that aborts, written while it lives would be lost with the libraries' complaints.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace vx::sdl {

// Points stderr at /dev/null while it lives (SDL's own log, which writes there too, with it).
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, 2);
            ::close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace vx::sdl
