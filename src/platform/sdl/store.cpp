#include "platform/sdl/store.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/headless.h"
#include "platform/json_store.h"

#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
#define VELMORIX_XDG_DATA_HOME 1
#endif

namespace vx::sdl {

namespace {

namespace fs = std::filesystem;

#ifdef VELMORIX_XDG_DATA_HOME
// The user's data folder by the XDG base-directory rules: XDG_DATA_HOME when it is an absolute
// path, else HOME/.local/share (an empty or a relative XDG_DATA_HOME is ignored). SDL takes
// the variable as it stands, which put an empty one at the root of the file system and a
// relative one below the current folder. The folders are made as SDL makes them, for the user
// alone.
bool prefFolder(std::string& folder, std::string& why) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    if (data && fs::path(data).is_absolute())
        base = data;
    else if (home && fs::path(home).is_absolute())
        base = fs::path(home) / ".local" / "share";
    else {
        why = "neither XDG_DATA_HOME nor HOME is an absolute path";
        return false;
    }
    const fs::path dir = base / "velmorix" / "velmorix";
    fs::path made;
    int failed = 0;
    for (const fs::path& part : dir) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) failed = errno;
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        why = "cannot make " + dir.string() + ": " + std::strerror(failed ? failed : ENOTDIR);
        return false;
    }
    folder = dir.string();
    return true;
}
#else
bool prefFolder(std::string& folder, std::string& why) {
    char* path = SDL_GetPrefPath("velmorix", "velmorix");
    if (!path) {
        why = SDL_GetError();
        return false;
    }
    folder = path;
    SDL_free(path);
    return true;
}
#endif

}  // namespace

std::string prefFolderOrNone() {
    std::string folder, why;
    return prefFolder(folder, why) ? folder : std::string();
}

std::unique_ptr<Store> openPrefStore(std::ostream& log) {
    std::string folder;
    std::string why;
    if (!prefFolder(folder, why)) {
        log << "velmorix: no folder to keep progress in (" << why
            << "); this run's progress is not kept\n";
        return std::make_unique<MemoryStore>();
    }
    try {
        return std::make_unique<JsonFileStore>(folder);
    } catch (const std::exception& e) {
        log << "velmorix: cannot keep progress in " << folder << " (" << e.what()
            << "); this run's progress is not kept\n";
        return std::make_unique<MemoryStore>();
    }
}

}  // namespace vx::sdl
