// The game's own symbol library loads whole, and the game starts on it.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/harness.h"

namespace vx {
namespace {

TEST(GameLibrary, LoadsWholeAndTheGameStartsOnIt) {
    const std::string dir = test::gameLibraryDir();
    if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no library folder yet: " << dir;
    Library lib;
    ASSERT_NO_THROW(lib = Library::loadDirectory(dir));
    test::Harness h;  // start-up on the real library
    EXPECT_TRUE(h.game->initDone);
    h.tick(60);
}

TEST(TestLibrary, LoadsWhole) {
    const Library lib = Library::loadDirectory(test::testLibraryDir());
    EXPECT_NE(lib.find("test_screen"), nullptr);
    EXPECT_NE(lib.find("spel"), nullptr);
}

}  // namespace
}  // namespace vx
