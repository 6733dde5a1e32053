#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/palette.h"

namespace vx::sdl {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Textures kept: this many screenfuls of the output (4 bytes a pixel), and never less than
// the floor. A level at 540 x 960 keeps about three screenfuls of pictures in play.
constexpr size_t kBudgetScreens = 4;
constexpr size_t kBudgetFloor = 4u << 20;
constexpr int kMaxTexture = 8192;

SDL_Color rgba(uint32_t rgb, double alpha) {
    return SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                     static_cast<Uint8>(rgb),
                     static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

// How a transform draws: its pixel scales, its rotation, and whether it mirrors.
struct Placement {
    double sx, sy, degrees;
    bool mirrored;
};

Placement place(const Transform& t) {
    Placement p{};
    p.sx = std::hypot(t.a, t.b);
    const double det = t.a * t.d - t.b * t.c;
    p.sy = p.sx > 0 ? std::abs(det) / p.sx : 0;
    p.degrees = std::atan2(t.b, t.a) * 180 / kPi;
    p.mirrored = det < 0;
    return p;
}

bool isHex(char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; }

// Shows the element with id="<id>": its display="none" (or display:none) becomes inline.
void showGroup(std::string& s, const std::string& id) {
    for (const std::string& q :
         {std::string("id=\"") + id + "\"", std::string("id='") + id + "'"}) {
        size_t at = 0;
        while ((at = s.find(q, at)) != std::string::npos) {
            const size_t open = s.rfind('<', at);
            const size_t close = s.find('>', at);
            if (open == std::string::npos || close == std::string::npos) break;
            std::string tag = s.substr(open, close - open);
            for (const auto& [from, to] :
                 {std::pair<std::string, std::string>{"display=\"none\"", "display=\"inline\""},
                  {"display='none'", "display='inline'"},
                  {"display:none", "display:inline"}}) {
                size_t k;
                while ((k = tag.find(from)) != std::string::npos) tag.replace(k, from.size(), to);
            }
            s.replace(open, close - open, tag);
            at = open + tag.size();
        }
    }
}

}  // namespace

std::string Renderer::defaultFontDir() { return "/usr/share/fonts/truetype/dejavu"; }

Renderer::Renderer(SDL_Renderer* r, const Library& library, std::string fontDir)
    : r_(nullptr), library_(library), fontDir_(std::move(fontDir)) {
    if (!TTF_WasInit()) TTF_Init();
    if (r) attach(r);
}

void Renderer::attach(SDL_Renderer* r) {
    r_ = r;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    for (Job& j : prepared_) SDL_FreeSurface(j.surface);
    for (auto& [k, c] : art_) SDL_DestroyTexture(c.tex);
    for (auto& [k, c] : text_) SDL_DestroyTexture(c.tex);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

int Renderer::scaleStep(double scale) {
    if (!(scale > 0)) return -400;
    return static_cast<int>(std::ceil(std::log2(scale) * 16 - 1e-9));
}

double Renderer::stepScale(int step) { return std::exp2(step / 16.0); }

uint32_t Renderer::paintKey(int frame) {
    const palette::FramePaint p = palette::framePaint(frame);
    return 0x80000000u | (static_cast<uint32_t>(p.look) << 24) | p.rgb;
}

std::string Renderer::paintedSvg(const std::string& svg, int frame) {
    const palette::FramePaint p = palette::framePaint(frame);
    const std::string colour = palette::hex(p.rgb);
    std::string s = svg;
    // The placeholder #ff00ff (any case), or its short form #f0f.
    for (size_t i = 0; i + 4 <= s.size(); ++i) {
        if (s[i] != '#') continue;
        auto lower = [&](size_t k) {
            return static_cast<char>(std::tolower(static_cast<unsigned char>(s[k])));
        };
        if (i + 7 <= s.size() && lower(i + 1) == 'f' && lower(i + 2) == 'f' &&
            lower(i + 3) == '0' && lower(i + 4) == '0' && lower(i + 5) == 'f' &&
            lower(i + 6) == 'f' && (i + 7 == s.size() || !isHex(s[i + 7]))) {
            s.replace(i, 7, colour);
        } else if (lower(i + 1) == 'f' && lower(i + 2) == '0' && lower(i + 3) == 'f' &&
                   (i + 4 == s.size() || !isHex(s[i + 4]))) {
            s.replace(i, 4, colour);
        }
    }
    switch (p.look) {
        case palette::Look::Raw: showGroup(s, "raw"); break;
        case palette::Look::Burnt: showGroup(s, "burnt"); break;
        case palette::Look::Variant: showGroup(s, "variant"); break;
        case palette::Look::Plain: break;
    }
    return s;
}

std::string Renderer::sizedSvg(const std::string& svg, double x, double y, double w, double h) {
    const size_t open = svg.find("<svg");
    const size_t close = open == std::string::npos ? std::string::npos : svg.find('>', open);
    if (close == std::string::npos) return svg;
    std::string tag = svg.substr(open, close - open);
    // Drop the root's own width, height and viewBox (the library read the viewBox already).
    for (const char* attr : {"width", "height", "viewBox"}) {
        const std::string name = std::string(" ") + attr + "=";
        size_t at;
        while ((at = tag.find(name)) != std::string::npos) {
            const size_t q = at + name.size();
            if (q >= tag.size()) break;
            const size_t end = tag.find(tag[q], q + 1);
            if (end == std::string::npos) break;
            tag.erase(at, end + 1 - at);
        }
    }
    char box[160];
    std::snprintf(box, sizeof box, " viewBox=\"%.9g %.9g %.9g %.9g\"", x, y, w, h);
    tag += box;
    return svg.substr(0, open) + tag + svg.substr(close);
}

const std::string& Renderer::svgText(const std::string& svg) {
    auto it = svgText_.find(svg);
    if (it != svgText_.end()) return it->second;
    const auto path = std::filesystem::path(library_.artDir) / svg;
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return svgText_.emplace(svg, ss.str()).first->second;
}

Renderer::Cached& Renderer::entry(const ArtDef& a, int paintFrame, double scale, bool& exact) {
    // Exact scales are kept to 1/4096: closer than that, one texture serves (the picture is off
    // by less than a pixel in 4096).
    if (exact && !(scale > 0 && scale * 4096 < 2e9)) exact = false;
    const int step = exact ? static_cast<int>(std::lround(scale * 4096)) : scaleStep(scale);
    const uint32_t key = paintFrame > 0 ? paintKey(paintFrame) : 0;
    auto [it, added] = art_.try_emplace(std::make_tuple(a.svg, key, step, exact));
    Cached& c = it->second;
    c.lastUsed = frame_;
    if (!added) return c;
    const double rs = exact ? scale : stepScale(step);
    int w = std::clamp(static_cast<int>(std::ceil(a.boxW * rs)), 1, kMaxTexture);
    int h = std::clamp(static_cast<int>(std::ceil(a.boxH * rs)), 1, kMaxTexture);
    // Exact: the picture's box grown out to whole pixels around its origin, so the origin is a
    // pixel corner and pictures that share an origin line up exactly.
    const double x0 = std::floor(a.boxX * rs + 1e-6), y0 = std::floor(a.boxY * rs + 1e-6);
    if (exact) {
        w = std::clamp(static_cast<int>(std::ceil((a.boxX + a.boxW) * rs - 1e-6) - x0), 1,
                       kMaxTexture);
        h = std::clamp(static_cast<int>(std::ceil((a.boxY + a.boxH) * rs - 1e-6) - y0), 1,
                       kMaxTexture);
        c.origin = SDL_Point{static_cast<int>(-x0), static_cast<int>(-y0)};
    }
    Job job;
    job.entry = &c;
    job.w = w;
    job.h = h;
    const std::string& text = svgText(a.svg);
    if (!text.empty()) {
        job.svg = paintFrame > 0 ? paintedSvg(text, paintFrame) : text;
        if (exact) job.svg = sizedSvg(job.svg, x0 / rs, y0 / rs, w / rs, h / rs);
    }
    jobs_.push_back(std::move(job));
    return c;
}

namespace {

SDL_Surface* rasteriseSvg(const std::string& svg, int w, int h) {
    if (svg.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surf = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return surf;
}

}  // namespace

SDL_Rect Renderer::opaqueBounds(const SDL_Surface& s) {
    if (s.format->BytesPerPixel != 4 || s.format->Amask == 0) return SDL_Rect{0, 0, s.w, s.h};
    const Uint32 mask = s.format->Amask;
    int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s.pixels) +
                                                          static_cast<size_t>(y) * s.pitch);
        int first = -1, last = -1;
        for (int x = 0; x < s.w; ++x)
            if (row[x] & mask) {
                first = x;
                break;
            }
        if (first < 0) continue;
        for (int x = s.w - 1; x >= first; --x)
            if (row[x] & mask) {
                last = x;
                break;
            }
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void Renderer::rasterise(std::vector<Job>& jobs, bool keep) {
    // The SVG rasteriser keeps no state between pictures, so pictures are made side by side;
    // the textures are made here, on the renderer's thread, each as soon as its picture is
    // done, so only a few rasterised pictures are held at once beside the cache.
    auto work = [](Job& j) {
        j.surface = rasteriseSvg(j.svg, j.w, j.h);
        if (j.surface) j.opaque = opaqueBounds(*j.surface);
    };
    // Four workers give most of the speed; each more keeps its own heap for little gain.
    const unsigned cores = threads_ ? threads_ : std::min(4u, std::thread::hardware_concurrency());
    const size_t threads = std::min<size_t>(jobs.size(), std::max(1u, cores));
    if (keep) {
        // Nothing to make on this thread: it takes pictures as the workers do.
        std::atomic<size_t> next{0};
        auto worker = [&] {
            for (size_t i; (i = next.fetch_add(1)) < jobs.size();) work(jobs[i]);
        };
        std::vector<std::thread> pool;
        for (size_t i = 1; i < threads; ++i) pool.emplace_back(worker);
        worker();
        for (std::thread& t : pool) t.join();
        for (Job& j : jobs) prepared_.push_back(std::move(j));
        jobs.clear();
        return;
    }
    if (threads <= 1) {
        for (Job& j : jobs) {
            work(j);
            make(j);
        }
        jobs.clear();
        return;
    }
    std::atomic<size_t> next{0};
    std::mutex m;
    std::condition_variable doneCv;
    std::vector<char> done(jobs.size(), 0);
    auto worker = [&] {
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            work(jobs[i]);
            {
                std::lock_guard<std::mutex> lock(m);
                done[i] = 1;
            }
            doneCv.notify_all();
        }
    };
    std::vector<std::thread> pool;
    for (size_t i = 0; i < threads; ++i) pool.emplace_back(worker);
    for (size_t i = 0; i < jobs.size(); ++i) {
        {
            std::unique_lock<std::mutex> lock(m);
            doneCv.wait(lock, [&] { return done[i] != 0; });
        }
        make(jobs[i]);
    }
    for (std::thread& t : pool) t.join();
    jobs.clear();
}

void Renderer::make(Job& j) {
    Cached& c = *j.entry;
    ++rasterisations_;
    c.made = true;
    if (!j.surface) return;
    c.tex = SDL_CreateTextureFromSurface(r_, j.surface);
    ++textures_;
    c.w = j.surface->w;
    c.h = j.surface->h;
    c.opaque = j.opaque;
    SDL_FreeSurface(j.surface);
    j.surface = nullptr;
    if (c.tex) {
        SDL_SetTextureBlendMode(c.tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(c.tex, SDL_ScaleModeLinear);
        c.bytes = static_cast<size_t>(c.w) * static_cast<size_t>(c.h) * 4;
        bytes_ += c.bytes;
    }
}

SDL_Texture* Renderer::artTexture(const ArtDef& a, int paintFrame, double scale, bool exact,
                                  SDL_Point* origin) {
    Cached& c = entry(a, paintFrame, scale, exact);
    for (Job& j : prepared_) make(j);
    prepared_.clear();
    if (!c.made) rasterise(jobs_);
    if (origin) *origin = c.origin;
    return c.tex;
}

TTF_Font* Renderer::font(int px, bool bold) {
    auto k = std::make_pair(px, bold);
    auto it = fonts_.find(k);
    if (it != fonts_.end()) return it->second;
    const std::string path = fontDir_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* f = TTF_OpenFont(path.c_str(), px);
    fonts_[k] = f;
    return f;
}

bool Renderer::draw(Stage& stage, double scale, double offsetX, double offsetY) {
    ++frame_;
    if (budget_ == 0) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r_, &w, &h);
        budget_ = std::max(kBudgetFloor, kBudgetScreens * 4 * static_cast<size_t>(std::max(w, 1)) *
                                             static_cast<size_t>(std::max(h, 1)));
    }
    Transform origin;
    origin.a = origin.d = scale;
    origin.tx = offsetX;
    origin.ty = offsetY;
    ops_.clear();
    collect(stage.root(), origin, 1.0);
    for (Job& j : prepared_) make(j);
    prepared_.clear();
    if (!jobs_.empty()) rasterise(jobs_);
    const uint32_t bg = stage.background;
    if (skipUnchanged_) {
        signFrame(bg, scale, offsetX, offsetY);
        const bool same = !dirty_ && textures_ == lastTextures_ && sign_ == lastSign_;
        std::swap(sign_, lastSign_);
        if (same) {
            ops_.clear();
            for (auto it = drawnScale_.begin(); it != drawnScale_.end();)
                it = it->second.frame + 1 < frame_ ? drawnScale_.erase(it) : std::next(it);
            return false;
        }
    }
    SDL_SetRenderDrawColor(r_, static_cast<Uint8>(bg >> 16), static_cast<Uint8>(bg >> 8),
                           static_cast<Uint8>(bg), 255);
    SDL_RenderClear(r_);
    for (const Op& op : ops_) {
        switch (op.kind) {
            case Op::Kind::Art: drawArt(op); break;
            case Op::Kind::Rect: drawRect(*op.clip, op.t, op.alpha); break;
            case Op::Kind::Text: drawText(*op.clip, *op.text, op.t, op.alpha); break;
        }
    }
    ops_.clear();
    dirty_ = false;
    lastTextures_ = textures_;
    // Clips not drawn this frame have no scale to follow any more.
    for (auto it = drawnScale_.begin(); it != drawnScale_.end();)
        it = it->second.frame + 1 < frame_ ? drawnScale_.erase(it) : std::next(it);
    trimCaches();
    return true;
}

void Renderer::prepare(Stage& stage, double scale, double offsetX, double offsetY) {
    Transform origin;
    origin.a = origin.d = scale;
    origin.tx = offsetX;
    origin.ty = offsetY;
    // No frame is counted (frame_ stays), so the scales seen here are not taken for a frame's.
    ops_.clear();
    collect(stage.root(), origin, 1.0);
    ops_.clear();
    if (!jobs_.empty()) rasterise(jobs_, /*keep=*/true);
}

void Renderer::signFrame(uint32_t background, double scale, double offsetX, double offsetY) {
    sign_.clear();
    auto num = [&](double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        sign_.push_back(b);
    };
    auto ptr = [&](const void* p) { sign_.push_back(reinterpret_cast<uintptr_t>(p)); };
    sign_.push_back(background);
    num(scale);
    num(offsetX);
    num(offsetY);
    for (const Op& op : ops_) {
        sign_.push_back(static_cast<uint64_t>(op.kind) | (op.exact ? 16u : 0u));
        for (double v : {op.t.a, op.t.b, op.t.c, op.t.d, op.t.tx, op.t.ty, op.alpha}) num(v);
        switch (op.kind) {
            case Op::Kind::Art:
                ptr(op.entry);
                ptr(op.art);
                break;
            case Op::Kind::Rect:
                sign_.push_back(op.clip->rectColor());
                num(op.clip->rectW());
                num(op.clip->rectH());
                break;
            case Op::Kind::Text: {
                ptr(op.text);
                const std::string& t = op.clip->text;
                sign_.push_back(t.size());
                for (size_t i = 0; i < t.size(); i += 8) {
                    uint64_t w = 0;
                    std::memcpy(&w, t.data() + i, std::min<size_t>(8, t.size() - i));
                    sign_.push_back(w);
                }
                break;
            }
        }
    }
}

void Renderer::collect(Clip& c, const Transform& parent, double alpha) {
    if (!c.shown) return;
    alpha *= c.alpha;
    if (alpha <= 0.0) return;
    const Transform t = c.localTransform().then(parent);
    if (c.isRect()) ops_.push_back(Op{.kind = Op::Kind::Rect, .clip = &c, .t = t, .alpha = alpha});
    const Symbol* s = c.symbol();
    if (s) {
        for (const ArtDef& a : s->art)
            if (!a.above && c.currentFrame() >= a.firstFrame && c.currentFrame() <= a.lastFrame)
                collectArt(c, a, t, alpha);
        if (s->text && !c.text.empty())
            ops_.push_back(
                Op{.kind = Op::Kind::Text, .clip = &c, .text = &*s->text, .t = t, .alpha = alpha});
    }
    for (const ClipPtr& k : c.children()) collect(*k, t, alpha);
    if (s)
        for (const ArtDef& a : s->art)
            if (a.above && c.currentFrame() >= a.firstFrame && c.currentFrame() <= a.lastFrame)
                collectArt(c, a, t, alpha);
}

bool Renderer::scaleMoving(const Clip& c, double scale) {
    // One change (a pot that grows as the ball dips) is a new steady scale; a change frame
    // after frame is an eased scale.
    DrawnScale& d = drawnScale_[&c];
    if (d.frame != frame_) {
        const bool changed = d.frame + 1 == frame_ && d.scale != scale;
        d.moving = changed && d.changed;
        d.changed = changed;
        d.frame = frame_;
        d.scale = scale;
    }
    return d.moving;
}

void Renderer::collectArt(const Clip& c, const ArtDef& a, const Transform& t, double alpha) {
    if (a.boxW <= 0 || a.boxH <= 0) return;
    const Placement p = place(t);
    if (a.boxW * p.sx < 0.25 || a.boxH * p.sy < 0.25) return;
    const int paintFrame = c.symbol()->paint ? c.currentFrame() : 0;
    const double scale = std::max(p.sx, p.sy);
    // Sharp: rasterised at the very scale it is drawn at and copied one to one, unless it is
    // stretched or its scale is on the move.
    bool exact = std::abs(p.sx - p.sy) <= 1e-9 * scale && !scaleMoving(c, scale);
    Cached& e = entry(a, paintFrame, scale, exact);
    ops_.push_back(Op{.kind = Op::Kind::Art,
                      .clip = &c,
                      .art = &a,
                      .entry = &e,
                      .t = t,
                      .alpha = alpha,
                      .exact = exact});
}

void Renderer::drawArt(const Op& op) {
    const Cached& e = *op.entry;
    if (!e.tex) return;
    const ArtDef& a = *op.art;
    const Transform& t = op.t;
    const Placement p = place(t);
    double w = a.boxW * p.sx, h = a.boxH * p.sy;
    // The picture's origin (0,0) sits at -boxX, -boxY inside it (an exact one's at `origin`);
    // it lands on t's origin and the picture turns about it. A mirror flips the picture top to
    // bottom inside the rectangle, which moves the origin to h - y.
    SDL_FPoint centre{static_cast<float>(-a.boxX * p.sx), static_cast<float>(-a.boxY * p.sy)};
    double ox = t.tx, oy = t.ty;
    if (op.exact) {
        w = e.w;
        h = e.h;
        centre = SDL_FPoint{static_cast<float>(e.origin.x), static_cast<float>(e.origin.y)};
        // The origin on a whole pixel, so the copy is one to one.
        ox = std::round(ox);
        oy = std::round(oy);
    }
    if (p.mirrored) centre.y = static_cast<float>(h) - centre.y;
    SDL_FRect dst{static_cast<float>(ox - centre.x), static_cast<float>(oy - centre.y),
                  static_cast<float>(w), static_cast<float>(h)};
    const Uint8 alpha = rgba(0, op.alpha).a;
    if (op.exact && p.degrees == 0 && !p.mirrored) {
        // A one to one copy: only the part that is not fully transparent, which blends to the
        // very same pixels with less work.
        if (e.opaque.w <= 0 || e.opaque.h <= 0) return;
        dst.x += static_cast<float>(e.opaque.x);
        dst.y += static_cast<float>(e.opaque.y);
        dst.w = static_cast<float>(e.opaque.w);
        dst.h = static_cast<float>(e.opaque.h);
        copy(e.tex, &e.opaque, dst, 0, SDL_FPoint{0, 0}, SDL_FLIP_NONE, alpha);
        return;
    }
    copy(e.tex, nullptr, dst, p.degrees, centre, p.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE,
         alpha);
}

void Renderer::copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, double degrees,
                    const SDL_FPoint& centre, SDL_RendererFlip flip, Uint8 alpha) {
    Copy c{tex, src ? *src : SDL_Rect{0, 0, 0, 0}, dst, degrees, centre, flip, alpha};
    if (copyLog_) copyLog_->push_back(c);
    replay(r_, c);
}

void Renderer::replay(SDL_Renderer* r, const Copy& c) {
    SDL_SetTextureAlphaMod(c.tex, c.alpha);
    SDL_RenderCopyExF(r, c.tex, c.src.w > 0 ? &c.src : nullptr, &c.dst, c.degrees, &c.centre,
                      c.flip);
}

void Renderer::drawRect(const Clip& c, const Transform& t, double alpha) {
    const SDL_Color col = rgba(c.rectColor(), alpha);
    if (col.a == 0) return;
    double xs[4], ys[4];
    const double lx[4] = {0, c.rectW(), c.rectW(), 0}, ly[4] = {0, 0, c.rectH(), c.rectH()};
    for (int i = 0; i < 4; ++i) t.apply(lx[i], ly[i], xs[i], ys[i]);
    SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
    if (std::abs(t.b) < 1e-12 && std::abs(t.c) < 1e-12) {
        const double x0 = std::min(xs[0], xs[2]), y0 = std::min(ys[0], ys[2]);
        const SDL_FRect rect{static_cast<float>(x0), static_cast<float>(y0),
                             static_cast<float>(std::abs(xs[2] - xs[0])),
                             static_cast<float>(std::abs(ys[2] - ys[0]))};
        SDL_RenderFillRectF(r_, &rect);
        return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = SDL_Vertex{{static_cast<float>(xs[i]), static_cast<float>(ys[i])}, col, {0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

void Renderer::drawText(const Clip& c, const TextDef& def, const Transform& t, double alpha) {
    const Placement p = place(t);
    const int px = std::clamp(static_cast<int>(std::lround(def.size * p.sy)), 1, 512);
    if (def.size * p.sy < 1) return;
    auto k = std::make_tuple(c.text, px, def.color, def.bold);
    auto it = text_.find(k);
    if (it == text_.end()) {
        Cached cached;
        if (TTF_Font* f = font(px, def.bold)) {
            const SDL_Color col = rgba(def.color, 1);
            SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, c.text.c_str(), col, 0);
            if (surf) {
                cached.tex = SDL_CreateTextureFromSurface(r_, surf);
                ++textures_;
                cached.w = surf->w;
                cached.h = surf->h;
                cached.bytes = static_cast<size_t>(surf->w) * static_cast<size_t>(surf->h) * 4;
                bytes_ += cached.bytes;
                SDL_FreeSurface(surf);
                if (cached.tex) {
                    SDL_SetTextureBlendMode(cached.tex, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(cached.tex, SDL_ScaleModeLinear);
                }
            }
        }
        it = text_.emplace(k, cached).first;
    }
    it->second.lastUsed = frame_;
    if (!it->second.tex) return;
    // Drawn at the rasterised size scaled to the exact one; the line box is centred on the
    // origin vertically, and left, centred or right on it horizontally.
    const double fit = def.size * p.sy / px;
    const double w = it->second.w * fit * (p.sx / std::max(p.sy, 1e-9)), h = it->second.h * fit;
    double ox = -w / 2;
    if (def.align == "left") ox = 0;
    if (def.align == "right") ox = -w;
    SDL_FPoint centre{static_cast<float>(-ox), static_cast<float>(h / 2)};
    const SDL_FRect dst{static_cast<float>(t.tx + ox), static_cast<float>(t.ty - h / 2),
                        static_cast<float>(w), static_cast<float>(h)};
    copy(it->second.tex, nullptr, dst, p.degrees, centre,
         p.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE, rgba(0, alpha).a);
}

void Renderer::trimCaches() {
    if (bytes_ <= budget_) return;
    // The textures drawn longest ago go first, until the rest fit; what this frame drew stays
    // (a frame that needs more than the budget keeps what it needs).
    std::vector<std::pair<uint64_t, decltype(art_)::iterator>> art;
    std::vector<std::pair<uint64_t, decltype(text_)::iterator>> text;
    for (auto it = art_.begin(); it != art_.end(); ++it)
        if (it->second.lastUsed < frame_) art.emplace_back(it->second.lastUsed, it);
    for (auto it = text_.begin(); it != text_.end(); ++it)
        if (it->second.lastUsed < frame_) text.emplace_back(it->second.lastUsed, it);
    auto older = [](const auto& x, const auto& y) { return x.first < y.first; };
    std::sort(art.begin(), art.end(), older);
    std::sort(text.begin(), text.end(), older);
    size_t ia = 0, it = 0;
    while (bytes_ > budget_ && (ia < art.size() || it < text.size())) {
        const bool takeText =
            ia == art.size() || (it < text.size() && text[it].first < art[ia].first);
        Cached& c = takeText ? text[it].second->second : art[ia].second->second;
        bytes_ -= c.bytes;
        SDL_DestroyTexture(c.tex);
        ++textures_;
        if (takeText)
            text_.erase(text[it++].second);
        else
            art_.erase(art[ia++].second);
    }
}

}  // namespace vx::sdl
