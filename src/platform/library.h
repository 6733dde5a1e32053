#pragma once
// The symbol library: every clip the game builds comes from a symbol described in
// assets/library/*.json (format in docs/library-format.md). Loaded once at start-up and
// validated whole; a broken file ends start-up with one line naming file, symbol and child.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vx {

// One child placed inside a symbol.
struct ChildDef {
    std::string name;    // instance name, unique within the symbol
    std::string symbol;  // library symbol it is made from
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    bool shown = true;
    int frame = 1;         // frame the child starts on
    bool playing = false;  // child starts playing from `frame`
};

// A picture drawn on a range of frames. The SVG's viewBox is in the clip's own units,
// centred on the clip's origin.
struct ArtDef {
    int firstFrame = 1;
    int lastFrame = 1;
    std::string svg;     // path below assets/art/
    bool above = false;  // drawn above the children instead of below
    // The picture's viewBox (its extent in the clip's units), read when the library is
    // validated with an art folder; zero size when unknown.
    double boxX = 0, boxY = 0, boxW = 0, boxH = 0;
};

// What a frame does when the clip enters it (after the tick's handlers).
struct FrameActionDef {
    enum class Kind { Stop, SetFlag };
    int frame = 1;
    Kind kind = Kind::Stop;
    std::string flag;   // for SetFlag
    bool value = true;  // for SetFlag: what the flag becomes
};

// Where a clip takes touches, in its own units.
struct PressAreaDef {
    enum class Shape { Rect, Circle };
    Shape shape = Shape::Rect;
    double x = 0, y = 0, w = 0, h = 0;  // rect: top-left and size; circle: centre x,y and radius w
};

// A text field: the clip shows its text with this style.
struct TextDef {
    double size = 24;
    uint32_t color = 0xFFFFFF;
    std::string align = "center";  // left, center, right
    bool bold = false;
};

struct Symbol {
    std::string name;
    std::string file;  // library file it came from, for messages
    int frames = 1;
    std::vector<ArtDef> art;
    std::vector<ChildDef> children;
    std::vector<FrameActionDef> actions;
    std::vector<PressAreaDef> press;
    std::optional<TextDef> text;
    // A paintable region: its art carries the placeholder fill and the frame is a colour frame
    // (1 unpainted, 2-8 colours, 9 mixed, +10 burnt, +20 variant) drawn through the palette.
    bool paint = false;

    const ChildDef* child(const std::string& n) const;
};

// A sound the game plays by name; the platform's audio makes or loads it.
struct SoundDef {
    std::string name;
};

class LibraryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads a whole regular file of at most `limit` bytes into `text`. Anything else (no file, a
// folder, a device, a pipe, a link that goes round, a file past the limit) is refused without
// waiting on it or reading past the limit: false, with the reason in `why`.
bool readRegularFile(const std::string& path, size_t limit, std::string& text, std::string& why);

// Whether SVG text is a whole picture: one <svg> element whose tags all close, nothing after
// it but comments. False with the reason, and the line, in `why`. `viewBox` gets the root's
// viewBox attribute as written (empty when it has none).
bool wholeSvg(const std::string& text, std::string& why, std::string& viewBox);

class Library {
  public:
    // The largest library file and picture the game reads.
    static constexpr size_t kMaxFileBytes = size_t{4} << 20;

    // Loads every *.json in `dir` (sorted by name; `dir/` is the same folder) with its art
    // folder `art` beside it, and validates the whole; throws LibraryError with one clear line
    // naming the file, and never anything else for what it finds in the folders. Without
    // `withArt` the pictures are left to readArt and applyArt.
    static Library loadDirectory(const std::string& dir, bool withArt = true);
    // Loads one document given as text (tests); `file` names it in messages.
    void addDocument(const std::string& text, const std::string& file);
    // Checks that every child's symbol exists and there are no cycles, and (with an art folder)
    // that every picture is a whole SVG file with a usable viewBox, which it records; throws
    // LibraryError.
    void validate();

    // The pictures' check in halves, so that a start may go on beside it (the window's):
    // readArt reads and checks every picture the symbols show but records nothing, so it may
    // run on another thread while boxArt records some boxes and they are read; applyArt then
    // records every box and throws the first fault in the library's order, as validate does.
    struct ArtCheck {
        struct Picture {
            ArtDef box;
            std::string wrong;  // empty when the picture is good
        };
        std::map<std::string, size_t> slot;  // a picture's path: its place in `pictures`
        std::vector<Picture> pictures;
    };
    ArtCheck readArt() const;
    void applyArt(const ArtCheck& check);
    // Reads the pictures of these symbols alone and records their boxes; a picture that is not
    // good is left without one (applyArt tells what is wrong with it).
    void boxArt(const std::vector<const Symbol*>& symbols);

    const Symbol* find(const std::string& name) const;
    const Symbol& get(const std::string& name) const;  // throws LibraryError when missing
    const std::map<std::string, Symbol>& symbols() const { return symbols_; }
    std::string artDir;  // where ArtDef::svg paths are resolved (loadDirectory: ../art beside it)

  private:
    // Every child's symbol exists and no symbol contains itself; throws LibraryError.
    void validateSymbols();

    std::map<std::string, Symbol> symbols_;
};

}  // namespace vx
