#pragma once
// The headless platform: the services of platform.h with no device behind them, for tests,
// benchmarks and the level tools. Each one records what the game asked of it, so a test can
// read back what a player would have heard, kept or seen opened.

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/services.h"
#include "platform/store.h"

namespace vx {

// ---- audio

// One line of the sound log: a sound started, or a channel stopped.
struct SoundEvent {
    enum class Kind { Play, Stop };
    Kind kind = Kind::Play;
    std::string sound;  // the sound played, or the one the stopped channel played ("" idle)
    int loops = 0;      // Play: repeats after the first (9999 for a song)
    int channel = 0;    // the channel's number; 0 is the idle channel
    bool operator==(const SoundEvent&) const = default;
};

class HeadlessAudio : public Audio {
  public:
    // Knows the sounds named here (the game hands it its own).
    explicit HeadlessAudio(std::vector<std::string> names);

    SoundPtr sound(const std::string& name) override;  // throws std::runtime_error if unknown
    ChannelPtr play(const SoundPtr& s, int loops) override;
    ChannelPtr idleChannel() override;
    void setAmbientMode() override { ambient_ = true; }

    // Everything played and stopped, in order.
    const std::vector<SoundEvent>& log() const { return book_->log; }
    void clearLog() { book_->log.clear(); }
    // Names of the sounds played, in order (stops left out).
    std::vector<std::string> played() const;
    // Sounds looping now on a channel nobody stopped: the songs heard at this moment.
    std::vector<std::string> looping() const;
    bool ambient() const { return ambient_; }

  private:
    class HChannel;
    std::vector<std::string> names_;
    std::map<std::string, SoundPtr> sounds_;
    struct Book {
        std::vector<SoundEvent> log;
        std::map<int, std::string> looping;  // channel -> sound, until stopped
    };
    // Shared with the channels, so a channel stopped late still has somewhere to write.
    std::shared_ptr<Book> book_ = std::make_shared<Book>();
    int nextChannel_ = 1;
    bool ambient_ = false;
};

// ---- store

// A record kept in memory. `data()` is what the game sees, `committed()` what a commit last
// wrote to the "device".
class MemoryRecord : public StoreRecord {
  public:
    std::optional<nlohmann::json> get(const std::string& key) const override;
    void set(const std::string& key, const nlohmann::json& value) override;
    void commit() override;

    const nlohmann::json& data() const { return data_; }
    const nlohmann::json& committed() const { return committed_; }
    int commits() const { return commits_; }
    // Puts a record on the device as if an earlier run had committed it (not counted).
    void preload(const nlohmann::json& object);

  private:
    nlohmann::json data_ = nlohmann::json::object();
    nlohmann::json committed_ = nlohmann::json::object();
    int commits_ = 0;
};

class MemoryStore : public Store {
  public:
    MemoryRecord& open(const std::string& name) override;
    MemoryRecord& record(const std::string& name) { return open(name); }
    void preload(const std::string& name, const nlohmann::json& object) {
        open(name).preload(object);
    }

  private:
    std::map<std::string, std::unique_ptr<MemoryRecord>> records_;
};

// ---- browser

class RecordingBrowser : public Browser {
  public:
    void openUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

// ---- display services

class HeadlessDisplayServices : public DisplayServices {
  public:
    struct Config {
        int fullWidth = 540, fullHeight = 960;  // the display's full-screen size
        // Display metrics; by default the full-screen size.
        std::optional<int> metricsWidth, metricsHeight;
        std::optional<int> cutout = 0;  // top inset in pixels; nullopt: the query fails
        bool available = true;          // the application display service exists
    };
    HeadlessDisplayServices() = default;
    explicit HeadlessDisplayServices(Config c) : config(c) {}

    bool available() const override { return config.available; }
    void setImmersive() override { immersive = true; }
    int fullScreenWidth() const override { return config.fullWidth; }
    int fullScreenHeight() const override { return config.fullHeight; }
    int metricsWidth() const override { return config.metricsWidth.value_or(config.fullWidth); }
    int metricsHeight() const override { return config.metricsHeight.value_or(config.fullHeight); }
    std::optional<int> topCutout() const override { return config.cutout; }

    Config config;
    bool immersive = false;  // setImmersive was called
};

}  // namespace vx
