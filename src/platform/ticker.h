#pragma once
// Per-tick handlers. Several run at once; the game installs and removes them by name.
// Each tick runs a snapshot taken at its start: a handler installed during a tick first runs at
// the next tick, and a handler removed during a tick still finishes that tick's snapshot if it
// had not run yet (as the game's own timings expect).

#include <functional>
#include <string>
#include <vector>

namespace vx {

class Stage;

class Ticker {
  public:
    using Handler = std::function<void()>;
    void add(const std::string& key, Handler h);  // adding an installed key keeps one
    void remove(const std::string& key);          // removing an absent key changes nothing
    bool has(const std::string& key) const;
    std::vector<std::string> installed() const;

    // One whole tick: frames advance, the handler snapshot runs, then frame actions run.
    void tick(Stage& stage);
    long ticks() const { return count_; }

  private:
    struct Entry {
        std::string key;
        Handler handler;
        unsigned long serial;
    };
    std::vector<Entry> handlers_;
    unsigned long serial_ = 0;
    long count_ = 0;
};

}  // namespace vx
