#include "platform/library.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cmath>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>
#include <thread>

namespace vx {

using nlohmann::json;

const ChildDef* Symbol::child(const std::string& n) const {
    for (const auto& c : children)
        if (c.name == n) return &c;
    return nullptr;
}

namespace {

// Collects where we are, so every message names file, symbol and child.
struct Where {
    std::string file, symbol, child;
    [[noreturn]] void fail(const std::string& what) const {
        std::string m = file;
        if (!symbol.empty()) m += ": symbol '" + symbol + "'";
        if (!child.empty()) m += ", child '" + child + "'";
        throw LibraryError(m + ": " + what);
    }
};

void allowKeys(const json& o, std::initializer_list<const char*> keys, const Where& w,
               const char* what) {
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
            w.fail(std::string("unknown key '") + it.key() + "' in " + what);
    }
}

double num(const json& o, const char* key, double def, const Where& w) {
    auto it = o.find(key);
    if (it == o.end()) return def;
    if (!it->is_number()) w.fail(std::string("'") + key + "' must be a number");
    return it->get<double>();
}

int integer(const json& o, const char* key, int def, const Where& w) {
    auto it = o.find(key);
    if (it == o.end()) return def;
    if (!it->is_number_integer()) w.fail(std::string("'") + key + "' must be a whole number");
    return it->get<int>();
}

bool boolean(const json& o, const char* key, bool def, const Where& w) {
    auto it = o.find(key);
    if (it == o.end()) return def;
    if (!it->is_boolean()) w.fail(std::string("'") + key + "' must be true or false");
    return it->get<bool>();
}

std::string str(const json& o, const char* key, const Where& w, bool required = true) {
    auto it = o.find(key);
    if (it == o.end()) {
        if (required) w.fail(std::string("missing '") + key + "'");
        return {};
    }
    if (!it->is_string() || it->get<std::string>().empty())
        w.fail(std::string("'") + key + "' must be a non-empty text");
    return it->get<std::string>();
}

uint32_t colour(const std::string& s, const Where& w) {
    if (s.size() != 7 || s[0] != '#') w.fail("colour '" + s + "' must look like #rrggbb");
    uint32_t v = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char ch = s[i];
        int d = (ch >= '0' && ch <= '9')   ? ch - '0'
                : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                           : -1;
        if (d < 0) w.fail("colour '" + s + "' must look like #rrggbb");
        v = v * 16 + static_cast<uint32_t>(d);
    }
    return v;
}

const json& array(const json& o, const char* key, const Where& w) {
    static const json empty = json::array();
    auto it = o.find(key);
    if (it == o.end()) return empty;
    if (!it->is_array()) w.fail(std::string("'") + key + "' must be a list");
    return *it;
}

Symbol parseSymbol(const std::string& name, const json& o, const std::string& file) {
    Where w{file, name, {}};
    if (!o.is_object()) w.fail("must be an object");
    allowKeys(o, {"frames", "art", "children", "actions", "press", "text", "paint"}, w, "symbol");
    Symbol s;
    s.name = name;
    s.file = file;
    s.frames = integer(o, "frames", 1, w);
    if (s.frames < 1) w.fail("'frames' must be at least 1");
    s.paint = boolean(o, "paint", false, w);

    for (const auto& a : array(o, "art", w)) {
        if (!a.is_object()) w.fail("an art entry must be an object");
        allowKeys(a, {"svg", "frame", "frames", "above"}, w, "art entry");
        ArtDef d;
        d.svg = str(a, "svg", w);
        d.above = boolean(a, "above", false, w);
        if (a.contains("frame") && a.contains("frames"))
            w.fail("art '" + d.svg + "' gives both 'frame' and 'frames'");
        if (a.contains("frame")) {
            d.firstFrame = d.lastFrame = integer(a, "frame", 1, w);
        } else if (a.contains("frames")) {
            const auto& r = a["frames"];
            if (!r.is_array() || r.size() != 2 || !r[0].is_number_integer() ||
                !r[1].is_number_integer())
                w.fail("art '" + d.svg + "': 'frames' must be [first, last]");
            d.firstFrame = r[0].get<int>();
            d.lastFrame = r[1].get<int>();
        } else {
            d.firstFrame = 1;
            d.lastFrame = s.frames;
        }
        if (d.firstFrame < 1 || d.lastFrame < d.firstFrame || d.lastFrame > s.frames)
            w.fail("art '" + d.svg + "' shows on frames outside 1.." + std::to_string(s.frames));
        s.art.push_back(d);
    }

    std::set<std::string> names;
    for (const auto& c : array(o, "children", w)) {
        Where cw = w;
        if (!c.is_object()) w.fail("a child must be an object");
        ChildDef d;
        d.name = str(c, "name", w);
        cw.child = d.name;
        allowKeys(c,
                  {"name", "symbol", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "shown",
                   "frame", "playing"},
                  cw, "child");
        if (d.name.find('.') != std::string::npos) cw.fail("a child name must not contain '.'");
        if (!names.insert(d.name).second) cw.fail("two children have this name");
        d.symbol = str(c, "symbol", cw);
        d.x = num(c, "x", 0, cw);
        d.y = num(c, "y", 0, cw);
        d.scaleX = num(c, "scaleX", 1, cw);
        d.scaleY = num(c, "scaleY", 1, cw);
        d.rotation = num(c, "rotation", 0, cw);
        d.alpha = num(c, "alpha", 1, cw);
        d.shown = boolean(c, "shown", true, cw);
        d.frame = integer(c, "frame", 1, cw);
        d.playing = boolean(c, "playing", false, cw);
        if (d.frame < 1) cw.fail("'frame' must be at least 1");
        s.children.push_back(d);
    }

    for (const auto& a : array(o, "actions", w)) {
        if (!a.is_object()) w.fail("an action must be an object");
        allowKeys(a, {"frame", "do", "flag", "value"}, w, "action");
        FrameActionDef d;
        d.frame = integer(a, "frame", 0, w);
        if (d.frame < 1 || d.frame > s.frames)
            w.fail("an action is on frame " + std::to_string(d.frame) + ", outside 1.." +
                   std::to_string(s.frames));
        const std::string what = str(a, "do", w);
        if (what == "stop") {
            d.kind = FrameActionDef::Kind::Stop;
        } else if (what == "flag") {
            d.kind = FrameActionDef::Kind::SetFlag;
            d.flag = str(a, "flag", w);
            d.value = boolean(a, "value", true, w);
        } else {
            w.fail("unknown action '" + what + "' (stop or flag)");
        }
        s.actions.push_back(d);
    }

    for (const auto& p : array(o, "press", w)) {
        if (!p.is_object()) w.fail("a press area must be an object");
        allowKeys(p, {"rect", "circle"}, w, "press area");
        PressAreaDef d;
        auto numbers = [&](const json& v, size_t n, const char* what) {
            if (!v.is_array() || v.size() != n)
                w.fail(std::string("'") + what + "' needs " + std::to_string(n) + " numbers");
            for (const auto& x : v)
                if (!x.is_number()) w.fail(std::string("'") + what + "' needs numbers");
        };
        if (p.contains("rect")) {
            numbers(p["rect"], 4, "rect");
            d.shape = PressAreaDef::Shape::Rect;
            d.x = p["rect"][0].get<double>();
            d.y = p["rect"][1].get<double>();
            d.w = p["rect"][2].get<double>();
            d.h = p["rect"][3].get<double>();
        } else if (p.contains("circle")) {
            numbers(p["circle"], 3, "circle");
            d.shape = PressAreaDef::Shape::Circle;
            d.x = p["circle"][0].get<double>();
            d.y = p["circle"][1].get<double>();
            d.w = p["circle"][2].get<double>();
        } else {
            w.fail("a press area needs 'rect' or 'circle'");
        }
        s.press.push_back(d);
    }

    if (auto it = o.find("text"); it != o.end()) {
        if (!it->is_object()) w.fail("'text' must be an object");
        allowKeys(*it, {"size", "color", "align", "bold"}, w, "text");
        TextDef t;
        t.size = num(*it, "size", 24, w);
        if (it->contains("color")) t.color = colour(str(*it, "color", w), w);
        if (it->contains("align")) t.align = str(*it, "align", w);
        if (t.align != "left" && t.align != "center" && t.align != "right")
            w.fail("text 'align' must be left, center or right");
        t.bold = boolean(*it, "bold", false, w);
        s.text = t;
    }
    return s;
}

}  // namespace

void Library::addDocument(const std::string& text, const std::string& file) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {  // also a number too large for a double
        throw LibraryError(file + ": not valid JSON: " + e.what());
    }
    Where w{file, {}, {}};
    if (!doc.is_object()) w.fail("must be an object with 'symbols'");
    allowKeys(doc, {"symbols"}, w, "file");
    auto it = doc.find("symbols");
    if (it == doc.end() || !it->is_object()) w.fail("'symbols' must be an object");
    for (auto s = it->begin(); s != it->end(); ++s) {
        if (auto old = symbols_.find(s.key()); old != symbols_.end())
            throw LibraryError(file + ": symbol '" + s.key() + "' is already defined in " +
                               old->second.file);
        symbols_.emplace(s.key(), parseSymbol(s.key(), s.value(), file));
    }
}

bool readRegularFile(const std::string& path, size_t limit, std::string& text, std::string& why) {
    text.clear();
    // Opened without waiting (a pipe with no writer would hold the start for good) and looked
    // at before a byte is read: only a plain file is read, and never past the limit.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::generic_category().message(errno);
        return false;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = std::generic_category().message(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
        return false;
    }
    const std::string tooLarge = "larger than " + std::to_string(limit) + " bytes";
    if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > limit) {
        why = tooLarge;
        return false;
    }
    // As many bytes as the file holds; one that says it holds none (as some of the system's
    // files do) is read to its end, and refused past the limit.
    const size_t size = static_cast<size_t>(st.st_size);
    const size_t want = size > 0 ? size : limit + 1;
    text.resize(size > 0 ? size : std::min<size_t>(want, 4096));
    size_t got = 0;
    while (got < want) {
        if (got == text.size()) text.resize(std::min(want, got * 2));
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            text.clear();
            why = std::generic_category().message(errno);
            return false;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > limit) {
        text.clear();
        why = tooLarge;
        return false;
    }
    text.resize(got);
    return true;
}

namespace {

// SVG text read tag by tag as the library takes it (wholeSvg), the elements still open on a
// stack, the root first.
class SvgChecker {
  public:
    SvgChecker(const std::string& s, std::string& why, std::string& viewBox)
        : s_(s), n_(s.size()), why_(why), viewBox_(viewBox) {}

    bool whole() {
        viewBox_.clear();
        // The rasteriser reads the text as far as a NUL: past one, the picture is cut short.
        if (const size_t nul = s_.find('\0'); nul != npos)
            return fail(nul, "a NUL byte, where the picture would end");
        size_t i = s_.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a byte-order mark
        for (;;) {
            const size_t lt = s_.find('<', i);
            if (open_.empty() && !blank(i, std::min(lt, n_))) return false;
            if (lt == npos) break;
            const char next = lt + 1 < n_ ? s_[lt + 1] : '\0';
            const bool good = next == '!' || next == '?' ? markup(lt, i)
                              : next == '/'              ? closing(lt, i)
                                                         : opening(lt, i);
            if (!good) return false;
        }
        if (!rootSeen_) return fail(n_, "no <svg> in it");
        if (!open_.empty())
            return fail(n_, "the file ends inside " + tag(open_.back()) + ": it is cut short");
        return true;
    }

  private:
    static constexpr size_t npos = std::string::npos;
    // A start tag being read: where it opens, its name, and the first '>' after it.
    struct Tag {
        size_t lt;
        std::string_view name;
        bool root;
        size_t gt;
    };

    static bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    // A tag's or an attribute's name: plain letters, digits and - _ . :, a letter first. The
    // rasteriser splits a tag at other white space (a form feed, say) and would read other
    // attributes than these, losing the picture's size.
    static bool name(std::string_view n) {
        auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        if (n.empty() || !(letter(n[0]) || n[0] == '_' || n[0] == ':')) return false;
        for (char c : n)
            if (!letter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '_' && c != '.' &&
                c != ':')
                return false;
        return true;
    }
    static std::string tag(std::string_view name) { return "<" + std::string(name) + ">"; }
    void skipSpace(size_t& k) const {
        while (k < n_ && space(s_[k])) ++k;
    }

    bool fail(size_t at, const std::string& what) {
        const auto upTo = s_.begin() + static_cast<std::ptrdiff_t>(std::min(at, n_));
        why_ = what + " (line " + std::to_string(1 + std::count(s_.begin(), upTo, '\n')) + ")";
        return false;
    }
    bool cut(const Tag& t) {
        return fail(t.lt, "the file ends inside " + tag(t.name) + ": it is cut short");
    }

    // Outside the picture: only white space (comments and declarations are markup).
    bool blank(size_t from, size_t to) {
        for (size_t k = from; k < to; ++k)
            if (!space(s_[k]))
                return fail(k, rootDone_ ? "text after </svg>" : "text before <svg>");
        return true;
    }

    // `i` past the text from `from` to `end`, or a fault told from `lt` when it never ends.
    bool past(size_t lt, size_t from, const char* end, const char* unclosed, size_t& i) {
        const size_t e = s_.find(end, from);
        if (e == npos) return fail(lt, unclosed);
        i = e + std::strlen(end);
        return true;
    }

    // A comment, a <? ?>, a CDATA section, or a declaration before the picture: skipped.
    bool markup(size_t lt, size_t& i) {
        if (s_.compare(lt, 4, "<!--") == 0)
            return past(lt, lt + 4, "-->", "a comment that is not closed", i);
        if (s_[lt + 1] == '?') return past(lt, lt + 2, "?>", "a '<?' that is not closed", i);
        if (s_.compare(lt, 9, "<![CDATA[") == 0) {
            if (open_.empty()) return fail(lt, "a CDATA section outside <svg>");
            return past(lt, lt + 9, "]]>", "a CDATA section that is not closed", i);
        }
        // A document type: an internal subset in [ ] may hold '>'.
        if (rootSeen_) return fail(lt, "a '<!' declaration inside the picture");
        size_t k = lt + 2;
        for (int inner = 0; k < n_ && (s_[k] != '>' || inner > 0); ++k)
            inner += s_[k] == '[' ? 1 : s_[k] == ']' ? -1 : 0;
        if (k >= n_) return fail(lt, "a '<!' declaration that is not closed");
        i = k + 1;
        return true;
    }

    bool closing(size_t lt, size_t& i) {
        const size_t e = s_.find('>', lt + 2);
        if (e == npos) return fail(lt, "the file ends inside a closing tag: it is cut short");
        std::string_view name(s_.data() + lt + 2, e - lt - 2);
        while (!name.empty() && space(name.back())) name.remove_suffix(1);
        if (open_.empty()) return fail(lt, "</" + std::string(name) + "> closes nothing");
        if (name != open_.back())
            return fail(lt, "</" + std::string(name) + "> where </" + std::string(open_.back()) +
                                "> belongs");
        open_.pop_back();
        rootDone_ = open_.empty();
        i = e + 1;
        return true;
    }

    bool opening(size_t lt, size_t& i) {
        size_t k = lt + 1;
        while (k < n_ && !space(s_[k]) && s_[k] != '>' && s_[k] != '/') ++k;
        const Tag t{lt, std::string_view(s_.data() + lt + 1, k - lt - 1), open_.empty(),
                    s_.find('>', k)};
        if (t.name.empty()) return fail(lt, "a '<' that starts no tag");
        if (!name(t.name)) return fail(lt, "a tag named '" + std::string(t.name) + "'");
        if (rootDone_) return fail(lt, tag(t.name) + " after </svg>");
        if (t.root && t.name != "svg")
            return fail(lt, "the picture is " + tag(t.name) + ", not <svg>");
        // The rasteriser takes any <svg> for the picture's own size and ends a tag at its first
        // '>': one inside the picture, or a '<' or '>' inside a tag, would draw another picture.
        if (!t.root && t.name == "svg") return fail(lt, "an <svg> inside the picture");
        if (t.gt == npos) return cut(t);
        if (const size_t inner = s_.find('<', k); inner < t.gt)
            return fail(inner, "a '<' inside " + tag(t.name));
        bool selfClosed = false;
        if (!attributes(t, k, selfClosed)) return false;
        rootSeen_ = true;
        if (!selfClosed)
            open_.push_back(t.name);
        else
            rootDone_ = t.root;
        i = k;
        return true;
    }

    // A start tag's attributes, written name="value" or name='value', each name once (the
    // rasteriser would take one and the size written over it another), to its end: `k` past it.
    bool attributes(const Tag& t, size_t& k, bool& selfClosed) {
        std::vector<std::string_view> names;
        for (;;) {
            skipSpace(k);
            if (k >= n_) return cut(t);
            if (s_[k] == '>') {
                ++k;
                return true;
            }
            if (s_[k] == '/') {
                if (k + 1 >= n_) return cut(t);
                if (s_[k + 1] != '>') return fail(k, "a stray '/' in " + tag(t.name));
                selfClosed = true;
                k += 2;
                return true;
            }
            const size_t at = k;
            std::string_view name;
            if (!attribute(t, k, name)) return false;
            if (std::find(names.begin(), names.end(), name) != names.end())
                return fail(at, "'" + std::string(name) + "' twice in " + tag(t.name));
            names.push_back(name);
        }
    }

    // One attribute, its name in `attr` and `k` past its value; the root's viewBox is kept.
    bool attribute(const Tag& t, size_t& k, std::string_view& attr) {
        const size_t a = k;
        while (k < n_ && !space(s_[k]) && s_[k] != '=' && s_[k] != '>' && s_[k] != '/') ++k;
        attr = std::string_view(s_.data() + a, k - a);
        skipSpace(k);
        if (k >= n_) return cut(t);
        if (attr.empty() || s_[k] != '=')
            return fail(k, "an attribute '" + std::string(attr) + "' of " + tag(t.name) +
                               " without its value");
        if (!name(attr)) return fail(a, "an attribute named '" + std::string(attr) + "'");
        ++k;
        skipSpace(k);
        if (k >= n_) return cut(t);
        if (s_[k] != '"' && s_[k] != '\'')
            return fail(
                k, "the value of '" + std::string(attr) + "' in " + tag(t.name) + " is not quoted");
        const size_t e = s_.find(s_[k], k + 1);
        if (e == npos) return cut(t);
        if (e > t.gt)
            return fail(t.gt,
                        "a '>' inside the value of '" + std::string(attr) + "' in " + tag(t.name));
        if (t.root && attr == "viewBox") viewBox_.assign(s_, k + 1, e - k - 1);
        k = e + 1;
        return true;
    }

    const std::string& s_;
    const size_t n_;
    std::string& why_;
    std::string& viewBox_;
    std::vector<std::string_view> open_;
    bool rootSeen_ = false, rootDone_ = false;
};

}  // namespace

bool wholeSvg(const std::string& s, std::string& why, std::string& viewBox) {
    return SvgChecker(s, why, viewBox).whole();
}

namespace {

// A picture's viewBox as the renderer can use it: four numbers (spaces or commas between) and
// nothing else, giving a positive size within the scene's reach.
bool usableBox(std::string v, ArtDef& a) {
    std::replace(v.begin(), v.end(), ',', ' ');
    std::istringstream vs(v);
    double x, y, w, h;
    if (!(vs >> x >> y >> w >> h) || w <= 0 || h <= 0) return false;
    if (vs >> std::ws; !vs.eof()) return false;  // four numbers and nothing after them
    // Pictures are drawn in scene units (a screen is 600 wide): a box beyond this is no picture
    // of the game, and its pixel size would not fit the renderer's integers; nor is one smaller
    // than a thousandth of a unit, which the rasteriser's floats take for no size at all.
    constexpr double kFarthest = 1e5, kSmallest = 1e-3;
    for (double v : {x, y, w, h})
        if (!(std::abs(v) <= kFarthest)) return false;
    if (w < kSmallest || h < kSmallest) return false;
    a.boxX = x;
    a.boxY = y;
    a.boxW = w;
    a.boxH = h;
    return true;
}

// Reads a picture whole and checks it as the library takes it; "" when it is good, with its
// box in `box`, otherwise what is wrong with it.
std::string checkArt(const std::string& artDir, const std::string& svg, ArtDef& box) {
    namespace fs = std::filesystem;
    const fs::path p = fs::path(artDir) / svg;
    std::string text, why, viewBox;
    if (!readRegularFile(p.string(), Library::kMaxFileBytes, text, why)) {
        std::error_code ec;
        if (fs::status(p, ec).type() != fs::file_type::not_found) return "cannot be read: " + why;
        if (!fs::is_directory(artDir, ec)) return "not found: there is no art folder " + artDir;
        return "not found in " + artDir;
    }
    if (!wholeSvg(text, why, viewBox)) return "is not a whole SVG picture: " + why;
    if (!usableBox(viewBox, box)) return "has no usable viewBox";
    return "";
}

}  // namespace

Library::ArtCheck Library::readArt() const {
    // Each picture is read once (every frame of a part shows its outline), and a few side by
    // side: the library reads hundreds of them, whole, as the game starts.
    ArtCheck check;
    std::vector<const std::string*> pictures;
    for (const auto& [name, s] : symbols_)
        for (const auto& a : s.art)
            if (check.slot.try_emplace(a.svg, pictures.size()).second) pictures.push_back(&a.svg);
    check.pictures.resize(pictures.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < pictures.size();) {
            ArtCheck::Picture& p = check.pictures[i];
            try {
                p.wrong = checkArt(artDir, *pictures[i], p.box);
            } catch (const std::exception& e) {
                p.wrong = std::string("cannot be read: ") + e.what();
            }
        }
    };
    const size_t threads =
        std::min<size_t>({4, std::thread::hardware_concurrency(), pictures.size() / 64});
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: fewer do it
        }
    }
    work();
    for (std::thread& t : pool) t.join();
    return check;
}

void Library::applyArt(const ArtCheck& check) {
    // The first fault in the library's order is the one told, however the reading went.
    for (auto& [name, s] : symbols_) {
        for (auto& a : s.art) {
            const ArtCheck::Picture& c = check.pictures[check.slot.at(a.svg)];
            if (!c.wrong.empty()) Where{s.file, name, {}}.fail("art '" + a.svg + "' " + c.wrong);
            a.boxX = c.box.boxX;
            a.boxY = c.box.boxY;
            a.boxW = c.box.boxW;
            a.boxH = c.box.boxH;
        }
    }
}

void Library::boxArt(const std::vector<const Symbol*>& symbols) {
    for (auto& [name, s] : symbols_) {
        if (std::find(symbols.begin(), symbols.end(), &s) == symbols.end()) continue;
        for (auto& a : s.art) {
            ArtDef box;
            try {
                if (!checkArt(artDir, a.svg, box).empty()) continue;
            } catch (const std::exception&) {
                continue;
            }
            a.boxX = box.boxX;
            a.boxY = box.boxY;
            a.boxW = box.boxW;
            a.boxH = box.boxH;
        }
    }
}

void Library::validate() {
    validateSymbols();
    if (!artDir.empty()) applyArt(readArt());
}

void Library::validateSymbols() {
    for (const auto& [name, s] : symbols_) {
        for (const auto& c : s.children) {
            const Symbol* cs = find(c.symbol);
            Where w{s.file, name, c.name};
            if (!cs) w.fail("unknown symbol '" + c.symbol + "'");
            if (c.frame > cs->frames)
                w.fail("starts on frame " + std::to_string(c.frame) + " but '" + c.symbol +
                       "' has " + std::to_string(cs->frames));
        }
    }
    // No symbol may contain itself, however deep: a depth-first walk on a stack of its own, so
    // a long chain of symbols cannot run the program's stack out.
    std::map<std::string, int> state;  // 1 visiting, 2 done
    struct Step {
        const Symbol* symbol;
        size_t next;  // the next child to look at
    };
    std::vector<Step> path;
    for (const auto& [name, root] : symbols_) {
        if (state[name] != 0) continue;
        state[name] = 1;
        path.push_back({&root, 0});
        while (!path.empty()) {
            Step& top = path.back();
            if (top.next == top.symbol->children.size()) {
                state[top.symbol->name] = 2;
                path.pop_back();
                continue;
            }
            const Symbol& s = *top.symbol;
            const ChildDef& c = s.children[top.next++];
            int& st = state[c.symbol];
            if (st == 1)
                Where{s.file, s.name, c.name}.fail("symbol '" + c.symbol + "' contains itself");
            if (st == 0) {
                st = 1;
                path.push_back({&get(c.symbol), 0});
            }
        }
    }
}

Library Library::loadDirectory(const std::string& dir, bool withArt) {
    namespace fs = std::filesystem;
    // "library/" is the folder "library": its art is beside it, not in it.
    std::string folder = dir;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec == std::errc::no_such_file_or_directory)
        throw LibraryError(folder + ": library folder not found");
    if (ec) throw LibraryError(folder + ": library folder cannot be read: " + ec.message());
    std::vector<fs::path> files;
    while (it != fs::directory_iterator()) {
        if (it->path().extension() == ".json") files.push_back(it->path());
        if (it.increment(ec); ec)
            throw LibraryError(folder + ": library folder cannot be read: " + ec.message());
    }
    std::sort(files.begin(), files.end());
    Library lib;
    lib.artDir = (fs::path(folder) / ".." / "art").lexically_normal().string();
    for (const auto& f : files) {
        std::string text, why;
        if (!readRegularFile(f.string(), kMaxFileBytes, text, why))
            throw LibraryError(f.string() + ": cannot be read: " + why);
        lib.addDocument(text, f.string());
    }
    if (withArt)
        lib.validate();
    else
        lib.validateSymbols();
    return lib;
}

const Symbol* Library::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

const Symbol& Library::get(const std::string& name) const {
    const Symbol* s = find(name);
    if (!s) throw LibraryError("library: no symbol '" + name + "'");
    return *s;
}

}  // namespace vx
