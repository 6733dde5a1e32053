#pragma once
// The store on a real device: one JSON file per record, NAME.json in a given folder.
//
// A commit writes a temp file of its own in the same folder (NAME.json.tmp-PID-COUNT-RANDOM),
// flushes it to disk, renames it over NAME.json and flushes the folder, so a crash at any
// moment leaves either the old record or the new one, never half of one. Temp files a killed
// process left behind are removed at the next open once they are old (or dated far ahead).
//
// Two copies of the game may run on one folder. A commit therefore holds the folder's lock,
// re-reads NAME.json and writes what it holds with this copy's newer values over it (the keys
// this copy set since it last read or wrote the record), so one copy never writes back an old
// record over what the other committed meanwhile; the record's merge (StoreRecord::setMerge)
// may keep more of the device's record. A folder that cannot be locked is written all the same.
//
// A file that is not valid JSON, not a JSON object, nested deeper than kMaxDepth, or larger
// than kMaxFileBytes as it is or as a commit would write it back (1E5 is written 100000.0)
// reads as an empty record and is moved aside to NAME.json.bad-N (the first free N), never
// deleted. The bounds lie far above any record the game writes (a few hundred bytes, two
// levels deep) and keep a hostile file from costing the game its stack or its disk. A record
// read close to the bound may grow past it with the game's own writes: that commit keeps the
// record on the device whole as NAME.json.bad-N and writes the record without the largest
// values this copy did not set, so no save fails for good and nothing is lost.
// What the values mean, and what a value of the wrong type reads as, is for the game to say.

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/store.h"

namespace vx {

class JsonFileRecord : public StoreRecord {
  public:
    explicit JsonFileRecord(std::filesystem::path file);

    static constexpr size_t kMaxFileBytes = 1 << 20;  // 1 MiB: the largest file read or written
    static constexpr int kMaxDepth = 64;              // the record itself is level 1
    // A temp file this old (or dated this far ahead) belongs to no running commit: a commit
    // takes milliseconds.
    static constexpr std::chrono::minutes kStaleTempAge{10};

    std::optional<nlohmann::json> get(const std::string& key) const override;
    void set(const std::string& key, const nlohmann::json& value) override;
    // A failed commit says so once on stderr and keeps the record in memory; the file on disk
    // stays the last record committed whole.
    void commit() override;
    void setMerge(Merge merge) override { merge_ = std::move(merge); }
    bool lastCommitFailed() const { return lastCommitFailed_; }

    const std::filesystem::path& file() const { return file_; }
    // Where the bad file read at open was moved, if there was one.
    const std::filesystem::path& keptAside() const { return keptAside_; }

  private:
    enum class OnDevice { Missing, Good, Bad };
    // The record on the device into `record`; for a bad file, why it is bad.
    OnDevice readDevice(nlohmann::json& record, std::string& why) const;
    std::filesystem::path freeAsideName() const;  // NAME.json.bad-N, the first free N
    // Moves the bad file aside (or, failing that, copies it); false when no copy is kept.
    // `said` tells where it went, or why it could not.
    bool keepAside(std::string& said);
    // Leaves out of `record` the largest values this copy did not set until its `text` fits,
    // after a copy of the record on the device (when `onDevice`) went aside.
    bool makeRoom(nlohmann::json& record, std::string& text, bool onDevice, std::string& why);
    void load();
    void clearStaleTempFiles() const;
    bool writeAtomically(const std::string& text, std::string& why) const;

    std::filesystem::path file_;
    std::filesystem::path keptAside_;
    nlohmann::json data_ = nlohmann::json::object();
    std::set<std::string> changed_;  // keys set since the record was last read or written
    Merge merge_;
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
