#include "platform/ticker.h"

#include <algorithm>

#include "platform/display.h"

namespace vx {

void Ticker::add(const std::string& key, Handler h) {
    if (has(key)) return;
    handlers_.push_back(std::make_unique<Entry>(Entry{key, std::move(h)}));
}

void Ticker::remove(const std::string& key) {
    for (auto& e : handlers_)
        if (!e->removed && e->key == key) e->removed = true;
    // Outside a tick it goes at once; during one it waits until the tick has run it.
    if (!ticking_) std::erase_if(handlers_, [](const auto& e) { return e->removed; });
}

bool Ticker::has(const std::string& key) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const auto& e) { return !e->removed && e->key == key; });
}

std::vector<std::string> Ticker::installed() const {
    std::vector<std::string> keys;
    for (const auto& e : handlers_)
        if (!e->removed) keys.push_back(e->key);
    return keys;
}

void Ticker::tick(Stage& stage) {
    ++count_;
    stage.advanceFrames();
    // The handlers installed at the start of the tick: those added during it sit after them
    // and wait for the next tick; one removed during it still runs here if it had not yet.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    };
    {
        const Running running(ticking_);
        const size_t installedAtStart = handlers_.size();
        for (size_t i = 0; i < installedAtStart; ++i) handlers_[i]->handler();
    }
    std::erase_if(handlers_, [](const auto& e) { return e->removed; });
    stage.runFrameActions();
}

}  // namespace vx
