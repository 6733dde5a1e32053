// The ball model's write-through to its clips.

#include "catalogue/ball.h"

#include <string>

#include "platform/display.h"

namespace vx {

Ball& Ball::operator=(const Ball& o) {
    if (this == &o) return *this;
    parts_ = o.parts_;
    children_ = o.children_;
    packed_ = o.packed_;
    if (view_) {
        for (int i = 0; i < kPartCount; ++i) {
            partClips_[i]->gotoAndStop(parts_[i].frame);
            partClips_[i]->shown = parts_[i].shown;
        }
        for (int i = 0; i < kPartChildCount; ++i) childClips_[i]->gotoAndStop(children_[i]);
    }
    return *this;
}

void Ball::showFrame(Clip& c, int32_t f) { c.gotoAndStop(f); }

void Ball::show(Part p, bool s) {
    parts_[index(p)].shown = s;
    if (Clip* c = partClips_[index(p)]) c->shown = s;
}

void Ball::setChildFrame(PartChild ch, int32_t f) {
    children_[index(ch)] = f;
    packed_[static_cast<size_t>(packedByte(ch))] = packFrame(f);
    if (Clip* c = childClips_[index(ch)]) c->gotoAndStop(f);
}

void Ball::resetToNew() { *this = Ball(); }

void Ball::bind(const std::shared_ptr<Clip>& ballClip) {
    // Look everything up first, so a missing child leaves the model unbound.
    std::array<Clip*, kPartCount> parts{};
    std::array<Clip*, kPartChildCount> children{};
    for (int i = 0; i < kPartCount; ++i)
        parts[i] = &ballClip->child(std::string(partName(static_cast<Part>(i))));
    for (int i = 0; i < kPartChildCount; ++i)
        children[i] = &ballClip->child(std::string(childPath(static_cast<PartChild>(i))));
    view_ = ballClip;
    partClips_ = parts;
    childClips_ = children;
    *this = Ball(*this);  // the clips take the model's present state
}

void Ball::unbind() {
    view_.reset();
    partClips_.fill(nullptr);
    childClips_.fill(nullptr);
}

}  // namespace vx
