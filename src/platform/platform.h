#pragma once
// Everything the game reaches of its device, handed to Main's constructor.

#include "platform/audio.h"
#include "platform/display.h"
#include "platform/library.h"
#include "platform/services.h"
#include "platform/store.h"
#include "platform/ticker.h"

namespace vx {

struct Platform {
    const Library& library;
    Stage& stage;
    Ticker& ticker;
    Audio& audio;
    Store& store;
    Browser& browser;
    DisplayServices& display;
    AppEvents& app;
    Random& random;
};

}  // namespace vx
