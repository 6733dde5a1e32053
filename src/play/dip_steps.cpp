// The dip's tables, one tool family at a time: the rows that take the family's parts under at
// t 6 beside the rows that bring them back at t 13. A row reads {what must hold, what it does};
// `!fact` asks that the fact does not hold, and a step with a condition of its own (`DipStep`
// below its rows) runs none of them without it. The numbers are the dip's own steps; the two
// lists at the end put the families in the order the ball goes under and comes up again.
// Everything here is display: what a dip paints is decided by the dip rules alone.

#include "play/dip_steps.h"

#include <utility>

#include "game/main.h"
#include "play/level_play.h"

namespace vx::play {

namespace {

using enum DipFact;
using enum Part;
using enum PartChild;

// Describes the dip as two compile-time lists of steps and plays them on the ball. A caller takes
// one snapshot of the game with dipFacts, then passes the steps of submergeSteps or restoreSteps
// to runDipStep in list order. That tests the step's condition and then each row's, and apply
// turns a matching row into calls on Main's ball, its clip or the flowers. Rows don't stop at the
// first match: a later one overrules an earlier one on the same part, frame or height, so several
// tables hide a whole family first and then show the exceptions. Moving a row or a step can
// therefore change the picture.
template <class... P>
constexpr DipParts parts(P... p) {
    // The fullest rows are the garden's, which hide seven parts at once (zaad, zaad2, zaadb, gras,
    // gras2, grasb, grasb2). An eighth part stops the build here; split such a row in two with the
    // same condition.
    static_assert(sizeof...(P) <= 7);
    // The count travels with the parts because rows differ in length: hide(b1) holds one part, the
    // garden's long row seven.
    return {{p...}, static_cast<uint8_t>(sizeof...(P))};
}
// Calling this hides nothing yet. It makes the description that apply carries out later, and only
// if the row's condition holds.
template <class... P>
constexpr DipDo hide(P... p) {
    return {.op = DipOp::hide, .parts = parts(p...)};
}
template <class... P>
constexpr DipDo show(P... p) {
    return {.op = DipOp::show, .parts = parts(p...)};
}
// The frame number comes first because the list of parts is open-ended. Visibility has rows of its
// own, so a part that needs both gets two, as the ghost does on the way up: frame(1, ghost), then
// show(ghost).
template <class... P>
constexpr DipDo frame(int32_t f, P... p) {
    return {.op = DipOp::frame, .parts = parts(p...), .frame = f};
}
// Addresses a shape inside a part rather than the part itself, so no parts are listed. A shape
// changed on the way down needs a row that sets it back: b2_vorm goes to 2 at feet stage 3 and
// returns to 1 in kFeetShowRows.
constexpr DipDo child(PartChild c, int32_t f) {
    return {.op = DipOp::childFrame, .frame = f, .child = c};
}
// An offset from tooly, with negative values higher on the screen. It replaces the ball's height
// rather than adding to it, so the last matching row wins. With helmet and spider both worn the
// rows give -43, +26 and -43 again, and with tooly at 300 the ball ends at 257. If neither a depth
// nor a turn row holds, the ball keeps the height it had.
constexpr DipDo depth(double dy) { return {.op = DipOp::depth, .y = dy}; }

// A part drawn in one of two forms by the layer order.
struct Pick {
    // The order of these two matters: they become entries 0 and 1 of the row's parts, and apply
    // picks between them by that index.
    Part back, front;
    // When this fact holds the front form is used, otherwise the back one.
    DipFact frontWhen;
};
// With is_brilminivoor set this stands for brilminivoor, without it for brilmini. Showing the pick
// does not hide the other form, so it relies on kEyesSink having put both under first.
constexpr Pick wornSmallGlasses{brilmini, brilminivoor, is_brilminivoor};
// Used both to hide and to show ghost b's top, so the two passes need the same value of
// is_ghostbvoor to act on the same form.
constexpr Pick ghostTopB{ghosttop, ghosttopvoor, is_ghostbvoor};
// Overload for a part with two forms: both are stored, but apply hides just the one in use.
constexpr DipDo hide(Pick k) {
    return {.op = DipOp::hidePick, .parts = parts(k.back, k.front), .front = k.frontWhen};
}
// Shows one form and leaves the other as it is; whatever went before must have hidden the other,
// or both would be seen.
constexpr DipDo show(Pick k) {
    return {.op = DipOp::showPick, .parts = parts(k.back, k.front), .front = k.frontWhen};
}

// One hand alone holds the ball, turned 45 degrees towards it (see turnForOneHand).
constexpr DipDo turnLeft{.op = DipOp::turn, .parts = parts(flipl), .y = 45};
// For a turn, y carries the angle in degrees rather than a height, and the single part is the flap
// on the side of the holding hand. The height comes from turnForOneHand.
constexpr DipDo turnRight{.op = DipOp::turn, .parts = parts(flipr), .y = -45};
// The counterpart of both turns: it sets the angle to 0 whichever way the ball leaned, and changes
// nothing for a ball that was not turned.
constexpr DipDo upright{.op = DipOp::upright};
// The ghost on ghost feet: frame 2, 3, 4 at feet stage 1, 2, 3.
constexpr DipDo ghostAtStage{.op = DipOp::stageFrame, .parts = parts(ghost), .frame = 1};
// Every flower patch that has grown (one at counter 0 is left as it is).
constexpr DipDo hideFlowers{.op = DipOp::hideGrownFlowers};
// Must stay paired with hideFlowers, since the garden's rows use one on the way down and the other
// on the way up, in levels with and without strap b alike.
constexpr DipDo showFlowers{.op = DipOp::showGrownFlowers};
// Asks for no fact. In a step with a condition of its own it means whenever that step runs: the
// first row of kFeetSinkRows hides the feet only while feetHold is true.
constexpr DipWhen always{};

// clang-format off

// ---- The body -----------------------------------------------------------------------------------
// 1-3: the helmet holds the ball higher; the body sinks.
constexpr DipRow kBodySink[] = {
    {{level_met_helm, used_helm}, depth(-43)},
    {always,                      hide(b1)},
    {{level_met_helm},            hide(b2)},
};
// 1-2: the body.
constexpr DipRow kBodyShow[] = {
    {always,                            show(b1)},
    {{level_met_helm, !level_met_gras}, show(b2)},
};

// ---- The spiders --------------------------------------------------------------------------------
// 4-5: a spider sinks deeper, unless the helmet holds the ball up.
constexpr DipRow kSpidersSink[] = {
    {{level_met_spin, used_spin},   depth(+26)},
    {{level_met_spin, used_spin},   frame(3, spin)},
    {{level_met_spin},              hide(stip1, stip2)},
    {{level_met_spin, level_met_helm, used_helm}, depth(-43)},
    {{level_met_spin, level_met_helm, used_helm}, frame(5, spin)},
    {{level_met_spinb, used_spinb}, depth(+26)},
    {{level_met_spinb, used_spinb}, frame(3, spinb)},
    {{level_met_spinb},             hide(stip1b, stip2b)},
    {{level_met_spinb, level_met_helm, used_helm}, depth(-43)},
    {{level_met_spinb, level_met_helm, used_helm}, frame(5, spinb)},
};
// 3-4: the spiders back to their worn frames (over the helmet whether worn or not: a spider
// put on later takes its frame again), the dots on show.
constexpr DipRow kSpidersShow[] = {
    {{level_met_spin, used_spin},   frame(2, spin)},
    {{level_met_spin, level_met_helm, used_helm}, frame(4, spin)},
    {{level_met_spin},              show(stip1, stip2)},
    {{level_met_spinb, used_spinb}, frame(2, spinb)},
    {{level_met_spinb, level_met_helm, used_helm}, frame(4, spinb)},
    {{level_met_spinb},             show(stip1b, stip2b)},
};

// ---- Eyes and glasses ---------------------------------------------------------------------------
// 6-7
constexpr DipRow kEyesSink[] = {
    {{level_met_brilmini},                 hide(oogmini)},
    {{level_met_brilmini, level_met_helm}, hide(oogmini2)},
    {{level_met_brilmini, used_brilmini},  hide(brilmini, brilminivoor)},
    {{level_met_bril},                     hide(oog)},
    {{level_met_bril, level_met_helm},     hide(oog2)},
    {{level_met_bril, used_bril},          hide(bril)},
};
// 5-6: in the single-hand levels the eyes come back by the hand rows.
constexpr DipRow kEyesShow[] = {
    {{level_met_brilmini},                 show(oogmini)},
    {{level_met_brilmini, level_met_helm}, show(oogmini2)},
    {{level_met_brilmini, used_brilmini},  show(wornSmallGlasses)},
    {{level_met_bril, !level_met_hand},    show(oog)},
    {{level_met_bril, !level_met_hand, level_met_helm}, show(oog2)},
    {{level_met_bril, used_bril},          show(bril)},
};

// ---- The straps ---------------------------------------------------------------------------------
// 8-12: the straps and their bands.
constexpr DipRow kStrapsSink[] = {
    {{level_met_riem},              hide(riemband, riemband2, riemxband)},
    {{level_met_riem, used_riem},   hide(riem, riemvoor)},
    {{level_met_riemv},             hide(riemvband, riemxband)},
    {{level_met_riemv, used_riemv}, hide(riemv)},
    {{level_met_riemb},             hide(riembband, riembband2, riemyband)},
    {{level_met_riemb, used_riemb}, hide(riemb)},
    {{level_met_riemb, level_met_riemv, !level_met_riem}, hide(riemvband2, riemyband2)},
    {{level_met_helm, level_met_riemb, level_met_riemv, level_met_riem},
                                    hide(riemvband2, riemyband2, riemxband2)},
};
// 7-11: the straps, drawn in the order they went on.
constexpr DipRow kStrapsShow[] = {
    {{level_met_riem},                        show(riemband)},
    {{level_met_riem, level_met_helm},        show(riemband2)},
    {{level_met_riem, used_riem},             show(riem)},
    {{level_met_riem, used_riem},             hide(riemvoor)},
    {{level_met_riem, used_riem, riemInFront}, hide(riem)},
    {{level_met_riem, used_riem, riemInFront}, show(riemvoor)},
    {{level_met_riem, is_brilminiachterriem}, hide(brilmini)},
    {{level_met_riemv},                       show(riemvband, riemxband)},
    {{level_met_riemv, level_met_riemb, !level_met_riem}, hide(riemxband)},
    {{level_met_riemv, level_met_riemb},      show(riemyband)},
    {{level_met_riemv, used_riemv},           show(riemv)},
    {{level_met_riemb, !level_met_gras},      show(riembband)},
    {{level_met_riemb, !level_met_gras, level_met_helm}, show(riembband2)},
    {{level_met_riemb, used_riemb},           show(riemb)},
    {{level_met_riemb, riembOverRiem},        hide(riem)},
    {{level_met_riemb, level_met_riemv, !level_met_riem}, show(riemvband2, riemyband2)},
    {{level_met_helm, level_met_riemb, level_met_riemv, level_met_riem},
                                              show(riemvband2, riemyband2, riemxband2)},
};

// ---- The feet and the hands pair ----------------------------------------------------------------
// 13: standing on feet, the ball goes in only as deep as the feet stage lets it.
constexpr DipRow kFeetSinkRows[] = {
    {always,                              hide(voetl, voetr)},
    {{level_met_brilmini, stage3},        hide(oogmini, oogmini2)},
    {{level_met_brilmini, !used_brilmini, stage2}, hide(oogmini)},
    {{level_met_brilmini, !used_brilmini, stage2, helmHammerOrBeanie}, show(oogmini2)},
    {{level_met_brilmini, !used_brilmini, stage1}, show(oogmini)},
    {{level_met_brilmini, !used_brilmini, stage1, helmHammerOrBeanie}, show(oogmini2)},
    {{level_met_bril, stage1},            show(oog)},
    {{level_met_brilmini, used_brilmini}, show(wornSmallGlasses)},
    {{level_met_bril, used_bril},         show(bril)},
    {{stage1},                            depth(-60)},
    {{stage2},                            depth(-45)},
    {{stage2, used_bril},                 frame(3, bril)},
    {{stage2, used_brilmini},             frame(3, brilmini, brilminivoor)},
    {{stage3},                            depth(-30)},
    {{stage3},                            child(b2_vorm, 2)},
    {{stage3, used_bril},                 hide(bril)},
    {{stage3, used_brilmini},             hide(brilmini, brilminivoor)},
};
// Runs when feet are worn and the hands pair is not. The rows go from general to particular, so
// their order matters. For worn glasses (bril) at stage 3, kEyesSink has already hidden them,
// show(bril) brings them back, and a last row hides them again as the ball sinks to 30 above
// tooly. At stage 2 they stay on show in frame 3 at 45 above, and at stage 1 they stay at 60
// above.
constexpr DipStep kFeetSink{{feetHold}, kFeetSinkRows};
// 14: the hands pair holds the ball up by its sides.
constexpr DipRow kHandsPairHoldRows[] = {
    {{level_met_brilmini}, show(oogmini)},
    {{level_met_bril},     show(oog)},
    {{used_brilmini},      show(wornSmallGlasses)},
    {{used_bril},          show(bril)},
    {always,               depth(-60)},
    {{standsOnFeet},       hide(voetl, voetr)},
};
// Never runs together with kFeetSink, because feetHold requires used_handen to be false. It comes
// after the eye rows, which hid the eyes and glasses it shows again, and its depth replaces
// earlier ones: a worn helmet's -43 becomes -60. Feet that are worn as well go under here, since
// kFeetSink was skipped.
constexpr DipStep kHandsPairHold{{used_handen}, kHandsPairHoldRows};
// 15-17: the second body region and its band, by the feet, the hammer and the hands pair.
constexpr DipRow kSecondBodySink[] = {
    {{level_met_voet, !used_handen, !feetWorn}, hide(b2, riembband)},
    {{level_met_voet, !used_handen, feetWorn}, show(b2)},
    {{level_met_voet, !used_handen, feetWorn, stage1}, show(riembband)},
    {{level_met_voet, !used_handen, feetWorn, !stage1}, hide(riembband)},
    {{level_met_hammer, used_voetl, !used_handen, stage1or2}, show(oogmini2, riembband2)},
    {{level_met_hammer, used_voetl, !used_handen, stage1or2, level_met_bril}, show(oog2)},
    {{level_met_hammer, used_voetl, !used_handen, stage3}, hide(oogmini2, oog2, riembband2)},
    {{level_met_hammer, !used_voetl, !used_voetghost}, hide(oogmini2, oog2, riembband2)},
    {{!standsOnFeet, level_met_handen, used_handen}, show(b2, riembband)},
    {{!standsOnFeet, level_met_handen, !used_handen}, hide(b2, riembband)},
};
// 12: feet levels (the ghost feet levels too).
constexpr DipRow kFeetShowRows[] = {
    {always,                                 frame(1, bril, brilmini, brilminivoor)},
    {{level_met_brilmini},                   show(oogmini)},
    {{level_met_brilmini, level_met_hammer}, show(oogmini2)},
    {{level_met_bril},                       show(oog)},
    {{level_met_bril, level_met_hammer},     show(oog2)},
    {{feetWorn},                             show(voetl, voetr, b2, riembband)},
    {{feetWorn, stage2},                     show(riembband2)},
    {{feetWorn, stage3},                     child(b2_vorm, 1)},
};
// The condition is the level's, not whether feet are worn, so eyes and glasses frames return even
// when the ball has no feet on. Its rows undo kFeetSink: frame 3 of the glasses goes back to 1,
// and so does the b2_vorm child that stage 3 had set to 2. The feet themselves show again just
// when worn, which also covers feet that kHandsPairHold hid.
constexpr DipStep kFeetShow{{level_met_voet}, kFeetShowRows};

// ---- The single hands ---------------------------------------------------------------------------
// 18: one hand turns the ball by 45 degrees; both hands hold it level.
constexpr DipRow kHandsSinkRows[] = {
    {always,                                  hide(b2, flipl, flipr, riembband, riembband2)},
    {{level_met_beanie},                      hide(fliponderl, fliponderr, oogminil2, oogminir2)},
    {{level_met_beanie, used_beanie, noHand}, frame(2, beanie)},
    {{level_met_bril},                        hide(oogl, oogr, bril)},
    {{level_met_brilmini},                    hide(oogminil, oogminir, brilmini, brilminivoor)},
    // both hands
    {{bothHands},                             depth(-60)},
    {{bothHands},                             show(b2, flipl, flipr, riembband, riembband2)},
    {{bothHands, level_met_bril},             show(oogl, oogr)},
    {{bothHands, level_met_bril, used_bril},  show(bril)},
    {{bothHands, level_met_brilmini},         show(oogminil, oogminir)},
    {{bothHands, level_met_brilmini, used_brilmini}, show(wornSmallGlasses)},
    {{bothHands, level_met_beanie},           show(fliponderl, fliponderr, oogminil2, oogminir2)},
    // the left hand alone
    {{leftHandAlone},                         turnLeft},
    {{leftHandAlone, level_met_bril},         show(oogl)},
    {{leftHandAlone, level_met_bril},         frame(4, bril)},
    {{leftHandAlone, level_met_bril, used_bril}, show(bril)},
    {{leftHandAlone, level_met_brilmini},     show(oogminil)},
    {{leftHandAlone, level_met_brilmini},     frame(4, brilmini, brilminivoor)},
    {{leftHandAlone, level_met_brilmini, level_met_beanie}, show(oogminil2)},
    {{leftHandAlone, level_met_brilmini, used_brilmini}, show(wornSmallGlasses)},
    {{leftHandAlone, used_beanie},            frame(4, beanie)},
    {{leftHandAlone, level_met_beanie},       show(fliponderl)},
    // the right hand alone
    {{rightHandAlone},                        turnRight},
    {{rightHandAlone, level_met_bril},        show(oogr)},
    {{rightHandAlone, level_met_bril},        frame(5, bril)},
    {{rightHandAlone, level_met_bril, used_bril}, show(bril)},
    {{rightHandAlone, level_met_brilmini},    show(oogminir)},
    {{rightHandAlone, level_met_brilmini},    frame(5, brilmini, brilminivoor)},
    {{rightHandAlone, level_met_brilmini, level_met_beanie}, show(oogminir2)},
    {{rightHandAlone, level_met_brilmini, used_brilmini}, show(wornSmallGlasses)},
    {{rightHandAlone, used_beanie},           frame(3, beanie)},
    {{rightHandAlone, level_met_beanie},      show(fliponderr)},
};
// Everything on both sides is hidden first, then the hands worn decide what returns. Exactly one
// of bothHands, leftHandAlone, rightHandAlone and noHand holds, so one group of rows applies.
// Used_handl without used_handr turns the ball by +45 and shows the left flap and left eyes; with
// no hand all stays under. The frame numbers do not run alike: the left hand uses 4 for glasses
// and beanie, but the right hand uses 5 for glasses and 3 for the beanie.
constexpr DipStep kHandsSink{{level_met_hand}, kHandsSinkRows};
// 13: single-hand levels: upright again.
constexpr DipRow kHandsShowRows[] = {
    {always,                          upright},
    {always,                          show(b2, flipl, flipr)},
    {always,                          hide(fliptop)},
    {always,                          show(riembband, riembband2)},
    {always,                          hide(oogmini)},
    {{level_met_bril},                show(oogl, oogr)},
    {{level_met_brilmini},            show(oogminil, oogminir)},
    {always,                          frame(1, bril, brilmini, brilminivoor)},
    {{level_met_beanie},              show(fliponderl, fliponderr, oogminil2, oogminir2)},
    {{level_met_beanie, used_beanie}, frame(1, beanie)},
};
// Has to follow kEyesShow. That step shows oogmini in any level with the small glasses, and here
// it is hidden again in favour of the separate halves oogminil and oogminir; for the larger
// glasses kEyesShow leaves oog out by itself. The cap that turnForOneHand put on show is hidden
// here too, and the glasses and beanie return to frame 1 from whatever frame the hands gave them.
constexpr DipStep kHandsShow{{level_met_hand}, kHandsShowRows};

// ---- The b hands --------------------------------------------------------------------------------
// 19: the b hands, over the ghost pieces' holes.
constexpr DipRow kBHandsSinkRows[] = {
    {{noHandB, used_ghosttopb},              hide(ghosttop)},
    {{noHandB, used_ghostbottomb},           hide(ghostbottom)},
    {always,                                 hide(b2, flipl, flipr, riembband, riembband2)},
    {{level_met_ghosttopb, noHandB},         hide(holl, holr, holm)},
    {{level_met_ghosttopb, noHandB},         hide(holbottoml, holbottomr, holbottom2, holbottomm)},
    {{level_met_ghosttopb, leftHandBAlone},  hide(holr, holbottomr, holbottom2, holbottomm)},
    {{level_met_ghosttopb, leftHandBAlone},  child(holbottoml_hol, 2)},
    {{level_met_ghosttopb, rightHandBAlone}, hide(holl, holbottoml, holbottom2, holbottomm)},
    {{level_met_ghosttopb, rightHandBAlone}, child(holbottomr_hol, 2)},
    {{level_met_ghosttopb, bothHandsB},      child(holbottoml_hol, 3)},
    {{level_met_ghosttopb, bothHandsB},      child(holbottomr_hol, 3)},
    {{level_met_ghosttopb, bothHandsB},      hide(holbottom2, holbottomm)},
    {{level_met_beanie},                     hide(fliponderl, fliponderr)},
    {{level_met_beanie, used_beanie, noHandB}, frame(2, beanie)},
    // both b hands
    {{bothHandsB},                           depth(-60)},
    {{bothHandsB},                           show(b2, flipl, flipr, riembband, riembband2)},
    {{bothHandsB, level_met_beanie},         show(fliponderl, fliponderr)},
    {{bothHandsB, level_met_ghosttopb, used_ghostbottomb}, frame(2, ghostbottom)},
    // the left hand b alone
    {{leftHandBAlone},                       turnLeft},
    {{leftHandBAlone, used_beanie},          frame(4, beanie)},
    {{leftHandBAlone, level_met_ghosttopb, used_ghosttopb}, frame(4, ghosttop)},
    {{leftHandBAlone, level_met_ghosttopb, used_ghostbottomb}, frame(4, ghostbottom)},
    {{leftHandBAlone, level_met_beanie},     show(fliponderl)},
    // the right hand b alone
    {{rightHandBAlone},                      turnRight},
    {{rightHandBAlone, used_beanie},         frame(3, beanie)},
    {{rightHandBAlone, level_met_ghosttopb, used_ghosttopb}, frame(3, ghosttop)},
    {{rightHandBAlone, level_met_ghosttopb, used_ghostbottomb}, frame(3, ghostbottom)},
    {{rightHandBAlone, level_met_beanie},    show(fliponderr)},
};
// Works like kHandsSink, with the holes added. With no b hand the worn ghost pieces and the holes
// all go under. With the left one alone, holl and holbottoml are left as they are, the right,
// middle and second bottom holes are hidden, and the holbottoml_hol child goes to frame 2; the
// right hand mirrors this. With both, the two children take frame 3 and the ball is held level, 60
// above tooly. Ghost top and bottom follow the beanie's numbering, 4 for left and 3 for right.
constexpr DipStep kBHandsSink{{level_met_handb}, kBHandsSinkRows};
// 20: b-hand levels: upright again, every hole back. The holes' shape goes back with them, or
// a b hand's dent would stay on show until the next set-up.
constexpr DipRow kBHandsShowRows[] = {
    {{used_ghosttopb},                      show(ghosttop)},
    {{used_ghostbottomb},                   show(ghostbottom)},
    {always,                                upright},
    {always,                                show(b2, flipl, flipr)},
    {always,                                hide(fliptop)},
    {always,                                show(riembband, riembband2)},
    {{level_met_beanie},                    show(fliponderl, fliponderr)},
    {{level_met_beanie, used_beanie},       frame(1, beanie)},
    {{level_met_ghosttopb, used_ghosttopb}, frame(1, ghosttop)},
    {{level_met_ghosttopb},                 show(holl, holr, holm)},
    {{level_met_ghosttopb, used_ghostbottomb}, frame(1, ghostbottom)},
    {{level_met_ghosttopb},                 show(holbottoml, holbottomr, holbottom2, holbottomm)},
    {{level_met_ghosttopb},                 child(holbottoml_hol, 1)},
    {{level_met_ghosttopb},                 child(holbottomr_hol, 1)},
};
// Every frame the sinking rows may have changed is set back to 1 without asking which hand was
// worn: beanie, ghosttop and ghostbottom if worn, both hole children in any level with ghosttopb.
// A new frame in kBHandsSinkRows needs its counterpart here, or it would outlast the dip.
constexpr DipStep kBHandsShow{{level_met_handb}, kBHandsShowRows};

// ---- The ghost ----------------------------------------------------------------------------------
// 20: the ghost, and the ghost standing on ghost feet.
constexpr DipRow kGhostSinkRows[] = {
    {always,                                 hide(ghost, oogbig)},
    {{level_met_helm},                       hide(oogbig2)},
    {{level_met_voetghost},                  hide(b2, oogbig2, oogbig3, oogbig4)},
    {{level_met_voetghost, !used_voetghost}, hide(riembband2)},
    {{level_met_voetghost, used_voetghost, !stage3}, show(riembband2)},
    {{level_met_voetghost, used_voetghost, stage3}, hide(riembband2)},
    {{level_met_voetghost, used_voetghost},  show(oogbig2, oogbig3)},
    {{level_met_voetghost, used_voetghost, level_met_hammer, stage1or2}, show(oogbig4)},
    {{level_met_voetghost, used_voetghost, stage2}, hide(oogbig3)},
    {{level_met_voetghost, used_voetghost, stage3}, child(oogbig2_oog, 2)},
    {{level_met_voetghost, used_voetghost, stage3}, show(oogbig2)},
    {{level_met_voetghost, used_voetghost, stage3}, hide(oogbig3, oogbig4)},
    {{level_met_voetghost, used_voetghost, used_ghost}, ghostAtStage},
    {{level_met_voetghost, used_voetghost, used_ghost}, show(ghost)},
    {{level_met_voetghost, used_voetghost, !used_ghost}, show(b2)},
};
// Comes after kSecondBodySink, which may have shown b2, and settles that part anew in the ghost
// feet levels. Take ghost feet at stage 2 with the ghost worn: ghost, b2 and the eyes are hidden,
// riembband2, oogbig2 and oogbig3 are shown, oogbig3 is hidden again, and the ghost returns in
// frame 3 while b2 stays under. Without the ghost, b2 is shown in its place. At stage 3 oogbig2
// stays on show, but with its child in frame 2.
constexpr DipStep kGhostSink{{level_met_ghost}, kGhostSinkRows};
// 14: the ghost, and the ghost feet levels' eyes.
constexpr DipRow kGhostShowRows[] = {
    {{used_ghost},                            frame(1, ghost)},
    {{used_ghost},                            show(ghost)},
    {always,                                  show(oogbig)},
    {{level_met_voetghost},                   show(b2, oogbig2)},
    {{level_met_voetghost},                   child(oogbig2_oog, 1)},
    {{level_met_voetghost},                   show(oogbig3)},
    {{level_met_voetghost, level_met_hammer}, show(oogbig4)},
    {{level_met_voetghost},                   show(riembband, riembband2)},
    {{level_met_helm},                        show(oogbig2)},
};
// The ghost returns only if worn, in frame 1 whichever feet stage had given it 2, 3 or 4. The eyes
// and b2 return by level alone, and the oogbig2_oog child is set back to 1 even if stage 3 never
// changed it, which does no harm.
constexpr DipStep kGhostShow{{level_met_ghost}, kGhostShowRows};

// ---- Ghost b ------------------------------------------------------------------------------------
// 21: ghost b and its pieces.
constexpr DipRow kGhostBSinkRows[] = {
    {{used_ghostb},                   hide(ghost)},
    {{used_ghosttopb},                hide(ghostTopB)},
    {{used_ghostbottomb},             hide(ghostbottom)},
    {{level_met_beanie},              hide(b2)},
    {{level_met_beanie, used_beanie}, frame(2, beanie)},
    {always,                          hide(hol, holbottom, holoog, holoogbottom, oogbig, oogbig2)},
};
// Ghost b is drawn with the same part, ghost, that kGhostSink uses, but is asked for by its own
// flag, used_ghostb. The top goes through the pick, so just the form in use is hidden, while the
// bottom has a single form.
constexpr DipStep kGhostBSink{{level_met_ghostb}, kGhostBSinkRows};
// 15: ghost b and its pieces.
constexpr DipRow kGhostBShowRows[] = {
    {{used_ghostb},                   frame(1, ghost)},
    {{used_ghostb},                   show(ghost)},
    {{used_ghosttopb},                show(ghostTopB)},
    {{used_ghostbottomb},             show(ghostbottom)},
    {{level_met_beanie},              show(b2)},
    {{level_met_beanie, used_beanie}, frame(1, beanie)},
    {always,                          show(hol, holbottom, holoog, holoogbottom, oogbig, oogbig2)},
};
// Answers kGhostBSink row by row, with the beanie going from frame 2 back to 1. The one addition
// is frame 1 for the ghost, set before it is shown. A part added to one of these two tables
// belongs in the other as well.
constexpr DipStep kGhostBShow{{level_met_ghostb}, kGhostBShowRows};

// ---- The garden ---------------------------------------------------------------------------------
// 22-23: the garden goes under.
constexpr DipRow kGardenSink[] = {
    {{level_met_gras, !level_met_riemb}, hide(zaad, gras)},
    {{level_met_gras, !level_met_riemb, level_met_helm}, hide(gras2)},
    {{level_met_gras, !level_met_riemb}, hideFlowers},
    {{level_met_gras, level_met_riemb},  hide(zaad, zaad2, zaadb, gras, gras2, grasb, grasb2)},
    {{level_met_gras, level_met_riemb},  hideFlowers},
};
// 16-17: the garden as it has grown. At equal grass stages `gras` alone shows the whole-ball
// grass.
constexpr DipRow kGardenShow[] = {
    {{level_met_gras, !level_met_riemb}, hide(zaad, gras, gras2)},
    {{level_met_gras, !level_met_riemb, seedIn1or2}, show(zaad)},
    {{level_met_gras, !level_met_riemb, grassIn1}, show(gras)},
    {{level_met_gras, !level_met_riemb, grassIn2Apart}, show(gras2)},
    {{level_met_gras, !level_met_riemb}, showFlowers},
    {{level_met_gras, level_met_riemb},  hide(zaad, zaad2, zaadb, gras, gras2, grasb, grasb2)},
    {{level_met_gras, level_met_riemb, seedIn1}, show(zaad)},
    {{level_met_gras, level_met_riemb, seedIn2}, show(zaad2)},
    {{level_met_gras, level_met_riemb, seedInB}, show(zaadb)},
    {{level_met_gras, level_met_riemb, grassIn1}, show(gras)},
    {{level_met_gras, level_met_riemb, grassIn2}, show(gras2)},
    {{level_met_gras, level_met_riemb, grassInB}, show(grasb)},
    {{level_met_gras, level_met_riemb, grassInB2}, show(grasb2)},
    {{level_met_gras, level_met_riemb},  showFlowers},
};

// ---- The ghost top and bottom -------------------------------------------------------------------
// 24-25: the ghost top and bottom with their holes.
constexpr DipRow kGhostPiecesSink[] = {
    {{level_met_ghosttop},                hide(hol, hol2)},
    {{level_met_ghosttop, used_ghosttop}, hide(ghosttop)},
    {{level_met_ghosttop, used_riemb},    hide(riembbottom)},
    {{level_met_ghosttop, used_riemb, !level_met_ghostbottom}, hide(riembtop)},
    {{level_met_ghostbottom},             hide(holbottom, holbottom2)},
    {{level_met_ghostbottom, used_ghostbottom}, hide(ghostbottom)},
    {{level_met_ghostbottom, used_riemb}, hide(riembtop)},
};
// 18-19: the ghost top and bottom, with strap b's pieces over them.
constexpr DipRow kGhostPiecesShow[] = {
    {{level_met_ghosttop},                show(hol, hol2)},
    {{level_met_ghosttop, used_ghosttop}, show(ghosttop)},
    {{level_met_ghosttop, used_riemb, riembOverGhostBottom}, show(riembbottom)},
    {{level_met_ghosttop, !level_met_ghostbottom, used_riemb, riembOverGhostTop}, show(riembtop)},
    {{level_met_ghostbottom},             show(holbottom, holbottom2)},
    {{level_met_ghostbottom, used_ghostbottom}, show(ghostbottom)},
    {{level_met_ghostbottom, used_riemb, riembOverGhostTop}, show(riembtop)},
};

// ---- The order ----------------------------------------------------------------------------------
constexpr DipStep kSubmergeSteps[] = {
    kBodySink,         // 1-3
    kSpidersSink,      // 4-5
    kEyesSink,         // 6-7
    kStrapsSink,       // 8-12
    kFeetSink,         // 13
    kHandsPairHold,    // 14
    kSecondBodySink,   // 15-17
    kHandsSink,        // 18
    kBHandsSink,       // 19
    kGhostSink,        // 20
    kGhostBSink,       // 21
    kGardenSink,       // 22-23
    kGhostPiecesSink,  // 24-25
};
// This is not the way down reversed, and later steps correct earlier ones. The straps must follow
// the eyes: with is_brilminiachterriem set in a level with riem, kEyesShow shows brilmini and
// kStrapsShow then hides it. The single hands must follow the eyes too, to swap oogmini for its
// halves. Some steps of the way down have no partner of their own; feet hidden by kHandsPairHold,
// for one, return through kFeetShow.
constexpr DipStep kRestoreSteps[] = {
    kBodyShow,         // 1-2
    kSpidersShow,      // 3-4
    kEyesShow,         // 5-6
    kStrapsShow,       // 7-11
    kFeetShow,         // 12
    kHandsShow,        // 13
    kGhostShow,        // 14
    kGhostBShow,       // 15
    kGardenShow,       // 16-17
    kGhostPiecesShow,  // 18-19
    kBHandsShow,       // 20
};

// The flags a row asks for by name, each beside its field.
constexpr std::pair<DipFact, bool Main::*> kFlagFields[] = {
    {level_met_helm,         &Main::level_met_helm},
    {level_met_spin,         &Main::level_met_spin},
    {level_met_spinb,        &Main::level_met_spinb},
    {level_met_brilmini,     &Main::level_met_brilmini},
    {level_met_bril,         &Main::level_met_bril},
    {level_met_riem,         &Main::level_met_riem},
    {level_met_riemv,        &Main::level_met_riemv},
    {level_met_riemb,        &Main::level_met_riemb},
    {level_met_voet,         &Main::level_met_voet},
    {level_met_hammer,       &Main::level_met_hammer},
    {level_met_handen,       &Main::level_met_handen},
    {level_met_hand,         &Main::level_met_hand},
    {level_met_handb,        &Main::level_met_handb},
    {level_met_ghost,        &Main::level_met_ghost},
    {level_met_ghostb,       &Main::level_met_ghostb},
    {level_met_voetghost,    &Main::level_met_voetghost},
    {level_met_gras,         &Main::level_met_gras},
    {level_met_beanie,       &Main::level_met_beanie},
    {level_met_ghosttop,     &Main::level_met_ghosttop},
    {level_met_ghostbottom,  &Main::level_met_ghostbottom},
    {level_met_ghosttopb,    &Main::level_met_ghosttopb},
    {used_helm,              &Main::used_helm},
    {used_spin,              &Main::used_spin},
    {used_spinb,             &Main::used_spinb},
    {used_brilmini,          &Main::used_brilmini},
    {used_bril,              &Main::used_bril},
    {used_riem,              &Main::used_riem},
    {used_riemv,             &Main::used_riemv},
    {used_riemb,             &Main::used_riemb},
    {used_voetl,             &Main::used_voetl},
    {used_handen,            &Main::used_handen},
    {used_handl,             &Main::used_handl},
    {used_handr,             &Main::used_handr},
    {used_handlb,            &Main::used_handlb},
    {used_handrb,            &Main::used_handrb},
    {used_ghost,             &Main::used_ghost},
    {used_ghostb,            &Main::used_ghostb},
    {used_voetghost,         &Main::used_voetghost},
    {used_beanie,            &Main::used_beanie},
    {used_ghosttop,          &Main::used_ghosttop},
    {used_ghostbottom,       &Main::used_ghostbottom},
    {used_ghosttopb,         &Main::used_ghosttopb},
    {used_ghostbottomb,      &Main::used_ghostbottomb},
    {is_brilminivoor,        &Main::is_brilminivoor},
    {is_ghostbvoor,          &Main::is_ghostbvoor},
    {is_brilminiachterriem,  &Main::is_brilminiachterriem},
};

// clang-format on

// Every flag up to feetWorn stands in the list once, so none reads as false unasked.
constexpr bool everyFlagOnce() {
    // The value of feetWorn serves as the number of plain flags, so it must remain the first fact
    // worked out in dipFacts, with every flag copied straight from a field standing before it in
    // the enum.
    constexpr auto kFlags = static_cast<size_t>(feetWorn);
    // One counter for each flag, indexed by the fact's own value.
    std::array<int, kFlags> seen{};
    // Facts from feetWorn onwards are not counted, which also keeps the index inside the array;
    // the length test at the end deals with them.
    for (const auto& [fact, field] : kFlagFields)
        if (static_cast<size_t>(fact) < kFlags) ++seen[static_cast<size_t>(fact)];
    // A count of 0 is a flag without a row, and 2 or more is a flag listed twice, where the later
    // row would silently overrule the earlier in dipFacts.
    for (const int n : seen)
        if (n != 1) return false;
    // Once each flag is known to appear exactly once, the lengths can differ only if a derived
    // fact such as stage1 has slipped into the list.
    return std::size(kFlagFields) == kFlags;
}
// Checked while compiling: a flag added to the enum before feetWorn without its row in kFlagFields
// stops the build.
static_assert(everyFlagOnce());

// One hand alone holds the ball: it sinks less deep, turned towards that hand, with the flap of
// that side and the cap (`fliptop`, in `b2`'s colour) standing out of the paint.
void turnForOneHand(Main& m, Part flap, double degrees) {
    Clip& ball = ballClip(m);
    // Replaces any height set by an earlier row, such as the helmet's: with tooly at 300 the ball
    // sits at 264.5.
    ball.y = m.tooly - 35.5;
    // Added, not set, so it counts on the ball standing at 0 beforehand. From there the left hand
    // gives 45 and the right -45. The upright row in the hand levels' restore steps returns it to
    // 0; without that, a second dip with the left hand would reach 90.
    ball.rotation += degrees;
    // Both flaps were hidden by the first rows of the hand step, so this leaves just the one on
    // the holding side.
    m.bal.show(flap);
    // The frame is read from b2 at the moment of the dip, which works although b2 itself is hidden
    // by then. Copying it before the cap is shown keeps the cap from appearing in an older colour.
    m.bal.setFrame(Part::fliptop, m.bal.frame(Part::b2));
    // The cap is for this pose alone: both hand restore tables hide it again, whichever hand was
    // worn.
    m.bal.show(Part::fliptop);
}

// Carries out one row whose condition has already been tested. Which fields of d count depends on
// its op: y is a height for depth but an angle for turn, and frame is a frame number for frame and
// childFrame but an offset for stageFrame. A new operation needs both a builder above and a case
// here.
void apply(Main& m, const DipFacts& facts, const DipDo& d) {
    Ball& b = m.bal;
    // Looked up for every row, but used by the two pick operations alone; for the others the value
    // has no effect.
    const bool front = facts[static_cast<size_t>(d.front)];
    switch (d.op) {
        case DipOp::hide:
            for (const Part p : d.parts) b.hide(p);
            break;
        case DipOp::show:
            for (const Part p : d.parts) b.show(p);
            break;
        // Index 0 is the back form and 1 the front, in the order in which the Pick overloads
        // passed them.
        case DipOp::hidePick: b.hide(d.parts.part[front ? 1 : 0]); break;
        case DipOp::showPick: b.show(d.parts.part[front ? 1 : 0]); break;
        case DipOp::frame:
            for (const Part p : d.parts) b.setFrame(p, d.frame);
            break;
        // The frame follows the feet stage as it is now: with the offset of 1, stage 3 gives frame
        // 4.
        case DipOp::stageFrame: b.setFrame(d.parts.part[0], m.voetlenl + d.frame); break;
        case DipOp::childFrame: b.setChildFrame(d.child, d.frame); break;
        // Measured from tooly each time rather than from where the ball is, so several depth rows
        // in one pass do not add up.
        case DipOp::depth: ballClip(m).y = m.tooly + d.y; break;
        case DipOp::turn: turnForOneHand(m, d.parts.part[0], d.y); break;
        case DipOp::upright: ballClip(m).rotation = 0; break;
        case DipOp::hideGrownFlowers: showGrownFlowers(m, false); break;
        case DipOp::showGrownFlowers: showGrownFlowers(m, true); break;
    }
}

}  // namespace

// Copies the plain flags, then works out the facts that combine several fields, so that rows can
// ask for them by one name. Strap order is read from positions: riemInFront holds at riempos 3, or
// at 2 when strap b is worn at position 1. In the garden a counter of 1 means seed and above 1
// grass. With graslen and graslen2 both at 3, grassIn2Apart is false and gras alone is shown; at 3
// and 2 it is true and gras2 joins it.
DipFacts dipFacts(const Main& m) {
    DipFacts f;
    auto set = [&f](DipFact fact, bool holds) { f.set(static_cast<size_t>(fact), holds); };
    // Reads each flag through its member pointer, so a new plain flag needs a table row and no
    // code here.
    for (const auto& [fact, field] : kFlagFields) set(fact, m.*field);
    // Any stage other than 1, 2 or 3 leaves all the stage facts false, and the rows that ask for a
    // stage are then skipped.
    const int32_t stage = m.voetlenl;
    // Ordinary and ghost feet count alike here. Three facts build on this: feetWorn is the bare
    // answer, feetHold also needs the hands pair to be off, and standsOnFeet also needs a level
    // with level_met_voet.
    const bool feet = m.used_voetl || m.used_voetghost;
    set(feetWorn, feet);
    set(feetHold, feet && !m.used_handen);
    set(standsOnFeet, m.level_met_voet && feet);
    set(stage1, stage == 1);
    set(stage2, stage == 2);
    set(stage3, stage == 3);
    set(stage1or2, stage == 1 || stage == 2);
    set(bothHands, m.used_handl && m.used_handr);
    set(leftHandAlone, m.used_handl && !m.used_handr);
    set(rightHandAlone, m.used_handr && !m.used_handl);
    set(noHand, !m.used_handl && !m.used_handr);
    set(bothHandsB, m.used_handlb && m.used_handrb);
    set(leftHandBAlone, m.used_handlb && !m.used_handrb);
    set(rightHandBAlone, m.used_handrb && !m.used_handlb);
    set(noHandB, !m.used_handlb && !m.used_handrb);
    set(helmHammerOrBeanie, m.level_met_helm || m.level_met_hammer || m.level_met_beanie);
    set(riemInFront, m.riempos == 3 || (m.riempos == 2 && m.used_riemb && m.riemposb == 1));
    set(riembOverRiem, m.used_riem && m.used_riemb && m.riemposb > m.riempos);
    set(riembOverGhostTop, m.riemposb == 2 || m.riemposb == 4);
    set(riembOverGhostBottom, m.riemposb == 3 || m.riemposb == 4);
    set(seedIn1, m.graslen == 1);
    set(seedIn2, m.graslen2 == 1);
    set(seedIn1or2, m.graslen == 1 || m.graslen2 == 1);
    set(seedInB, m.graslenb == 1 || m.graslenb2 == 1);
    set(grassIn1, m.graslen > 1);
    set(grassIn2, m.graslen2 > 1);
    set(grassInB, m.graslenb > 1);
    set(grassInB2, m.graslenb2 > 1);
    set(grassIn2Apart, m.graslen2 > 1 && m.graslen2 != m.graslen);
    return f;
}

// A view of a constant table that lasts as long as the program, so callers may keep it. The steps
// are meant to be run from first to last, since later ones build on what earlier ones hid.
std::span<const DipStep> submergeSteps() { return kSubmergeSteps; }
std::span<const DipStep> restoreSteps() { return kRestoreSteps; }

// Runs one step against a snapshot taken beforehand. The facts are not read again between rows, so
// what a row does to the display cannot switch a later row on or off; it can only be overruled by
// it.
void runDipStep(Main& m, const DipFacts& facts, const DipStep& step) {
    // Spares the rows from repeating the family's condition, and keeps even their always rows from
    // running in levels where the family is absent.
    if (!step.when.holds(facts)) return;
    // All rows are tried in table order, with no stop at the first that holds. This lets a general
    // row be followed by its exceptions.
    for (const DipRow& row : step.rows)
        if (row.when.holds(facts)) apply(m, facts, row.does);
}

}  // namespace vx::play
