// The store on disk: records survive a restart, a bad file is kept aside and never breaks the
// game, and an interrupted commit never costs the record committed before it.
#include "platform/json_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
    // The names in the folder that are temp files of the record.
    std::vector<std::string> tempFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string n = e.path().filename().string();
            if (n.rfind("vmrxo.json.tmp", 0) == 0) names.push_back(n);
        }
        return names;
    }
    // A record file that holds `text`, which is no good: it reads empty, a copy of it is kept
    // aside, and the next commit writes a good record beside that copy.
    void expectKeptAsideAndReplaced(const std::string& text) {
        fs::remove_all(dir);
        writeFile(file(), text);
        JsonFileStore store(dir);
        JsonFileRecord& r = store.open("vmrxo");
        EXPECT_FALSE(r.get("sohigh"));
        EXPECT_EQ(r.keptAside(), dir / "vmrxo.json.bad-1");
        EXPECT_EQ(readFile(dir / "vmrxo.json.bad-1"), text);
        r.set("sohigh", 3);
        r.commit();
        EXPECT_FALSE(r.lastCommitFailed());
        EXPECT_EQ(nlohmann::json::parse(readFile(file())), nlohmann::json({{"sohigh", 3}}));
        EXPECT_TRUE(fs::exists(dir / "vmrxo.json.bad-1"));  // still there beside the new one
    }
};

std::string repeated(const std::string& unit, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += unit;
    return s;
}

// `depth` lists inside one another, the innermost holding `inner`.
std::string nested(int depth, const std::string& inner = "") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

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
    EXPECT_TRUE(tempFiles().empty());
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
        expectKeptAsideAndReplaced(c.text);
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

// Files may grow to `bytes` at most while it lives (writes beyond fail instead of killing).
struct FileSizeLimit {
    rlimit before{};
    void (*oldHandler)(int) = nullptr;
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = before;
        lim.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    }
};

TEST_F(JsonStore, AFailingWriteLeavesThePreviousRecordWhole) {
    JsonFileStore store(dir);
    JsonFileRecord& r = store.open("vmrxo");
    r.set("sohigh", 9);
    r.commit();
    const std::string before = readFile(file());

    r.set("starsarray", std::vector<int>(5000, 3));
    {
        FileSizeLimit full(before.size() + 16);  // as on a disk that is nearly full
        r.commit();
    }
    EXPECT_TRUE(r.lastCommitFailed());
    EXPECT_EQ(readFile(file()), before);
    EXPECT_TRUE(tempFiles().empty());               // the half-written temp file is gone
    EXPECT_EQ(r.get("starsarray")->size(), 5000u);  // the run goes on with what it has

    r.commit();  // the next commit writes it
    EXPECT_FALSE(r.lastCommitFailed());
    EXPECT_EQ(nlohmann::json::parse(readFile(file()))["starsarray"].size(), 5000u);
}

// A file nested far deeper, or far larger, than any record the game writes is a bad file: read
// whole, it would overflow the stack when written back or copied.
TEST_F(JsonStore, AFileBeyondTheBoundsIsABadFile) {
    const std::string deepObjects = [] {
        std::string t;
        for (int i = 0; i < 100000; ++i) t += "{\"a\":";
        t += "0";
        for (int i = 0; i < 100000; ++i) t += "}";
        return t;
    }();
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"lists 100,000 deep under an unknown key",
         R"({"sohigh": 7, "x": )" + nested(100000) + "}"},
        {"lists 100,000 deep in starsarray", R"({"starsarray": )" + nested(100000, "0") + "}"},
        {"records 100,000 deep", deepObjects},
        {"one level deeper than the bound", R"({"sohigh": 7, "x": )" + nested(64) + "}"},
        {"larger than the bound",
         R"({"sohigh": 7, "x": ")" + std::string(JsonFileRecord::kMaxFileBytes, 'a') + "\"}"},
        // Read, it would be a record the game can never save again.
        {"800 KB of numbers written back as 100000.0",
         R"({"sohigh": 7, "x": [)" + repeated("1E5,", 200000) + "0]}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectKeptAsideAndReplaced(c.text);
    }
}

// Right at the bounds a record is good, and writing it back costs no more than reading it.
TEST_F(JsonStore, ARecordAtTheBoundsIsKeptAndWrittenBackAtItsOwnSize) {
    std::string zeros = "0";
    for (int i = 0; i < 100000; ++i) zeros += ",0";
    const std::string deep = R"({"sohigh": 7, "x": )" + nested(63, zeros) + "}";  // 64 deep
    const std::string large =
        R"({"sohigh": 7, "x": ")" + std::string(JsonFileRecord::kMaxFileBytes - 22, 'a') + "\"}";
    ASSERT_EQ(large.size(), JsonFileRecord::kMaxFileBytes);
    // 392 KB that grow to 882 KB written back.
    const std::string numbers = R"({"sohigh": 7, "x": [)" + repeated("1E5,", 98000) + "0]}";
    for (const std::string* t : {&deep, &large, &numbers}) {
        const std::string& text = *t;
        fs::remove_all(dir);
        writeFile(file(), text);
        {
            JsonFileStore store(dir);
            JsonFileRecord& r = store.open("vmrxo");
            EXPECT_EQ(r.get("sohigh"), nlohmann::json(7));
            EXPECT_TRUE(r.keptAside().empty());
            r.set("sohigh", 8);
            r.commit();
            EXPECT_FALSE(r.lastCommitFailed());
        }
        if (t != &numbers) {
            EXPECT_LE(fs::file_size(file()), text.size() + 64);
        }
        JsonFileStore again(dir);
        EXPECT_EQ(again.open("vmrxo").get("sohigh"), nlohmann::json(8));
        EXPECT_TRUE(again.open("vmrxo").get("x") == nlohmann::json::parse(text)["x"]);
    }

    // A record grown past the bound is not written: the next start would not read it back.
    JsonFileStore store(dir);
    JsonFileRecord& r = store.open("vmrxo");
    const std::string before = readFile(file());
    r.set("x", std::string(JsonFileRecord::kMaxFileBytes, 'b'));
    r.commit();
    EXPECT_TRUE(r.lastCommitFailed());
    EXPECT_TRUE(readFile(file()) == before);
}

// A record read close to the bound would pass it with the game's own writes, and every save
// after it would fail: the save keeps the record as it was aside, whole, and leaves out the
// largest values the game did not set.
TEST_F(JsonStore, TheGameSavesBesideARecordReadAtTheBound) {
    const std::string head = R"({"sohigh": 40, "starsarray": [0, 3], "x": ")";
    const std::string text =
        head + std::string(JsonFileRecord::kMaxFileBytes - head.size() - 2, 'a') + "\"}";
    ASSERT_EQ(text.size(), JsonFileRecord::kMaxFileBytes);
    writeFile(file(), text);
    JsonFileStore disk(dir);
    test::HarnessOptions o;
    o.store = &disk;
    test::Harness h(o);
    JsonFileRecord& r = disk.open("vmrxo");
    EXPECT_TRUE(r.keptAside().empty());
    EXPECT_EQ(h.game->hoogste, 40);

    h.game->soundon = false;
    h.game->storeSoundSetting();
    EXPECT_FALSE(r.lastCommitFailed());
    EXPECT_EQ(nlohmann::json::parse(readFile(file())),
              nlohmann::json({{"sohigh", 40}, {"starsarray", {0, 3}}, {"soundon", 0}}));
    EXPECT_EQ(readFile(dir / "vmrxo.json.bad-1"), text);

    // The saves at their longest: every star and sohigh 10 or 11 digits long.
    h.game->starsarray.assign(106, INT32_MIN);
    h.game->storeProgress(INT32_MAX, true);
    h.game->storeMusicSetting();
    EXPECT_FALSE(r.lastCommitFailed());
    EXPECT_EQ(nlohmann::json::parse(readFile(file()))["sohigh"], INT32_MAX);
    EXPECT_FALSE(fs::exists(dir / "vmrxo.json.bad-2"));
}

// Temp files left by a copy of the game that was killed mid-commit are cleared once they are
// old enough that no running commit can own them; nothing else in the folder is touched.
TEST_F(JsonStore, OldTempFilesOfTheRecordAreClearedAndNothingElse) {
    const auto now = fs::file_time_type::clock::now();
    const auto old = now - std::chrono::hours(2);
    auto make = [&](const std::string& name, bool isOld) {
        writeFile(dir / name, "{\"sohigh\": 5");
        if (isOld) fs::last_write_time(dir / name, old);
    };
    make("vmrxo.json", false);
    fs::remove(file());
    make("vmrxo.json.tmp", true);  // an older version's fixed name
    make("vmrxo.json.tmp-4242-1-0123456789abcdef", true);
    make("vmrxo.json.tmp-4243-7-fedcba9876543210", false);  // a commit running now
    // Dated ahead, as after the clock was set back: far ahead it is as old; a little ahead (a
    // clock a little off) it may be a commit running now.
    make("vmrxo.json.tmp-4244-1-00000000000000aa", false);
    fs::last_write_time(dir / "vmrxo.json.tmp-4244-1-00000000000000aa",
                        now + std::chrono::hours(2));
    make("vmrxo.json.tmp-4245-1-00000000000000bb", false);
    fs::last_write_time(dir / "vmrxo.json.tmp-4245-1-00000000000000bb",
                        now + std::chrono::minutes(1));
    make("other.json.tmp-4242-1-0123456789abcdef", true);  // another record's
    make("vmrxo.json.bad-1", true);
    make("vmrxo.json.tmpnote", true);
    fs::create_directories(dir / "vmrxo.json.tmp-1-1-dir");
    fs::last_write_time(dir / "vmrxo.json.tmp-1-1-dir", old);
    const fs::path outside = dir.string() + "-outside";
    writeFile(outside, "keep");
    fs::create_symlink(outside, dir / "vmrxo.json.tmp-9-9-link");
    fs::last_write_time(outside, old);

    JsonFileStore store(dir);
    store.open("vmrxo");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{
                        "other.json.tmp-4242-1-0123456789abcdef",
                        "vmrxo.json.bad-1",
                        "vmrxo.json.tmp-1-1-dir",
                        "vmrxo.json.tmp-4243-7-fedcba9876543210",
                        "vmrxo.json.tmp-4245-1-00000000000000bb",
                        "vmrxo.json.tmp-9-9-link",
                        "vmrxo.json.tmpnote",
                    }));
    EXPECT_EQ(readFile(outside), "keep");
    fs::remove(outside);
}

// Two copies of the game commit to one folder at once, again and again: whenever anyone looks,
// the file is one whole record of one of them, never a mix, and no commit fails.
TEST_F(JsonStore, TwoCopiesCommittingAtOnceAlwaysLeaveOneWholeRecord) {
    constexpr int kCommits = 400;
    // Copy w writes serials w * 1000 + 1, + 2, ...; every field of a commit carries its serial.
    auto pad = [](int serial) {
        return std::string(30000, static_cast<char>('a' + serial / 1000));
    };
    fs::create_directories(dir);
    auto copyOfTheGame = [&](int w) {
        JsonFileStore store(dir);
        JsonFileRecord& r = store.open("vmrxo");
        bool failed = false;
        for (int serial = w * 1000 + 1; serial <= w * 1000 + kCommits; ++serial) {
            r.set("serial", serial);
            r.set("pad", pad(serial));
            r.set("sohigh", serial % 100);
            r.commit();
            failed = failed || r.lastCommitFailed();
        }
        ::_exit(failed ? 3 : 0);
    };
    auto whole = [&](const std::string& text) -> testing::AssertionResult {
        const auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j["serial"].is_number_integer())
            return testing::AssertionFailure() << "not a record: " << text.substr(0, 80);
        const int serial = j["serial"];
        if (j["pad"] != pad(serial) || j["sohigh"] != serial % 100)
            return testing::AssertionFailure() << "fields of two commits, serial " << serial;
        return testing::AssertionSuccess();
    };
    std::vector<pid_t> running;
    for (int w = 0; w < 2; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) copyOfTheGame(w);
        running.push_back(pid);
    }
    int looks = 0;
    while (!running.empty()) {
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            if (::waitpid(*it, &status, WNOHANG) == *it) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a commit failed";
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        if (!fs::exists(file())) continue;
        EXPECT_TRUE(whole(readFile(file())));
        ++looks;
    }
    const auto last = nlohmann::json::parse(readFile(file()));
    EXPECT_TRUE(whole(last.dump()));
    EXPECT_TRUE(last["serial"] == kCommits || last["serial"] == 1000 + kCommits);
    EXPECT_TRUE(tempFiles().empty());
    EXPECT_GT(looks, 0);
}

// Two copies of the game on one folder each write back the record they read: a commit writes
// what the other committed meanwhile with its own newer values over it.
TEST_F(JsonStore, ACommitKeepsWhatAnotherCopyCommittedMeanwhile) {
    {
        JsonFileStore first(dir);
        first.open("vmrxo").set("musicon", 1);
        first.open("vmrxo").commit();
    }
    JsonFileStore a(dir);
    JsonFileStore b(dir);  // both read the record before either commits
    JsonFileRecord& ra = a.open("vmrxo");
    JsonFileRecord& rb = b.open("vmrxo");
    ra.set("sohigh", 20);
    ra.commit();
    rb.set("soundon", 0);
    rb.commit();
    EXPECT_EQ(nlohmann::json::parse(readFile(file())),
              nlohmann::json({{"sohigh", 20}, {"musicon", 1}, {"soundon", 0}}));
    EXPECT_EQ(rb.get("sohigh"), nlohmann::json(20));  // b goes on with the merged record

    ra.set("soundon", 1);  // the newer value of a key both set wins
    ra.commit();
    rb.set("musicon", 0);
    rb.commit();
    EXPECT_EQ(nlohmann::json::parse(readFile(file())),
              nlohmann::json({{"sohigh", 20}, {"musicon", 0}, {"soundon", 1}}));

    // The record's merge sees the device's record and may keep more of it.
    rb.setMerge([](const nlohmann::json& onDevice, nlohmann::json& record) {
        if (onDevice["sohigh"] > record["sohigh"]) record["sohigh"] = onDevice["sohigh"];
    });
    ra.set("sohigh", 30);
    ra.commit();
    rb.set("sohigh", 21);
    rb.commit();
    EXPECT_EQ(nlohmann::json::parse(readFile(file()))["sohigh"], 30);
    EXPECT_TRUE(tempFiles().empty());
}

// A file that turns bad while the game runs (put there from outside) is not written over: it
// is kept aside like a bad file found at start, and the commit writes this run's record.
TEST_F(JsonStore, AFileThatTurnsBadWhileTheGameRunsIsKeptAsideAtTheNextCommit) {
    JsonFileStore store(dir);
    JsonFileRecord& r = store.open("vmrxo");
    r.set("sohigh", 9);
    r.commit();
    writeFile(file(), "not a record");
    r.set("soundon", 0);
    r.commit();
    EXPECT_FALSE(r.lastCommitFailed());
    EXPECT_EQ(readFile(dir / "vmrxo.json.bad-1"), "not a record");
    EXPECT_EQ(nlohmann::json::parse(readFile(file())),
              nlohmann::json({{"sohigh", 9}, {"soundon", 0}}));
}

// Two copies commit at once, again and again, each a key of its own each time: the folder's
// lock makes every commit re-read the other's last one, so at the end no key is lost.
TEST_F(JsonStore, TwoCopiesCommittingAtOnceLoseNothingOfEachOther) {
    constexpr int kCommits = 150;
    fs::create_directories(dir);
    std::vector<pid_t> running;
    for (int w = 0; w < 2; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            JsonFileStore store(dir);
            JsonFileRecord& r = store.open("vmrxo");
            bool failed = false;
            for (int i = 0; i < kCommits; ++i) {
                r.set("copy" + std::to_string(w) + "-" + std::to_string(i), i);
                r.commit();
                failed = failed || r.lastCommitFailed();
            }
            ::_exit(failed ? 3 : 0);
        }
        running.push_back(pid);
    }
    for (pid_t pid : running) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a commit failed";
    }
    const auto last = nlohmann::json::parse(readFile(file()));
    EXPECT_EQ(last.size(), 2u * kCommits);
    EXPECT_TRUE(tempFiles().empty());
}

// The game in two copies on one folder: copy B toggling sound effects once wrote back the
// record it read at start over the level copy A had solved meanwhile.
TEST_F(JsonStore, TwoCopiesOfTheGameKeepEachOthersProgress) {
    JsonFileStore diskA(dir);
    JsonFileStore diskB(dir);
    test::HarnessOptions oa;
    oa.store = &diskA;
    test::Harness a(oa);
    test::HarnessOptions ob;
    ob.store = &diskB;
    test::Harness b(ob);
    auto onDisk = [&] { return nlohmann::json::parse(readFile(file())); };

    a.game->starsarray[19] = 3;  // A solves level 19
    a.game->storeProgress(20, true);
    b.game->soundon = false;  // B turns sound effects off
    b.game->storeSoundSetting();
    EXPECT_EQ(onDisk()["sohigh"], 20);
    EXPECT_EQ(onDisk()["starsarray"][19], 3);
    EXPECT_EQ(onDisk()["soundon"], 0);

    b.game->starsarray[1] = 2;  // B solves level 1 (sohigh 2 is below the stored 20)
    b.game->storeProgress(2, true);
    a.game->musicon = false;
    a.game->storeMusicSetting();
    a.game->starsarray[19] = 2;  // A's list worse than the device's: the best stays
    a.game->storeProgress(std::nullopt, true);
    const auto last = onDisk();
    EXPECT_EQ(last["sohigh"], 20);
    EXPECT_EQ(last["starsarray"][1], 2);
    EXPECT_EQ(last["starsarray"][19], 3);
    EXPECT_EQ(last["starsarray"].size(), 106u);
    EXPECT_EQ(last["musicon"], 0);
    EXPECT_EQ(last["soundon"], 0);  // B's newer setting, not A's old one

    JsonFileStore again(dir);
    test::HarnessOptions o;
    o.store = &again;
    test::Harness next(o);
    EXPECT_EQ(next.game->hoogste, 20);
    EXPECT_EQ(next.game->starsarray[1], 2);
    EXPECT_EQ(next.game->starsarray[19], 3);
    EXPECT_FALSE(next.game->musicon);
    EXPECT_FALSE(next.game->soundon);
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

// A file nested 100,000 deep once crashed the game at start-up and again at every save.
TEST_F(JsonStore, TheGameStartsAndSavesOnAFileNestedFarTooDeep) {
    const std::string text = R"({"sohigh": 40, "starsarray": )" + nested(100000, "3") + "}";
    writeFile(file(), text);
    JsonFileStore disk(dir);
    test::HarnessOptions o;
    o.store = &disk;
    test::Harness h(o);
    EXPECT_EQ(h.game->hoogste, 1);
    EXPECT_EQ(h.game->starsarray, std::vector<int32_t>(106, 0));
    h.game->starsarray[1] = 3;
    h.game->storeProgress(2, true);  // the save after a level is solved
    const auto saved = nlohmann::json::parse(readFile(file()));
    EXPECT_EQ(saved["sohigh"], 2);
    EXPECT_EQ(saved["starsarray"][1], 3);
    EXPECT_EQ(readFile(dir / "vmrxo.json.bad-1"), text);
}

}  // namespace
}  // namespace vx
