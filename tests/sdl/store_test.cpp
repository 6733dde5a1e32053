// Where the desktop keeps the game's record: the user's data folder by the XDG base-directory
// rules, whatever the environment holds.
#include "platform/sdl/store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "platform/json_store.h"

namespace vx::sdl {
namespace {

namespace fs = std::filesystem;

// Sets (or, given nothing, unsets) an environment variable while it lives.
class Env {
  public:
    // The old value is copied before anything changes, since setenv and unsetenv may invalidate
    // the pointer getenv returned.
    Env(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* v = std::getenv(name)) before_ = v;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // A variable that was set to an empty string goes back to empty, and only one that was absent
    // is unset.
    ~Env() {
        if (before_)
            ::setenv(name_, before_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* name_;
    // Holds nothing when the variable was not set at construction.
    std::optional<std::string> before_;
};

TEST(PrefStore, KeepsTheRecordInTheUsersDataFolderByTheBaseDirectoryRules) {
    const fs::path root =
        fs::temp_directory_path() / ("velmorix-pref-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path home = root / "home";
    const fs::path data = root / "data";
    // Only the home folder is made here: .local/share and the data folder are left for
    // openPrefStore to create.
    fs::create_directories(home);
    const fs::path inHome = home / ".local" / "share" / "velmorix" / "velmorix";
    const struct {
        const char* what;
        std::optional<std::string> xdgDataHome;
        fs::path want;
    } cases[] = {
        {"unset: HOME/.local/share", std::nullopt, inHome},
        {"empty: as if unset", "", inHome},
        {"relative: ignored", "velmorix-relative-data", inHome},
        {"absolute: taken", data.string(), data / "velmorix" / "velmorix"},
    };
    const Env h("HOME", home.string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one pass of the loop, so each case starts from the same environment.
        const Env x("XDG_DATA_HOME", c.xdgDataHome);
        std::ostringstream log;
        const auto store = openPrefStore(log);
        // The cast gives null for any other kind of store, which is how a run that keeps nothing
        // is told apart.
        const auto* files = dynamic_cast<const JsonFileStore*>(store.get());
        ASSERT_TRUE(files) << log.str();
        EXPECT_EQ(fs::path(files->folder()).lexically_normal(), c.want);
        EXPECT_TRUE(fs::is_directory(c.want));
        struct stat st {};
        ASSERT_EQ(::stat(c.want.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);  // for the user alone
        EXPECT_EQ(log.str(), "");
    }
    // A relative path would have landed under the working directory.
    EXPECT_FALSE(fs::exists("velmorix-relative-data"));

    // With no absolute folder to go by, the run keeps nothing and says so.
    const Env noHome("HOME", "relative-home");
    // Empty counts as unset, which leaves only the relative HOME. At the end noHome puts back the
    // test's home folder first, then h the user's own.
    const Env noData("XDG_DATA_HOME", "");
    std::ostringstream log;
    const auto store = openPrefStore(log);
    EXPECT_FALSE(dynamic_cast<const JsonFileStore*>(store.get()));
    EXPECT_NE(log.str().find("this run's progress is not kept"), std::string::npos) << log.str();
    EXPECT_FALSE(fs::exists("relative-home"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace vx::sdl
