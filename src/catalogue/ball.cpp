// The ball model's write-through to its clips.

#include "catalogue/ball.h"

#include <string>

#include "platform/display.h"

namespace vx {

// view_ and the clip pointers stay as they are. While view_ is set both clip arrays are full,
// since bind() fills them together, so the loops need no null test.
Ball& Ball::operator=(const Ball& o) {
    if (this == &o) return *this;
    packed_ = o.packed_;
    wide_ = o.wide_;
    shown_ = o.shown_;
    children_ = o.children_;
    if (view_) {
        for (int i = 0; i < kPartCount; ++i) {
            partClips_[i]->gotoAndStop(frame(static_cast<Part>(i)));
            partClips_[i]->shown = shown_[i];
        }
        for (int i = 0; i < kPartChildCount; ++i) childClips_[i]->gotoAndStop(children_[i]);
    }
    return *this;
}

void Ball::showFrame(Clip& c, int32_t f) { c.gotoAndStop(f); }

// Taken when f needs wide_ or a bound view must follow: setFrame handles both, word painting
// neither.
void Ball::setFramesOneByOne(const RegionSet& regions, int32_t f) {
    for (int i = 0; i < kPaintableCount; ++i)
        if (regions.has(static_cast<Part>(i))) setFrame(static_cast<Part>(i), f);
}

bool Ball::sameState(const Ball& o) const {
    if (packed_ != o.packed_ || shown_ != o.shown_ || children_ != o.children_) return false;
    // A wide_ entry counts only where the byte is kWide: frames 300 and 400 both pack as 255 and
    // differ here, while old wide_ values that setFrames leaves behind must not count.
    for (size_t i = 0; i < wide_.size(); ++i)
        if (packed_[i] == kWide && wide_[i] != o.wide_[i]) return false;
    return true;
}

void Ball::show(Part p, bool s) {
    shown_[static_cast<size_t>(index(p))] = s;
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
    // The copy below gets past the self-assignment test in operator=, which would otherwise return
    // before writing to the clips.
    childClips_ = children;
    *this = Ball(*this);  // the clips take the model's present state
}

void Ball::unbind() {
    // The part pointers own nothing, so they go with view_; the model's state stays.
    view_.reset();
    partClips_.fill(nullptr);
    childClips_.fill(nullptr);
}

}  // namespace vx
