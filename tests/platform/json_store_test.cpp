// The store on disk: records survive a restart, a bad file is kept aside and never breaks the
// game, and an interrupted commit never costs the record committed before it.
#include "platform/json_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/harness.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

struct JsonStore : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("velmorix-store-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path file() const { return dir / "vmrxo.json"; }
    void writeFile(const fs::path& p, const std::string& text) const {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    static std::string readFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(JsonStore, ARecordSurvivesARestartAndAMissingKeyReadsAbsent) {
    {
        JsonFileStore store(dir);  // makes the folder
        StoreRecord& r = store.open("vmrxo");
        EXPECT_FALSE(r.get("sohigh"));
        r.set("sohigh", 12);
        r.set("starsarray", std::vector<int>{0, 3, 2});
        r.commit();
        EXPECT_EQ(&store.open("vmrxo"), &r);  // one handle per record for the run
    }
    JsonFileStore again(dir);
    StoreRecord& r = again.open("vmrxo");
    EXPECT_EQ(r.get("sohigh"), nlohmann::json(12));
    EXPECT_EQ(r.get("starsarray"), nlohmann::json({0, 3, 2}));
    EXPECT_FALSE(r.get("musicon"));
    EXPECT_FALSE(fs::exists(dir / "vmrxo.json.tmp"));
}

TEST_F(JsonStore, ABadFileReadsEmptyAndIsKeptAside) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"truncated", R"({"sohigh": 7, "starsarray": [0, 1,)"},
        {"empty", ""},
        {"not JSON", "sohigh=7"},
        {"a list, not a record", "[7, 1, 1]"},
        {"a number, not a record", "7"},
        {"binary", "\xff\xfe\x00\x01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        writeFile(file(), c.text);
        JsonFileStore store(dir);
        JsonFileRecord& r = store.open("vmrxo");
        EXPECT_FALSE(r.get("sohigh"));
        EXPECT_EQ(r.keptAside(), dir / "vmrxo.json.bad-1");
        EXPECT_EQ(readFile(dir / "vmrxo.json.bad-1"), c.text);
        r.set("sohigh", 3);
        r.commit();
        EXPECT_EQ(nlohmann::json::parse(readFile(file()))["sohigh"], 3);
        EXPECT_TRUE(fs::exists(dir / "vmrxo.json.bad-1"));  // still there beside the new one
    }
}

TEST_F(JsonStore, ASecondBadFileDoesNotReplaceTheFirst) {
    writeFile(file(), "first");
    {
        JsonFileStore store(dir);
        store.open("vmrxo");
    }
    writeFile(file(), "second");
    JsonFileStore store(dir);
    EXPECT_EQ(store.open("vmrxo").keptAside(), dir / "vmrxo.json.bad-2");
    EXPECT_EQ(readFile(dir / "vmrxo.json.bad-1"), "first");
    EXPECT_EQ(readFile(dir / "vmrxo.json.bad-2"), "second");
}

TEST_F(JsonStore, AStaleTempFileFromAnInterruptedCommitLeavesTheRecordWhole) {
    {
        JsonFileStore store(dir);
        store.open("vmrxo").set("sohigh", 9);
        store.open("vmrxo").commit();
    }
    // The device died after writing half a temp file, before the rename.
    writeFile(dir / "vmrxo.json.tmp", R"({"sohigh": 10, "sta)");
    JsonFileStore store(dir);
    JsonFileRecord& r = store.open("vmrxo");
    EXPECT_EQ(r.get("sohigh"), nlohmann::json(9));
    EXPECT_TRUE(r.keptAside().empty());
    r.set("sohigh", 10);
    r.commit();  // goes over the stale temp file
    EXPECT_FALSE(r.lastCommitFailed());
    EXPECT_EQ(nlohmann::json::parse(readFile(file()))["sohigh"], 10);
}

TEST_F(JsonStore, AFailingWriteLeavesThePreviousRecordWhole) {
    JsonFileStore store(dir);
    JsonFileRecord& r = store.open("vmrxo");
    r.set("sohigh", 9);
    r.commit();
    const std::string before = readFile(file());

    fs::create_directories(dir / "vmrxo.json.tmp");  // the temp file cannot be written
    r.set("sohigh", 10);
    r.commit();
    EXPECT_TRUE(r.lastCommitFailed());
    EXPECT_EQ(readFile(file()), before);
    EXPECT_EQ(r.get("sohigh"), nlohmann::json(10));  // the run goes on with what it has

    fs::remove(dir / "vmrxo.json.tmp");
    r.commit();  // the next commit writes it
    EXPECT_FALSE(r.lastCommitFailed());
    EXPECT_EQ(nlohmann::json::parse(readFile(file()))["sohigh"], 10);
}

// The game on a broken file starts from the defaults and never writes over what it found.
TEST_F(JsonStore, TheGameStartsFromDefaultsOnABadFileAndKeepsIt) {
    writeFile(file(), R"({"sohigh": 40, "starsarray": [0, 3, 3)");
    JsonFileStore disk(dir);
    test::HarnessOptions o;
    o.store = &disk;
    test::Harness h(o);
    EXPECT_EQ(h.game->hoogste, 1);
    EXPECT_EQ(h.game->lvl, 1);
    EXPECT_EQ(h.game->starsarray, std::vector<int32_t>(106, 0));
    EXPECT_TRUE(h.game->musicon);
    EXPECT_TRUE(fs::exists(dir / "vmrxo.json.bad-1"));
}

}  // namespace
}  // namespace vx
