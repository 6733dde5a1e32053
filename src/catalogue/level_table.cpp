// The level catalogue: one block per level, in level order.
// Each block: par, element list (pots, then tools), starting ball, target ball (part and
// frame), target feet colour, box label. The par is the fewest counted moves that solve the
// level (tools/level-solver proves it on every build), but where the game's design fixes a
// level's par.

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "catalogue/levels.h"

namespace vx {

namespace {

using P = Part;

// clang-format off
std::array<LevelRecord, kLevelCount> makeLevels() {
    std::array<LevelRecord, kLevelCount> L{};
    auto at = [&L](int lvl) -> LevelRecord& { return L[static_cast<size_t>(lvl - 1)]; };

    // Level 1: colours 2, 4, 3, 1, 5; no tool.
    at(1) = {.par = 1,
             .elements = {2, 4, 3, 1, 5},
             .start = {P::b1},
             .target = {{P::b1, 4}}};

    // Level 2: colours 2, 3, 1, 6, 7; tools: helmet.
    at(2) = {.par = 2,
             .elements = {2, 3, 1, 6, 7, 10},
             .start = {P::b1, P::b2},
             .target = {{P::b1, 4}, {P::b2, 2}}};

    // Level 3: colours 6, 7, 5, 1, 2; tools: spider.
    at(3) = {.par = 2,
             .elements = {6, 7, 5, 1, 2, 11},
             .start = {P::b1, P::stip1, P::stip2},
             .target = {{P::b1, 6}, {P::stip1, 3}, {P::stip2, 3}}};

    // Level 4: colours 5, 3, 7, 6, 2; tools: small glasses, glasses.
    at(4) = {.par = 3,
             .elements = {5, 3, 7, 6, 2, 13, 14},
             .start = {P::b1, P::oog, P::oogmini},
             .target = {{P::b1, 3}, {P::oog, 8}, {P::oogmini, 7}}};

    // Level 5: colours 3, 5, 1, 2, 4; tools: helmet, spider.
    at(5) = {.par = 3,
             .elements = {3, 5, 1, 2, 4, 10, 11},
             .start = {P::b1, P::b2, P::stip1, P::stip2},
             .target = {{P::b1, 4}, {P::b2, 4}, {P::stip1, 3}, {P::stip2, 6}}};

    // Level 6: colours 3, 2, 1, 6, 7; tools: strap, strap v.
    at(6) = {.par = 3,
             .elements = {3, 2, 1, 6, 7, 15, 16},
             .start = {P::b1, P::riemband, P::riemvband, P::riemxband},
             .target = {{P::b1, 4}, {P::riemband, 3}, {P::riemvband, 2}, {P::riemxband, 2}}};

    // Level 7: colours 3, 5, 1, 2, 4; tools: helmet, spider.
    at(7) = {.par = 3,
             .elements = {3, 5, 1, 2, 4, 10, 11},
             .start = {P::b1, P::b2, P::stip1, P::stip2},
             .target = {{P::b1, 2}, {P::b2, 4}, {P::stip1, 3}, {P::stip2, 3}}};

    // Level 8: colours 2, 6, 7, 1, 3; tools: helmet, small glasses.
    at(8) = {.par = 2,
             .elements = {2, 6, 7, 1, 3, 10, 13},
             .start = {P::b1, P::b2, P::oogmini, P::oogmini2},
             .target = {{P::b1, 3}, {P::b2, 7}, {P::oogmini, 7}, {P::oogmini2, 7}}};

    // Level 9: colours 2, 4, 1, 7, 6; tools: strap, strap b.
    at(9) = {.par = 3,
             .elements = {2, 4, 1, 7, 6, 15, 17},
             .start = {P::b1, P::riemband, P::riembband},
             .target = {{P::b1, 5}, {P::riemband, 7}, {P::riembband, 8}}};

    // Level 10: colours 7, 6, 3, 2, 1; tools: small glasses, feet.
    at(10) = {.par = 2,
              .elements = {7, 6, 3, 2, 1, 13, 19},
              .start = {P::b1, P::b2, P::riembband, P::oogmini},
              .target = {{P::b1, 3}, {P::oogmini, 7}, {P::voetl}, {P::voetr}},
              .label = 2};

    // Level 11: colours 1, 6, 3, 7, 2; tools: strap, strap v.
    at(11) = {.par = 3,
              .elements = {1, 6, 3, 7, 2, 15, 16},
              .start = {P::b1, P::riemband, P::riemvband, P::riemxband},
              .target = {{P::b1, 8}, {P::riemband, 8}, {P::riemvband, 8}, {P::riemxband, 7}},
              .label = 2};

    // Level 12: pots seed; tools: watering can.
    at(12) = {.par = 3,
              .elements = {101, 26},
              .start = {P::b1},
              .target = {{P::b1, 1}, {P::gras, 2}}};

    // Level 13: colours 3, 5, 1, 2, 4; tools: helmet, spider.
    at(13) = {.par = 4,
              .elements = {3, 5, 1, 2, 4, 10, 11},
              .start = {P::b1, P::b2, P::stip1, P::stip2},
              .target = {{P::b1, 5}, {P::b2, 3}, {P::stip1, 3}, {P::stip2, 5}}};

    // Level 14: colours 1, 3, 2, 7, 6; tools: small glasses, both hands.
    at(14) = {.par = 3,
              .elements = {1, 3, 2, 7, 6, 13, 21},
              .start = {P::b1, P::b2, P::riembband, P::oogmini},
              .target = {{P::b1, 4}, {P::b2, 3}, {P::riembband, 3}, {P::oogmini, 7}}};

    // Level 15: colours 5, 2, 6, 1, 7; tools: small glasses, ghost.
    at(15) = {.par = 3,
              .elements = {5, 2, 6, 1, 7, 13, 24},
              .start = {P::b1, P::oogmini, P::oogbig},
              .target = {{P::b1, 6}, {P::oogmini, 7}, {P::oogbig, 8}}};

    // Level 16: colours 7, 3, 6, 2, 1; tools: helmet, strap b.
    at(16) = {.par = 4,
              .elements = {7, 3, 6, 2, 1, 10, 17},
              .start = {P::b1, P::b2, P::riembband, P::riembband2},
              .target = {{P::b1, 3}, {P::b2, 2}, {P::riembband, 2}, {P::riembband2, 4}}};

    // Level 17: pots seed; tools: helmet, watering can.
    at(17) = {.par = 4,
              .elements = {101, 10, 26},
              .start = {P::b1},
              .target = {{P::b1, 1}, {P::gras, 6}, {P::gras2, 1}}};

    // Level 18: colours 3, 6, 1, 2, 7; tools: helmet, small glasses.
    at(18) = {.par = 4,
              .elements = {3, 6, 1, 2, 7, 10, 13},
              .start = {P::b1, P::b2, P::oogmini, P::oogmini2},
              .target = {{P::b1, 2}, {P::b2, 8}, {P::oogmini, 8}, {P::oogmini2, 7}},
              .label = 2};

    // Level 19: colours 3, 2, 1, 6, 7; tools: left hand, right hand.
    at(19) = {.par = 2,
              .elements = {3, 2, 1, 6, 7, 22, 23},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr},
              .target = {{P::b1, 2}, {P::b2, 3}, {P::riembband, 2}, {P::riembband2, 3}, {P::flipl, 3}, {P::flipr, 2}}};

    // Level 20: colours 7, 2, 1, 3, 6; tools: spider, spider b.
    at(20) = {.par = 3,
              .elements = {7, 2, 1, 3, 6, 11, 12},
              .start = {P::b1, P::stip1, P::stip1b, P::stip2, P::stip2b},
              .target = {{P::b1, 4}, {P::stip1, 3}, {P::stip1b, 2}, {P::stip2, 3}, {P::stip2b, 2}}};

    // Level 21: colours 7, 5, 3, 6, 2; tools: small glasses, glasses, feet.
    at(21) = {.par = 4,
              .elements = {7, 5, 3, 6, 2, 13, 14, 19},
              .start = {P::b1, P::b2, P::riembband, P::oog, P::oogmini},
              .target = {{P::b1, 4}, {P::b2, 6}, {P::riembband, 6}, {P::oog, 8}, {P::oogmini, 7}, {P::voetl}, {P::voetr}},
              .footColour = 4};

    // Level 22: colours 6, 2, 3, 1, 7; tools: strap, strap v.
    at(22) = {.par = 4,
              .elements = {6, 2, 3, 1, 7, 15, 16},
              .start = {P::b1, P::riemband, P::riemvband, P::riemxband},
              .target = {{P::b1, 8}, {P::riemband, 4}, {P::riemvband, 2}, {P::riemxband, 7}},
              .label = 2};

    // Level 23: colours 3, 2, 1, 6, 7; tools: left hand, right hand.
    at(23) = {.par = 3,
              .elements = {3, 2, 1, 6, 7, 22, 23},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr},
              .target = {{P::b1, 4}, {P::b2, 3}, {P::riembband, 4}, {P::riembband2, 3}, {P::flipl, 2}, {P::flipr, 4}}};

    // Level 24: colours 1, 2, 6, 3, 7; tools: small glasses, glasses, ghost.
    at(24) = {.par = 3,
              .elements = {1, 2, 6, 3, 7, 13, 14, 24},
              .start = {P::b1, P::oog, P::oogmini, P::oogbig},
              .target = {{P::b1, 3}, {P::oog, 7}, {P::oogmini, 8}, {P::oogbig, 8}}};

    // Level 25: colours 1, 2, 3; tools: spider, flame thrower.
    at(25) = {.par = 3,
              .elements = {1, 2, 3, 11, 18},
              .start = {P::b1, P::stip1, P::stip2},
              .target = {{P::b1, 14}, {P::stip1, 3}, {P::stip2, 3}}};

    // Level 26: colours 6, 1, 3, 2, 7; tools: small glasses, ghost, ghost feet.
    at(26) = {.par = 3,
              .elements = {6, 1, 3, 2, 7, 13, 24, 25},
              .start = {P::b1, P::b2, P::oogmini, P::oogbig, P::oogbig2, P::oogbig3, P::riembband, P::riembband2},
              .target = {{P::b1, 4}, {P::b2, 8}, {P::oogmini, 7}, {P::oogbig2, 8}, {P::oogbig3, 8}, {P::ghost}},
              .label = 2};

    // Level 27: pots seed, clearing; tools: helmet, watering can.
    at(27) = {.par = 8,
              .elements = {101, 104, 10, 26},
              .start = {P::b1},
              .target = {{P::b1, 1}, {P::gras, 5}, {P::gras2, 3}}};

    // Level 28: colours 7, 1, 2, 6, 4; tools: helmet, small glasses, glasses.
    at(28) = {.par = 4,
              .elements = {7, 1, 2, 6, 4, 10, 13, 14},
              .start = {P::b1, P::b2, P::oog, P::oog2, P::oogmini, P::oogmini2},
              .target = {{P::b1, 5}, {P::b2, 5}, {P::oog, 7}, {P::oog2, 3}, {P::oogmini, 7}, {P::oogmini2, 7}}};

    // Level 29: colours 7, 6, 5, 4, 2; tools: helmet, strap.
    at(29) = {.par = 4,
              .elements = {7, 6, 5, 4, 2, 10, 15},
              .start = {P::b1, P::b2, P::riemband, P::riemband2},
              .target = {{P::b1, 6}, {P::b2, 5}, {P::riemband, 5}, {P::riemband2, 6}}};

    // Level 30: colours 6, 4, 1, 7, 2; tools: left hand, right hand.
    at(30) = {.par = 4,
              .elements = {6, 4, 1, 7, 2, 22, 23},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr},
              .target = {{P::b1, 5}, {P::b2, 5}, {P::riembband, 8}, {P::riembband2, 5}, {P::flipl, 8}, {P::flipr, 8}},
              .label = 2};

    // Level 31: colours 2, 3, 6, 1; the plus pot; tools: helmet.
    at(31) = {.par = 4,
              .elements = {2, 3, 6, 1, 8, 10},
              .start = {P::b1, P::b2},
              .target = {{P::b1, 5}, {P::b2, 6}}};

    // Level 32: colours 7, 1, 6, 2; tools: small glasses, feet, hammer.
    at(32) = {.par = 8,
              .elements = {7, 1, 6, 2, 13, 19, 20},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::oogmini, P::oogmini2},
              .target = {{P::b1, 7}, {P::b2, 2}, {P::riembband, 3}, {P::riembband2, 8}, {P::oogmini, 7}, {P::oogmini2, 7}}};

    // Level 33: colours 2, 3, 7, 1, 6; tools: small glasses, ghost, ghost feet.
    at(33) = {.par = 4,
              .elements = {2, 3, 7, 1, 6, 13, 24, 25},
              .start = {P::b1, P::b2, P::oogmini, P::oogbig, P::oogbig2, P::oogbig3, P::riembband, P::riembband2},
              .target = {{P::b1, 4}, {P::b2, 4}, {P::oogmini, 7}, {P::oogbig, 4}, {P::oogbig2, 8}, {P::oogbig3, 8}}};

    // Level 34: colours 7, 2, 6, 3, 1; tools: small glasses, strap, strap v.
    at(34) = {.par = 3,
              .elements = {7, 2, 6, 3, 1, 13, 15, 16},
              .start = {P::b1, P::oogmini, P::riemband, P::riemvband, P::riemxband},
              .target = {{P::b1, 4}, {P::oogmini, 7}, {P::riemband, 3}, {P::riemvband, 7}, {P::riemxband, 7}}};

    // Level 35: pots seed, white flowers, blue flowers; tools: watering can.
    at(35) = {.par = 5,
              .elements = {101, 102, 103, 26},
              .start = {P::b1},
              .target = {{P::b1, 1}, {P::gras, 2}, {P::bloemenwit1, 2}, {P::bloemenwit2, 2}, {P::bloemenwit3, 2}, {P::bloemenwit4, 2}, {P::bloemenblauw1, 3}, {P::bloemenblauw2, 3}, {P::bloemenblauw3, 3}, {P::bloemenblauw4, 3}}};

    // Level 36: colours 3, 1, 6, 7, 2; tools: small glasses, left hand, right hand.
    at(36) = {.par = 3,
              .elements = {3, 1, 6, 7, 2, 13, 22, 23},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr, P::oogminil, P::oogminir},
              .target = {{P::b1, 8}, {P::b2, 7}, {P::riembband, 8}, {P::riembband2, 7}, {P::flipl, 8}, {P::flipr, 7}, {P::oogminil, 7}, {P::oogminir, 8}},
              .label = 2};

    // Level 37: colours 2, 7, 6, 3, 1; tools: spider, spider b.
    at(37) = {.par = 3,
              .elements = {2, 7, 6, 3, 1, 11, 12},
              .start = {P::b1, P::stip1, P::stip1b, P::stip2, P::stip2b},
              .target = {{P::b1, 4}, {P::stip1, 4}, {P::stip1b, 3}, {P::stip2, 4}, {P::stip2b, 3}}};

    // Level 38: colours 2, 1, 7, 3, 6; tools: helmet, small glasses, glasses.
    at(38) = {.par = 5,
              .elements = {2, 1, 7, 3, 6, 10, 13, 14},
              .start = {P::b1, P::b2, P::oog, P::oog2, P::oogmini, P::oogmini2},
              .target = {{P::b1, 2}, {P::b2, 7}, {P::oog, 2}, {P::oog2, 8}, {P::oogmini, 8}, {P::oogmini2, 7}}};

    // Level 39: colours 1, 6, 7, 2, 3; tools: small glasses, left hand, right hand.
    at(39) = {.par = 5,
              .elements = {1, 6, 7, 2, 3, 13, 22, 23},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr, P::oogminil, P::oogminir},
              .target = {{P::b1, 8}, {P::b2, 8}, {P::riembband, 4}, {P::riembband2, 8}, {P::flipl, 4}, {P::flipr, 7}, {P::oogminil, 7}, {P::oogminir, 4}},
              .label = 2};

    // Level 40: colours 6, 3, 7, 2, 5; tools: helmet, strap v, strap b.
    at(40) = {.par = 5,
              .elements = {6, 3, 7, 2, 5, 10, 16, 17},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::riemvband, P::riemvband2, P::riemyband, P::riemyband2},
              .target = {{P::b1, 6}, {P::b2, 6}, {P::riembband, 6}, {P::riembband2, 7}, {P::riemvband, 6}, {P::riemvband2, 6}, {P::riemyband, 7}, {P::riemyband2, 6}}};

    // Level 41: colours 1, 6, 3; the variant pot; tools: helmet, small glasses, glasses.
    at(41) = {.par = 5,
              .elements = {1, 6, 3, 105, 10, 13, 14},
              .start = {P::b1, P::b2, P::oog, P::oog2, P::oogmini, P::oogmini2},
              .target = {{P::b1, 2}, {P::b2, 22}, {P::oog, 8}, {P::oog2, 8}, {P::oogmini, 7}, {P::oogmini2, 7}}};

    // Level 42: colours 1, 2, 3, 6, 7; tools: helmet, small glasses, glasses, ghost.
    at(42) = {.par = 5,
              .elements = {1, 2, 3, 6, 7, 10, 13, 14, 24},
              .start = {P::b1, P::b2, P::oog, P::oog2, P::oogmini, P::oogmini2, P::oogbig, P::oogbig2},
              .target = {{P::b1, 3}, {P::b2, 3}, {P::oog, 8}, {P::oog2, 8}, {P::oogmini, 8}, {P::oogmini2, 7}, {P::oogbig, 8}, {P::oogbig2, 7}}};

    // Level 43: colours 4, 6, 7, 2, 1; tools: left hand b, right hand b, beanie, ghost top b.
    at(43) = {.par = 7,
              .elements = {4, 6, 7, 2, 1, 32, 33, 27, 30},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr, P::holl, P::holr, P::holm, P::holbottoml, P::holbottomr, P::holbottom2, P::holbottomm},
              .target = {{P::b1, 5}, {P::b2, 3}, {P::riembband, 5}, {P::riembband2, 3}, {P::flipl, 5}, {P::flipr, 5}, {P::fliponderl, 5}, {P::fliponderr, 5}, {P::holl, 8}, {P::holr, 8}, {P::holm, 7}, {P::holbottoml, 5}, {P::holbottomr, 5}, {P::holbottom2, 5}, {P::holbottomm, 5}}};

    // Level 44: colours 2, 3, 7, 6; tools: small glasses, glasses, feet, hammer.
    at(44) = {.par = 8,
              .elements = {2, 3, 7, 6, 13, 14, 19, 20},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::oog, P::oog2, P::oogmini, P::oogmini2},
              .target = {{P::b1, 4}, {P::b2, 4}, {P::riembband, 4}, {P::oog, 8}, {P::oogmini, 8}, {P::oogmini2, 7}, {P::voetl, 3}, {P::voetr, 3}},
              .footColour = 4};

    // Level 45: pots seed; tools: helmet, strap b, watering can.
    at(45) = {.par = 4,
              .elements = {101, 10, 17, 26},
              .start = {P::b1},
              .target = {{P::b1, 1}, {P::gras, 9}, {P::gras2, 5}, {P::grasb, 2}, {P::grasb2, 1}}};

    // Level 46: colours 3, 4, 6, 1, 7; tools: small glasses, strap, strap v.
    at(46) = {.par = 3,
              .elements = {3, 4, 6, 1, 7, 13, 15, 16},
              .start = {P::b1, P::oogmini, P::riemband, P::riemvband, P::riemxband},
              .target = {{P::b1, 2}, {P::oogmini, 8}, {P::riemband, 2}, {P::riemvband, 2}, {P::riemxband, 7}}};

    // Level 47: colours 1, 7, 3, 6, 2; tools: helmet, strap b, ghost top.
    at(47) = {.par = 6,
              .elements = {1, 7, 3, 6, 2, 10, 17, 28},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::hol, P::hol2},
              .target = {{P::b1, 2}, {P::b2, 2}, {P::riembband, 3}, {P::riembband2, 4}, {P::hol, 7}, {P::hol2, 8}}};

    // Level 48: colours 7, 6, 4, 2, 3; tools: helmet, strap v, strap b.
    at(48) = {.par = 6,
              .elements = {7, 6, 4, 2, 3, 10, 16, 17},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::riemvband, P::riemvband2, P::riemyband, P::riemyband2},
              .target = {{P::b1, 5}, {P::b2, 3}, {P::riembband, 7}, {P::riembband2, 7}, {P::riemvband, 7}, {P::riemvband2, 7}, {P::riemyband, 5}, {P::riemyband2, 3}}};

    // Level 49: colours 6, 1, 2, 3, 7; tools: small glasses, left hand, right hand, beanie.
    at(49) = {.par = 4,
              .elements = {6, 1, 2, 3, 7, 13, 22, 23, 27},
              .start = {P::b1, P::b2, P::oogminil, P::oogminir, P::oogminil2, P::oogminir2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr},
              .target = {{P::b1, 7}, {P::b2, 7}, {P::oogminil, 7}, {P::oogminir, 8}, {P::oogminil2, 7}, {P::oogminir2, 8}, {P::riembband, 8}, {P::riembband2, 7}, {P::flipl, 7}, {P::flipr, 7}, {P::fliponderl, 8}, {P::fliponderr, 8}}};

    // Level 50: colours 7, 2, 1, 3, 6; tools: helmet, small glasses, ghost, ghost feet.
    at(50) = {.par = 5,
              .elements = {7, 2, 1, 3, 6, 10, 13, 24, 25},
              .start = {P::b1, P::b2, P::oogmini, P::oogmini2, P::oogbig, P::oogbig2, P::oogbig3, P::riembband, P::riembband2},
              .target = {{P::b1, 2}, {P::b2, 2}, {P::oogmini, 7}, {P::oogmini2, 7}, {P::oogbig, 3}, {P::oogbig2, 8}, {P::oogbig3, 2}}};

    // Level 51: colours 2, 1, 6, 3, 7; tools: helmet, spider, spider b.
    at(51) = {.par = 6,
              .elements = {2, 1, 6, 3, 7, 10, 11, 12},
              .start = {P::b1, P::b2, P::stip1, P::stip2, P::stip1b, P::stip2b},
              .target = {{P::b1, 3}, {P::b2, 2}, {P::stip1, 3}, {P::stip2, 2}, {P::stip1b, 2}, {P::stip2b, 3}}};

    // Level 52: colours 1, 7, 2, 4, 6; tools: small glasses, left hand, right hand, beanie.
    at(52) = {.par = 5,
              .elements = {1, 7, 2, 4, 6, 13, 22, 23, 27},
              .start = {P::b1, P::b2, P::oogminil, P::oogminir, P::oogminil2, P::oogminir2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr},
              .target = {{P::b1, 5}, {P::b2, 3}, {P::oogminil, 8}, {P::oogminir, 7}, {P::oogminil2, 7}, {P::oogminir2, 8}, {P::riembband, 5}, {P::riembband2, 3}, {P::flipl, 3}, {P::flipr, 3}, {P::fliponderl, 5}, {P::fliponderr, 5}}};

    // Level 53: pots seed, white flowers, blue flowers; tools: watering can.
    at(53) = {.par = 5,
              .elements = {101, 102, 103, 26},
              .start = {P::b1},
              .target = {{P::b1, 1}, {P::gras, 1}, {P::bloemenwit1, 3}, {P::bloemenwit2, 3}, {P::bloemenwit3, 3}, {P::bloemenwit4, 3}, {P::bloemenblauw1, 3}, {P::bloemenblauw2, 3}, {P::bloemenblauw3, 3}, {P::bloemenblauw4, 3}}};

    // Level 54: colours 1, 2, 3; tools: helmet, spider, flame thrower.
    at(54) = {.par = 5,
              .elements = {1, 2, 3, 10, 11, 18},
              .start = {P::b1, P::b2, P::stip1, P::stip2},
              .target = {{P::b1, 2}, {P::b2, 14}, {P::stip1, 13}, {P::stip2, 3}}};

    // Level 55: colours 2, 3, 1, 7, 6; tools: helmet, strap v, strap b.
    at(55) = {.par = 5,
              .elements = {2, 3, 1, 7, 6, 10, 16, 17},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::riemvband, P::riemvband2, P::riemyband, P::riemyband2},
              .target = {{P::b1, 3}, {P::b2, 3}, {P::riembband, 2}, {P::riembband2, 7}, {P::riemvband, 7}, {P::riemvband2, 7}, {P::riemyband, 3}, {P::riemyband2, 7}}};

    // Level 56: colours 7, 3, 1, 6, 2; tools: left hand b, right hand b, beanie, ghost top b.
    at(56) = {.par = 5,
              .elements = {7, 3, 1, 6, 2, 32, 33, 27, 30},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr, P::holl, P::holr, P::holm, P::holbottoml, P::holbottomr, P::holbottom2, P::holbottomm},
              .target = {{P::b1, 4}, {P::b2, 2}, {P::riembband, 4}, {P::riembband2, 2}, {P::flipl, 2}, {P::flipr, 2}, {P::fliponderl, 4}, {P::fliponderr, 4}, {P::holl, 7}, {P::holr, 8}, {P::holm, 4}, {P::holbottoml, 4}, {P::holbottomr, 4}, {P::holbottom2, 4}, {P::holbottomm, 4}}};

    // Level 57: colours 5, 2, 7, 6, 3; tools: helmet, small glasses, glasses, ghost.
    at(57) = {.par = 8,
              .elements = {5, 2, 7, 6, 3, 10, 13, 14, 24},
              .start = {P::b1, P::b2, P::oog, P::oog2, P::oogmini, P::oogmini2, P::oogbig, P::oogbig2},
              .target = {{P::b1, 7}, {P::b2, 6}, {P::oog, 6}, {P::oog2, 8}, {P::oogmini, 8}, {P::oogmini2, 7}, {P::oogbig, 8}, {P::oogbig2, 7}}};

    // Level 58: colours 3, 2, 7, 6; tools: small glasses, glasses, feet, hammer.
    at(58) = {.par = 9,
              .elements = {3, 2, 7, 6, 13, 14, 19, 20},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::oog, P::oog2, P::oogmini, P::oogmini2},
              .target = {{P::b1, 3}, {P::b2, 4}, {P::riembband, 4}, {P::riembband2, 3}, {P::oog, 8}, {P::oogmini, 7}, {P::voetl, 1}, {P::voetr, 1}},
              .footColour = 3};

    // Level 59: colours 3, 1, 6, 7, 2; tools: helmet, strap, strap b.
    at(59) = {.par = 6,
              .elements = {3, 1, 6, 7, 2, 10, 15, 17},
              .start = {P::b1, P::b2, P::riemband, P::riemband2, P::riembband, P::riembband2},
              .target = {{P::b1, 4}, {P::b2, 3}, {P::riemband, 4}, {P::riemband2, 3}, {P::riembband, 3}, {P::riembband2, 4}}};

    // Level 60: colours 3, 2, 7, 1, 6; tools: small glasses, left hand, right hand, beanie.
    at(60) = {.par = 5,
              .elements = {3, 2, 7, 1, 6, 13, 22, 23, 27},
              .start = {P::b1, P::b2, P::oogminil, P::oogminir, P::oogminil2, P::oogminir2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr},
              .target = {{P::b1, 8}, {P::b2, 3}, {P::oogminil, 2}, {P::oogminir, 4}, {P::oogminil2, 2}, {P::oogminir2, 4}, {P::riembband, 8}, {P::riembband2, 3}, {P::flipl, 3}, {P::flipr, 8}, {P::fliponderl, 7}, {P::fliponderr, 8}},
              .label = 2};

    // Level 61: colours 2, 3, 6, 1; the plus pot; tools: helmet, strap b.
    at(61) = {.par = 7,
              .elements = {2, 3, 6, 1, 8, 10, 17},
              .start = {P::b1, P::b2, P::riembband, P::riembband2},
              .target = {{P::b1, 6}, {P::b2, 3}, {P::riembband, 2}, {P::riembband2, 9}}};

    // Level 62: pots seed, white flowers; tools: helmet, watering can.
    at(62) = {.par = 7,
              .elements = {101, 102, 10, 26},
              .start = {P::b1},
              .target = {{P::b1, 1}, {P::gras, 2}, {P::gras2, 1}, {P::bloemenwit1, 2}, {P::bloemenwit2, 2}, {P::bloemenwit3, 3}, {P::bloemenwit4, 3}}};

    // Level 63: colours 3, 1, 7, 6, 2; tools: helmet, strap b, ghost top.
    at(63) = {.par = 5,
              .elements = {3, 1, 7, 6, 2, 10, 17, 28},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::hol, P::hol2},
              .target = {{P::b1, 2}, {P::b2, 2}, {P::riembband, 7}, {P::riembband2, 2}, {P::hol, 8}, {P::hol2, 7}}};

    // Level 64: colours 3, 7, 1, 6, 2; tools: helmet, small glasses, glasses.
    at(64) = {.par = 4,
              .elements = {3, 7, 1, 6, 2, 10, 13, 14},
              .start = {P::b1, P::b2, P::oog, P::oog2, P::oogmini, P::oogmini2},
              .target = {{P::b1, 7}, {P::b2, 3}, {P::oog, 8}, {P::oog2, 3}, {P::oogmini, 7}, {P::oogmini2, 3}}};

    // Level 65: colours 2, 1, 4, 7, 6; tools: left hand b, right hand b, beanie, ghost top b.
    at(65) = {.par = 8,
              .elements = {2, 1, 4, 7, 6, 32, 33, 27, 30},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr, P::holl, P::holr, P::holm, P::holbottoml, P::holbottomr, P::holbottom2, P::holbottomm},
              .target = {{P::b1, 5}, {P::b2, 7}, {P::riembband, 3}, {P::riembband2, 7}, {P::flipl, 5}, {P::flipr, 5}, {P::fliponderl, 3}, {P::fliponderr, 3}, {P::holl, 7}, {P::holr, 7}, {P::holm, 8}, {P::holbottoml, 3}, {P::holbottomr, 3}, {P::holbottom2, 5}, {P::holbottomm, 3}}};

    // Level 66: colours 6, 7, 2, 1, 5; tools: small glasses, left hand, right hand, beanie.
    at(66) = {.par = 6,
              .elements = {6, 7, 2, 1, 5, 13, 22, 23, 27},
              .start = {P::b1, P::b2, P::oogminil, P::oogminir, P::oogminil2, P::oogminir2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr},
              .target = {{P::b1, 3}, {P::b2, 3}, {P::oogminil, 8}, {P::oogminir, 8}, {P::oogminil2, 7}, {P::oogminir2, 7}, {P::riembband, 3}, {P::riembband2, 3}, {P::flipl, 3}, {P::flipr, 6}, {P::fliponderl, 6}, {P::fliponderr, 3}}};

    // Level 67: colours 7, 3, 1, 6, 2; tools: left hand b, right hand b, beanie, ghost top b.
    at(67) = {.par = 6,
              .elements = {7, 3, 1, 6, 2, 32, 33, 27, 30},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr, P::holl, P::holr, P::holm, P::holbottoml, P::holbottomr, P::holbottom2, P::holbottomm},
              .target = {{P::b1, 2}, {P::b2, 7}, {P::riembband, 2}, {P::riembband2, 7}, {P::flipl, 7}, {P::flipr, 2}, {P::fliponderl, 7}, {P::fliponderr, 2}, {P::holl, 4}, {P::holr, 8}, {P::holm, 8}, {P::holbottoml, 7}, {P::holbottomr, 2}, {P::holbottom2, 2}, {P::holbottomm, 2}}};

    // Level 68: colours 1, 2, 7, 3, 6; tools: small glasses, glasses, left hand, right hand.
    at(68) = {.par = 6,
              .elements = {1, 2, 7, 3, 6, 13, 14, 22, 23},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr, P::oogl, P::oogr, P::oogminil, P::oogminir},
              .target = {{P::b1, 2}, {P::b2, 4}, {P::riembband, 2}, {P::riembband2, 4}, {P::flipl, 2}, {P::flipr, 2}, {P::oogl, 8}, {P::oogr, 7}, {P::oogminil, 7}, {P::oogminir, 8}, {P::handl}, {P::handr}},
              .label = 2};

    // Level 69: colours 7, 1, 2, 6, 3; tools: beanie, ghost top b, ghost bottom b, ghost b.
    at(69) = {.par = 4,
              .elements = {7, 1, 2, 6, 3, 27, 30, 31, 34},
              .start = {P::b1, P::b2, P::oogbig, P::oogbig2, P::hol, P::holbottom, P::holoog, P::holoogbottom},
              .target = {{P::b1, 3}, {P::b2, 3}, {P::oogbig, 3}, {P::oogbig2, 3}, {P::hol, 8}, {P::holbottom, 3}, {P::holoog, 7}, {P::holoogbottom, 3}}};

    // Level 70: colours 6, 3, 2, 1, 4; tools: strap, strap v, strap b.
    at(70) = {.par = 6,
              .elements = {6, 3, 2, 1, 4, 15, 16, 17},
              .start = {P::b1, P::riemband, P::riembband, P::riemvband, P::riemxband, P::riemyband},
              .target = {{P::b1, 2}, {P::riemband, 3}, {P::riembband, 4}, {P::riemvband, 3}, {P::riemxband, 4}, {P::riemyband, 2}}};

    // Level 71: colours 1, 3, 6; the variant pot; tools: helmet, small glasses, glasses.
    at(71) = {.par = 5,
              .elements = {1, 3, 6, 105, 10, 13, 14},
              .start = {P::b1, P::b2, P::oog, P::oog2, P::oogmini, P::oogmini2},
              .target = {{P::b1, 22}, {P::b2, 2}, {P::oog, 8}, {P::oog2, 24}, {P::oogmini, 7}, {P::oogmini2, 4}}};

    // Level 72: colours 2, 7, 1, 6, 4; tools: left hand b, right hand b, beanie, ghost top b.
    at(72) = {.par = 7,
              .elements = {2, 7, 1, 6, 4, 32, 33, 27, 30},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr, P::holl, P::holr, P::holm, P::holbottoml, P::holbottomr, P::holbottom2, P::holbottomm},
              .target = {{P::b1, 5}, {P::b2, 3}, {P::riembband, 5}, {P::riembband2, 3}, {P::flipl, 5}, {P::flipr, 3}, {P::fliponderl, 5}, {P::fliponderr, 3}, {P::holl, 3}, {P::holr, 5}, {P::holm, 7}, {P::holbottoml, 5}, {P::holbottomr, 3}, {P::holbottom2, 5}, {P::holbottomm, 5}}};

    // Level 73: pots seed, white flowers, blue flowers; tools: helmet, watering can.
    at(73) = {.par = 6,
              .elements = {101, 102, 103, 10, 26},
              .start = {P::b1},
              .target = {{P::b1, 1}, {P::gras, 2}, {P::gras2, 1}, {P::bloemenwit3, 3}, {P::bloemenwit4, 3}, {P::bloemenblauw1, 3}, {P::bloemenblauw2, 3}}};

    // Level 74: colours 7, 2, 5, 6; tools: small glasses, glasses, feet, hammer.
    at(74) = {.par = 5,
              .elements = {7, 2, 5, 6, 13, 14, 19, 20},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::oog, P::oog2, P::oogmini, P::oogmini2},
              .target = {{P::b1, 7}, {P::b2, 7}, {P::riembband, 6}, {P::riembband2, 7}, {P::oog, 8}, {P::oog2, 7}, {P::oogmini, 7}, {P::oogmini2, 7}}};

    // Level 75: colours 7, 1, 3, 2, 6; tools: small glasses, left hand, right hand, beanie.
    at(75) = {.par = 5,
              .elements = {7, 1, 3, 2, 6, 13, 22, 23, 27},
              .start = {P::b1, P::b2, P::oogminil, P::oogminir, P::oogminil2, P::oogminir2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr},
              .target = {{P::b1, 2}, {P::b2, 8}, {P::oogminil, 7}, {P::oogminir, 7}, {P::oogminil2, 8}, {P::oogminir2, 8}, {P::riembband, 2}, {P::riembband2, 8}, {P::flipl, 4}, {P::flipr, 2}, {P::fliponderl, 2}, {P::fliponderr, 3}},
              .label = 2};

    // Level 76: colours 1, 7, 6, 4, 2; tools: beanie, ghost top b, ghost bottom b, ghost b.
    at(76) = {.par = 4,
              .elements = {1, 7, 6, 4, 2, 27, 30, 31, 34},
              .start = {P::b1, P::b2, P::oogbig, P::oogbig2, P::hol, P::holbottom, P::holoog, P::holoogbottom},
              .target = {{P::b1, 2}, {P::b2, 2}, {P::oogbig, 2}, {P::oogbig2, 8}, {P::hol, 2}, {P::holbottom, 2}, {P::holoog, 7}, {P::holoogbottom, 2}}};

    // Level 77: colours 3, 2, 6, 7, 1; tools: helmet, strap b, ghost top, ghost bottom.
    at(77) = {.par = 8,
              .elements = {3, 2, 6, 7, 1, 10, 17, 28, 29},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::hol, P::hol2, P::holbottom, P::holbottom2},
              .target = {{P::b1, 4}, {P::b2, 2}, {P::riembband, 2}, {P::riembband2, 4}, {P::hol, 7}, {P::hol2, 8}, {P::holbottom, 8}, {P::holbottom2, 7}}};

    // Level 78: colours 6, 4, 1, 7; tools: small glasses, glasses, feet, hammer.
    at(78) = {.par = 8,
              .elements = {6, 4, 1, 7, 13, 14, 19, 20},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::oog, P::oog2, P::oogmini, P::oogmini2},
              .target = {{P::b1, 2}, {P::b2, 2}, {P::riembband, 2}, {P::riembband2, 7}, {P::oog, 8}, {P::oog2, 8}, {P::oogmini, 7}, {P::oogmini2, 7}}};

    // Level 79: colours 2, 7, 6, 1, 4; tools: left hand b, right hand b, beanie, ghost top b, ghost bottom b.
    at(79) = {.par = 4,
              .elements = {2, 7, 6, 1, 4, 32, 33, 27, 30, 31},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr, P::holl, P::holr, P::holm, P::holbottoml, P::holbottomr, P::holbottom2, P::holbottomm},
              .target = {{P::b1, 7}, {P::b2, 7}, {P::riembband, 7}, {P::riembband2, 7}, {P::flipl, 5}, {P::flipr, 5}, {P::fliponderl, 7}, {P::fliponderr, 7}, {P::holl, 5}, {P::holr, 5}, {P::holm, 7}, {P::holbottoml, 5}, {P::holbottomr, 5}, {P::holbottom2, 8}, {P::holbottomm, 5}},
              .label = 2};

    // Level 80: colours 5, 4, 2, 3, 6; tools: helmet, strap, strap v, strap b.
    at(80) = {.par = 6,
              .elements = {5, 4, 2, 3, 6, 10, 15, 16, 17},
              .start = {P::b1, P::b2, P::riemband, P::riemband2, P::riembband, P::riembband2, P::riemvband, P::riemvband2, P::riemxband, P::riemxband2, P::riemyband, P::riemyband2},
              .target = {{P::b1, 3}, {P::b2, 5}, {P::riemband, 5}, {P::riemband2, 3}, {P::riembband, 3}, {P::riembband2, 5}, {P::riemvband, 3}, {P::riemvband2, 5}, {P::riemxband, 5}, {P::riemxband2, 3}, {P::riemyband, 5}, {P::riemyband2, 3}}};

    // Level 81: colours 6, 2, 7, 1; tools: small glasses, glasses, feet, hammer.
    at(81) = {.par = 15,
              .elements = {6, 2, 7, 1, 13, 14, 19, 20},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::oog, P::oog2, P::oogmini, P::oogmini2},
              .target = {{P::b1, 7}, {P::b2, 8}, {P::riembband, 2}, {P::riembband2, 3}, {P::oog, 3}, {P::oog2, 2}, {P::oogmini, 8}, {P::oogmini2, 7}, {P::voetl, 3}, {P::voetr, 3}},
              .footColour = 1,
              .label = 2};

    // Level 82: colours 2, 7, 6, 1, 4; tools: left hand b, right hand b, beanie, ghost top b, ghost bottom b.
    at(82) = {.par = 4,
              .elements = {2, 7, 6, 1, 4, 32, 33, 27, 30, 31},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr, P::holl, P::holr, P::holm, P::holbottoml, P::holbottomr, P::holbottom2, P::holbottomm},
              .target = {{P::b1, 2}, {P::b2, 2}, {P::riembband, 2}, {P::riembband2, 2}, {P::flipl, 2}, {P::flipr, 2}, {P::fliponderl, 2}, {P::fliponderr, 2}, {P::holl, 7}, {P::holr, 7}, {P::holm, 2}, {P::holbottoml, 7}, {P::holbottomr, 7}, {P::holbottom2, 8}, {P::holbottomm, 7}},
              .label = 2};

    // Level 83: pots seed, white flowers; tools: helmet, watering can.
    at(83) = {.par = 7,
              .elements = {101, 102, 10, 26},
              .start = {P::b1},
              .target = {{P::b1, 1}, {P::gras, 2}, {P::gras2, 2}, {P::bloemenwit1, 2}, {P::bloemenwit2, 2}, {P::bloemenwit3, 3}, {P::bloemenwit4, 3}}};

    // Level 84: colours 6, 3, 7, 1, 2; tools: helmet, strap, strap v, strap b.
    at(84) = {.par = 11,
              .elements = {6, 3, 7, 1, 2, 10, 15, 16, 17},
              .start = {P::b1, P::b2, P::riemband, P::riemband2, P::riembband, P::riembband2, P::riemvband, P::riemvband2, P::riemxband, P::riemxband2, P::riemyband, P::riemyband2},
              .target = {{P::b1, 8}, {P::b2, 8}, {P::riemband, 7}, {P::riemband2, 3}, {P::riembband, 4}, {P::riembband2, 2}, {P::riemvband, 4}, {P::riemvband2, 3}, {P::riemxband, 7}, {P::riemxband2, 4}, {P::riemyband, 2}, {P::riemyband2, 8}},
              .label = 2};

    // Level 85: colours 3, 7, 1, 5, 6; tools: beanie, ghost top b, ghost bottom b, ghost b.
    at(85) = {.par = 6,
              .elements = {3, 7, 1, 5, 6, 27, 30, 31, 34},
              .start = {P::b1, P::b2, P::oogbig, P::oogbig2, P::hol, P::holbottom, P::holoog, P::holoogbottom},
              .target = {{P::b1, 2}, {P::b2, 4}, {P::oogbig, 2}, {P::oogbig2, 4}, {P::hol, 8}, {P::holbottom, 7}, {P::holoog, 7}, {P::holoogbottom, 8}}};

    // Level 86: colours 3, 5, 7, 6, 4; tools: small glasses, left hand, right hand, beanie.
    at(86) = {.par = 5,
              .elements = {3, 5, 7, 6, 4, 13, 22, 23, 27},
              .start = {P::b1, P::b2, P::oogminil, P::oogminir, P::oogminil2, P::oogminir2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr},
              .target = {{P::b1, 7}, {P::b2, 6}, {P::oogminil, 7}, {P::oogminir, 8}, {P::oogminil2, 6}, {P::oogminir2, 6}, {P::riembband, 7}, {P::riembband2, 6}, {P::flipl, 6}, {P::flipr, 6}, {P::fliponderl, 8}, {P::fliponderr, 7}}};

    // Level 87: colours 5, 3, 7, 6; tools: small glasses, hammer, ghost, ghost feet.
    at(87) = {.par = 17,
              .elements = {5, 3, 7, 6, 13, 20, 24, 25},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::oogmini, P::oogmini2, P::oogbig, P::oogbig2, P::oogbig3, P::oogbig4},
              .target = {{P::b1, 7}, {P::b2, 4}, {P::riembband, 4}, {P::riembband2, 7}, {P::oogmini, 8}, {P::oogmini2, 7}, {P::oogbig, 4}, {P::oogbig2, 7}, {P::oogbig3, 7}, {P::oogbig4, 4}}};

    // Level 88: colours 1, 5, 6, 2, 7; tools: left hand b, right hand b, beanie, ghost top b, ghost bottom b.
    at(88) = {.par = 6,
              .elements = {1, 5, 6, 2, 7, 32, 33, 27, 30, 31},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr, P::holl, P::holr, P::holm, P::holbottoml, P::holbottomr, P::holbottom2, P::holbottomm},
              .target = {{P::b1, 7}, {P::b2, 2}, {P::riembband, 7}, {P::riembband2, 2}, {P::flipl, 2}, {P::flipr, 2}, {P::fliponderl, 7}, {P::fliponderr, 7}, {P::holl, 8}, {P::holr, 8}, {P::holm, 7}, {P::holbottoml, 7}, {P::holbottomr, 2}, {P::holbottom2, 7}, {P::holbottomm, 7}}};

    // Level 89: colours 3, 4, 6, 2; tools: small glasses, hammer, ghost, ghost feet.
    at(89) = {.par = 13,
              .elements = {3, 4, 6, 2, 13, 20, 24, 25},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::oogmini, P::oogmini2, P::oogbig, P::oogbig2, P::oogbig3, P::oogbig4},
              .target = {{P::b1, 7}, {P::b2, 7}, {P::riembband, 7}, {P::riembband2, 3}, {P::oogmini, 3}, {P::oogmini2, 7}, {P::oogbig, 3}, {P::oogbig2, 3}, {P::oogbig3, 7}, {P::oogbig4, 7}}};

    // Level 90: colours 1, 7, 2, 6, 5; tools: helmet, strap, strap v, strap b.
    at(90) = {.par = 10,
              .elements = {1, 7, 2, 6, 5, 10, 15, 16, 17},
              .start = {P::b1, P::b2, P::riemband, P::riemband2, P::riembband, P::riembband2, P::riemvband, P::riemvband2, P::riemxband, P::riemxband2, P::riemyband, P::riemyband2},
              .target = {{P::b1, 3}, {P::b2, 3}, {P::riemband, 3}, {P::riemband2, 8}, {P::riembband, 3}, {P::riembband2, 7}, {P::riemvband, 3}, {P::riemvband2, 3}, {P::riemxband, 3}, {P::riemxband2, 7}, {P::riemyband, 2}, {P::riemyband2, 3}}};

    // Level 91: colours 3, 4, 2, 1, 5; tools: small glasses, left hand, right hand, beanie.
    at(91) = {.par = 8,
              .elements = {3, 4, 2, 1, 5, 13, 22, 23, 27},
              .start = {P::b1, P::b2, P::oogminil, P::oogminir, P::oogminil2, P::oogminir2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr},
              .target = {{P::b1, 6}, {P::b2, 3}, {P::oogminil, 3}, {P::oogminir, 6}, {P::oogminil2, 6}, {P::oogminir2, 3}, {P::riembband, 6}, {P::riembband2, 3}, {P::flipl, 3}, {P::flipr, 6}, {P::fliponderl, 6}, {P::fliponderr, 3}}};

    // Level 92: colours 6, 7, 2, 1, 3; tools: helmet, strap b, ghost top, ghost bottom.
    at(92) = {.par = 8,
              .elements = {6, 7, 2, 1, 3, 10, 17, 28, 29},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::hol, P::hol2, P::holbottom, P::holbottom2},
              .target = {{P::b1, 4}, {P::b2, 3}, {P::riembband, 2}, {P::riembband2, 7}, {P::hol, 4}, {P::hol2, 7}, {P::holbottom, 8}, {P::holbottom2, 2}}};

    // Level 93: colours 5, 6, 2, 4, 3; tools: left hand b, right hand b, beanie, ghost top b, ghost bottom b.
    at(93) = {.par = 9,
              .elements = {5, 6, 2, 4, 3, 32, 33, 27, 30, 31},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::flipl, P::flipr, P::fliponderl, P::fliponderr, P::holl, P::holr, P::holm, P::holbottoml, P::holbottomr, P::holbottom2, P::holbottomm},
              .target = {{P::b1, 3}, {P::b2, 7}, {P::riembband, 7}, {P::riembband2, 7}, {P::flipl, 3}, {P::flipr, 3}, {P::fliponderl, 7}, {P::fliponderr, 7}, {P::holl, 7}, {P::holr, 7}, {P::holm, 3}, {P::holbottoml, 3}, {P::holbottomr, 3}, {P::holbottom2, 7}, {P::holbottomm, 3}}};

    // Level 94: colours 5, 4, 7, 1, 6; tools: helmet, strap, strap v, strap b.
    at(94) = {.par = 6,
              .elements = {5, 4, 7, 1, 6, 10, 15, 16, 17},
              .start = {P::b1, P::b2, P::riemband, P::riemband2, P::riembband, P::riembband2, P::riemvband, P::riemvband2, P::riemxband, P::riemxband2, P::riemyband, P::riemyband2},
              .target = {{P::b1, 2}, {P::b2, 2}, {P::riemband, 7}, {P::riemband2, 7}, {P::riembband, 7}, {P::riembband2, 2}, {P::riemvband, 2}, {P::riemvband2, 2}, {P::riemxband, 8}, {P::riemxband2, 7}, {P::riemyband, 2}, {P::riemyband2, 7}}};

    // Level 95: pots seed, white flowers, blue flowers, clearing; tools: helmet, watering can.
    at(95) = {.par = 8,
              .elements = {101, 102, 103, 104, 10, 26},
              .start = {P::b1},
              .target = {{P::b1, 1}, {P::gras, 1}, {P::gras2, 3}, {P::bloemenwit1, 2}, {P::bloemenwit2, 2}, {P::bloemenwit3, 2}, {P::bloemenwit4, 2}, {P::bloemenblauw1, 3}, {P::bloemenblauw2, 3}, {P::bloemenblauw3, 3}, {P::bloemenblauw4, 3}}};

    // Level 96: colours 5, 6, 4, 3, 7; tools: beanie, ghost top b, ghost bottom b, ghost b.
    at(96) = {.par = 4,
              .elements = {5, 6, 4, 3, 7, 27, 30, 31, 34},
              .start = {P::b1, P::b2, P::oogbig, P::oogbig2, P::hol, P::holbottom, P::holoog, P::holoogbottom},
              .target = {{P::b1, 6}, {P::b2, 6}, {P::oogbig, 8}, {P::oogbig2, 8}, {P::hol, 6}, {P::holbottom, 6}, {P::holoog, 6}, {P::holoogbottom, 7}},
              .label = 2};

    // Level 97: colours 1, 6, 3, 7; tools: small glasses, hammer, ghost, ghost feet.
    at(97) = {.par = 13,
              .elements = {1, 6, 3, 7, 13, 20, 24, 25},
              .start = {P::b1, P::b2, P::riembband, P::riembband2, P::oogmini, P::oogmini2, P::oogbig, P::oogbig2, P::oogbig3, P::oogbig4},
              .target = {{P::b1, 2}, {P::b2, 2}, {P::riembband, 7}, {P::riembband2, 2}, {P::oogmini, 7}, {P::oogmini2, 8}, {P::oogbig, 7}, {P::oogbig2, 7}, {P::oogbig3, 2}, {P::oogbig4, 4}}};

    // Level 98: colours 6, 3, 7, 5, 4; tools: beanie, ghost top b, ghost bottom b, ghost b.
    at(98) = {.par = 5,
              .elements = {6, 3, 7, 5, 4, 27, 30, 31, 34},
              .start = {P::b1, P::b2, P::oogbig, P::oogbig2, P::hol, P::holbottom, P::holoog, P::holoogbottom},
              .target = {{P::b1, 4}, {P::b2, 4}, {P::oogbig, 8}, {P::oogbig2, 4}, {P::hol, 7}, {P::holbottom, 4}, {P::holoog, 8}, {P::holoogbottom, 7}},
              .label = 2};

    // Level 99: colours 4, 3, 6, 7, 1; tools: beanie, ghost top b, ghost bottom b, ghost b.
    at(99) = {.par = 3,
              .elements = {4, 3, 6, 7, 1, 27, 30, 31, 34},
              .start = {P::b1, P::b2, P::oogbig, P::oogbig2, P::hol, P::holbottom, P::holoog, P::holoogbottom},
              .target = {{P::b1, 8}, {P::b2, 8}, {P::oogbig, 2}, {P::oogbig2, 2}, {P::hol, 4}, {P::holbottom, 4}, {P::holoog, 7}, {P::holoogbottom, 7}},
              .label = 2};

    // Level 100: colours 3, 7, 6, 2, 1; tools: beanie, ghost top b, ghost bottom b, ghost b.
    at(100) = {.par = 8,
               .elements = {3, 7, 6, 2, 1, 27, 30, 31, 34},
               .start = {P::b1, P::b2, P::oogbig, P::oogbig2, P::hol, P::holbottom, P::holoog, P::holoogbottom},
               .target = {{P::b1, 2}, {P::b2, 3}, {P::oogbig, 4}, {P::oogbig2, 7}, {P::hol, 4}, {P::holbottom, 7}, {P::holoog, 2}, {P::holoogbottom, 3}}};

    return L;
}
// clang-format on

const std::array<LevelRecord, kLevelCount>& levels() {
    static const std::array<LevelRecord, kLevelCount> table = makeLevels();
    return table;
}

}  // namespace

bool LevelRecord::startHas(Part p) const {
    return std::find(start.begin(), start.end(), p) != start.end();
}

const TargetPart* LevelRecord::targetEntry(Part p) const {
    for (const TargetPart& t : target)
        if (t.part == p) return &t;
    return nullptr;
}

const LevelRecord* findLevelRecord(int32_t lvl) {
    if (lvl < 1 || lvl > kLevelCount) return nullptr;
    return &levels()[static_cast<size_t>(lvl - 1)];
}

const LevelRecord& levelRecord(int32_t lvl) {
    const LevelRecord* r = findLevelRecord(lvl);
    if (!r) throw std::out_of_range("no level record for level " + std::to_string(lvl));
    return *r;
}

}  // namespace vx
