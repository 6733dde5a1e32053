/*
 * Keeps sound and saved records in memory. Playing and stopping append to one log held jointly by
 * the audio object and its channels, while a map tracks looping channels until they are stopped.
 * Records are read and written in a working copy, which a commit copies whole over the committed
 * one.
 */
#include "platform/headless.h"

#include <algorithm>
#include <stdexcept>

namespace vx {

namespace {

class HSound : public Sound {
  public:
    explicit HSound(std::string n) : name_(std::move(n)) {}
    const std::string& name() const override { return name_; }

  private:
    std::string name_;
};

}  // namespace

class HeadlessAudio::HChannel : public Channel {
  public:
    // Number 0 marks the idle channel, which starts out stopped; others turn idle only through
    // stop(), even when loops is 0.
    HChannel(std::shared_ptr<Book> log, std::string sound, int loops, int number)
        : book_(std::move(log)),
          sound_(std::move(sound)),
          loops_(loops),
          number_(number),
          stopped_(number == 0) {}
    void stop() override {
        // Logged on every call, so a second stop, or one on the idle channel, still adds an event.
        book_->log.push_back({SoundEvent::Kind::Stop, sound_, loops_, number_});
        book_->looping.erase(number_);
        stopped_ = true;
    }
    bool idle() const override { return stopped_; }

  private:
    std::shared_ptr<Book> book_;
    std::string sound_;
    int loops_;
    int number_;
    bool stopped_;
};

HeadlessAudio::HeadlessAudio(std::vector<std::string> names) : names_(std::move(names)) {}

SoundPtr HeadlessAudio::sound(const std::string& name) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end())
        throw std::runtime_error("no sound named '" + name + "'");
    auto& s = sounds_[name];
    if (!s) s = std::make_shared<HSound>(name);
    return s;
}

ChannelPtr HeadlessAudio::play(const SoundPtr& s, int loops) {
    const std::string name = s ? s->name() : std::string();
    const int number = nextChannel_++;
    book_->log.push_back({SoundEvent::Kind::Play, name, loops, number});
    // On a new object, play(s, 0) then play(s, 9999) take channels 1 and 2, and looping() lists
    // only the second.
    if (loops > 0) book_->looping[number] = name;
    return std::make_shared<HChannel>(book_, name, loops, number);
}

ChannelPtr HeadlessAudio::idleChannel() { return std::make_shared<HChannel>(book_, "", 0, 0); }

std::vector<std::string> HeadlessAudio::played() const {
    std::vector<std::string> out;
    for (const auto& e : book_->log)
        if (e.kind == SoundEvent::Kind::Play) out.push_back(e.sound);
    return out;
}

// A channel the game dropped without stopping would still be heard on a real device, so what
// counts is whether it was ever stopped, not whether the game still holds it.
std::vector<std::string> HeadlessAudio::looping() const {
    std::vector<std::string> out;
    for (const auto& [channel, name] : book_->looping) out.push_back(name);
    return out;
}

// ---- store

std::optional<nlohmann::json> MemoryRecord::get(const std::string& key) const {
    auto it = data_.find(key);
    // A key holding JSON null is present, so it gives a null value, not nullopt.
    if (it == data_.end()) return std::nullopt;
    return *it;
}

void MemoryRecord::set(const std::string& key, const nlohmann::json& value) { data_[key] = value; }

void MemoryRecord::commit() {
    committed_ = data_;
    ++commits_;
}

void MemoryRecord::preload(const nlohmann::json& object) {
    // Anything but an object becomes an empty one, because get and set work by key.
    data_ = object.is_object() ? object : nlohmann::json::object();
    committed_ = data_;
}

MemoryRecord& MemoryStore::open(const std::string& name) {
    // The first open leaves a null slot here, filled below; later opens return the same record.
    auto& r = records_[name];
    if (!r) r = std::make_unique<MemoryRecord>();
    return *r;
}

}  // namespace vx
