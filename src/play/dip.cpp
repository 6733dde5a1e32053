// The dip: the ball's trip to the pot of slot `toolnr` and back, and what it looks like while
// it sits in the paint. What a dip paints is decided by the dip rules alone; everything here is
// display (shown flags, display frames, the depth and the turn).

#include "game/main.h"
#include "play/level_play.h"

namespace vx {

using play::ballClip;

namespace {

Clip* potClip(Main& m, int32_t slot) {
    if (slot < 1 || slot > 5) return nullptr;
    return m.scene.verf[static_cast<size_t>(slot)];
}

// The ease-out fraction of the trips: 0, .36, .64, .84, .96, 1 over k = 0..5.
double tripFraction(int32_t k) { return Main::myEaseOut(k, 0, 1, 5); }

// One hand alone holds the ball: it sinks less deep, turned 45 degrees towards that hand, with
// the flap of that side and the cap (`fliptop`, in `b2`'s colour) standing out of the paint.
void turnForOneHand(Clip& ball, Ball& b, int32_t tooly, bool left) {
    ball.y = tooly - 35.5;
    ball.rotation += left ? 45 : -45;
    b.show(left ? Part::flipl : Part::flipr);
    b.setFrame(Part::fliptop, b.frame(Part::b2));
    b.show(Part::fliptop);
}

}  // namespace

void Main::scaleupVerf() {
    if (Clip* pot = potClip(*this, toolnr)) {
        pot->scaleX = 1.15 * xscale;
        pot->scaleY = 1.15 * yscale;
    }
}

void Main::scaledownVerf() {
    if (Clip* pot = potClip(*this, toolnr)) {
        pot->scaleX = xscale;
        pot->scaleY = yscale;
    }
}

int32_t Main::dipHover() const {
    // Standing on its feet the ball hovers higher, less so the higher the feet stage.
    if (level_met_voet && (used_voetl || used_voetghost)) {
        if (voetlenl == 1) return 180;
        if (voetlenl == 2) return 140;
        if (voetlenl == 3) return 120;
    }
    return 90;
}

void Main::dipTrip() {
    const int32_t t = movetotoolteller;
    Clip& ball = ballClip(*this);
    const double hoverY = tooly - dipHover();
    if (t >= 0 && t < 6) {
        const double e = tripFraction(t);
        ball.x = s1x + e * (toolx - s1x);
        ball.y = s1y + e * (hoverY - s1y);
    } else if (t >= 13 && t <= 18) {
        const double e = tripFraction(t - 13);
        ball.x = toolx + e * (s1x - toolx);
        ball.y = hoverY - e * (hoverY - s1y);
    }
}

void Main::dipSubmerge() {
    // The sound: paint, or seed in the garden levels (their clearing pot in slot 4 or 5 sounds
    // as paint, but where the seed pot is the only pot, in slot 4, it sounds as seed).
    if (!level_met_gras) {
        playLevelSound(sndPaint);
    } else if (seedPotInSlot4(lvl)) {
        playLevelSound(sndZaad);
    } else {
        playLevelSound(toolnr > 3 ? sndPaint : sndZaad);
    }

    Clip& ball = ballClip(*this);
    Ball& b = bal;
    const bool feetWorn = used_voetl || used_voetghost;
    const int32_t stage = voetlenl;
    auto hide = [&](std::initializer_list<Part> ps) {
        for (Part p : ps) b.hide(p);
    };
    auto show = [&](std::initializer_list<Part> ps) {
        for (Part p : ps) b.show(p);
    };
    const Part wornMini = is_brilminivoor ? Part::brilminivoor : Part::brilmini;

    // 1-3: the helmet holds the ball higher; the body sinks.
    if (level_met_helm && used_helm) ball.y = tooly - 43;
    b.hide(Part::b1);
    if (level_met_helm) b.hide(Part::b2);
    // 4-5: a spider sinks deeper, unless the helmet holds the ball up.
    auto spider = [&](bool offered, bool worn, Part spin, Part stipA, Part stipB) {
        if (!offered) return;
        if (worn) {
            ball.y = tooly + 26;
            b.setFrame(spin, 3);
        }
        hide({stipA, stipB});
        if (level_met_helm && used_helm) {
            ball.y = tooly - 43;
            b.setFrame(spin, 5);
        }
    };
    spider(level_met_spin, used_spin, Part::spin, Part::stip1, Part::stip2);
    spider(level_met_spinb, used_spinb, Part::spinb, Part::stip1b, Part::stip2b);
    // 6-7: eyes and glasses.
    if (level_met_brilmini) {
        b.hide(Part::oogmini);
        if (level_met_helm) b.hide(Part::oogmini2);
        if (used_brilmini) hide({Part::brilmini, Part::brilminivoor});
    }
    if (level_met_bril) {
        b.hide(Part::oog);
        if (level_met_helm) b.hide(Part::oog2);
        if (used_bril) b.hide(Part::bril);
    }
    // 8-12: the straps and their bands.
    if (level_met_riem) {
        hide({Part::riemband, Part::riemband2, Part::riemxband});
        if (used_riem) hide({Part::riem, Part::riemvoor});
    }
    if (level_met_riemv) {
        hide({Part::riemvband, Part::riemxband});
        if (used_riemv) b.hide(Part::riemv);
    }
    if (level_met_riemb) {
        hide({Part::riembband, Part::riembband2, Part::riemyband});
        if (used_riemb) b.hide(Part::riemb);
    }
    if (level_met_riemb && level_met_riemv && !level_met_riem)
        hide({Part::riemvband2, Part::riemyband2});
    if (level_met_helm && level_met_riemb && level_met_riemv && level_met_riem)
        hide({Part::riemvband2, Part::riemyband2, Part::riemxband2});
    // 13: standing on feet, the ball goes in only as deep as the feet stage lets it.
    if (feetWorn && !used_handen) {
        hide({Part::voetl, Part::voetr});
        if (level_met_brilmini && stage == 3) hide({Part::oogmini, Part::oogmini2});
        const bool mini2Level = level_met_helm || level_met_hammer || level_met_beanie;
        if (level_met_brilmini && !used_brilmini && stage == 2) {
            b.hide(Part::oogmini);
            if (mini2Level) b.show(Part::oogmini2);
        }
        if (level_met_brilmini && !used_brilmini && stage == 1) {
            b.show(Part::oogmini);
            if (mini2Level) b.show(Part::oogmini2);
        }
        if (level_met_bril && stage == 1) b.show(Part::oog);
        if (level_met_brilmini && used_brilmini) b.show(wornMini);
        if (level_met_bril && used_bril) b.show(Part::bril);
        if (stage == 1) ball.y = tooly - 60;
        if (stage == 2) {
            ball.y = tooly - 45;
            if (used_bril) b.setFrame(Part::bril, 3);
            if (used_brilmini) {
                b.setFrame(Part::brilmini, 3);
                b.setFrame(Part::brilminivoor, 3);
            }
        }
        if (stage == 3) {
            ball.y = tooly - 30;
            b.setChildFrame(PartChild::b2_vorm, 2);
            if (used_bril) b.hide(Part::bril);
            if (used_brilmini) hide({Part::brilmini, Part::brilminivoor});
        }
    }
    // 14: the hands pair holds the ball up by its sides.
    if (used_handen) {
        if (level_met_brilmini) b.show(Part::oogmini);
        if (level_met_bril) b.show(Part::oog);
        if (used_brilmini) b.show(wornMini);
        if (used_bril) b.show(Part::bril);
        ball.y = tooly - 60;
        if (level_met_voet && feetWorn) hide({Part::voetl, Part::voetr});
    }
    // 15-17: the second body region and its band.
    if (level_met_voet && !used_handen) {
        if (!feetWorn) {
            hide({Part::b2, Part::riembband});
        } else {
            b.show(Part::b2);
            b.show(Part::riembband, stage == 1);
        }
    }
    if (level_met_hammer) {
        if (used_voetl && !used_handen) {
            if (stage == 1 || stage == 2) {
                show({Part::oogmini2, Part::riembband2});
                if (level_met_bril) b.show(Part::oog2);
            } else if (stage == 3) {
                hide({Part::oogmini2, Part::oog2, Part::riembband2});
            }
        } else if (!used_voetl && !used_voetghost) {
            hide({Part::oogmini2, Part::oog2, Part::riembband2});
        }
    }
    if (!level_met_voet || !feetWorn) {
        if (level_met_handen) {
            b.show(Part::b2, used_handen);
            b.show(Part::riembband, used_handen);
        }
    }
    // 18: one hand turns the ball by 45 degrees; both hands hold it level.
    if (level_met_hand) {
        hide({Part::b2, Part::flipl, Part::flipr, Part::riembband, Part::riembband2});
        if (level_met_beanie) {
            hide({Part::fliponderl, Part::fliponderr, Part::oogminil2, Part::oogminir2});
            if (used_beanie && !used_handl && !used_handr) b.setFrame(Part::beanie, 2);
        }
        if (level_met_bril) hide({Part::oogl, Part::oogr, Part::bril});
        if (level_met_brilmini)
            hide({Part::oogminil, Part::oogminir, Part::brilmini, Part::brilminivoor});
        if (used_handl && used_handr) {
            ball.y = tooly - 60;
            show({Part::b2, Part::flipl, Part::flipr, Part::riembband, Part::riembband2});
            if (level_met_bril) {
                show({Part::oogl, Part::oogr});
                if (used_bril) b.show(Part::bril);
            }
            if (level_met_brilmini) {
                show({Part::oogminil, Part::oogminir});
                if (used_brilmini) b.show(wornMini);
            }
            if (level_met_beanie)
                show({Part::fliponderl, Part::fliponderr, Part::oogminil2, Part::oogminir2});
        } else if (used_handl || used_handr) {
            const bool left = used_handl;
            turnForOneHand(ball, b, tooly, left);
            const int32_t glassesFrame = left ? 4 : 5;
            if (level_met_bril) {
                b.show(left ? Part::oogl : Part::oogr);
                b.setFrame(Part::bril, glassesFrame);
                if (used_bril) b.show(Part::bril);
            }
            if (level_met_brilmini) {
                b.show(left ? Part::oogminil : Part::oogminir);
                b.setFrame(Part::brilmini, glassesFrame);
                b.setFrame(Part::brilminivoor, glassesFrame);
                if (level_met_beanie) b.show(left ? Part::oogminil2 : Part::oogminir2);
                if (used_brilmini) b.show(wornMini);
            }
            if (used_beanie) b.setFrame(Part::beanie, left ? 4 : 3);
            if (level_met_beanie) b.show(left ? Part::fliponderl : Part::fliponderr);
        }
    }
    // 19: the b hands, over the ghost pieces' holes.
    if (level_met_handb) {
        const bool lb = used_handlb, rb = used_handrb;
        if (!lb && !rb) {
            if (used_ghosttopb) b.hide(Part::ghosttop);
            if (used_ghostbottomb) b.hide(Part::ghostbottom);
        }
        hide({Part::b2, Part::flipl, Part::flipr, Part::riembband, Part::riembband2});
        if (level_met_ghosttopb) {
            if (!lb && !rb) {
                hide({Part::holl, Part::holr, Part::holm, Part::holbottoml, Part::holbottomr,
                      Part::holbottom2, Part::holbottomm});
            } else if (lb && !rb) {
                hide({Part::holr, Part::holbottomr, Part::holbottom2, Part::holbottomm});
                b.setChildFrame(PartChild::holbottoml_hol, 2);
            } else if (rb && !lb) {
                hide({Part::holl, Part::holbottoml, Part::holbottom2, Part::holbottomm});
                b.setChildFrame(PartChild::holbottomr_hol, 2);
            } else {
                b.setChildFrame(PartChild::holbottoml_hol, 3);
                b.setChildFrame(PartChild::holbottomr_hol, 3);
                hide({Part::holbottom2, Part::holbottomm});
            }
        }
        if (level_met_beanie) {
            hide({Part::fliponderl, Part::fliponderr});
            if (used_beanie && !lb && !rb) b.setFrame(Part::beanie, 2);
        }
        if (lb && rb) {
            ball.y = tooly - 60;
            show({Part::b2, Part::flipl, Part::flipr, Part::riembband, Part::riembband2});
            if (level_met_beanie) show({Part::fliponderl, Part::fliponderr});
            if (level_met_ghosttopb && used_ghostbottomb) b.setFrame(Part::ghostbottom, 2);
        } else if (lb || rb) {
            turnForOneHand(ball, b, tooly, lb);
            const int32_t turned = lb ? 4 : 3;
            if (used_beanie) b.setFrame(Part::beanie, turned);
            if (level_met_ghosttopb) {
                if (used_ghosttopb) b.setFrame(Part::ghosttop, turned);
                if (used_ghostbottomb) b.setFrame(Part::ghostbottom, turned);
            }
            if (level_met_beanie) b.show(lb ? Part::fliponderl : Part::fliponderr);
        }
    }
    // 20: the ghost, and the ghost standing on ghost feet.
    if (level_met_ghost) {
        hide({Part::ghost, Part::oogbig});
        if (level_met_helm) b.hide(Part::oogbig2);
        if (level_met_voetghost) {
            hide({Part::b2, Part::oogbig2, Part::oogbig3, Part::oogbig4});
            if (!used_voetghost) {
                b.hide(Part::riembband2);
            } else {
                b.show(Part::riembband2, stage != 3);
                show({Part::oogbig2, Part::oogbig3});
                if (level_met_hammer && (stage == 1 || stage == 2)) b.show(Part::oogbig4);
                if (stage == 2) b.hide(Part::oogbig3);
                if (stage == 3) {
                    b.setChildFrame(PartChild::oogbig2_oog, 2);
                    b.show(Part::oogbig2);
                    hide({Part::oogbig3, Part::oogbig4});
                }
                if (used_ghost) {
                    b.setFrame(Part::ghost, stage + 1);
                    b.show(Part::ghost);
                } else {
                    b.show(Part::b2);
                }
            }
        }
    }
    // 21: ghost b and its pieces.
    if (level_met_ghostb) {
        if (used_ghostb) b.hide(Part::ghost);
        if (used_ghosttopb) b.hide(is_ghostbvoor ? Part::ghosttopvoor : Part::ghosttop);
        if (used_ghostbottomb) b.hide(Part::ghostbottom);
        if (level_met_beanie) {
            b.hide(Part::b2);
            if (used_beanie) b.setFrame(Part::beanie, 2);
        }
        hide({Part::hol, Part::holbottom, Part::holoog, Part::holoogbottom, Part::oogbig,
              Part::oogbig2});
    }
    // 22-23: the garden goes under.
    if (level_met_gras && !level_met_riemb) {
        hide({Part::zaad, Part::gras});
        if (level_met_helm) b.hide(Part::gras2);
        play::showGrownFlowers(*this, false);
    }
    if (level_met_gras && level_met_riemb) {
        hide({Part::zaad, Part::zaad2, Part::zaadb, Part::gras, Part::gras2, Part::grasb,
              Part::grasb2});
        play::showGrownFlowers(*this, false);
    }
    // 24-25: the ghost top and bottom with their holes.
    if (level_met_ghosttop) {
        hide({Part::hol, Part::hol2});
        if (used_ghosttop) b.hide(Part::ghosttop);
        if (used_riemb) {
            b.hide(Part::riembbottom);
            if (!level_met_ghostbottom) b.hide(Part::riembtop);
        }
    }
    if (level_met_ghostbottom) {
        hide({Part::holbottom, Part::holbottom2});
        if (used_ghostbottom) b.hide(Part::ghostbottom);
        if (used_riemb) b.hide(Part::riembtop);
    }

    scaleupVerf();
}

}  // namespace vx
