#pragma once
// The local key-value store: a record opened by name, read and written by key, committed.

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
};

class Store {
  public:
    virtual ~Store() = default;
    virtual StoreRecord& open(const std::string& name) = 0;  // stays valid for the run
};

}  // namespace vx
