// Worn tools: putting them on (with refusals and re-presses), the animated tools' appearance
// at t 8, taking the top one off, and the layer order flags that say which worn part lies over
// which. All of it runs inside the level loop's action timeline.

#include "catalogue/tools.h"
#include "game/main.h"
#include "play/level_play.h"
#include "rules/actions.h"

namespace vx {

using play::isAnimatedTool;
using play::isInstantTool;
using play::sceneTool;

namespace {

void setPartScale(Main& m, Part p, double s) {
    if (Clip* v = m.bal.view()) {
        Clip& c = v->child(std::string(partName(p)));
        c.scaleX = s;
        c.scaleY = s;
    }
}

// Strap a goes on: where it lies among the other straps (riempos) and what it covers.
void putOnRiem(Main& m) {
    m.bal.show(Part::riem);
    if (m.used_brilmini) {
        m.is_brilminiachterriem = true;
        m.bal.hide(Part::brilmini);
    }
    if (!m.used_riemb && !m.used_riemv) {
        m.riempos = 1;
    } else if (m.used_riemb && m.used_riemv) {
        m.riempos = 3;
        if (m.riemposv == 2) m.bal.setFrame(Part::riemv, 2);
        m.bal.show(Part::riemvoor);
        m.bal.hide(Part::riem);
    } else if (m.used_riemb) {
        m.riempos = 2;
        m.bal.show(Part::riemvoor);
        m.bal.hide(Part::riem);
    } else {
        m.riempos = 2;
        m.bal.setFrame(Part::riemv, 2);
    }
}

// The front strap goes on: where it lies among the other straps (riemposv).
void putOnRiemv(Main& m) {
    m.bal.setFrame(Part::riemv, 1);
    m.bal.show(Part::riemv);
    if (m.used_brilmini) m.bal.setFrame(Part::brilmini, 2);
    if (!m.used_riem && !m.used_riemb) {
        m.riemposv = 1;
    } else if (m.used_riem && m.used_riemb) {
        m.riemposv = 3;
        m.bal.setFrame(Part::riemv, 1);
        if (m.riempos == 2) {
            m.bal.hide(Part::riemvoor);
            m.bal.show(Part::riem);
        }
    } else {
        m.riemposv = 2;
        m.bal.setFrame(Part::riemv, 1);
    }
}

// Strap b goes on: where it lies among the other straps (riemposb), and over the ghost pieces.
void putOnRiemb(Main& m) {
    setPartScale(m, Part::riemb, m.level_met_gras ? 1.05 : 1.0);
    m.bal.show(Part::riemb);
    if (!m.used_riem && !m.used_riemv) {
        m.riemposb = 1;
    } else if (m.used_riem && m.used_riemv) {
        m.riemposb = 3;
        m.bal.setFrame(Part::riemv, 3);
        m.bal.hide(Part::riem);
        m.bal.hide(Part::riemvoor);
    } else if (m.used_riem) {
        m.riemposb = 2;
        m.bal.hide(Part::riem);
        m.bal.hide(Part::riemvoor);
    } else {
        m.riemposb = 2;
        m.bal.setFrame(Part::riemv, 3);
    }
    if (m.level_met_ghosttop) {
        // Over the ghost pieces strap b shows its own top and bottom pieces.
        m.riemposb = m.used_ghosttop ? (m.used_ghostbottom ? 4 : 2) : (m.used_ghostbottom ? 3 : 1);
        m.bal.show(Part::riembtop, m.used_ghosttop);
        m.bal.show(Part::riembbottom, m.used_ghostbottom);
    }
}

}  // namespace

void Main::wornToolStart(int32_t code) {
    // What the put-on does to the flags and the stack is the shared action logic; what the
    // player sees and hears of it is here.
    switch (actions::putOn(*this, code)) {
        case actions::PutOn::NotATool: return;
        case actions::PutOn::AlreadyWorn: {
            // Pressed again while worn: nothing, but the ghost pieces replay their
            // appearance (t 8) while the tool that would forbid them is off.
            const Tool t = toolOfAction(code);
            const bool replays = ((t == Tool::ghost || t == Tool::ghosttop) && !used_helm) ||
                                 ((t == Tool::ghosttopb || t == Tool::ghostb) && !used_beanie);
            if (!replays) movetotoolteller = 18;
            return;
        }
        case actions::PutOn::Refused:
            impossibleMove = true;  // the loop shakes the ball; nothing goes on
            return;
        case actions::PutOn::Worn: break;
    }

    if (isAnimatedTool(code)) {
        sceneTool(*this, code).gotoAndPlay(2);
        if (toolOfAction(code) == Tool::ghost)
            ghostpos = (used_brilmini && used_bril) ? 3 : (used_brilmini || used_bril) ? 2 : 1;
        return;  // the worn part shows at t 8
    }

    // An instant tool goes on in this one tick.
    playLevelSound(sndSwitch);
    sceneTool(*this, code).shown = false;
    switch (toolOfAction(code)) {
        case Tool::helm:
            bal.show(Part::helm);
            setPartScale(*this, Part::helm, level_met_gras ? 0.61 : 0.57);
            break;
        case Tool::spin:
            bal.setFrame(Part::spin, used_helm ? 4 : 2);
            bal.show(Part::spin);
            break;
        case Tool::spinb:
            bal.setFrame(Part::spinb, used_helm ? 4 : 2);
            bal.show(Part::spinb);
            break;
        case Tool::brilmini: {
            // Over the beanie (levels with the beanie) or over the glasses (any other level)
            // the small glasses are drawn by their front form.
            is_brilminivoor = level_met_beanie ? used_beanie : used_bril;
            bal.show(is_brilminivoor ? Part::brilminivoor : Part::brilmini);
            break;
        }
        case Tool::bril: bal.show(Part::bril); break;
        case Tool::riem: putOnRiem(*this); break;
        case Tool::riemv: putOnRiemv(*this); break;
        case Tool::riemb: putOnRiemb(*this); break;
        case Tool::beanie:
            bal.setFrame(Part::beanie, 1);
            bal.show(Part::beanie);
            break;
        default: break;
    }
    movetotoolteller = 18;
}

void Main::wornToolTick8(int32_t code) {
    if (!isAnimatedTool(code)) return;
    // The ghost pieces appear only while worn (a refused one never gets here).
    const Tool t = toolOfAction(code);
    const bool needsWorn = t == Tool::ghost || t == Tool::ghosttop || t == Tool::ghostbottom ||
                           t == Tool::ghosttopb || t == Tool::ghostbottomb || t == Tool::ghostb;
    if (needsWorn && !(this->*(actions::wornFlag(code)))) return;

    playLevelSound(sndSwitch);
    switch (toolOfAction(code)) {
        case Tool::voetl:
        case Tool::voetghost:
            bal.setFrame(Part::voetl, voetlenl);
            bal.setFrame(Part::voetr, voetlenl);
            bal.show(Part::voetl);
            bal.show(Part::voetr);
            break;
        case Tool::handen:
            bal.show(Part::handl);
            bal.show(Part::handr);
            break;
        case Tool::handl:
        case Tool::handlb: bal.show(Part::handl); break;
        case Tool::handr:
        case Tool::handrb: bal.show(Part::handr); break;
        case Tool::ghost:
            bal.show(Part::ghost);
            if (ghostpos == 2 || ghostpos == 3) {
                // The glasses under the ghost show through it.
                if (used_brilmini) {
                    bal.setFrame(Part::brilmini, 6);
                    bal.setFrame(Part::brilminivoor, 6);
                }
                if (used_bril) bal.setFrame(Part::bril, 6);
            }
            break;
        case Tool::ghostb: bal.show(Part::ghost); break;
        case Tool::ghosttop:
            bal.setFrame(Part::ghosttop, 1);
            bal.show(Part::ghosttop);
            break;
        case Tool::ghostbottom:
            bal.setFrame(Part::ghostbottom, 1);
            bal.show(Part::ghostbottom);
            break;
        case Tool::ghosttopb:
            if (level_met_ghostb && used_ghostb) {
                is_ghostbvoor = true;
                bal.show(Part::ghosttopvoor);
            } else {
                bal.show(Part::ghosttop);
            }
            bal.setChildFrame(PartChild::holbottoml_hol, 1);
            bal.setChildFrame(PartChild::holbottomr_hol, 1);
            break;
        case Tool::ghostbottomb:
            bal.show(Part::ghostbottom);
            bal.setChildFrame(PartChild::holbottoml_hol, 1);
            bal.setChildFrame(PartChild::holbottomr_hol, 1);
            break;
        default: break;
    }
    movetotoolteller = 18;
}

void Main::takeOffTool() {
    movetotoolteller = 18;
    // The flag, the stack, and for the feet their stage and paint: the shared action logic.
    const int32_t code = actions::takeOff(*this);
    if (code == 0) return;  // nothing worn: the action only ends
    playLevelSound(sndSwitch);
    // The tool goes back to its place in the scene: an instant tool shows again, an animated
    // one back at its first frame.
    if (isInstantTool(code)) sceneTool(*this, code).shown = true;
    if (isAnimatedTool(code)) sceneTool(*this, code).gotoAndStop(1);

    switch (toolOfAction(code)) {
        case Tool::helm: bal.hide(Part::helm); break;
        case Tool::spin: bal.hide(Part::spin); break;
        case Tool::spinb: bal.hide(Part::spinb); break;
        case Tool::brilmini:
            is_brilminivoor = false;
            bal.hide(Part::brilmini);
            bal.hide(Part::brilminivoor);
            is_brilminiachterriem = false;
            break;
        case Tool::bril: bal.hide(Part::bril); break;
        case Tool::riem:
            bal.hide(Part::riem);
            bal.hide(Part::riemvoor);
            if (used_brilmini) bal.show(Part::brilmini);
            is_brilminiachterriem = false;
            riempos = 0;
            if (used_riemv) {
                if (!used_riemb)
                    bal.setFrame(Part::riemv, 1);
                else if (riemposb > riemposv)
                    bal.setFrame(Part::riemv, 3);
                else if (riemposb < riemposv)
                    bal.setFrame(Part::riemv, 1);
            }
            break;
        case Tool::riemv:
            bal.hide(Part::riemv);
            if (used_brilmini) {
                bal.setFrame(Part::brilmini, 1);
                bal.setFrame(Part::brilminivoor, 1);
            }
            riemposv = 0;
            break;
        case Tool::riemb:
            bal.setFrame(Part::riemv, 1);
            bal.hide(Part::riemb);
            riemposb = 0;
            if (used_riem) {
                const bool strapOnTop = !used_riemv || riemposv > riempos;
                bal.show(Part::riem, strapOnTop);
                bal.show(Part::riemvoor, !strapOnTop);
            }
            if (level_met_ghosttop) {
                bal.hide(Part::riembtop);
                bal.hide(Part::riembbottom);
            }
            break;
        case Tool::voetl:
        case Tool::voetghost:
            bal.hide(Part::voetl);
            bal.hide(Part::voetr);
            break;
        case Tool::handen:
            bal.hide(Part::handl);
            bal.hide(Part::handr);
            break;
        case Tool::handl:
        case Tool::handlb: bal.hide(Part::handl); break;
        case Tool::handr:
        case Tool::handrb: bal.hide(Part::handr); break;
        case Tool::ghost:
            bal.hide(Part::ghost);
            if (ghostpos == 2 || ghostpos == 3) {
                bal.setFrame(Part::brilmini, 1);
                bal.setFrame(Part::brilminivoor, 1);
                bal.setFrame(Part::bril, 1);
            }
            ghostpos = 0;
            break;
        case Tool::beanie:
            bal.setFrame(Part::beanie, 1);
            bal.hide(Part::beanie);
            break;
        case Tool::ghosttop: bal.hide(Part::ghosttop); break;
        case Tool::ghostbottom: bal.hide(Part::ghostbottom); break;
        case Tool::ghosttopb:
            bal.hide(Part::ghosttop);
            bal.hide(Part::ghosttopvoor);
            is_ghostbvoor = false;
            bal.setFrame(Part::ghosttop, 1);
            break;
        case Tool::ghostbottomb:
            bal.hide(Part::ghostbottom);
            bal.setFrame(Part::ghostbottom, 1);
            break;
        case Tool::ghostb:
            bal.hide(Part::ghost);
            is_ghostbvoor = false;
            break;
        default: break;
    }
}

}  // namespace vx
