/*
 * Turns the text of an input script into a list of events sorted by tick, and plays such events
 * one at a time. parseInputScript builds the list and throws at the first bad line, so a caller
 * gets a whole script or none. Session::playScript then walks the list by index and hands each
 * event that is due to applyEvent, which looks up a pressed clip with findClip and passes
 * everything else to the stage or the application's events. Nothing is remembered between calls
 * apart from constant tables.
 */
#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "platform/sdl/input.h"

namespace vx::app {
namespace {

// The whole word must be the number: "12x" stops short of the end and fails, as do "", "+5" and a
// value too large for a long.
bool toLong(const std::string& s, long& v) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, v);
    return r.ec == std::errc() && r.ptr == end;
}

// A finite number, whole or not; nothing else (no "inf", no "nan", no trailing junk).
bool toCoordinate(const std::string& s, double& v) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, v, std::chars_format::general);
    // from_chars itself accepts "inf" and "nan", hence the extra isfinite.
    return r.ec == std::errc() && r.ptr == end && std::isfinite(v);
}

}  // namespace

std::string visible(std::string_view word) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : word) {
        // A plain char may be negative, and b >> 4 would then index outside hex. As unsigned, the
        // byte 0xC3 gives 12 and 3, written \xC3.
        const auto b = static_cast<unsigned char>(ch);
        if (b > 0x20 && b < 0x7F) {
            out += ch;
        } else {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 0xF];
        }
    }
    return out;
}

std::vector<ScriptEvent> parseInputScript(std::string_view text, const std::string& file) {
    using Kind = ScriptEvent::Kind;
    static const std::map<std::string, Kind> xy = {
        {"tap", Kind::Tap}, {"down", Kind::Down}, {"move", Kind::Move}, {"up", Kind::Up}};
    static const std::map<std::string, Kind> bare = {{"back", Kind::Back},
                                                     {"deactivate", Kind::Deactivate},
                                                     {"activate", Kind::Activate},
                                                     {"quit", Kind::Quit}};
    std::vector<ScriptEvent> out;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    size_t n = 0, at = 0;
    while (at < text.size()) {
        size_t eol = text.find('\n', at);
        if (eol == std::string_view::npos) eol = text.size();
        std::string line(text.substr(at, eol - at));
        // With no newline after the last line, eol is the text's size, so this steps past the end
        // and the loop stops.
        at = eol + 1;
        // Counted before blank and comment lines are skipped, so messages give the line's number
        // in the file.
        ++n;
        // The cut falls at the first '#' even inside a word, so a clip name containing one cannot
        // be written in a script.
        if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
        std::istringstream ls(line);
        std::vector<std::string> w;
        for (std::string t; ls >> t;) w.push_back(t);
        if (w.empty()) continue;
        // Always throws, which is why the code after a failed check may rely on it, such as
        // reading w[1] once the size is tested.
        auto fail = [&](const std::string& why) {
            throw ScriptError(file + ":" + std::to_string(n) + ": " + why);
        };
        ScriptEvent e;
        if (!toLong(w[0], e.tick) || e.tick < 0)
            fail("a line starts with its tick (0 or more), not '" + visible(w[0]) + "'");
        if (w.size() < 2) fail("what happens at tick " + w[0] + "?");
        const std::string& k = w[1];
        if (k == "press") {
            if (w.size() != 3) fail("press needs one clip name");
            e.kind = Kind::Press;
            e.clip = w[2];
        } else if (xy.count(k)) {
            if (w.size() != 4 || !toCoordinate(w[2], e.x) || !toCoordinate(w[3], e.y))
                fail(k + " needs x and y in stage pixels");
            e.kind = xy.at(k);
        } else if (bare.count(k)) {
            if (w.size() != 2) fail(k + " takes nothing more");
            e.kind = bare.at(k);
        } else {
            fail("unknown event '" + visible(k) +
                 "' (press, tap, down, move, up, back, deactivate, activate, quit)");
        }
        out.push_back(std::move(e));
    }
    // playScript stops at the first event not yet due, so an event out of order would hold back
    // earlier ones behind it.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.tick < b.tick; });
    return out;
}

// "menu.play" splits into head "menu" and rest "play". A clip named "menu" without a shown "play"
// does not end the search: the walk goes on into its children and then its siblings, remembering
// only the first hidden match.
Clip* findClip(Clip& root, const std::string& path) {
    const auto dot = path.find('.');
    const std::string head = path.substr(0, dot);
    const std::string rest = dot == std::string::npos ? "" : path.substr(dot + 1);
    Clip* hidden = nullptr;
    std::function<Clip*(Clip&)> walk = [&](Clip& c) -> Clip* {
        if (c.name() == head) {
            Clip* t = rest.empty() ? &c : c.find(rest);
            if (t) {
                if (t->shownOnStage()) return t;
                if (!hidden) hidden = t;
            }
        }
        for (const ClipPtr& k : c.children())
            if (Clip* f = walk(*k)) return f;
        return nullptr;
    };
    Clip* shown = walk(root);
    return shown ? shown : hidden;
}

bool applyEvent(const ScriptEvent& e, Stage& stage, AppEvents& app) {
    using Kind = ScriptEvent::Kind;
    switch (e.kind) {
        case Kind::Press: {
            Clip* c = findClip(stage.root(), e.clip);
            if (!c) return false;
            const bool reached = stage.pressClip(*c);
            stage.touchRelease(-1e9, -1e9);  // the finger lifts off again (elsewhere: no release)
            return reached;
        }
        case Kind::Tap:
            stage.touchDown(e.x, e.y);
            stage.touchRelease(e.x, e.y);
            return true;
        case Kind::Down: stage.touchDown(e.x, e.y); return true;
        case Kind::Move: stage.touchMove(e.x, e.y); return true;
        case Kind::Up:
            // The stage gets the finger's last position as a move before the release there.
            stage.touchMove(e.x, e.y);
            stage.touchRelease(e.x, e.y);
            return true;
        case Kind::Back: sdl::backKey(app); return true;
        case Kind::Deactivate:
            if (app.onDeactivate) app.onDeactivate();
            return true;
        case Kind::Activate:
            if (app.onActivate) app.onActivate();
            return true;
        case Kind::Quit: app.exit(); return true;
    }
    // Every kind returns inside the switch; this only gives the function a value after it.
    return true;
}

}  // namespace vx::app
