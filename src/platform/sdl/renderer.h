#pragma once
// Draws the display tree with an SDL renderer: each clip with its transform, alpha (multiplied
// down the tree) and shown flag; its art for the current frame below its children (or above),
// plain rectangles and text. SVG art is rasterised at the pixel size it is drawn at and kept as
// a texture keyed by (picture, frame colour, pixel scale), so nothing is rasterised twice; a
// picture whose scale is on the move (changing tick after tick) is drawn from scale steps
// instead, so an eased scale makes a handful of textures, not one a tick.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/display.h"
#include "platform/library.h"
#include "platform/sdl/owners.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/turn.h"

namespace vx::sdl {

class Renderer {
  public:
    // `library` resolves art paths (its artDir); fonts come from `fontDir` (Quicksand). `r` may
    // be none until attach(): the pictures of a first frame can be made ready (prepare) before
    // there is a window to draw them in.
    Renderer(SDL_Renderer* r, const Library& library, std::string fontDir = defaultFontDir());
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the output to the stage's background and draws the tree with stage pixel (x, y)
    // at output pixel (offsetX + scale x, offsetY + scale y): a window whose size is not the
    // stage's shows the stage fitted and centred. Pictures a frame needs for the first time
    // are rasterised side by side on worker threads before it is drawn.
    // Returns false when it drew nothing: skipping unchanged frames (or drawing changed
    // regions) is on and this frame would be the very one already in the output.
    bool draw(Stage& stage, double scale = 1, double offsetX = 0, double offsetY = 0);
    // Before the first draw: rasterises the pictures that draw() with the same arguments needs
    // (on the worker threads) and keeps them until the next draw makes them textures; needs no
    // SDL renderer and may run on another thread than the draws, one at a time. Nothing else
    // changes: the draw after it is the draw it would have been.
    void prepare(Stage& stage, double scale = 1, double offsetX = 0, double offsetY = 0);
    // The SDL renderer to draw with, given once, when there was none.
    void attach(SDL_Renderer* r);
    // A window keeps its last frame: a frame that would draw exactly the same (the same
    // pictures, texts and rectangles in the same places) is skipped, and so is its present.
    void setSkipUnchangedFrames(bool on) { skipUnchanged_ = on; }
    // An output that keeps its pixels from one frame to the next (SDL's software renderer,
    // into a window's surface or into memory) is drawn again only where the frame differs
    // from the last one drawn: the places of the pictures, texts and rectangles that came,
    // went or changed are cleared and drawn again, clipped to them, to the very same pixels as
    // a whole frame. A frame that changes nothing draws nothing.
    void setDrawChangedRegions(bool on) { regions_ = on; }
    // Where a wholly opaque picture, copied at full alpha and unturned, covers what lies
    // beneath, the clear and the copies it covers whole are left out. Off: every copy is
    // drawn, by SDL, and every pixel cleared, the plain draw tests hold the other against.
    void setLeaveOutCovered(bool on) { leaveOut_ = on; }
    // With SDL's software renderer a turned picture copied one to one (the level select's
    // drum) is sampled here, to the very pixels SDL's own turned copy gives, but only where
    // its picture's pixels can land (a cogwheel's ring, not the box it turns in) and into a
    // buffer kept from frame to frame. Off: SDL turns it, as the tests compare.
    void setSampleTurnsHere(bool on) { turnsHere_ = on; }
    // With SDL's software renderer the renderer works on the pixels it draws into itself:
    // a large soft picture that lies straight on the stage's background (nothing drawn
    // beneath it, copied one to one at full alpha) is laid over the background once, as its
    // blend would lay it, and then copied as it is; a picture copied one to one at full alpha
    // is blended here, four pixels at a time, to the very pixels SDL's blend gives. This needs
    // the surface drawn into: found for a window, told here for a surface in memory (none:
    // SDL draws all). Off with setLeaveOutCovered(false).
    void setOutputSurface(SDL_Surface* s) { outSurface_ = s; }
    // The pictures prepare() rasterises are looked for in `cache` first and kept there when
    // they are rasterised (none: always rasterised). Set before prepare().
    void setPictureCache(const PictureCache* cache) { cache_ = cache; }
    // What the last frame that drew redrew, in output pixels, for a present of only those;
    // empty when it drew the whole output.
    const std::vector<SDL_Rect>& drawnRegions() const { return drawn_; }
    // The output lost its pixels (a window uncovered or resized): the next frame is drawn.
    void invalidate() { dirty_ = true; }

    // The texture of one picture at a pixel scale (pixels per unit of the picture), drawn as
    // authored (paintFrame 0) or in a colour frame of a paintable region; made on first use.
    // `exact`: rasterised at that very scale on whole pixels, the picture's origin on the
    // pixel `origin` gives (when asked), to be copied one to one; otherwise at its scale step,
    // its viewBox filling the texture. Benchmarks use it for their plain loop of texture copies.
    SDL_Texture* artTexture(const ArtDef& art, int paintFrame, double scale, bool exact = true,
                            SDL_Point* origin = nullptr);
    // Scale steps, for scales on the move: pictures are rasterised at 2^(step/16), the first
    // step at or above the drawn scale.
    static int scaleStep(double scale);
    static double stepScale(int step);
    // The key of a colour frame of a paintable region (never 0).
    static uint32_t paintKey(int frame);
    // The SVG text of a picture with the frame's colour in place of the placeholder and the
    // frame's group (raw, burnt, variant) shown.
    static std::string paintedSvg(const std::string& svg, int frame);
    // The SVG text with the root's viewBox set to (x, y, w, h) and its own width and height
    // dropped: a viewBox grown to whole pixels at a scale, rasterised at that many pixels,
    // keeps the scale exactly.
    static std::string sizedSvg(const std::string& svg, double x, double y, double w, double h);
    // The smallest rectangle holding every pixel of a 32-bit surface that is not fully
    // transparent (empty when there is none).
    static SDL_Rect opaqueBounds(const SDL_Surface& s);
    // The largest rectangle inside `within` whose every pixel is wholly opaque (alpha 255;
    // every pixel of a surface without alpha), empty when there is none. A picture is wholly
    // opaque when this is all of its opaqueBounds.
    static SDL_Rect solidBounds(const SDL_Surface& s, const SDL_Rect& within);
    // Where a large picture that is mostly see-through shows, inside `within` (its
    // opaqueBounds): bands of rows, each one rectangle or two about the see-through middle
    // they share (a glass's rim). Empty when they would leave out little of `within`.
    static std::vector<SDL_Rect> showingBands(const SDL_Surface& s, const SDL_Rect& within);

    // Textures are kept up to this many bytes; past it the ones drawn longest ago go (never
    // one the frame just drawn needs). By default four screenfuls of the output.
    void setCacheBudget(size_t bytes) { budget_ = bytes; }
    size_t cacheBudget() const { return budget_; }
    size_t cacheBytes() const { return bytes_; }
    // Worker threads that rasterise a frame's new pictures (0: one a core, up to 4).
    void setRasterThreads(unsigned n) { threads_ = n; }
    size_t rasterisations() const { return rasterisations_; }
    size_t cachedTextures() const { return art_.size(); }
    static std::string defaultFontDir();

    // Every texture copy of the frames drawn while `log` is set, in order, for benchmarks that
    // replay exactly what a frame draws; with it the regions cleared and the rectangles
    // filled, so a replay draws the very same pixels.
    struct Copy {
        // A picture or a text; a region drawn in until the next one (dst w 0: the whole
        // output, unclipped), first cleared to `colour` unless that is fully transparent; a
        // rectangle cleared to `colour` as a clear does, the clip left as it is; a rectangle
        // filled with `colour`.
        enum class Kind : uint8_t { Texture, Region, Clear, Fill } kind = Kind::Texture;
        SDL_Texture* tex = nullptr;
        SDL_Rect src{0, 0, 0, 0};  // w == 0: the whole texture
        SDL_FRect dst{0, 0, 0, 0};
        double degrees = 0;
        SDL_FPoint centre{0, 0};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        Uint8 alpha = 255;
        SDL_Color colour{0, 0, 0, 0};
        // A wholly opaque part of a picture copied one to one is copied as it is: the very
        // colours a blend gives, at the speed of a plain copy.
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    };
    void logCopies(std::vector<Copy>* log) { copyLog_ = log; }
    static void replay(SDL_Renderer* r, const Copy& c);

  private:
    struct Cached {
        TexturePtr tex;
        int w = 0, h = 0;
        SDL_Point origin{0, 0};       // exact pictures: the pixel their origin is on
        SDL_Rect opaque{0, 0, 0, 0};  // what is not fully transparent
        SDL_Rect solid{0, 0, 0, 0};   // the largest rectangle of it that is wholly opaque
        std::vector<SDL_Rect> bands;  // where it shows, when that is much less than `opaque`
        uint64_t lastUsed = 0;
        uint64_t id = 0;  // never the same for two textures, unlike their addresses
        size_t bytes = 0;
        bool made = false;
        // Where its pixels lie about the point it was last turned about (found then).
        Ring ring;
        SDL_FPoint ringCentre{0, 0};
        bool ringKnown = false;
        // What it is made from, to make it again.
        const ArtDef* art = nullptr;
        int paintFrame = 0;
        double scale = 0;
        bool exact = false;
        // Laid over the background `flatBackground` (layOnBackground): its pixels are then
        // what its blend over that colour gives, wholly opaque. Before that, the frames in a
        // row it lay straight on the background, up to the last one.
        bool flat = false;
        uint32_t flatBackground = 0;
        int onBackground = 0;
        uint64_t onBackgroundLast = 0;
    };
    // One picture to rasterise: the SVG text and the pixel size, and what comes out.
    struct Job {
        Cached* entry = nullptr;
        std::string svg;
        int w = 0, h = 0;
        SurfacePtr surface;
        SDL_Rect opaque{0, 0, 0, 0}, solid{0, 0, 0, 0};
        std::vector<SDL_Rect> bands;
        TexturePtr texture;  // made ahead of a large picture (software renderer)
    };
    // One thing the frame draws, in order: art from the cache, a rectangle or a text.
    struct Op {
        enum class Kind { Art, Rect, Text } kind = Kind::Art;
        const Clip* clip = nullptr;
        const ArtDef* art = nullptr;
        const TextDef* text = nullptr;
        Cached* entry = nullptr;
        Transform t;
        double alpha = 1;
        bool exact = false;
        // Once the frame's pictures are made (`locate`): what it hands SDL, the output pixels
        // it may touch (w 0: none), whether a clip leaves the pixels it draws inside the clip
        // as they are without one (a scaled copy that is clipped samples its picture
        // differently), and the numbers that tell it from any other draw.
        Copy copy{};
        SDL_Vertex corners[4]{};  // a turned rectangle
        bool drawn = false;
        bool clipSafe = true;
        bool flat = false;  // copies its picture laid over the background (layOnBackground)
        SDL_Rect box{0, 0, 0, 0};
        // The output pixels it leaves the same whatever lies beneath: a wholly opaque part of
        // a picture copied at full alpha, unturned (w 0: none).
        SDL_Rect cover{0, 0, 0, 0};
        uint64_t texId = 0;  // the Cached id of its texture
        uint64_t key[8] = {};
        uint64_t hash = 0;
        bool sameAs(const Op& o) const;
    };
    // Whether the clip's drawn scale changed this frame and the frame before too.
    bool scaleMoving(const Clip& c, double scale);
    // The stage's draws, from its root placed at that scale and offset, into ops_.
    void collectStage(Stage& stage, double scale, double offsetX, double offsetY);
    void collect(Clip& c, const Transform& parent, double alpha);
    void collectArt(const Clip& c, const ArtDef& a, const Transform& t, double alpha);
    // The pictures of every frame of a clip that plays from the first frame it is drawn on
    // (an animation that comes with its screen), made ahead and kept while it plays.
    void playAhead(const Clip& c, const Symbol& s, const Transform& t);
    // The cache entry of a picture; a new one is queued on `jobs_` to be made.
    Cached& entry(const ArtDef& a, int paintFrame, double scale, bool& exact);
    // Rasterises the jobs and makes their textures, or with `keep` only rasterises them and
    // moves them to prepared_.
    void rasterise(std::vector<Job>& jobs, bool keep = false);
    void make(Job& job);
    void makePrepared();  // the textures of the pictures prepare() rasterised
    // Where an op draws, once its picture is made (a text's texture is made here), clipped
    // to the output; then drawing it.
    void locate(Op& op, const SDL_Rect& output);
    void placeArt(Op& op);
    void cover(Op& op, const SDL_Rect& output);
    void placeRect(Op& op);
    void placeText(Op& op);
    void drawOp(const Op& op);
    // The ops that lie straight on the background and are worth it copy their pictures laid
    // over it (see setOutputSurface).
    void layOnBackground(uint32_t background);
    bool layFlat(Cached& e, uint32_t background);
    // Makes a picture again from its picture, in place (one laid over the background that is
    // wanted as it was).
    void remake(Cached& e);
    Job jobFor(Cached& c, const ArtDef& a, int paintFrame, double scale, bool exact);
    // How a turned picture is turned when it is sampled here (setSampleTurnsHere), its ring
    // found; none when SDL must turn it. Then drawing it so; false when SDL must.
    std::optional<Turn> turnHere(const Op& op);
    bool drawTurned(const Op& op);
    // A texture of a rasterised picture; with the software renderer one whose pixels can be
    // read, for turning it here, and written from the picture in place of the one made
    // `ahead` of it when that fits.
    SDL_Texture* makeTexture(SDL_Surface* surface, TexturePtr ahead = nullptr);
    // With the software renderer: the texture of a large picture made before the picture is,
    // its memory given back until the picture's rows are copied in (null otherwise).
    TexturePtr textureAhead(int w, int h);
    // Draws the ops that meet `where` (the whole output when `whole`) after clearing it, but
    // neither an op a later one covers there nor the clear where one covers it: what is left
    // out would be drawn over with the very same pixels whatever it drew.
    void drawArea(const SDL_Rect& where, bool whole, const SDL_Color& background);
    void copy(const Copy& c);
    // The regions of the output to draw again (`damage_`): where the ops of this frame and of
    // the last one drawn differ, grown over every scaled copy they cut.
    void changedRegions();
    void addRegion(SDL_Rect r);
    const std::string& svgText(const std::string& svg);
    TTF_Font* font(int px, bool bold);
    void trimCaches(size_t budget, uint64_t keepSince);

    SDL_Renderer* r_;
    bool software_ = false;  // SDL's software renderer
    bool turnsHere_ = true;
    // Turned pictures are sampled into this, kept while pictures are turned.
    TexturePtr turnBuffer_;
    int turnW_ = 0, turnH_ = 0;
    uint64_t turnUsed_ = 0;            // the frame that last turned a picture here
    std::vector<SDL_Rect> turnRects_;  // the rectangles of the box copied, in box pixels
    // Each row of the box: the span its pixels that may show lie in, with the hole in it
    // where none does (h0 > h1: none).
    struct TurnRow {
        int lo, hi, h0, h1;
    };
    std::vector<TurnRow> turnRows_;
    std::vector<uint32_t> turnRow_;  // one row sampled, to blend straight into the output
    Uint32 turnFormat_ = 0;
    // The surface drawn into (a window's, found for each frame, or the one told); the clip
    // of the region drawn (w 0: none).
    const PictureCache* cache_ = nullptr;
    SDL_Surface* outSurface_ = nullptr;
    SDL_Surface* out_ = nullptr;
    SDL_Rect clip_{0, 0, 0, 0};
    // A copy blended here into out_, when it can be; false when SDL must.
    bool blendHere(const Copy& c);
    const Library& library_;
    std::string fontDir_;
    uint64_t frame_ = 0;
    size_t rasterisations_ = 0;
    size_t bytes_ = 0;
    size_t budget_ = 0;
    unsigned threads_ = 0;
    std::unordered_map<std::string, std::string> svgText_;
    // (picture, frame colour, scale in 1/4096 or scale step, exact)
    std::map<std::tuple<std::string, uint32_t, int, bool>, Cached> art_;
    struct DrawnScale {
        double scale = 0;
        uint64_t frame = 0;
        bool changed = false;  // differed from the frame before
        bool moving = false;   // and the frame before that differed too
        uint64_t since = 0;    // drawn on every frame from this one on
        bool ahead = false;    // played from its first frame drawn: its pictures made ahead
    };
    std::unordered_map<const Clip*, DrawnScale> drawnScale_;
    std::map<std::tuple<std::string, int, uint32_t, bool>, Cached> text_;
    std::map<std::pair<int, bool>, FontPtr> fonts_;
    // What each op draws, as numbers, to tell the ops that changed since the last frame, and
    // the frame's background and placement.
    void signFrame(uint32_t background, double scale, double offsetX, double offsetY);
    std::vector<Op> ops_, lastOps_;          // this frame's, and those of the last frame drawn
    std::vector<uint64_t> sign_, lastSign_;  // background and placement
    std::vector<uint32_t> fresh_, old_;      // the ops that draw, of this frame and the last
    std::vector<std::pair<uint64_t, uint32_t>> lastByHash_;
    std::vector<char> lastMatched_;
    std::vector<SDL_Rect> damage_, drawn_;
    std::vector<uint32_t> covers_;  // the ops of this frame that cover some pixels
    std::vector<uint32_t> laid_;    // the ops of this frame that lie on the background
    SDL_Rect output_{0, 0, 0, 0};
    uint64_t textures_ = 0;  // textures made or freed, ever
    uint64_t lastId_ = 0;    // the id of the texture made last
    bool skipUnchanged_ = false, regions_ = false, dirty_ = true, leaveOut_ = true;
    std::vector<Job> jobs_;
    std::vector<Job> prepared_;  // rasterised by prepare(), their textures not made yet
    std::vector<Copy>* copyLog_ = nullptr;
};

}  // namespace vx::sdl
