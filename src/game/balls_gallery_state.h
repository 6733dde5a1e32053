#pragma once
// The state family of the balls gallery (schermBalls): the typed handles to its clip's children,
// bound once when the screen is built, and whatever the screen keeps of its own. Main inherits it.
// docs/screens.md says how a screen is added.
// The screen's bind and handlers are the shell's: src/shell/balls_gallery.h and balls_gallery.cpp.

#include <array>

#include "platform/display.h"

namespace vx {

inline constexpr int kGalleryPageSize = 25;
inline constexpr int kGalleryPages = 4;

// One entry of a page: its ball button, its number in the two styles and its three stars.
struct GalleryEntryClips {
    Clip* ballbutton = nullptr;
    Clip* levels = nullptr;   // the number of a level that can be played
    Clip* levelsb = nullptr;  // the number of a locked level
    Clip* stars = nullptr;
    std::array<Clip*, 4> star{};  // star1-star3; index 0 unused
};

struct BallsGalleryClips {
    Clip* schermBalls = nullptr;  // the screen itself (also held in sceneScherm)
    Clip* buttonback = nullptr;
    Clip* buttonl = nullptr;                                      // previous page
    Clip* buttonr = nullptr;                                      // next page
    std::array<GalleryEntryClips, kGalleryPageSize + 1> entry{};  // 1-25 in page order; 0 unused
    bool bound() const { return schermBalls != nullptr; }
};

struct BallsGalleryState {
    BallsGalleryClips gallery;
};

}  // namespace vx
