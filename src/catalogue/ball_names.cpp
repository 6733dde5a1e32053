// The ball's part names, in the order of the Part enum. Names appear only where the display
// tree is addressed; inside the game a part is its enum value.

#include <algorithm>
#include <array>

#include "catalogue/ball.h"

namespace vx {

namespace {

// clang-format off
constexpr std::array<std::string_view, kPartCount> kPartNames = {
    // paintable regions
    "b1", "b2", "stip1", "stip2", "stip1b", "stip2b", "oog", "oog2", "oogmini", "oogmini2",
    "oogl", "oogr", "oogminil", "oogminir", "oogminil2", "oogminir2", "oogbig", "oogbig2",
    "oogbig3", "oogbig4", "riemband", "riemband2", "riemvband", "riemvband2", "riemxband",
    "riemxband2", "riemyband", "riemyband2", "riembband", "riembband2", "flipl", "flipr",
    "fliponderl", "fliponderr", "hol", "hol2", "holbottom", "holbottom2", "holl", "holr", "holm",
    "holbottoml", "holbottomr", "holbottomm", "holoog", "holoogbottom",
    // growth parts
    "zaad", "zaad2", "zaadb", "gras", "gras2", "grasb", "grasb2", "bloemenwit1", "bloemenwit2",
    "bloemenwit3", "bloemenwit4", "bloemenblauw1", "bloemenblauw2", "bloemenblauw3",
    "bloemenblauw4",
    // worn parts
    "helm", "spin", "spinb", "brilmini", "brilminivoor", "bril", "riem", "riemvoor", "riemv",
    "riemb", "riembtop", "riembbottom", "voetl", "voetr", "handl", "handr", "ghost", "ghosttop",
    "ghosttopvoor", "ghostbottom", "beanie",
    // display part
    "fliptop",
};
// clang-format on

struct ChildInfo {
    std::string_view path;
    Part parent;
};

constexpr std::array<ChildInfo, kPartChildCount> kChildren = {{
    {"voetl.voet", Part::voetl},
    {"voetr.voet", Part::voetr},
    {"b2.vorm.vorm", Part::b2},
    {"oogbig2.oog", Part::oogbig2},
    {"holbottoml.hol", Part::holbottoml},
    {"holbottomr.hol", Part::holbottomr},
}};

// Spot checks that the name table follows the enum.
static_assert(kPartNames[index(Part::b1)] == "b1");
static_assert(kPartNames[index(Part::holoogbottom)] == "holoogbottom");
static_assert(kPartNames[index(Part::zaad)] == "zaad");
static_assert(kPartNames[index(Part::bloemenblauw4)] == "bloemenblauw4");
static_assert(kPartNames[index(Part::helm)] == "helm");
static_assert(kPartNames[index(Part::beanie)] == "beanie");
static_assert(kPartNames[index(Part::fliptop)] == "fliptop");

}  // namespace

std::string_view partName(Part p) { return kPartNames[index(p)]; }

std::optional<Part> partByName(std::string_view name) {
    const auto it = std::find(kPartNames.begin(), kPartNames.end(), name);
    if (it == kPartNames.end()) return std::nullopt;
    return static_cast<Part>(it - kPartNames.begin());
}

std::string_view childPath(PartChild c) { return kChildren[index(c)].path; }

Part childParent(PartChild c) { return kChildren[index(c)].parent; }

}  // namespace vx
