#pragma once
// The store on a real device: one JSON file per record, NAME.json in a given folder.
//
// A commit writes a temp file of its own in the same folder (NAME.json.tmp-PID-COUNT-RANDOM),
// flushes it to disk, renames it over NAME.json and flushes the folder, so a crash at any
// moment leaves either the old record or the new one, never half of one, and two copies of
// the game committing at once leave the whole record of the one that renamed last. Temp files
// a killed process left behind are removed at the next open once they are old.
//
// A file that is not valid JSON, not a JSON object, larger than kMaxFileBytes or nested deeper
// than kMaxDepth reads as an empty record and is moved aside to NAME.json.bad-N (the first
// free N), never deleted. The bounds lie far above any record the game writes (a few hundred
// bytes, two levels deep) and keep a hostile file from costing the game its stack or its disk.
// What the values mean, and what a value of the wrong type reads as, is for the game to say.

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/store.h"

namespace vx {

class JsonFileRecord : public StoreRecord {
  public:
    explicit JsonFileRecord(std::filesystem::path file);

    static constexpr size_t kMaxFileBytes = 1 << 20;  // 1 MiB
    static constexpr int kMaxDepth = 64;              // the record itself is level 1
    // A temp file this old belongs to no running commit (a commit takes milliseconds).
    static constexpr std::chrono::minutes kStaleTempAge{10};

    std::optional<nlohmann::json> get(const std::string& key) const override;
    void set(const std::string& key, const nlohmann::json& value) override;
    // A failed commit says so once on stderr and keeps the record in memory; the file on disk
    // stays the last record committed whole.
    void commit() override;
    bool lastCommitFailed() const { return lastCommitFailed_; }

    const std::filesystem::path& file() const { return file_; }
    // Where the bad file read at open was moved, if there was one.
    const std::filesystem::path& keptAside() const { return keptAside_; }

  private:
    void load();
    void clearStaleTempFiles() const;
    bool writeAtomically(const std::string& text, std::string& why) const;

    std::filesystem::path file_;
    std::filesystem::path keptAside_;
    nlohmann::json data_ = nlohmann::json::object();
    bool lastCommitFailed_ = false;
    bool failureReported_ = false;
};

class JsonFileStore : public Store {
  public:
    // The folder is made when missing.
    explicit JsonFileStore(std::filesystem::path folder);
    JsonFileRecord& open(const std::string& name) override;
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<JsonFileRecord>> records_;
};

}  // namespace vx
