#pragma once
// Taps on a button's face, as a finger lands on it: does each reach the button? Shared by the
// tests that check every button of a screen on every screen shape.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/harness.h"

namespace vx::test {

// A display a test builds the game on: its size as the device says it, and its cut-out.
struct ScreenShape {
    const char* name;
    int width, height, cutout;
};

inline HarnessOptions optionsFor(const ScreenShape& s) {
    HarnessOptions o;
    o.width = s.width;
    o.height = s.height;
    o.cutout = s.cutout;
    return o;
}

struct StagePoint {
    double x, y;
};

// Stage points where a finger lands on a button: the middle of its press area (its drawn
// face, shadow included) and points just inside its rim: sixteen round a circle, the corners
// and the middles of the sides of a rectangle.
inline std::vector<StagePoint> faceOf(const Clip& button) {
    const PressAreaDef& p = button.symbol()->press.front();
    const Transform t = button.stageTransform();
    std::vector<StagePoint> local;
    if (p.shape == PressAreaDef::Shape::Circle) {
        local.push_back({p.x, p.y});
        const double r = p.w - 2;
        for (int i = 0; i < 16; ++i) {
            const double a = i * 3.14159265358979323846 / 8;
            local.push_back({p.x + r * std::cos(a), p.y + r * std::sin(a)});
        }
    } else {
        const double l = p.x + 2, r = p.x + p.w - 2, top = p.y + 2, bottom = p.y + p.h - 2;
        const double mx = p.x + p.w / 2, my = p.y + p.h / 2;
        local = {{mx, my},    {l, top},     {mx, top},   {r, top}, {r, my},
                 {r, bottom}, {mx, bottom}, {l, bottom}, {l, my}};
    }
    std::vector<StagePoint> pts;
    for (const StagePoint& q : local) {
        StagePoint s{};
        t.apply(q.x, q.y, s.x, s.y);
        pts.push_back(s);
    }
    return pts;
}

// The clip whose touch-down listener a tap at the point runs, or nullptr.
inline Clip* takerAt(const Stage& stage, StagePoint pt) {
    for (Clip* c = stage.hitTest(pt.x, pt.y); c; c = c->parent())
        if (c->hasAnyListener(TouchKind::Down)) return c;
    return nullptr;
}

// Every tap on the button's face runs the button's own listener.
inline void expectEveryTapReaches(const Stage& stage, Clip& button) {
    const std::string name = button.name();
    ASSERT_TRUE(button.shownOnStage()) << name;
    ASSERT_TRUE(button.hasAnyListener(TouchKind::Down)) << name;
    ASSERT_TRUE(button.symbol() && !button.symbol()->press.empty()) << name << " has no face";
    for (const StagePoint& pt : faceOf(button)) {
        const Clip* taker = takerAt(stage, pt);
        EXPECT_EQ(taker, &button) << name << " tapped at stage (" << pt.x << ", " << pt.y
                                  << ") runs " << (taker ? taker->name() : "nothing");
        EXPECT_TRUE(pt.x >= 0 && pt.x < stage.width() && pt.y >= 0 && pt.y < stage.height())
            << name << " reaches off the screen at (" << pt.x << ", " << pt.y << ")";
    }
}

inline void expectEveryTapReaches(Harness& h, const std::string& path) {
    Clip* button = h.find(path);
    ASSERT_NE(button, nullptr) << path;
    expectEveryTapReaches(h.stage, *button);
}

}  // namespace vx::test
