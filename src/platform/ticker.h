#pragma once
// Per-tick handlers. Several run at once; the game installs and removes them by name.
// Each tick runs the handlers installed at its start: a handler installed during a tick first
// runs at the next tick, and a handler removed during a tick still finishes that tick if it
// had not run yet (as the game's own timings expect).

#include <functional>
#include <memory>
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

    // One whole tick: frames advance, the handlers installed at its start run, then frame
    // actions run.
    void tick(Stage& stage);
    long ticks() const { return count_; }

  private:
    struct Entry {
        std::string key;
        Handler handler;
        bool removed = false;  // removed during the tick: runs out this tick, then goes
    };
    // Entries stay where they are while a tick runs them, whatever the handlers add.
    std::vector<std::unique_ptr<Entry>> handlers_;
    bool ticking_ = false;
    long count_ = 0;
};

}  // namespace vx
