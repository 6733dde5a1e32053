/*
 * Builds trees of clips from library symbols, plays their frames, finds the clip under a touch and
 * tells whether the picture has changed. A clip owns its children and points back to its parent,
 * and two counts per clip, summed over its subtree, let the frame walks pass over branches with
 * nothing to do. Any change to playing, to the frame or to the tree must therefore keep those
 * counts right up to the root. A touch is turned into the topmost clip under it, then climbs the
 * parents to the nearest one that listens.
 */
#include "platform/display.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vx {

// ---------------------------------------------------------------- transforms

Transform Transform::then(const Transform& p) const {
    // First this, then the parent: p(this(v)).
    Transform r;
    // Written out as p * this, so the parent's scale also acts on this offset: a shift of 10 under
    // a parent with scale 2 and tx 5 gives tx = 2 * 10 + 5 = 25.
    r.a = p.a * a + p.c * b;
    r.b = p.b * a + p.d * b;
    r.c = p.a * c + p.c * d;
    r.d = p.b * c + p.d * d;
    r.tx = p.a * tx + p.c * ty + p.tx;
    r.ty = p.b * tx + p.d * ty + p.ty;
    return r;
}

void Transform::apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
}

bool Transform::invert(Transform& out) const {
    const double det = a * d - b * c;
    // A clip scaled to 0 on an axis has no inverse; `out` is then left untouched. It must not be
    // the same object as this one, because `a` is still read after `out.a` is written.
    if (det == 0 || !std::isfinite(det)) return false;
    out.a = d / det;
    out.b = -b / det;
    out.c = -c / det;
    out.d = a / det;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

// ---------------------------------------------------------------- making clips

namespace {

void applyChildDef(Clip& c, const ChildDef& d) {
    c.setName(d.name);
    c.x = d.x;
    c.y = d.y;
    c.scaleX = d.scaleX;
    c.scaleY = d.scaleY;
    c.rotation = d.rotation;
    c.alpha = d.alpha;
    c.shown = d.shown;
    // The frame comes last and through the goto calls, which clamp it to the symbol's frames and
    // update the counts. The clip has no parent yet, so those counts stay in its own subtree until
    // addChild passes them up.
    if (d.playing)
        c.gotoAndPlay(d.frame);
    else
        c.gotoAndStop(d.frame);
}

}  // namespace

ClipPtr Clip::create(const Library& lib, const std::string& symbol) {
    return build(lib, lib.get(symbol));
}

// Builds the whole subtree depth first, in the order of the definition, so later children lie on
// top. The clip keeps plain pointers to the library and the symbol, so both must outlive it.
ClipPtr Clip::build(const Library& lib, const Symbol& s) {
    ClipPtr c = Clip::container(s.name);
    c->symbol_ = &s;
    c->library_ = &lib;
    c->manyFrames_ = s.frames > 1;
    c->hasActions_ = !s.actions.empty();
    for (const auto& d : s.children) {
        ClipPtr k = build(lib, lib.get(d.symbol));
        applyChildDef(*k, d);
        c->addChild(k);
    }
    // A new clip rests on frame 1; its frame-1 actions run at the end of the first tick it
    // lives through on the stage.
    c->frameEntered_ = true;
    // Needs symbol_, manyFrames_ and hasActions_ set already. The children's counts came in with
    // addChild; this adds only the clip's own share.
    c->recount();
    return c;
}

ClipPtr Clip::container(const std::string& name) {
    ClipPtr c(new Clip());
    c->name_ = name;
    return c;
}

ClipPtr Clip::rectangle(double w, double h, uint32_t rgb, bool takesTouches) {
    ClipPtr c = container("rect");
    c->rectW_ = w;
    c->rectH_ = h;
    c->rectColor_ = rgb;
    c->takesTouches_ = takesTouches;
    return c;
}

Clip::~Clip() {
    // A child can outlive its parent when someone else holds a ClipPtr to it, so its back pointer
    // must not dangle.
    for (auto& k : children_) k->parent_ = nullptr;
}

// ---------------------------------------------------------------- tree

void Clip::addChild(const ClipPtr& c) { addChildAt(c, children_.size()); }

// Also moves a clip that already has a parent, and then its listeners stay wired, unlike after
// removeChild. The index counts in the list after the clip has left it: moving A in [A, B, C] to 2
// gives [B, C, A]. An index past the end appends.
void Clip::addChildAt(const ClipPtr& c, size_t i) {
    if (!c || c.get() == this) return;
    ClipPtr keep = c;  // it may be ours already
    if (keep->parent_) {
        auto& sib = keep->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), keep), sib.end());
        // The old ancestors give up the subtree's counts while parent_ still leads to them; the
        // new ones receive them after the insertion.
        keep->parent_->addToCounts(-keep->advancingBelow_, -keep->pendingBelow_);
    }
    keep->parent_ = this;
    children_.insert(children_.begin() + static_cast<long>(std::min(i, children_.size())), keep);
    addToCounts(keep->advancingBelow_, keep->pendingBelow_);
}

void Clip::removeChild(const ClipPtr& c) {
    auto it = std::find(children_.begin(), children_.end(), c);
    if (it == children_.end()) return;
    // `c` may refer to the very element of children_ that is erased, so a copy keeps the clip
    // alive to the end.
    ClipPtr keep = *it;
    children_.erase(it);
    keep->parent_ = nullptr;
    addToCounts(-keep->advancingBelow_, -keep->pendingBelow_);
    // Leaving the tree unwires the whole subtree; a clip that is put back later needs its
    // listeners added again.
    keep->removeAllListenersBelow();
}

void Clip::removeFromParent() {
    if (!parent_) return;
    parent_->removeChild(shared_from_this());
}

// The number of children stands for "not a child of this clip".
size_t Clip::childIndex(const Clip* c) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return i;
    return children_.size();
}

// Walks one name per level, as in "buttonsound.aan", looking only at direct children. With
// duplicate names the first, lowest child wins, without trying the others if the rest of the path
// fails. The result is not owned by the caller.
Clip* Clip::find(const std::string& path) const {
    const Clip* at = this;
    size_t start = 0;
    while (at) {
        const size_t dot = path.find('.', start);
        const std::string part =
            path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        const Clip* next = nullptr;
        for (const auto& k : at->children_)
            if (k->name_ == part) {
                next = k.get();
                break;
            }
        if (!next || dot == std::string::npos) return const_cast<Clip*>(next);
        at = next;
        start = dot + 1;
    }
    return nullptr;
}

Clip& Clip::child(const std::string& path) const {
    Clip* c = find(path);
    if (!c) {
        const std::string where =
            symbol_ ? symbol_->file + ": symbol '" + symbol_->name + "'" : "clip '" + name_ + "'";
        throw LibraryError(where + ": no child '" + path + "'");
    }
    return *c;
}

// ---------------------------------------------------------------- frames

int Clip::totalFrames() const { return symbol_ ? symbol_->frames : 1; }

// Starts at this clip, so its counts include itself, and climbs to the root.
void Clip::addToCounts(int advancing, int pending) {
    for (Clip* c = this; c; c = c->parent_) {
        c->advancingBelow_ += advancing;
        c->pendingBelow_ += pending;
    }
}

void Clip::recount() {
    // A clip with one frame does not move when it plays, and entering a frame of a symbol
    // without frame actions leaves nothing to run: the walks need neither.
    const bool advancing = playing_ && manyFrames_;
    const bool pending = frameEntered_ && hasActions_;
    // Each difference is -1, 0 or 1: a many-framed clip that stops playing gives da = -1, which
    // every ancestor subtracts too. The early return spares the climb when nothing changed.
    const int da = int{advancing} - int{advancing_}, dp = int{pending} - int{pending_};
    if (da == 0 && dp == 0) return;
    advancing_ = advancing;
    pending_ = pending;
    addToCounts(da, dp);
}

// Leaves playing_ alone, so a playing clip goes on playing.
void Clip::enterFrame(int f) {
    frame_ = std::clamp(f, 1, totalFrames());
    frameEntered_ = true;
    recount();
}

void Clip::gotoAndStop(int f) {
    frame_ = std::clamp(f, 1, totalFrames());
    // Set even when the clip was on this frame already, so going to the current frame runs its
    // actions again.
    frameEntered_ = true;
    playing_ = false;
    recount();
}

void Clip::gotoAndPlay(int f) {
    frame_ = std::clamp(f, 1, totalFrames());
    frameEntered_ = true;
    playing_ = true;
    recount();
}

void Clip::stop() {
    playing_ = false;
    recount();
}

void Clip::play() {
    playing_ = true;
    recount();
}

void Clip::advanceFrames(bool everyClip) {
    // Wraps from the last frame to the first: with 9 frames, 8 gives 8 % 9 + 1 = 9 and 9 gives 9 %
    // 9 + 1 = 1.
    if (playing_ && totalFrames() > 1) enterFrame(frame_ % totalFrames() + 1);
    // Children may be removed by nobody during this walk: it runs before the handlers.
    for (const auto& k : children_)
        if (everyClip || k->advancingBelow_ > 0) k->advanceFrames(everyClip);
}

void Clip::runFrameActions(bool everyClip) {
    if (frameEntered_) {
        // Cleared first, so the actions run once per entry, however many ticks the clip rests on
        // the frame.
        frameEntered_ = false;
        if (symbol_) {
            for (const auto& a : symbol_->actions) {
                if (a.frame != frame_) continue;
                if (a.kind == FrameActionDef::Kind::Stop)
                    playing_ = false;
                else
                    flags[a.flag] = a.value;
            }
        }
        // One recount after the loop covers both the used-up entry and a possible stop.
        recount();
    }
    // A frame action sets a flag or stops its own clip, so no child list changes under this
    // walk either.
    for (const auto& k : children_)
        if (everyClip || k->pendingBelow_ > 0) k->runFrameActions(everyClip);
}

// ---------------------------------------------------------------- look

Transform Clip::localTransform() const {
    // Scales first, then turns, then shifts. With rotation 90 and scaleX 2 the point (1, 0) lands
    // at about (0, 2) before the shift; as y runs downwards, positive angles turn clockwise.
    const double r = rotation * 3.14159265358979323846 / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    Transform t;
    t.a = cs * scaleX;
    t.b = sn * scaleX;
    t.c = -sn * scaleY;
    t.d = cs * scaleY;
    t.tx = x;
    t.ty = y;
    return t;
}

Transform Clip::stageTransform() const {
    Transform t = localTransform();
    // Goes from the inside out, since each step must apply the nearer parent before the farther
    // one.
    for (const Clip* p = parent_; p; p = p->parent_) t = t.then(p->localTransform());
    return t;
}

// Looks only at the `shown` marks up the chain; a tree that is not on the stage can pass too.
bool Clip::shownOnStage() const {
    for (const Clip* c = this; c; c = c->parent_)
        if (!c->shown) return false;
    return true;
}

bool Clip::flag(const std::string& f) const {
    // Looks up with find instead of [], so asking for a flag that was never set gives false and
    // adds no entry.
    auto it = flags.find(f);
    return it != flags.end() && it->second;
}

// ---------------------------------------------------------------- listeners

void Clip::addListener(TouchKind kind, const std::string& key, TouchHandler h) {
    // Kind and key together identify a listener. A second one with the same pair is dropped and
    // the first handler stays, so replacing a handler takes a removeListener first.
    if (hasListener(kind, key)) return;
    listeners_.push_back({kind, key, std::move(h)});
}

void Clip::removeListener(TouchKind kind, const std::string& key) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.kind == kind && l.key == key; }),
        listeners_.end());
}

bool Clip::hasListener(TouchKind kind, const std::string& key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.kind == kind && l.key == key; });
}

bool Clip::hasAnyListener(TouchKind kind) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.kind == kind; });
}

void Clip::removeAllListenersBelow() {
    listeners_.clear();
    for (const auto& k : children_) k->removeAllListenersBelow();
}

bool Clip::dispatch(TouchEvent& e) {
    // Handlers may unwire themselves or others while they run.
    std::vector<TouchHandler> run;
    // Works on copies: a handler removed by an earlier one still runs for this event, and one
    // added meanwhile waits for the next.
    for (const auto& l : listeners_)
        if (l.kind == e.kind) run.push_back(l.handler);
    if (run.empty()) return false;
    // A handler may remove this clip from the tree and drop its last owner; this reference keeps
    // it alive until the loop ends.
    ClipPtr keep = shared_from_this();
    e.target = this;
    for (auto& h : run) h(e);
    return true;
}

// ---------------------------------------------------------------- hit testing

namespace {

bool inArt(const Clip& c, double lx, double ly) {
    const Symbol* s = c.symbol();
    if (!s) return false;
    for (const auto& a : s->art) {
        // Only art of the current frame counts, with both ends of its frame range included.
        if (c.currentFrame() < a.firstFrame || c.currentFrame() > a.lastFrame) continue;
        if (a.boxW > 0 && lx >= a.boxX && lx <= a.boxX + a.boxW && ly >= a.boxY &&
            ly <= a.boxY + a.boxH)
            return true;
    }
    return false;
}

bool anyListener(const Clip& c) {
    return c.hasAnyListener(TouchKind::Down) || c.hasAnyListener(TouchKind::Release) ||
           c.hasAnyListener(TouchKind::Leave);
}

// The topmost shown clip under the stage point. A clip takes touches on its press areas, a
// touch-taking rectangle on its extent, and a clip with a listener (or inside one) on its art.
Clip* hitRec(Clip& c, double sx, double sy, const Transform& parent, bool underListener) {
    // A hidden clip takes its whole subtree out of the test.
    if (!c.shown) return nullptr;
    const Transform t = c.localTransform().then(parent);
    const bool listens = underListener || anyListener(c);
    // Later children lie on top, so they are asked first, and the clip's own area comes after them
    // all.
    for (auto it = c.children().rbegin(); it != c.children().rend(); ++it)
        if (Clip* h = hitRec(**it, sx, sy, t, listens)) return h;
    Transform inv;
    if (!t.invert(inv)) return nullptr;
    double lx, ly;
    inv.apply(sx, sy, lx, ly);
    const Symbol* s = c.symbol();
    // Press areas decide alone: art outside them does not count, and no listener is needed, so
    // such a clip covers what lies under it even when nobody listens.
    if (s && !s->press.empty()) return c.hitsLocal(lx, ly) ? &c : nullptr;
    // A rectangle that neither takes touches nor has a listener on itself or above lets the touch
    // through to what is behind it.
    if (c.isRect()) return (c.takesTouches() || listens) && c.hitsLocal(lx, ly) ? &c : nullptr;
    if (listens && inArt(c, lx, ly)) return &c;
    return nullptr;
}

}  // namespace

bool Clip::hitsLocal(double lx, double ly) const {
    if (symbol_ && !symbol_->press.empty()) {
        for (const auto& p : symbol_->press) {
            if (p.shape == PressAreaDef::Shape::Rect) {
                if (lx >= p.x && lx <= p.x + p.w && ly >= p.y && ly <= p.y + p.h) return true;
            } else {
                // For a circle x and y are the centre and w the radius; comparing squares avoids
                // the root. With w = 50, the offset (30, 40) gives 2500 <= 2500 and still hits.
                const double dx = lx - p.x, dy = ly - p.y;
                if (dx * dx + dy * dy <= p.w * p.w) return true;
            }
        }
        return false;
    }
    if (isRect()) return lx >= 0 && lx <= rectW_ && ly >= 0 && ly <= rectH_;
    return inArt(*this, lx, ly);
}

// ---------------------------------------------------------------- stage

Stage::Stage(int w, int h) : width_(w), height_(h), root_(Clip::container("stage")) {}

Clip* Stage::hitTest(double x, double y) const { return hitRec(*root_, x, y, Transform{}, false); }

namespace {

// Only the nearest listening clip gets the event; it does not climb further. `hit` keeps the clip
// that was touched, while dispatch sets `target` to the one that listens.
bool deliver(Clip* hit, TouchKind kind, double x, double y) {
    for (Clip* c = hit; c; c = c->parent()) {
        if (c->hasAnyListener(kind)) {
            TouchEvent e;
            e.kind = kind;
            e.stageX = x;
            e.stageY = y;
            e.hit = hit;
            return c->dispatch(e);
        }
    }
    return false;
}

// A clip counts as within itself, and a null `c` is within nothing.
bool isWithin(const Clip* c, const Clip* ancestor) {
    for (; c; c = c->parent())
        if (c == ancestor) return true;
    return false;
}

Clip* listenerFor(Clip* hit, TouchKind kind) {
    for (Clip* c = hit; c; c = c->parent())
        if (c->hasAnyListener(kind)) return c;
    return nullptr;
}

}  // namespace

bool Stage::touchDown(double x, double y) {
    Clip* hit = hitTest(x, y);
    if (!hit) return false;
    Clip* target = listenerFor(hit, TouchKind::Down);
    if (!target) target = hit;
    // Remembers the listening clip rather than the part that was touched, so the finger may slide
    // between the parts of one button. Stored before the delivery, as a handler may take the clip
    // out of the tree.
    pressed_ = target->shared_from_this();
    return deliver(hit, TouchKind::Down, x, y);
}

bool Stage::touchRelease(double x, double y) {
    // Ends the press before any handler runs. The release goes to whatever lies under the finger
    // now, which need not be the clip that was pressed.
    pressed_.reset();
    Clip* hit = hitTest(x, y);
    return hit && deliver(hit, TouchKind::Release, x, y);
}

void Stage::touchMove(double x, double y) {
    // Fails when nothing is pressed or the pressed clip no longer exists.
    ClipPtr p = pressed_.lock();
    if (!p) return;
    Clip* hit = hitTest(x, y);
    if (hit && isWithin(hit, p.get())) return;
    // Reset before the handlers run, so one press gives at most one Leave; sliding back onto the
    // clip does not start a new press.
    pressed_.reset();
    if (p->hasAnyListener(TouchKind::Leave)) {
        TouchEvent e;
        e.kind = TouchKind::Leave;
        e.stageX = x;
        e.stageY = y;
        e.hit = hit;
        p->dispatch(e);
    }
}

// Presses a given clip without a finger. It refuses a clip that is hidden or off the stage, and
// returns true only if a Down listener on it or above it ran.
bool Stage::pressClip(Clip& c) {
    if (!c.shownOnStage() || !isWithin(&c, root_.get())) return false;
    // Where a finger would touch it: the middle of its press area or art, else its origin.
    double lx = 0, ly = 0;
    if (const Symbol* s = c.symbol()) {
        if (!s->press.empty()) {
            const auto& p = s->press.front();
            // A rectangle with x = -40 and w = 80 gives -40 + 40 = 0; a circle already has its
            // centre in x. Only the first press area is used.
            lx = p.shape == PressAreaDef::Shape::Rect ? p.x + p.w / 2 : p.x;
            ly = p.shape == PressAreaDef::Shape::Rect ? p.y + p.h / 2 : p.y;
        } else {
            for (const auto& a : s->art)
                if (c.currentFrame() >= a.firstFrame && c.currentFrame() <= a.lastFrame &&
                    a.boxW > 0) {
                    lx = a.boxX + a.boxW / 2;
                    ly = a.boxY + a.boxH / 2;
                    break;
                }
        }
    }
    double sx, sy;
    c.stageTransform().apply(lx, ly, sx, sy);
    // Something that takes touches on top of it (the fade overlay) takes the press instead.
    Clip* top = hitTest(sx, sy);
    // Other clips on top do not block the press, even if a real finger would hit them first.
    if (top && !isWithin(top, &c) && top->takesTouches()) return false;
    Clip* target = listenerFor(&c, TouchKind::Down);
    if (!target) return false;
    pressed_ = target->shared_from_this();
    TouchEvent e;
    e.kind = TouchKind::Down;
    e.stageX = sx;
    e.stageY = sy;
    e.hit = &c;
    return target->dispatch(e);
}

void Stage::advanceFrames() {
    // A count of 0 at the root means that no clip on the stage can move, so the whole walk is
    // skipped. With walkEveryClip set, the counts are ignored and every clip is visited.
    if (walkEveryClip || root_->advancingBelow() > 0) root_->advanceFrames(walkEveryClip);
}

void Stage::runFrameActions() {
    if (walkEveryClip || root_->actionsPendingBelow() > 0) root_->runFrameActions(walkEveryClip);
}

// ---------------------------------------------------------------- the stage's look

namespace {

// Compares doubles by their exact bits: a NaN then equals itself, where == would report a change
// on every look.
uint64_t bits(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

}  // namespace

void StageLook::take(const Clip& c) {
    // A hidden clip adds nothing, so changes inside a hidden subtree do not count as a new look.
    if (!c.shown) return;
    // Each clip opens with its address and closes with a mark, so the same numbers in another
    // shape of the tree are another look.
    now_.push_back(reinterpret_cast<uintptr_t>(&c));
    now_.push_back(reinterpret_cast<uintptr_t>(c.symbol()));
    now_.push_back(static_cast<uint64_t>(c.currentFrame()));
    for (double v : {c.x, c.y, c.scaleX, c.scaleY, c.rotation, c.alpha, c.rectW(), c.rectH()})
        now_.push_back(bits(v));
    now_.push_back(c.rectColor());
    // The length goes in before the bytes because the last word is padded with zeros; without it,
    // a text ending in zero bytes could match a shorter one.
    now_.push_back(c.text.size());
    for (size_t i = 0; i < c.text.size(); i += sizeof(uint64_t)) {
        uint64_t w = 0;
        std::memcpy(&w, c.text.data() + i, std::min(sizeof w, c.text.size() - i));
        now_.push_back(w);
    }
    for (const ClipPtr& k : c.children()) take(*k);
    now_.push_back(~uint64_t{0});
}

bool StageLook::changed(Stage& stage) {
    now_.clear();
    now_.push_back(stage.background);
    // Packs both sizes into one word, so 320 by 480 becomes 320 in the upper half and 480 in the
    // lower.
    now_.push_back(static_cast<uint64_t>(stage.width()) << 32 |
                   static_cast<uint32_t>(stage.height()));
    take(stage.root());
    // The first call reports a change, having nothing to compare with.
    const bool differs = !looked_ || now_ != last_;
    // This look becomes the one to compare with next time, so a change is reported once. Swapping
    // keeps the memory of both lists for reuse.
    std::swap(now_, last_);
    looked_ = true;
    return differs;
}

}  // namespace vx
