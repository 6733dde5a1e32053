#include "support/harness.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "assets_dir.h"

namespace vx::test {

std::string gameLibraryDir() { return std::string(VELMORIX_ASSETS_DIR) + "/library"; }

// Found from the assets folder, which the build names by its absolute path: __FILE__ is
// relative when a compile cache rewrites paths below a base folder.
std::string testLibraryDir() {
    return (std::filesystem::path(VELMORIX_ASSETS_DIR).parent_path() / "tests" / "support" /
            "test_library")
        .string();
}

namespace {

Library loadLibrary(const std::string& dir) {
    // A game whose art is still on its way has no library folder yet: an empty library.
    if (!std::filesystem::is_directory(dir)) return Library{};
    return Library::loadDirectory(dir);
}

Library loadLibrary(const std::string& dir, bool reuse) {
    if (!reuse) return loadLibrary(dir);
    static std::map<std::string, Library> read;
    auto it = read.find(dir);
    if (it == read.end()) it = read.emplace(dir, loadLibrary(dir)).first;
    return it->second;
}

HeadlessDisplayServices::Config displayConfig(const HarnessOptions& o) {
    HeadlessDisplayServices::Config c;
    c.fullWidth = o.width;
    c.fullHeight = o.height;
    c.cutout = o.cutout;
    c.available = o.displayAvailable;
    return c;
}

}  // namespace

// The stage is portrait whatever the device reports, as the game measures it.
Harness::Harness(HarnessOptions o)
    : options(std::move(o)),
      library(loadLibrary(options.libraryDir, options.reuseLibrary)),
      stage(std::min(options.width, options.height), std::max(options.width, options.height)),
      display(displayConfig(options)),
      random(options.seed),
      platform{library,
               stage,
               ticker,
               options.audio ? *options.audio : audio,
               options.store ? *options.store : store,
               browser,
               display,
               app,
               random} {
    if (options.stored) {
        if (options.store) {
            // Another store: the earlier run's record goes in as that run would have left it.
            StoreRecord& r = options.store->open("vmrxo");
            if (options.stored->is_object())
                for (const auto& [key, value] : options.stored->items()) r.set(key, value);
            r.commit();
        } else {
            store.preload("vmrxo", *options.stored);
        }
    }
    game = std::make_unique<Main>(platform);
    if (options.callInit) start();
}

Harness::~Harness() {
    // Main's clip leaves the stage before Main goes, so nothing on the stage points into it.
    if (game && game->self) game->self->removeFromParent();
    game.reset();
}

void Harness::start() {
    if (!game->self->parent()) stage.root().addChild(game->self);
    game->init();
}

void Harness::tick(int n) {
    for (int i = 0; i < n; ++i) ticker.tick(stage);
}

Clip* Harness::find(const std::string& path) const {
    if (game->sceneScherm)
        if (Clip* c = game->sceneScherm->find(path)) return c;
    if (Clip* c = game->self->find(path)) return c;
    return stage.rootPtr()->find(path);
}

int Harness::overlays() const {
    int n = 0;
    for (const ClipPtr& k : stage.rootPtr()->children()) n += k->isRect();
    return n;
}

Harness::Leftovers Harness::leftovers() const {
    Leftovers l;
    l.handlers = ticker.installed();
    l.overlays = overlays();
    l.clipsOnMain = static_cast<int>(game->self->children().size());
    std::function<void(const Clip&)> walk = [&](const Clip& c) {
        for (TouchKind k : {TouchKind::Down, TouchKind::Release, TouchKind::Leave})
            if (c.hasAnyListener(k)) {
                ++l.listeners;
                break;
            }
        for (const ClipPtr& ch : c.children()) walk(*ch);
    };
    walk(*stage.rootPtr());
    return l;
}

std::string Harness::screenSymbol() const {
    const Clip* s = game->sceneScherm.get();
    return s && s->symbol() ? s->symbol()->name : std::string();
}

bool Harness::press(const std::string& path) {
    Clip* c = find(path);
    if (!c) throw std::runtime_error("press: no clip '" + path + "' on the stage");
    return stage.pressClip(*c);
}

bool Harness::pressAt(double x, double y) { return stage.touchDown(x, y); }

bool Harness::release(double x, double y) { return stage.touchRelease(x, y); }

void Harness::moveTo(double x, double y) { stage.touchMove(x, y); }

void Harness::leave() { stage.touchMove(-1e9, -1e9); }

bool Harness::back() {
    const bool swallowed = app.onBackKey ? app.onBackKey() : false;
    if (!swallowed) app.exit();  // the platform's own answer to the back key
    return swallowed;
}

void Harness::activate() {
    if (app.onActivate) app.onActivate();
}

void Harness::deactivate() {
    if (app.onDeactivate) app.onDeactivate();
}

}  // namespace vx::test
