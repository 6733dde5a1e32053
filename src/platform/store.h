#pragma once
// The local key-value store: a record opened by name, read and written by key, committed.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vx {

class StoreRecord {
  public:
    virtual ~StoreRecord() = default;
    virtual std::optional<nlohmann::json> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const nlohmann::json& value) = 0;
    virtual void commit() = 0;  // writes the record to the device now

    // How a commit folds in a record another copy of the game committed since this one read
    // or wrote it: `record` comes with the device's record under this copy's newer values (the
    // keys it set since), and the merge may take from `onDevice` what it should keep. A store
    // that no other copy can write calls no merge.
    using Merge = std::function<void(const nlohmann::json& onDevice, nlohmann::json& record)>;
    virtual void setMerge(Merge merge) { (void)merge; }
};

class Store {
  public:
    virtual ~Store() = default;
    virtual StoreRecord& open(const std::string& name) = 0;  // stays valid for the run
};

}  // namespace vx
