#include "platform/library.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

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

namespace {

// The viewBox of an SVG file: four numbers after viewBox=. It stands in the root tag, so the
// file is read only as far as that (a picture's paths can run to many kilobytes), in plain
// reads: the library looks at hundreds of pictures as the game starts.
bool readViewBox(const std::filesystem::path& p, ArtDef& a) {
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    const std::unique_ptr<std::FILE, Closer> in(std::fopen(p.c_str(), "rb"));
    if (!in) return false;
    std::setvbuf(in.get(), nullptr, _IONBF, 0);
    std::string t;
    size_t at = std::string::npos, end = std::string::npos;
    for (char buf[4096]; end == std::string::npos;) {
        const size_t got = std::fread(buf, 1, sizeof buf, in.get());
        if (got == 0) break;
        const size_t from = t.size() < 8 ? 0 : t.size() - 8;
        t.append(buf, got);
        if (at == std::string::npos) at = t.find("viewBox=", from);
        if (at != std::string::npos && at + 9 <= t.size()) end = t.find(t[at + 8], at + 9);
    }
    if (at == std::string::npos || at + 9 > t.size()) return false;
    if (end == std::string::npos) return false;
    std::string v = t.substr(at + 9, end - at - 9);
    std::replace(v.begin(), v.end(), ',', ' ');
    std::istringstream vs(v);
    double x, y, w, h;
    if (!(vs >> x >> y >> w >> h) || w <= 0 || h <= 0) return false;
    // Pictures are drawn in scene units (a screen is 600 wide): a box beyond this is no picture
    // of the game, and its pixel size would not fit the renderer's integers.
    constexpr double kFarthest = 1e5;
    for (double v : {x, y, w, h})
        if (!(std::abs(v) <= kFarthest)) return false;
    a.boxX = x;
    a.boxY = y;
    a.boxW = w;
    a.boxH = h;
    return true;
}

}  // namespace

void Library::validate() {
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
    if (!artDir.empty()) {
        // Many symbols share a picture (every frame of a part shows its outline): each file is
        // looked at once.
        std::map<std::string, std::optional<ArtDef>> seen;
        for (auto& [name, s] : symbols_) {
            for (auto& a : s.art) {
                auto [it, added] = seen.try_emplace(a.svg);
                if (added) {
                    const auto p = std::filesystem::path(artDir) / a.svg;
                    ArtDef box;
                    if (readViewBox(p, box))
                        it->second = box;
                    else if (!std::filesystem::exists(p))
                        Where{s.file, name, {}}.fail("art '" + a.svg + "' not found in " + artDir);
                }
                if (!it->second)
                    Where{s.file, name, {}}.fail("art '" + a.svg + "' has no usable viewBox");
                a.boxX = it->second->boxX;
                a.boxY = it->second->boxY;
                a.boxW = it->second->boxW;
                a.boxH = it->second->boxH;
            }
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

Library Library::loadDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    Library lib;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw LibraryError(dir + ": library folder not found");
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    const auto art = fs::path(dir).parent_path() / "art";
    if (fs::is_directory(art, ec)) lib.artDir = art.string();
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        if (!in) throw LibraryError(f.string() + ": cannot be read");
        std::stringstream ss;
        ss << in.rdbuf();
        lib.addDocument(ss.str(), f.string());
    }
    lib.validate();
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
