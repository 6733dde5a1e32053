// The ball after a dip (t 13): which parts show again, with the display frames the submersion
// gave to worn parts and shape children set back, and the ball upright again in the hand
// levels. It is derived afresh from what the level offers, what is worn, the layer order and
// the garden's growth; colour and growth frames are never written here.

#include "game/main.h"
#include "play/level_play.h"

namespace vx {

using play::ballClip;

void Main::dipRestore() {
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
    auto glassesFrame1 = [&] {
        b.setFrame(Part::bril, 1);
        b.setFrame(Part::brilmini, 1);
        b.setFrame(Part::brilminivoor, 1);
    };
    const Part wornMini = is_brilminivoor ? Part::brilminivoor : Part::brilmini;

    // 1-2: the body.
    b.show(Part::b1);
    if (level_met_helm && !level_met_gras) b.show(Part::b2);
    // 3-4: spiders back to their worn frames, dots on show.
    if (level_met_spin) {
        if (used_spin) b.setFrame(Part::spin, 2);
        if (level_met_helm && used_helm) b.setFrame(Part::spin, 4);
        show({Part::stip1, Part::stip2});
    }
    if (level_met_spinb) {
        if (used_spinb) b.setFrame(Part::spinb, 2);
        if (level_met_helm && used_helm) b.setFrame(Part::spinb, 4);
        show({Part::stip1b, Part::stip2b});
    }
    // 5-6: eyes and glasses.
    if (level_met_brilmini) {
        b.show(Part::oogmini);
        if (level_met_helm) b.show(Part::oogmini2);
        if (used_brilmini) b.show(wornMini);
    }
    if (level_met_bril) {
        if (!level_met_hand) {
            b.show(Part::oog);
            if (level_met_helm) b.show(Part::oog2);
        }
        if (used_bril) b.show(Part::bril);
    }
    // 7-11: the straps, drawn in the order they went on.
    if (level_met_riem) {
        b.show(Part::riemband);
        if (level_met_helm) b.show(Part::riemband2);
        if (used_riem) {
            b.show(Part::riem);
            b.hide(Part::riemvoor);
            if (riempos == 3 || (riempos == 2 && used_riemb && riemposb == 1)) {
                b.hide(Part::riem);
                b.show(Part::riemvoor);
            }
        }
        if (is_brilminiachterriem) b.hide(Part::brilmini);
    }
    if (level_met_riemv) {
        show({Part::riemvband, Part::riemxband});
        if (level_met_riemb && !level_met_riem) b.hide(Part::riemxband);
        if (level_met_riemb) b.show(Part::riemyband);
        if (used_riemv) b.show(Part::riemv);
    }
    if (level_met_riemb) {
        if (!level_met_gras) {
            b.show(Part::riembband);
            if (level_met_helm) b.show(Part::riembband2);
        }
        if (used_riemb) b.show(Part::riemb);
        if (used_riem && used_riemb && riemposb > riempos) b.hide(Part::riem);
    }
    if (level_met_riemb && level_met_riemv && !level_met_riem)
        show({Part::riemvband2, Part::riemyband2});
    if (level_met_helm && level_met_riemb && level_met_riemv && level_met_riem)
        show({Part::riemvband2, Part::riemyband2, Part::riemxband2});
    // 12: feet levels.
    if (level_met_voet) {
        glassesFrame1();
        if (level_met_brilmini) {
            b.show(Part::oogmini);
            if (level_met_hammer) b.show(Part::oogmini2);
        }
        if (level_met_bril) {
            b.show(Part::oog);
            if (level_met_hammer) b.show(Part::oog2);
        }
        if (feetWorn) {
            show({Part::voetl, Part::voetr, Part::b2, Part::riembband});
            if (stage == 2) b.show(Part::riembband2);
            if (stage == 3) b.setChildFrame(PartChild::b2_vorm, 1);
        }
    }
    // 13: single-hand levels: upright again.
    if (level_met_hand) {
        ball.rotation = 0;
        show({Part::b2, Part::flipl, Part::flipr});
        b.hide(Part::fliptop);
        show({Part::riembband, Part::riembband2});
        b.hide(Part::oogmini);
        if (level_met_bril) show({Part::oogl, Part::oogr});
        if (level_met_brilmini) show({Part::oogminil, Part::oogminir});
        glassesFrame1();
        if (level_met_beanie) {
            show({Part::fliponderl, Part::fliponderr, Part::oogminil2, Part::oogminir2});
            if (used_beanie) b.setFrame(Part::beanie, 1);
        }
    }
    // 14: the ghost, and the ghost feet levels' eyes.
    if (level_met_ghost) {
        if (used_ghost) {
            b.setFrame(Part::ghost, 1);
            b.show(Part::ghost);
        }
        b.show(Part::oogbig);
        if (level_met_voetghost) {
            show({Part::b2, Part::oogbig2});
            b.setChildFrame(PartChild::oogbig2_oog, 1);
            b.show(Part::oogbig3);
            if (level_met_hammer) b.show(Part::oogbig4);
            show({Part::riembband, Part::riembband2});
        }
        if (level_met_helm) b.show(Part::oogbig2);
    }
    // 15: ghost b and its pieces.
    if (level_met_ghostb) {
        if (used_ghostb) {
            b.setFrame(Part::ghost, 1);
            b.show(Part::ghost);
        }
        if (used_ghosttopb) b.show(is_ghostbvoor ? Part::ghosttopvoor : Part::ghosttop);
        if (used_ghostbottomb) b.show(Part::ghostbottom);
        if (level_met_beanie) {
            b.show(Part::b2);
            if (used_beanie) b.setFrame(Part::beanie, 1);
        }
        show({Part::hol, Part::holbottom, Part::holoog, Part::holoogbottom, Part::oogbig,
              Part::oogbig2});
    }
    // 16-17: the garden as it has grown.
    if (level_met_gras && !level_met_riemb) {
        hide({Part::zaad, Part::gras, Part::gras2});
        if (graslen == 1 || graslen2 == 1) b.show(Part::zaad);
        if (graslen > 1) b.show(Part::gras);
        // At equal grass stages `gras` alone shows the whole-ball grass.
        if (graslen2 > 1 && graslen2 != graslen) b.show(Part::gras2);
        play::showGrownFlowers(*this, true);
    }
    if (level_met_gras && level_met_riemb) {
        hide({Part::zaad, Part::zaad2, Part::zaadb, Part::gras, Part::gras2, Part::grasb,
              Part::grasb2});
        if (graslen == 1) b.show(Part::zaad);
        if (graslen2 == 1) b.show(Part::zaad2);
        if (graslenb == 1 || graslenb2 == 1) b.show(Part::zaadb);
        if (graslen > 1) b.show(Part::gras);
        if (graslen2 > 1) b.show(Part::gras2);
        if (graslenb > 1) b.show(Part::grasb);
        if (graslenb2 > 1) b.show(Part::grasb2);
        play::showGrownFlowers(*this, true);
    }
    // 18-19: the ghost top and bottom, with strap b's pieces over them.
    if (level_met_ghosttop) {
        show({Part::hol, Part::hol2});
        if (used_ghosttop) b.show(Part::ghosttop);
        if (used_riemb && (riemposb == 3 || riemposb == 4)) b.show(Part::riembbottom);
        if (!level_met_ghostbottom && used_riemb && (riemposb == 2 || riemposb == 4))
            b.show(Part::riembtop);
    }
    if (level_met_ghostbottom) {
        show({Part::holbottom, Part::holbottom2});
        if (used_ghostbottom) b.show(Part::ghostbottom);
        if (used_riemb && (riemposb == 2 || riemposb == 4)) b.show(Part::riembtop);
    }
    // 20: b-hand levels: upright again, every hole back.
    if (level_met_handb) {
        if (used_ghosttopb) b.show(Part::ghosttop);
        if (used_ghostbottomb) b.show(Part::ghostbottom);
        ball.rotation = 0;
        show({Part::b2, Part::flipl, Part::flipr});
        b.hide(Part::fliptop);
        show({Part::riembband, Part::riembband2});
        if (level_met_beanie) {
            show({Part::fliponderl, Part::fliponderr});
            if (used_beanie) b.setFrame(Part::beanie, 1);
        }
        if (level_met_ghosttopb) {
            if (used_ghosttopb) b.setFrame(Part::ghosttop, 1);
            show({Part::holl, Part::holr, Part::holm});
            if (used_ghostbottomb) b.setFrame(Part::ghostbottom, 1);
            show({Part::holbottoml, Part::holbottomr, Part::holbottom2, Part::holbottomm});
            // The holes' shape goes back with them, or a b hand's dent would stay on show
            // until the next set-up.
            b.setChildFrame(PartChild::holbottoml_hol, 1);
            b.setChildFrame(PartChild::holbottomr_hol, 1);
        }
    }
}

}  // namespace vx
