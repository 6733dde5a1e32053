#include "platform/ticker.h"

#include <algorithm>

#include "platform/display.h"

namespace vx {

void Ticker::add(const std::string& key, Handler h) {
    if (has(key)) return;
    handlers_.push_back({key, std::move(h), ++serial_});
}

void Ticker::remove(const std::string& key) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [&](const Entry& e) { return e.key == key; }),
                    handlers_.end());
}

bool Ticker::has(const std::string& key) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Entry& e) { return e.key == key; });
}

std::vector<std::string> Ticker::installed() const {
    std::vector<std::string> keys;
    for (const auto& e : handlers_) keys.push_back(e.key);
    return keys;
}

void Ticker::tick(Stage& stage) {
    ++count_;
    stage.advanceFrames();
    // The snapshot: handlers added during this tick wait for the next one; a handler removed
    // during this tick still runs here if it had not yet.
    const std::vector<Entry> snapshot = handlers_;
    for (const auto& e : snapshot) e.handler();
    stage.runFrameActions();
}

}  // namespace vx
