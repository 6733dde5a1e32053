#include "platform/sdl/renderer.h"

#include "platform/sdl/blend.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "platform/palette.h"

namespace vx::sdl {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Textures kept: this many screenfuls of the output (4 bytes a pixel), and never less than
// the floor. A level frame draws about one screenful of pictures (three at 540 x 960, where
// the floor holds them); the box's frames of its entry and close come and go.
constexpr size_t kBudgetScreens = 2;
constexpr size_t kBudgetFloor = 8u << 20;
constexpr int kMaxTexture = 8192;
// A playing clip's pictures are all made ahead up to this many screenfuls.
constexpr double kPlayAheadScreens = 6;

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

// Quicksand (Debian's fonts-quicksand): round ends like the art's own hand-drawn digits, so the
// drawn text and the art read as one hand.
std::string Renderer::defaultFontDir() { return "/usr/share/fonts/truetype/quicksand"; }

Renderer::Renderer(SDL_Renderer* r, const Library& library, std::string fontDir)
    : r_(nullptr), library_(library), fontDir_(std::move(fontDir)) {
    if (!TTF_WasInit()) TTF_Init();
    if (r) attach(r);
}

void Renderer::attach(SDL_Renderer* r) {
    r_ = r;
    SDL_RendererInfo info{};
    software_ =
        SDL_GetRendererInfo(r_, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
    turnBuffer_.reset();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    dirty_ = true;  // another output: nothing of the last frame is in it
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
    const size_t n = svg.size(), npos = std::string::npos;
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    // The root tag: the first '<' past the comments and declarations before it.
    size_t open = 0;
    for (;;) {
        open = svg.find('<', open);
        if (open == npos) return svg;
        const char* past = svg.compare(open, 4, "<!--") == 0 ? "-->"
                           : svg.compare(open, 2, "<?") == 0 ? "?>"
                           : svg.compare(open, 2, "<!") == 0 ? ">"
                                                             : nullptr;
        if (!past) break;
        if ((open = svg.find(past, open + 2)) == npos) return svg;
    }
    if (svg.compare(open, 4, "<svg") != 0) return svg;
    // Its attributes, name="value" with any white space around, but for its own width, height
    // and viewBox (the library read the viewBox already).
    std::string tag = "<svg";
    size_t k = open + 4, close = npos;
    for (;;) {
        size_t a = k;
        while (a < n && space(svg[a])) ++a;
        if (a >= n) return svg;
        if (svg[a] == '>' || svg[a] == '/') {
            close = a;
            break;
        }
        const size_t eq = svg.find('=', a);
        size_t q = eq == npos ? n : eq + 1;
        while (q < n && space(svg[q])) ++q;
        if (q >= n || (svg[q] != '"' && svg[q] != '\'')) return svg;
        const size_t end = svg.find(svg[q], q + 1);
        if (end == npos) return svg;
        std::string name = svg.substr(a, eq - a);
        while (!name.empty() && space(name.back())) name.pop_back();
        if (name != "width" && name != "height" && name != "viewBox")
            tag.append(svg, k, end + 1 - k);
        k = end + 1;
    }
    char box[160];
    std::snprintf(box, sizeof box, " viewBox=\"%.9g %.9g %.9g %.9g\"", x, y, w, h);
    tag += box;
    return svg.substr(0, open) + tag + svg.substr(close);
}

const std::string& Renderer::svgText(const std::string& svg) {
    auto it = svgText_.find(svg);
    if (it != svgText_.end()) return it->second;
    // The library read and checked the picture as it loaded; read again here as it did (a
    // plain file, bounded), and drawn as nothing should it be gone.
    std::string text, why;
    readRegularFile((std::filesystem::path(library_.artDir) / svg).string(), Library::kMaxFileBytes,
                    text, why);
    return svgText_.emplace(svg, std::move(text)).first->second;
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
    c.art = &a;
    c.paintFrame = paintFrame;
    c.scale = scale;
    c.exact = exact;
    jobs_.push_back(jobFor(c, a, paintFrame, scale, exact));
    return c;
}

Renderer::Job Renderer::jobFor(Cached& c, const ArtDef& a, int paintFrame, double scale,
                               bool exact) {
    const int step = exact ? static_cast<int>(std::lround(scale * 4096)) : scaleStep(scale);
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
    return job;
}

namespace {

SurfacePtr rasteriseSvg(const std::string& svg, int w, int h) {
    if (svg.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SurfacePtr surf(IMG_LoadSizedSVG_RW(rw, w, h));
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

SDL_Rect Renderer::solidBounds(const SDL_Surface& s, const SDL_Rect& within) {
    if (within.w <= 0 || within.h <= 0) return SDL_Rect{0, 0, 0, 0};
    if (s.format->BytesPerPixel != 4 || s.format->Amask == 0) return within;
    const Uint32 mask = s.format->Amask;
    // Row by row, how many solid pixels stand at and above each pixel; the largest rectangle
    // under that skyline, found with a stack of rising heights.
    std::vector<int> height(static_cast<size_t>(within.w) + 1, 0);
    std::vector<int> stack;
    stack.reserve(height.size());
    int64_t best = 0;
    SDL_Rect out{0, 0, 0, 0};
    for (int y = within.y; y < within.y + within.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s.pixels) +
                                                          static_cast<size_t>(y) * s.pitch);
        for (int i = 0; i < within.w; ++i)
            height[i] = (row[within.x + i] & mask) == mask ? height[i] + 1 : 0;
        stack.clear();
        for (int i = 0; i <= within.w; ++i) {  // height[w] stays 0: it empties the stack
            while (!stack.empty() && height[stack.back()] >= height[i]) {
                const int h = height[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (static_cast<int64_t>(h) * (i - left) > best) {
                    best = static_cast<int64_t>(h) * (i - left);
                    out = SDL_Rect{within.x + left, y - h + 1, i - left, h};
                }
            }
            stack.push_back(i);
        }
    }
    return out;
}

std::vector<SDL_Rect> Renderer::showingBands(const SDL_Surface& s, const SDL_Rect& within) {
    constexpr int kRows = 16, kGap = 32;
    std::vector<SDL_Rect> bands;
    if (s.format->BytesPerPixel != 4 || s.format->Amask == 0 ||
        static_cast<int64_t>(within.w) * within.h < 256 * 256)
        return bands;
    const Uint32 mask = s.format->Amask;
    std::vector<char> shows(static_cast<size_t>(within.w));
    int64_t kept = 0;
    for (int b0 = within.y; b0 < within.y + within.h; b0 += kRows) {
        const int b1 = std::min(within.y + within.h, b0 + kRows);
        std::fill(shows.begin(), shows.end(), 0);
        for (int y = b0; y < b1; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const uint8_t*>(s.pixels) + static_cast<size_t>(y) * s.pitch);
            for (int x = 0; x < within.w; ++x)
                if (row[within.x + x] & mask) shows[static_cast<size_t>(x)] = 1;
        }
        int lo = 0, hi = within.w - 1;
        while (lo <= hi && !shows[static_cast<size_t>(lo)]) ++lo;
        while (hi >= lo && !shows[static_cast<size_t>(hi)]) --hi;
        if (lo > hi) continue;
        // The widest see-through run between them.
        int gap0 = 0, gapW = 0;
        for (int x = lo; x <= hi;) {
            if (shows[static_cast<size_t>(x)]) {
                ++x;
                continue;
            }
            const int from = x;
            while (x <= hi && !shows[static_cast<size_t>(x)]) ++x;
            if (x - from > gapW) gapW = x - from, gap0 = from;
        }
        const int h = b1 - b0;
        if (gapW >= kGap) {
            bands.push_back(SDL_Rect{within.x + lo, b0, gap0 - lo, h});
            bands.push_back(SDL_Rect{within.x + gap0 + gapW, b0, hi + 1 - gap0 - gapW, h});
            kept += static_cast<int64_t>(hi + 1 - lo - gapW) * h;
        } else {
            bands.push_back(SDL_Rect{within.x + lo, b0, hi + 1 - lo, h});
            kept += static_cast<int64_t>(hi + 1 - lo) * h;
        }
    }
    // Worth its extra copies only where it leaves out a good part.
    if (kept * 4 > static_cast<int64_t>(within.w) * within.h * 3) bands.clear();
    return bands;
}

void Renderer::rasterise(std::vector<Job>& jobs, bool keep) {
    // The SVG rasteriser keeps no state between pictures, so pictures are made side by side;
    // the textures are made here, on the renderer's thread, each as soon as its picture is
    // done, so only a few rasterised pictures are held at once beside the cache.
    // Pictures made ready for a first frame are looked for among the ones kept, and kept.
    const PictureCache* cache = keep ? cache_ : nullptr;
    auto work = [cache](Job& j) {
        PictureCache::Picture kept;
        if (cache && cache->find(j.svg, j.w, j.h, kept)) {
            j.surface = std::move(kept.surface);
            j.opaque = kept.opaque;
            j.solid = kept.solid;
            j.bands = std::move(kept.bands);
            return;
        }
        j.surface = rasteriseSvg(j.svg, j.w, j.h);
        if (!j.surface) return;
        j.opaque = opaqueBounds(*j.surface);
        j.solid = solidBounds(*j.surface, j.opaque);
        j.bands = showingBands(*j.surface, j.opaque);
        if (cache) cache->keep(j.svg, *j.surface, j.opaque, j.solid, j.bands);
    };
    if (!keep && r_)
        for (Job& j : jobs) j.texture = textureAhead(j.w, j.h);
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
    c.tex.reset(makeTexture(j.surface.get(), std::move(j.texture)));
    ++textures_;
    c.id = ++lastId_;
    c.w = j.surface->w;
    c.h = j.surface->h;
    c.opaque = j.opaque;
    c.solid = j.solid;
    c.bands = std::move(j.bands);
    j.surface.reset();
    if (c.tex) {
        SDL_SetTextureBlendMode(c.tex.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(c.tex.get(), SDL_ScaleModeLinear);
        c.bytes = static_cast<size_t>(c.w) * static_cast<size_t>(c.h) * 4;
        bytes_ += c.bytes;
    }
}

SDL_Texture* Renderer::artTexture(const ArtDef& a, int paintFrame, double scale, bool exact,
                                  SDL_Point* origin) {
    Cached& c = entry(a, paintFrame, scale, exact);
    makePrepared();
    if (!c.made) rasterise(jobs_);
    if (origin) *origin = c.origin;
    return c.tex.get();
}

TTF_Font* Renderer::font(int px, bool bold) {
    auto k = std::make_pair(px, bold);
    auto it = fonts_.find(k);
    if (it != fonts_.end()) return it->second.get();
    const std::string path = fontDir_ + (bold ? "/Quicksand-Bold.ttf" : "/Quicksand-Medium.ttf");
    FontPtr& f = fonts_[k];
    f.reset(TTF_OpenFont(path.c_str(), px));
    return f.get();
}

namespace {

bool meets(const SDL_Rect& a, const SDL_Rect& b) {
    return a.w > 0 && b.w > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

int64_t area(const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; }

// The whole pixels from x0 to x1 and y0 to y1 grown by `pad`, cut to the output (w 0 when
// nothing of it is left).
SDL_Rect pixelBox(double x0, double y0, double x1, double y1, int pad, const SDL_Rect& output) {
    if (!(x0 <= x1 && y0 <= y1)) return SDL_Rect{0, 0, 0, 0};  // NaN too
    const double lim = 1 << 24;
    const int l = static_cast<int>(std::clamp(std::floor(x0), -lim, lim)) - pad;
    const int t = static_cast<int>(std::clamp(std::floor(y0), -lim, lim)) - pad;
    const int r = static_cast<int>(std::clamp(std::ceil(x1), -lim, lim)) + pad;
    const int b = static_cast<int>(std::clamp(std::ceil(y1), -lim, lim)) + pad;
    const int cl = std::max(l, output.x), ct = std::max(t, output.y);
    const int cr = std::min(r, output.x + output.w), cb = std::min(b, output.y + output.h);
    if (cl >= cr || ct >= cb) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{cl, ct, cr - cl, cb - ct};
}

uint64_t pack(float a, float b) {
    uint32_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return (uint64_t{y} << 32) | x;
}

uint64_t pack(int a, int b) {
    return (uint64_t{static_cast<uint32_t>(b)} << 32) | static_cast<uint32_t>(a);
}

}  // namespace

void Renderer::collectStage(Stage& stage, double scale, double offsetX, double offsetY) {
    Transform origin;
    origin.a = origin.d = scale;
    origin.tx = offsetX;
    origin.ty = offsetY;
    ops_.clear();
    collect(stage.root(), origin, 1.0);
}

void Renderer::makePrepared() {
    for (Job& j : prepared_) make(j);
    prepared_.clear();
}

bool Renderer::draw(Stage& stage, double scale, double offsetX, double offsetY) {
    ++frame_;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(r_, &outW, &outH);
    if (budget_ == 0)
        budget_ =
            std::max(kBudgetFloor, kBudgetScreens * 4 * static_cast<size_t>(std::max(outW, 1)) *
                                       static_cast<size_t>(std::max(outH, 1)));
    output_ = SDL_Rect{0, 0, outW, outH};
    // A window's software renderer draws into the window's surface.
    out_ = outSurface_;
    if (SDL_Window* w = software_ && !out_ ? SDL_RenderGetWindow(r_) : nullptr)
        out_ = SDL_GetWindowSurface(w);
    if (out_ && (out_->w != outW || out_->h != outH || SDL_MUSTLOCK(out_) ||
                 out_->format->BytesPerPixel != 4))
        out_ = nullptr;
    clip_ = SDL_Rect{0, 0, 0, 0};
    collectStage(stage, scale, offsetX, offsetY);
    // The buffer pictures are turned in goes with the first frame that turns none, before
    // that frame's new pictures come.
    if (turnBuffer_ && std::none_of(ops_.begin(), ops_.end(), [](const Op& op) {
            return op.kind == Op::Kind::Art && std::abs(op.t.b) > 1e-12;
        })) {
        turnBuffer_.reset();
        turnW_ = turnH_ = 0;
    }
    makePrepared();
    if (!jobs_.empty()) {
        // Room first for the pictures this frame makes, so the ones they replace (a veil's
        // frames, a screen gone) are gone before they come.
        size_t incoming = 0;
        for (const Job& j : jobs_)
            incoming += static_cast<size_t>(j.w) * static_cast<size_t>(j.h) * 4;
        trimCaches(budget_ > incoming ? budget_ - incoming : 0, frame_);
        rasterise(jobs_);
    }
    for (Op& op : ops_) locate(op, output_);
    const uint32_t bg = stage.background;
    if (software_ && leaveOut_ && out_) layOnBackground(bg);
    signFrame(bg, scale, offsetX, offsetY);
    // Clips not drawn this frame have no scale to follow any more.
    auto forgetScales = [&] {
        for (auto it = drawnScale_.begin(); it != drawnScale_.end();)
            it = it->second.frame + 1 < frame_ ? drawnScale_.erase(it) : std::next(it);
    };
    bool whole = true;
    if ((skipUnchanged_ || regions_) && !dirty_ && sign_ == lastSign_) {
        changedRegions();
        if (damage_.empty()) {
            drawn_.clear();
            std::swap(ops_, lastOps_);
            forgetScales();
            return false;
        }
        int64_t changed = 0;
        for (const SDL_Rect& d : damage_) changed += area(d);
        // Most of the output: one clear and whole copies cost less than many clipped ones.
        whole = !regions_ || changed * 10 > area(output_) * 6;
    }
    const SDL_Color bgc = rgba(bg, 1);
    covers_.clear();
    for (size_t i = 0; i < ops_.size(); ++i)
        if (leaveOut_ && ops_[i].drawn && ops_[i].cover.w > 0)
            covers_.push_back(static_cast<uint32_t>(i));
    if (whole) {
        drawArea(output_, true, bgc);
        drawn_.clear();
    } else {
        // Each region cleared and drawn again on its own; they do not overlap, so every pixel
        // is drawn once.
        for (const SDL_Rect& d : damage_) drawArea(d, false, bgc);
        SDL_RenderSetClipRect(r_, nullptr);
        clip_ = SDL_Rect{0, 0, 0, 0};
        drawn_ = damage_;
    }
    std::swap(ops_, lastOps_);
    std::swap(sign_, lastSign_);
    dirty_ = false;
    forgetScales();
    trimCaches(budget_, frame_);
    if (turnBuffer_ && turnUsed_ != frame_) {
        turnBuffer_.reset();
        turnW_ = turnH_ = 0;
    }
    return true;
}

namespace {

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x0 >= x1 || y0 >= y1) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

SDL_FRect floatRect(const SDL_Rect& r) {
    return SDL_FRect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                     static_cast<float>(r.h)};
}

}  // namespace

void Renderer::drawArea(const SDL_Rect& where, bool whole, const SDL_Color& background) {
    // The clear is left out where an op covers: the one that covers most of it (a
    // background picture under everything), when that is all of it or a large part (the
    // strips left to clear cost calls, worth more than a small part cleared). It is kept
    // whole while the output may hold pixels that are not wholly opaque (a new output), since
    // a copy may keep what alpha it finds.
    SDL_Rect skip{0, 0, 0, 0};
    if (!dirty_)
        for (uint32_t i : covers_) {
            const SDL_Rect c = intersect(ops_[i].cover, where);
            if (area(c) > area(skip)) skip = c;
        }
    if (!holds(skip, where) && (area(skip) * 4 < area(where) || area(skip) < 512 * 512))
        skip = SDL_Rect{0, 0, 0, 0};
    const SDL_Rect r = whole ? SDL_Rect{0, 0, 0, 0} : where;
    const Copy region{.kind = Copy::Kind::Region,
                      .dst = floatRect(r),
                      .colour = SDL_Color{background.r, background.g, background.b,
                                          static_cast<Uint8>(skip.w > 0 ? 0 : 255)}};
    copy(region);
    if (skip.w > 0) {
        // What is left of it around the covered part: above, below, left and right.
        const int ax1 = where.x + where.w, ay1 = where.y + where.h;
        const int sx1 = skip.x + skip.w, sy1 = skip.y + skip.h;
        const SDL_Rect strips[4] = {{where.x, where.y, where.w, skip.y - where.y},
                                    {where.x, sy1, where.w, ay1 - sy1},
                                    {where.x, skip.y, skip.x - where.x, skip.h},
                                    {sx1, skip.y, ax1 - sx1, skip.h}};
        for (const SDL_Rect& st : strips)
            if (st.w > 0 && st.h > 0)
                copy(Copy{.kind = Copy::Kind::Clear, .dst = floatRect(st), .colour = background});
    }
    // An op is left out when a later one covers all it would draw here.
    size_t next = 0;  // the first of covers_ after the op
    for (size_t i = 0; i < ops_.size(); ++i) {
        const Op& op = ops_[i];
        while (next < covers_.size() && covers_[next] <= i) ++next;
        if (!op.drawn || !(whole || meets(op.box, where))) continue;
        const SDL_Rect mine = whole ? op.box : intersect(op.box, where);
        bool hidden = false;
        for (size_t k = next; k < covers_.size() && !hidden; ++k)
            hidden = holds(ops_[covers_[k]].cover, mine);
        if (!hidden) drawOp(op);
    }
}

void Renderer::prepare(Stage& stage, double scale, double offsetX, double offsetY) {
    // No frame is counted (frame_ stays), so the scales seen here are not taken for a frame's.
    collectStage(stage, scale, offsetX, offsetY);
    ops_.clear();
    if (!jobs_.empty()) rasterise(jobs_, /*keep=*/true);
}

bool Renderer::Op::sameAs(const Op& o) const {
    return std::equal(std::begin(key), std::end(key), std::begin(o.key));
}

void Renderer::signFrame(uint32_t background, double scale, double offsetX, double offsetY) {
    sign_.clear();
    auto num = [&](double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        sign_.push_back(b);
    };
    sign_.push_back(background);
    num(scale);
    num(offsetX);
    num(offsetY);
    sign_.push_back(pack(output_.w, output_.h));
    for (Op& op : ops_) {
        if (!op.drawn) continue;
        std::fill(std::begin(op.key), std::end(op.key), 0);
        const Copy& c = op.copy;
        if (op.kind == Op::Kind::Rect) {
            op.key[0] = 2 | (uint64_t{c.colour.r} << 8) | (uint64_t{c.colour.g} << 16) |
                        (uint64_t{c.colour.b} << 24) | (uint64_t{c.colour.a} << 32) |
                        (c.kind == Copy::Kind::Fill ? uint64_t{1} << 40 : 0);
            if (c.kind == Copy::Kind::Fill) {
                op.key[1] = pack(c.dst.x, c.dst.y);
                op.key[2] = pack(c.dst.w, c.dst.h);
            } else {
                for (int i = 0; i < 4; ++i)
                    op.key[1 + i] = pack(op.corners[i].position.x, op.corners[i].position.y);
            }
        } else {
            op.key[0] =
                1 | (uint64_t{c.alpha} << 8) | (uint64_t{static_cast<uint32_t>(c.flip)} << 16);
            op.key[1] = op.texId;
            op.key[2] = pack(c.src.x, c.src.y);
            op.key[3] = pack(c.src.w, c.src.h);
            op.key[4] = pack(c.dst.x, c.dst.y);
            op.key[5] = pack(c.dst.w, c.dst.h);
            std::memcpy(&op.key[6], &c.degrees, sizeof c.degrees);
            op.key[7] = pack(c.centre.x, c.centre.y);
        }
        uint64_t h = 0x9E3779B97F4A7C15ull;
        for (uint64_t k : op.key) {
            h ^= k + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h *= 0xBF58476D1CE4E5B9ull;
        }
        op.hash = h;
    }
}

void Renderer::changedRegions() {
    damage_.clear();
    // Each op of this frame is matched with an equal one of the last frame, in the same order
    // (an op drawn in a new place among the others changes the pixels where they overlap);
    // what is left over came, went or changed. Most ops stay as they were: those at the front
    // and at the back are matched in step, and only what lies between is looked up.
    fresh_.clear();
    old_.clear();
    for (size_t i = 0; i < ops_.size(); ++i)
        if (ops_[i].drawn) fresh_.push_back(static_cast<uint32_t>(i));
    for (size_t i = 0; i < lastOps_.size(); ++i)
        if (lastOps_[i].drawn) old_.push_back(static_cast<uint32_t>(i));
    const size_t n = fresh_.size(), m = old_.size();
    size_t front = 0, back = 0;
    while (front < n && front < m && ops_[fresh_[front]].sameAs(lastOps_[old_[front]])) ++front;
    while (back < n - front && back < m - front &&
           ops_[fresh_[n - 1 - back]].sameAs(lastOps_[old_[m - 1 - back]]))
        ++back;
    lastByHash_.clear();
    for (size_t k = front; k < m - back; ++k)
        lastByHash_.emplace_back(lastOps_[old_[k]].hash, old_[k]);
    std::sort(lastByHash_.begin(), lastByHash_.end());
    lastMatched_.assign(lastOps_.size(), 0);
    int64_t last = -1;
    for (size_t k = front; k < n - back; ++k) {
        const Op& op = ops_[fresh_[k]];
        auto it = std::lower_bound(lastByHash_.begin(), lastByHash_.end(),
                                   std::make_pair(op.hash, static_cast<uint32_t>(last + 1)));
        int64_t match = -1;
        for (; it != lastByHash_.end() && it->first == op.hash; ++it)
            if (!lastMatched_[it->second] && op.sameAs(lastOps_[it->second])) {
                match = it->second;
                break;
            }
        if (match < 0) {
            addRegion(op.box);
            continue;
        }
        lastMatched_[static_cast<size_t>(match)] = 1;
        last = match;
    }
    for (size_t k = front; k < m - back; ++k)
        if (!lastMatched_[old_[k]]) addRegion(lastOps_[old_[k]].box);
    // A scaled copy is drawn whole or not at all: a region that cuts one grows over it.
    for (bool grown = !damage_.empty(); grown;) {
        grown = false;
        for (const Op& op : ops_) {
            if (!op.drawn || op.clipSafe) continue;
            for (const SDL_Rect& d : damage_)
                if (meets(op.box, d) && !holds(d, op.box)) {
                    addRegion(op.box);
                    grown = true;
                    break;
                }
        }
    }
}

void Renderer::addRegion(SDL_Rect r) {
    if (r.w <= 0 || r.h <= 0) return;
    // Regions that overlap, touch or nearly fill their union become one, so the regions never
    // overlap and a few large ones stand for many small changes.
    for (size_t i = 0; i < damage_.size();) {
        const SDL_Rect& d = damage_[i];
        const SDL_Rect u = unite(r, d);
        const bool touch =
            r.x <= d.x + d.w && d.x <= r.x + r.w && r.y <= d.y + d.h && d.y <= r.y + r.h;
        if (touch || area(u) <= (area(r) + area(d)) * 5 / 4 + 64 * 64) {
            r = u;
            damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
            continue;
        }
        ++i;
    }
    damage_.push_back(r);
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
    if (s && s->art.size() > 1 && !s->paint) playAhead(c, *s, t);
}

void Renderer::playAhead(const Clip& c, const Symbol& s, const Transform& t) {
    // An animation that comes with its screen (playing from the first frame it is drawn on)
    // shows the pictures of its frames one after another: all of them are made with its first
    // frame (on the workers, side by side), at the scale it is drawn at, and kept while it
    // plays, so none is rasterised while the screen moves on (the interlude's burst over its
    // falling balls). Not one whose frames would take more than a few screenfuls.
    const Placement p = place(t);
    const double scale = std::max(p.sx, p.sy);
    const bool exact = std::abs(p.sx - p.sy) <= 1e-9 * scale && !scaleMoving(c, scale);
    DrawnScale& d = drawnScale_[&c];
    if (!c.playing()) {
        d.ahead = false;
        return;
    }
    if (d.since == frame_) {
        double bytes = 0;
        for (const ArtDef& a : s.art) bytes += (a.boxW * scale + 2) * (a.boxH * scale + 2) * 4;
        d.ahead = bytes <= kPlayAheadScreens * 4.0 * output_.w * output_.h;
    }
    if (!d.ahead) return;
    for (const ArtDef& a : s.art) {
        if (a.boxW <= 0 || a.boxH <= 0 || a.boxW * p.sx < 0.25 || a.boxH * p.sy < 0.25) continue;
        bool e = exact;
        entry(a, 0, scale, e);
    }
}

bool Renderer::scaleMoving(const Clip& c, double scale) {
    // One change (a pot that grows as the ball dips) is a new steady scale; a change frame
    // after frame is an eased scale. A clip that turns keeps its scale: what its turn
    // leaves in the last bits of it is no change.
    DrawnScale& d = drawnScale_[&c];
    if (d.frame != frame_) {
        if (d.frame == 0 || d.frame + 1 != frame_) d.since = frame_;
        const bool changed = d.frame + 1 == frame_ && std::abs(d.scale - scale) > 1e-9 * scale;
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

void Renderer::locate(Op& op, const SDL_Rect& output) {
    op.drawn = false;
    op.clipSafe = true;
    op.flat = false;
    op.cover = SDL_Rect{0, 0, 0, 0};
    switch (op.kind) {
        case Op::Kind::Art: placeArt(op); break;
        case Op::Kind::Rect: placeRect(op); break;
        case Op::Kind::Text: placeText(op); break;
    }
    if (!op.drawn) return;
    const Copy& c = op.copy;
    if (op.kind == Op::Kind::Rect && c.kind != Copy::Kind::Fill) {
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const SDL_Vertex& v : op.corners) {
            x0 = std::min<double>(x0, v.position.x);
            x1 = std::max<double>(x1, v.position.x);
            y0 = std::min<double>(y0, v.position.y);
            y1 = std::max<double>(y1, v.position.y);
        }
        op.box = pixelBox(x0, y0, x1, y1, 2, output);
    } else if (c.degrees == 0 && c.flip == SDL_FLIP_NONE) {
        // SDL copies to the whole pixels it truncates the rectangle to. A copy that is not one
        // to one samples its picture by where its clipped part starts: it must not be clipped.
        op.box = pixelBox(c.dst.x, c.dst.y, c.dst.x + c.dst.w, c.dst.y + c.dst.h, 1, output);
        if (op.kind != Op::Kind::Rect) {
            int tw = c.src.w, th = c.src.h;
            if (tw <= 0) SDL_QueryTexture(c.tex, nullptr, nullptr, &tw, &th);
            op.clipSafe = static_cast<int>(c.dst.w) == tw && static_cast<int>(c.dst.h) == th;
        }
        if (op.kind == Op::Kind::Art && c.alpha == 255) cover(op, output);
    } else {
        // Turned or mirrored: SDL makes the turned picture whole, then copies it one to one
        // about the centre; the box of the turned rectangle holds it.
        const double rad = c.degrees * kPi / 180, cs = std::cos(rad), sn = std::sin(rad);
        const double px = c.dst.x + c.centre.x, py = c.dst.y + c.centre.y;
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (auto [dx, dy] :
             {std::pair<double, double>{0, 0}, {c.dst.w, 0}, {0, c.dst.h}, {c.dst.w, c.dst.h}}) {
            const double ux = dx - c.centre.x, uy = dy - c.centre.y;
            const double x = px + ux * cs - uy * sn, y = py + ux * sn + uy * cs;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
        op.box = pixelBox(x0, y0, x1, y1, 3, output);
        // Turned here, it draws only within its ring about the centre.
        if (const std::optional<Turn> turn = turnHere(op)) {
            const Ring& ring = op.entry->ring;
            const double r = ring.empty() ? 0 : ring.outer + 2;
            const double ox = static_cast<int>(c.dst.x) + c.centre.x - 0.5;
            const double oy = static_cast<int>(c.dst.y) + c.centre.y - 0.5;
            op.box = intersect(op.box, pixelBox(ox - r, oy - r, ox + r, oy + r, 1, output));
        }
    }
}

void Renderer::cover(Op& op, const SDL_Rect& output) {
    const Copy& c = op.copy;
    const Cached& e = *op.entry;
    const SDL_Rect& solid = e.solid;
    if (solid.w <= 0) return;
    if (op.exact) {
        // One to one on whole pixels: the wholly opaque pixels land where they are.
        const SDL_Rect src = c.src.w > 0 ? c.src : SDL_Rect{0, 0, e.w, e.h};
        op.cover =
            intersect(SDL_Rect{static_cast<int>(c.dst.x) + solid.x - src.x,
                               static_cast<int>(c.dst.y) + solid.y - src.y, solid.w, solid.h},
                      output);
        return;
    }
    // Scaled: only a wholly opaque picture, whose every sample is wholly opaque, and only the
    // pixels well inside the rectangle, however SDL rounds its edges and blends its outer row.
    if (c.src.w > 0 || solid.x != 0 || solid.y != 0 || solid.w != e.w || solid.h != e.h) return;
    const double lim = 1 << 24;
    auto in = [&](double v) { return static_cast<int>(std::clamp(v, -lim, lim)); };
    const int x0 = in(std::ceil(c.dst.x)) + 1, y0 = in(std::ceil(c.dst.y)) + 1;
    const int x1 = in(std::floor(c.dst.x + c.dst.w)) - 1;
    const int y1 = in(std::floor(c.dst.y + c.dst.h)) - 1;
    if (x0 < x1 && y0 < y1) op.cover = intersect(SDL_Rect{x0, y0, x1 - x0, y1 - y0}, output);
}

void Renderer::placeArt(Op& op) {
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
        op.copy = Copy{.tex = e.tex.get(), .src = e.opaque, .dst = dst, .alpha = alpha};
    } else {
        op.copy = Copy{.tex = e.tex.get(),
                       .dst = dst,
                       .degrees = p.degrees,
                       .centre = centre,
                       .flip = p.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE,
                       .alpha = alpha};
    }
    op.texId = e.id;
    op.drawn = true;
}

namespace {

// The part `p` (in the picture's pixels) of a one to one copy.
Renderer::Copy partOf(const Renderer::Copy& c, const SDL_Rect& p) {
    Renderer::Copy part = c;
    part.src = p;
    part.dst = SDL_FRect{c.dst.x + static_cast<float>(p.x - c.src.x),
                         c.dst.y + static_cast<float>(p.y - c.src.y), static_cast<float>(p.w),
                         static_cast<float>(p.h)};
    return part;
}

}  // namespace

void Renderer::drawOp(const Op& op) {
    if (op.kind == Op::Kind::Rect && op.copy.kind != Copy::Kind::Fill) {
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r_, nullptr, op.corners, 4, idx, 6);
        return;
    }
    if (op.flat) {
        copy(op.copy);
        return;
    }
    if (op.kind == Op::Kind::Art && op.copy.degrees != 0 && drawTurned(op)) return;
    if (software_ && op.kind == Op::Kind::Art && op.exact && op.copy.degrees == 0 &&
        op.copy.flip == SDL_FLIP_NONE && op.copy.alpha == 255 && op.copy.src.w > 0) {
        // One to one at full alpha with the software renderer: its wholly opaque part (when
        // large) copied as it is, the rest about it blended.
        const Copy& c = op.copy;
        const SDL_Rect solid = intersect(op.entry->solid, c.src);
        if (solid.w >= 128 && solid.h >= 128) {
            const int x1 = c.src.x + c.src.w, y1 = c.src.y + c.src.h;
            const int sx1 = solid.x + solid.w, sy1 = solid.y + solid.h;
            const SDL_Rect parts[5] = {solid,
                                       {c.src.x, c.src.y, c.src.w, solid.y - c.src.y},
                                       {c.src.x, sy1, c.src.w, y1 - sy1},
                                       {c.src.x, solid.y, solid.x - c.src.x, solid.h},
                                       {sx1, solid.y, x1 - sx1, solid.h}};
            for (int k = 0; k < 5; ++k) {
                const SDL_Rect& p = parts[k];
                if (p.w <= 0 || p.h <= 0) continue;
                Copy part = partOf(c, p);
                part.blend = k == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
                copy(part);
            }
            return;
        }
    }
    if (software_ && op.kind == Op::Kind::Art && op.exact && op.copy.degrees == 0 &&
        op.copy.flip == SDL_FLIP_NONE && op.copy.src.w > 0 && !op.entry->bands.empty()) {
        // Mostly see-through: only where it shows (what it leaves out a blend leaves as it
        // finds it).
        const Copy& c = op.copy;
        for (const SDL_Rect& band : op.entry->bands) {
            const SDL_Rect p = intersect(band, c.src);
            if (p.w > 0) copy(partOf(c, p));
        }
        return;
    }
    copy(op.copy);
}

namespace {

#if defined(__linux__)
// Gives the memory of the whole pages from `from` to `to` back to the system; they read as
// zero after. Only whole pages inside: never the allocator's words about them.
uintptr_t givePages(uintptr_t from, uintptr_t to) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    if (page == 0) return from;
    const uintptr_t a = (from + page - 1) / page * page, b = to / page * page;
    if (b > a) madvise(reinterpret_cast<void*>(a), b - a, MADV_DONTNEED);
    return std::max(a, b);
}
#endif

// Copies the rows of a 32-bit surface into `to` (`pitch` bytes a row), giving the memory of
// the rows copied back to the system as it goes: into a texture made ahead of its picture,
// whose pages come back only as rows are copied into them, a picture the size of the screen
// is never held twice. The surface is freed next; what is left of its rows reads as zero.
void moveRows(SDL_Surface& s, uint8_t* to, int pitch) {
    const size_t rowBytes = static_cast<size_t>(s.w) * 4;
    auto* from = static_cast<uint8_t*>(s.pixels);
#if defined(__linux__)
    const bool giveBack = static_cast<size_t>(s.pitch) * s.h >= (size_t{1} << 20);
    uintptr_t given = reinterpret_cast<uintptr_t>(from);
#endif
    for (int y = 0; y < s.h; ++y) {
        std::memcpy(to + static_cast<size_t>(y) * pitch, from + static_cast<size_t>(y) * s.pitch,
                    rowBytes);
#if defined(__linux__)
        if (giveBack && ((y & 63) == 63 || y + 1 == s.h))
            given = givePages(
                given, reinterpret_cast<uintptr_t>(from + static_cast<size_t>(y + 1) * s.pitch));
#endif
    }
}

}  // namespace

TexturePtr Renderer::textureAhead(int w, int h) {
    if (!software_ || static_cast<size_t>(w) * static_cast<size_t>(h) * 4 < (size_t{1} << 20))
        return nullptr;
    // The pictures come as SDL_image makes them: 32-bit RGBA.
    TexturePtr t(SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h));
    void* pixels = nullptr;
    int pitch = 0;
    if (!t || SDL_LockTexture(t.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
#if defined(__linux__)
    const auto from = reinterpret_cast<uintptr_t>(pixels);
    givePages(from, from + static_cast<size_t>(pitch) * static_cast<size_t>(h));
#endif
    SDL_UnlockTexture(t.get());
    return t;
}

SDL_Texture* Renderer::makeTexture(SDL_Surface* surface, TexturePtr ahead) {
    if (software_ && !SDL_MUSTLOCK(surface) && surface->format->BytesPerPixel == 4) {
        // The very texture SDL would make of it (the surface's own format, its pixels as they
        // are), but streaming: the software renderer lets its pixels be read, and written
        // straight from the picture.
        const Uint32 format = surface->format->format;
        Uint32 aheadFormat = 0;
        int aw = 0, ah = 0;
        if (ahead && (SDL_QueryTexture(ahead.get(), &aheadFormat, nullptr, &aw, &ah) != 0 ||
                      aheadFormat != format || aw != surface->w || ah != surface->h))
            ahead.reset();
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r_, &info);
        for (Uint32 k = 0; k < info.num_texture_formats && !ahead; ++k) {
            if (info.texture_formats[k] != format) continue;
            ahead.reset(
                SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h));
            if (!ahead) break;
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (ahead && SDL_LockTexture(ahead.get(), nullptr, &pixels, &pitch) == 0) {
            moveRows(*surface, static_cast<uint8_t*>(pixels), pitch);
            SDL_UnlockTexture(ahead.get());
            return ahead.release();
        }
    }
    return SDL_CreateTextureFromSurface(r_, surface);
}

namespace {

// The byte of a 32-bit pixel that holds its alpha.
int alphaByte(Uint32 format) {
    int bpp = 0;
    Uint32 rm = 0, gm = 0, bm = 0, am = 0;
    SDL_PixelFormatEnumToMasks(format, &bpp, &rm, &gm, &bm, &am);
    int shift = 0;
    while (shift < 32 && ((am >> shift) & 1) == 0) ++shift;
    const int byte = shift / 8;
    return SDL_BYTEORDER == SDL_LIL_ENDIAN ? byte : 3 - byte;
}

}  // namespace

std::optional<Turn> Renderer::turnHere(const Op& op) {
    if (!software_ || !turnsHere_ || op.kind != Op::Kind::Art || !op.entry) return std::nullopt;
    const Copy& c = op.copy;
    if (c.flip != SDL_FLIP_NONE || c.src.w > 0 || c.kind != Copy::Kind::Texture || c.degrees == 0)
        return std::nullopt;
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (SDL_QueryTexture(c.tex, &format, &access, &w, &h) != 0) return std::nullopt;
    if (access != SDL_TEXTUREACCESS_STREAMING || SDL_BYTESPERPIXEL(format) != 4 ||
        !SDL_ISPIXELFORMAT_ALPHA(format))
        return std::nullopt;
    // SDL turns the rectangle it truncates the copy's to; one to one only, as exact pictures
    // are drawn (a scaled one SDL scales first).
    if (static_cast<int>(c.dst.w) != w || static_cast<int>(c.dst.h) != h) return std::nullopt;
    std::optional<Turn> turn = Turn::of(w, h, c.degrees, c.centre);
    if (!turn) return std::nullopt;
    Cached& e = *op.entry;
    if (!e.ringKnown || e.ringCentre.x != c.centre.x || e.ringCentre.y != c.centre.y) {
        void* locked = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(c.tex, nullptr, &locked, &pitch) != 0) return std::nullopt;
        e.ring = ringAbout(static_cast<const uint8_t*>(locked), pitch, w, h, alphaByte(format),
                           c.centre);
        SDL_UnlockTexture(c.tex);
        e.ringCentre = c.centre;
        e.ringKnown = true;
    }
    return turn;
}

bool Renderer::drawTurned(const Op& op) {
    const std::optional<Turn> turn = turnHere(op);
    if (!turn) return false;
    const Copy& c = op.copy;
    const Cached& e = *op.entry;
    if (e.ring.empty()) return true;  // nothing of it shows
    Uint32 format = 0;
    SDL_QueryTexture(c.tex, &format, nullptr, nullptr, nullptr);
    const SDL_Rect at{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y),
                      static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(c.tex, nullptr, &locked, &pitch) != 0) return false;
    const auto* pixels = static_cast<const uint8_t*>(locked);
    // The box's pixels that sample a pixel that shows lie within two pixels of the ring
    // (a sample takes the four pixels about it, and the steps are rounded to 1/65536).
    const SDL_Rect& box = turn->box;
    const double outer = e.ring.outer + 2, inner = e.ring.inner - 2;
    const double kx = box.x + 0.5 - c.centre.x, ky = box.y + 0.5 - c.centre.y;
    const int j0 = std::max(0, static_cast<int>(std::floor(-outer - ky)));
    const int j1 = std::min(box.h - 1, static_cast<int>(std::ceil(outer - ky)));
    if (j0 > j1) {
        SDL_UnlockTexture(c.tex);
        return true;
    }
    // Each row's span, and the hole in it where nothing shows (h0 > h1: none).
    std::vector<TurnRow>& rows = turnRows_;
    rows.resize(static_cast<size_t>(j1 - j0 + 1));
    int iMin = box.w, iMax = -1;
    for (int j = j0; j <= j1; ++j) {
        const double y = j + ky;
        const double wo = std::sqrt(std::max(0.0, outer * outer - y * y));
        TurnRow& r = rows[static_cast<size_t>(j - j0)];
        r.lo = std::max(0, static_cast<int>(std::floor(-wo - kx)));
        r.hi = std::min(box.w - 1, static_cast<int>(std::ceil(wo - kx)));
        r.h0 = 1;
        r.h1 = 0;
        if (inner > 0 && std::abs(y) < inner) {
            const double wi = std::sqrt(inner * inner - y * y);
            r.h0 = static_cast<int>(std::floor(-wi - kx)) + 1;
            r.h1 = static_cast<int>(std::ceil(wi - kx)) - 1;
        }
        if (r.lo <= r.hi) {
            iMin = std::min(iMin, r.lo);
            iMax = std::max(iMax, r.hi);
        }
    }
    if (iMin > iMax) {
        SDL_UnlockTexture(c.tex);
        return true;
    }
    // Into a surface drawn into here: each row's spans sampled and blended straight in.
    const Blend kind = software_ && leaveOut_ && out_ && c.alpha == 255
                           ? blendOf(format, out_->format->format)
                           : Blend::None;
    if (kind != Blend::None) {
        SDL_Rect bounds = output_;
        if (clip_.w > 0) bounds = intersect(bounds, clip_);
        const int ox = at.x + box.x, oy = at.y + box.y;  // the output pixel of the box's (0, 0)
        turnRow_.resize(static_cast<size_t>(box.w));
        SDL_RenderFlush(r_);  // what SDL has yet to draw goes first
        for (int j = std::max(j0, bounds.y - oy); j <= std::min(j1, bounds.y + bounds.h - 1 - oy);
             ++j) {
            const TurnRow& r = rows[static_cast<size_t>(j - j0)];
            auto* into = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out_->pixels) +
                                                     static_cast<size_t>(oy + j) * out_->pitch);
            auto span = [&](int from, int to) {  // box columns [from, to)
                from = std::max(from, bounds.x - ox);
                to = std::min(to, bounds.x + bounds.w - ox);
                if (from >= to) return;
                turn->sampleRow(pixels, pitch, j, from, to, turnRow_.data());
                blendRow(kind, turnRow_.data(), into + ox + from, to - from);
            };
            if (r.lo > r.hi) continue;
            if (r.h0 <= r.h1) {
                span(r.lo, std::min(r.h0, r.hi + 1));
                span(std::max(r.h1 + 1, r.lo), r.hi + 1);
            } else {
                span(r.lo, r.hi + 1);
            }
        }
        SDL_UnlockTexture(c.tex);
        return true;
    }
    // Bands of rows copied as one rectangle each, or two about the hole where it is wide.
    constexpr int kBand = 16, kHoleWorthIt = 32;
    turnRects_.clear();
    for (int b0 = j0; b0 <= j1; b0 += kBand) {
        const int b1 = std::min(j1, b0 + kBand - 1);
        int lo = box.w, hi = -1, h0 = -1 << 30, h1 = 1 << 30;
        for (int j = b0; j <= b1; ++j) {
            const TurnRow& r = rows[static_cast<size_t>(j - j0)];
            if (r.lo > r.hi) continue;
            lo = std::min(lo, r.lo);
            hi = std::max(hi, r.hi);
            h0 = std::max(h0, r.h0);
            h1 = std::min(h1, r.h1);
        }
        if (lo > hi) continue;
        if (h1 - h0 + 1 >= kHoleWorthIt && h0 > lo && h1 < hi) {
            turnRects_.push_back(SDL_Rect{lo, b0, h0 - lo, b1 - b0 + 1});
            turnRects_.push_back(SDL_Rect{h1 + 1, b0, hi - h1, b1 - b0 + 1});
        } else {
            turnRects_.push_back(SDL_Rect{lo, b0, hi - lo + 1, b1 - b0 + 1});
        }
    }
    // The buffer holds the box's pixels from (iMin, j0) on.
    const int bw = iMax - iMin + 1, bh = j1 - j0 + 1;
    if (!turnBuffer_ || turnFormat_ != format || turnW_ < bw || turnH_ < bh) {
        turnBuffer_.reset();
        turnW_ = (std::max(bw, turnW_) + 63) / 64 * 64;
        turnH_ = (std::max(bh, turnH_) + 63) / 64 * 64;
        turnFormat_ = format;
        turnBuffer_.reset(
            SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_STREAMING, turnW_, turnH_));
        if (!turnBuffer_) {
            turnW_ = turnH_ = 0;
            SDL_UnlockTexture(c.tex);
            return false;
        }
        SDL_SetTextureBlendMode(turnBuffer_.get(), SDL_BLENDMODE_BLEND);
    }
    turnUsed_ = frame_;
    void* outPixels = nullptr;
    int outPitch = 0;
    const SDL_Rect locked2{0, 0, bw, bh};
    if (SDL_LockTexture(turnBuffer_.get(), &locked2, &outPixels, &outPitch) != 0) {
        SDL_UnlockTexture(c.tex);
        return false;
    }
    // Every pixel of the rectangles: sampled where it may show, fully transparent elsewhere
    // (which a blended copy leaves as it finds it, as SDL's transparent ones).
    for (const SDL_Rect& rect : turnRects_) {
        for (int j = rect.y; j < rect.y + rect.h; ++j) {
            const TurnRow& r = rows[static_cast<size_t>(j - j0)];
            // Box column i is the row's pixel i - iMin.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(outPixels) +
                                                    static_cast<size_t>(j - j0) * outPitch);
            auto out = [&](int i) { return row + (i - iMin); };
            const int b = rect.x + rect.w;
            int x = rect.x;                        // written up to here
            auto sample = [&](int from, int to) {  // [from, to), cut to the rectangle
                from = std::max(from, x);
                to = std::min(to, b);
                if (from >= to) return;
                std::fill(out(x), out(from), 0u);
                turn->sampleRow(pixels, pitch, j, from, to, out(from));
                x = to;
            };
            if (r.lo <= r.hi && r.h0 <= r.h1) {
                sample(r.lo, r.h0);
                sample(r.h1 + 1, r.hi + 1);
            } else if (r.lo <= r.hi) {
                sample(r.lo, r.hi + 1);
            }
            std::fill(out(x), out(b), 0u);
        }
    }
    SDL_UnlockTexture(turnBuffer_.get());
    SDL_UnlockTexture(c.tex);
    for (const SDL_Rect& rect : turnRects_)
        copy(Copy{.tex = turnBuffer_.get(),
                  .src = SDL_Rect{rect.x - iMin, rect.y - j0, rect.w, rect.h},
                  .dst = SDL_FRect{static_cast<float>(at.x + box.x + rect.x),
                                   static_cast<float>(at.y + box.y + rect.y),
                                   static_cast<float>(rect.w), static_cast<float>(rect.h)},
                  .alpha = c.alpha});
    return true;
}

void Renderer::layOnBackground(uint32_t background) {
    // Large enough for a plain copy to be worth it, and drawn long enough on the background
    // (half a second) to be worth laying: not a picture that only passes.
    constexpr int64_t kAtLeast = 256 * 256;
    constexpr int kFrames = 30;
    auto lies = [&](size_t i) {
        const Op& op = ops_[i];
        const Copy& c = op.copy;
        if (!op.exact || c.degrees != 0 || c.flip != SDL_FLIP_NONE || c.alpha != 255 ||
            c.src.w <= 0 || area(op.box) < kAtLeast)
            return false;
        for (size_t j = 0; j < i; ++j)
            if (ops_[j].drawn && meets(ops_[j].box, op.box)) return false;
        return true;
    };
    laid_.clear();
    for (size_t i = 0; i < ops_.size(); ++i) {
        Op& op = ops_[i];
        if (op.kind != Op::Kind::Art || !op.drawn) continue;
        Cached& e = *op.entry;
        const bool on = lies(i);
        if (e.flat && (!on || e.flatBackground != background)) {
            // Wanted as it is: made again, and every op of it placed again.
            remake(e);
            for (Op& o : ops_)
                if (o.entry == &e) locate(o, output_);
            e.onBackground = 0;
            continue;
        }
        if (!on) {
            e.onBackground = 0;
            continue;
        }
        laid_.push_back(static_cast<uint32_t>(i));
    }
    for (uint32_t i : laid_) {
        Op& op = ops_[i];
        Cached& e = *op.entry;
        if (!e.flat) {
            if (SDL_RectEquals(&e.solid, &e.opaque)) continue;  // wholly opaque already
            if (e.onBackgroundLast != frame_) {
                e.onBackground = e.onBackgroundLast + 1 == frame_ ? e.onBackground + 1 : 1;
                e.onBackgroundLast = frame_;
            }
            if (e.onBackground < kFrames || !layFlat(e, background)) continue;
        }
        Copy& c = op.copy;
        c.blend = SDL_BLENDMODE_NONE;
        op.cover = intersect(
            SDL_Rect{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), c.src.w, c.src.h},
            output_);
        op.flat = true;
    }
}

bool Renderer::layFlat(Cached& e, uint32_t background) {
    Uint32 format = 0;
    void* locked = nullptr;
    int pitch = 0;
    if (!e.tex || SDL_QueryTexture(e.tex.get(), &format, nullptr, nullptr, nullptr) != 0 ||
        SDL_BYTESPERPIXEL(format) != 4 ||
        SDL_LockTexture(e.tex.get(), nullptr, &locked, &pitch) != 0)
        return false;
    // The very blend SDL's copy makes over a cleared output, its own from the picture's
    // format into the output's, onto the cleared colour; its colours then written back into
    // the picture, band by band, where a plain copy takes them as they are.
    constexpr int kRows = 64;
    auto* pixels = static_cast<uint8_t*>(locked);
    SurfacePtr band(SDL_CreateRGBSurfaceWithFormat(0, e.w, kRows, 32, out_->format->format));
    const SDL_Color bg = rgba(background, 1);
    bool laid = band != nullptr;
    for (int y = 0; laid && y < e.h; y += kRows) {
        const int rows = std::min(kRows, e.h - y);
        uint8_t* at = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        SurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(at, e.w, rows, 32, pitch, format));
        SDL_Rect part{0, 0, e.w, rows};
        laid = from && SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_BLEND) == 0 &&
               SDL_FillRect(band.get(), &part, SDL_MapRGBA(band->format, bg.r, bg.g, bg.b, 255)) ==
                   0 &&
               SDL_BlitSurface(from.get(), nullptr, band.get(), &part) == 0 &&
               SDL_ConvertPixels(e.w, rows, out_->format->format, band->pixels, band->pitch, format,
                                 at, pitch) == 0;
    }
    SDL_UnlockTexture(e.tex.get());
    if (!laid) {
        remake(e);  // some bands may be laid already
        return false;
    }
    e.flat = true;
    e.flatBackground = background;
    return true;
}

void Renderer::remake(Cached& e) {
    std::vector<Job> jobs;
    jobs.push_back(jobFor(e, *e.art, e.paintFrame, e.scale, e.exact));
    bytes_ -= e.bytes;
    e.bytes = 0;
    e.tex.reset();
    e.flat = false;
    rasterise(jobs);
}

void Renderer::copy(const Copy& c) {
    if (copyLog_) copyLog_->push_back(c);
    if (c.kind == Copy::Kind::Region)
        clip_ = c.dst.w > 0 ? SDL_Rect{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y),
                                       static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)}
                            : SDL_Rect{0, 0, 0, 0};
    if (blendHere(c)) return;
    replay(r_, c);
}

bool Renderer::blendHere(const Copy& c) {
    if (!software_ || !leaveOut_ || !out_ || c.kind != Copy::Kind::Texture ||
        (c.blend != SDL_BLENDMODE_BLEND && c.blend != SDL_BLENDMODE_NONE) || c.alpha != 255 ||
        c.degrees != 0 || c.flip != SDL_FLIP_NONE || c.src.w <= 0 || c.src.h <= 0)
        return false;
    const int x = static_cast<int>(c.dst.x), y = static_cast<int>(c.dst.y);
    if (static_cast<float>(x) != c.dst.x || static_cast<float>(y) != c.dst.y ||
        static_cast<float>(c.src.w) != c.dst.w || static_cast<float>(c.src.h) != c.dst.h)
        return false;
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(c.tex, &format, &access, nullptr, nullptr) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    const Blend kind = blendOf(format, out_->format->format);
    if (kind == Blend::None) return false;
    SDL_Rect to = intersect(SDL_Rect{x, y, c.src.w, c.src.h}, output_);
    if (clip_.w > 0) to = intersect(to, clip_);
    if (to.w <= 0) return true;
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(c.tex, nullptr, &locked, &pitch) != 0) return false;
    SDL_RenderFlush(r_);  // what SDL has yet to draw goes first
    const auto* from = static_cast<const uint8_t*>(locked) +
                       static_cast<size_t>(c.src.y + to.y - y) * static_cast<size_t>(pitch) +
                       static_cast<size_t>(c.src.x + to.x - x) * 4;
    auto* into = static_cast<uint8_t*>(out_->pixels) +
                 static_cast<size_t>(to.y) * static_cast<size_t>(out_->pitch) +
                 static_cast<size_t>(to.x) * 4;
    auto row = c.blend == SDL_BLENDMODE_NONE ? copyRow : blendRow;
    for (int j = 0; j < to.h; ++j)
        row(kind, reinterpret_cast<const uint32_t*>(from + static_cast<size_t>(j) * pitch),
            reinterpret_cast<uint32_t*>(into + static_cast<size_t>(j) * out_->pitch), to.w);
    SDL_UnlockTexture(c.tex);
    return true;
}

namespace {

// A plain fill: the very pixels a clear leaves.
void fillAsClear(SDL_Renderer* r, const SDL_Rect& rect) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(r, &rect);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace

void Renderer::replay(SDL_Renderer* r, const Copy& c) {
    switch (c.kind) {
        case Copy::Kind::Texture:
            SDL_SetTextureAlphaMod(c.tex, c.alpha);
            SDL_SetTextureBlendMode(c.tex, c.blend);
            SDL_RenderCopyExF(r, c.tex, c.src.w > 0 ? &c.src : nullptr, &c.dst, c.degrees,
                              &c.centre, c.flip);
            break;
        case Copy::Kind::Region:
            SDL_SetRenderDrawColor(r, c.colour.r, c.colour.g, c.colour.b, 255);
            if (c.dst.w <= 0) {
                SDL_RenderSetClipRect(r, nullptr);
                if (c.colour.a > 0) SDL_RenderClear(r);
                break;
            }
            {
                const SDL_Rect clip{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y),
                                    static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
                SDL_RenderSetClipRect(r, &clip);
                if (c.colour.a > 0) fillAsClear(r, clip);
            }
            break;
        case Copy::Kind::Clear: {
            SDL_SetRenderDrawColor(r, c.colour.r, c.colour.g, c.colour.b, 255);
            const SDL_Rect rect{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y),
                                static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
            fillAsClear(r, rect);
            break;
        }
        case Copy::Kind::Fill:
            SDL_SetRenderDrawColor(r, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
            SDL_RenderFillRectF(r, &c.dst);
            break;
    }
}

void Renderer::placeRect(Op& op) {
    const Clip& c = *op.clip;
    const Transform& t = op.t;
    const SDL_Color col = rgba(c.rectColor(), op.alpha);
    if (col.a == 0) return;
    double xs[4], ys[4];
    const double lx[4] = {0, c.rectW(), c.rectW(), 0}, ly[4] = {0, 0, c.rectH(), c.rectH()};
    for (int i = 0; i < 4; ++i) t.apply(lx[i], ly[i], xs[i], ys[i]);
    op.drawn = true;
    if (std::abs(t.b) < 1e-12 && std::abs(t.c) < 1e-12) {
        const double x0 = std::min(xs[0], xs[2]), y0 = std::min(ys[0], ys[2]);
        op.copy = Copy{.kind = Copy::Kind::Fill,
                       .dst = SDL_FRect{static_cast<float>(x0), static_cast<float>(y0),
                                        static_cast<float>(std::abs(xs[2] - xs[0])),
                                        static_cast<float>(std::abs(ys[2] - ys[0]))},
                       .colour = col};
        return;
    }
    op.copy = Copy{.kind = Copy::Kind::Texture, .colour = col};
    for (int i = 0; i < 4; ++i)
        op.corners[i] =
            SDL_Vertex{{static_cast<float>(xs[i]), static_cast<float>(ys[i])}, col, {0, 0}};
}

void Renderer::placeText(Op& op) {
    const Clip& c = *op.clip;
    const TextDef& def = *op.text;
    const Placement p = place(op.t);
    const int px = std::clamp(static_cast<int>(std::lround(def.size * p.sy)), 1, 512);
    if (def.size * p.sy < 1) return;
    auto k = std::make_tuple(c.text, px, def.color, def.bold);
    auto it = text_.find(k);
    if (it == text_.end()) {
        Cached cached;
        if (TTF_Font* f = font(px, def.bold)) {
            const SDL_Color col = rgba(def.color, 1);
            SurfacePtr surf(TTF_RenderUTF8_Blended_Wrapped(f, c.text.c_str(), col, 0));
            if (surf) {
                cached.tex.reset(SDL_CreateTextureFromSurface(r_, surf.get()));
                ++textures_;
                cached.id = ++lastId_;
                cached.w = surf->w;
                cached.h = surf->h;
                cached.bytes = static_cast<size_t>(surf->w) * static_cast<size_t>(surf->h) * 4;
                bytes_ += cached.bytes;
                surf.reset();
                if (cached.tex) {
                    SDL_SetTextureBlendMode(cached.tex.get(), SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(cached.tex.get(), SDL_ScaleModeLinear);
                }
            }
        }
        it = text_.emplace(k, std::move(cached)).first;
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
    const Transform& t = op.t;
    op.copy = Copy{.tex = it->second.tex.get(),
                   .dst = SDL_FRect{static_cast<float>(t.tx + ox), static_cast<float>(t.ty - h / 2),
                                    static_cast<float>(w), static_cast<float>(h)},
                   .degrees = p.degrees,
                   .centre = SDL_FPoint{static_cast<float>(-ox), static_cast<float>(h / 2)},
                   .flip = p.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE,
                   .alpha = rgba(0, op.alpha).a};
    op.texId = it->second.id;
    op.drawn = true;
}

void Renderer::trimCaches(size_t budget, uint64_t keepSince) {
    if (bytes_ <= budget) return;
    // The textures drawn longest ago go first, until the rest fit; what the frames from
    // `keepSince` on drew stays (a frame that needs more than the budget keeps what it needs).
    std::vector<std::pair<uint64_t, decltype(art_)::iterator>> art;
    std::vector<std::pair<uint64_t, decltype(text_)::iterator>> text;
    for (auto it = art_.begin(); it != art_.end(); ++it)
        if (it->second.lastUsed < keepSince) art.emplace_back(it->second.lastUsed, it);
    for (auto it = text_.begin(); it != text_.end(); ++it)
        if (it->second.lastUsed < keepSince) text.emplace_back(it->second.lastUsed, it);
    auto older = [](const auto& x, const auto& y) { return x.first < y.first; };
    std::sort(art.begin(), art.end(), older);
    std::sort(text.begin(), text.end(), older);
    size_t ia = 0, it = 0;
    while (bytes_ > budget && (ia < art.size() || it < text.size())) {
        const bool takeText =
            ia == art.size() || (it < text.size() && text[it].first < art[ia].first);
        Cached& c = takeText ? text[it].second->second : art[ia].second->second;
        bytes_ -= c.bytes;
        ++textures_;
        if (takeText)
            text_.erase(text[it++].second);
        else
            art_.erase(art[ia++].second);
    }
}

}  // namespace vx::sdl
