/*
 * Stores rasterised pictures as files named by a hash of the SVG text, the size and the
 * rasteriser, and reads them back. keep() writes a Head, the bands, the pixel rows without padding
 * and a running checksum; find() reads them in that order. Both must feed sum() the same pieces in
 * the same order, so a change to one side needs the same change to the other. No lock is held:
 * writers use temporary names of their own and a rename, and the shared counter is atomic.
 */
#include "platform/sdl/picture_cache.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace vx::sdl {
namespace fs = std::filesystem;

namespace {

// Eight characters with no closing zero, so it is compared with memcmp over its size. A new layout
// of Head, or of what follows it, needs another value here, or files of the old layout would be
// read as the new one.
constexpr char kMagic[8] = {'V', 'X', 'P', 'I', 'C', 'T', '0', '1'};
// 268435456 bytes, just what 8192 x 8192 pixels of 4 bytes take: that size still passes, one more
// row does not.
constexpr size_t kMostBytes = size_t{256} << 20;  // no picture of the game comes near

// `h` is the hash so far, so several runs are chained by passing each result to the next call.
uint64_t fnv(const void* data, size_t n, uint64_t h) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

// Multiplying carries a change only towards the high bits; the shift folds them back into the low
// half for the next round.
inline uint64_t mix(uint64_t h, uint64_t w) {
    h = (h ^ w) * 0x9e3779b97f4a7c15ull;
    return h ^ (h >> 32);
}

// A checksum of many bytes, eight at a time in four lanes (a byte at a time is too slow for
// a picture of megabytes): a picture damaged anywhere sums otherwise.
uint64_t sum(const void* data, size_t n, uint64_t h) {
    const auto* p = static_cast<const uint8_t*>(data);
    uint64_t lane[4] = {h, h ^ 0x5bd1e995, h ^ 0x27d4eb2f, h ^ 0x165667b1};
    size_t i = 0;
    // 70 bytes make two rounds of 32, and the last 6 go through fnv() below, as does the whole of
    // a run shorter than 32.
    for (; i + 32 <= n; i += 32)
        for (int k = 0; k < 4; ++k) {
            uint64_t w;
            std::memcpy(&w, p + i + 8 * k, 8);
            lane[k] = mix(lane[k], w);
        }
    return fnv(p + i, n - i, mix(mix(mix(lane[0], lane[1]), lane[2]), lane[3]));
}

// What a file starts with: what it is, of which picture, and how much follows.
struct Head {
    char magic[8];
    uint64_t key[2];
    int32_t w, h;
    int32_t opaque[4], solid[4];
    // How many rectangles follow the head, four int32_t each.
    int32_t bands;
};

void put(int32_t (&to)[4], const SDL_Rect& r) {
    to[0] = r.x;
    to[1] = r.y;
    to[2] = r.w;
    to[3] = r.h;
}

SDL_Rect rect(const int32_t (&r)[4]) { return SDL_Rect{r[0], r[1], r[2], r[3]}; }

// Two hashes of the picture, its size and the rasteriser: 128 bits to tell them apart.
void keyOf(const std::string& svg, int w, int h, const std::string& rasteriser,
           uint64_t (&key)[2]) {
    // The same bytes are hashed from two different starting values, so the halves of the key
    // differ.
    key[0] = 0xcbf29ce484222325ull;
    key[1] = 0x84222325cbf29ce4ull;
    for (uint64_t& k : key) {
        k = fnv(svg.data(), svg.size(), k);
        k = fnv(&w, sizeof w, k);
        k = fnv(&h, sizeof h, k);
        k = fnv(rasteriser.data(), rasteriser.size(), k);
    }
}

}  // namespace

PictureCache::PictureCache(std::string folder, std::string rasteriser)
    : folder_(std::move(folder)), rasteriser_(std::move(rasteriser)) {}

std::string PictureCache::fileOf(const std::string& svg, int w, int h) const {
    uint64_t key[2];
    keyOf(svg, w, h, rasteriser_, key);
    char name[48];
    // 32 hex digits, ".pic" and the closing zero take 37 of the 48 bytes. keep() knows the cache's
    // files by this ending when it clears the folder.
    std::snprintf(name, sizeof name, "%016llx%016llx.pic", static_cast<unsigned long long>(key[0]),
                  static_cast<unsigned long long>(key[1]));
    return (fs::path(folder_) / name).string();
}

bool PictureCache::find(const std::string& svg, int w, int h, Picture& out) const {
    // With no identity for the rasteriser nothing can be matched. The size must be positive before
    // the casts below, where a negative one would turn huge.
    if (rasteriser_.empty() || w <= 0 || h <= 0) return false;
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (pixels > kMostBytes) return false;
    const std::string file = fileOf(svg, w, h);
    std::ifstream in(file, std::ios::binary);
    Head head{};
    if (!in.read(reinterpret_cast<char*>(&head), sizeof head)) return false;
    uint64_t key[2];
    keyOf(svg, w, h, rasteriser_, key);
    // The count of bands is bounded before it sizes a vector, so a damaged one cannot ask for
    // gigabytes.
    if (std::memcmp(head.magic, kMagic, sizeof kMagic) != 0 || head.key[0] != key[0] ||
        head.key[1] != key[1] || head.w != w || head.h != h || head.bands < 0 || head.bands > h)
        return false;
    std::vector<int32_t> bands(static_cast<size_t>(head.bands) * 4);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return false;
    uint64_t total = sum(&head, sizeof head, 0xcbf29ce484222325ull);
    if (!bands.empty()) {
        if (!in.read(reinterpret_cast<char*>(bands.data()),
                     static_cast<std::streamsize>(bands.size() * 4)))
            return false;
        total = sum(bands.data(), bands.size() * 4, total);
    }
    // Rows are packed in the file but may be padded in the surface, so each is read to its own
    // pitch offset.
    for (int y = 0; y < h; ++y) {
        char* row = static_cast<char*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        if (!in.read(row, static_cast<std::streamsize>(w) * 4)) return false;
        total = sum(row, static_cast<size_t>(w) * 4, total);
    }
    uint64_t kept = 0;
    if (!in.read(reinterpret_cast<char*>(&kept), sizeof kept) || kept != total ||
        in.peek() != std::char_traits<char>::eof())
        return false;
    // `out` is written only from here on: a find that fails leaves the caller's Picture as it was.
    ++found_;
    out.surface = std::move(s);
    out.opaque = rect(head.opaque);
    out.solid = rect(head.solid);
    out.bands.clear();
    for (size_t i = 0; i < bands.size(); i += 4)
        out.bands.push_back(SDL_Rect{bands[i], bands[i + 1], bands[i + 2], bands[i + 3]});
    return true;
}

void PictureCache::keep(const std::string& svg, const SDL_Surface& picture, const SDL_Rect& opaque,
                        const SDL_Rect& solid, const std::vector<SDL_Rect>& pictureBands) const {
    const SDL_Surface* s = &picture;
    const int w = s->w, h = s->h;
    // find() restores into an RGBA32 surface, so no other format is written; the pixels of a
    // surface that must be locked cannot be read here.
    if (rasteriser_.empty() || s->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(s) ||
        static_cast<size_t>(w) * static_cast<size_t>(h) * 4 > kMostBytes)
        return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, ec);
    const std::string file = fileOf(svg, w, h);
    Head head{};
    std::memcpy(head.magic, kMagic, sizeof kMagic);
    keyOf(svg, w, h, rasteriser_, head.key);
    head.w = w;
    head.h = h;
    put(head.opaque, opaque);
    put(head.solid, solid);
    head.bands = static_cast<int32_t>(pictureBands.size());
    std::vector<int32_t> bands;
    for (const SDL_Rect& b : pictureBands) bands.insert(bands.end(), {b.x, b.y, b.w, b.h});
    // Written whole under another name, then put in place: a reader never finds half of one.
    const std::string temp = file + ".part" + std::to_string(getpid()) + "-" +
                             std::to_string(reinterpret_cast<uintptr_t>(s));
    {
        // The block closes the stream before the rename. The process id and the surface's address
        // in the name keep two writers of one picture apart.
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        uint64_t total = sum(&head, sizeof head, 0xcbf29ce484222325ull);
        o.write(reinterpret_cast<const char*>(&head), sizeof head);
        if (!bands.empty()) {
            o.write(reinterpret_cast<const char*>(bands.data()),
                    static_cast<std::streamsize>(bands.size() * 4));
            total = sum(bands.data(), bands.size() * 4, total);
        }
        for (int y = 0; y < h; ++y) {
            const char* row =
                static_cast<const char*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
            o.write(row, static_cast<std::streamsize>(w) * 4);
            total = sum(row, static_cast<size_t>(w) * 4, total);
        }
        o.write(reinterpret_cast<const char*>(&total), sizeof total);
        // A write that failed earlier leaves the stream failed, so this one check covers them all.
        if (!o.flush()) {
            o.close();
            fs::remove(temp, ec);
            return;
        }
    }
    // Replaces a file of that name in one step; when two threads keep the same picture, the later
    // rename stands.
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return;
    }
    // The oldest go past kMost (and what a stopped run left half written).
    std::vector<std::pair<fs::file_time_type, fs::path>> kept;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path f = it->path();
        const bool picture = f.extension() == ".pic";
        if (!picture && f.filename().string().find(".pic.part") == std::string::npos) continue;
        // Another thread or process may have removed the file since it was listed; the error is
        // cleared so that the loop goes on.
        const fs::file_time_type t = fs::last_write_time(f, ec);
        if (ec) {
            ec.clear();
            continue;
        }
        // A recent part file may still be being written, so only one untouched for over ten
        // minutes goes.
        if (!picture && fs::file_time_type::clock::now() - t > std::chrono::minutes(10))
            fs::remove(f, ec);
        else if (picture)
            kept.emplace_back(t, f);
    }
    if (kept.size() <= static_cast<size_t>(kMost)) return;
    std::sort(kept.begin(), kept.end());
    // Oldest first: with 26 files, i takes 0 and 1, and 24 stay. find() does not renew a file's
    // time, so age counts from its writing.
    for (size_t i = 0; i + kMost < kept.size(); ++i) fs::remove(kept[i].second, ec);
}

}  // namespace vx::sdl
