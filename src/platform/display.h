#pragma once
// The display tree: clips made from library symbols, with named children, numbered frames
// (from 1), a shown flag, position, scale, rotation, alpha, optional text, and plain filled
// rectangles. Input lands on clips; per-tick handlers are kept by the Ticker (ticker.h).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/library.h"

namespace vx {

class Clip;
using ClipPtr = std::shared_ptr<Clip>;

enum class TouchKind { Down, Release, Leave };

struct TouchEvent {
    TouchKind kind = TouchKind::Down;
    double stageX = 0, stageY = 0;  // pixels
    Clip* target = nullptr;         // the clip whose listener runs
    Clip* hit = nullptr;            // the topmost clip under the point (target or below it)
};

using TouchHandler = std::function<void(TouchEvent&)>;

struct Transform {                                      // maps a clip's own units to stage pixels
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx; y' = b x + d y + ty
    Transform then(const Transform& parent) const;
    void apply(double x, double y, double& ox, double& oy) const;
    bool invert(Transform& out) const;
};

class Clip : public std::enable_shared_from_this<Clip> {
  public:
    // A clip made from a library symbol, with all its children made from theirs.
    static ClipPtr create(const Library& lib, const std::string& symbol);
    // An empty container (the root, Main's own clip).
    static ClipPtr container(const std::string& name = "");
    // A plain filled rectangle from (0,0) to (w,h) in its own units; takes touches when
    // `takesTouches` (the fade overlay takes every touch while it is up).
    static ClipPtr rectangle(double w, double h, uint32_t rgb, bool takesTouches);

    ~Clip();

    // --- tree
    const std::string& name() const { return name_; }
    void setName(const std::string& n) { name_ = n; }
    const Symbol* symbol() const { return symbol_; }
    Clip* parent() const { return parent_; }
    const std::vector<ClipPtr>& children() const { return children_; }
    void addChild(const ClipPtr& c);  // on top; moves it from its old parent
    void addChildAt(const ClipPtr& c, size_t i);
    void removeChild(const ClipPtr& c);  // drops every listener on c and below it
    void removeFromParent();
    size_t childIndex(const Clip* c) const;  // children().size() when not a child
    // Child by name; a dotted path ("spr_doosvoor.bal") walks down. nullptr when missing.
    Clip* find(const std::string& path) const;
    // As find, but a missing child throws LibraryError naming this clip's symbol and the path.
    Clip& child(const std::string& path) const;

    // --- frames (from 1)
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool playing() const { return playing_; }
    void gotoAndStop(int frame);  // clamped to 1..totalFrames
    void gotoAndPlay(int frame);
    void stop();
    void play();
    // Called once a tick by the Stage: advance playing clips, then (after the handlers)
    // run the actions of every frame entered this tick. Both pass over every subtree in
    // which nothing plays and no entered frame has actions; `everyClip` visits all clips,
    // the plain walk the skipping one is checked against.
    void advanceFrames(bool everyClip = false);
    void runFrameActions(bool everyClip = false);
    // How many clips, this one and those below it, a tick must visit: those that advance (they
    // play and have more than one frame) and those with actions of an entered frame to run.
    int advancingBelow() const { return advancingBelow_; }
    int actionsPendingBelow() const { return pendingBelow_; }

    // --- look
    bool shown = true;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    std::string text;  // for text-field symbols
    bool isRect() const { return rectW_ > 0 || rectH_ > 0; }
    double rectW() const { return rectW_; }
    double rectH() const { return rectH_; }
    uint32_t rectColor() const { return rectColor_; }
    bool takesTouches() const { return takesTouches_; }

    Transform localTransform() const;
    Transform stageTransform() const;  // own units -> stage pixels
    bool shownOnStage() const;         // shown, and every parent shown

    // --- per-clip values the game keeps on a clip (a moving ball's vx, vy; public flags
    // set by frame actions)
    double vx = 0, vy = 0;
    std::map<std::string, bool> flags;
    bool flag(const std::string& f) const;

    // --- touch listeners, keyed by the handler's name: adding a key twice keeps one,
    // removing an absent key changes nothing
    void addListener(TouchKind kind, const std::string& key, TouchHandler h);
    void removeListener(TouchKind kind, const std::string& key);
    bool hasListener(TouchKind kind, const std::string& key) const;
    bool hasAnyListener(TouchKind kind) const;
    void removeAllListenersBelow();  // this clip and every clip below it
    bool dispatch(TouchEvent& e);    // runs this clip's listeners of e.kind; false if none

    // Whether the point (in this clip's own units) lies in its press area (its press areas,
    // else its art's bounds, else a rectangle's extent).
    bool hitsLocal(double lx, double ly) const;

  private:
    Clip() = default;
    static ClipPtr build(const Library& lib, const Symbol& s);
    void enterFrame(int f);
    // Brings this clip's share of the counts up to date with playing_ and frameEntered_, and
    // every parent's count with it.
    void recount();
    void addToCounts(int advancing, int pending);  // here and in every parent

    std::string name_;
    const Symbol* symbol_ = nullptr;
    const Library* library_ = nullptr;
    Clip* parent_ = nullptr;
    std::vector<ClipPtr> children_;
    int frame_ = 1;
    bool playing_ = false;
    bool frameEntered_ = false;
    bool manyFrames_ = false;  // its symbol has more than one frame
    bool hasActions_ = false;  // its symbol has frame actions
    bool advancing_ = false;   // counted: playing with more than one frame
    bool pending_ = false;     // counted: a frame entered and the symbol has frame actions
    int advancingBelow_ = 0;   // advancing clips here and below
    int pendingBelow_ = 0;     // pending clips here and below
    double rectW_ = 0, rectH_ = 0;
    uint32_t rectColor_ = 0;
    bool takesTouches_ = false;
    struct Listener {
        TouchKind kind;
        std::string key;
        TouchHandler handler;
    };
    std::vector<Listener> listeners_;
};

// The stage: the root of the display, its size, its background colour, and touch routing.
class Stage {
  public:
    Stage(int widthPx, int heightPx);
    Clip& root() { return *root_; }
    const ClipPtr& rootPtr() const { return root_; }
    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t background = 0x000000;

    // Touch at stage pixels: the topmost shown clip under the point that takes touches
    // (a press area, or a touch-taking rectangle) is hit; its nearest clip (itself or a parent)
    // with a listener for the kind takes it. A hidden clip, or one under a hidden parent, takes
    // nothing. Returns whether a listener ran.
    bool touchDown(double x, double y);
    bool touchRelease(double x, double y);
    // The pointer moved while down: a Leave goes to the pressed clip when it leaves it.
    void touchMove(double x, double y);
    // Presses one clip directly, as if touched at its centre, under the same rules
    // (hidden clips and clips under the overlay take nothing).
    bool pressClip(Clip& c);
    Clip* hitTest(double x, double y) const;

    // One tick's frame work: advance playing clips (before the handlers) and run the frame
    // actions of the frames entered (after them). The Ticker calls these around its handlers.
    void advanceFrames();
    void runFrameActions();
    // Set, the two walks visit every clip on the stage instead of passing over the still ones:
    // the same result, slower; tests compare the two.
    bool walkEveryClip = false;

  private:
    int width_, height_;
    ClipPtr root_;
    std::weak_ptr<Clip> pressed_;
};

// What the stage shows, taken as plain numbers: its background and size, and every shown clip
// in drawing order (which clip, its symbol and frame, place, scale, turn, alpha, text and
// rectangle; hidden clips show nothing, nor anything below them). Two looks that are equal draw
// the same frame, so a window tells cheaply whether anything changed since it last looked: a
// few hundred clips take a microsecond or two, far less than collecting the frame's draws.
class StageLook {
  public:
    // Looks at the stage now; true when what it shows differs from the last look (or there was
    // none).
    bool changed(Stage& stage);
    // Forgets the last look: the next one is taken for a change.
    void forget() { looked_ = false; }

  private:
    void take(const Clip& c);
    std::vector<uint64_t> now_, last_;
    bool looked_ = false;
};

}  // namespace vx
