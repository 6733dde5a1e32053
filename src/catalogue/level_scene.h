#pragma once
// Typed handles to the clips of the level scene `spel`, found by name once when the scene is
// built, so a missing child is a clear error then and never a crash later.
//
// How to use: `scene = bindLevelScene(*spel)` right after building `spel` (a missing child
// throws LibraryError naming it). Arrays numbered like the game are indexed by that number:
// pots and pot buttons 1-5, tools and tool buttons by tool button number 1-25 (index 0 unused),
// platforms by `index(ToolPlatform)`, digits 1-3 (digit[1] the units), stars 1-3. With no
// scene bound every handle is null (`bound()` false): the level set-up then changes only the
// game state and the ball models.

#include <array>

#include "catalogue/elements.h"
#include "catalogue/tools.h"
#include "platform/display.h"

namespace vx {

// Where the box stands: at rest at x 6 while a level is played; the set-up parks it (with its
// front and the ball) one slide to the right, the entry slides it in and the exit out.
inline constexpr double kBoxRestX = 6;
inline constexpr double kBoxSlide = 500;
inline constexpr double kBoxParkX = kBoxRestX + kBoxSlide;

struct LevelSceneClips {
    Clip* spel = nullptr;  // the scene itself (also held in sceneScherm)

    // The ball and the box.
    Clip* bal = nullptr;           // the player's ball
    Clip* spr_doos = nullptr;      // box back
    Clip* spr_doosvoor = nullptr;  // box front
    Clip* targetBal = nullptr;     // spr_doosvoor.bal
    Clip* blad = nullptr;          // spr_doosvoor.blad, the box label
    std::array<Clip*, 4> digit{};  // spr_doosvoor.digit1-3

    // Pots: the pot clip, its `verf` child (the pot frame) and its pot button.
    std::array<Clip*, kPotSlotCount + 1> verf{};
    std::array<Clip*, kPotSlotCount + 1> verfPaint{};
    std::array<Clip*, kPotSlotCount + 1> verfbutton{};

    // Tools: the scene tool clips, the flame thrower's flame, tang and the platforms.
    std::array<Clip*, kToolCount + 1> tool{};
    Clip* flame = nullptr;  // flamer.flame
    Clip* tang = nullptr;
    std::array<Clip*, kToolPlatformCount> platform{};

    // Buttons.
    std::array<Clip*, kToolCount + 1> toolbutton{};
    Clip* balbutton = nullptr;
    Clip* buttonback = nullptr;
    Clip* buttonhint = nullptr;
    Clip* bulb = nullptr;  // buttonhint.bulb
    Clip* buttonrestart = nullptr;
    Clip* buttonnext = nullptr;
    Clip* buttonretry = nullptr;

    // Stars and the cogwheel.
    Clip* stars = nullptr;
    std::array<Clip*, 4> star{};  // stars.star1-3
    Clip* tandwiel = nullptr;

    bool bound() const { return spel != nullptr; }
    // The platform shown with a tool, or nullptr for a tool without one.
    Clip* platformOf(const ToolRow& t) const {
        return t.platform == ToolPlatform::None ? nullptr
                                                : platform[static_cast<size_t>(index(t.platform))];
    }
};

// Finds every handle below `spel`; throws LibraryError naming the first missing child.
LevelSceneClips bindLevelScene(Clip& spel);

}  // namespace vx
