#pragma once
// The ball: 83 named parts, each with a shown flag and a frame, plus six child clips inside
// some parts. The model is plain data, so the rules and the level solver can work on it fast;
// when bound to a ball clip it writes every change through to the clips the player sees.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace vx {
class Clip;
}

namespace vx {

// Declaration order is the name table's order: paintable regions, growth parts, worn parts,
// the display part.
// clang-format off
enum class Part : uint8_t {
    // paintable regions (46)
    b1, b2, stip1, stip2, stip1b, stip2b, oog, oog2, oogmini, oogmini2, oogl, oogr,
    oogminil, oogminir, oogminil2, oogminir2, oogbig, oogbig2, oogbig3, oogbig4,
    riemband, riemband2, riemvband, riemvband2, riemxband, riemxband2, riemyband, riemyband2,
    riembband, riembband2, flipl, flipr, fliponderl, fliponderr, hol, hol2, holbottom,
    holbottom2, holl, holr, holm, holbottoml, holbottomr, holbottomm, holoog, holoogbottom,
    // growth parts (15)
    zaad, zaad2, zaadb, gras, gras2, grasb, grasb2, bloemenwit1, bloemenwit2, bloemenwit3,
    bloemenwit4, bloemenblauw1, bloemenblauw2, bloemenblauw3, bloemenblauw4,
    // worn parts (21)
    helm, spin, spinb, brilmini, brilminivoor, bril, riem, riemvoor, riemv, riemb, riembtop,
    riembbottom, voetl, voetr, handl, handr, ghost, ghosttop, ghosttopvoor, ghostbottom, beanie,
    // display part (1)
    fliptop,
};
// clang-format on
inline constexpr int kPartCount = 83;
inline constexpr int kPaintableCount = 46;
inline constexpr int kGrowthCount = 15;
inline constexpr int kWornPartCount = 21;

enum class PartGroup : uint8_t { Paintable, Growth, Worn, Display };

constexpr int index(Part p) { return static_cast<int>(p); }
constexpr PartGroup groupOf(Part p) {
    const int i = index(p);
    if (i < kPaintableCount) return PartGroup::Paintable;
    if (i < kPaintableCount + kGrowthCount) return PartGroup::Growth;
    if (i < kPaintableCount + kGrowthCount + kWornPartCount) return PartGroup::Worn;
    return PartGroup::Display;
}

// Child clips held inside parts, addressed through their parent.
enum class PartChild : uint8_t {
    voetl_voet,      // voetl.voet: the painted part of the left foot (colour frames)
    voetr_voet,      // voetr.voet
    b2_vorm,         // b2.vorm.vorm: the shape of the second body region (set on the inner one)
    oogbig2_oog,     // oogbig2.oog
    holbottoml_hol,  // holbottoml.hol
    holbottomr_hol,  // holbottomr.hol
};
inline constexpr int kPartChildCount = 6;
constexpr int index(PartChild c) { return static_cast<int>(c); }

std::string_view partName(Part p);
std::optional<Part> partByName(std::string_view name);
std::string_view childPath(PartChild c);  // "voetl.voet", "b2.vorm.vorm", ...
Part childParent(PartChild c);

// The ball's frames packed one byte each, for tests that compare many at once: byte index(p) is
// part p's frame, byte kPartCount + index(c) child clip c's, the bytes after them 0. A frame
// outside 0 to 254 packs as 255, which no record asks for.
inline constexpr int kPackedFrameBytes = 96;
constexpr int packedByte(Part p) { return index(p); }
constexpr int packedByte(PartChild c) { return kPartCount + index(c); }
constexpr uint8_t packFrame(int32_t f) { return f >= 0 && f < 255 ? static_cast<uint8_t>(f) : 255; }
static_assert(kPartCount + kPartChildCount <= kPackedFrameBytes && kPackedFrameBytes % 8 == 0);

// A set of paintable regions as the packed frames hold them: 0xFF in byte index(p) of each
// region p in the set, 0 elsewhere, so a ball paints a whole set in a few word operations.
struct RegionSet {
    static constexpr int kWords = (kPaintableCount + 7) / 8;
    std::array<uint64_t, kWords> words{};
    constexpr void add(Part p) {
        words[static_cast<size_t>(index(p) / 8)] |= uint64_t{0xFF} << (8 * (index(p) % 8));
    }
    constexpr bool has(Part p) const {
        return index(p) < 8 * kWords &&
               (words[static_cast<size_t>(index(p) / 8)] >> (8 * (index(p) % 8)) & 1);
    }
    bool operator==(const RegionSet&) const = default;
};

struct PartState {
    int32_t frame = 1;
    bool shown = true;
    bool operator==(const PartState&) const = default;
};

// Colour frame arithmetic of a paintable region at frame f.
namespace colour {
constexpr int32_t paint(int32_t /*f*/, int32_t c) { return c + 1; }
constexpr bool canBurn(int32_t f) { return f < 10; }  // at 10 or more the ball breaks instead
constexpr int32_t burn(int32_t f) { return f + 10; }
constexpr int32_t variant(int32_t f) { return (f < 20 && f != 1 && f != 8) ? f + 20 : 8; }
}  // namespace colour

class Ball {
  public:
    Ball() = default;
    // A copy is plain data: it never shares the original's view, so a solver or a test can
    // copy the ball freely without writing to the screen. Assigning into a bound ball keeps
    // its own view and shows the assigned state there.
    Ball(const Ball& o)
        : packed_(o.packed_), wide_(o.wide_), shown_(o.shown_), children_(o.children_) {}
    Ball& operator=(const Ball& o);

    // For reading; every change goes through setFrame / show, so the view and the packed
    // frames follow.
    PartState operator[](Part p) const { return {frame(p), shown(p)}; }
    int32_t frame(Part p) const {
        const uint8_t b = packed_[static_cast<size_t>(packedByte(p))];
        return b != kWide ? b : wide_[static_cast<size_t>(index(p))];
    }
    bool shown(Part p) const { return shown_[static_cast<size_t>(index(p))]; }
    int32_t childFrame(PartChild c) const { return children_[static_cast<size_t>(index(c))]; }
    const uint8_t* packedFrames() const { return packed_.data(); }

    // Every change goes through these, so a bound view follows.
    void setFrame(Part p, int32_t f) {
        packed_[static_cast<size_t>(packedByte(p))] = packFrame(f);
        wide_[static_cast<size_t>(index(p))] = f;
        if (Clip* c = partClips_[static_cast<size_t>(index(p))]) showFrame(*c, f);
    }
    // Every region of the set goes to frame f, as setFrame does it for each, eight at a time.
    void setFrames(const RegionSet& regions, int32_t f) {
        const uint8_t b = packFrame(f);
        if (b == kWide || view_) return setFramesOneByOne(regions, f);
        paintWords(regions, 0x0101010101010101ULL * b,
                   std::make_index_sequence<RegionSet::kWords>{});
    }
    void show(Part p, bool s = true);
    void hide(Part p) { show(p, false); }
    void setChildFrame(PartChild c, int32_t f);

    // Binds the model to a ball clip with the 83 parts as named children (a missing one
    // throws LibraryError). The clips take the model's present state at once.
    void bind(const std::shared_ptr<Clip>& ballClip);
    void unbind();
    Clip* view() const { return view_.get(); }

    bool sameState(const Ball& o) const;
    // Back to the state of a ball built with a new level scene: every part shown at frame 1,
    // every child clip at frame 1 (written through when bound).
    void resetToNew();

  private:
    static void showFrame(Clip& c, int32_t f);  // the bound view's clip goes to frame f
    // The parts' frames live in the packed frames; a frame no byte holds packs as kWide there,
    // and then wide_ holds it (wide_ is written by setFrame alone, so it is stale wherever
    // the packed byte holds the frame itself).
    static constexpr uint8_t kWide = packFrame(-1);
    void setFramesOneByOne(const RegionSet& regions, int32_t f);
    template <size_t... W>
    void paintWords(const RegionSet& regions, uint64_t fill, std::index_sequence<W...>) {
        (paintWord(W, regions.words[W], fill), ...);
    }
    void paintWord(size_t w, uint64_t select, uint64_t fill) {
        uint64_t x = 0;
        std::memcpy(&x, packed_.data() + 8 * w, sizeof x);
        x ^= (x ^ fill) & select;
        std::memcpy(packed_.data() + 8 * w, &x, sizeof x);
    }
    static_assert(packedByte(Part{}) == 0 && std::endian::native == std::endian::little,
                  "byte j of word w of a region set is packed byte 8w + j");
    alignas(8) std::array<uint8_t, kPackedFrameBytes> packed_ = newPacked();
    std::array<int32_t, kPartCount> wide_{};
    std::array<bool, kPartCount> shown_ = filled<bool, kPartCount>(true);
    std::array<int32_t, kPartChildCount> children_ = filled<int32_t, kPartChildCount>(1);
    template <class T, size_t N>
    static constexpr std::array<T, N> filled(T v) {
        std::array<T, N> a{};
        a.fill(v);
        return a;
    }
    static constexpr std::array<uint8_t, kPackedFrameBytes> newPacked() {
        std::array<uint8_t, kPackedFrameBytes> p{};
        for (int i = 0; i < kPartCount + kPartChildCount; ++i) p[static_cast<size_t>(i)] = 1;
        return p;
    }
    std::shared_ptr<Clip> view_;  // keeps the part clips alive while bound
    std::array<Clip*, kPartCount> partClips_{};
    std::array<Clip*, kPartChildCount> childClips_{};
};

}  // namespace vx
